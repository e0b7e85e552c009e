// The editor's window as the user meets it: every way out asks before unsaved
// work is lost, while the window is still on screen; the title names the
// profile and marks unsaved changes; the keys, the Undo and Redo buttons, the
// page marks, the about box and a dropped profile.
#include "vireomainwindow.h"

#include "shared/editingsession.h"

#include <aboutdialog.h>
#include <briskshell.h>
#include <contentview.h>
#include <defaultsetresources.h>
#include <helpview.h>
#include <indexview.h>
#include <mainview.h>
#include <navigationbar.h>
#include <scripteddialogs.h>
#include <tamarin.h>
#include <titlebar.h>
#include <wizardpage.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

using namespace Tamarin;

namespace {

// The four ways out that wayOut() drives, each through a different control.
enum class WayOut { ExitButton, Finish, CtrlQ, WindowClose };

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Needed so the enum can be a QTest data column.
Q_DECLARE_METATYPE(WayOut)

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for all tests. Test mode keeps QStandardPaths, and so QSettings, away from the
    // user's own files, and the "tamarin.kits" warnings are silenced. The shell, the resource and
    // the default sets are set up before any window is built.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.kits.warning=false"));
        initBriskShell(QStringLiteral("Rirezav Ivuzov"), QString());
        Q_INIT_RESOURCE(application);
        initDefaultSets();
    }

    // Per test: stored settings are cleared so no earlier test leaks in. The profile is loaded
    // before the session and the window are built over it. The test waits for an active window
    // because the key clicks below go to it.
    void init()
    {
        QSettings().clear();
        m_dir.reset(new QTemporaryDir);
        m_profile = m_dir->filePath("site.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/site.xml", m_profile));
        QFile::setPermissions(m_profile, QFile::ReadOwner | QFile::WriteOwner);
        m_registry.reset(new Registry);
        QCOMPARE(m_registry->loadProfile(m_profile), int(Ok));
        m_session.reset(new EditingSession(m_registry.get()));
        m_window.reset(new VireoMainWindow(QString(), 900));
        m_window->addWizardPages(m_session.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Tears down in the reverse of the order init() built things: window, then session, then
    // registry.
    void cleanup()
    {
        m_window.reset();
        m_session.reset();
        m_registry.reset();
    }

    // An answer of 0 makes no edit, so nothing is asked. For each way, Cancel keeps the window
    // with exit code 0; Discard closes it with exit code 2 and writes nothing; Save closes it with
    // 0 and writes. For example, "Ctrl+Q, discard" expects a hidden window, exit code 2, and a
    // file without "site-43".
    void wayOut_data()
    {
        QTest::addColumn<WayOut>("way");
        QTest::addColumn<int>("answer"); // 0: nothing to save, no question
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("written");

        const QList<std::pair<const char *, WayOut>> ways{{"Exit", WayOut::ExitButton},
                                                          {"Finish", WayOut::Finish},
                                                          {"Ctrl+Q", WayOut::CtrlQ},
                                                          {"window closed", WayOut::WindowClose}};
        for (const auto &[name, way] : ways) {
            QTest::addRow("%s, cancel", name) << way << int(QMessageBox::Cancel) << false << 0 << false;
            QTest::addRow("%s, discard", name) << way << int(QMessageBox::Discard) << true << 2 << false;
            QTest::addRow("%s, save", name) << way << int(QMessageBox::Save) << true << 0 << true;
        }
        QTest::newRow("nothing to save") << WayOut::CtrlQ << 0 << true << 0 << false;
    }

    void wayOut()
    {
        QFETCH(WayOut, way);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(int, exitCode);
        QFETCH(bool, written);
        // Only rows with an answer make unsaved work, and so get the question.
        if (answer)
            QCOMPARE(m_session->edits()->setValue("root/Network/hostname", "site-43"), int(Ok));
        ScopedDialogs dialogs;
        bool shownWhenAsked = false;
        // Records whether the window was still visible at the moment the question came, not after
        // it.
        dialogs->onAsked = [&](const ScriptedDialogs::Question &) { shownWhenAsked = m_window->isVisible(); };
        if (answer)
            dialogs->answerButton(QMessageBox::StandardButton(answer));

        switch (way) {
        case WayOut::ExitButton:
            m_window->view()->titleBar()->exitButton()->click();
            break;
        case WayOut::Finish:
            // Jumps to the last page through the index; the Next button there is the Finish way
            // out.
            m_window->view()->index()->setPage(qobject_cast<WizardPage *>(
                m_window->view()->content()->widget(m_window->view()->content()->count() - 1)));
            m_window->view()->navigation()->nextButton()->click();
            break;
        case WayOut::CtrlQ:
            QTest::keyClick(m_window.get(), Qt::Key_Q, Qt::ControlModifier);
            break;
        case WayOut::WindowClose:
            m_window->close();
            break;
        }
        // Every scripted answer must have been used. In the "nothing to save" row none was queued,
        // so this only checks that nothing was left over.
        QCOMPARE(dialogs->pendingAnswers(), 0);
        QCOMPARE(m_window->isVisible(), !closed);
        QCOMPARE(m_window->exitCode(), exitCode);
        QCOMPARE(readAll(m_profile).contains("site-43"), written);
        if (answer) {
            QVERIFY(shownWhenAsked);
            // A save clears the modified state; Cancel and Discard leave the work unsaved.
            QCOMPARE(m_session->isModified(), !written);
        }
    }

    // The save chosen at quit that does not happen keeps the window and the
    // work, and the run does not end as discarded.
    void saveAtQuitThatFailsKeepsTheWindow_data()
    {
        // Each row makes the Save chosen at quit stop in a different place.
        QTest::addColumn<QString>("fault");
        QTest::newRow("write fails") << "write";
        QTest::newRow("file dialog cancelled") << "dialog";
        QTest::newRow("problems question cancelled") << "problems";
    }

    void saveAtQuitThatFailsKeepsTheWindow()
    {
        QFETCH(QString, fault);
        ScopedDialogs dialogs;
        // Starts an untitled profile before any edit, so saving must ask for a file name; the
        // empty file answer below cancels that dialog.
        if (fault == "dialog")
            QVERIFY(m_session->opener()->newProfile(m_window.get())); // nothing unsaved: no question
        QCOMPARE(m_session->edits()->setValue("root/Network/hostname", "site-43"), int(Ok));
        dialogs->answerButton(QMessageBox::Save);
        if (fault == "write") {
            // With the folder removed, writing fails, and the Ok answer closes the error message.
            QVERIFY(m_dir->remove()); // the profile's folder is gone
            dialogs->answerButton(QMessageBox::Ok);
        } else if (fault == "dialog") {
            dialogs->answerFile(QString());
        } else {
            // A file entry with a relative path is added to the edits; the row's Cancel answers
            // the question that this brings up.
            auto file = std::make_unique<MFile>();
            file->setPath("relative/motd");
            m_session->edits()->putFile(std::move(file));
            dialogs->answerButton(QMessageBox::Cancel);
        }

        QTest::keyClick(m_window.get(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(dialogs->pendingAnswers(), 0);
        // The first question asked is always the one at quit, whatever the fault.
        QVERIFY(dialogs->asked.first().text.startsWith("Do you want to save the changes you made?"));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->exitCode(), 0);
        QVERIFY(m_session->isModified());
        // The edit is still in the registry, in user mode.
        const auto *hostname = static_cast<const NodeKey *>(m_registry->node("root/Network/hostname"));
        QCOMPARE(hostname->value(ModeUser), QStringLiteral("site-43"));
    }

    // "site.xml* — Rirezav Ivuzov" while unsaved, "Untitled" for a new one.
    void titleNamesTheProfile()
    {
        // "[*]" is where Qt draws the unsaved mark when the window is modified.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("site.xml[*] — Rirezav Ivuzov"));
        QVERIFY(!m_window->isWindowModified());
        m_session->edits()->setValue("root/Network/hostname", "site-43");
        QVERIFY(m_window->isWindowModified());
        // Undoing the only step returns to the saved state. The redo leaves the work unsaved, so
        // Ctrl+N asks first, and the question is answered with Discard.
        m_session->undoStack()->undo();
        QVERIFY(!m_window->isWindowModified());
        m_session->undoStack()->redo();

        ScopedDialogs dialogs;
        dialogs->answerButton(QMessageBox::Discard);
        QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Untitled[*] — Rirezav Ivuzov"));
        QVERIFY(!m_window->isWindowModified());
        // A new profile is shown from the title page.
        QCOMPARE(m_window->view()->content()->currentIndex(), 0);
        QVERIFY(m_registry->profilePath().isEmpty());
    }

    // The buttons show the step's text; a secret's value is masked.
    void undoButtonsNameTheStep()
    {
        QToolButton *undo = m_window->view()->titleBar()->undoButton();
        QToolButton *redo = m_window->view()->titleBar()->redoButton();
        // Shown but disabled while the undo stack is empty.
        QVERIFY(!undo->isHidden());
        QVERIFY(!undo->isEnabled());
        m_session->edits()->setValue("root/Network/hostname", "site-43");
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("Undo"));
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo set root/Network/hostname to site-43"));
        // The password step's value is masked in both tooltips.
        m_session->edits()->setValue("root/auto-update/password", "s3cret");
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo set root/auto-update/password to ********"));
        undo->click();
        QCOMPARE(redo->toolTip(), QStringLiteral("Redo set root/auto-update/password to ********"));
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!m_session->isModified());
        // After the Ctrl+Z the stack is at 0. Ctrl+Y and Ctrl+Shift+Z each redo one step, back to
        // index 2.
        QTest::keyClick(m_window.get(), Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_session->undoStack()->index(), 2);
    }

    // A page with unsaved steps is marked in the index, and no longer once
    // they are undone or saved.
    void pagesWithUnsavedChangesAreMarked()
    {
        IndexView *index = m_window->view()->index();
        // Page 2 is the one that setDefaultConnection's step marks.
        auto *connection = qobject_cast<WizardPage *>(m_window->view()->content()->widget(2));
        QCOMPARE(index->tick(connection)->objectName(), QStringLiteral("NormalTick"));
        QString server = QStringLiteral("rds.example.org");
        m_session->edits()->setDefaultConnection("freerdp", server);
        QCOMPARE(index->tick(connection)->objectName(), QStringLiteral("NormalTickModified"));
        m_session->undoStack()->undo();
        QCOMPARE(index->tick(connection)->objectName(), QStringLiteral("NormalTick"));
        m_session->undoStack()->redo();
        // Saving clears the mark, as undoing does.
        QVERIFY(m_session->saver()->save(m_window.get()));
        QCOMPARE(index->tick(connection)->objectName(), QStringLiteral("NormalTick"));
        // The status under the help names the file saved.
        QVERIFY(m_window->view()->help()->statusLabel()->text().remove(QChar(0x200B)).contains(m_profile));
    }

    void keysMoveBetweenPages()
    {
        ContentView *content = m_window->view()->content();
        // Alt+Right and Alt+Left step one page at a time.
        QTest::keyClick(m_window.get(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(content->currentIndex(), 1);
        QTest::keyClick(m_window.get(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(content->currentIndex(), 0);
        // Never past the last page: Alt+Right does not finish.
        for (int i = 0; i < content->count() + 1; ++i)
            QTest::keyClick(m_window.get(), Qt::Key_Right, Qt::AltModifier);
        // Starting from page 0, count + 1 presses overshoot, yet the view stops on the last page
        // and the window stays open.
        QCOMPARE(content->currentIndex(), content->count() - 1);
        QVERIFY(m_window->isVisible());

        ScopedDialogs dialogs;
        dialogs->answerButton(QMessageBox::Ok);
        // F1 shows help for the current page, here Finish, as a message box answered with Ok.
        QTest::keyClick(m_window.get(), Qt::Key_F1);
        QCOMPARE(dialogs->asked.first().title, QStringLiteral("Help: Finish"));
        QVERIFY(dialogs->asked.first().text.contains("Save Profile"));
    }

    // A row of the finish page's lists leads to its setting: the registry
    // page comes forward with it selected, even when a search or the
    // favourites hid it.
    void goToSetting()
    {
        // The signal brings the registry page forward with the setting selected and the tree
        // focused.
        emit m_session->showSetting("root/Network/hostname");
        QCOMPARE(m_window->view()->content()->currentIndex(), 3); // the registry page
        auto *tree = m_window->findChild<QTreeView *>("registryTree");
        QVERIFY(tree);
        QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("hostname"));
        QCOMPARE(tree->currentIndex().parent().data().toString(), QStringLiteral("Network"));
        QVERIFY(tree->hasFocus());

        // A search that does not match the hostname must not stop the selection.
        m_window->findChild<QLineEdit *>("searchField")->setText("volume");
        emit m_session->showSetting("root/Network/hostname");
        QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("hostname"));
    }

    // Ctrl+F: the registry page, the cursor in its search field; Return there
    // finds, F2 moves to the value, and the value typed is one step that
    // Ctrl+Z in the field undoes.
    void searchAndEditFromTheKeyboard()
    {
        // Ctrl+F moves to the registry page and puts the cursor in the search field.
        QTest::keyClick(m_window.get(), Qt::Key_F, Qt::ControlModifier);
        auto *search = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(search);
        QCOMPARE(search->objectName(), QStringLiteral("searchField"));
        QCOMPARE(m_window->view()->content()->currentIndex(), 3); // the registry page
        // The hostname is not a favourite, so all settings are shown.
        m_window->findChild<QCheckBox *>("showAllSettings")->setChecked(true); // the host name is no favourite
        search->setText("hostname");
        auto *tree = m_window->findChild<QTreeView *>("registryTree");
        const auto found = [tree] {
            const QModelIndex current = tree->currentIndex();
            return current.data().toString() == "hostname" && current.parent().data().toString() == "Network";
        };
        // Each Return moves to the next match. Up to 20 presses are allowed before the test gives
        // up, and the focus stays in the search field.
        for (int next = 0; next < 20 && !found(); ++next)
            QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(found());
        QVERIFY(search->hasFocus());
        tree->setFocus();
        // F2 opens the value editor on the selected row.
        QTest::keyClick(tree, Qt::Key_F2);

        auto *value = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(value);
        QCOMPARE(value->parentWidget()->objectName(), QStringLiteral("valueEditor"));
        QCOMPARE(value->text(), QStringLiteral("site-42"));
        QTest::keyClicks(value, "site-7");
        // Return commits the typed value as a single undo step.
        QTest::keyClick(value, Qt::Key_Return);
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(m_session->undoStack()->count(), 1);
        QCOMPARE(m_window->view()->titleBar()->undoButton()->toolTip(),
                 QStringLiteral("Undo set root/Network/hostname to site-7"));
        // Ctrl+Z inside the editor undoes that step, which restores "site-42" and clears the
        // modified mark.
        QTest::keyClick(value, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(value->text(), QStringLiteral("site-42"));
        QVERIFY(!m_window->isWindowModified());
    }

    void aboutListsTheKeys()
    {
        ScopedDialogs dialogs;
        QString keys;
        // Reads the label while the about box is open, before the box is dismissed.
        dialogs->onModal = [&keys](QDialog *dialog) { keys = dialog->findChild<QLabel *>("Shortcuts")->text(); };
        m_window->view()->titleBar()->aboutButton()->click();
        for (const char *key : {"Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+N", "Ctrl+F", "Ctrl+Q", "Ctrl+Z", "Ctrl+Shift+Z, Ctrl+Y",
                                   "Alt+Left", "Alt+Right", "F1"})
            QVERIFY2(keys.contains(key), qPrintable(key));
        QVERIFY(keys.contains("Open a profile"));
    }

    // A profile dropped on the window opens, after the question.
    void droppedProfileOpens()
    {
        const QString other = m_dir->filePath("other.xml");
        QFile::copy(m_profile, other);
        m_session->edits()->setValue("root/Network/hostname", "site-43");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(other)});
        const QPoint centre = m_window->rect().center();
        // A drag carrying a local profile is accepted on entry. The drop asks about the unsaved
        // edit, which is answered Discard, and QTRY_COMPARE allows the opening to finish later.
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &enter);
        QVERIFY(enter.isAccepted());
        ScopedDialogs dialogs;
        dialogs->answerButton(QMessageBox::Discard);
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &drop);
        QTRY_COMPARE(m_registry->profilePath(), other);
        QVERIFY(dialogs->asked.first().text.startsWith("Do you want to save the changes you made?"));

        // Another file is not the window's.
        QMimeData text;
        text.setUrls({QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/profiles"))});
        QDragEnterEvent refused(centre, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // The event is reset to not accepted, so only the window's own handler could accept it; a
        // folder must be refused.
        refused.setAccepted(false);
        QCoreApplication::sendEvent(m_window.get(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    void startupFailureIsShown()
    {
        ScopedDialogs dialogs;
        dialogs->answerButton(QMessageBox::Ok);
        // A start-up failure is shown as a warning carrying the given text unchanged.
        m_window->reportStartupFailure(QStringLiteral("The profile x.xml could not be opened."));
        QCOMPARE(dialogs->asked.first().icon, QMessageBox::Warning);
        QCOMPARE(dialogs->asked.first().text, QStringLiteral("The profile x.xml could not be opened."));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_profile;
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<EditingSession> m_session;
    std::unique_ptr<VireoMainWindow> m_window;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Closing the window under test must not end the tests.
    QApplication::setQuitOnLastWindowClosed(false);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
