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
