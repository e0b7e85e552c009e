/*
 * Tests of ProfileComparison check the report it builds either between a registry and its
 * platform's defaults or between two registries. A report holds setting rows with a status and
 * before and after values, file changes, the connection in use, and the target. Fixtures are 5.0.0
 * profiles assembled as XML from small helpers and read into fresh registries. rows() flattens a
 * report into one line per setting so a whole report can be compared as a string list.
 * initTestCase points the default sets at the command-line fixtures, which every expectation here
 * relies on.
 */
#include <tamarin.h>

#include <QBuffer>
#include <QLoggingCategory>
#include <QTest>

using namespace Tamarin;

namespace {

// A fixed id names the single list entry under the xen connections, so the expected paths can be
// spelled out in full.
const QString entry = QStringLiteral("{7c9e6679-7425-40de-944b-e07fc1f90ae7}");
const QString entryPath = QStringLiteral("root/ConnectionType/xen/connections/") + entry;

// A 5.0.0 registry with the given settings below root and files.
std::unique_ptr<Registry> profile(const QString &settings, const QString &files = QString())
{
    // Settings go inside the root directory and files inside ProfileFiles. The 5.0.0 target
    // selects the defaults the comparisons use.
    QByteArray document = QStringLiteral("<Profile><ProfileSettings><Target><Version>5.0.0</Version></Target>"
                                         "</ProfileSettings><ProfileRegistry><TamarinReg><Namespace name=\"root\">"
                                         "<NodeDir name=\"root\">%1</NodeDir></Namespace></TamarinReg>"
                                         "</ProfileRegistry><ProfileFiles>%2</ProfileFiles></Profile>")
                              .arg(settings, files)
                              .toUtf8();
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    auto registry = std::make_unique<Registry>();
    // A read failure only logs a warning and the registry is returned anyway, so a broken fixture
    // shows up as failed comparisons.
    if (registry->readProfile(&buffer, false) != Ok)
        qWarning("fixture profile not read");
    return registry;
}

QString key(const QString &name, const QString &value)
{
    return QStringLiteral("<NodeKey name=\"%1\"><NodeParam name=\"value\">%2</NodeParam></NodeKey>").arg(name, value);
}

QString dir(const QString &name, const QString &content = QString())
{
    return QStringLiteral("<NodeDir name=\"%1\">%2</NodeDir>").arg(name, content);
}

QString xenEntry(const QString &content)
{
    return dir("ConnectionType", dir("xen", dir("connections", dir(entry, content))));
}

QString file(const QString &path, const QString &permissions, const QString &base64)
{
    return QStringLiteral("<File name=\"%1\"><Permissions>%2</Permissions><Group>0</Group><Owner>0</Owner>"
                          "<Content>%3</Content></File>")
        .arg(path, permissions, base64);
}

// A missing side shows as "-", a directory as "dir", and a key as its value.
QString text(const std::optional<Setting> &setting)
{
    if (!setting)
        return QStringLiteral("-");
    return setting->isDirectory ? QStringLiteral("dir") : setting->value;
}

// One line per row: status, path, before and after ("-" for none), and
// "entry" for the entries of a list.
QStringList rows(const ComparisonReport &report)
{
    QStringList lines;
    for (const ComparisonReport::SettingChange &change : report.settings) {
        // The join leaves a trailing space when the row is not a list entry, and trimmed removes
        // it.
        lines << QStringList{ComparisonReport::statusName(change.status), change.path, text(change.before),
                             text(change.after), change.listEntry ? QStringLiteral("entry") : QString()}
                     .join(QLatin1Char(' '))
                     .trimmed();
    }
    return lines;
}

} // namespace

// Comparisons on the small fixture sets of the command-line tool: 5.0.0 has
// root/Display (depth 24, resolution 1920x1080, splash), root/Network with
// the directory Wifi, and a list of xen connections whose template holds
// label, server and port (443).
class TestProfileComparison : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/cli/defaultsets/"));
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.*.warning=false"));
    }

    void againstDefaults_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing changed") << QString() << QStringList{};
        // A value equal to its default produces no row.
        QTest::newRow("value set back to its default") << dir("Display", key("depth", "24")) << QStringList{};
        // Rows follow the registry's order, not the document's, so Network, written first, still
        // comes after Display.
        QTest::newRow("changed values, in the tree's order")
            << dir("Network", key("mode", "static")) + dir("Display", key("resolution", "800x600") + key("depth", "32"))
            << QStringList{"changed root/Display/depth 24 32", "changed root/Display/resolution 1920x1080 800x600",
                           "changed root/Network/mode dhcp static"};
        // Each created directory gets a row of its own, ahead of the keys below it.
        QTest::newRow("created directories and keys")
            << dir("Custom", key("token", "x") + dir("Empty"))
            << QStringList{"added root/Custom - dir", "added root/Custom/Empty - dir", "added root/Custom/token - x"};
        // The entry's keys come from the list's template: only a value
        // other than the template's default is listed.
        QTest::newRow("list entry") << xenEntry(key("port", "80"))
                                    << QStringList{"added " + entryPath + " - dir entry",
                                                   "changed " + entryPath + "/port 443 80"};
        // An entry holding only the template's values is listed as added, with no key rows.
        QTest::newRow("list entry with the template's values") << xenEntry(QString())
                                                               << QStringList{"added " + entryPath + " - dir entry"};
        // Reading lets a key of the profile replace the platform's directory.
        QTest::newRow("key in the place of a directory")
            << dir("Network", key("Wifi", "office"))
            << QStringList{"removed root/Network/Wifi dir -", "added root/Network/Wifi - office"};
        // A replacement shows as removal of the old node and addition of the new one, and the new
        // directory's keys are added as well.
        QTest::newRow("directory in the place of a key")
            << dir("Display", dir("depth", key("bits", "8")))
            << QStringList{"removed root/Display/depth 24 -", "added root/Display/depth - dir",
                           "added root/Display/depth/bits - 8"};
    }

    void againstDefaults()
    {
        QFETCH(QString, settings);
        QFETCH(QStringList, expected);
        const auto registry = profile(settings);
        QCOMPARE(rows(ProfileComparison::againstDefaults(*registry)), expected);
        // A baseline given by the caller serves as well as one loaded here.
        const std::unique_ptr<Registry> defaults = DefaultsBaseline::of(*registry);
        QCOMPARE(rows(ProfileComparison::againstDefaults(*registry, defaults.get())), expected);
    }

    void againstDefaultsListsFilesAndTheConnection()
    {
        const auto registry = profile(
            dir("ConnectionManager", key("defaultConnection", "xen:Default Connection"))
                + xenEntry(key("label", "Default Connection") + key("server", "xen.example.com")),
            file("/etc/motd", "1604", "aGVsbG8K") + file("/etc/issue", "1536", ""));
        const ComparisonReport report = ProfileComparison::againstDefaults(*registry);
        // The target matches the defaults, but the files and the connection differ.
        QVERIFY(report.isEqual() == false);
        QVERIFY(!report.targetChanged());
        QCOMPARE(report.files.size(), 2);
        // /etc/issue comes first in the report although the fixture adds it second.
        QCOMPARE(report.files[0].path, QStringLiteral("/etc/issue"));
        QCOMPARE(report.files[1].status, ComparisonReport::Status::Added);
        QVERIFY(!report.files[1].before);
        // "aGVsbG8K" reads back as "hello\n", and the permissions 1604, which is 0x644, show as
        // mode 644.
        QCOMPARE(report.files[1].after->content, QByteArray("hello\n"));
        QCOMPARE(report.files[1].after->mode(), QStringLiteral("644"));
        // Before, there is no connection. After, it is the xen entry whose label matches
        // "xen:Default Connection" in defaultConnection, with that entry's path and server.
        QVERIFY(report.connectionBefore.isNone());
        QCOMPARE(report.connectionAfter.type, QStringLiteral("xen"));
        QCOMPARE(report.connectionAfter.path, entryPath);
        QCOMPARE(report.connectionAfter.server, QStringLiteral("xen.example.com"));
        QVERIFY(report.connectionChanged());
    }

    void secretsKeepTheirPlainValueForTheCallerToMask()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), QStringLiteral("standard"));
        // The vnc password is stored enciphered. The report keeps both the stored text and the
        // plain value, and shownValue(false) gives Setting::mask() in place of the plain value.
        QCOMPARE(registry.set("root/users/vnc/password", "s3cret", ParamValue), int(Ok));
        registry.commit("root/users/vnc/password");
        const ComparisonReport report = ProfileComparison::againstDefaults(registry);
        QCOMPARE(report.settings.size(), 1);
        QVERIFY(report.settings[0].after->secret);
        QCOMPARE(report.settings[0].after->shownValue(false), Setting::mask());
        QCOMPARE(report.settings[0].after->shownValue(true), QStringLiteral("s3cret"));
        QVERIFY(report.settings[0].after->stored.startsWith("VUVI.1"));
    }

    void between_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("equal") << dir("Display", key("depth", "32")) << dir("Display", key("depth", "32"))
                               << QStringList{};
        // The side that does not carry a setting shows what it holds there.
        QTest::newRow("added, removed and changed")
            << dir("Display", key("depth", "32") + key("resolution", "800x600"))
            << dir("Display", key("depth", "16")) + dir("Network", key("mode", "static"))
            << QStringList{"changed root/Display/depth 32 16", "removed root/Display/resolution 800x600 1920x1080",
                           "added root/Network/mode dhcp static"};
        // A custom key with no default has nothing on the other side, so its after value is "-".
        QTest::newRow("custom setting on one side only") << dir("Custom", key("token", "x")) << QString()
                                                         << QStringList{"removed root/Custom/token x -"};
        QTest::newRow("list entry on one side only")
            << QString() << xenEntry(QString()) << QStringList{"added " + entryPath + " - dir entry"};
    }

    void between()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QStringList, expected);
        const auto first = profile(a);
        const auto second = profile(b);
        const ComparisonReport report = ProfileComparison::between(*first, *second);
        // In the second row, resolution (800x600 in the first registry) is reported removed with
        // 1920x1080 after, the default the second one holds. Network/mode likewise goes from the
        // default dhcp to static.
        QCOMPARE(rows(report), expected);
        QCOMPARE(report.isEqual(), expected.isEmpty());
    }

    void betweenComparesFilesAndTargets()
    {
        const auto first = profile(QString(), file("/etc/motd", "1604", "aGVsbG8K") + file("/etc/gone", "1604", ""));
        const auto second = profile(QString(), file("/etc/motd", "1536", "aGVsbG8K") + file("/etc/new", "1604", ""));
        ComparisonReport report = ProfileComparison::between(*first, *second);
        // Three rows sorted by path: /etc/gone removed, /etc/motd changed and /etc/new added.
        QCOMPARE(report.files.size(), 3);
        QCOMPARE(report.files[0].path, QStringLiteral("/etc/gone"));
        QCOMPARE(report.files[0].status, ComparisonReport::Status::Removed);
        QVERIFY(!report.files[0].after);
        QCOMPARE(report.files[1].status, ComparisonReport::Status::Changed);
        // Only the mode differs: 1604 (0x644) against 1536 (0x600).
        QCOMPARE(report.files[1].before->differencesTo(*report.files[1].after), QStringList{"mode 644 -> 600"});
        QCOMPARE(report.files[2].status, ComparisonReport::Status::Added);
        QVERIFY(!report.targetChanged());

        Registry older;
        // A bare 4.4.0 registry with config "roro", set against the 5.0.0 profile, changes the
        // target, and "roro" appears on the before side.
        older.setPlatform(Platform(0x200), QStringLiteral("roro"));
        report = ProfileComparison::between(older, *first);
        QVERIFY(report.targetChanged());
        QCOMPARE(report.targetBefore.config, QStringLiteral("roro"));
        QVERIFY(!report.isEqual());
    }
};

QTEST_GUILESS_MAIN(TestProfileComparison)
#include "tst_profilecomparison.moc"
