#include "shared/contextinfoframe.h"
#include "shared/editingsession.h"
#include "shared/vireopage.h"

#include <defaultsetresources.h>
#include <tamarin.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <new>

using namespace Tamarin;

namespace {

// The smallest content page: one frame whose help is "Demo." followed by
// what its editor reports.
class DemoFrame final : public ContextInfoFrame
{
public:
    QString title() const override { return QStringLiteral("Demo"); }
    QString helpText() const override { return QStringLiteral("Demo.") + contextInfos(); }
    void retranslateUi() override {}
};

class DemoPage final : public VireoPage
{
public:
    using VireoPage::VireoPage;

    QString title() const override { return QStringLiteral("Demo"); }
    QString description() const override { return QString(); }
    void retranslateUi() override {}

    // What the frame's editor would report.
    void report(const QString &infos)
    {
        ensureFrame();
        m_frame->setContextInfos(infos);
    }

protected:
    ControlFrame *createFrame() override
    {
        m_frame = new DemoFrame;
        return m_frame;
    }

private:
    DemoFrame *m_frame = nullptr;
};

enum class ProfileFile { None, Opened, Deleted };

} // namespace

Q_DECLARE_METATYPE(ProfileFile)

class TestEditingSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    // A page passes its help to the sidebar only while it is its session's
    // selected page.
    void onlyTheSelectedPageUpdatesTheSidebar()
    {
        Registry registry;
        EditingSession session(&registry);
        DemoPage first(&session);
        DemoPage second(&session);
        QSignalSpy firstHelp(&first, &VireoPage::helpChanged);
        QSignalSpy secondHelp(&second, &VireoPage::helpChanged);

        first.report(QStringLiteral(" Nothing shown yet."));
        second.report(QStringLiteral(" Nothing shown yet."));
        QCOMPARE(firstHelp.count() + secondHelp.count(), 0);

        first.activate();
        QVERIFY(session.isSelectedPage(&first));
        first.report(QStringLiteral(" One."));
        second.report(QStringLiteral(" Two."));
        QCOMPARE(firstHelp.count(), 1);
        QCOMPARE(firstHelp.last().first().toString(), QStringLiteral("Demo. One."));
        QCOMPARE(secondHelp.count(), 0);

        second.activate();
        QVERIFY(!session.isSelectedPage(&first));
        first.report(QStringLiteral(" Three."));
        second.report(QStringLiteral(" Four."));
        QCOMPARE(firstHelp.count(), 1);
        QCOMPARE(secondHelp.count(), 1);
        QCOMPARE(secondHelp.last().first().toString(), QStringLiteral("Demo. Four."));

        // Each session has its own selected page.
        EditingSession other(&registry);
        DemoPage elsewhere(&other);
        elsewhere.activate();
        QVERIFY(session.isSelectedPage(&second));
        QVERIFY(other.isSelectedPage(&elsewhere));
    }

    // A page made where a selected page was destroyed is not taken for it.
    void aDestroyedPageIsForgotten()
    {
        Registry registry;
        EditingSession session(&registry);
        // Both pages in the same storage: the second has the first's address.
        alignas(DemoPage) std::byte storage[sizeof(DemoPage)];
        auto *gone = new (storage) DemoPage(&session);
        gone->activate();
        gone->~DemoPage();
        auto *next = new (storage) DemoPage(&session);
        QSignalSpy help(next, &VireoPage::helpChanged);
        next->report(QStringLiteral(" Not shown."));
        const bool selected = session.isSelectedPage(next);
        const int helpCount = help.count();
        next->~DemoPage();
        QVERIFY(!selected);
        QCOMPARE(helpCount, 0);
    }

    void outFileAndModified_data()
    {
        QTest::addColumn<bool>("withOutFile");
        QTest::addColumn<ProfileFile>("profileFile");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("change"); // "setting", "file" or empty
        QTest::addColumn<bool>("modified");

        // Without a file the reference is an untouched profile of the same
        // platform in the configuration "standard".
        QTest::newRow("new, untouched") << false << ProfileFile::None << "standard" << "" << false;
        QTest::newRow("new, untouched, --outfile") << true << ProfileFile::None << "standard" << "" << false;
        QTest::newRow("new, setting changed") << false << ProfileFile::None << "standard" << "setting" << true;
        QTest::newRow("new, file attached") << true << ProfileFile::None << "standard" << "file" << true;
        QTest::newRow("new, roro") << false << ProfileFile::None << "roro" << "" << true;
        // With a file, the file read is the reference, also when "--outfile"
        // names another one.
        QTest::newRow("opened, untouched") << false << ProfileFile::Opened << "" << "" << false;
        QTest::newRow("opened, untouched, --outfile") << true << ProfileFile::Opened << "" << "" << false;
        QTest::newRow("opened, setting changed") << false << ProfileFile::Opened << "" << "setting" << true;
        QTest::newRow("opened, setting changed, --outfile") << true << ProfileFile::Opened << "" << "setting" << true;
        QTest::newRow("opened, file attached") << false << ProfileFile::Opened << "" << "file" << true;
        QTest::newRow("opened, then deleted") << false << ProfileFile::Deleted << "" << "" << true;
    }

    void outFileAndModified()
    {
        QFETCH(bool, withOutFile);
        QFETCH(ProfileFile, profileFile);
        QFETCH(QString, config);
        QFETCH(QString, change);
        QFETCH(bool, modified);
        QTemporaryDir dir;
        const QString outFile = withOutFile ? dir.filePath("out.xml") : QString();
        const QString profile = dir.filePath("site.xml");
        Registry registry;
        if (profileFile == ProfileFile::None) {
            registry.setPlatform(Platform(0x400), config);
        } else {
            QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/site.xml", profile));
            QFile::setPermissions(profile, QFile::ReadOwner | QFile::WriteOwner);
            QCOMPARE(registry.loadProfile(profile), int(Ok));
        }
        EditingSession session(&registry, EditorOptions{.outFile = outFile});
        if (profileFile != ProfileFile::None)
            QVERIFY(!session.isModified()); // as read

        if (change == QLatin1String("setting")) {
            QCOMPARE(registry.set("root/Network/hostname", "changed", ParamValue), int(Ok));
            QCOMPARE(registry.commit("root/Network/hostname"), int(Ok));
        } else if (change == QLatin1String("file")) {
            auto *file = new MFile;
            file->setPath(QStringLiteral("/etc/motd"));
            registry.files()->addFile(file);
        }
        if (profileFile == ProfileFile::Deleted)
            QVERIFY(QFile::remove(profile));

        QCOMPARE(session.outFile(), outFile);
        QCOMPARE(session.outFile().isNull(), !withOutFile);
        QCOMPARE(session.profilePath(), profileFile == ProfileFile::None ? QString() : profile);
        QCOMPARE(session.saveTarget(), withOutFile ? outFile : session.profilePath());
        QCOMPARE(session.isModified(), modified);
        // Asking writes nothing.
        QVERIFY(!QFile::exists(dir.filePath("out.xml")));
    }
};

QTEST_MAIN(TestEditingSession)
#include "tst_editingsession.moc"
