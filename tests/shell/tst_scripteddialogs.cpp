// The test side of the dialog seam (tests/support): answers in order,
// records the questions, fails the test on an unexpected question.

#include "dialogs.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

class TestScriptedDialogs : public QObject
{
    Q_OBJECT

private slots:
    void installsForAScope()
    {
        // The instance in place before any scripted one, kept so that its return can be checked.
        Dialogs *qt = Dialogs::instance();
        QVERIFY(qt);
        {
            // While this object lives, Dialogs::instance() is the scripted instance it holds.
            ScopedDialogs dialogs;
            QCOMPARE(Dialogs::instance(), &*dialogs);
        }
        // Leaving the scope puts the earlier instance back.
        QCOMPARE(Dialogs::instance(), qt);
    }

    void answersInOrder()
    {
        ScopedDialogs dialogs;
        // Answers are queued in the order the questions will come; each call returns the object so
        // they chain, and answerText's second argument is what the caller's ok flag receives.
        dialogs->answerFile(QStringLiteral("/tmp/in.xml"))
            .answerButton(QMessageBox::Save)
            .answerText(QStringLiteral("secret"), true)
            .answerText(QString(), false)
            .answerFile(QString());

        Dialogs *seam = Dialogs::instance();
        QCOMPARE(seam->openFileName(nullptr, QStringLiteral("Open"), QStringLiteral("/home"), QStringLiteral("XML (*.xml)")),
                 QStringLiteral("/tmp/in.xml"));
        QCOMPARE(seam->message(nullptr, QMessageBox::Question, QStringLiteral("Rirezav Ivuzov"),
                               QStringLiteral("Do you want to save the changes you made?"),
                               QMessageBox::Save | QMessageBox::Discard, QMessageBox::Save),
                 QMessageBox::Save);
        bool ok = false;
        QCOMPARE(seam->textInput(nullptr, QStringLiteral("Password"), QStringLiteral("Enter it"), QLineEdit::Password,
                                 QString(), &ok),
                 QStringLiteral("secret"));
        QVERIFY(ok);
        QCOMPARE(seam->textInput(nullptr, QStringLiteral("Name"), QStringLiteral("Name:"), QLineEdit::Normal,
                                 QStringLiteral("proposal"), &ok),
                 QString());
        QVERIFY(!ok);
        QCOMPARE(seam->saveFileName(nullptr, QStringLiteral("Save As"), QStringLiteral("/tmp/x.png"), QStringLiteral("PNG Files (*.png)")),
                 QString());
        // showModal takes no queued answer: five answers were queued, six questions are recorded,
        // and none is left over.
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("About"));
        seam->showModal(&dialog);

        QCOMPARE(dialogs->pendingAnswers(), 0);
        // Every question is recorded in order, including the modal dialog.
        QCOMPARE(dialogs->asked.size(), 6);
        QCOMPARE(dialogs->asked[0].kind, ScriptedDialogs::OpenFile);
        QCOMPARE(dialogs->asked[0].title, QStringLiteral("Open"));
        QCOMPARE(dialogs->asked[0].dir, QStringLiteral("/home"));
        QCOMPARE(dialogs->asked[0].filter, QStringLiteral("XML (*.xml)"));
        QCOMPARE(dialogs->asked[1].kind, ScriptedDialogs::Message);
        QCOMPARE(dialogs->asked[1].text, QStringLiteral("Do you want to save the changes you made?"));
        QCOMPARE(dialogs->asked[1].icon, QMessageBox::Question);
        QCOMPARE(dialogs->asked[1].buttons, QMessageBox::Save | QMessageBox::Discard);
        QCOMPARE(dialogs->asked[1].defaultButton, QMessageBox::Save);
        QCOMPARE(dialogs->asked[2].kind, ScriptedDialogs::TextInput);
        QCOMPARE(dialogs->asked[2].echoMode, QLineEdit::Password);
        // For a text input, the label is recorded in text and the proposed text in dir.
        QCOMPARE(dialogs->asked[3].text, QStringLiteral("Name:"));
        QCOMPARE(dialogs->asked[3].dir, QStringLiteral("proposal"));
        QCOMPARE(dialogs->asked[4].kind, ScriptedDialogs::SaveFile);
        QCOMPARE(dialogs->asked[5].kind, ScriptedDialogs::Modal);
        QCOMPARE(dialogs->asked[5].title, QStringLiteral("About"));
        // The dialog's class name is recorded, not its title alone.
        QCOMPARE(dialogs->asked[5].dialogClass, QStringLiteral("QDialog"));
    }

    void unexpectedQuestionFails()
    {
        ScopedDialogs dialogs;
        // The scripted seam reports a failure when no answer is queued; the expected failure lets
        // the test go on and check what it returned.
        QEXPECT_FAIL("", "no answer was prepared", Continue);
        const QMessageBox::StandardButton button = Dialogs::instance()->message(
            nullptr, QMessageBox::Warning, QStringLiteral("Title"), QStringLiteral("Text"), QMessageBox::Ok);
        // With no answer prepared, message falls back to NoButton, and the question is still
        // recorded.
        QCOMPARE(button, QMessageBox::NoButton);
        QCOMPARE(dialogs->asked.size(), 1);
    }

    void answerOfTheWrongKindFails()
    {
        ScopedDialogs dialogs;
        dialogs->answerButton(QMessageBox::Ok);
        // An answer of the wrong kind reports a failure, gives an empty file name and stays
        // queued, so pendingAnswers is still one.
        QEXPECT_FAIL("", "the prepared answer is a button, not a file", Continue);
        const QString file = Dialogs::instance()->openFileName(nullptr, QStringLiteral("Open"), QString(), QString());
        QCOMPARE(file, QString());
        QCOMPARE(dialogs->pendingAnswers(), 1);
    }
};

QTEST_MAIN(TestScriptedDialogs)
#include "tst_scripteddialogs.moc"
