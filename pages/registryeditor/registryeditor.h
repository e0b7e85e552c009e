#pragma once

#include <QWidget>

class RegistryTreeView;

namespace Tamarin {
class Registry;
}

// The content of the registry frame: the tree view, edge to edge.
class RegistryEditor : public QWidget
{
    Q_OBJECT

public:
    explicit RegistryEditor(Tamarin::Registry *registry, QWidget *parent = nullptr);

signals:
    void newContextInfos(QString inInfos);

private:
    RegistryTreeView *m_treeView = nullptr; // owned through the widget tree
};
