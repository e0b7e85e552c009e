#include "xarlight.h"

#include "logging.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QtEndian>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlwriter.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace Tamarin {

namespace {

constexpr quint32 xarMagic = 0x78617221; // "xar!"
constexpr qint64 headerLength = 28;
constexpr qint64 inputBlockSize = 4096;

// The fixed part of the header; all numbers are big-endian in the file.
struct XarHeader
{
    quint32 magic = 0;
    quint16 size = 0; // the table of contents starts this many bytes into the file
    quint16 version = 0;
    quint64 tocCompressedLength = 0;
    quint64 tocLength = 0;
    quint32 checksumAlgorithm = 0;
};

// Names, prefixes, values and texts stay in UTF-8, as the XML library gives
// them, so that a Base64 "name" keeps its exact bytes.
struct XarAttribute
{
    QByteArray name;
    QByteArray prefix;
    QByteArray value;
};

struct XarElement
{
    QByteArray name;
    QByteArray prefix;
    QByteArray text;
    // Both lists hold the newest first: the reverse of the archive's order.
    QList<XarAttribute> attributes;
    QList<XarElement> children;
};

// Subdocuments by name; the children of each are its elements.
using XarSubdocuments = QHash<QByteArray, XarElement>;

QByteArray bytes(const xmlChar *text)
{
    return text ? QByteArray(reinterpret_cast<const char *>(text)) : QByteArray();
}

const xmlChar *xml(const QByteArray &text)
{
    return reinterpret_cast<const xmlChar *>(text.constData());
}

const xmlChar *xmlOrNull(const QByteArray &text)
{
    return text.isEmpty() ? nullptr : xml(text);
}

// QFile already retries a read interrupted by a signal; the loop also covers
// short reads. Gives the number of bytes read, less than `size` at the end of
// the file or on an error.
qint64 readFully(QFile &file, char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 count = file.read(data + done, size - done);
        if (count <= 0)
            break;
        done += count;
    }
    return done;
}

bool readHeader(QFile &file, XarHeader &header)
{
    uchar raw[headerLength];
    if (readFully(file, reinterpret_cast<char *>(raw), headerLength) != headerLength) {
        qCDebug(lcKits) << "xar: header cut short in" << file.fileName();
        return false;
    }
    header.magic = qFromBigEndian<quint32>(raw);
    header.size = qFromBigEndian<quint16>(raw + 4);
    header.version = qFromBigEndian<quint16>(raw + 6);
    header.tocCompressedLength = qFromBigEndian<quint64>(raw + 8);
    header.tocLength = qFromBigEndian<quint64>(raw + 16);
    header.checksumAlgorithm = qFromBigEndian<quint32>(raw + 24);
    if (header.magic != xarMagic) {
        qCDebug(lcKits) << "xar: wrong magic in" << file.fileName();
        return false;
    }
    // A header size past the end of the file only makes the first block read
    // come back empty, which refuses the table of contents.
    return header.size <= headerLength || file.seek(header.size);
}

// The table of contents as the XML reader sees it: compressed blocks read
// from the file through one buffer, never beyond the compressed length, and
// inflated on demand.
class TocInput final
{
public:
    TocInput(QFile &file, quint64 compressedLength)
        : m_file(file), m_remaining(compressedLength)
    {
        m_ready = inflateInit(&m_stream) == Z_OK;
        m_failed = !m_ready;
    }
    ~TocInput()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    TocInput(const TocInput &) = delete;
    TocInput &operator=(const TocInput &) = delete;

    bool failed() const { return m_failed; }

    static int read(void *context, char *buffer, int length)
    {
        return static_cast<TocInput *>(context)->inflateInto(buffer, length);
    }
    static int close(void *) { return 0; }

private:
    int inflateInto(char *buffer, int length)
    {
        if (m_failed)
            return -1;
        if (m_finished || length <= 0)
            return 0;
        m_stream.next_out = reinterpret_cast<Bytef *>(buffer);
        m_stream.avail_out = uInt(length);
        while (m_stream.avail_out == uInt(length)) {
            // Input that runs out before the end of the zlib stream means the
            // table of contents is incomplete, whatever the header claims.
            if (m_stream.avail_in == 0 && !refill())
                return fail("table of contents cut short");
            const int status = inflate(&m_stream, Z_SYNC_FLUSH);
            if (status == Z_STREAM_END) {
                m_finished = true;
                break;
            }
            if (status != Z_OK)
                return fail(m_stream.msg ? m_stream.msg : "inflate error");
        }
        const int produced = length - int(m_stream.avail_out);
        m_inflated += produced;
        if (m_inflated > XarLight::maxTocBytes)
            return fail("table of contents inflates beyond the limit");
        return produced;
    }

    bool refill()
    {
        const qint64 wanted = qint64(std::min<quint64>(m_remaining, inputBlockSize));
        const qint64 count = wanted > 0 ? readFully(m_file, m_buffer, wanted) : 0;
        if (count <= 0)
            return false;
        m_remaining -= quint64(count);
        m_stream.next_in = reinterpret_cast<Bytef *>(m_buffer);
        m_stream.avail_in = uInt(count);
        return true;
    }

    int fail(const char *reason)
    {
        qCDebug(lcKits) << "xar:" << reason << "in" << m_file.fileName();
        m_failed = true;
        return -1;
    }

    QFile &m_file; // not owned: the archive's handle owns it
    quint64 m_remaining = 0; // compressed bytes not read from the file yet
    qint64 m_inflated = 0; // bytes handed to the XML reader so far
    z_stream m_stream {};
    bool m_ready = false;
    bool m_finished = false;
    bool m_failed = false;
    char m_buffer[inputBlockSize];
};

struct XmlDeleter
{
    void operator()(xmlTextWriterPtr writer) const { xmlFreeTextWriter(writer); }
    void operator()(xmlBufferPtr buffer) const { xmlBufferFree(buffer); }
};

bool isBlank(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Reads the table of contents with the XML library's SAX2 parser in one pass
// and keeps the subdocuments that come before "toc" (inside the first "xar"
// element), as the library's document tree would hold them: a text node is
// what lies between two tags, comments, processing instructions or entity
// references; CDATA sections are nodes of their own; text of blanks alone
// counts as none; the last text node of an element wins. Entities are known
// but not expanded; the text of their first check is not the document's.
class TocReader final
{
public:
    explicit TocReader(TocInput &input)
        : m_input(input)
    {
    }

    bool read(XarSubdocuments &subdocuments)
    {
        m_subdocuments = &subdocuments;
        // The library's own handlers keep the document type's declarations
        // (so an entity reference is known, neither loaded nor expanded);
        // the content is this reader's.
        xmlSAXHandler sax;
        xmlSAXVersion(&sax, 2);
        sax.startElementNs = &TocReader::onStart;
        sax.endElementNs = &TocReader::onEnd;
        sax.characters = &TocReader::onText;
        sax.ignorableWhitespace = &TocReader::onText;
        sax.cdataBlock = &TocReader::onCdata;
        sax.comment = &TocReader::onComment;
        sax.processingInstruction = &TocReader::onInstruction;
        sax.reference = &TocReader::onReference;
        sax.serror = &TocReader::onError;
        sax.error = nullptr;
        sax.warning = nullptr;
        // The library's handlers take the parser's context for theirs; this
        // reader is found through it.
        m_context = xmlCreateIOParserCtxt(&sax, nullptr, &TocReader::onRead, &TocInput::close, this,
                                          XML_CHAR_ENCODING_NONE);
        if (!m_context)
            return false;
        m_context->_private = this;
        // No network, no DTD loading and no entity substitution: a table of
        // contents cannot make the program read another file or a URL.
        xmlCtxtUseOptions(m_context, XML_PARSE_NONET);
        // Whatever follows the subdocuments is read through, so that a broken
        // document or an incomplete stream still refuses the archive.
        xmlParseDocument(m_context);
        if (!m_context->wellFormed || m_input.failed())
            m_failed = true;
        if (m_context->myDoc)
            xmlFreeDoc(m_context->myDoc);
        xmlFreeParserCtxt(m_context);
        m_context = nullptr;
        return !m_failed;
    }

private:
    enum class Run { None, Text, Cdata };

    static TocReader &self(void *context)
    {
        return *static_cast<TocReader *>(static_cast<xmlParserCtxtPtr>(context)->_private);
    }

    // Events of an entity's replacement text, parsed once to check it, are
    // not part of the document.
    bool ignoring() const { return m_failed || (m_context && m_context->depth > 0); }

    // After a failure the document ends for the library (stopping it from a
    // callback could leave it reading a buffer it has freed).
    static int onRead(void *input, char *buffer, int length)
    {
        TocReader &reader = *static_cast<TocReader *>(input);
        return reader.m_failed ? 0 : TocInput::read(&reader.m_input, buffer, length);
    }

    static void onStart(void *user, const xmlChar *localName, const xmlChar *prefix, const xmlChar *,
                        int namespaceCount, const xmlChar **namespaces, int attributeCount, int,
                        const xmlChar **attributes)
    {
        TocReader &reader = self(user);
        if (reader.ignoring())
            return;
        const int depth = reader.m_depth++;
        // The table of contents proper (tens of thousands of file entries)
        // is only read through.
        if (reader.m_skipFrom >= 0 || reader.m_place == Place::Done)
            return;
        const QByteArray name = bytes(localName);
        switch (reader.m_place) {
        case Place::BeforeXar:
            if (name == "xar") {
                reader.m_place = Place::InXar;
                reader.m_xarDepth = depth;
            }
            return;
        case Place::InXar:
            if (reader.m_open.isEmpty()) {
                if (name == "toc")
                    reader.m_place = Place::Done;
                else
                    reader.startSubdocument(name, attributeCount, attributes, depth);
                return;
            }
            reader.finishText();
            reader.startElement(name, bytes(prefix), namespaceCount, namespaces, attributeCount, attributes);
            return;
        case Place::Done:
            return;
        }
    }

    static void onEnd(void *user, const xmlChar *, const xmlChar *, const xmlChar *)
    {
        TocReader &reader = self(user);
        if (reader.ignoring())
            return;
        const int depth = --reader.m_depth;
        if (reader.m_skipFrom >= 0) {
            if (depth == reader.m_skipFrom)
                reader.m_skipFrom = -1;
            return;
        }
        if (reader.m_place != Place::InXar)
            return;
        if (reader.m_open.isEmpty()) {
            if (depth == reader.m_xarDepth)
                reader.m_place = Place::Done;
            return;
        }
        reader.finishText();
        XarElement element = std::move(reader.m_open.takeLast().element);
        if (!reader.m_open.isEmpty())
            reader.m_open.last().element.children.prepend(std::move(element));
        else
            reader.m_subdocuments->insert(std::exchange(reader.m_subdocumentName, {}), std::move(element));
    }

    static void onText(void *user, const xmlChar *text, int length)
    {
        self(user).appendText(Run::Text, text, length);
    }

    static void onCdata(void *user, const xmlChar *text, int length)
    {
        self(user).appendText(Run::Cdata, text, length);
    }

    // Each ends a text node.
    static void onComment(void *user, const xmlChar *) { self(user).endTextNode(); }
    static void onInstruction(void *user, const xmlChar *, const xmlChar *) { self(user).endTextNode(); }
    static void onReference(void *user, const xmlChar *) { self(user).endTextNode(); }

    static void onError(void *user, xmlErrorPtr error)
    {
        if (!error)
            return;
        qCDebug(lcKits) << "xar: table of contents line" << error->line << QByteArray(error->message).trimmed();
        if (error->level >= XML_ERR_ERROR)
            self(user).m_failed = true;
    }

    void startSubdocument(const QByteArray &localName, int attributeCount, const xmlChar **attributes, int depth)
    {
        QByteArray name = localName;
        for (int i = 0; i < attributeCount; ++i) {
            const xmlChar *const *attribute = attributes + 5 * i;
            if (!attribute[1] && bytes(attribute[0]) == "subdoc_name") {
                name = QByteArray(reinterpret_cast<const char *>(attribute[3]), attribute[4] - attribute[3]);
                break;
            }
        }
        if (m_subdocuments->contains(name)) {
            qCDebug(lcKits) << "xar: second subdocument" << name << "ignored";
            m_skipFrom = depth;
            return;
        }
        // The subdocument's own attributes serve nothing and are not kept.
        if (!keep(qint64(sizeof(XarElement)) + name.size()))
            return;
        m_subdocumentName = name;
        m_open.append(OpenElement{});
    }

    void startElement(const QByteArray &name, const QByteArray &prefix, int namespaceCount,
                      const xmlChar **namespaces, int attributeCount, const xmlChar **attributes)
    {
        XarElement element;
        element.name = name;
        element.prefix = prefix;
        if (!keep(qint64(sizeof(XarElement)) + element.name.size() + element.prefix.size()))
            return;
        bool base64Text = false;
        const auto add = [&](XarAttribute attribute) {
            if (element.name == "name" && attribute.name == "enctype" && attribute.prefix.isEmpty()
                && attribute.value == "base64") {
                base64Text = true; // the text is kept decoded, so the mark goes
                return true;
            }
            if (!keep(qint64(sizeof(XarAttribute)) + attribute.name.size() + attribute.prefix.size()
                      + attribute.value.size()))
                return false;
            element.attributes.prepend(std::move(attribute));
            return true;
        };
        // Namespace declarations first, as the document tree lists them.
        for (int i = 0; i < namespaceCount; ++i) {
            const xmlChar *declared = namespaces[2 * i];
            XarAttribute attribute{declared ? bytes(declared) : QByteArray("xmlns"),
                                   declared ? QByteArray("xmlns") : QByteArray(), bytes(namespaces[2 * i + 1])};
            if (!add(std::move(attribute)))
                return;
        }
        // Five pointers each: local name, prefix, URI, value, value end.
        for (int i = 0; i < attributeCount; ++i) {
            const xmlChar *const *attribute = attributes + 5 * i;
            XarAttribute kept{bytes(attribute[0]), bytes(attribute[1]), attributeValue(attribute[3], attribute[4])};
            if (!add(std::move(kept)))
                return;
        }
        m_open.append(OpenElement{std::move(element), base64Text});
    }

    // Without entity substitution the library hands over an attribute's
    // references (an ampersand among them) for a document tree to resolve,
    // as a document tree's value would show them resolved.
    QByteArray attributeValue(const xmlChar *value, const xmlChar *end) const
    {
        const int length = int(end - value);
        if (!std::memchr(value, '&', size_t(length)))
            return QByteArray(reinterpret_cast<const char *>(value), length);
        xmlChar *decoded = xmlStringLenDecodeEntities(m_context, value, length, XML_SUBSTITUTE_REF, 0, 0, 0);
        QByteArray text = bytes(decoded);
        xmlFree(decoded);
        return text;
    }

    void appendText(Run run, const xmlChar *text, int length)
    {
        if (ignoring() || m_skipFrom >= 0 || m_open.isEmpty() || length <= 0)
            return;
        if (m_run != run)
            finishText();
        m_run = run;
        m_text.append(reinterpret_cast<const char *>(text), length);
    }

    void endTextNode()
    {
        if (!ignoring() && m_skipFrom < 0 && !m_open.isEmpty())
            finishText();
    }

    void finishText()
    {
        const Run run = std::exchange(m_run, Run::None);
        if (run == Run::None)
            return;
        const QByteArray value = std::exchange(m_text, {});
        if (run == Run::Text && isBlank(value))
            return;
        OpenElement &open = m_open.last();
        XarElement &element = open.element;
        QByteArray text = open.base64Text ? QByteArray::fromBase64(value) : value;
        // The last text node wins.
        if (!keep(text.size() - element.text.size()))
            return;
        element.text = std::move(text);
    }

    bool keep(qint64 size)
    {
        m_kept += size;
        if (m_kept <= XarLight::maxKeptBytes)
            return true;
        qCDebug(lcKits) << "xar: subdocuments larger than" << XarLight::maxKeptBytes << "bytes";
        m_failed = true;
        return false;
    }

    enum class Place { BeforeXar, InXar, Done };

    TocInput &m_input; // not owned
    xmlParserCtxtPtr m_context = nullptr; // owned during read()
    XarSubdocuments *m_subdocuments = nullptr; // not owned
    Place m_place = Place::BeforeXar;
    int m_depth = 0; // of the element being read
    int m_xarDepth = -1;
    int m_skipFrom = -1; // the depth of a second subdocument of a name, read past
    QByteArray m_subdocumentName;
    struct OpenElement
    {
        XarElement element;
        bool base64Text = false; // its text is kept decoded
    };
    QList<OpenElement> m_open; // the subdocument and its open elements
    Run m_run = Run::None;
    QByteArray m_text; // of the text node being read
    qint64 m_kept = 0; // bytes kept from this archive so far
    bool m_failed = false;
};

// Whether the text of a "name" element can be written as it is: valid UTF-8
// of Latin-1 characters that XML allows.
bool isPlainName(const QByteArray &utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError())
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() <= 0xff && (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r');
    });
}

bool writeElement(xmlTextWriterPtr writer, const XarElement &element, bool indented)
{
    const bool base64Text = element.name == "name" && !isPlainName(element.text);
    if (xmlTextWriterStartElementNS(writer, xmlOrNull(element.prefix), xml(element.name), nullptr) < 0)
        return false;
    for (const XarAttribute &attribute : element.attributes) {
        if (base64Text && attribute.name == "enctype" && attribute.prefix.isEmpty())
            continue; // superseded below: an element holds one "enctype"
        if (xmlTextWriterWriteAttributeNS(writer, xmlOrNull(attribute.prefix), xml(attribute.name), nullptr,
                                          xml(attribute.value)) < 0)
            return false;
    }
    if (base64Text && xmlTextWriterWriteAttribute(writer, BAD_CAST "enctype", BAD_CAST "base64") < 0)
        return false;
    const QByteArray text = base64Text ? element.text.toBase64() : element.text;
    // Indenting children after text would add white space to the text.
    const bool mixed = !text.isEmpty() && !element.children.isEmpty();
    if (indented && mixed)
        xmlTextWriterSetIndent(writer, 0);
    if (!text.isEmpty() && xmlTextWriterWriteString(writer, xml(text)) < 0)
        return false;
    for (const XarElement &child : element.children) {
        if (!writeElement(writer, child, indented && !mixed))
            return false;
    }
    if (xmlTextWriterEndElement(writer) < 0)
        return false;
    if (indented && mixed)
        xmlTextWriterSetIndent(writer, 1);
    return true;
}

} // namespace

struct XarLight::Handle
{
    QFile file;
    XarHeader header;
    XarSubdocuments subdocuments;
};

XarLight::XarLight(const QString &path)
    : m_path(path)
{
}

XarLight::~XarLight() = default;

namespace {
int openCallCount = 0;
}

int XarLight::openCalls()
{
    return openCallCount;
}

bool XarLight::open()
{
    ++openCallCount;
    close();
    auto handle = std::make_unique<Handle>();
    // QFile converts the path with QFile::encodeName and opens in binary mode;
    // unbuffered, because blocks are read into the inflate buffer anyway.
    handle->file.setFileName(m_path);
    if (!handle->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCDebug(lcKits) << "xar:" << handle->file.errorString() << m_path;
        return false;
    }
    if (!readHeader(handle->file, handle->header))
        return false;

    xmlInitParser();
    TocInput input(handle->file, handle->header.tocCompressedLength);
    TocReader reader(input);
    if (!reader.read(handle->subdocuments))
        return false;
    m_handle = std::move(handle);
    return true;
}

bool XarLight::extractSubdocument(const QString &name, QString &text) const
{
    if (!m_handle)
        return false;
    const auto found = m_handle->subdocuments.constFind(name.toUtf8());
    if (found == m_handle->subdocuments.cend())
        return false;

    std::unique_ptr<xmlBuffer, XmlDeleter> buffer(xmlBufferCreate());
    if (!buffer)
        return false;
    std::unique_ptr<xmlTextWriter, XmlDeleter> writer(xmlNewTextWriterMemory(buffer.get(), 0));
    if (!writer)
        return false;
    xmlTextWriterSetIndent(writer.get(), 1);
    for (const XarElement &element : found->children) {
        if (!writeElement(writer.get(), element, true))
            return false;
    }
    writer.reset(); // flushes into the buffer
    text = QString::fromUtf8(reinterpret_cast<const char *>(xmlBufferContent(buffer.get())),
                             xmlBufferLength(buffer.get()));
    return true;
}

void XarLight::close()
{
    m_handle.reset();
}

} // namespace Tamarin
