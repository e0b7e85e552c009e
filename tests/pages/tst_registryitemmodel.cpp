#include "registryeditor/registryitemdelegate.h"
#include "registryeditor/registryitemmodel.h"

#include <tamarin.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTreeView>

using namespace Tamarin;

namespace {

// root/Display (favourite) {resolution (favourite), depth}, root/Network
// {mode, Wifi/ssid}, root/Expert (not favourite) {Tuning/turbo (favourite)}.
void fill(Registry &registry)
{
    const QByteArray defaults = R"(<TamarinReg><Namespace name="t"><NodeDir name="root">
      <NodeDir name="Display"><NodeKey name="resolution" favorite="true"><NodeParam name="value">auto</NodeParam></NodeKey>
        <NodeKey name="depth"><NodeParam name="value">24</NodeParam><NodeParam name="type">number</NodeParam></NodeKey></NodeDir>
      <NodeDir name="Network"><NodeKey name="mode"><NodeParam name="value">dhcp</NodeParam></NodeKey>
        <NodeDir name="Wifi"><NodeKey name="ssid"/></NodeDir></NodeDir>
      <NodeDir name="Expert" favorite="false"><NodeDir name="Tuning"><NodeKey name="turbo" favorite="true"/></NodeDir></NodeDir>
    </NodeDir></Namespace></TamarinReg>)";
    QByteArray document = defaults;
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    registry.loadDefaults(&buffer, QStringLiteral("fixture"));
}

QStringList shownPaths(const RegistryItemModel &model, const QModelIndex &parent = {})
{
    QStringList paths;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        paths << model.node(child)->path();
        paths << shownPaths(model, child);
    }
    return paths;
}

} // namespace

class TestRegistryItemModel : public QObject
{
    Q_OBJECT

private slots:
    void favouritesFilterAndSwitch()
    {
        Registry registry;
        fill(registry);
        RegistryItemModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRegistry(&registry);
        QCOMPARE(shownPaths(model), (QStringList{"/root", "/root/Display", "/root/Display/resolution"}));

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.showFavoriteSettings(false);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(shownPaths(model).size(), 11);
        QVERIFY(!shownPaths(model).contains("/tmp"));
        model.showFavoriteSettings(false);
        QCOMPARE(resets.count(), 1);
    }

    void lookupsAndData()
    {
        Registry registry;
        fill(registry);
        RegistryItemModel model;
        model.setRegistry(&registry);
        model.showFavoriteSettings(false);
        const QModelIndex ssid = model.indexOfPath("/root/Network/Wifi/ssid");
        QVERIFY(ssid.isValid());
        QCOMPARE(model.data(ssid).toString(), QStringLiteral("ssid"));
        QCOMPARE(model.data(ssid.parent(), Qt::EditRole).toString(), QStringLiteral("Wifi"));
        QVERIFY(!model.data(ssid, Qt::DecorationRole).isValid());
        QVERIFY(!model.indexOfPath("root/Network/missing").isValid());
        QVERIFY(!model.indexOfChild(QModelIndex(), QString()).isValid());
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Registry settings"));
        struct Exposed : RegistryItemModel {
            using RegistryItemModel::createIndex;
        };
        const QModelIndex secondColumn = static_cast<Exposed &>(model).createIndex(ssid.row(), 1, ssid.internalPointer());
        QTest::ignoreMessage(QtWarningMsg, "data: invalid display value column 1");
        QVERIFY(!model.data(secondColumn).isValid());
    }

    void setDataSetsAndCommits()
    {
        Registry registry;
        fill(registry);
        RegistryItemModel model;
        model.setRegistry(&registry);
        model.showFavoriteSettings(false);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QModelIndex depth = model.indexOfPath("root/Display/depth");
        QVERIFY(!model.setData(depth, "deep"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(registry.node("root/Display/depth")->state(), int(StateNothing));
        QVERIFY(model.setData(depth, "32"));
        QCOMPARE(static_cast<NodeKey *>(registry.node("root/Display/depth"))->value(ModeUser), QStringLiteral("32"));
        QVERIFY(changed.count() >= 1);
        QVERIFY(!model.setData(depth, "16", Qt::DisplayRole));
    }

    // Structural changes in both filter modes, checked by Qt's model tester.
    void insertsRemovesAndResets_data()
    {
        QTest::addColumn<bool>("favoritesOnly");
        QTest::newRow("favourites") << true;
        QTest::newRow("all settings") << false;
    }

    void insertsRemovesAndResets()
    {
        QFETCH(bool, favoritesOnly);
        Registry registry;
        fill(registry);
        RegistryItemModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRegistry(&registry);
        model.showFavoriteSettings(favoritesOnly);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        // A new custom key under Network: with the filter on, Network itself
        // appears, since what the user creates is always shown.
        QCOMPARE(registry.create("root/Network/Wifi/added", TypeString), int(Ok));
        QCOMPARE(model.indexOfPath("root/Network/Wifi/added").isValid(), false);
        QCOMPARE(registry.commit("root/Network/Wifi/added"), int(Ok));
        QCOMPARE(inserted.count(), 1);
        QVERIFY(model.indexOfPath("root/Network/Wifi/added").isValid());
        const QModelIndex appeared = qvariant_cast<QModelIndex>(inserted.first().at(0));
        QCOMPARE(appeared.isValid() ? model.node(appeared)->path() : QString("top"),
                 favoritesOnly ? QStringLiteral("/root") : QStringLiteral("/root/Network/Wifi"));

        // Below an explicitly hidden directory nothing shows with the filter.
        QCOMPARE(registry.create("root/Expert/Tuning/extra", TypeString), int(Ok));
        QCOMPARE(registry.commit("root/Expert/Tuning/extra"), int(Ok));
        QCOMPARE(inserted.count(), favoritesOnly ? 1 : 2);

        // Removing the only custom node takes Network away again.
        QCOMPARE(registry.remove("root/Network/Wifi/added"), int(Ok));
        QCOMPARE(registry.commit("root/Network/Wifi/added"), int(Ok));
        QCOMPARE(removed.count(), 1);
        QVERIFY(!model.indexOfPath("root/Network/Wifi/added").isValid());
        QCOMPARE(model.indexOfPath("root/Network").isValid(), !favoritesOnly);

        // A reset to defaults with removals and value changes in one commit.
        registry.create("root/Display/One/", TypeString);
        registry.commit("root/Display/One");
        registry.create("root/Display/Two", TypeString);
        registry.commit("root/Display/Two");
        registry.set("root/Display/depth", "8", ParamValue);
        registry.commit("root/Display/depth");
        for (const QString child : {"One", "Two", "depth", "resolution"})
            registry.remove("root/Display/" + child);
        QCOMPARE(registry.commit("root/Display"), int(Ok));
        QVERIFY(!model.indexOfPath("root/Display/One").isValid());

        // Resets nest when a profile read selects its platform.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        emit registry.registryAboutToBeReset();
        registry.setPlatform(Platform(), "standard");
        fill(registry);
        emit registry.registryReset();
        QCOMPARE(resets.count(), 1);
        QVERIFY(model.indexOfPath("root/Display/resolution").isValid());
    }

    void delegatePaintsChangesAndFolders()
    {
        Registry registry;
        fill(registry);
        RegistryItemModel model;
        model.setRegistry(&registry);
        model.showFavoriteSettings(false);
        QTreeView view;
        RegistryItemDelegate delegate(&model);
        view.setModel(&model);
        view.setItemDelegate(&delegate);

        struct Probe : RegistryItemDelegate {
            using RegistryItemDelegate::RegistryItemDelegate;
            QStyleOptionViewItem optionFor(const QModelIndex &index) const
            {
                QStyleOptionViewItem option;
                initStyleOption(&option, index);
                return option;
            }
        } probe(&model);

        const QModelIndex depth = model.indexOfPath("root/Display/depth");
        const QModelIndex display = model.indexOfPath("root/Display");
        QVERIFY(probe.optionFor(depth).palette.color(QPalette::Text) != RegistryItemDelegate::modifiedColor());
        QVERIFY(probe.optionFor(depth).icon.isNull());
        QVERIFY(!probe.optionFor(display).icon.isNull());
        QVERIFY(model.setData(depth, "32"));
        QCOMPARE(probe.optionFor(depth).palette.color(QPalette::Active, QPalette::Text), QColor(0, 150, 0));
        QCOMPARE(probe.optionFor(display).palette.color(QPalette::Inactive, QPalette::Text), QColor(0, 150, 0));
        QVERIFY(probe.optionFor(model.indexOfPath("root/Network")).palette.color(QPalette::Text)
                != RegistryItemDelegate::modifiedColor());

        // A directory the user created differs from the defaults at once.
        registry.create("root/Mine/", TypeString);
        registry.commit("root/Mine");
        QCOMPARE(probe.optionFor(model.indexOfPath("root/Mine")).palette.color(QPalette::Text), QColor(0, 150, 0));
    }
};

QTEST_MAIN(TestRegistryItemModel)
#include "tst_registryitemmodel.moc"
