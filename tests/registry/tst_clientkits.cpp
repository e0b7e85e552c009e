#include "xarwriter.h"

#include <tamarin.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

namespace {

// The diagnostics of one load, as the user would see them.
struct Capture {
    static inline QStringList messages;
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); }
};

const QByteArray kitDefaults = "<defaults><Defaults><Hardware>v820</Hardware><Version>5.0.0</Version>"
                               "<TamarinReg><Namespace name=\"kit\"><NodeDir name=\"root\"><NodeDir name=\"Kit\">"
                               "<NodeKey name=\"flag\"><NodeParam name=\"value\">on</NodeParam></NodeKey>"
                               "</NodeDir></NodeDir></Namespace></TamarinReg></Defaults></defaults>";

XarWriter goodKit()
{
    return XarWriter(XarWriter::toc(kitDefaults));
}

bool writeKit(const QString &base, const QString &relative, const XarWriter &kit)
{
    const QString path = base + QLatin1Char('/') + relative;
    return QDir().mkpath(QFileInfo(path).path()) && kit.write(path);
}

int count(const QStringList &messages, const QString &text)
{
    int found = 0;
    for (const QString &message : messages)
        found += message.contains(text) ? 1 : 0;
    return found;
}

} // namespace

class TestClientKits : public QObject
{
    Q_OBJECT

private slots:
    void init() { Capture::messages.clear(); }

    void archives_data()
    {
        QTest::addColumn<XarWriter>("kit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<bool>("settings");

        QTest::newRow("defaults") << goodKit() << "loading default.xml files from" << true << true;
        QTest::newRow("no subdocuments") << XarWriter(XarWriter::toc({})) << "no defaults from archive" << true << false;
        QTest::newRow("wrong magic") << goodKit().setMagic(0x78617222) << "Impossible to open archive %s" << false << false;
        QTest::newRow("truncated header") << goodKit().truncate(20) << "Impossible to open archive %s" << false << false;
        QTest::newRow("corrupt zlib data") << goodKit().corruptCompressedByte(12) << "Impossible to open archive %s" << false
                                           << false;
        QTest::newRow("malformed table of contents")
            << XarWriter("<xar><defaults><Defaults></defaults></xar>") << "Impossible to open archive %s" << false << false;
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
        QVERIFY(writeKit(base.path(), "v820/Packages/kit.xar", kit));
        Registry registry;
        const QtMessageHandler previous = qInstallMessageHandler(&Capture::handler);
        registry.loadClientKits(base.path(), Platform(0x400));
        qInstallMessageHandler(previous);

        QVERIFY2(count(Capture::messages, message) > 0, qPrintable(Capture::messages.join('\n')));
        QCOMPARE(registry.clientKits().contains("v820/Packages/kit.xar"), recorded);
        QCOMPARE(registry.exists("root/Kit/flag"), settings ? int(Ok) : int(NoSuchNode));
        if (!recorded)
            QVERIFY(registry.isEmpty());
    }

    void commonKitsLoadForEveryModel()
    {
        QTemporaryDir base;
        QVERIFY(writeKit(base.path(), "Packages/common.xar", goodKit()));
        QVERIFY(writeKit(base.path(), "v710/Packages/model.xar", goodKit()));
        QVERIFY(writeKit(base.path(), "Packages/ignored.txt", goodKit()));
        Registry registry;
        const QtMessageHandler previous = qInstallMessageHandler(&Capture::handler);
        registry.loadClientKits(base.path(), Platform(0x400)); // five models
        qInstallMessageHandler(previous);

        QCOMPARE(count(Capture::messages, "Packages/common.xar"), 5);
        QCOMPARE(count(Capture::messages, "v710/Packages/model.xar"), 1);
        QCOMPARE(registry.clientKits(), (QSet<QString>{"Packages/common.xar", "v710/Packages/model.xar"}));
        QCOMPARE(count(Capture::messages, "ignored"), 0);
    }

    // The scan's name filter ignores case, loading by extension does not: an
    // upper-case archive is read as a plain defaults file and fails to parse.
    void upperCaseExtensionIsNotAnArchive()
    {
        QTemporaryDir base;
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
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        qputenv("LUMO_AUTO_UPDATE_PATH", base.path().toLocal8Bit());
        Registry registry;
        const QtMessageHandler previous = qInstallMessageHandler(&Capture::handler);
        registry.setPlatform(Platform(0x400), "standard");
        qInstallMessageHandler(previous);
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
        QCOMPARE(registry.exists("root/Kit/flag"), int(Ok));
        QCOMPARE(registry.exists("root/Display/resolution"), int(Ok));
        QCOMPARE(registry.clientKits(), QSet<QString>{"v820/Packages/kit.xar"});

        // Without an auto-update directory nothing is scanned.
        Registry none;
        none.loadClientKits(QString(), Platform(0x400));
        QVERIFY(none.clientKits().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestClientKits)
#include "tst_clientkits.moc"
