// The percentage units of the built-in style sheets.

#include "briskshell.h"
#include "stylemanager.h"
#include "stylescaler.h"

#include <QActionGroup>
#include <QApplication>
#include <QMainWindow>
#include <QTest>

// Drives StyleScaler directly: set a source and a size, then read scaled().
class TestStyleScaler : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a source, a window size and the expected sheet: xN% becomes N% of the width
    // and yN% becomes N% of the height, in whole pixels.
    void scale_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("scaled");

        QTest::newRow("x25% of 1280") << "min-width: x25%;" << 1280 << 800 << "min-width: 320px;";
        // 2.5% of 1280 is exactly 32.
        QTest::newRow("x2.5% of 1280") << "padding: x2.5%;" << 1280 << 800 << "padding: 32px;";
        QTest::newRow("y2.5% of 600") << "font-size: y2.5%;" << 1000 << 600 << "font-size: 15px;";
        QTest::newRow("1000 x 600") << "max-width: x50%; font-size: y2.5%;" << 1000 << 600
                                    << "max-width: 500px; font-size: 15px;";
        // 33.3% of 100 is 33.3 and 99.99% of 7 is 6.9993; both are cut to 33 and 6, not rounded.
        QTest::newRow("cut toward zero") << "a: x33.3%; b: y99.99%;" << 100 << 7 << "a: 33px; b: 6px;";
        QTest::newRow("several on a line") << "padding: y1% x2% y1% x2%;" << 900 << 600
                                           << "padding: 6px 18px 6px 18px;";
        QTest::newRow("no units") << "color: #ffffff; max-height: 1px;" << 900 << 600
                                  << "color: #ffffff; max-height: 1px;";
        // x or y counts as a unit only when a number follows it, so "x%" and "yy%" pass through
        // unchanged.
        QTest::newRow("letter without number") << "box: x%; y: yy%;" << 900 << 600 << "box: x%; y: yy%;";
        QTest::newRow("empty source") << "" << 900 << 600 << "";
        // A size of -1 means no size is known yet, and scaled() then returns an empty string, not
        // the source.
        QTest::newRow("no size yet") << "min-width: x25%;" << -1 << -1 << "";
        // Zero is a real size, so each unit scales to 0px.
        QTest::newRow("zero size") << "min-width: x25%;" << 0 << 0 << "min-width: 0px;";
    }

    // fN% is N% of the desktop text size, times a factor that grows with the width and stops at
    // 1.25; textUnits fixes the height at 700.
    void textUnits_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("scaled");

        // A desktop text size of 12 pixels.
        QTest::newRow("the desktop's size") << "font-size: f100%;" << 900 << "font-size: 12px;";
        // Unlike x and y units these are rounded: 12 × 1.75 = 21, and 12 × 0.4 = 4.8 gives 5.
        QTest::newRow("rounded") << "font-size: f175%; padding: f40%;" << 1200 << "font-size: 21px; padding: 5px;";
        // At a width of 1350, 12 grows to 13.5, which rounds to 14.
        QTest::newRow("grows with a wider window") << "font-size: f100%;" << 1350 << "font-size: 14px;";
        QTest::newRow("at most a quarter") << "font-size: f100%;" << 1920 << "font-size: 15px;";
        // 1000% of 12 is 120, and the factor's bound of 1.25 makes it 150.
        QTest::newRow("and no more") << "min-width: f1000%;" << 4000 << "min-width: 150px;";
        QTest::newRow("beside x units") << "a: x10%; b: f200%;" << 1000 << "a: 100px; b: 24px;";
        // An f that follows a letter, "#" or "-" is not a unit.
        QTest::newRow("colours and words are not units") << "color: #f00f10%; x-f10%; off10%;" << 900
                                                         << "color: #f00f10%; x-f10%; off10%;";
    }

    // setTextSize supplies the desktop size of 12 that every row assumes.
    void textUnits()
    {
        QFETCH(QString, source);
        QFETCH(int, width);
        QFETCH(QString, scaled);
        StyleScaler scaler;
        scaler.setSource(source);
        scaler.setSize(width, 700);
        scaler.setTextSize(12);
        QCOMPARE(scaler.scaled(), scaled);
    }

    void textSizeFollowsTheDesktop()
    {
        StyleScaler scaler;
        scaler.setSource(QStringLiteral("font-size: f100%;"));
        scaler.setSize(900, 600);
        // Before the desktop's size is known the unit stays as written.
        QCOMPARE(scaler.scaled(), QStringLiteral("font-size: f100%;"));
        // Each setTextSize takes effect on the next scaled() with no other call.
        scaler.setTextSize(13);
        QCOMPARE(scaler.scaled(), QStringLiteral("font-size: 13px;"));
        scaler.setTextSize(16);
        QCOMPARE(scaler.scaled(), QStringLiteral("font-size: 16px;"));
        // Heights leave text units alone; growth beyond the bound changes nothing.
        scaler.setSize(900, 900);
        QCOMPARE(scaler.scaled(), QStringLiteral("font-size: 16px;"));
        scaler.setSize(1500, 900);
        // A width of 1500 already reaches the full factor: 16 × 1.25 = 20, and 3000 gives the
        // same.
        QCOMPARE(scaler.scaled(), QStringLiteral("font-size: 20px;"));
        scaler.setSize(3000, 900);
        QCOMPARE(scaler.scaled(), QStringLiteral("font-size: 20px;"));
    }

    void scale()
    {
        QFETCH(QString, source);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, scaled);
        StyleScaler scaler;
        scaler.setSource(source);
        scaler.setSize(width, height);
        QCOMPARE(scaler.scaled(), scaled);
    }

    // scaled() follows whichever of source and size changed last, while source() keeps the units
    // as written.
    void followsSourceAndSize()
    {
        StyleScaler scaler;
        // A new scaler has no size, so both dimensions start at -1.
        QCOMPARE(scaler.width(), -1);
        QCOMPARE(scaler.height(), -1);
        scaler.setSize(1280, 600);
        QCOMPARE(scaler.scaled(), QString());
        scaler.setSource(QStringLiteral("w: x25%; h: y2.5%"));
        QCOMPARE(scaler.scaled(), QStringLiteral("w: 320px; h: 15px"));
        scaler.setSize(1000, 600);
        // Only the x unit follows the width: 25% of 1000 is 250, while y2.5% of 600 stays 15.
        QCOMPARE(scaler.scaled(), QStringLiteral("w: 250px; h: 15px"));
        QCOMPARE(scaler.source(), QStringLiteral("w: x25%; h: y2.5%"));
        scaler.setSource(QString());
        QCOMPARE(scaler.scaled(), QString());
    }

    // initBriskShell gives the shared StyleManager instance a built-in base sheet, yet the
    // application's sheet stays as set until a window is registered.
    void managerAppliesNothingBeforeAWindowIsRegistered()
    {
        qApp->setStyleSheet(QStringLiteral("/* untouched */"));
        initBriskShell(QStringLiteral("Scaler"), QString());
        // The base style sheet is in the scaler, but no window scales it yet.
        QVERIFY(StyleManager::instance()->scaler().source().contains(QStringLiteral("min-width: f1600%")));
        QCOMPARE(StyleManager::instance()->scaler().scaled(), QString());
        StyleManager::instance()->setScaledStyle();
        QCOMPARE(qApp->styleSheet(), QStringLiteral("/* untouched */"));
        // No styles directory beside the test: no style actions.
        QVERIFY(StyleManager::instance()->actionGroup()->actions().isEmpty());

        // The desktop text size feeds the f units; at a width of 1000 the factor is 1, so f1600%
        // gives 16 times that size.
        const int text = StyleManager::desktopTextSize();
        QMainWindow window;
        window.resize(1000, 600);
        StyleManager::instance()->setMainWindow(&window);
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("min-width: %1px").arg(16 * text))); // IndexView f1600%
        QVERIFY(!qApp->styleSheet().contains(QStringLiteral("f1600%")));
        QVERIFY(!qApp->styleSheet().contains(QStringLiteral("@surface")));
        // Besides scaling, applying the sheet replaces @role colours and keeps resource URLs as
        // written.
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("url(\":/images/tick.svg\")")));

        window.resize(2000, 600);
        StyleManager::instance()->setScaledStyle();
        // At a width of 2000 the text factor has reached its bound of 1.25.
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("min-width: %1px").arg(qRound(16 * text * 1.25))));
    }
};

// QTEST_MAIN creates the QApplication that initBriskShell and the style sheet checks rely on.
QTEST_MAIN(TestStyleScaler)
#include "tst_stylescaler.moc"
