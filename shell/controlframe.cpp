/*
 * Base frame that calls retranslateUi() on each language change; icon() gives a null icon unless
 * overridden.
 */
#include "controlframe.h"

#include <QEvent>

ControlFrame::ControlFrame(QWidget *parent)
    : QFrame(parent)
{
}

QIcon ControlFrame::icon() const
{
    return {};
}

void ControlFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}
