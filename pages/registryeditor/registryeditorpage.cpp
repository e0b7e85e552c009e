#include "registryeditorpage.h"

#include "registryeditorframe.h"

#include <accordion.h>

RegistryEditorPage::RegistryEditorPage(Tamarin::Registry *registry, QWidget *parent) : VireoPage(registry, parent)
{
    retranslateUi();
}

ControlFrame *RegistryEditorPage::createFrame(Tamarin::Registry *registry)
{
    return new RegistryEditorFrame(registry);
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
