/*
 * A page titled "Connection" with no description. When createFrame is called, it makes a
 * DefaultConnectionFrame from the page's session.
 */
#include "defaultconnectionpage.h"

#include "defaultconnectionframe.h"

DefaultConnectionPage::DefaultConnectionPage(EditingSession *session, QWidget *parent) : VireoPage(session, parent)
{
    retranslateUi();
}

ControlFrame *DefaultConnectionPage::createFrame()
{
    return new DefaultConnectionFrame(session());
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
