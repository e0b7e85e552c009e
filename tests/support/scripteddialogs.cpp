/*
 * Each dialog call builds a Question describing what would have been shown. Every call except
 * showModal goes through take(), which records the question in asked, calls onAsked, and removes
 * the front of the FIFO answer list if its kind fits. The answerFile, answerButton and answerText
 * builders append to that list and return the object so calls chain, and they must be queued
 * before the code under test asks. A missing or wrong-kind answer fails the test through
 * QTest::qFail, and the call then returns an empty string or NoButton.
 */
#include "scripteddialogs.h"

#include <QDialog>
#include <QTest>

namespace {

// Gives the readable name used in failure messages. The last return covers a value outside the
// enumerators.
const char *kindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::OpenFile:
        return "open-file dialog";
    case ScriptedDialogs::SaveFile:
        return "save-file dialog";
    case ScriptedDialogs::Message:
        return "message box";
    case ScriptedDialogs::TextInput:
        return "text input";
    case ScriptedDialogs::Modal:
        return "modal dialog";
    }
    return "dialog";
}

} // namespace

ScriptedDialogs &ScriptedDialogs::answerFile(const QString &fileName)
{
    // A file answer carries ok as true, and its button is unused.
    m_answers.append({FileAnswer, fileName, QMessageBox::NoButton, true});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerButton(QMessageBox::StandardButton button)
{
    m_answers.append({ButtonAnswer, QString(), button, true});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerText(const QString &text, bool ok)
{
    m_answers.append({TextAnswer, text, QMessageBox::NoButton, ok});
    return *this;
}

// The question is recorded and onAsked runs before the checks, so even a failing question appears
// in asked. A wrong-kind answer stays at the front of the queue. qFail records the failure and
// returns here, so the caller keeps running with false.
bool ScriptedDialogs::take(AnswerKind kind, const Question &question, Answer *answer)
{
    asked.append(question);
    if (onAsked)
        onAsked(question);
    const QString what = QStringLiteral("%1 \"%2\" (%3)").arg(QLatin1String(kindName(question.kind)), question.title, question.text);
    if (m_answers.isEmpty()) {
        // __FILE__ and __LINE__ point at this helper, not at the code that asked.
        QTest::qFail(qPrintable(QStringLiteral("Unexpected %1: no answer prepared").arg(what)), __FILE__, __LINE__);
        return false;
    }
    if (m_answers.constFirst().kind != kind) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected %1: the next prepared answer is of another kind").arg(what)),
                     __FILE__, __LINE__);
        return false;
    }
    *answer = m_answers.takeFirst();
    return true;
}

QString ScriptedDialogs::askFile(Kind kind, const QString &caption, const QString &dir, const QString &filter)
{
    Question question;
    question.kind = kind;
    question.title = caption;
    question.dir = dir;
    question.filter = filter;
    Answer answer;
    // answerFile("") yields an empty name, the same result a cancelled dialog gives.
    return take(FileAnswer, question, &answer) ? answer.text : QString();
}

QString ScriptedDialogs::openFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter)
{
    return askFile(OpenFile, caption, dir, filter);
}

QString ScriptedDialogs::saveFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter)
{
    return askFile(SaveFile, caption, dir, filter);
}

QMessageBox::StandardButton ScriptedDialogs::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                     const QString &text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    // Forwards with no button texts, so both message calls are recorded as Message and are
    // answered by answerButton.
    return labelledMessage(parent, icon, title, text, buttons, defaultButton, {});
}

QMessageBox::StandardButton ScriptedDialogs::labelledMessage(QWidget *, QMessageBox::Icon icon, const QString &title,
                                                             const QString &text, QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton defaultButton,
                                                             const ButtonTexts &texts)
{
    Question question;
    question.buttonTexts = texts;
    question.kind = Message;
    question.title = title;
    question.text = text;
    question.icon = icon;
    question.buttons = buttons;
    question.defaultButton = defaultButton;
    Answer answer;
    return take(ButtonAnswer, question, &answer) ? answer.button : QMessageBox::NoButton;
}

QString ScriptedDialogs::textInput(QWidget *, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                                   const QString &text, bool *ok)
{
    Question question;
    question.kind = TextInput;
    question.title = title;
    question.text = label;
    // The proposed text goes in the dir field, as the Question comments describe.
    question.dir = text;
    question.echoMode = mode;
    Answer answer;
    const bool answered = take(TextAnswer, question, &answer);
    // ok may be null. Otherwise it is false when no answer fits, or when the answer was queued
    // with answerText(text, false).
    if (ok)
        *ok = answered && answer.ok;
    return answered ? answer.text : QString();
}

void ScriptedDialogs::showModal(QDialog *dialog)
{
    Question question;
    question.kind = Modal;
    if (dialog) {
        question.title = dialog->windowTitle();
        question.dialogClass = QString::fromLatin1(dialog->metaObject()->className());
    }
    // No answer is taken and nothing fails here, and onAsked is not called for modal dialogs.
    asked.append(question);
    // A null dialog is recorded with an empty title and class, and it is not passed to onModal.
    if (onModal && dialog)
        onModal(dialog);
}
