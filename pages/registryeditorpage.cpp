/*
 * A page that holds a single RegistryEditorFrame over the registry it is given.
 */
#include "registryeditorpage.h"

#include "registryeditorframe.h"

#include <accordion.h>

RegistryEditorPage::RegistryEditorPage(Tamarin::Registry *registry, QWidget *parent) : VireoPage(parent)
{
    addFrame(new RegistryEditorFrame(registry));
    retranslateUi();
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
    // Help is offered only while the accordion has a current item, and then ends with a line
    // break.
    return accordion()->currentItem() ? VireoPage::helpText() + QStringLiteral("<br>") : QString();
}

void RegistryEditorPage::retranslateUi() {}
