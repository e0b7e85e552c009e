#include "registryeditorpage.h"

#include "registryeditorframe.h"

#include <accordion.h>

RegistryEditorPage::RegistryEditorPage(EditingSession *session, QWidget *parent) : VireoPage(session, parent)
{
    retranslateUi();
}

ControlFrame *RegistryEditorPage::createFrame()
{
    m_frame = new RegistryEditorFrame(session());
    return m_frame;
}

void RegistryEditorPage::focusSearch()
{
    ensureFrame();
    m_frame->focusSearch();
}

QString RegistryEditorPage::title() const
{
    return tr("Registry");
}

QString RegistryEditorPage::description() const
{
    return QString();
}

QString RegistryEditorPage::helpText() const
{
    return accordion()->currentItem() ? VireoPage::helpText() + QStringLiteral("<br>") : QString();
}

void RegistryEditorPage::retranslateUi() {}
