/*
 * Tests the finish page of the profile editor by driving a FinishPage over an EditingSession and a
 * Registry, which is either loaded from a fixture profile or set to a bare platform. Each case
 * builds the registry and wraps it in a session whose options carry the optional output file. It
 * then calls refresh, as happens when the page becomes current, and inspects child widgets found
 * by object name. Helpers find a row of the grouped change or problem list by heading and cells,
 * and dump the model for failure messages. Another helper presses Return on a row to hear which
 * signal the session emits.
 */
#include "finish/finishpage.h"
#include "shared/editingsession.h"
#include "shared/groupedlistview.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
#include <tamarin.h>

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

namespace {

// A file that cannot be opened reads as an empty array, so a missing save target compares as empty
// instead of failing here.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Searches every descendant button of the page and returns the first whose text is exactly equal,
// or null when none is.
QPushButton *button(const FinishPage &page, const QString &text)
{
    for (QPushButton *candidate : page.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Edits through the session's edits object, the route whose change the tests undo and redo and
// which marks the session modified, unlike the Registry overload below.
void change(EditingSession &session)
{
    // A failing QCOMPARE here returns only from this helper; the calling test keeps running past
    // the call.
    QCOMPARE(session.edits()->setValue("root/Network/hostname", "changed"), int(Ok));
}

// A profile as read, before the page's session edits it.
void change(Registry &registry, const QString &hostname = QStringLiteral("changed"))
{
    // The value is set, then committed, both checked against Ok.
    QCOMPARE(registry.set("root/Network/hostname", hostname, ParamValue), int(Ok));
    QCOMPARE(registry.commit("root/Network/hostname"), int(Ok));
}

QString withoutIds(QString text)
{
    // Matches a braced run of 36 lowercase hex digits and dashes, so a generated list-entry path
    // ending in such a run reads ".../connections/{id}" and rows compare the same on every run;
    // static, so it is built once.
    static const QRegularExpression id(QStringLiteral("\\{[0-9a-f-]{36}\\}"));
    return text.replace(id, QStringLiteral("{id}"));
}

// The row of a grouped list under heading (its title without the count)
// whose cells read line, cells joined by " | "; a cell "*" matches any text.
QModelIndex findRow(const QAbstractItemModel *model, const QString &heading, const QString &line)
{
    // A line "a | * | c" gives three expected cells, one per model column.
    const QStringList expected = line.split(QStringLiteral(" | "));
    for (int group = 0; group < model->rowCount(); ++group) {
        const QModelIndex title = model->index(group, 0);
        // A group qualifies only when its title begins with heading followed by " (", so "Changed
        // settings" matches "Changed settings (3)" and no title that merely starts with the same
        // words.
        if (!title.data().toString().startsWith(heading + QStringLiteral(" (")))
            continue;
        for (int row = 0; row < model->rowCount(title); ++row) {
            // A line with a different number of cells than the model has columns never matches,
            // whatever its wildcards.
            bool matches = expected.size() == model->columnCount();
            for (int column = 0; matches && column < model->columnCount(); ++column) {
                // Ids are masked in each cell before comparing, so expected lines write "{id}".
                const QString cell = withoutIds(model->index(row, column, title).data().toString());
                matches = expected.at(column) == QLatin1String("*") || expected.at(column) == cell;
            }
            if (matches)
                return model->index(row, 0, title);
        }
    }
    // An invalid index when nothing matches; callers pass it to QVERIFY2 with the dump as message.
    return {};
}

// Renders the two-level model as text: each group title on its own line, then its rows indented by
// two spaces with cells joined by " | " and ids masked in the rows.
QString dump(const QAbstractItemModel *model)
{
    QStringList lines;
    for (int group = 0; group < model->rowCount(); ++group) {
        const QModelIndex title = model->index(group, 0);
        lines << title.data().toString();
        for (int row = 0; row < model->rowCount(title); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column, title).data().toString();
            lines << QStringLiteral("  ") + withoutIds(cells.join(QStringLiteral(" | ")));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Where activating a row leads, as the session hears it: "setting PATH",
// "file PATH", "platform" or nothing.
QString goesTo(EditingSession &session, GroupedListView *view, const QModelIndex &index)
{
    QString target;
    // The context object owns the three connections, so they are dropped when it goes out of scope
    // at return and the lambdas never write to target afterwards.
    QObject context;
    QObject::connect(&session, &EditingSession::showSetting, &context,
                     [&target](const QString &path) { target = "setting " + withoutIds(path); });
    QObject::connect(&session, &EditingSession::showFile, &context, [&target](const QString &path) { target = "file " + path; });
    QObject::connect(&session, &EditingSession::showPlatform, &context, [&target] { target = "platform"; });
    // Return on the current index activates it; if no signal fires, target stays a null QString,
    // which compares equal to QString().
    view->setCurrentIndex(index);
    QTest::keyClick(view, Qt::Key_Return);
    return target;
}

} // namespace

// Every case runs twice: without "--outfile", and with one.
class TestFinishPage : public QObject
{
    Q_OBJECT

private slots:
    // Global data: each test function runs once per row, and init reads the row's withOutFile.
    void initTestCase_data()
    {
        QTest::addColumn<bool>("withOutFile");
        QTest::newRow("no --outfile") << false;
        QTest::newRow("--outfile") << true;
    }

    void initTestCase()
    {
        // Test mode points the standard locations at test directories, so the run leaves the
        // user's own settings alone.
        QStandardPaths::setTestModeEnabled(true);
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    void init()
    {
        QFETCH_GLOBAL(bool, withOutFile);
        // Every case reuses the same out.xml in the shared m_outDir, so the next line deletes any
        // copy an earlier case wrote; otherwise "a file that does not exist yet" would be false
        // from the second case on.
        m_outFile = withOutFile ? m_outDir.filePath("out.xml") : QString();
        QFile::remove(m_outDir.filePath("out.xml"));
    }

    // The button is enabled while there is something to write: unsaved
    // changes, or a file to save to that does not exist yet. It follows
    // each change at once, without the page being shown again.
    void saveButtonFollowsTheWork_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("new profile") << false;
        QTest::newRow("opened profile") << true;
    }

    void saveButtonFollowsTheWork()
    {
        QFETCH(bool, opened);
        QTemporaryDir dir;
        const QString path = dir.filePath("site.xml");
        // QFile::copy carries over the fixture's permissions, so the copy is made owner-writable
        // before the save writes over it.
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/site.xml", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Registry registry;
        if (opened)
            QCOMPARE(registry.loadProfile(path), int(Ok));
        else
            registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry, options());
        FinishPage page(&session);
        page.refresh(); // as each time the page becomes current
        QPushButton *save = button(page, "Save Profile");
        // With nothing edited, only an out file that does not exist yet gives the button work to
        // do.
        QCOMPARE(save->isEnabled(), !m_outFile.isEmpty());
        change(session);
        QVERIFY(save->isEnabled());
        // Undo brings back the unmodified state and the button follows without a refresh; redo
        // restores the change for the save below.
        session.undoStack()->undo();
        QCOMPARE(save->isEnabled(), !m_outFile.isEmpty());
        session.undoStack()->redo();

        // Saved, there is nothing left to write.
        ScopedDialogs dialogs;
        // Only a new profile without an out file has nowhere to write, so only then is a file name
        // queued as the answer to the save dialog.
        if (!opened && m_outFile.isEmpty())
            dialogs->answerFile(dir.filePath("new.xml"));
        save->click();
        // All queued answers were consumed, so the dialog was asked exactly when an answer was
        // queued.
        QCOMPARE(dialogs->pendingAnswers(), 0);
        QVERIFY(!session.isModified());
        QVERIFY(!save->isEnabled());
        // The out file wins over the opened path; a new profile without one goes to the answered
        // new.xml.
        const QString target = !m_outFile.isEmpty() ? m_outFile : opened ? path : dir.filePath("new.xml");
        QVERIFY(readAll(target).contains("changed"));
    }

    // The change list over the review fixture and a few edits: each kind of
    // row, masked secrets and where each row leads.
    void changeList_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("target");
        QTest::newRow("changed setting")
            << "Changed settings" << "root/Network/hostname | * | (empty) | site-42"
            << "setting root/Network/hostname";
        // 5.0.0 refuses a depth of 32: the profile read leaves it empty.
        QTest::newRow("refused when read") << "Changed settings"
                                           << "root/Display/colorDepth | Colour depth in bits per pixel. | 24 | (empty)"
                                           << "setting root/Display/colorDepth";
        // The password set in changeList appears only as asterisks in the new-value cell.
        QTest::newRow("secret masked") << "Changed settings" << "root/auto-update/password | Password on the server, stored enciphered. | (empty) | ********"
                                       << "setting root/auto-update/password";
        QTest::newRow("created directory") << "Created settings" << "root/Custom |  | (none) | directory"
                                           << "setting root/Custom";
        QTest::newRow("created key") << "Created settings" << "root/Custom/token |  | (none) | abc"
                                     << "setting root/Custom/token";
        QTest::newRow("key in place of a directory")
            << "Removed settings" << "root/SCIM | Input methods for languages written with many characters. | directory | (removed)" << "setting root/SCIM";
        QTest::newRow("created list entry")
            << "Created list entries" << "root/ConnectionType/xen/connections/{id} | * | (none) | new entry"
            << "setting root/ConnectionType/xen/connections/{id}";
        QTest::newRow("attached file") << "Attached files"
                                       << "/etc/motd | file attached | (none) | 20 Bytes, owner 0, group 0, mode 644"
                                       << "file /etc/motd";
        QTest::newRow("file with a relative path")
            << "Attached files" << "notes.txt | file attached | (none) | 3 Bytes, owner 0, group 0, mode 644"
            << "file notes.txt";
        QTest::newRow("default connection")
            << "Default connection"
            << "root/ConnectionType/xen/connections/{id} | The connection the client starts with | none | xen, server xen.example.com"
            << "setting root/ConnectionType/xen/connections/{id}";
    }

    void changeList()
    {
        QFETCH(QString, heading);
        QFETCH(QString, line);
        QFETCH(QString, target);
        Registry registry;
        QCOMPARE(registry.loadProfile(TEST_DATA_DIR "/profiles/review.xml"), int(Ok));
        change(registry, "site-42"); // unchanged: the profile's own value
        QCOMPARE(registry.set("root/auto-update/password", "hunter2", ParamValue), int(Ok));
        registry.commit("root/auto-update/password");
        QString server = "xen.example.com";
        QVERIFY(DefaultConnection(&registry).setDefaultConnection("xen", server));
        EditingSession session(&registry, options());
        FinishPage page(&session);
        page.refresh();
        auto *view = page.findChild<GroupedListView *>("changeList");
        // The tester checks the model's consistency from here on, so the second refresh is a model
        // reset under its checks.
        QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.refresh(); // a reset under the tester
        const QAbstractItemModel *model = view->model();
        const QModelIndex found = findRow(model, heading, line);
        QVERIFY2(found.isValid(), qPrintable(dump(model)));
        // found.parent() is the group title row.
        QCOMPARE(goesTo(session, view, found), target);
        // A heading leads nowhere.
        QCOMPARE(goesTo(session, view, found.parent()), QString());
    }

    // The problems over the same fixture: what the platform refuses or
    // lacks, in words, each leading to its place.
    void problems_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("target");
        QTest::newRow("value refused when the file was read")
            << "Values the platform refuses"
            << "root/Display/colorDepth | Value outside the allowed values | the opened file gives value \"32\" refused "
               "by its regular expression (result 3; type number, regular expression (16|24)); it was not taken, and "
               "saving writes what the editor shows"
            << "setting root/Display/colorDepth";
        QTest::newRow("setting the platform lacks")
            << "Settings the platform lacks"
            << "root/Custom/token | The platform has no such setting | the platform has no such setting"
            << "setting root/Custom/token";
        QTest::newRow("key where the platform has a directory")
            << "Settings the platform lacks"
            << "root/SCIM | A key where the platform has a directory, or the reverse | a directory in the platform, a "
               "key in the profile"
            << "setting root/SCIM";
        QTest::newRow("relative path") << "Attached files" << "notes.txt | Not an absolute path | not an absolute path"
                                       << "file notes.txt";
        QTest::newRow("unreadable permissions")
            << "Attached files"
            << "/etc/app.conf | A number that is not a number | Permissions \"99999999999999999999\" in the opened file "
               "is not a number; it was read as 0"
            << "file /etc/app.conf";
        QTest::newRow("missing server")
            << "Default connection"
            << "root/ConnectionType/freerdp/connections/{id}/server | The connection needs a server; none is set | "
               "the freerdp connection requires a server; none is set"
            << "setting root/ConnectionType/freerdp/connections/{id}/server";
    }

    void problems()
    {
        QFETCH(QString, heading);
        QFETCH(QString, line);
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString path = dir.filePath("review.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/review.xml", path));
        Registry registry;
        QCOMPARE(registry.loadProfile(path), int(Ok));
        // An empty server makes the freerdp default connection serverless, which yields the
        // "missing server" problem row.
        QString server;
        QVERIFY(DefaultConnection(&registry).setDefaultConnection("freerdp", server));
        EditingSession session(&registry, options());
        FinishPage page(&session);
        page.refresh();
        auto *view = page.findChild<GroupedListView *>("problemList");
        QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.refresh();
        // The problem list shows because problems exist; cleanProfile checks the hidden case.
        QVERIFY(!view->isHidden());
        const QModelIndex found = findRow(view->model(), heading, line);
        QVERIFY2(found.isValid(), qPrintable(dump(view->model())));
        QCOMPARE(goesTo(session, view, found), target);
        // Six problems: colorDepth, Custom/token, SCIM, notes.txt and /etc/app.conf from the
        // fixture, plus the serverless freerdp connection.
        QCOMPARE(page.findChild<QLabel *>("problemsCaption")->text(),
                 QStringLiteral("6 problems to look at before the profile goes to the clients:"));
    }

    // Saving asks about the problems the page lists, those found when the
    // file was read too; Cancel writes nothing.
    void saveAsksAboutTheProblemsListed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("review.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/review.xml", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Registry registry;
        QCOMPARE(registry.loadProfile(path), int(Ok));
        EditingSession session(&registry, options());
        FinishPage page(&session);
        // The edit before refresh gives the save something to write, so the question is reached.
        change(session);
        page.refresh();
        // The dump of the listed problems is kept to compare with what the question names.
        const QString listed = dump(page.findChild<GroupedListView *>("problemList")->model());
        const QString target = m_outFile.isEmpty() ? path : m_outFile;
        const QByteArray before = readAll(target);
        ScopedDialogs dialogs;
        // Cancel is the single queued answer; pendingAnswers 0 then shows the question was asked.
        dialogs->answerButton(QMessageBox::Cancel);
        button(page, "Save Profile")->click();
        QCOMPARE(dialogs->pendingAnswers(), 0);
        // Only the first question's text is checked against the listed paths.
        const QString asked = dialogs->asked.first().text;
        for (const char *where : {"root/Display/colorDepth", "root/Custom/token", "notes.txt", "/etc/app.conf"}) {
            QVERIFY2(listed.contains(where), where);
            QVERIFY2(asked.contains(where), where);
        }
        // Unchanged bytes and a still-modified session show that Cancel aborted the write.
        QCOMPARE(readAll(target), before);
        QVERIFY(session.isModified());
    }

    // What the opened file lost stays a problem only while the profile
    // still shows the loss.
    void lossesEndWhenMended()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("review.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/review.xml", path));
        Registry registry;
        QCOMPARE(registry.loadProfile(path), int(Ok));
        EditingSession session(&registry, options());
        FinishPage page(&session);
        page.refresh();
        // The model pointer is taken once and read again after the second refresh, so the test
        // relies on the page keeping the same model object across refreshes.
        const QAbstractItemModel *problems = page.findChild<GroupedListView *>("problemList")->model();
        QVERIFY(dump(problems).contains("root/Display/colorDepth"));
        QVERIFY(dump(problems).contains("/etc/app.conf"));
        // "16" is one of the values the (16|24) expression in the problem text allows.
        QVERIFY(session.edits()->setValue("root/Display/colorDepth", "16") == Ok);
        // Replaces the permissions that could not be read with a readable value, ending that loss.
        registry.files()->findFile("/etc/app.conf")->setPermissions(0x600);
        page.refresh();
        QVERIFY2(!dump(problems).contains("root/Display/colorDepth"), qPrintable(dump(problems)));
        QVERIFY(!dump(problems).contains("/etc/app.conf"));
    }

    void cleanProfile()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry, options());
        FinishPage page(&session);
        page.refresh();
        // A bare platform with no edits gives an empty change list, and the problem list's parent
        // panel is hidden.
        QCOMPARE(page.findChild<GroupedListView *>("changeList")->model()->rowCount(), 0);
        QVERIFY(page.findChild<QWidget *>("problemList")->parentWidget()->isHidden());
        QCOMPARE(page.findChild<QLabel *>("reviewSummary")->text(),
                 QStringLiteral("The profile changes nothing: its clients keep the defaults of 5.0.0 (standard) on "
                                "v820/v720/v810/v710/v705."));
        // A single registry change gives the "1 setting changed" count in the summary below.
        change(registry);
        page.refresh();
        QCOMPARE(page.findChild<QLabel *>("reviewSummary")->text(),
                 QStringLiteral("Compared with the defaults of 5.0.0 (standard) on v820/v720/v810/v710/v705: 1 setting "
                                "changed, created or removed."));
    }

    // The XML is written only when its tab is shown, and again after each
    // refresh while it is.
    void xmlTabFilledWhenOpened()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry, options());
        FinishPage page(&session);
        page.refresh();
        auto *tabs = page.findChild<QTabWidget *>("reviewTabs");
        auto *xml = page.findChild<QTextBrowser *>("xmlPreview");
        // remove('&') strips mnemonic markers the tab texts may carry.
        QCOMPARE(tabs->tabText(0).remove('&'), QStringLiteral("Changes"));
        QCOMPARE(tabs->tabText(1).remove('&'), QStringLiteral("XML"));
        // Nothing is rendered while the Changes tab is current.
        QVERIFY(xml->toPlainText().isEmpty());
        tabs->setCurrentWidget(xml);
        // Making the XML tab current writes it without another refresh.
        QVERIFY(xml->toPlainText().contains("<Version>5.0.0</Version>"));
        change(registry, "site-7");
        // A refresh while the XML tab is shown writes it again, now with the new hostname.
        page.refresh();
        QVERIFY(xml->toPlainText().contains("site-7"));
    }

private:
    // Only outFile is set; the other EditorOptions fields keep their defaults.
    EditorOptions options() const { return EditorOptions{.outFile = m_outFile}; }

    // Lives as long as the test object, across all cases and both global rows.
    QTemporaryDir m_outDir;
    QString m_outFile; // null in the rows without "--outfile"
};

// Generates main, building the application object the page's widgets need before running every
// case.
QTEST_MAIN(TestFinishPage)

#include "tst_finishpage.moc"
