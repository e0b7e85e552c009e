/*
 * Checks how Registry::loadClientKits and setPlatform read .xar kits from a tree with one Packages
 * folder shared by all models and one per model under the hardware name. Archives are made with
 * XarWriter in a QTemporaryDir, loads run with Capture installed as the Qt message handler, and
 * results are judged by the logged messages, the set of recorded kit paths, the nodes that exist
 * and the XarLight open count. loadEveryTime is a slow reference scan: the real scan must build
 * the same tree and log the same kit messages while opening each archive only once.
 */
#include "fixedautoupdatelocator.h"
#include "xarwriter.h"

#include <internal/xarlight.h>
#include <tamarin.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

namespace {

// The diagnostics of one load, as the user would see them.
struct Capture {
    // static inline so the plain handler function can reach the list; init clears it before each
    // test, and every test restores the previous handler after its loads.
    static inline QStringList messages;
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); }
};

// One valid defaults document for hardware v820 that sets root/Kit/flag to on; goodKit and the
// duplicate row build on it.
const QByteArray kitDefaults = "<defaults><Defaults><Hardware>v820</Hardware><Version>5.0.0</Version>"
                               "<TamarinReg><Namespace name=\"kit\"><NodeDir name=\"root\"><NodeDir name=\"Kit\">"
                               "<NodeKey name=\"flag\"><NodeParam name=\"value\">on</NodeParam></NodeKey>"
                               "</NodeDir></NodeDir></Namespace></TamarinReg></Defaults></defaults>";

// Wraps kitDefaults in a table of contents; the XarWriter setters used in the data rows damage
// copies of it.
XarWriter goodKit()
{
    return XarWriter(XarWriter::toc(kitDefaults));
}

bool writeKit(const QString &base, const QString &relative, const XarWriter &kit)
{
    // Parent directories are made first; false if either the directories or the archive cannot be
    // written.
    const QString path = base + QLatin1Char('/') + relative;
    return QDir().mkpath(QFileInfo(path).path()) && kit.write(path);
}

int count(const QStringList &messages, const QString &text)
{
    // Counts the messages that contain the text, not how often it occurs within each one.
    int found = 0;
    for (const QString &message : messages)
        found += message.contains(text) ? 1 : 0;
    return found;
}

XarWriter kitSetting(const QByteArray &value)
{
    // The value becomes the default of root/Kit/shared, so which kit was loaded last can be read
    // back from that one key.
    return XarWriter(XarWriter::toc("<defaults><Defaults><TamarinReg><Namespace name=\"kit\"><NodeDir name=\"root\">"
                                    "<NodeDir name=\"Kit\"><NodeKey name=\"shared\"><NodeParam name=\"value\">"
                                    + value + "</NodeParam></NodeKey></NodeDir></NodeDir></Namespace></TamarinReg>"
                                              "</Defaults></defaults>"));
}

// Every node with what the kits give it, one line each, in tree order.
void dump(const Node *node, QStringList &lines)
{
    // Starts at the node's children, so the node passed in, usually top, prints no line of its
    // own.
    for (const Node *child : node->children()) {
        QString line = child->path() + QLatin1Char(' ') + QString::number(child->type());
        if (const auto *key = dynamic_cast<const NodeKey *>(child))
            line += QStringLiteral(" value=%1 default=%2").arg(key->value(ModeStored), key->defaultValue());
        lines.append(line);
        dump(child, lines);
    }
}

// Reads the kits of a platform the way the scan did before archives were
// kept for the repeated loads: every archive opened for every model.
void loadEveryTime(Registry &registry, const QString &base, const Platform &platform)
{
    // Versions outside, models inside, and for each model the common directory before the model's
    // own, files sorted by name ignoring case; the order matters because a later kit may overwrite
    // what an earlier one set.
    for (quint32 version : platform.versionList()) {
        for (quint32 model : platform.hardwareList()) {
            const QString modelDirectory = base + '/' + Platform::hardwareName(model) + "/Packages";
            for (const QString &directory : {base + "/Packages", modelDirectory}) {
                const QDir dir(directory);
                const QFileInfoList kits =
                    dir.entryInfoList({"*.xar"}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
                for (const QFileInfo &kit : kits) {
                    // Logs the same text as the real scan, so the two message lists can be
                    // compared.
                    qDebug() << "loading default.xml files from" << kit.filePath();
                    registry.loadDefaults(base, kit.filePath(), Platform(version, model));
                }
            }
        }
    }
}

} // namespace

class TestClientKits : public QObject
{
    Q_OBJECT

private slots:
    // Capture is static, so without this messages from the previous test would be counted too.
    void init() { Capture::messages.clear(); }

    void archives_data()
    {
        // recorded tells whether the kit's relative path should enter clientKits, settings whether
        // root/Kit/flag should exist afterwards.
        QTest::addColumn<XarWriter>("kit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<bool>("settings");

        QTest::newRow("defaults") << goodKit() << "loading default.xml files from" << true << true;
        // An archive with no subdocument is still recorded but gives no settings.
        QTest::newRow("no subdocuments") << XarWriter(XarWriter::toc({})) << "no defaults from archive" << true << false;
        // Each damaged archive fails to open: not recorded, no settings, and nothing loaded at
        // all.
        QTest::newRow("wrong magic") << goodKit().setMagic(0x78617222) << "Impossible to open archive %s" << false << false;
        QTest::newRow("truncated header") << goodKit().truncate(20) << "Impossible to open archive %s" << false << false;
        QTest::newRow("corrupt zlib data") << goodKit().corruptCompressedByte(12) << "Impossible to open archive %s" << false
                                           << false;
        QTest::newRow("malformed table of contents")
            << XarWriter("<xar><defaults><Defaults></defaults></xar>") << "Impossible to open archive %s" << false << false;
        // A second, empty subdocument does not replace the first, so the flag still loads.
        QTest::newRow("duplicate subdocument keeps the first")
            << XarWriter(XarWriter::toc(kitDefaults + "<defaults><Defaults/></defaults>")) << "loading default.xml files from"
            << true << true;
    }

    void archives()
    {
        QFETCH(XarWriter, kit);
        QFETCH(QString, message);
        QFETCH(bool, recorded);
        QFETCH(bool, settings);

        QTemporaryDir base;
        // The kit sits in the v820 model directory, so only that model's pass reads it.
        QVERIFY(writeKit(base.path(), "v820/Packages/kit.xar", kit));
        Registry registry;
        const QtMessageHandler previous = qInstallMessageHandler(&Capture::handler);
        registry.loadClientKits(base.path(), Platform(0x400));
        qInstallMessageHandler(previous);

        // On failure every captured message is printed.
        QVERIFY2(count(Capture::messages, message) > 0, qPrintable(Capture::messages.join('\n')));
        QCOMPARE(registry.clientKits().contains("v820/Packages/kit.xar"), recorded);
        QCOMPARE(registry.exists("root/Kit/flag"), settings ? int(Ok) : int(NoSuchNode));
        // A kit that failed to open must leave nothing behind in the registry.
        if (!recorded)
            QVERIFY(registry.isEmpty());
    }

    void commonKitsLoadForEveryModel()
    {
        QTemporaryDir base;
        QVERIFY(writeKit(base.path(), "Packages/common.xar", goodKit()));
        QVERIFY(writeKit(base.path(), "v710/Packages/model.xar", goodKit()));
        // The .txt file falls outside the *.xar filter, so it is never loaded or mentioned.
        QVERIFY(writeKit(base.path(), "Packages/ignored.txt", goodKit()));
        Registry registry;
        const QtMessageHandler previous = qInstallMessageHandler(&Capture::handler);
        registry.loadClientKits(base.path(), Platform(0x400)); // five models
        qInstallMessageHandler(previous);

        // The common kit is logged once per model, five times; the model's own kit once.
        QCOMPARE(count(Capture::messages, "Packages/common.xar"), 5);
        QCOMPARE(count(Capture::messages, "v710/Packages/model.xar"), 1);
        QCOMPARE(registry.clientKits(), (QSet<QString>{"Packages/common.xar", "v710/Packages/model.xar"}));
        QCOMPARE(count(Capture::messages, "ignored"), 0);
    }

    // Kits of the common directory are loaded for every model, and a model's
    // kit loaded in between may change what a common kit set: the repeated
    // loads must replay the kit, not skip it. Each archive is still read only
    // once per platform change.
    void repeatedKitsReadEachArchiveOnce_data()
    {
        // The value is passed to Platform and decides how many versions, and so how many passes
        // over the models, the scan makes.
        QTest::addColumn<quint32>("versions");
        QTest::newRow("5.0.0") << 0x400u;
        QTest::newRow("5.0.0 and 4.4.0") << 0x600u;
    }

    void repeatedKitsReadEachArchiveOnce()
    {
        QFETCH(quint32, versions);
        QTemporaryDir base;
        // Six archives, read in name order: a setter of the shared key, a plain kit, an empty one,
        // one with wrong magic, one with a nameless key, and a model kit that sets the same shared
        // key as the first.
        QVERIFY(writeKit(base.path(), "Packages/a-common.xar", kitSetting("common")));
        QVERIFY(writeKit(base.path(), "Packages/b-plain.xar", goodKit()));
        QVERIFY(writeKit(base.path(), "Packages/c-empty.xar", XarWriter(XarWriter::toc({}))));
        QVERIFY(writeKit(base.path(), "Packages/d-broken.xar", goodKit().setMagic(0x78617222)));
        QVERIFY(writeKit(base.path(), "Packages/e-nameless.xar",
                         XarWriter(XarWriter::toc("<defaults><Defaults><TamarinReg><Namespace name=\"kit\">"
                                                  "<NodeDir name=\"root\"><NodeKey/></NodeDir></Namespace>"
                                                  "</TamarinReg></Defaults></defaults>"))));
        QVERIFY(writeKit(base.path(), "v820/Packages/model.xar", kitSetting("v820")));
        const Platform platform(versions);

        Registry expected;
        const QtMessageHandler previous = qInstallMessageHandler(&Capture::handler);
        // The reference load runs first with its messages captured, then the list is emptied for
        // the real scan.
        loadEveryTime(expected, base.path(), platform);
        const QStringList expectedMessages = std::exchange(Capture::messages, {});

        Registry registry;
        // openCalls is a running total, so the scan's share is the difference.
        const int opened = XarLight::openCalls();
        registry.loadClientKits(base.path(), platform);
        const int openedByScan = XarLight::openCalls() - opened;
        qInstallMessageHandler(previous);

        // Six archive files, each opened once, the broken one included, however many versions and
        // models there are.
        QCOMPARE(openedByScan, 6);
        QStringList lines;
        QStringList expectedLines;
        dump(registry.top(), lines);
        dump(expected.top(), expectedLines);
        // The tree from the single-open scan must equal the one from reopening each time, values
        // and defaults included, so replayed kits keep overriding each other in the same order.
        QCOMPARE(lines, expectedLines);
        QCOMPARE(registry.clientKits(), expected.clientKits());
        // Messages starting with xar: are left out of the comparison; all the others must match in
        // text and order.
        const auto kitLines = [](const QStringList &messages) {
            QStringList kits;
            for (const QString &message : messages) {
                if (!message.startsWith("xar:"))
                    kits.append(message);
            }
            return kits;
        };
        QCOMPARE(kitLines(Capture::messages), kitLines(expectedMessages));
        // Five common kits for every model, the model's own kit once, for
        // every version; the nameless key fails every load of its kit.
        const qsizetype loads = platform.versionList().size() * platform.hardwareList().size();
        // With Platform(0x400), one version and five models, loads is 5, so 5 × 5 common loads
        // plus 1 model load gives 26 messages.
        QCOMPARE(count(Capture::messages, "loading default.xml files from"),
                 5 * loads + platform.versionList().size());
        // The nameless key fails at every one of these loads, so errors equal loads.
        QCOMPARE(count(Capture::messages, "Error with"), loads);
    }

    // A kit replaced on disk is seen at the next platform change.
    void everyPlatformChangeReadsTheArchivesAgain()
    {
        QTemporaryDir base;
        QVERIFY(writeKit(base.path(), "Packages/common.xar", kitSetting("first")));
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        Registry registry;
        registry.setAutoUpdateLocator(std::make_shared<FixedAutoUpdateLocator>(base.path()));
        const QtMessageHandler previous = qInstallMessageHandler(&Capture::handler);
        const int opened = XarLight::openCalls();
        // Each setPlatform asks the locator and scans its directory, opening the single archive
        // once.
        registry.setPlatform(Platform(0x600), "standard");
        QCOMPARE(XarLight::openCalls() - opened, 1);
        // The kit is rewritten between changes; the next change must read the new file rather than
        // keep what the first one read.
        QVERIFY(writeKit(base.path(), "Packages/common.xar", kitSetting("second")));
        registry.setPlatform(Platform(0x400), "standard");
        qInstallMessageHandler(previous);
        QCOMPARE(XarLight::openCalls() - opened, 2);
        const auto *key = dynamic_cast<const NodeKey *>(registry.node("root/Kit/shared"));
        QVERIFY(key);
        QCOMPARE(key->defaultValue(), QString("second"));
    }

    // The scan's name filter ignores case, loading by extension does not: an
    // upper-case archive is read as a plain defaults file and fails to parse.
    void upperCaseExtensionIsNotAnArchive()
    {
        QTemporaryDir base;
        // KIT.XAR passes the scan's case-insensitive filter, so it is loaded once, but as a plain
        // defaults file: one parse error and nothing recorded.
        QVERIFY(writeKit(base.path(), "Packages/KIT.XAR", goodKit()));
        Registry registry;
        const QtMessageHandler previous = qInstallMessageHandler(&Capture::handler);
        registry.loadClientKits(base.path(), Platform(0x1));
        qInstallMessageHandler(previous);
        QCOMPARE(count(Capture::messages, "loading default.xml files from"), 1);
        QCOMPARE(count(Capture::messages, "Error with"), 1);
        QVERIFY(registry.clientKits().isEmpty());
    }

    void setPlatformReadsKitsOfTheAutoUpdateDirectory()
    {
        QTemporaryDir base;
        QVERIFY(writeKit(base.path(), "v820/Packages/kit.xar", goodKit()));
        // setPlatform also loads the default sets from this test directory, which is where
        // root/Display/resolution comes from, since no kit sets it.
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        Registry registry;
        registry.setAutoUpdateLocator(std::make_shared<FixedAutoUpdateLocator>(base.path()));
        const QtMessageHandler previous = qInstallMessageHandler(&Capture::handler);
        registry.setPlatform(Platform(0x400), "standard");
        qInstallMessageHandler(previous);
        QCOMPARE(registry.exists("root/Kit/flag"), int(Ok));
        QCOMPARE(registry.exists("root/Display/resolution"), int(Ok));
        QCOMPARE(registry.clientKits(), QSet<QString>{"v820/Packages/kit.xar"});

        // Without an auto-update directory nothing is scanned.
        Registry none;
        // An empty base path gives no scan and no recorded kits.
        none.loadClientKits(QString(), Platform(0x400));
        QVERIFY(none.clientKits().isEmpty());
    }

    // Each registry asks its own locator, once per platform change, and the
    // registries of further OS versions scan the same directory.
    void aRegistryAsksItsOwnLocator()
    {
        QTemporaryDir base;
        // The second registry's locator points at an empty directory, so its tree must lack the
        // kit key.
        QTemporaryDir empty;
        QVERIFY(writeKit(base.path(), "Packages/common.xar", kitSetting("shared")));
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        const auto withKits = std::make_shared<FixedAutoUpdateLocator>(base.path());
        const auto withoutKits = std::make_shared<FixedAutoUpdateLocator>(empty.path());
        Registry registry;
        registry.setAutoUpdateLocator(withKits);
        Registry other;
        other.setAutoUpdateLocator(withoutKits);
        const QtMessageHandler previous = qInstallMessageHandler(&Capture::handler);
        registry.setPlatform(Platform(0x600), "standard");
        other.setPlatform(Platform(0x600), "standard");
        qInstallMessageHandler(previous);

        // One platform change, one ask, for each locator.
        QCOMPARE(withKits->calls(), 1);
        QCOMPARE(withoutKits->calls(), 1);
        QCOMPARE(registry.autoUpdateLocator(), withKits);
        // Had 4.4.0's registry not scanned the kit, the merge would drop it.
        QCOMPARE(registry.exists("root/Kit/shared"), int(Ok));
        QCOMPARE(registry.clientKits(), QSet<QString>{"Packages/common.xar"});
        QCOMPARE(other.exists("root/Kit/shared"), int(NoSuchNode));
        QVERIFY(other.clientKits().isEmpty());

        // So do the registries prepared aside for it.
        qInstallMessageHandler(&Capture::handler);
        // The change and the baseline made from the registry together ask the same locator twice
        // more, three in all, and both see the kit.
        PlatformChange change(registry, Platform(0x400), "standard");
        change.apply();
        const std::unique_ptr<Registry> baseline = DefaultsBaseline::of(registry);
        qInstallMessageHandler(previous);
        QCOMPARE(registry.exists("root/Kit/shared"), int(Ok));
        QCOMPARE(baseline->exists("root/Kit/shared"), int(Ok));
        QCOMPARE(withKits->calls(), 3);
        QCOMPARE(registry.autoUpdateLocator(), withKits);
    }
};

// Only a QCoreApplication is created, since no widgets are made here.
QTEST_GUILESS_MAIN(TestClientKits)
#include "tst_clientkits.moc"
