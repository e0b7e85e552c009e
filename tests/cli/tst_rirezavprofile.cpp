/*
 * Runs the built profile tool as a child process against test default sets and checks its exit
 * codes, standard output and error, and the files it writes. init() gives every test function and
 * data row a fresh temporary directory; run() puts "--defaults" with the test data in front of
 * every command and can feed standard input; makeProfile() builds profiles through the tool's own
 * "new" and "set" commands, so most tests rely on those two working. Across commands the tests
 * expect 0 for success, 1 for a found difference or finding, 2 for refused usage or values and 3
 * for read or write failures.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Directory of the command-line test data; a trailing slash so file names can be appended.
const QString fixtures = QStringLiteral(TEST_DATA_DIR "/cli/");

// The -1 default stays when the process did not start, crashed or timed out; it never equals an
// expected code, so such a run fails the following QCOMPARE.
struct Result {
    int code = -1;
    QString out;
    QString err;
};

// An unreadable or missing file reads as an empty array, which still compares correctly in the
// before and after checks.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Runs the built tool on the fixture default sets of tests/data/cli: 5.0.0
// (tessera500) and 4.4.0 (pivotclient440) with Display, network, users and
// ConnectionManager components; 4.4.0 refuses a depth of 32, lacks the
// Wifi directory and takes a number as the VNC password.
class TestRirezavProfile : public QObject
{
    Q_OBJECT

private:
    // Every command gets "--defaults" pointing at the test default sets; the environment defaults
    // to the system's and is replaced only for the language test.
    Result run(const QStringList &arguments, const QByteArray &input = QByteArray(),
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PROFILE_TOOL),
                      QStringList{QStringLiteral("--defaults"), fixtures + QStringLiteral("defaultsets")} + arguments);
        // A failed start returns Result's defaults, code -1.
        if (!process.waitForStarted(30000))
            return {};
        // Closing the write channel ends standard input, so a command reading "-" sees the end of
        // its input instead of waiting until the timeout.
        process.write(input);
        process.closeWriteChannel();
        // A timeout or crash also yields code -1, so only normal exits report a code.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QString path(const QString &name) const { return m_work->filePath(name); }

    // A new profile for the platform, with the given settings.
    QString makeProfile(const QString &name, const QStringList &assignments = {},
                        const QString &version = QStringLiteral("5.0.0"))
    {
        // Failures only print the tool's error; the test's own checks on the profile then fail.
        const Result created = run({"new", "--version", version, "-o", path(name)});
        if (created.code != 0)
            qWarning() << created.err;
        if (!assignments.isEmpty()) {
            // All assignments go into a single "set" call, so one refused value leaves the new
            // profile empty.
            const Result changed = run(QStringList{"set", path(name)} + assignments);
            if (changed.code != 0)
                qWarning() << changed.err;
        }
        return path(name);
    }

    // trimmed() drops the tool's trailing newline; secrets come back masked unless reveal adds
    // "--reveal".
    QString get(const QString &file, const QString &key, bool reveal = false)
    {
        QStringList arguments{"get", file, key};
        if (reveal)
            arguments << "--reveal";
        return run(arguments).out.trimmed();
    }

    // A unique_ptr, so init() can replace the directory before every test; QTemporaryDir removes
    // the previous one when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_work;

private slots:
    void init()
    {
        // Runs before every test function and before each data row, so no profile leaks from one
        // test into another.
        m_work = std::make_unique<QTemporaryDir>();
        QVERIFY(m_work->isValid());
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("outputHas");
        // Usage errors exit with 2; an empty outputHas matches any output, since every string
        // contains the empty string.
        QTest::newRow("no command") << QStringList{} << 2 << QString();
        QTest::newRow("help") << QStringList{"--help"} << 0 << "validate";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << QString();
        QTest::newRow("unknown option") << QStringList{"show", "--frobnicate", "x"} << 2 << QString();
        // Each command's own help exits with 0 and names that command in its text.
        for (const char *command : {"new", "show", "get", "set", "reset", "mkdir", "mkkey", "attach", "detach",
                                    "connection", "retarget", "diff", "validate", "defaults"})
            QTest::newRow(command) << QStringList{command, "--help"} << 0 << QString(command);
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, outputHas);
        const Result result = run(arguments);
        QCOMPARE(result.code, code);
        QVERIFY(result.out.contains(outputHas));
        // A usage error starts standard error either with the tool's name prefix or with the usage
        // text.
        if (code == 2)
            QVERIFY(result.err.startsWith("rirezav-profile: ") || result.err.startsWith("Usage:"));
    }

    void newWritesAnEmptyProfileForThePlatform_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("config");
        QTest::newRow("5.0.0 is standard") << QStringList{"--version", "5.0.0"} << "5.0.0" << "standard";
        QTest::newRow("older versions run roro") << QStringList{"--version", "4.4.0"} << "4.4.0" << "roro";
        // Versions are given oldest first and written newest first: "4.4.0/5.0.0" becomes
        // "5.0.0/4.4.0". The single-version rows show the default configuration: standard for
        // 5.0.0, roro for 4.4.0.
        QTest::newRow("two versions, newest first")
            << QStringList{"--version", "4.4.0/5.0.0", "--config", "roro"} << "5.0.0/4.4.0" << "roro";
    }

    void newWritesAnEmptyProfileForThePlatform()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, version);
        QFETCH(QString, config);
        const Result result = run(QStringList{"new", "-o", path("new.xml")} + options);
        QCOMPARE(result.code, 0);
        QCOMPARE(result.err, QString());
        const QString document = QString::fromUtf8(readFile(path("new.xml")));
        QVERIFY(document.contains("<Version>" + version + "</Version>"));
        QVERIFY(document.contains("<Config>" + config + "</Config>"));
        QVERIFY(document.contains("<Namespace name=\"root\"/>"));
        QVERIFY(document.contains("<ProfileFiles/>"));
        // "-o -" gives the same document on standard output.
        QCOMPARE(run(QStringList{"new", "-o", "-"} + options).out.toUtf8(), readFile(path("new.xml")));
    }

    void newRefusesBadPlatforms_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("no version") << QStringList{} << "--version is required";
        // "4.4" is not a listed version, even though 4.4.0 is.
        QTest::newRow("unknown version") << QStringList{"--version", "4.4"} << "unknown OS version '4.4'";
        QTest::newRow("standard before 5.0.0") << QStringList{"--version", "4.4.0", "--config", "standard"}
                                               << "needs OS version 5.0.0";
        QTest::newRow("unknown configuration") << QStringList{"--version", "5.0.0", "--config", "x"}
                                               << "unknown configuration 'x'";
    }

    void newRefusesBadPlatforms()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        const Result result = run(QStringList{"new", "-o", path("new.xml")} + options);
        QCOMPARE(result.code, 2);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // A refused platform writes no file at all.
        QVERIFY(!QFile::exists(path("new.xml")));
    }

    void showListsTargetSettingsAndFiles()
    {
        const QString profile = makeProfile("show.xml", {"root/Display/depth=32", "root/users/vnc/password=s3cret"});
        // Attaches a file with mode 600, owner 1000 and group 10 so that the files table below has
        // a known row.
        QCOMPARE(run({"attach", profile, "--path", "/etc/app.conf", "--from", fixtures + "passwd", "--mode", "600",
                      "--owner", "1000", "--group", "10"})
                     .code,
                 0);
        Result result = run({"show", profile});
        QCOMPARE(result.code, 0);
        QCOMPARE(result.err, QString());
        // The text form lines up columns with runs of spaces, hence the \s+ between fields.
        QVERIFY(result.out.contains(QRegularExpression("Target:\\s+5\\.0\\.0\\n")));
        QVERIFY(result.out.contains(QRegularExpression("Connection:\\s+none\\n")));
        // The depth row gives the path, stored value 32, default 24 and type number.
        QVERIFY(result.out.contains(QRegularExpression("root/Display/depth\\s+32\\s+24\\s+number")));
        // The password row shows eight asterisks in place of the value, followed by rc4.
        QVERIFY(result.out.contains(QRegularExpression("root/users/vnc/password\\s+\\*{8}\\s+rc4")));
        // 66 bytes is the size of the attached passwd file from the test data.
        QVERIFY(result.out.contains(QRegularExpression("/etc/app.conf\\s+file\\s+600\\s+1000\\s+10\\s+66 Bytes")));
        QVERIFY(!result.out.contains("s3cret"));
        // "--reveal" prints the stored secret in plain text.
        QVERIFY(run({"show", profile, "--reveal"}).out.contains("s3cret"));

        result = run({"show", "--json", profile});
        QCOMPARE(result.code, 0);
        const QJsonObject document = QJsonDocument::fromJson(result.out.toUtf8()).object();
        QCOMPARE(document["target"]["versions"].toArray(), QJsonArray{"5.0.0"});
        QCOMPARE(document["target"]["config"].toString(), QStringLiteral("standard"));
        QVERIFY(document["connection"].isNull());
        const QJsonArray settings = document["settings"].toArray();
        // Only the two settings given to makeProfile are listed, not every default.
        QCOMPARE(settings.size(), 2);
        QCOMPARE(settings[0]["path"].toString(), QStringLiteral("root/Display/depth"));
        QCOMPARE(settings[0]["default"].toString(), QStringLiteral("24"));
        QCOMPARE(settings[1]["value"].toString(), QStringLiteral("********"));
        // JSON output masks the secret too and marks it with "secret": true.
        QCOMPARE(settings[1]["secret"].toBool(), true);
        QCOMPARE(document["files"][0]["mode"].toString(), QStringLiteral("600"));
        QCOMPARE(document["files"][0]["size"].toInt(), 66);
    }

    void setChecksLikeTheEditorAndCiphersSecrets()
    {
        const QString profile = makeProfile("set.xml");
        // All four assignments in one call; "a=b" is split at its first '=', so ssid gets the
        // value "a=b".
        QCOMPARE(run({"set", profile, "root/Display/depth=16", "root/users/vnc/password=s3cret",
                      "root/users/admin/password=pw", "root/Network/Wifi/ssid=a=b"})
                     .code,
                 0);
        QCOMPARE(get(profile, "root/Display/depth"), QStringLiteral("16"));
        QCOMPARE(get(profile, "root/Network/Wifi/ssid"), QStringLiteral("a=b"));
        QCOMPARE(get(profile, "root/users/vnc/password"), QStringLiteral("********"));
        QCOMPARE(get(profile, "root/users/vnc/password", true), QStringLiteral("s3cret"));
        // A crypt key holds the hash of the password, never the password.
        QVERIFY(QRegularExpression("^\\$5\\$[^$]{8,16}\\$[^$]{43}$")
                    .match(get(profile, "root/users/admin/password", true))
                    .hasMatch());
        const QByteArray document = readFile(profile);
        QVERIFY(document.contains("VUVI.1"));
        // The ciphered vnc password never appears in plain text in the profile file.
        QVERIFY(!document.contains("s3cret"));
        // A directory path lists its child names, one per line, instead of a value.
        QCOMPARE(run({"get", profile, "root/Display"}).out, QStringLiteral("depth\nresolution\nsplash\n"));
    }

    void refusedValuesChangeNothing_data()
    {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("regular expression")
            << "root/Display/depth=33"
            << QStringList{"root/Display/depth", "\"33\"", "result 3", "type number", "(16|24|32)"};
        QTest::newRow("type") << "root/Display/depth=abc"
                              << QStringList{"root/Display/depth", "\"abc\"", "result 2", "type number", "(16|24|32)"};
        // Unknown keys and directories get their own messages instead of a type or pattern check.
        QTest::newRow("no such key") << "root/Display/nope=1" << QStringList{"root/Display/nope: no such setting"};
        QTest::newRow("a directory") << "root/Display=1" << QStringList{"root/Display: a directory has no value"};
        // A list's template is hidden: a change there would never be saved.
        QTest::newRow("template key") << "root/ConnectionType/xen/connections/{UUID}/port=1"
                                      << QStringList{"{UUID}/port: no such setting"};
        // An argument without '=' is refused before any key is looked up.
        QTest::newRow("not an assignment") << "root/Display/depth" << QStringList{"is not PATH=VALUE"};
    }

    void refusedValuesChangeNothing()
    {
        QFETCH(QString, assignment);
        QFETCH(QStringList, expected);
        const QString profile = makeProfile("refused.xml", {"root/Display/depth=32"});
        const QByteArray before = readFile(profile);
        // The first assignment is fine: all or nothing.
        const Result result = run({"set", profile, "root/Display/resolution=800x600", assignment});
        QCOMPARE(result.code, 2);
        for (const QString &text : expected)
            QVERIFY2(result.err.contains(text), qPrintable(result.err));
        QCOMPARE(readFile(profile), before);
    }

    void resetPutsKeysAndDirectoriesBack()
    {
        const QString profile = makeProfile("reset.xml", {"root/Display/depth=32", "root/Display/resolution=800x600",
                                                          "root/Network/mode=static"});
        // A custom key inside Display, to show below that a directory reset removes it.
        QCOMPARE(run({"mkkey", profile, "root/Display/custom", "--value", "x"}).code, 0);
        QCOMPARE(run({"reset", profile, "root/Network/mode"}).code, 0);
        // Resetting one key brings back its default, dhcp, and leaves the other keys as they were.
        QCOMPARE(get(profile, "root/Network/mode"), QStringLiteral("dhcp"));
        QCOMPARE(get(profile, "root/Display/depth"), QStringLiteral("32"));
        // Resetting a directory returns every key under it to its default and removes custom keys
        // there, so Display/custom is gone and root ends up as an empty element.
        QCOMPARE(run({"reset", profile, "root/Display"}).code, 0);
        QCOMPARE(get(profile, "root/Display/depth"), QStringLiteral("24"));
        QCOMPARE(run({"get", profile, "root/Display/custom"}).code, 2);
        QVERIFY(readFile(profile).contains("<Namespace name=\"root\"/>"));
        // A path that does not exist exits with 2.
        QCOMPARE(run({"reset", profile, "root/Nope"}).code, 2);
    }

    void mkdirAndMkkey()
    {
        const QString profile = makeProfile("mk.xml");
        // A template list gets a new entry named by a fresh braced UUID.
        Result result = run({"mkdir", profile, "root/ConnectionType/xen/connections"});
        QCOMPARE(result.code, 0);
        const QString entry = result.out.trimmed();
        QVERIFY2(QRegularExpression("^root/ConnectionType/xen/connections/\\{[0-9a-f-]{36}\\}$").match(entry).hasMatch(),
                 qPrintable(entry));
        // The new entry gets the template's keys with their defaults, here port 443.
        QCOMPARE(run({"get", profile, entry}).out, QStringLiteral("label\nport\nserver\n"));
        QCOMPARE(get(profile, entry + "/port"), QStringLiteral("443"));

        QCOMPARE(run({"mkdir", profile, "root/Custom/Empty"}).code, 0);
        QCOMPARE(run({"mkkey", profile, "root/Custom/count", "--type", "number", "--value", "7"}).code, 0);
        QCOMPARE(get(profile, "root/Custom/count"), QStringLiteral("7"));
        // A listing marks a directory with a trailing "/", so "Empty/" is a directory and "count"
        // a key.
        QCOMPARE(run({"get", profile, "root/Custom"}).out, QStringLiteral("Empty/\ncount\n"));

        const QByteArray before = readFile(profile);
        // Five refused creations follow: a value that fails the number type, an unknown type, a
        // key that exists, a directory that exists, and a path outside root. Each exits with 2.
        QCOMPARE(run({"mkkey", profile, "root/Custom/bad", "--type", "number", "--value", "x"}).code, 2);
        QCOMPARE(run({"mkkey", profile, "root/Custom/bad", "--type", "nonsense"}).code, 2);
        QCOMPARE(run({"mkkey", profile, "root/Custom/count"}).code, 2);
        QCOMPARE(run({"mkdir", profile, "root/Custom/Empty"}).code, 2);
        QCOMPARE(run({"mkdir", profile, "elsewhere/dir"}).code, 2);
        // A list holds entries, never keys.
        result = run({"mkkey", profile, "root/ConnectionType/xen/connections/key"});
        QCOMPARE(result.code, 2);
        QVERIFY(result.err.contains("cannot create a key there"));
        // None of the refusals above changed the file.
        QCOMPARE(readFile(profile), before);
    }

    void attachAndDetach()
    {
        const QString profile = makeProfile("files.xml");
        // Mode "0600" is stored and shown as "600".
        QCOMPARE(run({"attach", profile, "--path", "/etc/passwd", "--from", fixtures + "passwd", "--owner", "0",
                      "--mode", "0600"})
                     .code,
                 0);
        QCOMPARE(run({"attach", profile, "--path", "/usr/bin/tool", "--link", "/opt/tool"}).code, 0);
        QCOMPARE(run({"attach", profile, "--path", "/var/lib/app", "--dir"}).code, 0);
        const QJsonArray files = QJsonDocument::fromJson(run({"show", "--json", profile}).out.toUtf8())["files"].toArray();
        // Files are listed in the order they were attached: plain file, link, directory.
        QCOMPARE(files.size(), 3);
        QCOMPARE(files[0]["path"].toString(), QStringLiteral("/etc/passwd"));
        QCOMPARE(files[0]["mode"].toString(), QStringLiteral("600"));
        QCOMPARE(files[1]["kind"].toString(), QStringLiteral("link"));
        QCOMPARE(files[1]["target"].toString(), QStringLiteral("/opt/tool"));
        QCOMPARE(files[2]["kind"].toString(), QStringLiteral("dir"));
        // The profile carries the content and its generated index.
        const QByteArray document = readFile(profile);
        QVERIFY(document.contains(readFile(fixtures + "passwd").toBase64()));
        // Besides the attached files, the profile holds the generated index file, which attach
        // refuses as a target path.
        QVERIFY(document.contains("<File name=\"/etc/lmtc-profile\">"));

        // One detach call can take several "--path" options; only /etc/passwd remains.
        QCOMPARE(run({"detach", profile, "--path", "/usr/bin/tool", "--path", "/var/lib/app"}).code, 0);
        QCOMPARE(QJsonDocument::fromJson(run({"show", "--json", profile}).out.toUtf8())["files"].toArray().size(), 1);
    }

    void attachRefusesBadInput_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("code");
        QTest::newRow("relative path") << QStringList{"--path", "etc/x", "--dir"} << 2;
        // The generated index path is reserved and refused.
        QTest::newRow("the generated index") << QStringList{"--path", "/etc/lmtc-profile", "--dir"} << 2;
        QTest::newRow("two sources") << QStringList{"--path", "/x", "--dir", "--link", "/y"} << 2;
        QTest::newRow("no source") << QStringList{"--path", "/x"} << 2;
        QTest::newRow("mode not octal") << QStringList{"--path", "/x", "--dir", "--mode", "968"} << 2;
        QTest::newRow("owner not a number") << QStringList{"--path", "/x", "--dir", "--owner", "root"} << 2;
        // A local source that cannot be read is an I/O failure, exit 3, unlike the usage errors
        // above.
        QTest::newRow("unreadable local file") << QStringList{"--path", "/x", "--from", "/nonexistent/file"} << 3;
        // Empty options stand for the detach case: the test runs "detach" with a path that was
        // never attached.
        QTest::newRow("detach unknown") << QStringList{} << 2;
    }

    void attachRefusesBadInput()
    {
        QFETCH(QStringList, options);
        QFETCH(int, code);
        const QString profile = makeProfile("files.xml");
        const QByteArray before = readFile(profile);
        // Every refusal prints an error and leaves the profile bytes unchanged.
        const Result result = options.isEmpty() ? run({"detach", profile, "--path", "/nothing"})
                                                : run(QStringList{"attach", profile} + options);
        QCOMPARE(result.code, code);
        QVERIFY(!result.err.isEmpty());
        QCOMPARE(readFile(profile), before);
    }

    void connectionFollowsTheEditorsPage()
    {
        const QString profile = makeProfile("connection.xml");
        Result result = run({"connection", profile, "--type", "xen", "--server", "srv.example"});
        QCOMPARE(result.code, 0);
        // The default connection is referenced as "TYPE:LABEL", here with the label "Default
        // Connection".
        QCOMPARE(get(profile, "root/ConnectionManager/defaultConnection"), QStringLiteral("xen:Default Connection"));
        // The tool prints "TEXT: PATH"; the part after ": " is the new connection entry's path.
        const QString connection = result.out.trimmed().section(": ", 1);
        QCOMPARE(get(profile, connection + "/server"), QStringLiteral("srv.example"));
        QCOMPARE(get(profile, connection + "/label"), QStringLiteral("Default Connection"));

        // Another type drops the connection that differed only in label and server.
        QCOMPARE(run({"connection", profile, "--type", "rdesktop", "--server", "10.0.0.1"}).code, 0);
        // Switching to another type removes the old connection, since it differed from its
        // defaults only in label and server.
        QCOMPARE(run({"get", profile, connection}).code, 2);

        // A server the key refuses writes nothing.
        const QByteArray before = readFile(profile);
        result = run({"connection", profile, "--type", "rdesktop", "--server", "not an address"});
        QCOMPARE(result.code, 2);
        // The server key is of type ipaddr, so "not an address" is refused with exit 2 and the
        // file stays unchanged.
        QVERIFY2(result.err.contains("type ipaddr"), qPrintable(result.err));
        QCOMPARE(readFile(profile), before);

        result = run({"connection", profile, "--type", "<none>"});
        QCOMPARE(result.code, 0);
        QVERIFY(result.out.contains("deleted"));
        QCOMPARE(get(profile, "root/ConnectionManager/defaultConnection"), QString());
        QCOMPARE(run({"get", profile, "root/ConnectionType/rdesktop/connections"}).out, QString());
        // A reference to a connection that does not exist is cleared as well.
        QCOMPARE(run({"set", profile, "root/ConnectionManager/defaultConnection=xen:gone"}).code, 0);
        QVERIFY(run({"connection", profile, "--type", "<none>"}).out.contains("missing connection cleared"));
        QCOMPARE(get(profile, "root/ConnectionManager/defaultConnection"), QString());

        // A type that requires a server warns when none is given.
        result = run({"connection", profile, "--type", "xen"});
        QCOMPARE(result.code, 0);
        // A missing server only warns on standard error; the command still succeeds.
        QVERIFY(result.err.contains("Please note you didn't provide a server for the connection."));
    }

    void connectionOffersOnlyTheTypesOfTheConfiguration_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("code");
        QTest::newRow("standard: every type") << "5.0.0" << "rdesktop" << 0;
        // 4.4.0 runs roro, which does not offer rdesktop; standard on 5.0.0 does.
        QTest::newRow("roro: not rdesktop") << "4.4.0" << "rdesktop" << 2;
        QTest::newRow("roro: firefox") << "4.4.0" << "firefox" << 0;
        // Type names are matched exactly: "Xen" is not "xen".
        QTest::newRow("unknown type") << "5.0.0" << "Xen" << 2;
    }

    void connectionOffersOnlyTheTypesOfTheConfiguration()
    {
        QFETCH(QString, version);
        QFETCH(QString, type);
        QFETCH(int, code);
        const QString profile = makeProfile("connection.xml", {}, version);
        QCOMPARE(run({"connection", profile, "--type", type}).code, code);
    }

    void retargetReportsWhatTheChangeDropsOrTurnsCustom()
    {
        const QString profile = makeProfile("retarget.xml", {"root/Display/depth=32", "root/Network/Wifi/ssid=office",
                                                             "root/Display/resolution=800x600"});
        // Only "--version 4.4.0" is given, so the configuration becomes roro, as "new" would pick.
        const Result result = run({"retarget", profile, "--version", "4.4.0", "-o", path("old.xml")});
        QCOMPARE(result.code, 0);
        QVERIFY(result.out.contains("retargeted to 4.4.0 (roro)"));
        // depth 32 is refused because 4.4.0 allows only 16 or 24, and the line says so.
        QVERIFY2(result.out.contains(QRegularExpression("refused\\s+root/Display/depth\\s+value \"32\".*\\(16\\|24\\)")),
                 qPrintable(result.out));
        // The Wifi directory does not exist in 4.4.0, so ssid turns custom but keeps its value.
        QVERIFY(result.out.contains(QRegularExpression("custom\\s+root/Network/Wifi/ssid")));
        // The resolution 800x600 is valid on both platforms, so it is carried silently and not
        // reported.
        QVERIFY(!result.out.contains("resolution"));
        const QString retargeted = path("old.xml");
        QVERIFY(readFile(retargeted).contains("<Version>4.4.0</Version>"));
        QVERIFY(readFile(retargeted).contains("<Config>roro</Config>"));
        // The refused value is not carried: the key is back to its default.
        QVERIFY(!readFile(retargeted).contains("\"depth\""));
        QCOMPARE(get(retargeted, "root/Network/Wifi/ssid"), QStringLiteral("office"));
        QCOMPARE(get(retargeted, "root/Display/resolution"), QStringLiteral("800x600"));
        // An unknown target version is a usage error.
        QCOMPARE(run({"retarget", profile, "--version", "9.9.9"}).code, 2);
    }

    void diffComparesKeysAndFiles()
    {
        const QString a = makeProfile("a.xml", {"root/Display/depth=32", "root/Network/mode=static",
                                                "root/users/vnc/password=firstSecret"});
        const QString b = makeProfile("b.xml", {"root/Display/depth=16", "root/Display/resolution=800x600",
                                                "root/users/vnc/password=secondSecret"});
        QCOMPARE(run({"attach", a, "--path", "/etc/a", "--from", fixtures + "passwd"}).code, 0);
        QCOMPARE(run({"attach", b, "--path", "/etc/a", "--from", fixtures + "group", "--mode", "600"}).code, 0);
        QCOMPARE(run({"attach", b, "--path", "/etc/b", "--dir"}).code, 0);

        // Comparing a profile with itself exits with 0; any difference exits with 1.
        QCOMPARE(run({"diff", a, a}).code, 0);
        Result result = run({"diff", a, b});
        QCOMPARE(result.code, 1);
        QVERIFY(result.out.contains(QRegularExpression("changed\\s+root/Display/depth\\s+32\\s+16")));
        // "(default)" marks a side where the key only has its default: resolution is 1920x1080 by
        // default in a and set to 800x600 in b.
        QVERIFY(result.out.contains(QRegularExpression("added\\s+root/Display/resolution\\s+1920x1080 \\(default\\)\\s+800x600")));
        QVERIFY(result.out.contains(QRegularExpression("removed\\s+root/Network/mode\\s+static\\s+dhcp \\(default\\)")));
        QVERIFY(!result.out.contains("Secret"));
        // Both passwords are masked; "(changed)" tells that the stored secrets differ without
        // showing either.
        QVERIFY(result.out.contains(QRegularExpression("changed\\s+root/users/vnc/password\\s+\\*{8}\\s+\\*{8} \\(changed\\)")));
        // A changed file lists each difference: mode 644 to 600, and its content.
        QVERIFY(result.out.contains(QRegularExpression("changed\\s+/etc/a\\s+mode 644 -> 600; content")));
        QVERIFY(result.out.contains(QRegularExpression("added\\s+/etc/b\\s+dir")));

        result = run({"diff", "--json", "--reveal", a, b});
        QCOMPARE(result.code, 1);
        const QJsonObject document = QJsonDocument::fromJson(result.out.toUtf8()).object();
        QCOMPARE(document["equal"].toBool(), false);
        // Both profiles target 5.0.0 standard, so there is no target difference and "target" is
        // null.
        QVERIFY(document["target"].isNull());
        const QJsonArray settings = document["settings"].toArray();
        QCOMPARE(settings.size(), 4);
        // With "--reveal", the JSON holds both secrets in plain text; the password is the fourth
        // of the four changed settings.
        QCOMPARE(settings[3]["path"].toString(), QStringLiteral("root/users/vnc/password"));
        QCOMPARE(settings[3]["old"].toString(), QStringLiteral("firstSecret"));
        QCOMPARE(settings[3]["new"].toString(), QStringLiteral("secondSecret"));
        // A changed file gives its old and new states apart, as a setting does.
        const QJsonArray files = document["files"].toArray();
        QCOMPARE(files.size(), 2);
        QCOMPARE(files[0]["status"].toString(), QStringLiteral("changed"));
        QCOMPARE(files[0]["old"]["mode"].toString(), QStringLiteral("644"));
        QCOMPARE(files[0]["new"]["mode"].toString(), QStringLiteral("600"));
        QCOMPARE(files[0]["old"]["size"].toInt(), readFile(fixtures + "passwd").size());
        QCOMPARE(files[0]["new"]["size"].toInt(), readFile(fixtures + "group").size());
        QVERIFY(files[0]["old"]["sha256"].toString() != files[0]["new"]["sha256"].toString());
        QCOMPARE(files[1]["status"].toString(), QStringLiteral("added"));
        // An added file has no old state, so "old" is null.
        QVERIFY(files[1]["old"].isNull());
        QCOMPARE(files[1]["new"]["kind"].toString(), QStringLiteral("dir"));

        // Another platform is a difference of its own.
        const QString old = makeProfile("old.xml", {}, "4.4.0");
        const QString fresh = makeProfile("fresh.xml");
        result = run({"diff", old, fresh});
        QCOMPARE(result.code, 1);
        // Profiles for different platforms report the target difference as a line of its own.
        QVERIFY(result.out.contains("target: 4.4.0 (roro)"));
    }

    void validateReportsFindings_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("kinds");
        // The plain run gives six kinds of finding on the invalid profile, in this order.
        const QStringList all{"custom", "regexp", "type", "secret", "path", "owner"};
        QTest::newRow("plain") << QStringList{} << all;
        // "--allow-custom" drops only the custom finding, the first one.
        QTest::newRow("custom allowed") << QStringList{"--allow-custom"} << all.mid(1);
        // With the account lists given, one more finding of kind "group" follows the others.
        QTest::newRow("account lists") << QStringList{"--passwd", fixtures + "passwd", "--group", fixtures + "group"}
                                       << all + QStringList{"group"};
    }

    void validateReportsFindings()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, kinds);
        const Result result = run(QStringList{"validate", "--json", fixtures + "invalid.xml"} + options);
        QCOMPARE(result.code, 1);
        const QJsonObject document = QJsonDocument::fromJson(result.out.toUtf8()).object();
        QCOMPARE(document["clean"].toBool(), false);
        QStringList found;
        const QJsonArray findings = document["findings"].toArray();
        for (const QJsonValue &finding : findings)
            found << finding["kind"].toString();
        // Kinds must match in number and order, not just as a set.
        QCOMPARE(found, kinds);
        // The regexp finding is on depth and quotes the refused value "99".
        QCOMPARE(findings[found.indexOf("regexp")]["path"].toString(), QStringLiteral("root/Display/depth"));
        QVERIFY(findings[found.indexOf("regexp")]["message"].toString().contains("\"99\""));
        // A secret in plain text is never repeated.
        QVERIFY(!result.out.contains("hunter2"));
    }

    // The editor's translations are not the tool's: its output is the same
    // for scripts whatever the system's language.
    void outputStaysEnglish()
    {
        // German is requested through LANG, LC_ALL and LC_MESSAGES, and LANGUAGE gets "de" below.
        QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"LANG", "LC_ALL", "LC_MESSAGES"})
            german.insert(QString::fromLatin1(variable), QStringLiteral("de_DE.UTF-8"));
        german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        // Covers text and JSON findings, show, and a usage error.
        for (const QStringList &arguments : {QStringList{"validate", fixtures + "invalid.xml"},
                                             QStringList{"validate", "--json", fixtures + "invalid.xml"},
                                             QStringList{"show", fixtures + "invalid.xml"},
                                             QStringList{"frobnicate"}}) {
            const Result english = run(arguments);
            const Result inGerman = run(arguments, QByteArray(), german);
            QCOMPARE(inGerman.out, english.out);
            QCOMPARE(inGerman.err, english.err);
            // Guards against both runs printing nothing, which would make them trivially equal.
            QVERIFY(!(english.out + english.err).isEmpty());
        }
        QVERIFY(run({"validate", fixtures + "invalid.xml"}).out.contains("refused by its regular expression"));
    }

    void validatePassesACleanProfile()
    {
        const QString profile = makeProfile("clean.xml", {"root/Display/depth=32", "root/users/vnc/password=x"});
        QCOMPARE(run({"connection", profile, "--type", "xen", "--server", "srv"}).code, 0);
        const Result result = run({"validate", profile});
        QCOMPARE(result.code, 0);
        // A clean profile prints exactly one line, "PATH: clean".
        QCOMPARE(result.out, profile + ": clean\n");
        // The invalid profile's summary counts six findings, the six kinds of the plain validate
        // row.
        QCOMPARE(run({"validate", fixtures + "invalid.xml"}).out.section('\n', 0, 0),
                 fixtures + "invalid.xml: 6 findings");
    }

    void defaultsListsTheTree()
    {
        Result result = run({"defaults", "--version", "5.0.0", "root/Display"});
        QCOMPARE(result.code, 0);
        // Each row gives path, type, default, regular expression and description.
        QVERIFY(result.out.contains(QRegularExpression("root/Display/depth\\s+number\\s+24\\s+\\(16\\|24\\|32\\)\\s+Colour depth in bits")));
        QVERIFY(result.out.contains(QRegularExpression("root/Display/splash\\s+bool\\s+1")));
        // The configuration chooses among the defaults.
        result = run({"defaults", "--version", "5.0.0", "--config", "roro", "--json", "root/Display/splash"});
        const QJsonArray settings = QJsonDocument::fromJson(result.out.toUtf8())["settings"].toArray();
        QCOMPARE(settings.size(), 1);
        QCOMPARE(settings[0]["default"].toString(), QStringLiteral("0"));
        // Template lists show the shape of their entries.
        QVERIFY(run({"defaults", "--version", "4.4.0", "root/ConnectionType/xen"})
                    .out.contains("root/ConnectionType/xen/connections/{UUID}/port"));
        QCOMPARE(run({"defaults", "--version", "5.0.0", "root/Nope"}).code, 2);
    }

    // Every parse error names its place as FILE:LINE:COL, the nesting limit
    // and the errors of the settings' own rules included.
    void unreadableProfilesAreReportedWithTheirPlace_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // Only the start of the message is fixed for a missing file; the system's error text
        // follows it.
        QTest::newRow("missing") << fixtures + "missing.xml" << fixtures + "missing.xml: cannot read: ";
        QTest::newRow("malformed") << fixtures + "malformed.xml"
                                   << fixtures + "malformed.xml:5:21: Opening and ending tag mismatch.\n";
        // The position of the element that goes past the 256-level limit is reported too.
        QTest::newRow("nested too deeply") << fixtures + "deep.xml"
                                           << fixtures + "deep.xml:254:18: Elements nested deeper than 256 levels.\n";
        // Errors from the settings' own rules carry the position of the offending element.
        QTest::newRow("directory without name")
            << fixtures + "noname.xml" << fixtures + "noname.xml:7:30: in NodeDir /root, NodeDir without name!\n";
    }

    void unreadableProfilesAreReportedWithTheirPlace()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        // show and validate read profiles the same way: exit 3, nothing on standard output, and
        // the message at the start of standard error.
        for (const char *command : {"show", "validate"}) {
            const Result result = run({command, file});
            QCOMPARE(result.code, 3);
            QVERIFY2(result.err.startsWith("rirezav-profile: " + message), qPrintable(result.err));
            QCOMPARE(result.out, QString());
        }
    }

    void missingDefaultsAreReported()
    {
        const QString profile = makeProfile("nodefaults.xml", {"root/Display/depth=32"});
        QProcess process;
        // "--defaults" points at the empty work directory, so no default set can be found for
        // 5.0.0.
        process.start(QStringLiteral(PROFILE_TOOL), {"--defaults", m_work->path(), "show", profile});
        QVERIFY(process.waitForFinished(30000));
        // Missing defaults only warn; show still succeeds.
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardError().contains("warning: no default settings found for 5.0.0"));
        // Without its defaults every setting is custom.
        QVERIFY(process.readAllStandardOutput().contains("(custom)"));
    }

    void failedWritesToStandardOutputFail_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("show") << QStringList{"show", "PROFILE"};
        QTest::newRow("show --json") << QStringList{"show", "--json", "PROFILE"};
        // "-o -" sends the written profile to standard output, where the write then fails.
        QTest::newRow("profile to standard output") << QStringList{"set", "PROFILE", "root/Display/depth=16", "-o", "-"};
        QTest::newRow("new profile to standard output") << QStringList{"new", "--version", "5.0.0", "-o", "-"};
        QTest::newRow("diff") << QStringList{"diff", "PROFILE", "PROFILE"};
        QTest::newRow("validate") << QStringList{"validate", "PROFILE"};
        QTest::newRow("defaults") << QStringList{"defaults", "--version", "5.0.0"};
        // Even help output must report a failed write.
        QTest::newRow("help") << QStringList{"show", "--help"};
        // The change is written only when its report reached the user.
        QTest::newRow("report of a change") << QStringList{"mkdir", "PROFILE", "root/Custom"};
    }

    // Standard output goes to /dev/full, where every write fails with "No space left on device";
    // each command must exit with 3 and name standard output in its last error line.
    void failedWritesToStandardOutputFail()
    {
        QFETCH(QStringList, arguments);
        const QString profile = makeProfile("full.xml");
        const QByteArray before = readFile(profile);
        // "PROFILE" in the data rows is a placeholder replaced with the fresh profile's path.
        arguments.replaceInStrings(QStringLiteral("PROFILE"), profile);
        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(PROFILE_TOOL),
                      QStringList{QStringLiteral("--defaults"), fixtures + QStringLiteral("defaultsets")} + arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 3);
        const QByteArray error = process.readAllStandardError();
        QVERIFY2(error.endsWith("rirezav-profile: <stdout>: cannot write: No space left on device\n"), error.constData());
        // The profile stays unchanged in every row, the mkdir row included, since its change is
        // written only after its report is printed.
        QCOMPARE(readFile(profile), before);
    }

    void writesAreAtomicAndGoWhereAsked()
    {
        const QString profile = makeProfile("out.xml");
        const QByteArray before = readFile(profile);
        // An unwritable target keeps the input as it was.
        Result result = run({"set", profile, "root/Display/depth=16", "-o", path("missing/dir/out.xml")});
        QCOMPARE(result.code, 3);
        QVERIFY(result.err.contains(path("missing/dir/out.xml")));
        QCOMPARE(readFile(profile), before);

        // With "-o -" the changed profile goes to standard output only; the input file stays as it
        // was.
        result = run({"set", profile, "root/Display/depth=16", "-o", "-"});
        QCOMPARE(result.code, 0);
        QCOMPARE(readFile(profile), before);
        QVERIFY(result.out.contains("<NodeKey name=\"depth\">"));
        // Standard input and output chain commands.
        result = run({"get", "-", "root/Display/depth"}, result.out.toUtf8());
        QCOMPARE(result.out, QStringLiteral("16\n"));

        // "-i" writes the change back into the input file.
        QCOMPARE(run({"set", "-i", profile, "root/Display/depth=16"}).code, 0);
        QCOMPARE(get(profile, "root/Display/depth"), QStringLiteral("16"));
        // "-i" together with "-o" is refused as a usage error.
        QCOMPARE(run({"set", "-i", "-o", path("x.xml"), profile, "root/Display/depth=16"}).code, 2);
    }
};

// The tool runs as a separate process, so the test needs no GUI application object.
QTEST_GUILESS_MAIN(TestRirezavProfile)
#include "tst_rirezavprofile.moc"
