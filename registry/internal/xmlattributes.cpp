/*
 * Records one start tag's attributes as views. It notes where each known attribute first appears,
 * so value(Known) needs no search, and decodes a value into text only when text() asks for it.
 */
#include "xmlattributes.h"

namespace Tamarin {

void XmlAttributes::append(QByteArrayView qualifiedName, QByteArrayView value)
{
    static constexpr QByteArrayView known[KnownCount] = {"name", "favorite", "config", "lang"};
    for (int i = 0; i < KnownCount; ++i) {
        // The first of two equal names counts, as in a lookup.
        if (m_known[i] < 0 && known[i].size() == qualifiedName.size()
            && std::char_traits<char>::compare(known[i].data(), qualifiedName.data(), size_t(known[i].size())) == 0) {
            // Taken before the push_back below, so it is exactly the position the new entry lands
            // at.
            m_known[i] = int(m_entries.size());
            break;
        }
    }
    m_entries.push_back({qualifiedName, value});
}

QString XmlAttributes::text(QLatin1StringView qualifiedName) const
{
    const qsizetype index = indexOf(qualifiedName);
    return index < 0 ? QString() : QString::fromUtf8(value(index));
}

} // namespace Tamarin
