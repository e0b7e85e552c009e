#pragma once

#include "dialogs.h"

#include <QList>
#include <QString>
#include <functional>

// A Dialogs implementation for tests: answers every question from a prepared
// FIFO list and records what was asked. A question with no prepared answer,
// or with an answer of the wrong kind, fails the running test.
//
//     ScopedDialogs dialogs;                      // installed for this scope
//     dialogs->answerFile("/tmp/out.png");
//     window.takeScreenShot();
//     QCOMPARE(dialogs->asked.size(), 1);
//     QCOMPARE(dialogs->asked[0].kind, ScriptedDialogs::SaveFile);
class ScriptedDialogs : public Dialogs
{
public:
    enum Kind { OpenFile, SaveFile, Message, TextInput, Modal };

    struct Question {
        Kind kind = OpenFile;
        QString title;  // caption or window title
        QString text;   // message text or input label
        QString dir;    // proposed file (file dialogs), proposed text (text input)
        QString filter; // file dialogs only
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QLineEdit::EchoMode echoMode = QLineEdit::Normal;
        QString dialogClass; // Modal only: the class name of the dialog
        ButtonTexts buttonTexts; // Message only: buttons named for what they do
    };

    ScriptedDialogs &answerFile(const QString &fileName); // "" answers a cancelled file dialog
    ScriptedDialogs &answerButton(QMessageBox::StandardButton button);
    ScriptedDialogs &answerText(const QString &text, bool ok = true);

    // Called with each dialog given to showModal() while it still exists.
    std::function<void(QDialog *)> onModal;
    // Called with each question as it is asked, before it is answered: to
    // look at the program while the question is on screen.
    std::function<void(const Question &)> onAsked;

    // Every question asked, in order.
    QList<Question> asked;
    // Answers prepared and not yet used.
    int pendingAnswers() const { return int(m_answers.size()); }

    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) override;
    QMessageBox::StandardButton labelledMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                const QString &text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton, const ButtonTexts &texts) override;
    QString textInput(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                      const QString &text, bool *ok) override;
    void showModal(QDialog *dialog) override;

private:
    enum AnswerKind { FileAnswer, ButtonAnswer, TextAnswer };
    struct Answer {
        AnswerKind kind = FileAnswer;
        QString text;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        bool ok = true;
    };
    bool take(AnswerKind kind, const Question &question, Answer *answer);
    QString askFile(Kind kind, const QString &caption, const QString &dir, const QString &filter);

    QList<Answer> m_answers;
};

// Installs a ScriptedDialogs for the life of the scope and restores the Qt
// dialogs afterwards.
class ScopedDialogs
{
public:
    ScopedDialogs() { Dialogs::install(&m_dialogs); }
    ~ScopedDialogs() { Dialogs::install(nullptr); }
    ScopedDialogs(const ScopedDialogs &) = delete;
    ScopedDialogs &operator=(const ScopedDialogs &) = delete;

    ScriptedDialogs *operator->() { return &m_dialogs; }
    ScriptedDialogs &operator*() { return m_dialogs; }

private:
    ScriptedDialogs m_dialogs;
};
