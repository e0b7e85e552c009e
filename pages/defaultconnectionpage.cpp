/*
 * A page titled "Connection" with no description; its constructor adds one DefaultConnectionFrame
 * built on the given registry.
 */
#include "defaultconnectionpage.h"

#include "defaultconnectionframe.h"

DefaultConnectionPage::DefaultConnectionPage(Tamarin::Registry *registry, QWidget *parent) : VireoPage(parent)
{
    addFrame(new DefaultConnectionFrame(registry));
    retranslateUi();
}

QString DefaultConnectionPage::title() const
{
    return tr("Connection");
}

QString DefaultConnectionPage::description() const
{
    return QString();
}

void DefaultConnectionPage::retranslateUi() {}
