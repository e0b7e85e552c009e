// The main window is centred once per process; with "-fullscreen"
// (tst_fullscreen, the same source) it is shown full-screen at once.

#include "briskmainwindow.h"
#include "briskshell.h"
#include "demopages.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initBriskShell(QStringLiteral("Placement"), QString());
    }

    void placement()
    {
        BriskMainWindow window{QString()};
        window.addTitlePage(new DemoPage(QStringLiteral("Welcome"), true));
        window.addPage(new DemoPage(QStringLiteral("Page")));
        // No "-stylemenu" and no "-screenshot": no menus.
        QCOMPARE(window.styleMenu(), nullptr);
        QCOMPARE(window.screenshotMenu(), nullptr);
        QCOMPARE(window.screenshotAction(), nullptr);

        if (QCoreApplication::arguments().contains(QStringLiteral("-fullscreen"))) {
            QVERIFY(window.isFullScreen());
            return;
        }
        QVERIFY(!window.isFullScreen());

        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = window.frameGeometry();
        const QPoint expected(qMax(0, screen.width() / 2 - frame.width() / 2),
                              qMax(0, screen.height() / 2 - frame.height() / 2));
        QCOMPARE(window.pos(), expected);

        // Once per process: neither a resize nor scale() centres it again.
        window.move(5, 7);
        window.resize(420, 320);
        emit window.scale();
        QApplication::processEvents();
        QCOMPARE(window.pos(), QPoint(5, 7));
    }
};

int main(int argc, char *argv[])
{
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(argv[i]);
#ifdef BRISK_TEST_FULLSCREEN
    arguments.append("-fullscreen");
#endif
    QList<char *> appArgv;
    for (QByteArray &argument : arguments)
        appArgv.append(argument.data());
    int appArgc = int(appArgv.size());
    QApplication app(appArgc, appArgv.data());
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplacement.moc"
