#include "platformpage.h"

#include "platformframe.h"

PlatformPage::PlatformPage(EditingSession *session, QWidget *parent) : VireoPage(session, parent)
{
    retranslateUi();
}

ControlFrame *PlatformPage::createFrame()
{
    return new PlatformFrame(registry());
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
