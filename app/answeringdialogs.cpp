/*
 * Answers every kind of dialog from one list of answers, taken in order. Each dialog call funnels
 * into next(), which logs the question, the parent window's title and its unsaved mark to standard
 * error, then pops the next answer. Message calls turn that answer into a button, and text input
 * reports success by whether an answer was left. Modal dialogs only use up one answer, which is
 * thrown away.
 */
#include "answeringdialogs.h"

#include <QDialog>
#include <QMetaEnum>
#include <QTextStream>
#include <QWidget>

QString AnsweringDialogs::next(QWidget *parent, const QString &question)
{
    // The title and modified mark belong to the top-level window, not to the parent widget itself.
    // A null parent logs an empty title and "no".
    const QWidget *window = parent ? parent->window() : nullptr;
    QTextStream err(stderr);
    err << "question: " << QString(question).replace(QLatin1Char('\n'), QLatin1Char(' ')) << Qt::endl
        << "window: " << (window ? window->windowTitle() : QString()) << Qt::endl
        << "modified: " << (window && window->isWindowModified() ? "yes" : "no") << Qt::endl;
    // Once the list runs out, the null answer reads as a closed dialog: an empty file name,
    // NoButton, or ok set to false.
    const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    err << "answer: " << answer << Qt::endl;
    return answer;
}

QString AnsweringDialogs::openFileName(QWidget *parent, const QString &caption, const QString &, const QString &)
{
    return next(parent, caption);
}

QString AnsweringDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &, const QString &)
{
    return next(parent, caption);
}

QMessageBox::StandardButton AnsweringDialogs::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                      const QString &text, QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton)
{
    return labelledMessage(parent, icon, title, text, buttons, defaultButton, {});
}

QMessageBox::StandardButton AnsweringDialogs::labelledMessage(QWidget *parent, QMessageBox::Icon, const QString &,
                                                              const QString &text, QMessageBox::StandardButtons buttons,
                                                              QMessageBox::StandardButton, const ButtonTexts &texts)
{
    const QString answer = next(parent, text);
    // Button texts are tried first and match regardless of case, but only among the offered
    // buttons. For example, answer "restore" with texts {Yes: "Restore"} and buttons Yes|No gives
    // Yes.
    for (auto named = texts.cbegin(); named != texts.cend(); ++named) {
        if (named.value().compare(answer, Qt::CaseInsensitive) == 0 && buttons.testFlag(named.key()))
            return named.key();
    }
    bool known = false;
    // Otherwise the answer is taken as a standard button's enum name, such as "Discard". An
    // unknown name, or a button that was not offered, yields NoButton.
    const int value = QMetaEnum::fromType<QMessageBox::StandardButtons>().keyToValue(answer.toLatin1().constData(), &known);
    const auto button = QMessageBox::StandardButton(value);
    return known && buttons.testFlag(button) ? button : QMessageBox::NoButton;
}

QString AnsweringDialogs::textInput(QWidget *parent, const QString &, const QString &label, QLineEdit::EchoMode,
                                    const QString &, bool *ok)
{
    const QString answer = next(parent, label);
    if (ok)
        *ok = !answer.isNull();
    return answer;
}

void AnsweringDialogs::showModal(QDialog *dialog)
{
    next(dialog ? dialog->parentWidget() : nullptr, dialog ? dialog->windowTitle() : QString());
}
