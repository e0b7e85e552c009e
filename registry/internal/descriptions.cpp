#include "descriptions.h"

#include "descriptionlanguages.h"

namespace Tamarin {

namespace {

bool sameLanguage(QStringView a, QStringView b)
{
    const auto named = [](QStringView language) {
        return language.isEmpty() ? QStringView(DescriptionLanguages::fallback()) : language;
    };
    return named(a) == named(b);
}

} // namespace

const NodeValue *Descriptions::find(QStringView language) const
{
    for (const NodeValue &entry : m_entries) {
        if (sameLanguage(entry.lang(), language))
            return &entry;
    }
    return nullptr;
}

void Descriptions::set(const NodeValue &description)
{
    for (NodeValue &entry : m_entries) {
        if (sameLanguage(entry.lang(), description.lang())) {
            entry = description;
            return;
        }
    }
    // Most nodes get their descriptions one after the other in every kept
    // language: room for all of them at the first.
    if (m_entries.empty())
        m_entries.reserve(size_t(DescriptionLanguages::kept().size()) + 1);
    m_entries.push_back(description);
}

} // namespace Tamarin
