/*
 * Tests the registry editor page's title, its lazily built frame, the HTML help it gives for the
 * tree selection, the messages of the show-all filter, and the search focus. Each test builds a
 * Registry, often filled by the shared fixture, wraps it in an EditingSession, and creates a page
 * over the session. Tests that select nodes call activate() first. Help text is read through
 * helpText() and followed through the helpChanged signal, and the fixture's select, tree and part
 * helpers reach the page's inner widgets by path or object name.
 */
#include "registryeditor/registryeditorframe.h"
#include "registryeditor/registryeditorpage.h"
#include "registryfixture.h"
#include "shared/editingsession.h"

#include <accordion.h>
#include <accordionitem.h>
#include <tamarin.h>

#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using namespace Tamarin;
using namespace RegistryFixture;

class TestRegistryEditorPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Default sets are read from the test data folder. Two warning categories that reading the
        // test data may raise are silenced.
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.defaults.warning=false\ntamarin.kits.warning=false"));
    }

    void titles()
    {
        Registry registry;
        EditingSession session(&registry);
        RegistryEditorPage page(&session);
        QCOMPARE(page.title(), QStringLiteral("Registry"));
        // The page has no description line.
        QCOMPARE(page.description(), QString());
        // The frame is built when the page is first shown.
        QCOMPARE(page.accordion()->items().size(), 0);
        page.show();
        // Showing the page creates exactly one accordion item, the registry editor frame.
        QCOMPARE(page.accordion()->items().size(), 1);
        QCOMPARE(page.accordion()->currentItem()->content()->title(), QStringLiteral("Registry Editor"));
        QVERIFY(page.accordion()->currentItem()->content()->icon().isNull());
    }

    void helpDescribesTheSelection_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("help");
        QTest::newRow("directory, description escaped")
            << "root/Display" << "<p>directory: <b>Display</b></p><p>Screen &lt;b&gt;&amp; more</p><br>";
        // For a setting, the help is a table of its type, allowed values, default and regexp, in
        // that order.
        QTest::newRow("setting with its default and what it allows")
            << "root/Display/depth"
            << "<p>setting: <b>depth</b></p><table><tr><td>type:</td><td>number</td></tr>"
               "<tr><td>allowed:</td><td>one of: 16, 24, 32</td></tr><tr><td>default:</td><td>24</td>"
               "</tr><tr><td>regexp:</td><td>(16|24|32)</td></tr></table><br>";
        QTest::newRow("a secret default is masked")
            << "root/Security/vncPassword"
            << "<p>setting: <b>vncPassword</b></p><table><tr><td>type:</td><td>rc4</td></tr>"
               "<tr><td>allowed:</td><td>a password</td></tr><tr><td>default:</td><td>********</td>"
               "</tr><tr><td>regexp:</td><td></td></tr></table><br>";
    }

    void helpDescribesTheSelection()
    {
        QFETCH(QString, path);
        QFETCH(QString, help);
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryEditorPage page(&session);
        page.activate();
        // The spy is created after activation, so it records only emissions caused by the
        // selection.
        QSignalSpy helpChanged(&page, &RegistryEditorPage::helpChanged);
        QVERIFY(select(page, path));
        // Only the start of the help is compared, since more text may follow the expected part.
        QVERIFY2(page.helpText().startsWith(help), qPrintable(page.helpText()));
        QVERIFY(!helpChanged.isEmpty());
        // The last emission carries the same text that helpText() returns.
        QCOMPARE(helpChanged.last().at(0).toString(), page.helpText());
    }

    void generalHelpAndFilterMessages()
    {
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryEditorPage page(&session);
        page.activate();
        QVERIFY(select(page, "root"));
        QVERIFY(page.helpText().startsWith("<p><b>Registry Editor</b></p><p>Here is a selection"));
        QVERIFY(page.helpText().contains("<p>The right-click menu gives you access to a few actions.  Note:"));
        QVERIFY(page.helpText().contains("F2 or Return edits the selected setting"));
        // Nothing selected: the general help too.
        tree(page)->selectionModel()->clearSelection();
        QVERIFY(page.helpText().startsWith("<p><b>Registry Editor</b></p><p>Here is a selection"));

        auto *showAll = part<QCheckBox>(page, "showAllSettings");
        QCOMPARE(showAll->text(), QStringLiteral("Show all settings"));
        showAll->setChecked(true);
        // Toggling the checkbox replaces the help with a message about the filter, one for each
        // state.
        QCOMPARE(page.helpText(), QStringLiteral("All registry settings are now visible.<br>"));
        showAll->setChecked(false);
        QCOMPARE(page.helpText(), QStringLiteral("Filtered out settings to keep most useful settings.<br>"));

        // Another page shown: the sidebar is left alone.
        session.setSelectedPage(nullptr);
        QSignalSpy helpChanged(&page, &RegistryEditorPage::helpChanged);
        QVERIFY(select(page, "root/Display"));
        QCOMPARE(helpChanged.count(), 0);
    }

    // What Ctrl+F asks of the page: the cursor in the search field, what was
    // searched before selected for a new search.
    void focusSearch()
    {
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryEditorPage page(&session);
        page.show();
        // Keyboard focus only lands in an active window, so the test waits for activation before
        // checking hasFocus.
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.focusSearch();
        auto *search = part<QLineEdit>(page, "searchField");
        QVERIFY(search);
        QVERIFY(search->hasFocus());

        search->setText("depth");
        search->clearFocus();
        // Called again after text was typed, focusSearch selects the whole previous search.
        page.focusSearch();
        QVERIFY(search->hasFocus());
        QCOMPARE(search->selectedText(), QStringLiteral("depth"));
    }
};

QTEST_MAIN(TestRegistryEditorPage)
#include "tst_registryeditorpage.moc"
