/*
 * Wraps the registry editor in a context-info frame. The tree's context text becomes the frame's
 * help, and search focus and path selection are passed down to the tree view.
 */
#include "registryeditorframe.h"

#include "registryeditor.h"
#include "registrytreeview.h"

#include <QVBoxLayout>

RegistryEditorFrame::RegistryEditorFrame(EditingSession *session, QWidget *parent)
    : ContextInfoFrame(parent), m_editor(new RegistryEditor(session, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    connect(m_editor, &RegistryEditor::newContextInfos, this, &RegistryEditorFrame::setContextInfos);
}

QString RegistryEditorFrame::title() const
{
    return tr("Registry Editor");
}

QString RegistryEditorFrame::helpText() const
{
    // Until the tree reports something, the help is only the heading.
    return contextInfos().isEmpty() ? tr("<p><b>Registry Editor</b></p>") : contextInfos();
}

void RegistryEditorFrame::retranslateUi() {}

void RegistryEditorFrame::focusSearch()
{
    m_editor->treeView()->focusSearch();
}

bool RegistryEditorFrame::showSetting(const QString &path)
{
    // Returns the tree view's answer unchanged.
    return m_editor->treeView()->showPath(path);
}
