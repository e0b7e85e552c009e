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
    // completer handles them. Return with no word chosen in the list is the
    // field's own: the next match.
    QAbstractItemView *popup = m_completer ? m_completer->popup() : nullptr;
    if (popup && popup->isVisible() && endsTyping(event->key())) {
        const bool ownReturn = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && !popup->currentIndex().isValid();
        if (!ownReturn) {
            event->ignore();
            return;
        }
        popup->hide();
    }
    // Escape empties the field; an empty field lets it go on to the window.
    if (event->key() == Qt::Key_Escape) {
        if (text().isEmpty()) {
            event->ignore();
        } else {
            clear();
            event->accept();
        }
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
    // No word is taken for the user: the tree already shows what matches,
    // and Return goes to the next match. Down chooses a word from the list.
    m_completer->complete();
    popup->setCurrentIndex(QModelIndex());
}
