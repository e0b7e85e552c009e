/*
 * A focus switch for the registry tree view: a key press stops the view from handing focus to the
 * value field, and a key release or a focus loss allows it again.
 */
#include "autoselecteventfilter.h"

#include "registrytreeview.h"

#include <QEvent>

AutoSelectEventFilter::AutoSelectEventFilter(RegistryTreeView *view) : QObject(view), m_view(view) {}

bool AutoSelectEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        m_view->setFocusValueField(false);
        break;
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
        m_view->setFocusValueField(true);
        break;
    default:
        break;
    }
    // Never consumes the event; it always passes it on unchanged.
    return QObject::eventFilter(watched, event);
}
