#include "registrysearchcompleter.h"

#include <QStringListModel>

RegistrySearchCompleter::RegistrySearchCompleter(QAbstractItemModel *sourceModel, QObject *parent)
    : QCompleter(parent), m_sourceModel(sourceModel), m_wordsModel(new QStringListModel(this))
{
    setModel(m_wordsModel);
    // The words are collected again when next needed, not at every change:
    // a change of platform resets the tree twice and the user may never search.
    connect(m_sourceModel, &QAbstractItemModel::modelReset, this, &RegistrySearchCompleter::forgetWords);
    connect(m_sourceModel, &QAbstractItemModel::layoutChanged, this, &RegistrySearchCompleter::forgetWords);
    connect(m_sourceModel, &QAbstractItemModel::rowsInserted, this, &RegistrySearchCompleter::forgetWords);
    // Removed names must not be offered any more.
    connect(m_sourceModel, &QAbstractItemModel::rowsRemoved, this, &RegistrySearchCompleter::forgetWords);
}

QStringList RegistrySearchCompleter::words() const
{
    if (m_wordsStale) {
        m_words = collectWords();
        m_wordsStale = false;
    }
    return m_words;
}

void RegistrySearchCompleter::showWordsContaining(const QString &text)
{
    QStringList matching;
    const QStringList all = words();
    for (const QString &word : all) {
        if (word.contains(text, caseSensitivity()))
            matching.append(word);
    }
    m_wordsModel->setStringList(matching);
}

void RegistrySearchCompleter::forgetWords()
{
    m_wordsStale = true;
}

QStringList RegistrySearchCompleter::collectWords() const
{
    // One word per name ignoring case: kept as written while every spelling
    // agrees, in lower case as soon as two spellings differ.
    QHash<QString, QString> wordsByFolded;
    collectNames(QModelIndex(), wordsByFolded);
    QStringList words = wordsByFolded.values();
    words.sort();
    return words;
}

void RegistrySearchCompleter::collectNames(const QModelIndex &parent, QHash<QString, QString> &wordsByFolded) const
{
    const int rows = m_sourceModel->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = m_sourceModel->index(row, 0, parent);
        const QString name = child.data().toString();
        const QString folded = name.toLower();
        auto known = wordsByFolded.find(folded);
        if (known == wordsByFolded.end())
            wordsByFolded.insert(folded, name);
        else if (*known != name)
            *known = folded;
        collectNames(child, wordsByFolded);
    }
}
