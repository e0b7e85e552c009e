/*
 * Calls the subclass's retranslateUi on each language change, then passes the event on.
 */
#include "multilingualframe.h"

#include <QEvent>

MultilingualFrame::MultilingualFrame(QWidget *parent)
    : QFrame(parent)
{
}

void MultilingualFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}
