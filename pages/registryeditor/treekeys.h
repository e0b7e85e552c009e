#pragma once

#include <QObject>

class QTreeView;

// The tree's own keys: F2, or Return on a setting, asks to edit its value;
// Return on a directory opens or closes it.
class TreeKeys final : public QObject
{
    Q_OBJECT

public:
    explicit TreeKeys(QTreeView *tree);

signals:
    void editRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeView *m_tree = nullptr; // not owned: the tree owns this filter
};
