// Where the main window opens. On a desktop of two screens, 1280 x 800 and
// 1024 x 768 to its right: the window opens at a size suited to the primary
// screen, centred once per process, remembers its place and style between
// runs, returns only onto a screen that exists, and never grows past its
// screen by itself. With "-fullscreen" (tst_fullscreen, the same source) it
// is shown full-screen at once.

#include "briskmainwindow.h"
#include "briskshell.h"
#include "demopages.h"
#include "indexview.h"
#include "mainview.h"
#include "offscreenscreens.h"
#include "stylemanager.h"
#include "windowplacement.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

bool fullScreenRun()
{
    return QCoreApplication::arguments().contains(QStringLiteral("-fullscreen"));
}

void addPages(BriskMainWindow &window)
{
    window.addTitlePage(new DemoPage(QStringLiteral("Welcome"), true));
    window.addPage(new DemoPage(QStringLiteral("Page")));
}

// A page that forgot to let its label wrap: one word as wide as a long file
// name. Its least width is the word's.
class WideLabelPage : public DemoPage
{
public:
    WideLabelPage()
        : DemoPage(QStringLiteral("Wide"))
    {
        pageLayout()->addWidget(new QLabel(QString(300, QLatin1Char('w')), this));
    }
};

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        initBriskShell(QStringLiteral("Placement"), QString());
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    void placement()
    {
        BriskMainWindow window{QString()};
        addPages(window);
        // No "-stylemenu": the style menu offers the variants only, and
        // without "-screenshot" there is no screenshot menu.
        QVERIFY(window.styleMenu());
        QCOMPARE(window.styleMenu()->actions(), StyleManager::instance()->variantGroup()->actions());
        QCOMPARE(window.screenshotMenu(), nullptr);
        QCOMPARE(window.screenshotAction(), nullptr);

        if (fullScreenRun()) {
            QVERIFY(window.isFullScreen());
            return;
        }
        QVERIFY(!window.isFullScreen());

        // Nothing remembered: four fifths of the primary screen's width and
        // most of its height, room for many rows of a list.
        QCOMPARE(window.size(), QSize(1024, 680));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = window.frameGeometry();
        const QPoint expected(qMax(0, screen.width() / 2 - frame.width() / 2),
                              qMax(0, screen.height() / 2 - frame.height() / 2));
        QCOMPARE(window.pos(), expected);

        // Once per process: neither a resize nor scale() centres it again.
        window.move(5, 7);
        window.resize(820, 620);
        emit window.scale();
        QApplication::processEvents();
        QCOMPARE(window.pos(), QPoint(5, 7));
    }

    void remembersItsPlace()
    {
        if (fullScreenRun())
            QSKIP("full-screen windows keep no place");
        {
            BriskMainWindow window{QString()};
            addPages(window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.move(1400, 40); // on the second screen
            window.resize(760, 600);
            QApplication::processEvents();
            window.close();
        }
        BriskMainWindow window{QString()};
        QCOMPARE(window.pos(), QPoint(1400, 40));
        QCOMPARE(window.size(), QSize(760, 600));
        addPages(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(1400, 40));
        QCOMPARE(window.screen(), QGuiApplication::screens().at(1));
    }

    // A run that ends as it began leaves the settings file alone: writing it
    // replaces the file (a new inode), and syncs it, at every quit.
    void anUnchangedRunWritesNothing()
    {
        if (fullScreenRun())
            QSKIP("full-screen windows keep no place");
        const QString file = QSettings().fileName();
        const auto inode = [&file] {
            struct stat status {};
            return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : ino_t(0);
        };
        const auto run = [](const QPoint &position) {
            BriskMainWindow window{QString()};
            addPages(window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.move(position);
            window.resize(700, 560);
            QApplication::processEvents();
            window.close();
        };
        run(QPoint(30, 20));
        const ino_t before = inode();
        QVERIFY(before != 0);
        run(QPoint(30, 20));
        QCOMPARE(inode(), before);
        run(QPoint(40, 20));
        QVERIFY(inode() != before);
        QCOMPARE(WindowPlacement::remembered().position(), QPoint(40, 20));
    }

    void returnsOnlyOntoAScreen_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");

        const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect second = QGuiApplication::screens().at(1)->availableGeometry();
        QTest::newRow("on a screen unplugged since") << QPoint(3000, 100) << QSize(700, 500)
                                                     << QRect(QPoint(), QSize(1024, 680));
        QTest::newRow("larger than its screen") << QPoint(1300, 0) << QSize(1900, 1200)
                                                << QRect(second.topLeft(), second.size());
        QTest::newRow("partly off its screen") << QPoint(900, 500) << QSize(600, 400)
                                               << QRect(QPoint(primary.right() + 1 - 600, primary.bottom() + 1 - 400),
                                                        QSize(600, 400));
    }

    void returnsOnlyOntoAScreen()
    {
        if (fullScreenRun())
            QSKIP("full-screen windows keep no place");
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        WindowPlacement(position, size, false).remember();
        BriskMainWindow window{QString()};
        QCOMPARE(window.size(), expected.size());
        // A place off every screen is not taken: the window is placed anew.
        if (!expected.topLeft().isNull())
            QCOMPARE(window.pos(), expected.topLeft());
        else
            QVERIFY(window.pos() != position);
    }

    void remembersTheStyle()
    {
        if (fullScreenRun())
            QSKIP("one window is enough");
        {
            BriskMainWindow window{QString()};
            QCOMPARE(StyleManager::instance()->choice(), StyleManager::Choice::FollowDesktop);
            window.styleMenu()->actions().at(2)->trigger(); // Dark
            QCOMPARE(StyleManager::instance()->choice(), StyleManager::Choice::Dark);
            QCOMPARE(QSettings().value(QStringLiteral("MainWindow/style")).toString(), QStringLiteral("Dark"));
        }
        // The next run starts with the desktop's look until the window reads
        // the choice.
        StyleManager::instance()->setChoice(StyleManager::Choice::FollowDesktop);
        BriskMainWindow window{QString()};
        QCOMPARE(StyleManager::instance()->choice(), StyleManager::Choice::Dark);
        QVERIFY(window.styleMenu()->actions().at(2)->isChecked());
        StyleManager::instance()->setChoice(StyleManager::Choice::FollowDesktop);
    }

    void neverGrowsPastItsScreen()
    {
        if (fullScreenRun())
            QSKIP("a full-screen window has the screen's size");
        WindowPlacement(QPoint(100, 60), QSize(900, 640), false).remember();
        BriskMainWindow window{QString()};
        auto *title = new DemoPage(QStringLiteral("Welcome"), true);
        window.addTitlePage(title);
        window.addPage(new DemoPage(QStringLiteral("Page")));
        auto *wide = new WideLabelPage;
        window.addPage(wide);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize shown = window.size();

        // A help text with a name too long for any line, as after saving
        // under a file name of 200 letters, then a change of page: the side
        // panel wraps the name anywhere and the window keeps its size.
        title->setHelp(QStringLiteral("<p>Saved.</p><b>Profile successfully saved: %1.xml</b>")
                           .arg(QString(200, QLatin1Char('a'))));
        QTest::mouseClick(window.view()->index()->findChildren<QPushButton *>(QStringLiteral("NormalPage")).at(0),
                          Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(window.size(), shown);

        // A page whose label cannot wrap asks for more than the screen: the
        // window grows no larger than the screen.
        QTest::mouseClick(window.view()->index()->pageButton(wide), Qt::LeftButton);
        QApplication::processEvents();
        const QSize screen = window.screen()->geometry().size();
        QVERIFY2(window.frameGeometry().width() <= screen.width() && window.frameGeometry().height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(window.frameGeometry().width()).arg(window.frameGeometry().height())));
    }
};

int main(int argc, char *argv[])
{
    // Two screens side by side, the primary one 1280 x 800.
    QTemporaryDir dir;
    if (!useOffscreenScreens(dir, {R"("name": "primary", "x": 0, "y": 0, "width": 1280, "height": 800)",
                                   R"("name": "second", "x": 1280, "y": 0, "width": 1024, "height": 768)"}))
        return 1;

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
    QApplication::setApplicationName(QStringLiteral("tst_windowplacement"));
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplacement.moc"
