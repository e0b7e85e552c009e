#pragma once

#include <QWidget>

class EditingSession;
class RegistryTreeView;

// The content of the registry frame: the tree view, edge to edge.
class RegistryEditor : public QWidget
{
    Q_OBJECT

public:
    explicit RegistryEditor(EditingSession *session, QWidget *parent = nullptr);

    RegistryTreeView *treeView() const { return m_treeView; }

signals:
    void newContextInfos(QString inInfos);

private:
    RegistryTreeView *m_treeView = nullptr; // owned through the widget tree
};
