/*
 * Builds xar archive bytes for tests. The setters only store values and return the writer so calls
 * can be chained; nothing is computed until compressedToc or write runs, so the setters may come
 * in any order. compressedToc deflates each appended piece one copy at a time. write then puts a
 * 28-byte big-endian header, zero padding up to the header size, the compressed table and the heap
 * in sequence, and applies the chosen damage last. Any optional left unset falls back to the value
 * the file really holds.
 */
#include "xarwriter.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

// The subdocuments go inside xar ahead of the toc element, and the result ends with a newline.
QByteArray XarWriter::toc(const QByteArray &subdocuments, const QByteArray &tocContent)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xar>" + subdocuments + "<toc>" + tocContent
        + "</toc></xar>\n";
}

XarWriter &XarWriter::appendToc(const QByteArray &text, qint64 repeat)
{
    m_pieces.append({ text, repeat });
    return *this;
}

XarWriter &XarWriter::setHeap(const QByteArray &heap)
{
    m_heap = heap;
    return *this;
}

XarWriter &XarWriter::setMagic(quint32 magic)
{
    m_magic = magic;
    return *this;
}

XarWriter &XarWriter::setHeaderSize(quint16 size)
{
    m_headerSize = size;
    return *this;
}

XarWriter &XarWriter::setHeaderSizeField(quint16 size)
{
    m_headerSizeField = size;
    return *this;
}

XarWriter &XarWriter::setCompressedLengthField(quint64 length)
{
    m_compressedLengthField = length;
    return *this;
}

XarWriter &XarWriter::corruptCompressedByte(qint64 offset)
{
    m_corruptOffset = offset;
    return *this;
}

XarWriter &XarWriter::truncate(qint64 size)
{
    m_truncatedSize = size;
    return *this;
}

QByteArray XarWriter::compressedToc() const
{
    // Value-initialising the stream leaves its allocator fields null, which tells zlib to use its
    // own allocator; an empty array is returned if deflateInit fails.
    z_stream stream {};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        return {};
    QByteArray compressed;
    char block[16384];
    // Feeds one text and loops while a pass fills the whole 16 KiB block, since more output may
    // still be pending, or, when finishing, until deflate reports Z_STREAM_END; each pass appends
    // only the bytes it wrote.
    const auto pump = [&](const QByteArray &text, int flush) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
        stream.avail_in = uInt(text.size());
        int status = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(block);
            stream.avail_out = sizeof block;
            status = deflate(&stream, flush);
            compressed.append(block, qsizetype(sizeof block - stream.avail_out));
        } while (stream.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    };
    // Each repeat is pumped on its own, so 1 KiB repeated a million times streams through the one
    // block and is never built whole.
    for (const Piece &piece : m_pieces) {
        for (qint64 i = 0; i < piece.repeat; ++i)
            pump(piece.text, Z_NO_FLUSH);
    }
    // Empty input with Z_FINISH flushes what deflate still holds and writes the stream's trailer.
    pump({}, Z_FINISH);
    deflateEnd(&stream);
    return compressed;
}

bool XarWriter::write(const QString &path) const
{
    QByteArray compressed = compressedToc();
    if (m_corruptOffset) {
        const qint64 at = *m_corruptOffset < 0 ? compressed.size() + *m_corruptOffset : *m_corruptOffset;
        // Inverting the byte, rather than storing a value, makes sure it changes; with a 100-byte
        // table, offset -1 gives at = 99.
        compressed[at] = char(~compressed.at(at));
    }
    // The uncompressed length is the sum of size × repeat taken in 64 bits; for example 10 bytes ×
    // 3 copies adds 30.
    quint64 length = 0;
    for (const Piece &piece : m_pieces)
        length += quint64(piece.text.size()) * quint64(piece.repeat);

    uchar header[28];
    qToBigEndian<quint32>(m_magic, header);
    // The field takes the override when one is set, so it can disagree with the padding actually
    // written below.
    qToBigEndian<quint16>(m_headerSizeField.value_or(m_headerSize), header + 4);
    qToBigEndian<quint16>(1, header + 6); // version
    qToBigEndian<quint64>(m_compressedLengthField.value_or(quint64(compressed.size())), header + 8);
    qToBigEndian<quint64>(length, header + 16);
    qToBigEndian<quint32>(0, header + 24); // no checksum

    QByteArray file(reinterpret_cast<const char *>(header), sizeof header);
    // Padding is added only above 28; a smaller header size changes only the field, and the full
    // 28 bytes are still written.
    if (m_headerSize > file.size())
        file.append(m_headerSize - file.size(), '\0');
    file += compressed + m_heap;
    // Truncation runs after the heap is appended, so a cut may land in the header, the table or
    // the heap; -1 drops the last byte.
    if (m_truncatedSize)
        file.truncate(*m_truncatedSize < 0 ? file.size() + *m_truncatedSize : *m_truncatedSize);

    QFile out(path);
    // Succeeds only when the file opens and every byte is written.
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(file) == file.size();
}
