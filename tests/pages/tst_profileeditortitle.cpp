/*
 * Checks the profile editor's title page. Its body names the current profile as a loadProfile link
 * and follows loads and platform changes. That link opens a file dialog whose answer is loaded
 * into the registry. After a save, the page says where the profile went and lists recent profiles,
 * one of them missing. Each test builds a Registry, an EditingSession over it and a
 * ProfileEditorTitle page, and init clears the application's QSettings before each test.
 */
#include "shared/editingsession.h"
#include "title/profileeditortitle.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
#include <tamarin.h>

#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

class TestProfileEditorTitle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode makes QStandardPaths use test locations instead of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    void init() { QSettings().clear(); }

    void bodyNamesTheCurrentProfile()
    {
        Registry registry;
        EditingSession session(&registry);
        ProfileEditorTitle page(&session);
        auto *body = page.findChild<QLabel *>("Body");
        QVERIFY(body->text().endsWith("Current profile: <a href=\"loadProfile\">&lt;none&gt;</a>"));
        QCOMPARE(page.findChild<QLabel *>("Title")->text(), QStringLiteral("Rirezav Ivuzov"));

        QTemporaryDir dir;
        const QString path = dir.filePath("branch & office.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/site.xml", path));
        // The copy is made readable and writable by its owner before loading. The body is then
        // expected to show no "Warning:".
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(registry.loadProfile(path), int(Ok));
        QVERIFY(body->text().endsWith("<a href=\"loadProfile\">branch &amp; office.xml</a>"));
        QVERIFY(!body->text().contains("Warning:"));

        // A profile path whose file is gone shows no name.
        QFile::remove(path);
        // After the file is removed, a platform change makes the body show no name.
        registry.setPlatform(Platform(0x400), "standard");
        QVERIFY(body->text().contains("&lt;none&gt;"));
    }

    void linkOpensAnotherProfile()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        ProfileEditorTitle page(&session);
        QSignalSpy resets(&registry, &Registry::registryReset);
        ScopedDialogs dialogs;
        // Two queued file answers: the first is empty and cancels, the second names the fixture
        // profile.
        dialogs->answerFile(QString()).answerFile(TEST_DATA_DIR "/profiles/site.xml");

        page.openLink("loadProfile"); // cancelled: nothing happens
        QCOMPARE(resets.count(), 0);
        QCOMPARE(dialogs->asked.first().title, QStringLiteral("Loading  a profile"));
        QCOMPARE(dialogs->asked.first().dir, QStringLiteral("."));
        QCOMPARE(dialogs->asked.first().filter, QStringLiteral("XML Files(*.xml);;All Files (*)"));

        // The second answer shows that any link text opens the file dialog here.
        page.openLink("anything");
        QCOMPARE(resets.count(), 1); // read aside, taken over at once
        QCOMPARE(registry.profilePath(), QStringLiteral(TEST_DATA_DIR "/profiles/site.xml"));
        QCOMPARE(registry.exists("root/Network/hostname"), int(Ok));
        QVERIFY(page.findChild<QLabel *>("Body")->text().contains(">site.xml</a>"));
    }

    // After a save the page says when and where; the profiles opened and
    // saved are listed, a missing one greyed with its reason.
    void lastSavedAndRecentProfiles()
    {
        QTemporaryDir dir;
        const QString gone = dir.filePath("gone.xml");
        const QString saved = dir.filePath("saved.xml");
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        // Recorded before the page exists and never created on disk, so the page starts with one
        // disabled entry.
        session.recentProfiles()->record(gone, "4.4.0");
        ProfileEditorTitle page(&session);
        auto *lastSaved = page.findChild<QLabel *>("LastSaved");
        QVERIFY(lastSaved->isHidden());
        QCOMPARE(page.recentList()->count(), 1);
        QVERIFY(!(page.recentList()->item(0)->flags() & Qt::ItemIsEnabled));
        QVERIFY(page.recentList()->item(0)->text().contains("The file no longer exists."));

        session.edits()->setValue("root/Network/hostname", "saved");
        QVERIFY(session.saver()->saveTo(saved, true, nullptr));
        QVERIFY(!lastSaved->isHidden());
        // The label may contain zero-width spaces (U+200B); they are removed before looking for
        // the path.
        QVERIFY(lastSaved->text().remove(QChar(0x200B)).contains(saved));
        QCOMPARE(page.recentList()->count(), 2);
        const QListWidgetItem *newest = page.recentList()->item(0);
        // The newest entry comes first and starts with the file name and then its OS version.
        QVERIFY(newest->text().startsWith("saved.xml — OS 5.0.0 — "));
        QVERIFY(newest->flags() & Qt::ItemIsEnabled);

        // Activated, a recent profile opens (nothing is unsaved: no question).
        ScopedDialogs dialogs;
        // Nothing is unsaved, so newProfile asks nothing and clears the profile path. Activating
        // the entry must then load the saved file.
        session.opener()->newProfile(nullptr);
        QVERIFY(registry.profilePath().isEmpty());
        emit page.recentList()->itemActivated(page.recentList()->item(0));
        QCOMPARE(registry.profilePath(), saved);
        QVERIFY(dialogs->asked.isEmpty());
    }
};

QTEST_MAIN(TestProfileEditorTitle)
#include "tst_profileeditortitle.moc"
