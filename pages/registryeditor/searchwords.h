#pragma once

#include <QString>
#include <QStringList>

// What was typed in the search field, as words: a text matches when it holds
// every word, in any order and any letter case.
class SearchWords final
{
public:
    explicit SearchWords(const QString &typed = QString());

    bool isEmpty() const { return m_words.isEmpty(); }
    // foldedText is already in lower case.
    bool areIn(const QString &foldedText) const;
    // Whether every text these words are in holds the other words too: each
    // of the other words lies within one of these.
    bool narrows(const SearchWords &other) const;

private:
    QStringList m_words; // in lower case
};
