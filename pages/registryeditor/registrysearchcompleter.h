#pragma once

#include <QCompleter>
#include <QHash>
#include <QStringList>

class QAbstractItemModel;
class QStringListModel;

// Completes the search field from the names the registry tree shows. Names
// that differ only in case are offered once, in lower case.
class RegistrySearchCompleter : public QCompleter
{
    Q_OBJECT

public:
    explicit RegistrySearchCompleter(QAbstractItemModel *sourceModel, QObject *parent = nullptr);

    // The names the tree shows now, sorted.
    QStringList words() const;
    // Offers only the words that contain text, with the completer's case
    // sensitivity.
    void showWordsContaining(const QString &text);

private slots:
    void forgetWords();

private:
    QStringList collectWords() const;
    void collectNames(const QModelIndex &parent, QHash<QString, QString> &wordsByFolded) const;

    QAbstractItemModel *m_sourceModel = nullptr; // not owned
    // Collected from the tree on first use after a change.
    mutable QStringList m_words;
    mutable bool m_wordsStale = true;
    QStringListModel *m_wordsModel = nullptr;    // owned through the object tree
};
