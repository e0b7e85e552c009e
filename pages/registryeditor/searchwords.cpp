/*
 * Splits typed text into lower case words and tests a text, or another search, against them.
 */
#include "searchwords.h"

SearchWords::SearchWords(const QString &typed)
    : m_words(typed.simplified().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts))
{
}

bool SearchWords::areIn(const QString &foldedText) const
{
    for (const QString &word : m_words) {
        if (!foldedText.contains(word))
            return false;
    }
    return true;
}

bool SearchWords::narrows(const SearchWords &other) const
{
    // Typing "volume" after "vol" narrows: "vol" lies within "volume".
    return std::all_of(other.m_words.cbegin(), other.m_words.cend(), [this](const QString &wider) {
        return std::any_of(m_words.cbegin(), m_words.cend(), [&](const QString &word) { return word.contains(wider); });
    });
}
