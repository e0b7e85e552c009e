#include "registryeditorpage.h"

#include "registryeditorframe.h"

#include <accordion.h>

RegistryEditorPage::RegistryEditorPage(EditingSession *session, QWidget *parent) : VireoPage(session, parent)
{
    retranslateUi();
}

ControlFrame *RegistryEditorPage::createFrame()
{
    return new RegistryEditorFrame(registry());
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
