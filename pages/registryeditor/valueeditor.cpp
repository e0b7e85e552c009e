#include "valueeditor.h"

#include <QEvent>
#include <QKeyEvent>

ValueEditor::ValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent)
    : QWidget(parent), m_rule(rule), m_defaultValue(defaultValue)
{
}

void ValueEditor::setValue(const QString &value)
{
    showValue(value);
    m_edited = false;
}

void ValueEditor::markEdited()
{
    m_edited = true;
    emit edited();
}

void ValueEditor::watchTyping(QWidget *control)
{
    control->installEventFilter(this);
}

bool ValueEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Escape is the field's, not a dialog's or the window's.
        if (key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        // Once what was typed is in the profile, undo and redo are the
        // window's, which take the profile along; the control's own would
        // change its text alone.
        const bool undoOrRedo = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
        if (undoOrRedo && !m_edited) {
            event->ignore();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit commitRequested();
            return true;
        case Qt::Key_Escape:
            emit cancelRequested();
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::FocusOut && m_edited) {
        // A popup of the control (a calendar, a completion list) takes the
        // focus for a moment without the field being left.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            emit commitRequested();
    }
    return QWidget::eventFilter(watched, event);
}
