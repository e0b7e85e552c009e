/*
 * Checks how a registry loads default sets for a platform: the catalogue of sets and their
 * component lists, loading one set in component order, merging several versions so that only the
 * keys and directories they share survive, the configuration used for further versions, a platform
 * outside the catalogue, and how the auto-update path is found. initTestCase points DefaultSets at
 * the fixture directory before any registry is built, so every later test reads the fixtures.
 * autoUpdateWarnings and autoUpdatePathPrecedence change logging rules, the environment and user
 * settings, and set them back at their end, because all test functions share one process.
 */
#include "fixedautoupdatelocator.h"

#include <tamarin.h>

#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

namespace {

// Yields null when the node is not a NodeKey, for example a directory, since dynamic_cast of a
// pointer returns null on a type mismatch.
NodeKey *keyAt(const Registry &registry, const QString &path)
{
    return dynamic_cast<NodeKey *>(registry.node(NodePath(path)));
}

} // namespace

// Platforms over small fixture sets: pivotclient440 and pivotclient430 with a
// "Display" and a "network" component, pivotclient431 and tessera500 with a
// "Display" only. The other components are missing on purpose.
class TestSetPlatform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        // Every missing component of the fixture sets would warn.
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.defaults.warning=false\ntamarin.kits.warning=false"));
    }

    void componentListsAndOrder()
    {
        // Two different platform values name the same set here, which sameSetTwiceDropsNothing
        // relies on when it combines them.
        QCOMPARE(DefaultSets::setName(0x100), QStringLiteral("pivotclient431"));
        QCOMPARE(DefaultSets::setName(0x80), QStringLiteral("pivotclient431"));
        QCOMPARE(DefaultSets::components(0x200).size(), 32);
        QCOMPARE(DefaultSets::components(0x400).size(), 42);
        QCOMPARE(DefaultSets::components(0x2).size(), 22);
        QCOMPARE(DefaultSets::components(0x2).last(), QStringLiteral("lmtc-serial-mgr"));
        // Equal lists show that two platform values share one component list, order included.
        QCOMPARE(DefaultSets::components(0x10), DefaultSets::components(0x8));
        QVERIFY(!DefaultSets::components(0x400).contains("bluetooth"));
        QCOMPARE(DefaultSets::componentPath("tessera500", "Display"),
                 QStringLiteral(TEST_DATA_DIR "/defaultsets/defaults_tessera500/Display/default.xml"));
    }

    void singleVersionLoadsItsSetInOrder()
    {
        Registry registry;
        // The spies are attached before setPlatform, so they count exactly the reset announcements
        // one load makes: one before and one after.
        QSignalSpy aboutToReset(&registry, &Registry::registryAboutToBeReset);
        QSignalSpy reset(&registry, &Registry::registryReset);
        registry.setPlatform(Platform(0x200), "standard");
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 1);
        // The platform read back compares equal to one with a second value that the request did
        // not give, so loading fills it in.
        QCOMPARE(registry.currentPlatform(), Platform(0x200, 0x1E7));
        // "network" comes after "Display" in the load order and wins.
        QCOMPARE(keyAt(registry, "root/Display/rotation")->defaultValue(), QStringLiteral("left"));
        QCOMPARE(keyAt(registry, "root/Display/depth")->regexp(), QStringLiteral("(16|24|32)"));
        QCOMPARE(registry.exists("root/Display/Multihead/layout"), int(Ok));
    }

    void mergeKeepsWhatVersionsShare_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("kept");
        // Each row names a path and whether it survives merging the two versions of
        // Platform(0x240): kept only when both versions declare it alike.
        QTest::newRow("same default") << "root/Display/resolution" << true;
        QTest::newRow("same default from another component") << "root/Display/rotation" << true;
        QTest::newRow("other regular expression") << "root/Display/depth" << false;
        QTest::newRow("other default") << "root/Network/mode" << false;
        QTest::newRow("directory of one version") << "root/Display/Multihead" << false;
        QTest::newRow("directory of both") << "root/Network" << true;
    }

    void mergeKeepsWhatVersionsShare()
    {
        QFETCH(QString, path);
        QFETCH(bool, kept);
        Registry registry;
        // 0x240 combines the bits 0x200 and 0x40, so two versions are loaded and merged.
        registry.setPlatform(Platform(0x240), "standard");
        QCOMPARE(registry.exists(path), kept ? int(Ok) : int(NoSuchNode));
        // What the first (newest) version gave stays as it was.
        QCOMPARE(QString(registry.node("root/Display")->description()), QStringLiteral("Screen settings"));
        QCOMPARE(registry.node("root/Display")->favoriteFlag(), QVariant(true));
    }

    void sameSetTwiceDropsNothing()
    {
        // 0x180 combines 0x80 and 0x100, which componentListsAndOrder shows map to the same set,
        // so merging the set with itself must drop nothing.
        Registry once;
        once.setPlatform(Platform(0x80), "standard");
        Registry twice;
        twice.setPlatform(Platform(0x180), "standard");
        for (const QString path : {"root/Display/resolution", "root/Display/depth", "root/Display/splash"})
            QCOMPARE(twice.exists(path), once.exists(path));
        // The platform keeps both requested bits even though they load one set.
        QCOMPARE(twice.currentPlatform().versions(), 0x180u);
    }

    // A further version is read in the requested configuration: read as
    // "standard", every key whose roro default differs would be dropped.
    void furtherVersionsUseTheRequestedConfiguration()
    {
        Registry registry;
        // Under "roro" the splash key keeps its roro default "0", so the further version was read
        // in roro as well.
        registry.setPlatform(Platform(0x240), "roro");
        QCOMPARE(registry.config(), QStringLiteral("roro"));
        QVERIFY(keyAt(registry, "root/Display/splash"));
        QCOMPARE(keyAt(registry, "root/Display/splash")->defaultValue(), QStringLiteral("0"));
    }

    void platformOutsideTheCatalogueLoadsNothing()
    {
        Registry registry;
        // A platform outside the catalogue leaves the registry empty and its platform null, but
        // the requested configuration is still stored.
        registry.setPlatform(Platform(0x800, 0x400), "roro");
        QVERIFY(registry.currentPlatform().isNull());
        QVERIFY(registry.isEmpty());
        QCOMPARE(registry.config(), QStringLiteral("roro"));
    }

    void autoUpdateWarnings()
    {
        // Only the defaults warnings are muted here, so the auto-update warnings reach
        // ignoreMessage; the last line restores the rules of initTestCase.
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.defaults.warning=false"));
        Registry registry;
        // An empty path gives the "unknown path" warning; the second locator gives the warning for
        // a path that does not exist.
        registry.setAutoUpdateLocator(std::make_shared<FixedAutoUpdateLocator>(QString()));
        QTest::ignoreMessage(QtWarningMsg, "Lumo Automatic Update: unknown path");
        registry.setPlatform(Platform(), "standard");
        registry.setAutoUpdateLocator(std::make_shared<FixedAutoUpdateLocator>("/nonexistent/auto-update"));
        QTest::ignoreMessage(QtWarningMsg, "Lumo Automatic Update's path doesn't exist: \"/nonexistent/auto-update\"");
        registry.setPlatform(Platform(), "standard");
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.defaults.warning=false\ntamarin.kits.warning=false"));
    }

    void autoUpdatePathPrecedence()
    {
        // A temporary config home makes the QSettings below, and any the registry reads, land in a
        // directory removed after the test.
        QTemporaryDir configHome;
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configHome.path());
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Lumotech", "AutoUpdate");

        // Precedence runs from the fallback set by setAutoUpdatePath, over the user setting, to
        // the environment variable, which wins even when it is empty.
        qunsetenv("LUMO_AUTO_UPDATE_PATH");
        Registry::setAutoUpdatePath(QString());
        QVERIFY(Registry::autoUpdatePath().isNull());
        Registry::setAutoUpdatePath("/fallback/auto-update");
        QCOMPARE(Registry::autoUpdatePath(), QStringLiteral("/fallback/auto-update"));
        settings.setValue("LUMO_AUTO_UPDATE_PATH", "/configured");
        settings.sync();
        QCOMPARE(Registry::autoUpdatePath(), QStringLiteral("/configured"));
        qputenv("LUMO_AUTO_UPDATE_PATH", "/from/environment");
        QCOMPARE(Registry::autoUpdatePath(), QStringLiteral("/from/environment"));
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
        QCOMPARE(Registry::autoUpdatePath(), QString(""));
        // The workstation's locator is the one a registry starts with.
        qputenv("LUMO_AUTO_UPDATE_PATH", "/from/environment");
        // A freshly built registry starts with a locator that reports the same path the static
        // lookup gives.
        QCOMPARE(Registry().autoUpdateLocator()->autoUpdatePath(), QStringLiteral("/from/environment"));
        qputenv("LUMO_AUTO_UPDATE_PATH", "");

        // The setting and the fallback are cleared so later tests see neither.
        settings.clear();
        settings.sync();
        Registry::setAutoUpdatePath(QString());
    }
};

QTEST_GUILESS_MAIN(TestSetPlatform)
#include "tst_setplatform.moc"
