#include "platformpage.h"

#include "platformframe.h"

PlatformPage::PlatformPage(Tamarin::Registry *registry, QWidget *parent) : VireoPage(registry, parent)
{
    retranslateUi();
}

ControlFrame *PlatformPage::createFrame(Tamarin::Registry *registry)
{
    return new PlatformFrame(registry);
}

QString PlatformPage::title() const
{
    return tr("Platform");
}

QString PlatformPage::description() const
{
    return QString();
}

void PlatformPage::retranslateUi() {}
