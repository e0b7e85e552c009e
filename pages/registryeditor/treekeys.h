#pragma once

#include <QObject>

class QTreeView;

// The tree's own keys: F2, or Return on a setting, asks to edit its value;
// Return on a directory opens or closes it; Shift+F10 asks for the context
// menu, as the menu key does. Delete asks to delete the current node when the
// window's shortcut for it does not fire (no window active yet).
class TreeKeys final : public QObject
{
    Q_OBJECT

public:
    explicit TreeKeys(QTreeView *tree);

signals:
    void editRequested();
    void menuRequested();
    void deleteRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeView *m_tree = nullptr; // not owned: the tree owns this filter
};
