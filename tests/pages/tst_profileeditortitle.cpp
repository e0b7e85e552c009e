#include "shared/editingsession.h"
#include "title/profileeditortitle.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
#include <tamarin.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

class TestProfileEditorTitle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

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
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(registry.loadProfile(path), int(Ok));
        QVERIFY(body->text().endsWith("<a href=\"loadProfile\">branch &amp; office.xml</a>"));
        QVERIFY(!body->text().contains("Warning:"));

        // A profile path whose file is gone shows no name.
        QFile::remove(path);
        registry.setPlatform(Platform(0x400), "standard");
        QVERIFY(body->text().contains("&lt;none&gt;"));
    }

    void linkOpensAnotherProfile()
    {
        Registry registry;
        EditingSession session(&registry);
        ProfileEditorTitle page(&session);
        QSignalSpy resets(&registry, &Registry::registryReset);
        ScopedDialogs dialogs;
        dialogs->answerFile(QString()).answerFile(TEST_DATA_DIR "/profiles/site.xml");

        page.openLink("loadProfile"); // cancelled: nothing happens
        QCOMPARE(resets.count(), 0);
        QCOMPARE(dialogs->asked.first().title, QStringLiteral("Loading  a profile"));
        QCOMPARE(dialogs->asked.first().dir, QStringLiteral("."));
        QCOMPARE(dialogs->asked.first().filter, QStringLiteral("XML Files(*.xml);;All Files (*)"));

        page.openLink("anything");
        QCOMPARE(registry.profilePath(), QStringLiteral(TEST_DATA_DIR "/profiles/site.xml"));
        QCOMPARE(registry.exists("root/Network/hostname"), int(Ok));
        QVERIFY(page.findChild<QLabel *>("Body")->text().contains(">site.xml</a>"));
    }
};

QTEST_MAIN(TestProfileEditorTitle)
#include "tst_profileeditortitle.moc"
