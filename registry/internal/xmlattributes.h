#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace Tamarin {

// The attributes of one start tag as a reader hands them to a handler: the
// qualified names and values, valid during that call only. The texts are
// kept in one buffer that a reader reuses from tag to tag.
class XmlAttributes final
{
public:
    qsizetype size() const { return m_entries.size(); }
    QStringView qualifiedName(qsizetype index) const { return view(m_entries.at(index).name); }
    QStringView value(qsizetype index) const { return view(m_entries.at(index).value); }

    bool hasAttribute(QLatin1StringView qualifiedName) const { return indexOf(qualifiedName) >= 0; }
    // The value, or a null view when the tag has no such attribute.
    QStringView value(QLatin1StringView qualifiedName) const
    {
        const qsizetype index = indexOf(qualifiedName);
        return index < 0 ? QStringView() : value(index);
    }

    void clear();
    void append(QStringView qualifiedName, QStringView value);
    // The same from well-formed UTF-8; prefix is empty for an unprefixed name.
    void appendUtf8(QByteArrayView prefix, QByteArrayView localName, QByteArrayView value);

private:
    struct Span
    {
        qsizetype at = 0;
        qsizetype size = 0;
    };
    struct Entry
    {
        Span name;
        Span value;
    };

    QStringView view(Span span) const { return QStringView(m_text).mid(span.at, span.size); }
    qsizetype indexOf(QLatin1StringView qualifiedName) const;
    Span add(QStringView text);
    Span addUtf8(QByteArrayView text);

    QString m_text;
    QVarLengthArray<Entry, 8> m_entries;
};

} // namespace Tamarin
