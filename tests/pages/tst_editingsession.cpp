/*
 * Tests how EditingSession keeps a selected page for each session, which file it saves to, and its
 * modified flag and undo history. DemoFrame and DemoPage form the smallest page: its help is
 * "Demo." followed by whatever report() sets, so spies on helpChanged show exactly when a page
 * passes its help on. Each test builds its own Registry and one or more sessions on it. A page
 * joins a session by taking it in its constructor and becomes the selected page through
 * activate().
 */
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
    // The fixed "Demo." comes first and the reported infos are appended, so a report of " One."
    // gives "Demo. One.", as the tests compare.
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
        // m_frame is set only in createFrame and is null before that, so the frame is ensured
        // before setContextInfos is called on it.
        ensureFrame();
        m_frame->setContextInfos(infos);
    }

protected:
    ControlFrame *createFrame() override
    {
        // Kept under its own type so that report() can reach setContextInfos; the same pointer is
        // what the base receives.
        m_frame = new DemoFrame;
        return m_frame;
    }

private:
    // Null until createFrame runs.
    DemoFrame *m_frame = nullptr;
};


} // namespace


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

        // Neither page has been activated yet, so neither report may emit helpChanged.
        first.report(QStringLiteral(" Nothing shown yet."));
        second.report(QStringLiteral(" Nothing shown yet."));
        QCOMPARE(firstHelp.count() + secondHelp.count(), 0);

        // Once first is selected, only its report emits: one signal carrying "Demo. One.", while
        // second's " Two." stays silent.
        first.activate();
        QVERIFY(session.isSelectedPage(&first));
        first.report(QStringLiteral(" One."));
        second.report(QStringLiteral(" Two."));
        QCOMPARE(firstHelp.count(), 1);
        QCOMPARE(firstHelp.last().first().toString(), QStringLiteral("Demo. One."));
        QCOMPARE(secondHelp.count(), 0);

        // Activating second takes the selection from first in the same session, so first's "
        // Three." adds nothing and its count stays at 1.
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
        // The destructor is run by hand because the storage is not freed; from here on the test
        // expects the session to have forgotten gone.
        gone->~DemoPage();
        auto *next = new (storage) DemoPage(&session);
        QSignalSpy help(next, &VireoPage::helpChanged);
        next->report(QStringLiteral(" Not shown."));
        // The results are captured before next is destroyed because a failing QVERIFY returns from
        // the function and would skip the destructor call.
        const bool selected = session.isSelectedPage(next);
        const int helpCount = help.count();
        next->~DemoPage();
        QVERIFY(!selected);
        QCOMPARE(helpCount, 0);
    }

    // Four rows cross a new or opened profile with the presence or absence of an output file.
    void saveTarget_data()
    {
        QTest::addColumn<bool>("withOutFile");
        QTest::addColumn<bool>("opened");
        QTest::newRow("new") << false << false;
        QTest::newRow("new, --outfile") << true << false;
        QTest::newRow("opened") << false << true;
        QTest::newRow("opened, --outfile") << true << true;
    }

    // "--outfile" wins over the profile file; nothing is unsaved at first.
    void saveTarget()
    {
        QFETCH(bool, withOutFile);
        QFETCH(bool, opened);
        QTemporaryDir dir;
        // Without an output file this is a null QString, and the session is expected to keep it
        // null, not merely empty.
        const QString outFile = withOutFile ? dir.filePath("out.xml") : QString();
        const QString profile = dir.filePath("site.xml");
        Registry registry;
        if (opened) {
            // The profile is copied into the temporary directory so that each row has its own
            // known path to compare with profilePath.
            QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/site.xml", profile));
            QCOMPARE(registry.loadProfile(profile), int(Ok));
        } else {
            // A profile that was never read from a file, so profilePath is expected to be empty.
            registry.setPlatform(Platform(0x400), "standard");
        }
        EditingSession session(&registry, EditorOptions{.outFile = outFile});
        QCOMPARE(session.outFile(), outFile);
        QCOMPARE(session.outFile().isNull(), !withOutFile);
        QCOMPARE(session.profilePath(), opened ? profile : QString());
        // In "opened, --outfile" the target is out.xml, not site.xml; in "opened" it is site.xml;
        // in "new" both sides are empty.
        QCOMPARE(session.saveTarget(), withOutFile ? outFile : session.profilePath());
        QVERIFY(!session.isModified());
    }

    // A profile read aside becomes the session's with a history of its own;
    // a reset nobody announced leaves work that was never saved.
    void replacedAndForeignResets()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        QSignalSpy modified(&session, &EditingSession::modifiedChanged);
        QSignalSpy replaced(&session, &EditingSession::profileReplaced);
        // An edit made through session.edits() is expected to set the modified flag and emit
        // modifiedChanged(true).
        QCOMPARE(session.edits()->setValue("root/Network/hostname", "changed"), int(Ok));
        QVERIFY(session.isModified());
        QCOMPARE(modified.last().first().toBool(), true);

        Registry aside;
        QCOMPARE(aside.loadProfile(TEST_DATA_DIR "/profiles/site.xml"), int(Ok));
        // After the replace the test expects exactly one profileReplaced, the flag cleared with
        // modifiedChanged(false), an empty undo stack, and a path and file stamp taken from the
        // profile loaded into aside.
        session.replaceProfile(aside);
        QCOMPARE(replaced.count(), 1);
        QVERIFY(!session.isModified());
        QCOMPARE(modified.last().first().toBool(), false);
        QCOMPARE(session.undoStack()->count(), 0);
        QCOMPARE(session.profilePath(), QStringLiteral(TEST_DATA_DIR "/profiles/site.xml"));
        QCOMPARE(session.profileFileStamp().path(), session.profilePath());

        // The result is not checked here; the edit only creates unsaved work before the reset.
        session.edits()->setValue("root/Network/hostname", "changed");
        // The platform is changed on the registry directly, not through the session, and the
        // unsaved work must still count as modified with nothing put on the undo stack.
        registry.setPlatform(Platform(0x200), "roro");
        QVERIFY(session.isModified());
        QCOMPARE(session.undoStack()->count(), 0);
    }
};

QTEST_MAIN(TestEditingSession)
#include "tst_editingsession.moc"
