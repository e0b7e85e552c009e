/*
 * Checks VersionDefaults, the default settings of one version under one configuration. A set is
 * read on first request from under DefaultSets' location and kept until forgetAll. find takes a
 * key path and gives the key's default value, expression and type, or null when the path names no
 * key. The location is set once for the test data; one test points it at a set it writes itself,
 * then back.
 */
#include <tamarin.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTest>

using namespace Tamarin;

namespace {

constexpr quint32 version430 = 0x40;
constexpr quint32 version431 = 0x80;
constexpr quint32 version440 = 0x200;
constexpr quint32 version500 = 0x400;

} // namespace

class TestVersionDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        // The test sets hold a few components of each version.
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.defaults.warning=false"));
    }

    // QTest calls init before each test, so the isRead checks start with nothing read.
    void init() { VersionDefaults::forgetAll(); }

    // Each version's own set, not what a platform of several keeps.
    void eachVersionOnItsOwn()
    {
        // of reads a set on first request and records it, for that version and configuration only.
        QVERIFY(!VersionDefaults::isRead(version440, "standard"));
        const VersionDefaults &v440 = VersionDefaults::of(version440, "standard");
        QVERIFY(VersionDefaults::isRead(version440, "standard"));
        QVERIFY(!VersionDefaults::isRead(version440, "roro"));
        const VersionDefaults::Entry *depth = v440.find("root/Display/depth");
        QVERIFY(depth);
        QCOMPARE(depth->defaultValue, QStringLiteral("24"));
        QCOMPARE(depth->regexp, QStringLiteral("(16|24|32)"));
        QCOMPARE(depth->valueType, int(TypeNumber));
        // Leading and trailing slashes in a path are ignored.
        QCOMPARE(v440.find("/root/Display/Multihead/layout/")->defaultValue, QStringLiteral("single"));
        // The later component wins, as when the registry loads the set.
        QCOMPARE(v440.find("root/Display/rotation")->defaultValue, QStringLiteral("left"));
        // Only keys are found: a directory path or an unknown key gives null.
        QVERIFY(!v440.find("root/Display"));
        QVERIFY(!v440.find("root/Display/missing"));

        QCOMPARE(VersionDefaults::of(version430, "standard").find("root/Display/depth")->regexp, QStringLiteral("(16|24)"));
        QVERIFY(!VersionDefaults::of(version500, "standard").find("root/Display/depth"));
        // A version without a set of its own has nothing.
        QCOMPARE(VersionDefaults::of(0x100000, "standard").size(), 0);
    }

    void configurationMatters()
    {
        // The same version gives different defaults under different configurations.
        QCOMPARE(VersionDefaults::of(version431, "standard").find("root/Display/splash")->defaultValue, QStringLiteral("1"));
        QCOMPARE(VersionDefaults::of(version431, "roro").find("root/Display/splash")->defaultValue, QStringLiteral("0"));
    }

    // The settings of a list's entries are those of its template.
    void listEntriesThroughTheirTemplate()
    {
        // The set is written to a fresh temporary directory so that it holds only this template.
        const QString directory = QDir::temp().filePath("versiondefaults-lists/");
        QDir(directory).removeRecursively();
        QVERIFY(QDir().mkpath(directory + "defaults_tessera500/Display"));
        QFile file(directory + "defaults_tessera500/Display/default.xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(<TamarinReg><Namespace name="d"><NodeDir name="root"><NodeDir name="printers"><NodeDir name="{UUID}">
            <NodeKey name="port"><NodeParam name="value">9100</NodeParam><NodeParam name="type">number</NodeParam></NodeKey>
            </NodeDir></NodeDir></NodeDir></Namespace></TamarinReg>)");
        file.close();
        DefaultSets::setLocation(directory);
        const VersionDefaults &set = VersionDefaults::of(version500, "standard");
        // The location goes back at once, and the set read just before stays usable through its
        // reference.
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        // An entry under a UUID-named child is found through the {UUID} template, as is the
        // template path itself; a child whose name is not a UUID is not found.
        QCOMPARE(set.find("root/printers/{0b0f5c1e-2f4e-4d7a-9a51-3c2d1e0f9a8b}/port")->defaultValue,
                 QStringLiteral("9100"));
        QCOMPARE(set.find("root/printers/{UUID}/port")->defaultValue, QStringLiteral("9100"));
        QVERIFY(!set.find("root/printers/plain/port"));
        QDir(directory).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TestVersionDefaults)
#include "tst_versiondefaults.moc"
