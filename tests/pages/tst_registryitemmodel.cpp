/*
 * Tests the registry tree's item model, the favourites proxy, the settings filter proxy stacked
 * over it, and the item delegate, over a small defaults document loaded by the local fill. Models
 * chains model, favourites and filter with a QAbstractItemModelTester on each, so any inconsistent
 * structural signal fails the running test. Tests change the Registry directly with create, set or
 * remove followed by commit, and the models react only to the commit. Results are checked through
 * shownPaths, the model's roles and the delegate's style options. One test loads the shared
 * fixture instead, for its descriptions and secret.
 */
#include "registryeditor/favouritesproxymodel.h"
#include "registryeditor/registryitemdelegate.h"
#include "registryeditor/registryitemmodel.h"
#include "registryeditor/settingsfilterproxymodel.h"
#include "registryfixture.h"

#include <tamarin.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

using namespace Tamarin;
using RegistryFixture::shownPaths;

namespace {

// root/Display (favourite) {resolution (favourite), depth}, root/Network
// {mode, Wifi/ssid}, root/Expert (not favourite) {Tuning/turbo (favourite)}.
void fill(Registry &registry)
{
    // Shadows RegistryFixture::fill, since only shownPaths is imported by name. The shared fill is
    // called by its full name where its data is needed.
    const QByteArray defaults = R"(<TamarinReg><Namespace name="t"><NodeDir name="root">
      <NodeDir name="Display"><NodeKey name="resolution" favorite="true"><NodeParam name="value">auto</NodeParam></NodeKey>
        <NodeKey name="depth"><NodeParam name="value">24</NodeParam><NodeParam name="type">number</NodeParam></NodeKey></NodeDir>
      <NodeDir name="Network"><NodeKey name="mode"><NodeParam name="value">dhcp</NodeParam></NodeKey>
        <NodeDir name="Wifi"><NodeKey name="ssid"/></NodeDir></NodeDir>
      <NodeDir name="Expert" favorite="false"><NodeDir name="Tuning"><NodeKey name="turbo" favorite="true"/></NodeDir></NodeDir>
    </NodeDir></Namespace></TamarinReg>)";
    // QBuffer needs a non-const QByteArray, so the const defaults are copied first.
    QByteArray document = defaults;
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    registry.loadDefaults(&buffer, QStringLiteral("fixture"));
}

// The item model with both proxies over it, each checked by Qt's tester.
struct Models
{
    explicit Models(Registry *registry)
    {
        // Members are built in declaration order before this body runs. The three testers are
        // therefore already watching when the registry and the source models are set.
        model.setRegistry(registry);
        favourites.setSourceModel(&model);
        filter.setSourceModel(&favourites);
    }

    RegistryItemModel model;
    FavouritesProxyModel favourites;
    SettingsFilterProxyModel filter;
    QAbstractItemModelTester modelTester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester favouritesTester{&favourites, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester filterTester{&filter, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

} // namespace

class TestRegistryItemModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tamarin.kits.warning=false")); }

    void favouritesAndShowAll()
    {
        Registry registry;
        fill(registry);
        Models models(&registry);
        // By default only favourites show: Display and resolution, under root. Expert is marked as
        // not a favourite, so turbo below it stays hidden.
        QCOMPARE(shownPaths(models.filter), (QStringList{"root", "root/Display", "root/Display/resolution"}));
        // The source model holds all eleven nodes: root, Display, resolution, depth, Network,
        // mode, Wifi, ssid, Expert, Tuning and turbo.
        QCOMPARE(shownPaths(models.model).size(), 11);
        QVERIFY(!shownPaths(models.model).contains("tmp"));

        QSignalSpy resets(&models.filter, &QAbstractItemModel::modelReset);
        // Switching to show all resets the filter proxy once, after which it shows every path of
        // the source.
        models.favourites.setShowAll(true);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(shownPaths(models.filter), shownPaths(models.model));
        // Setting the same value again causes no further reset.
        models.favourites.setShowAll(true);
        QCOMPARE(resets.count(), 1);
    }

    // Every column and role of a few rows: the model says what the library
    // says, secrets masked where they are displayed.
    void columnsAndRoles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("display"); // name, value, default
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("favourite");
        QTest::addColumn<bool>("custom");
        // A directory has type -1 and empty value and default columns.
        QTest::newRow("directory") << "root/Network/Wifi" << QStringList{"Wifi", "", ""} << -1 << false << false << false;
        QTest::newRow("favourite key") << "root/Display/resolution" << QStringList{"resolution", "auto", "auto"}
                                       << int(TypeString) << false << true << false;
        // depth is committed as 32 at the start of the test, so its value and default columns
        // differ and it reads as modified.
        QTest::newRow("changed key") << "root/Display/depth" << QStringList{"depth", "32", "24"} << int(TypeNumber)
                                     << true << false << false;
        // A directory that holds a changed key counts as modified itself.
        QTest::newRow("directory holding a change")
            << "root/Display" << QStringList{"Display", "", ""} << -1 << true << false << false;
        // A key the user created is custom and counts as a favourite. Its value is masked, and its
        // default column reads "(custom)".
        QTest::newRow("secret, masked") << "root/Network/secret" << QStringList{"secret", "********", "(custom)"}
                                        << int(TypeRc4) << true << true << true;
        QTest::newRow("not a favourite") << "root/Network/mode" << QStringList{"mode", "dhcp", "dhcp"} << int(TypeString)
                                         << false << false << false;
    }

    void columnsAndRoles()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, display);
        QFETCH(int, type);
        QFETCH(bool, modified);
        QFETCH(bool, favourite);
        QFETCH(bool, custom);
        Registry registry;
        fill(registry);
        QCOMPARE(registry.set("root/Display/depth", "32", ParamValue), int(Ok));
        QCOMPARE(registry.commit("root/Display/depth"), int(Ok));
        // The secret key is created and committed before its value is set and committed in a
        // second step.
        QCOMPARE(registry.create("root/Network/secret", TypeRc4), int(Ok));
        QCOMPARE(registry.commit("root/Network/secret"), int(Ok));
        QCOMPARE(registry.set("root/Network/secret", "pw", ParamValue), int(Ok));
        QCOMPARE(registry.commit("root/Network/secret"), int(Ok));
        RegistryItemModel model;
        model.setRegistry(&registry);
        const QModelIndex index = model.indexOfPath(path);
        QVERIFY(index.isValid());
        // Compares the display text of the name, value and default columns in turn.
        for (int column = 0; column < display.size(); ++column)
            QCOMPARE(index.siblingAtColumn(column).data().toString(), display.at(column));
        QCOMPARE(index.data(RegistryItemModel::TypeRole).toInt(), type);
        QCOMPARE(index.data(RegistryItemModel::ModifiedRole).toBool(), modified);
        QCOMPARE(index.data(RegistryItemModel::FavouriteRole).toBool(), favourite);
        QCOMPARE(index.data(RegistryItemModel::CustomRole).toBool(), custom);
        QCOMPARE(index.data(RegistryItemModel::PathRole).toString(), path);
        // DirectoryRole is true exactly for the rows whose type is negative.
        QCOMPARE(index.data(RegistryItemModel::DirectoryRole).toBool(), type < 0);
        // ValueRole returns the plain secret even though the display is masked.
        if (type == TypeRc4)
            QCOMPARE(index.data(RegistryItemModel::ValueRole).toString(), QStringLiteral("pw"));
    }

    void headersDescriptionsAndSearchText()
    {
        Registry registry;
        RegistryFixture::fill(registry);
        RegistryItemModel model;
        model.setRegistry(&registry);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Default"));
        const QModelIndex display = model.indexOfPath("root/Display");
        // The tooltip of the default column carries the raw description, unescaped.
        QCOMPARE(display.siblingAtColumn(2).data(Qt::ToolTipRole).toString(), QStringLiteral("Screen <b>& more"));
        QCOMPARE(display.data(RegistryItemModel::DescriptionRole).toString(), QStringLiteral("Screen <b>& more"));
        // The search text is the path with a leading slash and the description, joined by a
        // newline and lowercased: "root/Display" with "Screen <b>& more" becomes
        // "/root/display\nscreen <b>& more".
        QCOMPARE(display.data(RegistryItemModel::SearchTextRole).toString(), QStringLiteral("/root/display\nscreen <b>& more"));
        // A secret default is masked too; its plain form is a role of its own.
        const QModelIndex secret = model.indexOfPath("root/Security/vncPassword");
        QCOMPARE(secret.siblingAtColumn(2).data().toString(), QStringLiteral("********"));
        QCOMPARE(secret.data(RegistryItemModel::ValueRole).toString(), QStringLiteral("secret"));
        // Only the name column has children.
        QCOMPARE(model.rowCount(display.siblingAtColumn(1)), 0);
        QVERIFY(!model.index(0, 0, display.siblingAtColumn(1)).isValid());
    }

    // Structural changes through all three models, each checked by Qt's
    // model tester, in both modes of the favourites filter.
    void insertsRemovesAndResets_data()
    {
        QTest::addColumn<bool>("showAll");
        QTest::newRow("favourites") << false;
        QTest::newRow("all settings") << true;
    }

    void insertsRemovesAndResets()
    {
        QFETCH(bool, showAll);
        Registry registry;
        fill(registry);
        Models models(&registry);
        models.favourites.setShowAll(showAll);
        QSignalSpy inserted(&models.filter, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&models.filter, &QAbstractItemModel::rowsRemoved);

        // A new custom key under Network: with the favourites only, Network
        // itself appears, since what the user creates is always shown.
        QCOMPARE(registry.create("root/Network/Wifi/added", TypeString), int(Ok));
        // Creating a key does not reach the model until the commit.
        QVERIFY(!models.model.indexOfPath("root/Network/Wifi/added").isValid());
        QCOMPARE(registry.commit("root/Network/Wifi/added"), int(Ok));
        // At least one insertion is required, because the proxies may report the change in more
        // than one step.
        QVERIFY(inserted.count() >= 1);
        QVERIFY(shownPaths(models.filter).contains("root/Network/Wifi/added"));
        QVERIFY(shownPaths(models.filter).contains("root/Network"));

        // Below an explicitly hidden directory nothing shows with the filter.
        QCOMPARE(registry.create("root/Expert/Tuning/extra", TypeString), int(Ok));
        QCOMPARE(registry.commit("root/Expert/Tuning/extra"), int(Ok));
        // Expert is explicitly not a favourite, so a new key below it shows only when all settings
        // are shown.
        QCOMPARE(shownPaths(models.filter).contains("root/Expert/Tuning/extra"), showAll);

        // Removing the only custom node takes Network away again.
        QCOMPARE(registry.remove("root/Network/Wifi/added"), int(Ok));
        QCOMPARE(registry.commit("root/Network/Wifi/added"), int(Ok));
        QVERIFY(removed.count() >= 1);
        QVERIFY(!shownPaths(models.filter).contains("root/Network/Wifi/added"));
        // Without the custom key, nothing under Network is a favourite, so Network shows only when
        // all settings are shown.
        QCOMPARE(shownPaths(models.filter).contains("root/Network"), showAll);

        // A reset to defaults with removals and value changes in one commit.
        registry.create("root/Display/One/", TypeString);
        registry.commit("root/Display/One");
        registry.create("root/Display/Two", TypeString);
        registry.commit("root/Display/Two");
        registry.set("root/Display/depth", "8", ParamValue);
        registry.commit("root/Display/depth");
        QVERIFY(models.model.indexOfPath("root/Display/depth").data(RegistryItemModel::ModifiedRole).toBool());
        for (const QString child : {"One", "Two", "depth", "resolution"})
            registry.remove("root/Display/" + child);
        // All four removals reach the models in a single commit on the parent. Afterwards the
        // custom child is gone and Display no longer counts as modified.
        QCOMPARE(registry.commit("root/Display"), int(Ok));
        QVERIFY(!models.model.indexOfPath("root/Display/One").isValid());
        QVERIFY(!models.model.indexOfPath("root/Display").data(RegistryItemModel::ModifiedRole).toBool());

        // Resets nest when a profile read selects its platform.
        QSignalSpy resets(&models.filter, &QAbstractItemModel::modelReset);
        // The signals wrap setPlatform and fill, which reset the registry themselves. The nested
        // resets must reach the filter as one modelReset.
        emit registry.registryAboutToBeReset();
        registry.setPlatform(Platform(), "standard");
        fill(registry);
        emit registry.registryReset();
        QCOMPARE(resets.count(), 1);
        QVERIFY(models.model.indexOfPath("root/Display/resolution").isValid());
    }

    void delegateMarksChangesByMoreThanColour()
    {
        Registry registry;
        fill(registry);
        RegistryItemModel model;
        model.setRegistry(&registry);
        // The subclass exposes the protected initStyleOption, so the style chosen for each index
        // can be inspected directly.
        struct Probe : RegistryItemDelegate {
            using RegistryItemDelegate::RegistryItemDelegate;
            QStyleOptionViewItem optionFor(const QModelIndex &index) const
            {
                QStyleOptionViewItem option;
                initStyleOption(&option, index);
                return option;
            }
        } probe;

        const QModelIndex depth = model.indexOfPath("root/Display/depth");
        const QModelIndex display = model.indexOfPath("root/Display");
        // An unchanged key is neither bold nor marked with an icon, while a directory carries an
        // icon of its own.
        QVERIFY(!probe.optionFor(depth).font.bold());
        QVERIFY(probe.optionFor(depth).icon.isNull());
        QVERIFY(!probe.optionFor(display).icon.isNull());
        QCOMPARE(registry.set("root/Display/depth", "32", ParamValue), int(Ok));
        QCOMPARE(registry.commit("root/Display/depth"), int(Ok));
        // After the change the whole row is bold, and the icon appears only in the name column.
        QVERIFY(probe.optionFor(depth).font.bold());
        QVERIFY(probe.optionFor(depth.siblingAtColumn(1)).font.bold());
        QVERIFY(!probe.optionFor(depth).icon.isNull());
        QVERIFY(probe.optionFor(depth.siblingAtColumn(1)).icon.isNull());
        QVERIFY(probe.optionFor(display).font.bold());
        // The parent directory is bold, and its text in inactive windows is green, (0, 150, 0).
        // Network, which holds no change, stays plain.
        QCOMPARE(probe.optionFor(display).palette.color(QPalette::Inactive, QPalette::Text), QColor(0, 150, 0));
        QVERIFY(!probe.optionFor(model.indexOfPath("root/Network")).font.bold());
    }
};

QTEST_MAIN(TestRegistryItemModel)
#include "tst_registryitemmodel.moc"
