/*
 * Offers as completions the names of every row in a model's tree, collected recursively from
 * column 0. The list is rebuilt whenever the source model resets, changes its layout, or gains or
 * loses rows. showWordsContaining narrows it to words containing the typed text anywhere, not only
 * at their start.
 */
#include "registrysearchcompleter.h"

#include <QStringListModel>

RegistrySearchCompleter::RegistrySearchCompleter(QAbstractItemModel *sourceModel, QObject *parent)
    : QCompleter(parent), m_sourceModel(sourceModel), m_wordsModel(new QStringListModel(this))
{
    setModel(m_wordsModel);
    connect(m_sourceModel, &QAbstractItemModel::modelReset, this, qOverload<>(&RegistrySearchCompleter::resetModel));
    connect(m_sourceModel, &QAbstractItemModel::layoutChanged, this, qOverload<>(&RegistrySearchCompleter::resetModel));
    connect(m_sourceModel, &QAbstractItemModel::rowsInserted, this,
            qOverload<const QModelIndex &, int, int>(&RegistrySearchCompleter::resetModel));
    // Removed names must not be offered any more.
    connect(m_sourceModel, &QAbstractItemModel::rowsRemoved, this,
            qOverload<const QModelIndex &, int, int>(&RegistrySearchCompleter::resetModel));
    resetModel();
}

void RegistrySearchCompleter::showWordsContaining(const QString &text)
{
    QStringList matching;
    for (const QString &word : std::as_const(m_words)) {
        // Uses the completer's own case sensitivity; an empty text keeps every word.
        if (word.contains(text, caseSensitivity()))
            matching.append(word);
    }
    m_wordsModel->setStringList(matching);
}

void RegistrySearchCompleter::resetModel()
{
    // One word per name ignoring case: kept as written while every spelling
    // agrees, in lower case as soon as two spellings differ.
    QHash<QString, QString> wordsByFolded;
    collectNames(QModelIndex(), wordsByFolded);
    // The hash's values come in no useful order, so they are sorted before being shown.
    m_words = wordsByFolded.values();
    m_words.sort();
    // A rebuild shows all words again and drops any narrowing by showWordsContaining.
    m_wordsModel->setStringList(m_words);
}

void RegistrySearchCompleter::resetModel(const QModelIndex &, int, int)
{
    resetModel();
}

void RegistrySearchCompleter::collectNames(const QModelIndex &parent, QHash<QString, QString> &wordsByFolded) const
{
    const int rows = m_sourceModel->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = m_sourceModel->index(row, 0, parent);
        const QString name = child.data().toString();
        const QString folded = name.toLower();
        auto known = wordsByFolded.find(folded);
        // For example, "Proxy" and then "proxy" leave the word "proxy", and a later "PROXY" keeps
        // it.
        if (known == wordsByFolded.end())
            wordsByFolded.insert(folded, name);
        else if (*known != name)
            *known = folded;
        collectNames(child, wordsByFolded);
    }
}
