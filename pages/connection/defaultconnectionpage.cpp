#include "defaultconnectionpage.h"

#include "defaultconnectionframe.h"

DefaultConnectionPage::DefaultConnectionPage(Tamarin::Registry *registry, QWidget *parent) : VireoPage(registry, parent)
{
    retranslateUi();
}

ControlFrame *DefaultConnectionPage::createFrame(Tamarin::Registry *registry)
{
    return new DefaultConnectionFrame(registry);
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
