#include "registrysearchlineedit.h"

#include "registrysearchcompleter.h"

#include <QAbstractItemView>
#include <QKeyEvent>

RegistrySearchLineEdit::RegistrySearchLineEdit(QWidget *parent) : QLineEdit(parent) {}

void RegistrySearchLineEdit::setCompleter(RegistrySearchCompleter *completer)
{
    if (m_completer)
        disconnect(m_completer, nullptr, this, nullptr);
    m_completer = completer;
    if (!m_completer)
        return;
    m_completer->setWidget(this);
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this,
            &RegistrySearchLineEdit::insertCompletion);
}

void RegistrySearchLineEdit::insertCompletion(const QString &inCompletion)
{
    setText(inCompletion);
    selectAll();
}

namespace {

bool endsTyping(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Tab
        || key == Qt::Key_Backtab;
}

} // namespace

void RegistrySearchLineEdit::keyPressEvent(QKeyEvent *event)
{
    // While the list is open these keys choose or dismiss a word: the
    // completer handles them.
    QAbstractItemView *popup = m_completer ? m_completer->popup() : nullptr;
    if (popup && popup->isVisible() && endsTyping(event->key())) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (!m_completer)
        return;
    if (text().isEmpty() || endsTyping(event->key())) {
        popup->hide();
        return;
    }
    m_completer->showWordsContaining(text());
    if (m_completer->completionCount() == 0) {
        popup->hide();
        return;
    }
    m_completer->complete();
    popup->setCurrentIndex(m_completer->completionModel()->index(0, 0));
}
