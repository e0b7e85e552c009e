/*
 * Checks ProfileValidator's findings on profiles assembled from XML snippets, against the fixture
 * default sets under TEST_DATA_DIR. Each row reads the document into a Registry and validates the
 * raw document. Where the read keeps everything the check needs, the row validates the live
 * registry again against a defaults baseline derived from it and expects the same findings.
 * Findings are compared as "kind path" strings. Every message must be non-empty and must not
 * contain the plain-text secret value.
 */
#include <tamarin.h>

#include <QBuffer>
#include <QLoggingCategory>
#include <QTest>

using namespace Tamarin;

namespace {

// Used as the name of a list entry directory below xen/connections, unlike the template name
// "{UUID}" used in one row.
const QString entry = QStringLiteral("{7c9e6679-7425-40de-944b-e07fc1f90ae7}");

// A 5.0.0 profile with the given settings below root and files.
QByteArray profile(const QString &settings, const QString &files = QString())
{
    // %1 goes inside the NodeDir named root, so setting paths read as root/...; %2 goes into
    // ProfileFiles. The two-string arg substitutes both in one pass, so a % in the settings is not
    // expanded again.
    return QStringLiteral("<?xml version=\"1.0\"?><Profile><ProfileSettings><Target><Version>5.0.0</Version>"
                          "<Config>standard</Config></Target></ProfileSettings><ProfileRegistry><TamarinReg>"
                          "<Namespace name=\"root\"><NodeDir name=\"root\">%1</NodeDir></Namespace></TamarinReg>"
                          "</ProfileRegistry><ProfileFiles>%2</ProfileFiles></Profile>")
        .arg(settings, files)
        .toUtf8();
}

QString key(const QString &name, const QString &value)
{
    return QStringLiteral("<NodeKey name=\"%1\"><NodeParam name=\"value\">%2</NodeParam></NodeKey>").arg(name, value);
}

QString dir(const QString &name, const QString &content = QString())
{
    return QStringLiteral("<NodeDir name=\"%1\">%2</NodeDir>").arg(name, content);
}

// The elements list Group before Owner, so the arguments are passed swapped to put each value in
// its own element; the Content is the same in every row.
QString file(const QString &path, const QString &permissions, const QString &owner, const QString &group)
{
    return QStringLiteral("<File name=\"%1\"><Permissions>%2</Permissions><Group>%3</Group><Owner>%4</Owner>"
                          "<Content>aGVsbG8K</Content></File>")
        .arg(path, permissions, group, owner);
}

// Builds a defaultConnection key and one list entry carrying a label and the given server. An
// empty server leaves that key's value empty, which the validator reports as the missing required
// server.
QString xenConnection(const QString &server)
{
    return dir("ConnectionManager", key("defaultConnection", "xen:Default Connection"))
         + dir("ConnectionType", dir("xen", dir("connections", dir(entry, key("label", "Default Connection")
                                                                            + key("server", server)))));
}

// Joins each finding's kind name and path, for example "custom root/Custom/token". A finding with
// an empty path gives "target " with a trailing space.
QStringList described(const QList<ValidationFinding> &findings)
{
    QStringList texts;
    for (const ValidationFinding &finding : findings)
        texts << ValidationFinding::kindName(finding.kind) + QLatin1Char(' ') + finding.path;
    return texts;
}

// Takes the document by value because QBuffer needs a non-const QByteArray to read from; only the
// Ok result counts as success.
bool read(Registry &registry, QByteArray document)
{
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    return registry.readProfile(&buffer, false) == Ok;
}

} // namespace

// Validation on the small fixture sets of the command-line tool: 5.0.0 has
// root/Network/Wifi (a directory), root/Display/depth (a number of 16, 24 or
// 32), a bool splash, secret keys below root/users and a list of xen
// connections whose type requires a server.
class TestProfileValidator : public QObject
{
    Q_OBJECT

private slots:
    // Points the default sets at the fixtures before any registry in the slots is filled, and
    // turns off warnings from the tamarin logging categories so reads that drop values stay quiet.
    void initTestCase()
    {
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/cli/defaultsets/"));
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.*.warning=false"));
    }

    void findings_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("expected");
        // The live registry holds what the read kept: values the checks
        // refuse and file numbers are gone, so only some rows apply to it.
        QTest::addColumn<bool>("sameOnTheRegistry");

        // Depth 32 is accepted by the fixture's 5.0.0 set, so no findings come back.
        QTest::newRow("clean") << profile(dir("Display", key("depth", "32"))) << QStringList{} << true;
        // The read lets the key replace the directory; the defaults still
        // tell what the platform has there.
        QTest::newRow("key where the platform has a directory")
            << profile(dir("Network", key("Wifi", "office"))) << QStringList{"kind root/Network/Wifi"} << true;
        QTest::newRow("directory where the platform has a key")
            << profile(dir("Display", dir("depth", key("a", "1") + key("b", "2"))))
            << QStringList{"kind root/Display/depth"} << true;
        QTest::newRow("empty directory where the platform has a key")
            << profile(dir("Display", dir("depth"))) << QStringList{"kind root/Display/depth"} << true;
        QTest::newRow("custom setting") << profile(dir("Custom", key("token", "x")))
                                        << QStringList{"custom root/Custom/token"} << true;
        QTest::newRow("custom empty directory") << profile(dir("Custom"))
                                                << QStringList{"custom root/Custom"} << true;
        // 99 fails depth's regular expression. The read drops the refused value, so only the
        // document check can see it.
        QTest::newRow("refused by the regular expression")
            << profile(dir("Display", key("depth", "99"))) << QStringList{"regexp root/Display/depth"} << false;
        QTest::newRow("refused by the type") << profile(dir("Display", key("splash", "maybe")))
                                             << QStringList{"type root/Display/splash"} << false;
        QTest::newRow("secret in plain text") << profile(dir("users", dir("vnc", key("password", "hunter2"))))
                                              << QStringList{"secret root/users/vnc/password"} << true;
        // Entries of a list are checked against the list's template.
        QTest::newRow("list entry")
            << profile(dir("ConnectionType", dir("xen", dir("connections", dir(entry, key("port", "80"))))))
            << QStringList{} << true;
        // The entry is checked against the template's number type, so "web" is refused, while "80"
        // in the row before passes.
        QTest::newRow("list entry refused by its template's type")
            << profile(dir("ConnectionType", dir("xen", dir("connections", dir(entry, key("port", "web"))))))
            << QStringList{"type root/ConnectionType/xen/connections/" + entry + "/port"} << false;
        // A key placed directly under the template name is reported as unplaced rather than
        // validated as an entry.
        QTest::newRow("inside a list's template")
            << profile(dir("ConnectionType", dir("xen", dir("connections", dir("{UUID}", key("port", "80"))))))
            << QStringList{"unplaced root/ConnectionType/xen/connections/{UUID}/port"} << false;
        QTest::newRow("required server missing")
            << profile(xenConnection(QString()))
            << QStringList{"server root/ConnectionType/xen/connections/" + entry + "/server"} << true;
        QTest::newRow("required server given") << profile(xenConnection("xen.example.com")) << QStringList{} << true;
        QTest::newRow("relative file path") << profile(QString(), file("etc/motd", "1604", "0", "0"))
                                            << QStringList{"path etc/motd"} << true;
        // Both values parse as numbers but are still reported, owner first and then group, each
        // against the file's path.
        QTest::newRow("unknown owner and group") << profile(QString(), file("/etc/motd", "1604", "70000", "65536"))
                                                 << QStringList{"owner /etc/motd", "group /etc/motd"} << true;
        // Reading takes a number it cannot parse as 0 and says nothing.
        QTest::newRow("numbers that are not numbers")
            << profile(QString(), file("/etc/motd", "99999999999999999999", "-5", "wheel"))
            << QStringList{"number /etc/motd", "number /etc/motd", "number /etc/motd"} << false;
        // Whitespace around a number, including newlines, is accepted by both checks.
        QTest::newRow("numbers with spaces around them") << profile(QString(), file("/etc/motd", " 1604 ", "\n0\n", "0"))
                                                         << QStringList{} << true;
        // An empty Permissions element counts as not a number.
        QTest::newRow("empty number") << profile(QString(), file("/etc/motd", "", "0", "0"))
                                      << QStringList{"number /etc/motd"} << false;
    }

    void findings()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, expected);
        QFETCH(bool, sameOnTheRegistry);
        Registry registry;
        // The read must succeed even for rows that have findings.
        QVERIFY(read(registry, document));
        // Validating the raw document still sees values and numbers that the read refused or
        // turned into 0.
        const QList<ValidationFinding> findings = ProfileValidator(registry).check(document);
        QCOMPARE(described(findings), expected);
        for (const ValidationFinding &finding : findings) {
            QVERIFY(!finding.message.isEmpty());
            // Messages may quote values, but never the secret one.
            QVERIFY2(!finding.message.contains("hunter2"), qPrintable(finding.message));
        }

        if (sameOnTheRegistry) {
            // The baseline registry is owned here and handed to the validator as a raw pointer. It
            // is declared before the validator, so it is destroyed after it.
            const std::unique_ptr<Registry> defaults = DefaultsBaseline::of(registry);
            ProfileValidator live(registry);
            live.setDefaults(defaults.get());
            // Without a document, check validates the live tree.
            QCOMPARE(described(live.check()), expected);
        }
    }

    void messagesSayWhatIsWrong()
    {
        Registry registry;
        const QByteArray document =
            profile(dir("Network", key("Wifi", "x")) + dir("users", dir("vnc", key("password", "hunter2"))),
                    file("/etc/motd", "1604", "-5", "0"));
        QVERIFY(read(registry, document));
        const QList<ValidationFinding> findings = ProfileValidator(registry).check(document);
        // One finding each for the key that replaced a directory, the plain-text secret and the
        // owner; the assertions expect them in the order their parts appear in the document.
        QCOMPARE(findings.size(), 3);
        QCOMPARE(findings[0].message, QStringLiteral("a directory in the platform, a key in the profile"));
        QCOMPARE(findings[1].message, QStringLiteral("a rc4 value stored in plain text"));
        // The message quotes the raw text and states the value the read takes instead.
        QCOMPARE(findings[2].message, QStringLiteral("Owner \"-5\" is not a number; the profile reads it as 0"));
    }

    void customSettingsCanBeAllowed()
    {
        Registry registry;
        const QByteArray document = profile(dir("Custom", key("token", "x")) + dir("Display", key("depth", "99")));
        QVERIFY(read(registry, document));
        ProfileValidator validator(registry);
        // Allowing custom settings drops only the custom finding; the regexp refusal of depth 99
        // is still reported.
        validator.setAllowCustom(true);
        QCOMPARE(described(validator.check(document)), QStringList{"regexp root/Display/depth"});
    }

    void profileWithoutPlatform()
    {
        Registry registry;
        QByteArray document = profile(dir("Display", key("depth", "32")));
        // With Version removed the profile names no platform: a "target" finding with an empty
        // path appears, and depth, known on 5.0.0, is then reported as custom.
        document.replace("<Version>5.0.0</Version>", "");
        QVERIFY(read(registry, document));
        QCOMPARE(described(ProfileValidator(registry).check(document)),
                 (QStringList{"target ", "custom root/Display/depth"}));
    }
};

// Runs the slots under a QCoreApplication; the moc include serves the Q_OBJECT class defined in
// this file.
QTEST_GUILESS_MAIN(TestProfileValidator)
#include "tst_profilevalidator.moc"
