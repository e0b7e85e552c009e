#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace Tamarin {

// The attributes of one start tag as a reader hands them to a handler: the
// qualified names and values in UTF-8, as views into the reader's own
// memory, valid during that call only. Nothing is copied or decoded until a
// handler asks for a value as text.
class XmlAttributes final
{
public:
    qsizetype size() const { return qsizetype(m_entries.size()); }
    QByteArrayView qualifiedName(qsizetype index) const { return m_entries[size_t(index)].name; }
    QByteArrayView value(qsizetype index) const { return m_entries[size_t(index)].value; }

    bool hasAttribute(QLatin1StringView qualifiedName) const { return indexOf(qualifiedName) >= 0; }
    // The value in UTF-8, or a null view when the tag has no such attribute.
    QByteArrayView value(QLatin1StringView qualifiedName) const
    {
        const qsizetype index = indexOf(qualifiedName);
        return index < 0 ? QByteArrayView() : value(index);
    }
    // The value as text; a null string when the tag has no such attribute.
    QString text(QLatin1StringView qualifiedName) const;

    // The attributes of defaults files and profiles, found as they are added.
    enum Known { Name, Favorite, Config, Lang, KnownCount };
    QByteArrayView value(Known known) const
    {
        const int index = m_known[known];
        return index < 0 ? QByteArrayView() : value(index);
    }

    void clear()
    {
        m_entries.clear();
        std::fill(std::begin(m_known), std::end(m_known), -1);
    }
    // The views must stay valid while the handler runs.
    void append(QByteArrayView qualifiedName, QByteArrayView value);

private:
    struct Entry
    {
        QByteArrayView name;
        QByteArrayView value;
    };

    qsizetype indexOf(QLatin1StringView wanted) const
    {
        for (qsizetype i = 0; i < size(); ++i) {
            const QByteArrayView name = qualifiedName(i);
            if (name.size() == wanted.size()
                && std::char_traits<char>::compare(name.data(), wanted.data(), size_t(name.size())) == 0)
                return i;
        }
        return -1;
    }

    std::vector<Entry> m_entries; // cleared, never shrunk, from tag to tag
    int m_known[KnownCount] = {-1, -1, -1, -1}; // where each known attribute is
};

} // namespace Tamarin
