/*
 * Tests of the profile XML format round-trip a Registry through writeProfile and readProfile using
 * in-memory buffers and compare the output with a golden document. They check how the target
 * platform is written and read, how an error stops a read and where it is reported, and that
 * failed opens and exports leave both the registry and any existing file as they were. Helpers in
 * the anonymous namespace build documents, fill a registry with a fixed set of edits, and simulate
 * a device that fails partway through a save. initTestCase runs first and points the default sets
 * at the test data.
 */
#include <tamarin.h>

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

using namespace Tamarin;

namespace {

// Resolves a fixture name under the profiles folder of the compiled-in test data directory.
QString dataPath(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/profiles/") + name;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file yields an empty array, so a comparison against it fails instead of
    // aborting the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the whole profile into a memory buffer and decodes it as UTF-8. The defaults give base64
// file content and the indented layout.
QString write(const Registry &registry, ContentMode mode = ContentBase64, ProfileLayout layout = ProfileLayout::Indented)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, mode, layout);
    return QString::fromUtf8(buffer.data());
}

// The "Name" line carries the date of writing.
QString withoutName(QString text)
{
    // The pattern is static so it is compiled once. The dated name becomes an empty element, so
    // documents written on different days still compare equal.
    static const QRegularExpression name(QStringLiteral("<Name>Lumo-Profile-\\d{4}-\\d{2}-\\d{2}</Name>"));
    return text.replace(name, QStringLiteral("<Name/>"));
}

// Returns readProfile's code as an int so tests can compare it with Ok; keepPlatform is passed
// through unchanged.
int read(Registry &registry, const QByteArray &document, bool keepPlatform = false)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    return registry.readProfile(&buffer, keepPlatform);
}

// Sets only the path and type; callers then add content, a link target or permissions as needed.
MFile *entry(const QString &path, quint32 type = MFile::File)
{
    auto *file = new MFile;
    file->setPath(path);
    file->setType(type);
    return file;
}

// A 4.4.0 registry with changed, created and secret settings and one attached
// file of each kind.
void fillEdited(Registry &registry)
{
    // QCOMPARE inside a void helper returns from the helper alone, so a failed step here leaves
    // the calling test to fail later. The RC4 key is created and committed under root before its
    // value is set, and that value is then committed by its own path.
    registry.setPlatform(Platform(0x200), "standard");
    QCOMPARE(registry.set("root/Display/resolution", "1280x1024", ParamValue), int(Ok));
    QCOMPARE(registry.set("root/Display/depth", "24", ParamValue), int(Ok)); // equal to its default
    QCOMPARE(registry.create("root/Custom/Empty/", TypeString), int(Ok));
    QCOMPARE(registry.create("root/Custom/token", TypeRc4), int(Ok));
    QCOMPARE(registry.commit("root"), int(Ok));
    // The value holds a non-ASCII letter and XML special characters.
    // readThenWriteGivesTheSameDocument gets this exact text back through ModeUser.
    QCOMPARE(registry.set("root/Custom/token", "s3cr\u00e9t & <more>", ParamValue), int(Ok));
    QCOMPARE(registry.commit("root/Custom/token"), int(Ok));

    MFile *conf = entry("/etc/app.conf");
    conf->setContent("hello\n");
    // Permissions are hexadecimal literals whose digits read like a mode, 0x600 for 600. The
    // comparison tests show 0x644 (1604) reported as mode 644.
    conf->setPermissions(0x600);
    conf->setOwner(1000);
    conf->setGroup(100);
    registry.files()->addFile(conf);
    MFile *link = entry("/usr/bin/tool");
    link->setSymlink("/opt/tool/bin/tool");
    registry.files()->addFile(link);
    MFile *dir = entry("/var/lib/app", MFile::Directory);
    dir->setPermissions(0x755);
    registry.files()->addFile(dir);
}

// A save file whose device gives up after a number of bytes, as a full disk
// or a pulled drive would.
class FailingSaveFile : public QSaveFile
{
public:
    // budget is the number of bytes the device will still accept before it fails.
    FailingSaveFile(const QString &name, qint64 budget) : QSaveFile(name), m_budget(budget) {}

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        // A chunk larger than what remains fails whole with -1, so no part of it is written.
        // QSaveFile then refuses to commit and keeps the old file; a budget of 0 fails the first
        // non-empty write.
        if (length > m_budget)
            return -1;
        m_budget -= length;
        return QSaveFile::writeData(data, length);
    }

private:
    qint64 m_budget;
};

} // namespace

class TestProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // initTestCase runs once before every other slot, so each registry's defaults come from
        // the test's default sets. The filter rules silence warnings from the defaults and kits
        // categories.
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.defaults.warning=false\ntamarin.kits.warning=false"));
    }

    void writerMatchesTheGoldenDocument()
    {
        Registry registry;
        fillEdited(registry);
        const QString text = write(registry);
        // After a deliberate change of the format, UPDATE_GOLDEN=1 rewrites the
        // expected document; review its diff before committing it.
        if (qEnvironmentVariableIsSet("UPDATE_GOLDEN")) {
            QFile golden(dataPath("edited.xml"));
            QVERIFY(golden.open(QIODevice::WriteOnly));
            golden.write(text.toUtf8());
        }
        // The header and layout are fixed, with four spaces before ProfileSettings at the first
        // level.
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profile>\n    <ProfileSettings>"));
        // The Name element carries today's date, which is why every comparison of whole documents
        // goes through withoutName.
        QVERIFY(text.contains("<Name>Lumo-Profile-" + QDate::currentDate().toString("yyyy-MM-dd") + "</Name>"));
        QCOMPARE(withoutName(text), withoutName(QString::fromUtf8(readAll(dataPath("edited.xml")))));
    }

    void contentModes()
    {
        Registry registry;
        fillEdited(registry);
        const QString sizes = write(registry, ContentSize);
        // ContentSize writes a placeholder with the byte count instead of the data, 6 bytes for
        // "hello\n".
        QVERIFY(sizes.contains("<Content>... content size: 6 Bytes ...</Content>"));
        QVERIFY(sizes.contains("<Content>... content size: 41 Bytes ...</Content>")); // the index
        // ContentNone leaves the Content element out entirely.
        QVERIFY(!write(registry, ContentNone).contains("<Content>"));
    }

    void unchangedRegistryWritesEmptySections()
    {
        Registry registry;
        registry.setPlatform(Platform(0x200), "standard");
        const QString text = write(registry);
        // With no edits, the root namespace and the files section are still written, as empty
        // elements.
        QVERIFY(text.contains("<Namespace name=\"root\"/>"));
        QVERIFY(text.contains("<ProfileFiles/>"));
    }

    void readThenWriteGivesTheSameDocument()
    {
        Registry registry;
        QSignalSpy aboutToReset(&registry, &Registry::registryAboutToBeReset);
        QSignalSpy reset(&registry, &Registry::registryReset);
        // loadProfile records the path it read from as the profile path.
        QCOMPARE(registry.loadProfile(dataPath("edited.xml")), int(Ok));
        QCOMPARE(registry.profilePath(), dataPath("edited.xml"));
        // Read aside, then taken over at once.
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 1);
        // Read in and written out again, the golden document is unchanged apart from its date.
        QCOMPARE(withoutName(write(registry)), withoutName(QString::fromUtf8(readAll(dataPath("edited.xml")))));
        auto *token = static_cast<NodeKey *>(registry.node("root/Custom/token"));
        // Types are not written: the enciphered text comes back as it was.
        QCOMPARE(token->value(ModeStored), QStringLiteral("VUVI.16XJEG2SYuVTQhOfF6GZqbw=="));
        // Once the key's type is set back to RC4, ModeUser yields the value that fillEdited
        // stored.
        token->setValueType(TypeRc4);
        QCOMPARE(token->value(ModeUser), QStringLiteral("s3cr\u00e9t & <more>"));
        QVERIFY(registry.files()->findFile("/etc/app.conf"));
        QVERIFY(!registry.files()->findFile("/etc/lmtc-profile"));
        // Permissions and the directory and link types come back as fillEdited set them.
        QCOMPARE(registry.files()->findFile("/etc/app.conf")->permissions(), 0x600u);
        QCOMPARE(registry.files()->findFile("/var/lib/app")->type(), quint32(MFile::Directory));
        QCOMPARE(registry.files()->findFile("/usr/bin/tool")->type(), quint32(MFile::Link));
    }

    // The platform change's document has no indentation; read back, it
    // gives the same registry as the indented one.
    void compactDocumentReadsBackAlike()
    {
        Registry edited;
        fillEdited(edited);
        // The compact layout puts the whole document on one line. It equals the indented one with
        // the whitespace between tags removed.
        const QString compact = write(edited, ContentBase64, ProfileLayout::Compact);
        QVERIFY(!compact.trimmed().contains(QLatin1Char('\n')));
        static const QRegularExpression indentation(QStringLiteral(">\\s+<"));
        QCOMPARE(compact, write(edited).replace(indentation, QStringLiteral("><")));

        Registry fromCompact;
        Registry fromIndented;
        QCOMPARE(read(fromCompact, compact.toUtf8()), int(Ok));
        QCOMPARE(read(fromIndented, write(edited).toUtf8()), int(Ok));
        // Both layouts read into registries that write identical documents, and these match the
        // edited source apart from the date.
        QCOMPARE(write(fromCompact), write(fromIndented));
        QCOMPARE(withoutName(write(fromCompact)), withoutName(write(edited)));
    }

    void keepPlatformKeepsTheRegistrysPlatform()
    {
        Registry registry;
        registry.setPlatform(Platform(0x40), "roro");
        // With keepPlatform true, the registry keeps its own platform (0x40) and config "roro",
        // while the profile's settings are still applied.
        QCOMPARE(read(registry, readAll(dataPath("edited.xml")), true), int(Ok));
        QCOMPARE(registry.currentPlatform().versions(), 0x40u);
        QCOMPARE(registry.config(), QStringLiteral("roro"));
        QCOMPARE(static_cast<NodeKey *>(registry.node("root/Display/resolution"))->value(ModeUser),
                 QStringLiteral("1280x1024"));
    }

    void targetIsWrittenByItsRules_data()
    {
        QTest::addColumn<quint32>("versions");
        QTest::addColumn<QString>("target");
        // Only some version sets get a Hardware element: a single 4.0.0, a single 4.0.1, and the
        // pair 4.4.0/4.3.2, but not 4.4.0 with 4.0.0.
        QTest::newRow("4.0.0 alone") << 0x1u << "<Hardware>v9135z</Hardware><Version>4.0.0</Version>";
        QTest::newRow("4.0.1 alone") << 0x2u << "<Hardware>v9165z</Hardware><Version>4.0.1</Version>";
        QTest::newRow("4.0.0 with 4.4.0") << 0x201u << "<Version>4.4.0/4.0.0</Version>";
        QTest::newRow("two newer versions") << 0x300u
                                            << "<Hardware>v820/v810/v710/v9165z/v610aio/v610/v9135z</Hardware>"
                                               "<Version>4.4.0/4.3.2</Version>";
    }

    void targetIsWrittenByItsRules()
    {
        QFETCH(quint32, versions);
        QFETCH(QString, target);
        Registry registry;
        registry.setPlatform(Platform(versions), "standard");
        QString text = write(registry);
        // Line breaks and the indentation around them are stripped so the Target element can be
        // matched as one string.
        text.remove(QRegularExpression("\\s*\\n\\s*"));
        QVERIFY2(text.contains("<Target>" + target + "<Config>standard</Config></Target>"), qPrintable(text));
    }

    void platformIsReadByItsRules_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<quint32>("versions");
        QTest::addColumn<quint32>("hardware");
        QTest::addColumn<QString>("config");
        // Hardware alone maps back to a version: v9135z gives 4.0.0 (0x1) and v9165z gives 4.0.1
        // (0x2).
        QTest::newRow("hardware v9135z alone") << QByteArray("<Hardware>v9135z</Hardware>") << 0x1u << 0x1u << "standard";
        QTest::newRow("hardware v9165z alone") << QByteArray("<Hardware>v9165z</Hardware>") << 0x2u << 0x20u << "standard";
        QTest::newRow("version alone") << QByteArray("<Version>4.4.0</Version>") << 0x200u << 0x1E7u << "standard";
        // Unknown names drop out of both lists. When versions are given, the hardware comes from
        // the text, 0x80 for v810, rather than from what 4.3.0 supports.
        QTest::newRow("both") << QByteArray("<Hardware>v810/bogus</Hardware><Version>4.3.0/9.9</Version>") << 0x40u << 0x80u
                              << "standard";
        QTest::newRow("roro stays roro") << QByteArray("<Version>4.4.0</Version><Config>roro</Config>") << 0x200u << 0x1E7u
                                         << "roro";
        // An unknown config falls back to "standard", as a missing Config element does in the
        // other rows.
        QTest::newRow("unknown config") << QByteArray("<Version>4.4.0</Version><Config>kiosk</Config>") << 0x200u
                                        << 0x1E7u << "standard";
        // Without a Target element the platform stays null.
        QTest::newRow("no target") << QByteArray() << 0x0u << 0x0u << "standard";
    }

    void platformIsReadByItsRules()
    {
        QFETCH(QByteArray, target);
        QFETCH(quint32, versions);
        QFETCH(quint32, hardware);
        QFETCH(QString, config);
        Registry registry;
        const QByteArray document = "<Profile><ProfileSettings><Name>x</Name>"
                                    + (target.isEmpty() ? QByteArray() : "<Target>" + target + "</Target>")
                                    + "</ProfileSettings><ProfileRegistry><TamarinReg><Namespace name=\"root\">"
                                      "<NodeDir name=\"root\"><NodeDir name=\"Display\"><NodeKey name=\"resolution\">"
                                      "<NodeParam name=\"value\"> 800x600 </NodeParam></NodeKey></NodeDir></NodeDir>"
                                      "</Namespace></TamarinReg></ProfileRegistry><ProfileFiles/></Profile>";
        QCOMPARE(read(registry, document), int(Ok));
        QCOMPARE(registry.currentPlatform(), Platform(versions, hardware));
        QCOMPARE(registry.config(), config);
        auto *key = static_cast<NodeKey *>(registry.node("root/Display/resolution"));
        QCOMPARE(key->value(ModeUser), QStringLiteral("800x600"));
        // Without defaults the profile's settings become new nodes, which every
        // later profile writes again.
        QCOMPARE(key->hasDefault(), versions != 0 && versions != 0x1 && versions != 0x2);
    }

    void settingsTheDefaultsLackBecomeCustom()
    {
        Registry registry;
        const QByteArray document = "<Profile><ProfileSettings><Target><Version>4.4.0</Version></Target>"
                                    "</ProfileSettings><ProfileRegistry><TamarinReg><Namespace name=\"root\">"
                                    "<NodeDir name=\"root\"><NodeDir name=\"Display\"><NodeKey name=\"gamma\">"
                                    "<NodeParam name=\"value\"/></NodeKey><NodeKey name=\"depth\"><NodeParam "
                                    "name=\"value\">abc</NodeParam></NodeKey></NodeDir></NodeDir></Namespace></TamarinReg>"
                                    "</ProfileRegistry><ProfileFiles><File name=\"/etc/lmtc-profile\"><Content>eA==</Content>"
                                    "</File></ProfileFiles></Profile>";
        QCOMPARE(read(registry, document), int(Ok));
        auto *gamma = static_cast<NodeKey *>(registry.node("root/Display/gamma"));
        // gamma is absent from the defaults, so it becomes a custom key, empty because its
        // parameter was empty.
        QVERIFY(gamma->isCustom());
        QCOMPARE(gamma->value(ModeStored), QStringLiteral(""));
        // A value its key refuses is not applied: the empty text set at the
        // start of the parameter stays.
        QCOMPARE(static_cast<NodeKey *>(registry.node("root/Display/depth"))->value(ModeStored), QStringLiteral(""));
        // The only file in this profile is /etc/lmtc-profile, and it is not kept as a file entry.
        QVERIFY(registry.files()->isEmpty());
        // Being custom, gamma is written again even though its value is empty.
        QVERIFY(write(registry).contains("<NodeKey name=\"gamma\">"));
    }

    // The diagnostic keeps its text; the result says where, handler errors
    // included: the end of the tag, or of the text, that was refused.
    void errorsStopTheReadAndKeepWhatWasRead_data()
    {
        QTest::addColumn<QByteArray>("registryPart");
        QTest::addColumn<QString>("diagnostic");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("column");
        // Columns count characters up to the end of the refused markup. The fixed text before
        // registryPart is 231 characters long, so the 10-character <NodeDir/> or <NodeKey/> ends
        // at 241.
        QTest::newRow("dir without name") << QByteArray("<NodeDir/>") << "in NodeDir /root, NodeDir without name!"
                                          << "in NodeDir /root, NodeDir without name!" << 241;
        QTest::newRow("key without name") << QByteArray("<NodeKey/>") << "in NodeDir /root, NodeKey without name!"
                                          << "in NodeDir /root, NodeKey without name!" << 241;
        // The start tag <NodeKey name="k"> brings the count to 249, and <NodeParam> ends at 260.
        // For the unknown parameter, the count runs on to the end of </NodeParam>, at 287.
        QTest::newRow("param without name") << QByteArray("<NodeKey name=\"k\"><NodeParam>1</NodeParam></NodeKey>")
                                            << "in NodeKey /root/k, NodeParam without name!"
                                            << "in NodeKey /root/k, NodeParam without name!" << 260;
        QTest::newRow("unknown param") << QByteArray("<NodeKey name=\"k\"><NodeParam name=\"colour\">1</NodeParam></NodeKey>")
                                       << "unknown NodeParam name: colour" << "unknown NodeParam name: colour" << 287;
        // The unclosed NodeKey is found at the following </NodeDir>, which ends at 259. Here the
        // diagnostic itself already carries the position.
        QTest::newRow("not well formed") << QByteArray("<NodeKey name=\"k\">")
                                         << "Parse error at line 1, column 259:\nOpening and ending tag mismatch."
                                         << "Opening and ending tag mismatch." << 259;
    }

    void errorsStopTheReadAndKeepWhatWasRead()
    {
        QFETCH(QByteArray, registryPart);
        QFETCH(QString, diagnostic);
        QFETCH(QString, reason);
        QFETCH(int, column);
        Registry registry;
        QSignalSpy reset(&registry, &Registry::registryReset);
        const QByteArray document = "<Profile><ProfileSettings><Target><Version>4.4.0</Version></Target></ProfileSettings>"
                                    "<ProfileRegistry><TamarinReg><Namespace name=\"root\"><NodeDir name=\"root\">"
                                    "<NodeKey name=\"before\"><NodeParam name=\"value\">kept</NodeParam></NodeKey>"
                                    + registryPart + "</NodeDir></Namespace></TamarinReg></ProfileRegistry></Profile>";
        // The diagnostic is logged as a critical message with newlines escaped. ignoreMessage also
        // makes the test fail if that exact message is not emitted.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable("Error \"" + QString(diagnostic).replace("\n", "\\n") + "\""));
        QBuffer buffer;
        buffer.setData(document);
        buffer.open(QIODevice::ReadOnly);
        // readProfileFrom returns the full result, with reason, line and column, where readProfile
        // gives only a code.
        const ProfileReadResult result = registry.readProfileFrom(&buffer, false);
        QVERIFY(!result.ok());
        QCOMPARE(result.reason(), reason);
        QCOMPARE(result.line(), 1);
        QCOMPARE(result.column(), column);
        // For every row, message() combines the position and the reason in this form, even where
        // the logged diagnostic is only the reason.
        QCOMPARE(result.message(), QStringLiteral("Parse error at line 1, column %1:\n%2").arg(column).arg(reason));
        // The spy sees two resets on this failing read. Yet the key read before the error and the
        // 4.4.0 platform from the Target remain in the registry.
        QCOMPARE(reset.count(), 2);
        QCOMPARE(registry.exists("root/before"), int(Ok));
        QCOMPARE(registry.currentPlatform().versions(), 0x200u);
    }

    // A profile that fails to open leaves the one opened before exactly as it
    // was: its tree, platform, files and the path that saving writes to.
    void failedOpenKeepsTheOpenedProfile_data()
    {
        QTest::addColumn<QString>("file"); // in the test's directory
        QTest::addColumn<QByteArray>("content"); // written there unless null
        QTest::addColumn<int>("line"); // 0: no position
        const QByteArray otherPlatform = "<Profile><ProfileSettings><Target><Version>4.3.0</Version></Target>"
                                         "</ProfileSettings><ProfileRegistry><TamarinReg><Namespace name=\"root\">"
                                         "<NodeDir name=\"root\">\n";
        QTest::newRow("missing") << "missing.xml" << QByteArray() << 0;
        // folder.xml exists as a directory in every row, so opening it fails with no position.
        QTest::newRow("a directory") << "folder.xml" << QByteArray() << 0;
        QTest::newRow("empty") << "empty.xml" << QByteArray("") << 1;
        QTest::newRow("malformed after its platform")
            << "malformed.xml" << otherPlatform + "<NodeKey name=\"k\"></NodeDir>" << 2;
        QTest::newRow("directory without a name") << "noname.xml" << otherPlatform + "\n<NodeDir/>" << 3;
    }

    void failedOpenKeepsTheOpenedProfile()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        // The directory is created for every row, but only the "a directory" row opens it.
        QVERIFY(QDir().mkpath(dir.filePath("folder.xml")));
        if (!content.isNull()) {
            QFile bad(path);
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write(content);
        }
        Registry registry;
        QCOMPARE(registry.loadProfile(dataPath("edited.xml")), int(Ok));
        const QString before = withoutName(write(registry));
        const Platform platform = registry.currentPlatform();
        QSignalSpy aboutToReset(&registry, &Registry::registryAboutToBeReset);
        QSignalSpy reset(&registry, &Registry::registryReset);

        // All tamarin logging is silenced around the two calls, then the rules are reset.
        // openProfile gives the detailed result and loadProfile the code, both for the same file.
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.*=false"));
        const ProfileReadResult result = registry.openProfile(path);
        const int code = registry.loadProfile(path);
        QLoggingCategory::setFilterRules(QString());

        QVERIFY(!result.ok());
        QVERIFY(!result.reason().isEmpty());
        QCOMPARE(result.line(), line);
        QCOMPARE(result.message().startsWith("Parse error at line"), line > 0);
        // loadProfile reports any of these failures only as Unusable.
        QCOMPARE(code, int(Unusable));
        QCOMPARE(aboutToReset.count(), 0);
        // Neither reset signal fires, and the profile path, platform and written document all stay
        // as before.
        QCOMPARE(reset.count(), 0);
        QCOMPARE(registry.profilePath(), dataPath("edited.xml"));
        QCOMPARE(registry.currentPlatform(), platform);
        QCOMPARE(withoutName(write(registry)), before);
    }

    void missingProfileLeavesTheRegistryAlone()
    {
        Registry registry;
        registry.setPlatform(Platform(0x200), "standard");
        QSignalSpy reset(&registry, &Registry::registryAboutToBeReset);
        // A missing file logs a warning and returns Unusable without any reset. The profile path
        // stays null and the platform's tree remains in place.
        QTest::ignoreMessage(QtWarningMsg, "Impossible to open /nonexistent/profile.xml");
        QCOMPARE(registry.loadProfile("/nonexistent/profile.xml"), int(Unusable));
        QCOMPARE(reset.count(), 0);
        QVERIFY(registry.profilePath().isNull());
        QCOMPARE(registry.exists("root/Display"), int(Ok));
    }

    void exportRecordsTheFile()
    {
        QTemporaryDir dir;
        Registry registry;
        fillEdited(registry);
        QSignalSpy exported(&registry, &Registry::profileExportedToAFile);
        const QString path = dir.filePath("site.xml");
        // A successful export emits profileExportedToAFile once and makes the exported file the
        // profile path.
        QCOMPARE(registry.exportProfile(path, ContentBase64), int(Ok));
        QCOMPARE(exported.count(), 1);
        QCOMPARE(registry.profilePath(), path);
        QCOMPARE(withoutName(QString::fromUtf8(readAll(path))), withoutName(write(registry)));
    }

    // A failed save reports the failure and keeps the previous file whole.
    void failedExportKeepsTheOldFile_data()
    {
        QTest::addColumn<qint64>("budget");
        // A budget of 0 fails the first write, while 300 lets part of the document through before
        // failing.
        QTest::newRow("nothing written") << qint64(0);
        QTest::newRow("fails midway") << qint64(300);
    }

    void failedExportKeepsTheOldFile()
    {
        QFETCH(qint64, budget);
        QTemporaryDir dir;
        const QString path = dir.filePath("site.xml");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous profile");
        old.close();

        Registry registry;
        fillEdited(registry);
        QSignalSpy exported(&registry, &Registry::profileExportedToAFile);
        FailingSaveFile file(path, budget);
        // The overload taking a device writes through the failing save file. It returns Unusable,
        // the signal does not fire, and the old text is still on disk.
        QCOMPARE(registry.exportProfile(&file, ContentBase64), int(Unusable));
        QCOMPARE(readAll(path), QByteArray("previous profile"));
        QCOMPARE(exported.count(), 0);
        QVERIFY(registry.profilePath().isNull());
    }

    void exportIntoAMissingDirectoryFails()
    {
        Registry registry;
        fillEdited(registry);
        // The missing directory is not created, so the export fails and no profile path is
        // recorded.
        QCOMPARE(registry.exportProfile("/nonexistent/dir/site.xml", ContentBase64), int(Unusable));
        QVERIFY(registry.profilePath().isNull());
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
