/*
 * Adds the platform page: its frame holds a PlatformFrame for the session, its title is fixed and
 * its description is empty.
 */
#include "platformpage.h"

#include "platformframe.h"

#include "shared/editingsession.h"

PlatformPage::PlatformPage(EditingSession *session, QWidget *parent) : VireoPage(session, parent)
{
    // A request from the session to show the platform brings this page forward through
    // showRequested.
    connect(session, &EditingSession::showPlatform, this, &WizardPage::showRequested);
    retranslateUi();
}

ControlFrame *PlatformPage::createFrame()
{
    return new PlatformFrame(session());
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
