/*
 * Records a parser's callbacks in order (element starts with their attributes, element ends, text
 * and fatal errors) and plays them back to any XmlHandler later. toBytes turns the recording into
 * a compact little-endian record, and fromBytes reads one back. fromBytes returns nothing for a
 * record of another layout, or one that is cut short, damaged or has bytes left over. RecordReader
 * keeps the read position and a failure flag that stays set, so a run of reads needs checking only
 * once, and it shares short repeated strings between events.
 */
#include "xmlevents.h"

#include <QtEndian>

#include <cstring>

namespace Tamarin {

namespace {

// "TXEV" and the layout's version: a record of another layout is refused,
// and the caller reads the XML instead. Integers are little-endian; a string
// is its length in UTF-16 units and the units.
constexpr quint32 recordMagic = 0x54584556;
constexpr quint16 recordVersion = 1;

template <typename T>
void put(QByteArray &bytes, T value)
{
    // Values are converted to little-endian before their bytes are copied, so a record reads the
    // same on any host.
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void put(QByteArray &bytes, const QString &text)
{
    // A 32-bit length in UTF-16 units, then two bytes per unit, so "ab" takes 4 + 4 bytes.
    put(bytes, quint32(text.size()));
    for (const QChar c : text)
        put(bytes, c.unicode());
}

// Reads a record front to back; any read past its end fails the whole read.
class RecordReader
{
public:
    explicit RecordReader(const QByteArray &bytes) : m_at(bytes.constData()), m_end(m_at + bytes.size()) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_end; }

    template <typename T>
    T get()
    {
        T value{};
        // After a failed take the zero value is returned, and ok() stays false for every later
        // read.
        if (!take(sizeof value))
            return value;
        std::memcpy(&value, m_at - sizeof value, sizeof value);
        return qFromLittleEndian(value);
    }

    // Names and indentation repeat throughout a file: equal strings share
    // one copy instead of one allocation each.
    QString string(QList<QString> &shared)
    {
        const quint32 length = get<quint32>();
        // length comes from the record, so it is checked against the bytes left before anything is
        // allocated.
        if (!take(qsizetype(length) * 2))
            return QString();
        const char *units = m_at - qsizetype(length) * 2;
        QString text(qsizetype(length), Qt::Uninitialized);
        for (quint32 i = 0; i < length; ++i) {
            quint16 unit;
            std::memcpy(&unit, units + 2 * i, 2);
            text[i] = QChar(qFromLittleEndian(unit));
        }
        // Texts over 24 units are never shared, and at most 64 short ones are kept; each lookup is
        // a linear scan of that list.
        if (length > 24)
            return text;
        for (const QString &known : shared) {
            if (known == text)
                return known;
        }
        if (shared.size() < 64)
            shared.append(text);
        return text;
    }

    // Whether count items of at least itemSize bytes each can follow.
    bool fits(quint32 count, qsizetype itemSize) const { return qsizetype(count) <= (m_end - m_at) / itemSize; }

private:
    bool take(qsizetype size)
    {
        // Once a take has failed, every later take fails too, even of zero bytes.
        if (!m_ok || size > m_end - m_at) {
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

} // namespace
void XmlEvents::startElement(const QString &qName, const QXmlStreamAttributes &attributes)
{
    m_events.append({Kind::Start, qName, attributes});
}

void XmlEvents::endElement(const QString &qName)
{
    m_events.append({Kind::End, qName, {}});
}

void XmlEvents::characters(const QString &text)
{
    m_events.append({Kind::Text, text, {}});
}

void XmlEvents::fatalError(qint64 line, qint64 column, const QString &message)
{
    m_fatalErrors.append({line, column, message});
}

void XmlEvents::replay(XmlHandler &handler) const
{
    for (const Event &event : m_events) {
        switch (event.kind) {
        case Kind::Start:
            handler.startElement(event.text, event.attributes);
            break;
        case Kind::End:
            handler.endElement(event.text);
            break;
        case Kind::Text:
            handler.characters(event.text);
            break;
        }
    }
    // Errors are replayed after every event, not at the point where they were reported.
    for (const FatalError &error : m_fatalErrors)
        handler.fatalError(error.line, error.column, error.message);
}


QByteArray XmlEvents::toBytes() const
{
    QByteArray bytes;
    put(bytes, recordMagic);
    put(bytes, recordVersion);
    put(bytes, quint32(m_events.size()));
    for (const Event &event : m_events) {
        // Each event is one kind byte and the text; a start element adds an attribute count
        // followed by name and value strings.
        put(bytes, quint8(event.kind));
        put(bytes, event.text);
        if (event.kind != Kind::Start)
            continue;
        put(bytes, quint32(event.attributes.size()));
        for (const QXmlStreamAttribute &attribute : event.attributes) {
            put(bytes, attribute.qualifiedName().toString());
            put(bytes, attribute.value().toString());
        }
    }
    // Each error is its line and column as 64-bit integers, then the message.
    put(bytes, quint32(m_fatalErrors.size()));
    for (const FatalError &error : m_fatalErrors) {
        put(bytes, error.line);
        put(bytes, error.column);
        put(bytes, error.message);
    }
    return bytes;
}

std::optional<XmlEvents> XmlEvents::fromBytes(const QByteArray &bytes)
{
    RecordReader record(bytes);
    // The version is read only when the magic matched. A record too short for either read yields
    // zeros and is refused.
    if (record.get<quint32>() != recordMagic || record.get<quint16>() != recordVersion)
        return std::nullopt;
    // Counts are checked against the bytes left: a damaged record must not
    // make us reserve gigabytes.
    const quint32 eventCount = record.get<quint32>();
    // Every event takes at least 5 bytes, its kind byte and a text length, so with 100 bytes left
    // a count of 21 is refused.
    if (!record.ok() || !record.fits(eventCount, 5))
        return std::nullopt;
    XmlEvents events;
    events.m_events.reserve(eventCount);
    QList<QString> shared;
    for (quint32 i = 0; i < eventCount && record.ok(); ++i) {
        Event event;
        const quint8 kind = record.get<quint8>();
        // A kind byte beyond the value of Kind::Text is refused.
        if (kind > quint8(Kind::Text))
            return std::nullopt;
        event.kind = Kind(kind);
        event.text = record.string(shared);
        if (event.kind == Kind::Start) {
            const quint32 attributeCount = record.get<quint32>();
            // Each attribute needs at least two 4-byte string lengths, hence 8 bytes.
            if (!record.fits(attributeCount, 8))
                return std::nullopt;
            event.attributes.reserve(attributeCount);
            for (quint32 a = 0; a < attributeCount && record.ok(); ++a) {
                const QString qualifiedName = record.string(shared);
                event.attributes.append(qualifiedName, record.string(shared));
            }
        }
        events.m_events.append(std::move(event));
    }
    const quint32 errorCount = record.get<quint32>();
    // Each error needs at least 20 bytes: two 8-byte integers and a 4-byte length.
    if (!record.ok() || !record.fits(errorCount, 20))
        return std::nullopt;
    for (quint32 i = 0; i < errorCount && record.ok(); ++i) {
        FatalError error;
        error.line = record.get<qint64>();
        error.column = record.get<qint64>();
        error.message = record.string(shared);
        events.m_fatalErrors.append(error);
    }
    // The loops stop at the first failure, so this check catches any overrun. Leftover bytes also
    // mean the record is refused.
    if (!record.ok() || !record.atEnd())
        return std::nullopt;
    return events;
}

} // namespace Tamarin
