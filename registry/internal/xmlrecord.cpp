#include "xmlrecord.h"

#include "error.h"
#include "xmlattributes.h"
#include "xmlhandler.h"
#include "xmlreader.h"
#include "xmltextsink.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace Tamarin {

namespace {

// "TXR2" and the layout's version. Integers are little-endian. After the
// header: the names (a count, then each as a length and its UTF-8 bytes),
// then the events, each a kind byte: a start tag (its name's index, the
// attribute count, each attribute's name index and value), an end tag (its
// name's index) or a text run (its UTF-8 bytes); an end byte closes the
// record. Values and texts are a 32-bit length and the bytes.
constexpr quint32 recordMagic = 0x32525854;
constexpr quint16 recordVersion = 1;
enum Kind : quint8 { Start = 0, End = 1, Text = 2, Close = 3 };

template <typename T>
void put(QByteArray &bytes, T value)
{
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void putBytes(QByteArray &bytes, QByteArrayView text)
{
    put(bytes, quint32(text.size()));
    bytes.append(text.data(), text.size());
}

// Records every event of a read; names are numbered as they first appear.
class Recorder final : public XmlHandler
{
public:
    void startElement(const QString &qName, const XmlAttributes &attributes) override
    {
        if (attributes.size() > 0xff)
            throw Error(QStringLiteral("too many attributes to record"));
        put(m_events, quint8(Start));
        put(m_events, nameIndex(qName.toUtf8()));
        put(m_events, quint8(attributes.size()));
        for (qsizetype i = 0; i < attributes.size(); ++i) {
            put(m_events, nameIndex(attributes.qualifiedName(i).toByteArray()));
            putBytes(m_events, attributes.value(i));
        }
    }
    void endElement(const QString &qName) override
    {
        put(m_events, quint8(End));
        put(m_events, nameIndex(qName.toUtf8()));
    }
    void characters(const QString &text) override
    {
        put(m_events, quint8(Text));
        putBytes(m_events, text.toUtf8());
    }
    void fatalError(qint64, qint64, const QString &message) override { throw Error(message); }

    QByteArray bytes() const
    {
        QByteArray bytes;
        put(bytes, recordMagic);
        put(bytes, recordVersion);
        put(bytes, quint16(m_names.size()));
        for (const QByteArray &name : m_names) {
            put(bytes, quint16(name.size()));
            bytes.append(name);
        }
        bytes.append(m_events);
        put(bytes, quint8(Close));
        return bytes;
    }

private:
    quint16 nameIndex(const QByteArray &name)
    {
        const auto found = m_indexes.constFind(name);
        if (found != m_indexes.cend())
            return *found;
        if (m_names.size() > 0xffff || name.size() > 0xffff)
            throw Error(QStringLiteral("too many names to record"));
        const auto index = quint16(m_names.size());
        m_names.append(name);
        m_indexes.insert(name, index);
        return index;
    }

    QList<QByteArray> m_names;
    QHash<QByteArray, quint16> m_indexes;
    QByteArray m_events;
};

// Reads a record front to back; a read past its end fails the rest.
class Cursor
{
public:
    explicit Cursor(QByteArrayView bytes) : m_at(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_end; }

    template <typename T>
    T get()
    {
        T value{};
        if (!take(sizeof value))
            return value;
        std::memcpy(&value, m_at - sizeof value, sizeof value);
        return qFromLittleEndian(value);
    }

    QByteArrayView bytes(qsizetype size)
    {
        if (!take(size))
            return {};
        return QByteArrayView(m_at - size, size);
    }

    QByteArrayView sizedBytes() { return bytes(qsizetype(get<quint32>())); }

private:
    bool take(qsizetype size)
    {
        if (!m_ok || size < 0 || size > m_end - m_at) {
            m_ok = false;
            return false;
        }
        m_at += size;
        return true;
    }

    const char *m_at;
    const char *m_end;
    bool m_ok = true;
};

// The names of a record after its header; empty and not ok when it is no
// record of this layout.
QList<QByteArrayView> readNames(Cursor &cursor)
{
    if (cursor.get<quint32>() != recordMagic || cursor.get<quint16>() != recordVersion)
        return {};
    const quint16 count = cursor.get<quint16>();
    QList<QByteArrayView> names;
    names.reserve(count);
    for (quint16 i = 0; i < count && cursor.ok(); ++i)
        names.append(cursor.bytes(qsizetype(cursor.get<quint16>())));
    return names;
}

// Walks the events once without a handler: every index within the names,
// every length within the record, start and end tags paired, the end byte
// last.
bool isWhole(QByteArrayView record)
{
    Cursor cursor(record);
    const QList<QByteArrayView> names = readNames(cursor);
    if (!cursor.ok())
        return false;
    QList<quint16> open;
    while (cursor.ok()) {
        switch (cursor.get<quint8>()) {
        case Start: {
            const quint16 name = cursor.get<quint16>();
            if (name >= names.size())
                return false;
            open.append(name);
            const quint8 count = cursor.get<quint8>();
            for (quint8 i = 0; i < count && cursor.ok(); ++i) {
                if (cursor.get<quint16>() >= names.size())
                    return false;
                cursor.sizedBytes();
            }
            break;
        }
        case End:
            if (open.isEmpty() || open.takeLast() != cursor.get<quint16>())
                return false;
            break;
        case Text:
            cursor.sizedBytes();
            break;
        case Close:
            return cursor.ok() && cursor.atEnd() && open.isEmpty();
        default:
            return false;
        }
    }
    return false;
}

} // namespace

QByteArray XmlRecord::record(QIODevice *document)
{
    Recorder recorder;
    try {
        XmlReader::read(document, recorder);
    } catch (const Error &) {
        return {};
    }
    return recorder.bytes();
}

bool XmlRecord::replay(QByteArrayView record, XmlHandler &handler)
{
    if (!isWhole(record))
        return false;
    Cursor cursor(record);
    // Attribute names are handed over as UTF-8 views, element names as text.
    const QList<QByteArrayView> nameBytes = readNames(cursor);
    QList<QString> names;
    names.reserve(nameBytes.size());
    for (const QByteArrayView name : nameBytes)
        names.append(QString::fromUtf8(name));
    XmlAttributes attributes;
    forever {
        switch (cursor.get<quint8>()) {
        case Start: {
            const QString &name = names.at(cursor.get<quint16>());
            const quint8 count = cursor.get<quint8>();
            attributes.clear();
            for (quint8 i = 0; i < count; ++i) {
                const QByteArrayView attributeName = nameBytes.at(cursor.get<quint16>());
                attributes.append(attributeName, cursor.sizedBytes());
            }
            handler.startElement(name, attributes);
            break;
        }
        case End:
            handler.endElement(names.at(cursor.get<quint16>()));
            break;
        case Text: {
            const QByteArrayView text = cursor.sizedBytes();
            if (XmlTextSink *sink = handler.textSink()) {
                sink->append(text);
                sink->finish();
            } else if (handler.wantsText()) {
                handler.characters(QString::fromUtf8(text));
            }
            break;
        }
        default:
            return true;
        }
    }
}

} // namespace Tamarin
