#include "floors.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtEndian>

#include <libxml/xmlreader.h>
#include <zlib.h>

qint64 Floors::xmlPass(const QStringList &files)
{
    qint64 seen = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            seen += xmlPass(&file);
    }
    return seen;
}

qint64 Floors::xmlPass(QIODevice *device)
{
    qint64 seen = 0;
    QXmlStreamReader reader(device);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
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

qint64 Floors::kitPass(const QString &archivePath)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(28);
    if (header.size() != 28)
        return -1;
    const auto *raw = reinterpret_cast<const uchar *>(header.constData());
    const quint16 headerSize = qFromBigEndian<quint16>(raw + 4);
    const quint64 compressedLength = qFromBigEndian<quint64>(raw + 8);
    const quint64 length = qFromBigEndian<quint64>(raw + 16);
    file.seek(headerSize);
    QByteArray compressed = file.read(qint64(compressedLength));

    QByteArray toc(qsizetype(length), Qt::Uninitialized);
    z_stream stream{};
    inflateInit(&stream);
    stream.next_in = reinterpret_cast<Bytef *>(compressed.data());
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef *>(toc.data());
    stream.avail_out = uInt(toc.size());
    inflate(&stream, Z_FINISH);
    toc.truncate(qsizetype(stream.total_out));
    inflateEnd(&stream);

    qint64 seen = 0;
    xmlTextReaderPtr reader = xmlReaderForMemory(toc.constData(), int(toc.size()), nullptr, nullptr, XML_PARSE_NONET);
    while (xmlTextReaderRead(reader) == 1) {
        if (const xmlChar *value = xmlTextReaderConstValue(reader))
            seen += value[0];
        seen += xmlTextReaderConstLocalName(reader)[0];
    }
    xmlFreeTextReader(reader);
    return seen;
}
