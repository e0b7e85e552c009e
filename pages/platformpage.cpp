/*
 * Builds a platform page from a registry and adds a single PlatformFrame to it; its title is fixed
 * and its description empty.
 */
#include "platformpage.h"

#include "platformframe.h"

PlatformPage::PlatformPage(Tamarin::Registry *registry, QWidget *parent) : VireoPage(parent)
{
    addFrame(new PlatformFrame(registry));
    retranslateUi();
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
