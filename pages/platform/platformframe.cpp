/*
 * Wraps the PlatformSelector in a frame with no margins and supplies the page's title, help and an
 * empty icon. The selector's context text is forwarded to setContextInfos, and helpText() appends
 * it after the fixed help.
 */
#include "platformframe.h"

#include "platformselector.h"

#include <QVBoxLayout>

PlatformFrame::PlatformFrame(EditingSession *session, QWidget *parent)
    : ContextInfoFrame(parent), m_selector(new PlatformSelector(session, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_selector);
    // Whatever the selector reports here ends up at the tail of helpText().
    connect(m_selector, &PlatformSelector::newContextInfos, this, &PlatformFrame::setContextInfos);
}

QString PlatformFrame::title() const
{
    return tr("Platform");
}

QString PlatformFrame::helpText() const
{
    QString text = tr("<p><b>Platform</b><p>This enables you to select the OS version of the edited profile.</p>")
        + tr("<p>Available registry settings depend on the chosen OS version and available client Kits.</p>");
    // The help is two fixed paragraphs, extended only when context text has been set.
    if (!contextInfos().isEmpty())
        text += contextInfos();
    return text;
}

QIcon PlatformFrame::icon() const
{
    return QIcon();
}

void PlatformFrame::retranslateUi() {}
