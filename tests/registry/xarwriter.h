#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>

#include <optional>

class QString;

// Writes a real xar archive for a test: the 28-byte header, the table of
// contents compressed with zlib and optional heap bytes, plus knobs that
// break it the way damaged or hostile files are broken. A value type, so
// that test tables can carry whole archives.
class XarWriter final
{
public:
    static constexpr quint32 xarMagic = 0x78617221; // "xar!"

    XarWriter() = default;
    explicit XarWriter(const QByteArray &toc) { appendToc(toc); }

    // A table of contents: the subdocuments, then "toc" with `tocContent`.
    static QByteArray toc(const QByteArray &subdocuments, const QByteArray &tocContent = {});

    // Appends `repeat` copies of `text` to the table of contents. The copies
    // are compressed one by one, so a huge table is never held whole.
    XarWriter &appendToc(const QByteArray &text, qint64 repeat = 1);
    XarWriter &setHeap(const QByteArray &heap);
    XarWriter &setMagic(quint32 magic);
    // The header's length: its field and, past 28 bytes, zero padding.
    XarWriter &setHeaderSize(quint16 size);

    // Fields that disagree with what the file holds.
    XarWriter &setHeaderSizeField(quint16 size);
    XarWriter &setCompressedLengthField(quint64 length);
    // Inverts one byte of the compressed table; a negative offset counts
    // from its end.
    XarWriter &corruptCompressedByte(qint64 offset);
    // Keeps only the first `size` bytes of the file; a negative size drops
    // that many bytes from its end.
    XarWriter &truncate(qint64 size);

    QByteArray compressedToc() const;
    bool write(const QString &path) const;

private:
    struct Piece
    {
        QByteArray text;
        qint64 repeat = 1;
    };

    QList<Piece> m_pieces;
    QByteArray m_heap;
    quint32 m_magic = xarMagic;
    quint16 m_headerSize = 28;
    std::optional<quint16> m_headerSizeField;
    std::optional<quint64> m_compressedLengthField;
    std::optional<qint64> m_corruptOffset;
    std::optional<qint64> m_truncatedSize;
};

Q_DECLARE_METATYPE(XarWriter)
