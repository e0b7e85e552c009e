// A platform change has one engine and two faces: the library previews it
// and applies exactly what the preview reports, and rirezav-profile retarget
// prints that report and writes that document. Both run here over the same
// fixture profiles.
#include <tamarin.h>

#include <QBuffer>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

using namespace Tamarin;

namespace {

// Directory of the command-line test data; the trailing slash lets each caller append a file or
// directory name directly, as with "defaultsets/".
const QString fixtures = QStringLiteral(TEST_DATA_DIR "/cli/");

// Replaces every braced identifier of 36 lowercase hex digits and dashes with "{id}". Connection
// entries get fresh identifiers, so "connections/{<36 chars>}/label" from the library and from the
// tool both become "connections/{id}/label" and compare equal to the expected rows.
QString withoutIds(QString text)
{
    // Static, so the pattern is compiled once per process rather than on every call.
    static const QRegularExpression id(QStringLiteral("\\{[0-9a-f-]{36}\\}"));
    return text.replace(id, QStringLiteral("{id}"));
}

// Serialises the registry as profile XML into memory, with file content in base64. Comparing these
// bytes before and after a step shows whether the preview or a revert touched anything, and they
// must equal the file the tool writes.
QByteArray document(const Registry &registry)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before the writer is given it; everything written lands
    // in bytes.
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64);
    return bytes;
}

// What a registry carries: path and stored value of each setting.
QMap<QString, QString> carried(const Registry &registry)
{
    QMap<QString, QString> settings;
    // Only what SettingsSnapshot::changed returns is listed. Keyed by path, so two maps compare
    // equal whatever order the snapshot yields.
    for (const Setting &setting : SettingsSnapshot::changed(registry))
        settings.insert(setting.path, setting.stored);
    return settings;
}

// What the report says the registry carries after the change.
QMap<QString, QString> carriedAsReported(const RetargetReport &report)
{
    QMap<QString, QString> settings;
    // Only Kept and Custom outcomes keep their old stored value. Refused, default and dropped
    // outcomes are left out, because after apply() carried() must not list those keys for the
    // comparison in bothFacesAgree to hold.
    for (const RetargetReport::SettingOutcome &outcome : report.settings) {
        if (outcome.fate == RetargetReport::SettingFate::Kept || outcome.fate == RetargetReport::SettingFate::Custom)
            settings.insert(outcome.before.path, outcome.before.stored);
    }
    return settings;
}

// The rows of the tool's table, "CHANGE PATH".
QStringList toolRows(const QString &output)
{
    QStringList rows;
    // A final newline leaves an empty last line; it has no columns and is skipped below.
    const QStringList lines = output.split(QLatin1Char('\n'));
    // The first two lines are the "retargeted to" heading and the column header, so rows start at
    // the third line.
    for (const QString &line : lines.mid(2)) {
        // Splitting on spaces with SkipEmptyParts removes column padding. Only the first two
        // columns are kept, so detail text after the path is ignored: "refused
        // root/Display/depth   value ..." gives "refused root/Display/depth".
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() >= 2)
            rows << columns.at(0) + QLatin1Char(' ') + withoutIds(columns.at(1));
    }
    return rows;
}

// Builds the library report's change list in the same "FATE PATH" form as toolRows, in the order
// changes() returns, so both lists compare against one expected column.
QStringList reportRows(const RetargetReport &report)
{
    QStringList rows;
    for (const RetargetReport::SettingOutcome &outcome : report.changes())
        rows << RetargetReport::fateName(outcome.fate) + QLatin1Char(' ') + withoutIds(outcome.before.path);
    return rows;
}

} // namespace

// Each data row builds a profile in memory, previews and applies a platform change, runs the tool
// on the exported copy and checks that both report the same rows and leave the same document.
class TestRetarget : public QObject
{
    Q_OBJECT

private:
    // A profile for version with the given values, custom keys ("PATH" or
    // "PATH=VALUE"; a directory when PATH ends with "/"), connection and an
    // attached file.
    void build(Registry &registry, const QString &version, const QString &config, const QStringList &assignments,
               const QStringList &customKeys, const QString &connection)
    {
        // The platform comes first: the set() calls below are checked against the source version,
        // where a value such as depth 32 is accepted that 4.4.0 would refuse.
        registry.setPlatform(Platform(Platform::versionFlag(version)), config);
        for (const QString &assignment : assignments) {
            // The path is the text before the first '='; section(..., 1) keeps everything after
            // it, so a value that itself contains '=' stays whole.
            const QString path = assignment.section(QLatin1Char('='), 0, 0);
            // A failing QCOMPARE here only returns from build(), which is why the caller checks
            // currentTestFailed().
            QCOMPARE(registry.set(path, assignment.section(QLatin1Char('='), 1), ParamValue), int(Ok));
            registry.commit(path);
        }
        for (const QString &custom : customKeys) {
            // Without '=' only the key or directory is created, e.g. "root/Custom/Empty/" gives an
            // empty custom directory.
            const QString path = custom.section(QLatin1Char('='), 0, 0);
            QCOMPARE(registry.create(path, TypeString), int(Ok));
            if (custom.contains(QLatin1Char('=')))
                QCOMPARE(registry.set(path, custom.section(QLatin1Char('='), 1), ParamValue), int(Ok));
            registry.commit(path);
        }
        if (!connection.isEmpty()) {
            // "TYPE SERVER": the type is the first word and the server is everything after the
            // first space.
            QString server = connection.section(QLatin1Char(' '), 1);
            QVERIFY(DefaultConnection(&registry).setDefaultConnection(connection.section(QLatin1Char(' '), 0, 0), server));
        }
        // Every profile carries the same attached file, so each row also checks that the change
        // keeps files: one file outcome, Kept.
        auto *file = new MFile;
        file->setPath(QStringLiteral("/etc/motd"));
        file->setContent("welcome\n");
        registry.files()->addFile(file);
    }

    // One directory for the whole test case; input.xml and output.xml are overwritten by every
    // data row.
    QTemporaryDir m_work;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // Must be set before any Registry is built, so every platform loads its defaults from the
        // test data.
        DefaultSets::setLocation(fixtures + QStringLiteral("defaultsets/"));
        // Turns off warning messages of the tamarin.* logging categories in this process only; the
        // tool started later runs under its own settings.
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.*.warning=false"));
    }

    void bothFacesAgree_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("fromConfig");
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QStringList>("customKeys");
        QTest::addColumn<QString>("connection"); // "TYPE SERVER"
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("toConfig");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<RetargetReport::ConnectionFate>("connectionFate");

        using Fate = RetargetReport::ConnectionFate;
        // 4.4.0 allows a depth of 16 or 24 only, has no Wifi directory and
        // takes "auto" as its default resolution.
        QTest::newRow("refused, custom, default and kept")
            << "5.0.0" << "standard"
            << QStringList{"root/Display/depth=32", "root/Network/Wifi/ssid=office", "root/Display/resolution=auto",
                           "root/Network/mode=static"}
            << QStringList{} << QString() << "4.4.0" << "roro"
            << QStringList{"refused root/Display/depth", "default root/Display/resolution",
                           "custom root/Network/Wifi/ssid"}
            << Fate::None;
        // Keys that are already custom on the source produce no change row; only keys that become
        // custom, as ssid does in the first row, are listed.
        QTest::newRow("custom settings stay") << "5.0.0" << "standard" << QStringList{}
                                              << QStringList{"root/Custom/token=x", "root/Custom/Empty/"} << QString()
                                              << "4.4.0" << "roro" << QStringList{} << Fate::None;
        // roro offers xen, so the connection is kept and nothing is listed.
        QTest::newRow("connection the configuration offers")
            << "5.0.0" << "standard" << QStringList{} << QStringList{} << "xen xen.example.com" << "4.4.0" << "roro"
            << QStringList{} << Fate::Kept;
        // roro clients run xen, freerdp, view and firefox only; the
        // connection differs from its defaults only in label and server, so
        // it goes with the reference.
        QTest::newRow("connection the configuration does not offer")
            << "5.0.0" << "standard" << QStringList{} << QStringList{} << "rdesktop 10.0.0.1" << "4.4.0" << "roro"
            << QStringList{"dropped root/ConnectionManager/defaultConnection",
                           "dropped root/ConnectionType/rdesktop/connections/{id}/address",
                           "dropped root/ConnectionType/rdesktop/connections/{id}/label"}
            << Fate::Dropped;
        // The same version with another configuration is still a change: roro's splash default is
        // 0, so the stored 0 is reported as default, and roro does not run rdesktop, so its
        // connection is dropped.
        QTest::newRow("same platform, other configuration")
            << "5.0.0" << "standard" << QStringList{"root/Display/splash=0"} << QStringList{} << "rdesktop 10.0.0.1"
            << "5.0.0" << "roro"
            << QStringList{"dropped root/ConnectionManager/defaultConnection",
                           "dropped root/ConnectionType/rdesktop/connections/{id}/address",
                           "dropped root/ConnectionType/rdesktop/connections/{id}/label",
                           "default root/Display/splash"}
            << Fate::Dropped;
        // The reverse case: a key custom under 4.4.0 exists in 5.0.0's defaults and yields no row.
        QTest::newRow("a custom key the new platform has") << "4.4.0" << "roro" << QStringList{}
                                                           << QStringList{"root/Network/Wifi/ssid=office"} << QString()
                                                           << "5.0.0" << "roro" << QStringList{} << Fate::None;
    }

    void bothFacesAgree()
    {
        QFETCH(QString, from);
        QFETCH(QString, fromConfig);
        QFETCH(QStringList, assignments);
        QFETCH(QStringList, customKeys);
        QFETCH(QString, connection);
        QFETCH(QString, to);
        QFETCH(QString, toConfig);
        QFETCH(QStringList, changes);
        QFETCH(RetargetReport::ConnectionFate, connectionFate);

        Registry registry;
        build(registry, from, fromConfig, assignments, customKeys, connection);
        // build() stops at its first failed check without stopping this function, so the row ends
        // here instead of running on a half-built registry.
        if (QTest::currentTestFailed())
            return;
        const QString input = m_work.filePath(QStringLiteral("input.xml"));
        // The exported file is both the tool's input and the registry's profile path, which
        // apply() and revert() must leave unchanged.
        QCOMPARE(registry.exportProfile(input, ContentBase64), int(Ok));
        const QByteArray before = document(registry);
        const QMap<QString, QString> carriedBefore = carried(registry);

        // The preview leaves the registry alone.
        PlatformChange change(registry, Platform(Platform::versionFlag(to)), toConfig);
        // report() only previews; the next line proves the registry's document is byte-for-byte
        // unchanged.
        const RetargetReport report = change.report();
        QCOMPARE(document(registry), before);
        QCOMPARE(reportRows(report), changes);
        // Each setting carried before gets exactly one outcome, changed or not, so the counts
        // match.
        QCOMPARE(report.settings.size(), carriedBefore.size());
        QCOMPARE(report.connection.fate, connectionFate);
        QCOMPARE(report.files.size(), 1);
        QCOMPARE(report.files[0].fate, RetargetReport::FileFate::Kept);

        // Applying gives what the preview said.
        change.apply();
        QCOMPARE(registry.currentPlatform().versionsString(), to);
        QCOMPARE(ProfileTarget::of(registry), report.to);
        QCOMPARE(registry.config(), toConfig);
        QCOMPARE(registry.profilePath(), input);
        // What the registry carries after apply() is exactly what the report called Kept or
        // Custom.
        QCOMPARE(carried(registry), carriedAsReported(report));
        QCOMPARE(ConnectionState::of(registry), report.connection.after);
        QVERIFY(registry.files()->findFile(QStringLiteral("/etc/motd")));

        // The tool prints the same report and writes the same document.
        const QString output = m_work.filePath(QStringLiteral("output.xml"));
        QProcess tool;
        // The tool gets the same target version and configuration and writes to a separate output
        // file, leaving input.xml for the later profilePath checks.
        tool.start(QStringLiteral(PROFILE_TOOL), {"--defaults", fixtures + "defaultsets", "retarget", input, "--version",
                                                  to, "--config", toConfig, "-o", output});
        // Thirty seconds before the process counts as hung.
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QString printed = QString::fromUtf8(tool.readAllStandardOutput());
        // The heading must be the report's target text; the whole output is the failure message so
        // a mismatch shows what was printed.
        QVERIFY2(printed.startsWith("retargeted to " + report.to.text() + '\n'), qPrintable(printed));
        QCOMPARE(toolRows(printed), changes);
        QFile written(output);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The file the tool wrote must equal, byte for byte, the registry after the library's own
        // apply().
        QCOMPARE(written.readAll(), document(registry));

        // Reverting puts back what the profile carried; applying again
        // gives the previewed state once more.
        change.revert();
        // revert() restores the exact document from before the preview, not just the same
        // settings.
        QCOMPARE(document(registry), before);
        QCOMPARE(registry.profilePath(), input);
        // The same PlatformChange can be applied again after a revert and gives the previewed
        // result once more.
        change.apply();
        QCOMPARE(carried(registry), carriedAsReported(report));
    }

    // Building a PlatformChange emits nothing; apply() emits one reset pair, and a second apply()
    // without a revert emits none.
    void oneResetAndOnePlatformLoad()
    {
        Registry registry;
        registry.setPlatform(Platform(Platform::versionFlag("5.0.0")), "standard");
        QSignalSpy aboutToReset(&registry, &Registry::registryAboutToBeReset);
        QSignalSpy reset(&registry, &Registry::registryReset);
        PlatformChange change(registry, Platform(Platform::versionFlag("4.4.0")), "roro");
        QCOMPARE(aboutToReset.count(), 0);
        change.apply();
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 1);
        // A second apply changes nothing.
        change.apply();
        QCOMPARE(reset.count(), 1);
    }

    // The refused secret appears in the details only as eight asterisks, followed by the new
    // checks and the default it falls back to.
    void secretsAreMaskedInTheReport()
    {
        // 4.4.0 takes a number as the VNC password: the stored secret is refused.
        Registry registry;
        registry.setPlatform(Platform(Platform::versionFlag("5.0.0")), "standard");
        QCOMPARE(registry.set("root/users/vnc/password", "hunter2", ParamValue), int(Ok));
        registry.commit("root/users/vnc/password");
        PlatformChange change(registry, Platform(Platform::versionFlag("4.4.0")), "roro");
        QCOMPARE(reportRows(change.report()), QStringList{"refused root/users/vnc/password"});
        QCOMPARE(change.report().settings[0].details,
                 QStringLiteral("value \"********\" refused by the new checks (type number, regular expression none); "
                                "back to the default \"\""));
    }
};

QTEST_GUILESS_MAIN(TestRetarget)
#include "tst_retarget.moc"
