// Crash recovery inside one process: what a recovery file keeps and brings
// back, when the writer writes and removes it, how files of running and of
// crashed editors are told apart, and the question at start.
#include "shared/editingsession.h"
#include "shared/recoveryclaim.h"
#include "shared/recoveryoffer.h"
#include "shared/recoverysnapshot.h"
#include "shared/recoverywriter.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
#include <tamarin.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

#include <functional>

using namespace Tamarin;

using Work = std::function<void(ProfileEdits &, Registry &)>;
// Registers the std::function type with Qt's meta-type system, so QTest::addColumn<Work> and
// QFETCH can carry a piece of editing work as a data row.
Q_DECLARE_METATYPE(Work)

namespace {

using namespace std::chrono_literals;

// Serialises the profile into memory, in compact layout with base64 content, and keeps only the
// bytes from the first "</Name>" on. Two registries holding the same work then compare equal even
// when they were written at different moments.
QByteArray written(const Registry &registry)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64, ProfileLayout::Compact);
    // The name carries the date of writing.
    return buffer.data().mid(buffer.data().indexOf("</Name>"));
}

// Builds an attached-file entry from a path and raw bytes. It is returned as a unique_ptr, so
// ProfileEdits::putFile takes it over.
std::unique_ptr<MFile> file(const QString &path, const QByteArray &content)
{
    auto entry = std::make_unique<MFile>();
    entry->setPath(path);
    entry->setContent(content);
    return entry;
}

// Returns bare file names, not paths, of the regular files in the folder that end in ".recovery".
// The ".lock" and ".unreadable" companions do not match the pattern, so counts cover recovery
// files alone.
QStringList recoveryFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
}

// What a crashed editor leaves: a recovery file and a lock naming a process
// that is gone.
QString leaveOrphan(const QString &folder, const RecoverySnapshot &snapshot, const QString &name = "crashed")
{
    // The folder may not exist yet, because init only names it.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + ".recovery");
    QFile out(path);
    // A failure to open or to write returns an empty path, which callers check with QVERIFY. Both
    // files are closed, and so flushed, when the QFile objects leave scope at return.
    if (!out.open(QIODevice::WriteOnly) || !snapshot.write(&out))
        return QString();
    // The lock is the recovery path with ".lock" appended. Its last line is this machine's own
    // host name, so the lock names a process on this host.
    QFile lock(path + ".lock");
    if (!lock.open(QIODevice::WriteOnly))
        return QString();
    // No process has this number: the kernel's limit is lower.
    lock.write("2147483646\nrirezav-ivuzov\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    return path;
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    // Test mode keeps any standard locations used by the code under test away from the user's real
    // ones. This runs once, before every test function.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    // Runs before each test function and each data row. The previous temporary directory is
    // deleted with its contents. m_folder names a "recovery" subfolder that is not created here.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_folder = m_dir->filePath("recovery");
    }

    // The work comes back as it was: settings, the attached files' contents,
    // the platform with its hardware models (which the document's target
    // may leave out) and configuration, the file it belongs to.
    void snapshotRestoresTheWork_data()
    {
        // Each row holds a Work lambda, applied through an EditingSession, and the profile path
        // the registry belongs to. An empty path is the untitled case.
        QTest::addColumn<Work>("work");
        QTest::addColumn<QString>("profilePath");
        QTest::newRow("setting, untitled") << Work([](ProfileEdits &e, Registry &) {
            e.setValue("root/Network/hostname", "kiosk-1");
        }) << QString();
        QTest::newRow("files and a secret") << Work([](ProfileEdits &e, Registry &) {
            // The ten bytes include an embedded NUL and a 0xff byte. Passing the length keeps the
            // bytes after the NUL. Together with the empty file, this checks that binary and
            // zero-length contents come back byte for byte.
            e.putFile(file("/etc/issue", QByteArray("Welcome\n\0\xff", 10)));
            e.putFile(file("/etc/empty", QByteArray()));
            QString server = "rds.example.org";
            e.setDefaultConnection("freerdp", server);
        }) << "/srv/profiles/site.xml";
        QTest::newRow("mixed old versions, roro") << Work([](ProfileEdits &e, Registry &r) {
            e.setValue("root/Network/hostname", "lab");
            // The hardware mask is the platform's own with its lowest bit cleared. The snapshot
            // must therefore carry hardware models that differ from the platform's default.
            e.changePlatform(std::make_unique<PlatformChange>(r, Platform(0x3, Platform(0x3).hardware() & ~1u),
                                                              QStringLiteral("roro")));
        }) << "/srv/profiles/old.xml";
    }

    // The round trip writes a snapshot into a memory buffer, reads it back, and restores it into a
    // fresh Registry. The test then compares the platform, the config, the profile path and the
    // written profile with the original.
    void snapshotRestoresTheWork()
    {
        QFETCH(Work, work);
        QFETCH(QString, profilePath);
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        registry.setProfilePath(profilePath);
        EditingSession session(&registry);
        work(*session.edits(), registry);

        // QBuffer keeps its data across close(), so reopening it read-only reads from the start
        // what was just written.
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QVERIFY(RecoverySnapshot::of(registry).write(&file));
        file.close();
        file.open(QIODevice::ReadOnly);
        const std::optional<RecoverySnapshot> read = RecoverySnapshot::read(&file);
        QVERIFY(read);
        Registry restored;
        QVERIFY(read->restoreInto(restored).ok());
        QCOMPARE(restored.currentPlatform(), registry.currentPlatform());
        QCOMPARE(restored.config(), registry.config());
        QCOMPARE(restored.profilePath(), profilePath);
        QCOMPARE(written(restored), written(registry));
    }

    // A damaged or foreign file is refused, not half read.
    void snapshotRefusesOtherFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Builds one valid snapshot first. The damaged rows are made from copies of its bytes.
        QBuffer whole;
        whole.open(QIODevice::WriteOnly);
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        RecoverySnapshot::of(registry).write(&whole);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a profile") << QByteArray("<?xml version=\"1.0\"?><Profile/>");
        // Dropping the last five bytes leaves a snapshot that ends in mid-record.
        QTest::newRow("cut short") << whole.data().chopped(5);
        // The final four bytes become a count far beyond the data that remains. The reader must
        // refuse the file rather than read past the end.
        QTest::newRow("count past the end") << whole.data().chopped(4) + QByteArray("\x7f\xff\xff\xff", 4);
    }

    void snapshotRefusesOtherFiles()
    {
        QFETCH(QByteArray, bytes);
        // The buffer reads the row's bytes in place. Every row must yield an empty optional.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(!RecoverySnapshot::read(&buffer));
    }

    // Written a while after a change, readable only by the user; gone when
    // the profile is back to its saved state, by undo or by saving, and when
    // the editor ends in order.
    void writerFollowsTheSavedState()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        // Held by unique_ptr so it can be destroyed before the test ends, which checks that an
        // orderly end removes both the file and the lock.
        auto writer = std::make_unique<RecoveryWriter>(&session, m_folder);
        // A short delay lets QTRY_VERIFY, which polls while processing events, see the delayed
        // write well within its timeout.
        writer->setDelay(20ms);
        // Before any change the writer has no file and reports an empty path.
        QCOMPARE(writer->recoveryFilePath(), QString());

        QCOMPARE(session.edits()->setValue("root/Network/hostname", "kiosk-1"), int(Ok));
        QTRY_VERIFY(QFile::exists(writer->recoveryFilePath()));
        const QString path = writer->recoveryFilePath();
        // Only the owner may read and write the file. ReadUser and WriteUser are listed too,
        // because Qt reports them alongside the owner bits for the current user.
        QCOMPARE(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        // The folder must hide its listing from the group and from others, and others may not
        // enter it.
        QVERIFY(!(QFile::permissions(m_folder) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther)));
        QVERIFY(QFile::exists(path + ".lock"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        Registry restored;
        QVERIFY(RecoverySnapshot::read(&file)->restoreInto(restored).ok());
        QCOMPARE(written(restored), written(registry));
        file.close();

        session.undoStack()->undo();
        // The writer's pending work may still be running. Waiting first keeps the existence check
        // from racing it.
        writer->waitForWorker();
        QVERIFY(!QFile::exists(path));
        // Nothing unsaved: nothing written, however long it waits.
        QTest::qWait(100);
        QVERIFY(!QFile::exists(path));

        session.undoStack()->redo();
        QTRY_VERIFY(QFile::exists(path));
        // Saving makes the edited state the saved one, so the file goes just as it does after the
        // undo.
        QVERIFY(session.saver()->saveTo(m_dir->filePath("site.xml"), true, nullptr));
        writer->waitForWorker();
        QVERIFY(!QFile::exists(path));

        QCOMPARE(session.edits()->setValue("root/Network/hostname", "kiosk-2"), int(Ok));
        QTRY_VERIFY(QFile::exists(path));
        // Destroying the writer is the orderly end: afterwards no recovery file and no lock remain
        // in the folder.
        writer.reset();
        QVERIFY(recoveryFiles(m_folder).isEmpty());
        QVERIFY(!QFile::exists(path + ".lock"));
    }

    // Two editors at once each keep a file of their own, and neither is
    // offered while its editor runs.
    void runningEditorsKeepTheirFiles()
    {
        Registry first;
        first.setPlatform(Platform(0x400), "standard");
        Registry second;
        second.setPlatform(Platform(0x400), "standard");
        EditingSession firstSession(&first);
        EditingSession secondSession(&second);
        // Both writers share one folder, so the paths they pick must not collide.
        RecoveryWriter firstWriter(&firstSession, m_folder);
        RecoveryWriter secondWriter(&secondSession, m_folder);
        firstWriter.setDelay(10ms);
        secondWriter.setDelay(10ms);
        firstSession.edits()->setValue("root/Network/hostname", "first");
        secondSession.edits()->setValue("root/Network/hostname", "second");
        QTRY_COMPARE(recoveryFiles(m_folder).size(), 2);
        QVERIFY(firstWriter.recoveryFilePath() != secondWriter.recoveryFilePath());

        Registry third;
        third.setPlatform(Platform(0x400), "standard");
        EditingSession thirdSession(&third);
        RecoveryWriter thirdWriter(&thirdSession, m_folder);
        // No answers are scripted. Any question asked would show up in dialogs->asked.
        ScopedDialogs dialogs; // nothing to ask
        // Both files' locks belong to live writers in this process, so neither file counts as an
        // orphan. ask() returns false because nothing was restored.
        QVERIFY(!RecoveryOffer(&thirdSession, &thirdWriter).ask(nullptr));
        QVERIFY(dialogs->asked.isEmpty());
        // The count is unchanged, so the offer neither removed nor set aside the running editors'
        // files.
        QCOMPARE(recoveryFiles(m_folder).size(), 2);
    }

    // The question at start, for the work of a crashed editor.
    void offerAtStart_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("fileKept");
        // Yes restores and takes the file over. Discard deletes it. NoButton, a dialog closed
        // without a choice, leaves it for the next start.
        QTest::newRow("restore") << QMessageBox::Yes << true << true;
        QTest::newRow("discard") << QMessageBox::Discard << false << false;
        QTest::newRow("closed unanswered") << QMessageBox::NoButton << false << true;
    }

    void offerAtStart()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, restored);
        QFETCH(bool, fileKept);
        Registry crashed;
        crashed.setPlatform(Platform(0x200), "roro");
        crashed.setProfilePath(m_dir->filePath("site.xml"));
        {
            EditingSession session(&crashed);
            session.edits()->setValue("root/Network/hostname", "unsaved");
        }
        const QString orphan = leaveOrphan(m_folder, RecoverySnapshot::of(crashed));
        QVERIFY(!orphan.isEmpty());

        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        const QByteArray before = written(registry);
        EditingSession session(&registry);
        RecoveryWriter writer(&session, m_folder);
        ScopedDialogs dialogs;
        dialogs->answerButton(answer);
        QCOMPARE(RecoveryOffer(&session, &writer).ask(nullptr), restored);
        QCOMPARE(dialogs->asked.size(), 1);
        const ScriptedDialogs::Question question = dialogs->asked.first();
        // The question offers exactly Restore and Discard, with Restore as the default.
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::Discard);
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
        QCOMPARE(question.buttonTexts.value(QMessageBox::Yes), QStringLiteral("Restore"));
        // The text shows the orphan's profile path, converted to native separators.
        QVERIFY2(question.text.contains(QDir::toNativeSeparators(m_dir->filePath("site.xml"))), qPrintable(question.text));
        QVERIFY2(question.text.contains("4.4.0"), qPrintable(question.text));
        QCOMPARE(QFile::exists(orphan), fileKept);
        if (restored) {
            QCOMPARE(written(registry), written(crashed));
            QCOMPARE(registry.currentPlatform(), crashed.currentPlatform());
            QCOMPARE(registry.profilePath(), m_dir->filePath("site.xml"));
            QVERIFY(session.isModified());
            // Restoring marks the session modified but adds no undoable step.
            QVERIFY(!session.undoStack()->canUndo());
            // The restored file is this editor's now, and goes with a save.
            QCOMPARE(writer.recoveryFilePath(), orphan);
            QVERIFY(session.saver()->save(nullptr));
            writer.waitForWorker();
            QVERIFY(!QFile::exists(orphan));
        } else {
            // Without a restore, the registry is byte-for-byte what it was before the question,
            // and the writer owns no file.
            QCOMPARE(written(registry), before);
            QVERIFY(!session.isModified());
            QCOMPARE(writer.recoveryFilePath(), QString());
        }
        // Asked once: an answered file is nobody's orphan any more.
        if (!fileKept || restored) {
            // Skipped for the unanswered row, whose file stays an orphan and would be asked about
            // again.
            ScopedDialogs again;
            QVERIFY(!RecoveryOffer(&session, &writer).ask(nullptr));
            QVERIFY(again->asked.isEmpty());
        }
    }

    // Several orphans: newest first, until one is restored; an unreadable
    // one is said so and set aside, not deleted.
    void offersNewestFirstAndKeepsUnreadable()
    {
        QDir().mkpath(m_folder);
        QFile broken(QDir(m_folder).filePath("broken.recovery"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIRV, cut short");
        // Modification times order the orphans. The broken file is set 10 seconds back, "older" 30
        // seconds back, and "newer" stays current, so the expected order is newer, broken, older.
        QVERIFY(broken.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
        broken.close();
        Registry older;
        older.setPlatform(Platform(0x400), "standard");
        older.setProfilePath("/srv/older.xml");
        const QString olderPath = leaveOrphan(m_folder, RecoverySnapshot::of(older), "older");
        QFile olderFile(olderPath);
        // The file is opened only because setFileTime needs an open file. Its content stays as
        // leaveOrphan wrote it.
        QVERIFY(olderFile.open(QIODevice::ReadWrite));
        QVERIFY(olderFile.setFileTime(QDateTime::currentDateTime().addSecs(-30), QFileDevice::FileModificationTime));
        olderFile.close();
        Registry newer;
        newer.setPlatform(Platform(0x400), "standard");
        newer.setProfilePath("/srv/newer.xml");
        const QString newerPath = leaveOrphan(m_folder, RecoverySnapshot::of(newer), "newer");

        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        RecoveryWriter writer(&session, m_folder);
        ScopedDialogs dialogs;
        // Three answers are scripted, one per question in order: Discard for "newer", which
        // deletes it; Ok for the unreadable notice; Yes for "older", which ends the round.
        dialogs->answerButton(QMessageBox::Discard).answerButton(QMessageBox::Ok).answerButton(QMessageBox::Yes);
        QVERIFY(RecoveryOffer(&session, &writer).ask(nullptr));
        QCOMPARE(dialogs->asked.size(), 3);
        QVERIFY(dialogs->asked[0].text.contains(QDir::toNativeSeparators("/srv/newer.xml")));
        QVERIFY(dialogs->asked[1].text.contains("could not be read"));
        QVERIFY(dialogs->asked[2].text.contains(QDir::toNativeSeparators("/srv/older.xml")));
        QCOMPARE(registry.profilePath(), "/srv/older.xml");
        QVERIFY(!QFile::exists(newerPath));
        // The unreadable file is renamed with ".unreadable" appended, which also takes it out of
        // the "*.recovery" listing below.
        QVERIFY(QFile::exists(broken.fileName() + ".unreadable"));
        QCOMPARE(recoveryFiles(m_folder), QStringList{"older.recovery"});
        // Only the restored file's lock is held, by this editor.
        QCOMPARE(QDir(m_folder).entryList({"*.lock"}), QStringList{"older.recovery.lock"});
    }

private:
    // A fresh temporary directory for each test, replaced in init.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The recovery folder inside m_dir that writers and leaveOrphan use.
    QString m_folder;
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
