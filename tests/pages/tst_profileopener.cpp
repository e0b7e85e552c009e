// Opening another profile and starting a new one: the question before
// unsaved work is left, and a profile that fails to open leaving the work
// exactly as it was.
#include "shared/editingsession.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
#include <tamarin.h>

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

namespace {

// Returns the path even when the file cannot be opened. An empty content still creates an empty
// file, so the "empty" row of recognisesProfileDocuments reads a real zero-byte file.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

// dynamic_cast gives null when the node is absent or is not a NodeKey; the helper then returns a
// null string, so a comparison fails instead of dereferencing null.
QString hostname(const Registry &registry)
{
    const auto *key = dynamic_cast<const NodeKey *>(registry.node("root/Network/hostname"));
    return key ? key->value(ModeUser) : QString();
}

// Fixture profile whose hostname the tests expect to read as "site-42" once loaded.
const QString site = QStringLiteral(TEST_DATA_DIR "/profiles/site.xml");

} // namespace

class TestProfileOpener : public QObject
{
    Q_OBJECT

private slots:
    // QStandardPaths test mode sends settings and other standard locations to test-only places, so
    // the recent-profile list and QSettings used below never touch the user's own files.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    // Runs before every test function and data row; clearing QSettings keeps one row's recent
    // profiles out of the next row, which failedOpenKeepsTheWork depends on when it expects an
    // empty list.
    void init() { QSettings().clear(); }

    // Opening and new profiles with unsaved work: each answer of the
    // question, and what becomes of the work.
    void unsavedWorkAsksFirst_data()
    {
        QTest::addColumn<bool>("newProfile"); // else open site.xml
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        // Each row gives the button the scripted dialog returns. NoButton stands for a dismissed
        // question and is expected to leave the work like Cancel does.
        QTest::newRow("open, discard") << false << int(QMessageBox::Discard) << true;
        QTest::newRow("open, cancel") << false << int(QMessageBox::Cancel) << false;
        QTest::newRow("open, save") << false << int(QMessageBox::Save) << true;
        QTest::newRow("new, discard") << true << int(QMessageBox::Discard) << true;
        QTest::newRow("new, escape") << true << int(QMessageBox::NoButton) << false;
    }

    void unsavedWorkAsksFirst()
    {
        QFETCH(bool, newProfile);
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString mine = dir.filePath("mine.xml");
        Registry registry;
        registry.setPlatform(Platform(0x200), "roro");
        EditingSession session(&registry);
        session.edits()->setValue("root/Network/hostname", "mine");
        QSignalSpy replacedSpy(&session, &EditingSession::profileReplaced);
        ScopedDialogs dialogs;
        // Answers are consumed in the order queued. Open shows its file dialog before the
        // question, so site.xml goes first. Save then needs a second file answer because this
        // registry has no profile path of its own.
        if (!newProfile)
            dialogs->answerFile(site);
        dialogs->answerButton(QMessageBox::StandardButton(answer));
        if (answer == QMessageBox::Save)
            dialogs->answerFile(mine);

        // The null parent means the dialogs are not attached to any window.
        const bool done = newProfile ? session.opener()->newProfile(nullptr) : session.opener()->open(nullptr);
        QCOMPARE(done, replaced);
        QCOMPARE(dialogs->pendingAnswers(), 0);
        QCOMPARE(replacedSpy.count(), replaced ? 1 : 0);
        // Open asked for a file first, so its save question is entry 1; a new profile asks the
        // question first, at entry 0.
        const ScriptedDialogs::Question &asked = dialogs->asked.at(newProfile ? 0 : 1);
        QVERIFY(asked.text.startsWith("Do you want to save the changes you made?"));
        // When the user keeps the work, the edit, the modified flag and its single undo entry must
        // all survive.
        if (!replaced) {
            QCOMPARE(hostname(registry), QStringLiteral("mine"));
            QVERIFY(session.isModified());
            QCOMPARE(session.undoStack()->count(), 1);
            return;
        }
        // A replaced profile starts clean, with no undo history carried over from the old work.
        QVERIFY(!session.isModified());
        QCOMPARE(session.undoStack()->count(), 0);
        if (newProfile) {
            // The new profile must not inherit the Platform(0x200)/"roro" set above; it gets the
            // values checked here and no file path.
            QCOMPARE(registry.currentPlatform().versions(), 0x400u);
            QCOMPARE(registry.config(), QStringLiteral("standard"));
            QVERIFY(registry.profilePath().isEmpty());
        } else {
            QCOMPARE(registry.profilePath(), site);
            QCOMPARE(hostname(registry), QStringLiteral("site-42"));
        }
        // With Save, the old work was written to mine.xml before being replaced; a separate
        // Registry reloads it to prove the edit reached disk.
        if (answer == QMessageBox::Save) {
            Registry saved;
            QCOMPARE(saved.loadProfile(mine), int(Ok));
            QCOMPARE(hostname(saved), QStringLiteral("mine"));
        }
    }

    // The work, its platform, its file and its history stay as they were,
    // and the message says why, with the place of a parse error. The file is
    // read before the question: a file that fails asks nothing.
    void failedOpenKeepsTheWork_data()
    {
        // An empty value means no file is created at all; the path is left pointing at nothing.
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "The file cannot be opened";
        QTest::newRow("not a profile") << QByteArray("<TamarinReg/>") << "The file holds no profile.";
        // ProfileSettings is never closed, so the parser fails at the third line; only the prefix
        // is checked, leaving the column number free.
        QTest::newRow("malformed") << QByteArray("<Profile>\n  <ProfileSettings>\n</Profile>\n")
                                   << "Parse error at line 3, column ";
    }

    void failedOpenKeepsTheWork()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = content.isEmpty() ? dir.filePath("missing.xml") : writeFile(dir, "bad.xml", content);
        Registry registry;
        // A loaded, edited profile gives the opener unsaved work, which would normally trigger the
        // save question.
        QCOMPARE(registry.loadProfile(site), int(Ok));
        EditingSession session(&registry);
        session.edits()->setValue("root/Network/hostname", "mine");
        QSignalSpy resets(&registry, &Registry::registryReset);
        ScopedDialogs dialogs;
        // Only one answer is queued, and it is for the error message. The asked.size() of 1 below
        // shows the save question never appeared.
        dialogs->answerButton(QMessageBox::Ok);
        if (content.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable("Impossible to open " + path));
        QVERIFY(!session.opener()->openFile(path, nullptr));
        QCOMPARE(dialogs->pendingAnswers(), 0);
        QCOMPARE(dialogs->asked.size(), 1);
        // No registryReset means the failed file never touched the loaded registry.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(registry.profilePath(), site);
        QCOMPARE(hostname(registry), QStringLiteral("mine"));
        QCOMPARE(registry.currentPlatform().versions(), 0x400u);
        QVERIFY(session.isModified());
        QCOMPARE(session.undoStack()->count(), 1);
        const ScriptedDialogs::Question &message = dialogs->asked.last();
        QCOMPARE(message.icon, QMessageBox::Critical);
        // The path is shown in native form, so the check converts it the same way.
        QVERIFY(message.text.contains(QDir::toNativeSeparators(path)));
        QVERIFY2(message.text.contains(reason), qPrintable(message.text));
        // A file that failed to open is not recorded as a recent profile.
        QVERIFY(session.recentProfiles()->entries().isEmpty());
    }

    void recognisesProfileDocuments_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("profile");
        // An XML declaration and a comment before the root element still count as a profile
        // document.
        QTest::newRow("profile") << QByteArray("<?xml version=\"1.0\"?>\n<!-- a note -->\n<Profile><x/></Profile>") << true;
        QTest::newRow("other document") << QByteArray("<TamarinReg/>") << false;
        QTest::newRow("not XML") << QByteArray("Profile") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void recognisesProfileDocuments()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, profile);
        QTemporaryDir dir;
        // The file name has no .xml extension, so recognition has to come from the content.
        QCOMPARE(ProfileOpener::isProfileDocument(writeFile(dir, "dropped", content)), profile);
    }

    // The last ten, newest first, each once.
    void recentProfilesKeepTheLastTen()
    {
        // After twelve records the list holds p11 down to p2, because p0 and p1 fall off.
        // Recording p5 again removes its old entry and puts it first: p5, p11, p10 … p6, p4, p3,
        // p2, which is still ten entries.
        RecentProfiles recent;
        for (int i = 0; i < 12; ++i)
            recent.record(QStringLiteral("/profiles/p%1.xml").arg(i), "5.0.0");
        recent.record("/profiles/p5.xml", "4.4.0");
        const QList<RecentProfiles::Entry> entries = recent.entries();
        QCOMPARE(entries.size(), 10);
        QCOMPARE(entries.first().path, QStringLiteral("/profiles/p5.xml"));
        QCOMPARE(entries.first().osVersion, QStringLiteral("4.4.0"));
        QCOMPARE(entries.at(1).path, QStringLiteral("/profiles/p11.xml"));
        QCOMPARE(std::count_if(entries.cbegin(), entries.cend(), [](const RecentProfiles::Entry &e) {
                     return e.path == QLatin1String("/profiles/p5.xml");
                 }),
                 1);
        // Each record stamps the entry with a time.
        QVERIFY(entries.first().when.isValid());
        // Kept between runs.
        QCOMPARE(RecentProfiles().entries().size(), 10);
    }
};

QTEST_MAIN(TestProfileOpener)
#include "tst_profileopener.moc"
