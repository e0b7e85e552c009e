/*
 * Keeps a node's descriptions as a short vector with one entry per language, compared through
 * sameLanguage so that an empty language name and the fallback language's name match each other.
 * entry() does the ordered scan that find, contains and set all share; set overwrites the first
 * match in place or appends.
 */
#include "descriptions.h"

#include "descriptionlanguages.h"

namespace Tamarin {

namespace {

// Both sides are mapped the same way, so "" against DescriptionLanguages::fallback() is equal,
// while two different non-empty names never are.
bool sameLanguage(QStringView a, QStringView b)
{
    const auto named = [](QStringView language) {
        return language.isEmpty() ? QStringView(DescriptionLanguages::fallback()) : language;
    };
    return named(a) == named(b);
}

} // namespace

const Descriptions::Entry *Descriptions::entry(QStringView language) const
{
    for (const Entry &candidate : m_entries) {
        if (sameLanguage(candidate.language, language))
            return &candidate;
    }
    return nullptr;
}

NodeValue Descriptions::find(QStringView language) const
{
    const Entry *found = entry(language);
    // The text is decoded from UTF-8 on every call, and the stored language is returned as it was
    // set, so it can be empty even when the fallback's name was asked for.
    return found ? NodeValue(QString::fromUtf8(found->text), found->config, found->language) : NodeValue();
}

void Descriptions::set(const QByteArray &utf8, const QString &config, const QString &language)
{
    for (Entry &candidate : m_entries) {
        if (sameLanguage(candidate.language, language)) {
            // The replacement takes the new language as given: setting "" over an entry stored
            // under the fallback's name leaves one entry whose language is "".
            candidate = Entry{utf8, config, language};
            return;
        }
    }
    // Most nodes get their descriptions one after the other in every kept
    // language: room for all of them at the first.
    if (m_entries.empty())
        m_entries.reserve(size_t(DescriptionLanguages::count()));
    m_entries.push_back(Entry{utf8, config, language});
}

} // namespace Tamarin
