#include "xmlattributes.h"

#include <QStringDecoder>

namespace Tamarin {

void XmlAttributes::clear()
{
    m_text.resize(0);
    m_entries.clear();
}

void XmlAttributes::append(QStringView qualifiedName, QStringView value)
{
    const Span name = add(qualifiedName);
    m_entries.append({name, add(value)});
}

void XmlAttributes::appendUtf8(QByteArrayView prefix, QByteArrayView localName, QByteArrayView value)
{
    Span name = addUtf8(prefix);
    if (!prefix.isEmpty()) {
        m_text.append(QLatin1Char(':'));
        name.size += 1 + addUtf8(localName).size;
    } else {
        name = addUtf8(localName);
    }
    m_entries.append({name, addUtf8(value)});
}

qsizetype XmlAttributes::indexOf(QLatin1StringView qualifiedName) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (view(m_entries.at(i).name) == qualifiedName)
            return i;
    }
    return -1;
}

XmlAttributes::Span XmlAttributes::add(QStringView text)
{
    const Span span{m_text.size(), text.size()};
    m_text.append(text);
    return span;
}

XmlAttributes::Span XmlAttributes::addUtf8(QByteArrayView text)
{
    const qsizetype at = m_text.size();
    // UTF-16 never takes more units than UTF-8 takes bytes.
    m_text.resize(at + text.size());
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QChar *end = decoder.appendToBuffer(m_text.data() + at, text);
    m_text.resize(end - m_text.constData());
    return {at, m_text.size() - at};
}

} // namespace Tamarin
