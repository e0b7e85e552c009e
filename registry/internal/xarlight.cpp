#include "xarlight.h"

#include "logging.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QtEndian>

#include <libxml/xmlreader.h>
#include <libxml/xmlwriter.h>
#include <zlib.h>

#include <algorithm>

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
    void operator()(xmlTextReaderPtr reader) const { xmlFreeTextReader(reader); }
    void operator()(xmlTextWriterPtr writer) const { xmlFreeTextWriter(writer); }
    void operator()(xmlBufferPtr buffer) const { xmlBufferFree(buffer); }
};

// Walks the table of contents with the XML library's streaming reader and
// keeps the subdocuments that come before "toc".
class TocReader final
{
public:
    explicit TocReader(TocInput &input)
        : m_input(input)
    {
        // No network, no DTD loading and no entity substitution: a table of
        // contents cannot make the program read another file or a URL.
        m_reader.reset(xmlReaderForIO(&TocInput::read, &TocInput::close, &input,
                                      nullptr, nullptr, XML_PARSE_NONET));
        if (m_reader)
            xmlTextReaderSetErrorHandler(m_reader.get(), &TocReader::onError, this);
    }

    bool read(XarSubdocuments &subdocuments)
    {
        if (!m_reader)
            return false;
        while (next()) {
            if (nodeType() == XML_READER_TYPE_ELEMENT && localName() == "xar") {
                if (!readXarChildren(subdocuments))
                    return false;
                break;
            }
        }
        // Whatever follows is read past, so that a broken document or an
        // incomplete stream still refuses the archive.
        while (next()) { }
        return !m_failed;
    }

private:
    bool next()
    {
        const int status = xmlTextReaderRead(m_reader.get());
        if (status < 0 || m_input.failed())
            m_failed = true;
        return status == 1 && !m_failed;
    }

    int nodeType() const { return xmlTextReaderNodeType(m_reader.get()); }
    QByteArray localName() const { return bytes(xmlTextReaderConstLocalName(m_reader.get())); }
    QByteArray prefix() const { return bytes(xmlTextReaderConstPrefix(m_reader.get())); }
    bool isEmptyElement() const { return xmlTextReaderIsEmptyElement(m_reader.get()) == 1; }

    bool readXarChildren(XarSubdocuments &subdocuments)
    {
        if (isEmptyElement())
            return true;
        while (next() && nodeType() != XML_READER_TYPE_END_ELEMENT) {
            if (nodeType() != XML_READER_TYPE_ELEMENT)
                continue;
            if (localName() == "toc")
                return true;
            if (!readSubdocument(subdocuments))
                return false;
        }
        return !m_failed;
    }

    bool readSubdocument(XarSubdocuments &subdocuments)
    {
        xmlChar *subdocName = xmlTextReaderGetAttribute(m_reader.get(), BAD_CAST "subdoc_name");
        const QByteArray name = subdocName ? bytes(subdocName) : localName();
        xmlFree(subdocName);
        if (subdocuments.contains(name)) {
            qCDebug(lcKits) << "xar: second subdocument" << name << "ignored";
            return skipElement();
        }
        // The subdocument's own attributes serve nothing and are not kept.
        XarElement content;
        if (!keep(qint64(sizeof(XarElement)) + name.size()) || !readContent(content, false))
            return false;
        subdocuments.insert(name, std::move(content));
        return true;
    }

    bool skipElement()
    {
        if (isEmptyElement())
            return true;
        const int depth = xmlTextReaderDepth(m_reader.get());
        while (next()) {
            if (nodeType() == XML_READER_TYPE_END_ELEMENT && xmlTextReaderDepth(m_reader.get()) == depth)
                return true;
        }
        return false;
    }

    // Reads from the start tag the reader is on through the matching end tag.
    bool readElement(XarElement &element)
    {
        element.name = localName();
        element.prefix = prefix();
        if (!keep(qint64(sizeof(XarElement)) + element.name.size() + element.prefix.size()))
            return false;
        bool base64Text = false;
        while (xmlTextReaderMoveToNextAttribute(m_reader.get()) == 1) {
            XarAttribute attribute { localName(), prefix(), bytes(xmlTextReaderConstValue(m_reader.get())) };
            if (element.name == "name" && attribute.name == "enctype" && attribute.prefix.isEmpty()
                && attribute.value == "base64") {
                base64Text = true; // the text is kept decoded, so the mark goes
                continue;
            }
            if (!keep(qint64(sizeof(XarAttribute)) + attribute.name.size() + attribute.prefix.size()
                      + attribute.value.size()))
                return false;
            element.attributes.prepend(std::move(attribute));
        }
        xmlTextReaderMoveToElement(m_reader.get());
        return readContent(element, base64Text);
    }

    bool readContent(XarElement &element, bool base64Text)
    {
        if (isEmptyElement())
            return true;
        // Recursion stays shallow: the XML library refuses documents nested
        // deeper than a few hundred levels.
        while (next()) {
            switch (nodeType()) {
            case XML_READER_TYPE_ELEMENT: {
                XarElement child;
                if (!readElement(child))
                    return false;
                element.children.prepend(std::move(child));
                break;
            }
            case XML_READER_TYPE_TEXT:
            case XML_READER_TYPE_CDATA: {
                const QByteArray value = bytes(xmlTextReaderConstValue(m_reader.get()));
                QByteArray text = base64Text ? QByteArray::fromBase64(value) : value;
                // The last text node wins.
                if (!keep(text.size() - element.text.size()))
                    return false;
                element.text = std::move(text);
                break;
            }
            case XML_READER_TYPE_END_ELEMENT:
                return true;
            default:
                break;
            }
        }
        return false;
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

    static void onError(void *context, const char *message, xmlParserSeverities severity,
                        xmlTextReaderLocatorPtr locator)
    {
        auto *self = static_cast<TocReader *>(context);
        qCDebug(lcKits) << "xar: table of contents line" << (locator ? xmlTextReaderLocatorLineNumber(locator) : 0)
                        << QByteArray(message).trimmed();
        if (severity == XML_PARSER_SEVERITY_ERROR || severity == XML_PARSER_SEVERITY_VALIDITY_ERROR)
            self->m_failed = true;
    }

    TocInput &m_input; // not owned
    std::unique_ptr<xmlTextReader, XmlDeleter> m_reader;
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
