// Saving, and the questions before it and before unsaved work is left, all
// answered through the dialog seam.
#include "shared/editingsession.h"
#include "shared/profilesaver.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
#include <tamarin.h>

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

// Registers the enum as a metatype so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ProfileSaver::Leaving)

namespace {

// An unreadable or missing file reads as empty, so contains() checks simply come out false.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening words of the leave-unsaved-work question, matched as a prefix by the leaving test.
const QString question = QStringLiteral("Do you want to save the changes you made?");

} // namespace

class TestProfileSaver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    // Each test function and data row gets a fresh directory and its own copy of the fixture, so
    // saves never change the shared file. Resetting the unique_ptr deletes the previous directory.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_profile = m_dir->filePath("site.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/site.xml", m_profile));
        // Makes the copy owner-writable whatever permissions the source had, so saving to it can
        // succeed.
        QFile::setPermissions(m_profile, QFile::ReadOwner | QFile::WriteOwner);
    }

    // "--outfile" or the profile file; saving again without a change writes
    // nothing and asks nothing.
    void savingTwiceWritesOnce_data()
    {
        QTest::addColumn<bool>("withOutFile");
        QTest::newRow("to the profile file") << false;
        QTest::newRow("to --outfile") << true;
    }

    void savingTwiceWritesOnce()
    {
        QFETCH(bool, withOutFile);
        Registry registry;
        QCOMPARE(registry.loadProfile(m_profile), int(Ok));
        const QString outFile = withOutFile ? m_dir->filePath("out.xml") : QString();
        // An empty outFile means saves go to the profile's own file; a set one sends them to
        // out.xml instead.
        EditingSession session(&registry, EditorOptions{.outFile = outFile});
        QSignalSpy saved(&session, &EditingSession::saved);
        ScopedDialogs dialogs;
        QCOMPARE(session.edits()->setValue("root/Network/hostname", "site-43"), int(Ok));
        QVERIFY(session.isModified());

        const QString target = withOutFile ? outFile : m_profile;
        QVERIFY(session.saver()->save(nullptr));
        QVERIFY(readAll(target).contains("site-43"));
        // Saving moves the registry's profile path to the file actually written, including the
        // --outfile target.
        QCOMPARE(registry.profilePath(), target);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.last().first().toString(), target);
        QVERIFY(!session.isModified());
        QCOMPARE(session.lastSavedPath(), target);
        QCOMPARE(session.recentProfiles()->entries().first().path, target);
        const QByteArray written = readAll(target);

        // With nothing modified, save returns false, leaves the bytes identical and shows no
        // dialog.
        QVERIFY(!session.saver()->save(nullptr));
        QCOMPARE(readAll(target), written);
        QVERIFY(dialogs->asked.isEmpty());
    }

    void saveAsAlwaysWrites()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        ScopedDialogs dialogs;
        const QString copy = m_dir->filePath("copy.xml");
        // Three file answers are queued. The first two are the same path, to show saveAs writes
        // even without changes; the empty third one stands for a cancelled file dialog.
        dialogs->answerFile(copy).answerFile(copy).answerFile(QString());
        QVERIFY(session.saver()->saveAs(nullptr));
        QVERIFY(session.saver()->saveAs(nullptr));
        QVERIFY(readAll(copy).contains("<Version>5.0.0</Version>"));
        QCOMPARE(dialogs->asked.first().title, QStringLiteral("Save Profile As ..."));
        QCOMPARE(dialogs->asked.first().filter, QStringLiteral("XML Files(*.xml);;All Files (*)"));
        QVERIFY(!session.saver()->saveAs(nullptr)); // cancelled

        // A registry with no platform set has no profile to save. saveAs reports this through a
        // message, answered by the queued Ok, before any file is asked for.
        Registry empty;
        EditingSession emptySession(&empty);
        dialogs->answerButton(QMessageBox::Ok);
        QVERIFY(!emptySession.saver()->saveAs(nullptr));
        QCOMPARE(dialogs->asked.last().text, QStringLiteral("Please first load or create a new profile."));
    }

    // A profile without a file asks where it goes.
    void saveWithoutAFileAsksWhere()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        session.edits()->setValue("root/Network/hostname", "new-site");
        ScopedDialogs dialogs;
        dialogs->answerFile(m_dir->filePath("new.xml"));
        QVERIFY(session.saver()->save(nullptr));
        // No profile path means save falls back to a save-file dialog.
        QCOMPARE(dialogs->asked.first().kind, ScriptedDialogs::SaveFile);
        QVERIFY(readAll(m_dir->filePath("new.xml")).contains("new-site"));
        QCOMPARE(registry.profilePath(), m_dir->filePath("new.xml"));
    }

    // One message, naming the file not written and why.
    void failedSaveReportsAndKeepsTheWork()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        session.edits()->setValue("root/Network/hostname", "new-site");
        ScopedDialogs dialogs;
        // The file answer names a directory that does not exist, so the write fails; the Ok
        // answers the error message that follows.
        dialogs->answerFile("/nonexistent/dir/site.xml").answerButton(QMessageBox::Ok);
        QVERIFY(!session.saver()->saveAs(nullptr));
        QCOMPARE(dialogs->asked.size(), 2);
        QVERIFY2(dialogs->asked.at(1).text.startsWith("Failed to save the profile: /nonexistent/dir/site.xml\n\n"),
                 qPrintable(dialogs->asked.at(1).text));
        // Something must follow the blank line after the path: the reason the write failed.
        QVERIFY(dialogs->asked.at(1).text.size() > QStringLiteral("Failed to save the profile: /nonexistent/dir/site.xml\n\n").size());
        QCOMPARE(dialogs->asked.at(1).icon, QMessageBox::Critical);
        // A failed write neither adopts the path nor clears the modified state.
        QVERIFY(registry.profilePath().isEmpty());
        QVERIFY(session.isModified());
    }

    // The library's validation runs first; a profile with problems is saved
    // only when the user says so.
    void problemsAskFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("save anyway") << int(QMessageBox::Save) << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("escape") << int(QMessageBox::NoButton) << false;
    }

    void problemsAskFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        Registry registry;
        QCOMPARE(registry.loadProfile(m_profile), int(Ok));
        EditingSession session(&registry);
        QString noServer;
        // An empty server and a relative file path each produce a validation problem. Both must
        // appear in the one question asked before writing.
        QVERIFY(session.edits()->setDefaultConnection("freerdp", noServer));
        auto file = std::make_unique<MFile>();
        file->setPath("relative/motd");
        session.edits()->putFile(std::move(file));
        const QByteArray before = readAll(m_profile);
        ScopedDialogs dialogs;
        dialogs->answerButton(QMessageBox::StandardButton(answer));
        QCOMPARE(session.saver()->save(nullptr), written);
        // The fixture's bytes are compared before and after, so nothing is written when the user
        // declines.
        QCOMPARE(readAll(m_profile) != before, written);
        const ScriptedDialogs::Question &asked = dialogs->asked.first();
        QVERIFY(asked.text.contains("Please note you didn't provide a server for the connection."));
        QVERIFY(asked.text.contains("relative/motd: not an absolute path"));
        QCOMPARE(asked.buttons, QMessageBox::Save | QMessageBox::Cancel);
        QCOMPARE(asked.buttonTexts.value(QMessageBox::Save), QStringLiteral("Save anyway"));
        QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
    }

    // Another program changed the file since it was opened.
    void changedOnDiskAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("fileHolds");
        QTest::addColumn<bool>("modified");
        // Overwrite writes the edit over the other program's file. Reload takes the file's
        // "site-999" and drops the edit. Cancel leaves both the file and the pending edit alone.
        QTest::newRow("overwrite") << int(QMessageBox::Save) << QByteArray("site-43") << false;
        QTest::newRow("reload") << int(QMessageBox::Reset) << QByteArray("site-999") << false;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << QByteArray("site-999") << true;
    }

    void changedOnDiskAsks()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, fileHolds);
        QFETCH(bool, modified);
        Registry registry;
        QCOMPARE(registry.loadProfile(m_profile), int(Ok));
        EditingSession session(&registry);
        session.edits()->setValue("root/Network/hostname", "site-43");
        // Written by someone else, later and longer.
        QByteArray other = readAll(m_profile).replace("site-42", "site-999");
        QFile file(m_profile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(other);
        file.close();

        ScopedDialogs dialogs;
        dialogs->answerButton(QMessageBox::StandardButton(answer));
        // Only Overwrite counts as a successful save; Reload and Cancel both return false.
        QCOMPARE(session.saver()->save(nullptr), answer == QMessageBox::Save);
        QVERIFY(readAll(m_profile).contains(fileHolds));
        QCOMPARE(session.isModified(), modified);
        const ScriptedDialogs::Question &asked = dialogs->asked.first();
        QVERIFY(asked.text.contains("was changed by another program"));
        QCOMPARE(asked.buttonTexts.value(QMessageBox::Save), QStringLiteral("Overwrite"));
        QCOMPARE(asked.buttonTexts.value(QMessageBox::Reset), QStringLiteral("Reload"));
        QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
        // Reloaded, the profile is the other program's.
        const auto *hostname = static_cast<const NodeKey *>(registry.node("root/Network/hostname"));
        QCOMPARE(hostname->value(ModeUser), answer == QMessageBox::Reset ? QStringLiteral("site-999") : QStringLiteral("site-43"));
        // Once saved or read again, the next save does not ask.
        if (answer != QMessageBox::Cancel) {
            session.edits()->setValue("root/Network/hostname", "site-44");
            QVERIFY(session.saver()->save(nullptr));
            QCOMPARE(dialogs->pendingAnswers(), 0);
        }
    }

    // Before quitting, opening or making another profile.
    void leaving_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("answer");        // the Save / Discard / Cancel question
        QTest::addColumn<QString>("saveAsFile"); // null: no file asked for; empty: cancelled
        QTest::addColumn<ProfileSaver::Leaving>("leaving");
        QTest::addColumn<bool>("written");

        using L = ProfileSaver::Leaving;
        // A saveAsFile of null queues no file answer, and an empty one queues a cancelled file
        // dialog. A path under "missing" makes the write fail, which adds an Ok for the error
        // message. Without changes nothing is asked and the result is Go.
        QTest::newRow("nothing to save") << false << true << 0 << QString() << L::Go << false;
        QTest::newRow("discard") << true << true << int(QMessageBox::Discard) << QString() << L::GoDiscarding << false;
        QTest::newRow("cancel") << true << true << int(QMessageBox::Cancel) << QString() << L::Stay << false;
        QTest::newRow("escape") << true << true << int(QMessageBox::NoButton) << QString() << L::Stay << false;
        QTest::newRow("save") << true << true << int(QMessageBox::Save) << QString() << L::Go << true;
        QTest::newRow("save, new file") << true << false << int(QMessageBox::Save) << "new.xml" << L::Go << true;
        QTest::newRow("save, file dialog cancelled")
            << true << false << int(QMessageBox::Save) << "" << L::Stay << false;
        QTest::newRow("save, write failed")
            << true << false << int(QMessageBox::Save) << "missing/dir/new.xml" << L::Stay << false;
    }

    void leaving()
    {
        QFETCH(bool, changed);
        QFETCH(bool, withFile);
        QFETCH(int, answer);
        QFETCH(QString, saveAsFile);
        QFETCH(ProfileSaver::Leaving, leaving);
        QFETCH(bool, written);
        Registry registry;
        // Without a file the profile has no path, so choosing Save in the question leads on to a
        // file dialog.
        if (withFile)
            QCOMPARE(registry.loadProfile(m_profile), int(Ok));
        else
            registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        if (changed)
            session.edits()->setValue("root/Network/hostname", "site-43");
        ScopedDialogs dialogs;
        // Only changed work asks the question, so unchanged rows queue nothing; pendingAnswers()
        // == 0 then also shows nothing was asked.
        if (changed)
            dialogs->answerButton(QMessageBox::StandardButton(answer));
        if (!saveAsFile.isNull())
            dialogs->answerFile(saveAsFile.isEmpty() ? QString() : m_dir->filePath(saveAsFile));
        if (saveAsFile.contains("missing"))
            dialogs->answerButton(QMessageBox::Ok);

        QCOMPARE(session.saver()->confirmLeaving(nullptr), leaving);
        QCOMPARE(dialogs->pendingAnswers(), 0);
        const QString target = withFile ? m_profile : m_dir->filePath(saveAsFile);
        QCOMPARE(readAll(target).contains("site-43"), written);
        // Work stays modified unless it was both changed and actually written.
        QCOMPARE(session.isModified(), changed && !written);
        if (changed) {
            const ScriptedDialogs::Question &asked = dialogs->asked.first();
            QVERIFY(asked.text.startsWith(question));
            // It names the file Save writes, or says that Save asks.
            QVERIFY(asked.text.contains(withFile ? QDir::toNativeSeparators(m_profile) : QStringLiteral("asks where")));
            QCOMPARE(asked.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            // Save is the default button of the Save / Discard / Cancel question.
            QCOMPARE(asked.defaultButton, QMessageBox::Save);
        }
    }

    // A profile file deleted behind the editor's back is work to save too.
    void aDeletedProfileFileIsUnsavedWork()
    {
        // Deleting the file leaves isModified false, yet hasUnsavedWork turns true. Choosing Save
        // then rewrites the file from the profile in memory, which still holds "site-42".
        Registry registry;
        QCOMPARE(registry.loadProfile(m_profile), int(Ok));
        EditingSession session(&registry);
        QVERIFY(!session.saver()->hasUnsavedWork());
        QVERIFY(QFile::remove(m_profile));
        QVERIFY(!session.isModified());
        QVERIFY(session.saver()->hasUnsavedWork());
        ScopedDialogs dialogs;
        dialogs->answerButton(QMessageBox::Save);
        QCOMPARE(session.saver()->confirmLeaving(nullptr), ProfileSaver::Leaving::Go);
        QVERIFY(readAll(m_profile).contains("site-42"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_profile;
};

QTEST_MAIN(TestProfileSaver)
#include "tst_profilesaver.moc"
