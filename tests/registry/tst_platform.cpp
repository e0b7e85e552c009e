/*
 * Tests of Platform cover a pair of bit masks, one for versions and one for hardware. They check
 * the slash-joined names the class renders and parses, the hardware it derives from versions
 * alone, the static flag and name lookups, and intersection. Each row pairs masks with the exact
 * text the class must produce, so these tables are the mapping the code is held to.
 */
#include <tamarin.h>

#include <QTest>

using Tamarin::Platform;

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void strings_data()
    {
        QTest::addColumn<quint32>("versions");
        QTest::addColumn<quint32>("hardware");
        QTest::addColumn<QString>("versionsString");
        QTest::addColumn<QString>("hardwareString");

        // Names run from the highest flag down: 0x300 is 0x200 plus 0x100, giving 4.4.0 before
        // 4.3.2.
        QTest::newRow("two versions, newest first") << 0x300u << 0x80u << "4.4.0/4.3.2" << "v810";
        QTest::newRow("nothing") << 0u << 0u << "" << "";
        QTest::newRow("all hardware") << 0x400u << 0x3FFu << "5.0.0"
                                      << "v820/v720/v810/v710/v705/v9165z/v9165/v610aio/v610/v9135z";
        // Bits that match no known version or hardware are dropped, so 0x1800 and 0x1C00 both
        // render as empty text.
        QTest::newRow("unknown flags skipped") << 0x1800u << 0x1C00u << "" << "";
    }

    void strings()
    {
        QFETCH(quint32, versions);
        QFETCH(quint32, hardware);
        QFETCH(QString, versionsString);
        QFETCH(QString, hardwareString);
        const Platform platform(versions, hardware);
        QCOMPARE(platform.versionsString(), versionsString);
        QCOMPARE(platform.hardwareString(), hardwareString);
    }

    void fromVersionsTakesTheirHardware_data()
    {
        QTest::addColumn<quint32>("versions");
        QTest::addColumn<quint32>("hardware");
        // Built from versions alone, the hardware mask is what those versions support. In the last
        // row it is 5.0.0's 0x3C8 or-ed with 4.0.0's 0x1.
        QTest::newRow("4.4.0") << 0x200u << 0x1E7u;
        QTest::newRow("4.0.1") << 0x2u << 0x20u;
        QTest::newRow("none") << 0u << 0u;
        QTest::newRow("5.0.0 and 4.0.0") << 0x401u << (0x3C8u | 0x1u);
    }

    void fromVersionsTakesTheirHardware()
    {
        QFETCH(quint32, versions);
        QFETCH(quint32, hardware);
        const Platform platform(versions);
        QCOMPARE(platform.hardware(), hardware);
        // Nullness depends on the version mask alone: only a zero mask is null.
        QCOMPARE(platform.isNull(), versions == 0);
    }

    void fromNames()
    {
        const Platform platform(QStringLiteral("4.4.0/4.3.2"), QStringLiteral("v810"));
        QCOMPARE(platform.versions(), 0x300u);
        QCOMPARE(platform.hardware(), 0x80u);
        QVERIFY(Platform(QString(), QString()).isNull());
        // Parsing is case-sensitive and skips empty or unknown parts. "4.4", the empty part,
        // "bogus" and "V810" drop out, leaving 5.0.0 (0x400) and v610 (0x2).
        QCOMPARE(Platform(QStringLiteral("4.4//bogus/5.0.0"), QStringLiteral("V810/v610")), Platform(0x400, 0x2));
    }

    void lookups()
    {
        // Version lookup needs the full three-part name, so "4.4" and empty text both give 0.
        QCOMPARE(Platform::versionFlag("4.4"), 0u);
        QCOMPARE(Platform::versionFlag("4.4.0"), 512u);
        QCOMPARE(Platform::versionFlag(""), 0u);
        QCOMPARE(Platform::versionName(1024), QStringLiteral("5.0.0"));
        QVERIFY(Platform::versionName(0).isNull());
        // A mask with more than one bit, such as 3, has no single name, so the result is null just
        // as it is for 0.
        QVERIFY(Platform::versionName(3).isNull());
        QCOMPARE(Platform::buildIdPattern(0x20), QStringLiteral("Q3M420../Q4N420../Q4P420.."));
        QCOMPARE(Platform::hardwareFlag("v9165"), 0x10u);
        QCOMPARE(Platform::hardwareFlag("V9165"), 0u);
        QCOMPARE(Platform::hardwareName(0x4), QStringLiteral("v610aio"));
        // architecture maps one hardware flag to a number, with 0 for no flag. The flag 0x100 maps
        // to the architecture named i386.
        QCOMPARE(Platform::architecture(0x4), 2);
        QCOMPARE(Platform::architectureName(Platform::architecture(0x100)), QStringLiteral("i386"));
        QCOMPARE(Platform::architecture(0), 0);
    }

    void listsAndIntersection()
    {
        // all() covers 11 versions, listed with the highest flag (0x400) first, and 10 hardware
        // flags.
        QCOMPARE(Platform::all().versionList().size(), 11);
        QCOMPARE(Platform::all().versionList().first(), 0x400u);
        QCOMPARE(Platform::all().hardwareList().size(), 10);
        // Intersection ands both masks: 0x600 & 0x201 gives 0x200, and 0x3FF & 0x1 gives 0x1.
        const Platform some = Platform(0x600, 0x3FF).intersected(Platform(0x201, 0x1));
        QCOMPARE(some, Platform(0x200, 0x1));
        // hardwareList is also ordered from the highest flag down. Here it is 4.4.0's 0x1E7 split
        // into its set bits: 0x100+0x80+0x40+0x20+0x4+0x2+0x1.
        QCOMPARE(Platform(0x200).hardwareList(), (QList<quint32>{0x100, 0x80, 0x40, 0x20, 0x4, 0x2, 0x1}));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
