// Hostile and damaged input: every reader refuses it with its message and the
// registry goes on working. The inputs the fuzzers found are kept as a table.
#include "xarwriter.h"

#include <internal/xmlreader.h>
#include <tamarin.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

using namespace Tamarin;

namespace {

// Shared store for captured diagnostics. The handler must be a plain function with no context of
// its own, so the list is static, and every message is appended whatever its type.
struct Capture {
    static inline QStringList messages;
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); }
};

// Collects the diagnostics of one scope.
class CapturedMessages final
{
public:
    // The handler is installed in the initializer, keeping the one it replaces, and then the
    // shared list is emptied. A second capture opened inside a first would empty the list the
    // outer one is still reading.
    CapturedMessages() : m_previous(qInstallMessageHandler(&Capture::handler)) { Capture::messages.clear(); }
    // Restores the handler that was active before. The collected messages stay in the static list
    // until the next capture empties it.
    ~CapturedMessages() { qInstallMessageHandler(m_previous); }
    CapturedMessages(const CapturedMessages &) = delete;
    CapturedMessages &operator=(const CapturedMessages &) = delete;

    // Substring match against each collected message, so a caller can pass a fixed prefix such as
    // "Error" and ignore any file name or position that follows it.
    bool contains(const QString &text) const
    {
        return std::any_of(Capture::messages.cbegin(), Capture::messages.cend(),
                           [&](const QString &message) { return message.contains(text); });
    }
    // Every message on its own line. Used as the failure text of QVERIFY2 so a failing check shows
    // what the reader actually said.
    QString all() const { return Capture::messages.join(QLatin1Char('\n')); }

private:
    QtMessageHandler m_previous;
};

// Wraps inner in levels copies of open and close. For example, nested("<a>", "</a>", 3, "x") gives
// "<a><a><a>x</a></a></a>".
QByteArray nested(const QByteArray &open, const QByteArray &close, int levels, const QByteArray &inner = {})
{
    return open.repeated(levels) + inner + close.repeated(levels);
}

// Places content four elements deep, inside Profile, ProfileRegistry, TamarinReg and Namespace,
// with empty settings and files sections around the registry.
QByteArray profileWith(const QByteArray &registryContent)
{
    return "<Profile><ProfileSettings/><ProfileRegistry><TamarinReg><Namespace name=\"root\">" + registryContent
        + "</Namespace></TamarinReg></ProfileRegistry><ProfileFiles/></Profile>";
}

// Places content inside TamarinReg and a Namespace, two elements deep, with no Profile element
// around it.
QByteArray defaultsWith(const QByteArray &content)
{
    return "<TamarinReg><Namespace name=\"x\">" + content + "</Namespace></TamarinReg>";
}

// Name and value are pasted in raw, with no escaping, so a caller can inject bytes that break the
// XML on purpose.
QByteArray keyIn(const QByteArray &name, const QByteArray &value)
{
    return "<NodeKey name=\"" + name + "\"><NodeParam name=\"value\">" + value + "</NodeParam></NodeKey>";
}

// Returns the reader's result code as an int so rows can compare it with int(Ok) or int(Unusable).
int readProfile(Registry &registry, const QByteArray &document, bool keepPlatform = false)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    return registry.readProfile(&buffer, keepPlatform);
}

// Reading defaults gives back no result, so callers can only judge the outcome from captured
// messages and from what the registry then holds.
void loadDefaults(Registry &registry, const QByteArray &document)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    registry.loadDefaults(&buffer, QStringLiteral("bad.xml"));
}

// Serializes the whole registry into memory with ContentBase64, the same form every round-trip
// check in this file reads back.
QByteArray write(const Registry &registry)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64);
    return buffer.data();
}

// After a refused input the registry still reads and writes a good profile.
void verifyStillWorking(Registry &registry)
{
    // Reads a small good profile into the same registry, then checks the new key by path, its
    // stored value and its presence in the written output.
    QCOMPARE(readProfile(registry, profileWith("<NodeDir name=\"root\">" + keyIn("after", "fine") + "</NodeDir>")),
             int(Ok));
    const auto *key = dynamic_cast<const NodeKey *>(registry.node("root/after"));
    QVERIFY(key);
    QCOMPARE(key->value(ModeStored), QStringLiteral("fine"));
    QVERIFY(write(registry).contains("<NodeParam name=\"value\">fine</NodeParam>"));
}

// Both strings are matched as substrings of captured messages; nestingLimit also compares the
// second against the whole reason the reader reports.
const QString parseError = QStringLiteral("Parse error at line");
const QString tooDeep = QStringLiteral("Elements nested deeper than 256 levels.");

} // namespace

class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    // Must run before any test, since every test builds a Registry that may look up default sets
    // here.
    void initTestCase()
    {
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
    }

    void badDocuments_data()
    {
        // true feeds the document to readProfile, false to loadDefaults.
        QTest::addColumn<bool>("profile"); // else a defaults file
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("message"); // empty: read without an error

        // 100000 levels, far past the nesting limit, so only the depth check can stop the read.
        const QByteArray deepDirs = nested("<NodeDir name=\"d\">", "</NodeDir>", 100000);
        // 8 MiB of one byte, used both as a name and as a text value.
        const QByteArray hugeName = QByteArray(8 * 1024 * 1024, 'n');
        for (const bool profile : {true, false}) {
            // Each row name is prefixed with "profile: " or "defaults: " so the names stay unique
            // across the two passes. The lambda returns the test data so the caller can stream in
            // the remaining columns.
            const auto row = [profile](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(profile ? "profile" : "defaults", name)))
                    << profile;
            };
            const auto wrap = [profile](const QByteArray &content) {
                return profile ? profileWith(content) : defaultsWith(content);
            };
            // The same raw bytes in both passes, unwrapped: the ProfileSettings element is closed
            // by the wrong end tag.
            row("not well-formed") << QByteArray("<Profile><ProfileSettings></Profile>") << parseError;
            // The wrapped document is cut to its first 60 bytes, so in either pass it ends inside
            // an element that is still open.
            row("cut short") << wrap("<NodeDir name=\"root\">").left(60) << parseError;
            row("empty") << QByteArray() << parseError;
            row("text only") << QByteArray("just text") << parseError;
            // The document element is not checked: any root reads the same way.
            row("wrong root") << QByteArray("<Settings><NodeDir name=\"root\">" + keyIn("k", "v") + "</NodeDir></Settings>")
                              << QString();
            // No error expected: the reader has to take an 8 MiB directory name and an 8 MiB key
            // name without refusing them.
            row("huge attribute value")
                << wrap("<NodeDir name=\"root\"><NodeDir name=\"" + hugeName + "\"/>" + keyIn(hugeName, "v")
                        + "</NodeDir>")
                << QString();
            row("huge text") << wrap("<NodeDir name=\"root\">" + keyIn("k", hugeName) + "</NodeDir>") << QString();
            // Wrapped in registry elements, so the depth check is met while NodeDir elements are
            // being built into the tree.
            row("100000 levels deep") << wrap("<NodeDir name=\"root\">" + deepDirs + "</NodeDir>") << tooDeep;
            // Unwrapped unknown elements. The depth limit must hold for any element, not only the
            // registry's own.
            row("100000 levels of other elements") << nested("<a>", "</a>", 100000) << tooDeep;
            row("invalid UTF-8") << wrap("<NodeDir name=\"root\">" + keyIn("k", "\xc3\x28\xff\xfe") + "</NodeDir>")
                                 << parseError;
            row("invalid UTF-8 in a name")
                << wrap("<NodeDir name=\"\xed\xa0\x80\">" + keyIn("k", "v") + "</NodeDir>") << parseError;
            // The explicit length 3 keeps the NUL byte; without it the literal would end at the
            // NUL.
            row("NUL byte") << wrap("<NodeDir name=\"root\">" + keyIn("k", QByteArray("a\0b", 3)) + "</NodeDir>")
                            << parseError;
            // A character reference to a code point that XML does not allow, even though its
            // syntax is valid.
            row("control character reference")
                << wrap("<NodeDir name=\"root\">" + keyIn("k", "&#1;") + "</NodeDir>") << parseError;
            row("undefined entity") << wrap("<NodeDir name=\"root\">" + keyIn("k", "&nope;") + "</NodeDir>")
                                    << parseError;
            // Never resolved: the reference reads as nothing.
            row("external entity")
                << QByteArray("<!DOCTYPE p [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>")
                    + wrap("<NodeDir name=\"root\">" + keyIn("k", "&e;") + "</NodeDir>")
                << QString();
        }
    }

    // Profiles report a result code; defaults report nothing, so for them only the captured
    // messages show whether the reader refused.
    void badDocuments()
    {
        QFETCH(bool, profile);
        QFETCH(QByteArray, document);
        QFETCH(QString, message);

        // The registry outlives the capture scope, so the message handler is restored before
        // verifyStillWorking runs.
        Registry registry;
        {
            CapturedMessages captured;
            if (profile) {
                // An empty message means the row must read as Ok; any other message means
                // Unusable, plus a message containing "Error".
                QCOMPARE(readProfile(registry, document), message.isEmpty() ? int(Ok) : int(Unusable));
                if (!message.isEmpty())
                    QVERIFY2(captured.contains(QStringLiteral("Error")), qPrintable(captured.all()));
            } else {
                loadDefaults(registry, document);
                if (!message.isEmpty())
                    QVERIFY2(captured.contains(QStringLiteral("Error with")), qPrintable(captured.all()));
            }
            // Rows that read cleanly may still warn, but must not report a parse error.
            if (message.isEmpty())
                QVERIFY2(!captured.contains(parseError), qPrintable(captured.all()));
            else
                QVERIFY2(captured.contains(message), qPrintable(captured.all()));
        }
        // No text from the file the external entity names may reach the saved profile.
        QVERIFY(!write(registry).contains("root:x:0:0"));
        verifyStillWorking(registry);
    }

    // The refusal is at the reader's limit, not below it.
    void nestingLimit_data()
    {
        // The deepest document the reader accepts and the shallowest one it refuses.
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("result");
        QTest::newRow("at the limit") << XmlReader::maxDepth << int(Ok);
        QTest::newRow("one level deeper") << XmlReader::maxDepth + 1 << int(Unusable);
    }

    void nestingLimit()
    {
        QFETCH(int, depth);
        QFETCH(int, result);
        // Profile, ProfileRegistry, TamarinReg, Namespace, root, then the
        // directories.
        const QByteArray dirs =
            "<NodeDir name=\"root\">" + nested("<NodeDir name=\"d\">", "</NodeDir>", depth - 5) + "</NodeDir>";
        Registry registry;
        CapturedMessages captured;
        QBuffer buffer;
        // Unlike profileWith, this document has no settings or files sections, so the first five
        // levels are exactly Profile, ProfileRegistry, TamarinReg, Namespace and root. depth - 5
        // "d" directories then bring the total to depth, for example 251 inside for a depth of
        // 256.
        buffer.setData("<Profile><ProfileRegistry><TamarinReg><Namespace name=\"root\">" + dirs
                       + "</Namespace></TamarinReg></ProfileRegistry></Profile>");
        buffer.open(QIODevice::ReadOnly);
        // Unlike readProfile, this call gives back the reason, line and column of a refusal along
        // with ok().
        const ProfileReadResult read = registry.readProfileFrom(&buffer, false);
        QCOMPARE(read.ok(), result == Ok);
        QCOMPARE(captured.contains(tooDeep), result != Ok);
        if (!read.ok()) {
            // At the end of the first start tag too deep.
            const qsizetype tooDeepAt = buffer.data().indexOf("<NodeDir name=\"d\">", 0);
            QCOMPARE(read.reason(), tooDeep);
            QCOMPARE(read.line(), 1);
            QCOMPARE(read.column(), tooDeepAt + qsizetype(sizeof("<NodeDir name=\"d\">") - 1) * (depth - 5));
        }
        const QByteArray written = write(registry);
        // What was read before the refusal stays, as after any error.
        QCOMPARE(int(written.count("<NodeDir name=\"d\"")), result == Ok ? depth - 5 : XmlReader::maxDepth - 5);
    }

    void badArchives_data()
    {
        QTest::addColumn<XarWriter>("kit");
        QTest::addColumn<QString>("message");
        // Matched literally as a substring, "%s" included.
        const QString refused = QStringLiteral("Impossible to open archive %s");

        const QByteArray defaults = "<defaults><Defaults><TamarinReg><Namespace name=\"k\"><NodeDir name=\"root\">"
                                    + keyIn("k", "v") + "</NodeDir></Namespace></TamarinReg></Defaults></defaults>";
        // Each malformed row starts from its own copy of this valid archive and damages a single
        // field.
        const XarWriter good(XarWriter::toc(defaults));
        QTest::newRow("not well-formed") << XarWriter("<xar><defaults><Defaults></defaults></xar>") << refused;
        // Everything before an element "xar" is skipped: no subdocuments at all.
        QTest::newRow("wrong root") << XarWriter("<rax>" + defaults + "<toc/></rax>")
                                    << QStringLiteral("no defaults from archive");
        // The header size field points past the end of the file.
        QTest::newRow("header size past the end") << XarWriter(good).setHeaderSizeField(60000) << refused;
        QTest::newRow("compressed length past the end, table cut short")
            << XarWriter(good).setCompressedLengthField(quint64(1) << 40).truncate(-20) << refused;
        // The largest 64-bit value, combined with a table of contents that is 20 bytes short.
        QTest::newRow("compressed length of 2^64 - 1, table cut short")
            << XarWriter(good).setCompressedLengthField(~quint64(0)).truncate(-20) << refused;
        QTest::newRow("100000 levels deep")
            << XarWriter(XarWriter::toc("<defaults>" + nested("<a>", "</a>", 100000) + "</defaults>")) << refused;
        QTest::newRow("invalid UTF-8") << XarWriter(XarWriter::toc("<defaults><a>\xc3\x28\xff</a></defaults>")) << refused;
        QTest::newRow("NUL byte") << XarWriter(XarWriter::toc(QByteArray("<defaults><a>a\0b</a></defaults>", 32))) << refused;
        // 300 MiB of white space from well under a megabyte of file.
        XarWriter expanding;
        // The defaults come before the padding, yet the archive is still expected to be refused as
        // a whole rather than partly read.
        expanding.appendToc("<xar>" + defaults + "<toc>").appendToc(QByteArray(1024 * 1024, ' '), 300)
            .appendToc("</toc></xar>");
        QTest::newRow("stream that expands without bound") << expanding << refused;
    }

    // Each kit is written to a fresh temporary tree under Packages, then loaded with the tree's
    // base path and platform 0x400.
    void badArchives()
    {
        QFETCH(XarWriter, kit);
        QFETCH(QString, message);
        QTemporaryDir base;
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("Packages"))));
        const QString path = base.filePath(QStringLiteral("Packages/bad.xar"));
        QVERIFY(kit.write(path));

        Registry registry;
        {
            CapturedMessages captured;
            registry.loadDefaults(base.path(), path, Platform(0x400));
            QVERIFY2(captured.contains(message), qPrintable(captured.all()));
        }
        // A refused kit is not recorded as loaded; one without defaults is.
        QCOMPARE(registry.clientKits().isEmpty(), message.startsWith(QLatin1String("Impossible")));
        // In neither case may the key from the archive's defaults reach the registry.
        QVERIFY(!registry.node("root/k"));
        verifyStillWorking(registry);
    }

    // Inputs the fuzzers found, one file each in tests/data/fuzz, named by
    // the reader they broke: defaults-*, profile-* or kit-*. Under the
    // sanitizers any of the faults they exposed fails the run.
    void fuzzFindings_data()
    {
        QTest::addColumn<QString>("path");
        // The directory iteration order is not fixed, so the paths are sorted to keep row order
        // the same from run to run.
        QDirIterator it(QStringLiteral(TEST_DATA_DIR "/fuzz"), QDir::Files);
        QStringList paths;
        while (it.hasNext())
            paths << it.next();
        paths.sort();
        for (const QString &path : std::as_const(paths))
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }

    void fuzzFindings()
    {
        QFETCH(QString, path);
        const QString name = QFileInfo(path).fileName();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray input = file.readAll();
        QTemporaryDir base;
        // Messages are captured only to keep the output quiet; nothing checks them, because a
        // finding passes as long as it neither crashes nor produces a profile that cannot be read
        // back.
        CapturedMessages quiet;
        for (const QString &config : {QStringLiteral("standard"), QStringLiteral("roro")}) {
            Registry registry;
            // Each finding runs under both configurations. For profiles, keepPlatform is true only
            // under "roro".
            registry.setPlatform(Platform(0x200), config);
            if (name.startsWith(QLatin1String("defaults-"))) {
                loadDefaults(registry, input);
            } else if (name.startsWith(QLatin1String("profile-"))) {
                readProfile(registry, input, config == QLatin1String("roro"));
            } else {
                QVERIFY(name.startsWith(QLatin1String("kit-")));
                // The same file name is rewritten on each pass, with its contents checked to be
                // complete before it is loaded.
                const QString kit = base.filePath(QStringLiteral("kit.xar"));
                QFile archive(kit);
                QVERIFY(archive.open(QIODevice::WriteOnly) && archive.write(input) == input.size());
                archive.close();
                registry.loadDefaults(base.path(), kit, Platform(0x200));
            }
            // Whatever was read can be written and read back.
            const QByteArray written = write(registry);
            Registry back;
            // Read back with keepPlatform set to true.
            QCOMPARE(readProfile(back, written, true), int(Ok));
        }
    }

    // A tree deeper than the reader takes could be saved but never opened
    // again; the deepest path a profile holds round-trips.
    void createStopsAtTheDepthAProfileHolds_data()
    {
        QTest::addColumn<bool>("directory");
        QTest::newRow("key") << false;
        QTest::newRow("directory") << true;
    }

    void createStopsAtTheDepthAProfileHolds()
    {
        QFETCH(bool, directory);
        // "root" followed by maxPathDepth - 1 "/d" segments. With maxPathDepth 3, for example,
        // this gives "root/d/d", or "root/d/d/" for a directory.
        const QString deepest = QStringLiteral("root") + QStringLiteral("/d").repeated(Registry::maxPathDepth - 1)
            + (directory ? QStringLiteral("/") : QString());
        Registry registry;
        // One segment more than the deepest path ("root/d/d/d" in the example above) is refused as
        // NoSuchNode.
        QCOMPARE(registry.create(QStringLiteral("root/d") + deepest.mid(4), TypeString), int(NoSuchNode));
        QCOMPARE(registry.create(deepest, TypeString), int(Ok));
        QCOMPARE(registry.commit("root"), int(Ok));
        Registry back;
        // The deepest path must survive a write followed by a fresh read.
        QCOMPARE(readProfile(back, write(registry)), int(Ok));
        QVERIFY(back.node(deepest));
        QCOMPARE(back.node(deepest)->type(), directory ? int(RegDir) : int(RegKey));
    }

    // XML has no form for these characters: a value, name or path holding
    // one would be saved as a broken document, or not at all, and a platform
    // change (which writes and reads the profile back) would lose the work.
    void textAProfileCannotCarry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("control character") << QStringLiteral("a\x01b");
        QTest::newRow("U+FFFE") << QStringLiteral("a") + QChar(0xfffe);
        QTest::newRow("unpaired high surrogate") << QString(QChar(0xd800)) + QStringLiteral("b");
        QTest::newRow("unpaired low surrogate") << QStringLiteral("a") + QChar(0xdc00) + QStringLiteral("b");
    }

    void textAProfileCannotCarry()
    {
        QFETCH(QString, text);
        Registry registry;
        QCOMPARE(registry.create("root/k", TypeString), int(Ok));
        QCOMPARE(registry.commit("root"), int(Ok));
        // Each way of storing the text is refused: as a value, as a directory name, as a key name,
        // and as an MFile path or link.
        QCOMPARE(registry.set("root/k", text, ParamValue), int(RefusedByType));
        QCOMPARE(registry.create(QStringLiteral("root/") + text + QLatin1Char('/'), TypeString), int(NoSuchNode));
        QCOMPARE(registry.create(QStringLiteral("root/") + text, TypeString), int(NoSuchNode));
        MFile file;
        QVERIFY(!file.setPath(QStringLiteral("/etc/") + text));
        QVERIFY(!file.setSymlink(text));
        // A refused setSymlink leaves the file as a plain file.
        QCOMPARE(file.type(), quint32(MFile::File));

        QTemporaryDir directory;
        // Since nothing holding the text was stored, the profile still exports.
        QCOMPARE(registry.exportProfile(directory.filePath(QStringLiteral("p.xml")), ContentBase64), int(Ok));
    }

    // Which texts a profile carries, at the edges of XML's character ranges,
    // alone and inside text long enough to be checked many units at a time.
    void xmlTextRanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // The 37 filler characters put the tested character well inside, or at the very end of,
        // text long enough for the multi-unit check.
        const QString filler(37, QLatin1Char('x'));
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("tab, line feed, carriage return") << QStringLiteral("a\tb\nc\rd") << true;
        QTest::newRow("U+001F") << QString(QChar(0x1f)) << false;
        QTest::newRow("U+0000 in long text") << filler + QChar(0) + filler << false;
        QTest::newRow("U+D7FF, U+E000, U+FFFD") << filler + QChar(0xd7ff) + QChar(0xe000) + QChar(0xfffd) << true;
        // A complete surrogate pair at the very end is valid; the next row, with the high half
        // alone at the end, is not.
        QTest::newRow("surrogate pair at the end") << filler + QChar(0xd83d) + QChar(0xde00) << true;
        QTest::newRow("high surrogate last") << filler + QChar(0xd83d) << false;
        QTest::newRow("U+FFFF in long text") << filler + QChar(0xffff) + filler << false;
        QTest::newRow("accented long text") << filler + QStringLiteral("\u00e9t\u00e9") + filler << true;
        QTest::newRow("control character last in long text") << filler + filler + QChar(0x7) << false;
    }

    void xmlTextRanges()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(XmlText::isValid(text), valid);
    }

    // A directory holding keys that a "{UUID}" child turns into a list: the
    // list takes no keys, and the copies it refused were never freed.
    void listDropsTheKeysItRefuses()
    {
        Registry registry;
        // The "connections" directory holds the key "label" next to a "{UUID}" child that has a
        // "server" key.
        loadDefaults(registry, defaultsWith("<NodeDir name=\"root\"><NodeDir name=\"connections\">" + keyIn("label", "x")
                                            + "<NodeDir name=\"{UUID}\">" + keyIn("server", "")
                                            + "</NodeDir></NodeDir></NodeDir>"));
        // The "{UUID}" child turns the directory into a UuidDir. The "label" key is dropped from
        // it, while "server" lives on in the template directory.
        auto *list = dynamic_cast<UuidDir *>(registry.node("root/connections"));
        QVERIFY(list);
        QVERIFY(!list->child(QStringLiteral("label")));
        QVERIFY(list->templateDir()->child(QStringLiteral("server")));
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestRobustness)
#include "tst_robustness.moc"
