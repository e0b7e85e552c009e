/*
 * Measures the floors: the same XML reading done by QXmlStreamReader and by libxml2's SAX2 parser,
 * each pass only touching names and texts and returning a count of what it saw. fasterPassNs()
 * runs both readers through faster() and keeps the quicker time; writeAndReadNs(),
 * platformChangeNs() and kitPassNs() add a timed write, file reads or zlib inflation to such a
 * pass.
 */
#include "floors.h"

#include "benchharness.h"
#include "documenttokens.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>
#include <QtEndian>

#include <libxml/parser.h>
#include <zlib.h>

#include <cstring>
#include <limits>

namespace {

// Each timed count is added into this volatile, so the compiler must keep the pass's result.
volatile qint64 sink = 0;

// libxml2's SAX2 callbacks of the raw pass: names and texts are touched, and
// nothing is built.
void onStart(void *seen, const xmlChar *localName, const xmlChar *, const xmlChar *, int, const xmlChar **,
             int attributeCount, int, const xmlChar **)
{
    *static_cast<qint64 *>(seen) += localName[0] + attributeCount;
}

void onEnd(void *seen, const xmlChar *localName, const xmlChar *, const xmlChar *)
{
    *static_cast<qint64 *>(seen) += localName[0];
}

void onText(void *seen, const xmlChar *, int length)
{
    *static_cast<qint64 *>(seen) += length;
}

void onError(void *, xmlErrorPtr) {}

// Zeroing the struct leaves every callback not set here null, so libxml2 skips those events;
// XML_SAX2_MAGIC makes it call the namespace-aware startElementNs and endElementNs. The empty
// structured error handler keeps parse errors off the console, and CDATA counts as text.
xmlSAXHandler rawHandler()
{
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = &onStart;
    sax.endElementNs = &onEnd;
    sax.characters = &onText;
    sax.cdataBlock = &onText;
    sax.serror = &onError;
    return sax;
}

// Times both readers over the same bytes, the one that goes first
// alternating from call to call, and returns the faster. For a profiler,
// TAMARIN_FLOOR_READER=qt or libxml2 runs that one alone.
template<typename Pass>
qint64 faster(Pass &&pass)
{
    // Both statics live for the whole process: the variable is read once, and qtFirst flips on
    // each call, so the first call starts with libxml2 and the second with Qt.
    static const QByteArray only = qgetenv("TAMARIN_FLOOR_READER");
    if (only == "qt" || only == "libxml2") {
        const Floors::Reader reader = only == "qt" ? Floors::Reader::Qt : Floors::Reader::Libxml2;
        return BenchHarness::timed([&] { sink = sink + pass(reader); });
    }
    static bool qtFirst = true;
    qtFirst = !qtFirst;
    const Floors::Reader order[] = {qtFirst ? Floors::Reader::Qt : Floors::Reader::Libxml2,
                                    qtFirst ? Floors::Reader::Libxml2 : Floors::Reader::Qt};
    qint64 best = std::numeric_limits<qint64>::max();
    for (const Floors::Reader reader : order)
        best = qMin(best, BenchHarness::timed([&] { sink = sink + pass(reader); }));
    return best;
}

} // namespace

qint64 Floors::xmlPass(const QStringList &files, Reader reader)
{
    qint64 seen = 0;
    for (const QString &path : files) {
        QFile file(path);
        // A file that cannot be opened adds nothing to the count.
        if (file.open(QIODevice::ReadOnly))
            seen += xmlPass(&file, reader);
    }
    return seen;
}

qint64 Floors::xmlPass(QIODevice *device, Reader reader)
{
    return reader == Reader::Qt ? qtPass(device) : libxml2Pass(device);
}

qint64 Floors::xmlPass(const QByteArray &document, Reader reader)
{
    // libxml2 parses the bytes in place; Qt's reader needs a device, so the array is wrapped in a
    // QBuffer.
    if (reader == Reader::Libxml2)
        return libxml2Pass(document.constData(), document.size());
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    return qtPass(&buffer);
}

qint64 Floors::fasterPassNs(const QStringList &files)
{
    return faster([&](Reader reader) { return xmlPass(files, reader); });
}

qint64 Floors::fasterPassNs(const QByteArray &document)
{
    return faster([&](Reader reader) { return xmlPass(document, reader); });
}

qint64 Floors::writeAndReadNs(const DocumentTokens &document, bool indented)
{
    QByteArray written;
    // Only the write is timed here; fasterPassNs() times its own reads of the written bytes.
    const qint64 writing = BenchHarness::timed([&] { written = document.write(indented); });
    return writing + fasterPassNs(written);
}

qint64 Floors::platformChangeNs(const QStringList &newPlatformFiles, const DocumentTokens &document)
{
    return fasterPassNs(newPlatformFiles) + writeAndReadNs(document, false);
}

qint64 Floors::qtPass(QIODevice *device)
{
    qint64 seen = 0;
    QXmlStreamReader reader(device);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Whitespace-only texts are counted too, and an error ends the loop just as the end of
            // the document does.
            seen += reader.name().size() + reader.attributes().size();
            break;
        case QXmlStreamReader::Characters:
            seen += reader.text().size();
            break;
        default:
            break;
        }
    }
    return seen;
}

qint64 Floors::libxml2Pass(QIODevice *device)
{
    xmlSAXHandler sax = rawHandler();
    qint64 seen = 0;
    // QIODevice::read gives -1 on failure, which libxml2 takes as a read error; close does
    // nothing, leaving the device open for the caller.
    const auto read = [](void *input, char *buffer, int size) {
        return int(static_cast<QIODevice *>(input)->read(buffer, size));
    };
    const auto close = [](void *) { return 0; };
    xmlParserCtxtPtr context = xmlCreateIOParserCtxt(&sax, &seen, read, close, device, XML_CHAR_ENCODING_NONE);
    xmlCtxtUseOptions(context, XML_PARSE_NONET);
    xmlParseDocument(context);
    xmlFreeParserCtxt(context);
    return seen;
}

qint64 Floors::libxml2Pass(const char *bytes, qsizetype size)
{
    xmlSAXHandler sax = rawHandler();
    qint64 seen = 0;
    xmlSAXUserParseMemory(&sax, &seen, bytes, int(size));
    return seen;
}

qint64 Floors::kitPassNs(const QString &archivePath)
{
    QByteArray toc;
    const qint64 inflating = BenchHarness::timed([&] {
        QFile file(archivePath);
        // A missing file or short header returns early with an empty table, so the pass after it
        // reads nothing.
        if (!file.open(QIODevice::ReadOnly))
            return;
        // The header's fields are big-endian at fixed offsets: a 16-bit header size at 4, the
        // compressed table length at 8 and its inflated length at 16; the compressed bytes start
        // right after the header.
        const QByteArray header = file.read(28);
        if (header.size() != 28)
            return;
        const auto *raw = reinterpret_cast<const uchar *>(header.constData());
        const quint16 headerSize = qFromBigEndian<quint16>(raw + 4);
        const quint64 compressedLength = qFromBigEndian<quint64>(raw + 8);
        const quint64 length = qFromBigEndian<quint64>(raw + 16);
        file.seek(headerSize);
        QByteArray compressed = file.read(qint64(compressedLength));

        toc = QByteArray(qsizetype(length), Qt::Uninitialized);
        z_stream stream{};
        inflateInit(&stream);
        stream.next_in = reinterpret_cast<Bytef *>(compressed.data());
        stream.avail_in = uInt(compressed.size());
        stream.next_out = reinterpret_cast<Bytef *>(toc.data());
        stream.avail_out = uInt(toc.size());
        // One inflate call with Z_FINISH into a buffer of the declared length; truncating to
        // total_out keeps only the bytes produced.
        inflate(&stream, Z_FINISH);
        toc.truncate(qsizetype(stream.total_out));
        inflateEnd(&stream);
    });
    return inflating + fasterPassNs(toc);
}
