/*
 * Tests the search side of the registry editor: a SettingsFilterProxyModel stacked on a
 * FavouritesProxyModel over a RegistryItemModel of the fixture's registry, plus
 * RegistrySearchCompleter and RegistrySearchLineEdit. Most tests build that chain bottom up and
 * attach a QAbstractItemModelTester to the filter, so any inconsistent model signal fails the
 * test, not just a wrong result. A search is judged three ways: the paths left shown,
 * matchCount(), and the order nextMatch() walks from no selection. Other cases change the
 * registry, reset or re-sort the source while a search stands, and check the completer's word list
 * and the keys of the search field.
 */
#include "registryeditor/favouritesproxymodel.h"
#include "registryeditor/registryitemmodel.h"
#include "registryeditor/registrysearchcompleter.h"
#include "registryeditor/registrysearchlineedit.h"
#include "registryeditor/settingsfilterproxymodel.h"
#include "registryfixture.h"

#include <tamarin.h>

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using namespace Tamarin;
using RegistryFixture::shownPaths;

// Every private slot below runs as a test; the _data slots feed their namesakes one row at a time.
class TestRegistrySearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Hides warnings logged under any qt.qpa category; only the output changes, no check
        // depends on it.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*.warning=false"));
    }

    // Every setting shown; depth changed, root/Network/mine created.
    void filterAndCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("onlyModified");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("count");
        // The rows "Next" selects, one after the other, from no selection.
        QTest::addColumn<QStringList>("steps");
        // An empty "shown" list with no text and no only-modified flag is read by the check in
        // filterAndCount as "the whole model", not "nothing".
        QTest::newRow("nothing asked: everything, nothing counted") << "" << false << QStringList{} << 0 << QStringList{};
        QTest::newRow("a name, with the directories above")
            << "depth" << false << QStringList{"root", "root/Display", "root/Display/depth"} << 1
            << QStringList{"root/Display/depth"};
        // Four steps for three matches: after the last match nextMatch wraps back to the first,
        // and the walk allows count + 1 steps so the wrap shows.
        QTest::newRow("any letter case; a path holds its directories' names")
            << "DISPLAY" << false
            << QStringList{"root", "root/Display", "root/Display/depth", "root/Display/resolution"} << 3
            << QStringList{"root/Display", "root/Display/depth", "root/Display/resolution", "root/Display"};
        // Only root/Display matches, through its description, so its children stay hidden: a
        // matching directory does not bring the settings inside it.
        QTest::newRow("a description") << "SCREEN" << false << QStringList{"root", "root/Display"} << 1
                                       << QStringList{"root/Display"};
        QTest::newRow("every word, in any order")
            << "ssid wifi" << false << QStringList{"root", "root/Network", "root/Network/Wifi", "root/Network/Wifi/ssid"}
            << 1 << QStringList{"root/Network/Wifi/ssid"};
        QTest::newRow("one word missing") << "ssid display" << false << QStringList{} << 0 << QStringList{};
        QTest::newRow("nothing matches") << "nowhere" << false << QStringList{} << 0 << QStringList{};
        // The two changes made in filterAndCount itself are the only modified nodes, so the walk
        // goes depth, mine and wraps to depth.
        QTest::newRow("only modified")
            << "" << true << QStringList{"root", "root/Display", "root/Display/depth", "root/Network", "root/Network/mine"}
            << 2 << QStringList{"root/Display/depth", "root/Network/mine", "root/Display/depth"};
        QTest::newRow("only modified, searched") << "mine" << true
                                                 << QStringList{"root", "root/Network", "root/Network/mine"} << 1
                                                 << QStringList{"root/Network/mine"};
        // Wifi exists, but nothing under it was changed, so with both conditions applied no row
        // remains.
        QTest::newRow("only modified, nothing changed there") << "wifi" << true << QStringList{} << 0 << QStringList{};
    }

    void filterAndCount()
    {
        QFETCH(QString, text);
        QFETCH(bool, onlyModified);
        QFETCH(QStringList, shown);
        QFETCH(int, count);
        QFETCH(QStringList, steps);
        Registry registry;
        RegistryFixture::fill(registry);
        // Each change is committed before the models are built, so the filter starts from a
        // registry that already holds them.
        QCOMPARE(registry.set("root/Display/depth", "32", ParamValue), int(Ok));
        QCOMPARE(registry.commit("root/Display/depth"), int(Ok));
        QCOMPARE(registry.create("root/Network/mine", TypeString), int(Ok));
        QCOMPARE(registry.commit("root/Network/mine"), int(Ok));
        RegistryItemModel model;
        model.setRegistry(&registry);
        FavouritesProxyModel favourites;
        favourites.setSourceModel(&model);
        // Show-all makes the favourites proxy pass every setting, so the expected paths do not
        // depend on which settings are favourites.
        favourites.setShowAll(true);
        SettingsFilterProxyModel filter;
        filter.setSourceModel(&favourites);
        // Built before the search is set, so the tester also watches the filter's own reaction to
        // setSearchText and setOnlyModified.
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setSearchText(text);
        filter.setOnlyModified(onlyModified);
        // Example: for the first row, text is empty, the flag is false and shown is empty, so the
        // filter must show exactly the paths of the unfiltered model.
        QCOMPARE(shownPaths(filter), shown.isEmpty() && text.isEmpty() && !onlyModified ? shownPaths(model) : shown);
        QCOMPARE(filter.matchCount(), count);
        QStringList visited;
        // An invalid index stands for no selection; with no match at all it must give an invalid
        // index, so the walk records nothing.
        QModelIndex at = filter.nextMatch({});
        // At most count + 1 steps, so a nextMatch that never returns an invalid index cannot loop
        // forever. With one match, as in "depth", nextMatch from it gives an invalid index and the
        // walk stops after one entry; with two or more it wraps once.
        for (int step = 0; at.isValid() && step <= count; ++step) {
            visited << at.data(RegistryItemModel::PathRole).toString();
            at = filter.nextMatch(at);
        }
        QCOMPARE(visited, steps);
    }

    // The count and the rows follow the registry while a search stands.
    void matchesFollowTheRegistry()
    {
        // Show-all stays off here, so the favourites proxy decides which directories the source
        // holds.
        Registry registry;
        RegistryFixture::fill(registry);
        RegistryItemModel model;
        model.setRegistry(&registry);
        FavouritesProxyModel favourites;
        favourites.setSourceModel(&model);
        SettingsFilterProxyModel filter;
        filter.setSourceModel(&favourites);
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setOnlyModified(true);
        // The fixture's registry starts with nothing modified, so the only-modified filter begins
        // empty.
        QCOMPARE(filter.matchCount(), 0);
        // Connected after the initial state is checked, so only the reaction to later registry
        // changes is counted.
        QSignalSpy changed(&filter, &SettingsFilterProxyModel::matchesChanged);

        // A change of value makes a setting modified; a reset takes it back.
        QCOMPARE(registry.set("root/Display/resolution", "1024x768", ParamValue), int(Ok));
        QCOMPARE(registry.commit("root/Display/resolution"), int(Ok));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(filter.matchCount(), 1);
        QCOMPARE(shownPaths(filter), (QStringList{"root", "root/Display", "root/Display/resolution"}));
        // Removing a setting that the defaults provide brings back its default value; it stays in
        // the registry, only its modified state goes.
        QCOMPARE(registry.remove("root/Display/resolution"), int(Ok));
        QCOMPARE(registry.commit("root/Display/resolution"), int(Ok));
        QCOMPARE(filter.matchCount(), 0);
        QVERIFY(shownPaths(filter).isEmpty());

        // A node created below a directory that was not shown brings it.
        QCOMPARE(registry.create("root/Network/Wifi/extra/", TypeString), int(Ok));
        QCOMPARE(registry.commit("root/Network/Wifi/extra"), int(Ok));
        // Network and Wifi come back only as ancestors of the new node.
        QCOMPARE(shownPaths(filter), (QStringList{"root", "root/Network", "root/Network/Wifi", "root/Network/Wifi/extra"}));
        // Row 0 at each level leads from root down through Network and Wifi to extra, the only
        // node left, and that node is a match.
        QVERIFY(filter.isMatch(filter.index(0, 0, filter.index(0, 0, filter.index(0, 0, filter.index(0, 0))))));
        // root is shown only to carry the path down to the match, so isMatch is false for it.
        QVERIFY(!filter.isMatch(filter.index(0, 0)));
    }

    // A view that reads the filter while its source is being reset or laid
    // out anew (as a tree view keeping its state does) must not leave the
    // next, narrower search looking among rows of the source as it was.
    void narrowerSearchAfterAChangeReadMidway_data()
    {
        // True tests a reset of the source, false a layout change.
        QTest::addColumn<bool>("showAllChange");
        QTest::newRow("reset: all settings shown") << true;
        QTest::newRow("layout: rows sorted anew") << false;
    }

    void narrowerSearchAfterAChangeReadMidway()
    {
        QFETCH(bool, showAllChange);
        Registry registry;
        RegistryFixture::fill(registry);
        RegistryItemModel model;
        model.setRegistry(&registry);
        FavouritesProxyModel favourites;
        favourites.setSourceModel(&model);
        // Starting from the opposite of the change means the later setShowAll(true) really
        // switches, and so resets the favourites model; in the layout case show-all is on from the
        // start.
        favourites.setShowAll(!showAllChange);
        SettingsFilterProxyModel filter;
        filter.setSourceModel(&favourites);
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A single letter matches widely, so the later "ss" can only narrow the rows.
        filter.setSearchText(QStringLiteral("s"));
        QVERIFY(filter.matchCount() > 0);

        // Reading matchCount from inside the about-to signals makes the filter compute its matches
        // while the source is still in its old state.
        auto readMidway = [&filter] { filter.matchCount(); };
        connect(&filter, &QAbstractItemModel::modelAboutToBeReset, &filter, readMidway);
        connect(&filter, &QAbstractItemModel::layoutAboutToBeChanged, &filter, readMidway);
        if (showAllChange)
            favourites.setShowAll(true);
        else
            favourites.sort(0, Qt::DescendingOrder);
        filter.setSearchText(QStringLiteral("ss"));

        // A filter built only after the change is the reference: it never saw the source as it was
        // before.
        SettingsFilterProxyModel fresh;
        fresh.setSourceModel(&favourites);
        fresh.setSearchText(QStringLiteral("ss"));
        QCOMPARE(shownPaths(filter), shownPaths(fresh));
        QCOMPARE(filter.matchCount(), fresh.matchCount());
        // Makes sure the two filters agree on a real result and not on two empty ones.
        QVERIFY(shownPaths(filter).contains(QStringLiteral("root/Network/Wifi/ssid")));
    }

    void wordsFollowTheModel()
    {
        Registry registry;
        RegistryFixture::fill(registry);
        RegistryItemModel model;
        model.setRegistry(&registry);
        FavouritesProxyModel favourites;
        favourites.setSourceModel(&model);
        // Built on the favourites proxy with show-all off, so only favourite settings and their
        // directories give words.
        RegistrySearchCompleter completer(&favourites);
        // Capitals sort first, as QString compares by code unit: "Security" comes before
        // "adminHash".
        QCOMPARE(completer.words(), (QStringList{"Display", "Security", "adminHash", "connections", "depth",
                                                 "resolution", "root", "vncPassword"}));

        // A filter switch, an insertion and a removal rebuild the words. Names
        // spelled alike are offered once; spelled differently, in lower case.
        favourites.setShowAll(true);
        QVERIFY(completer.words().contains("Wifi"));
        // "wifi" differs from the existing "Wifi" only in case, so the list keeps one word, in
        // lower case.
        QCOMPARE(registry.create("root/Network/wifi", TypeString), int(Ok));
        QCOMPARE(registry.commit("root/Network/wifi"), int(Ok));
        QVERIFY(completer.words().contains("wifi"));
        QVERIFY(!completer.words().contains("Wifi"));
        // "mode" already names root/Network/mode; a second node of that name still gives one word.
        QCOMPARE(registry.create("root/Display/mode/", TypeString), int(Ok));
        QCOMPARE(registry.commit("root/Display/mode"), int(Ok));
        QCOMPARE(completer.words().count("mode"), 1);
        // Once the lower-case node is gone, only "Wifi" is left, so the word returns as spelled.
        QCOMPARE(registry.remove("root/Network/wifi"), int(Ok));
        QCOMPARE(registry.commit("root/Network/wifi"), int(Ok));
        QVERIFY(completer.words().contains("Wifi"));
        QVERIFY(!completer.words().contains("wifi"));
        // The list stays in QString order after every rebuild.
        QVERIFY(std::is_sorted(completer.words().cbegin(), completer.words().cend()));
    }

    void typingOffersWordsContainingTheText()
    {
        Registry registry;
        RegistryFixture::fill(registry);
        RegistryItemModel model;
        model.setRegistry(&registry);
        // Built on the item model directly, with no favourites proxy, so every setting of the
        // registry gives a word.
        auto *completer = new RegistrySearchCompleter(&model);
        // With case ignored, "AS" matches the "as" inside adminHash and vncPassword.
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        RegistrySearchLineEdit field;
        field.setCompleter(completer);
        // QLineEdit::setCompleter does not take ownership, so the field is made the completer's
        // parent and deletes it.
        completer->setParent(&field);
        // The popup can only become visible once the field is on screen.
        field.show();

        QTest::keyClicks(&field, "AS");
        QVERIFY(completer->popup()->isVisible());
        QStringList offered;
        // Reads every offered completion by making each row current in turn.
        for (int row = 0; row < completer->completionCount(); ++row) {
            completer->setCurrentRow(row);
            offered << completer->currentCompletion();
        }
        QCOMPARE(offered, (QStringList{"adminHash", "vncPassword"}));
        // No word is taken unless chosen: Return stays the field's own.
        QVERIFY(!completer->popup()->currentIndex().isValid());
        QSignalSpy returned(&field, &QLineEdit::returnPressed);
        // Return with no row chosen goes to the field: returnPressed fires once, the popup closes
        // and the text stays as typed.
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(returned.count(), 1);
        QVERIFY(!completer->popup()->isVisible());
        QCOMPARE(field.text(), QStringLiteral("AS"));

        // Nothing contains the text: no list.
        QTest::keyClicks(&field, "zz");
        QVERIFY(!completer->popup()->isVisible());

        // Choosing a word puts it in the field, all selected.
        emit completer->activated(QStringLiteral("depth"));
        QCOMPARE(field.text(), QStringLiteral("depth"));
        QCOMPARE(field.selectedText(), QStringLiteral("depth"));

        // Escape empties the field.
        QTest::keyClick(&field, Qt::Key_Escape);
        QCOMPARE(field.text(), QString());
    }
};

// Creates the application object the widgets need and runs every private slot of the class.
QTEST_MAIN(TestRegistrySearch)
#include "tst_registrysearch.moc"
