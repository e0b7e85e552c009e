/*
 * Holds the registry tree view with no margins and passes its context-info text on as this
 * widget's own signal.
 */
#include "registryeditor.h"

#include "registrytreeview.h"

#include <QVBoxLayout>

RegistryEditor::RegistryEditor(EditingSession *session, QWidget *parent)
    : QWidget(parent), m_treeView(new RegistryTreeView(session, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_treeView);
    connect(m_treeView, &RegistryTreeView::newContextInfos, this, &RegistryEditor::newContextInfos);
}
