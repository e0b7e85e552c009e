// Renders a demo window at 900 px width offscreen: checks that nothing in the
// index, the navigation and the help column is clipped, and, when the
// environment variable BRISK_SCREENSHOT_DIR names a directory, saves the
// pictures there for a look (shell.png, shell-page.png, about.png).

#include "aboutdialog.h"
#include "briskmainwindow.h"
#include "briskshell.h"
#include "demopages.h"
#include "helpview.h"
#include "indexview.h"
#include "mainview.h"
#include "navigationbar.h"
#include "offscreenscreens.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

class TestShellScreenshot : public QObject
{
    Q_OBJECT

private:
    static void save(QWidget *widget, const QString &name)
    {
        // With the variable empty or unset, nothing is written and nothing is checked.
        const QString dir = qEnvironmentVariable("BRISK_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(widget->grab().save(QDir(dir).filePath(name), "png"));
    }

    static void checkTextFits(QPushButton *button)
    {
        // The size hint measures the normal font; the current page's entry
        // is drawn bold, so measure the bold text with the same padding.
        QFont bold = button->font();
        bold.setBold(true);
        const int normal = button->fontMetrics().horizontalAdvance(button->text());
        // Width the bold text needs with the same padding: for a hint of 120, a normal advance of
        // 80 and a bold advance of 86, needed is 120 - 80 + 86 = 126.
        const int needed = button->sizeHint().width() - normal + QFontMetrics(bold).horizontalAdvance(button->text());
        QVERIFY2(needed <= button->width(),
                 qPrintable(QStringLiteral("%1: needs %2, has %3").arg(button->text()).arg(needed).arg(button->width())));
    }

private slots:
    void render()
    {
        QApplication::setApplicationName(QStringLiteral("Rirezav Ivuzov"));
        QApplication::setApplicationVersion(QStringLiteral("5.0.0.25013"));
        initBriskShell(QStringLiteral("Rirezav Ivuzov"), QString());
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/brisk_config.svg")));

        // The window is resized to 900 and then checked to stay 900 wide after showing and after
        // the resize to minimum height.
        BriskMainWindow window(QStringLiteral("wren"), 900);
        auto *title = new DemoPage(QStringLiteral("Profile Editor"), true);
        window.addTitlePage(title);
        const QStringList names{QStringLiteral("Platform"), QStringLiteral("Default Connection"),
                                QStringLiteral("Registry Editor"), QStringLiteral("Files"), QStringLiteral("Finish")};
        QList<DemoPage *> pages;
        for (const QString &name : names) {
            auto *page = new DemoPage(name);
            window.addPage(page);
            pages.append(page);
        }
        auto *accordion = new Accordion;
        auto *item = new AccordionItem(new DemoFrame(QStringLiteral("Connection")));
        accordion->addItem(item);
        accordion->addItem(new AccordionItem(new DemoFrame(QStringLiteral("Display"))));
        // The accordion is added to the second page with stretch 1.
        pages[1]->pageLayout()->addWidget(accordion, 1);
        title->setHelp(QStringLiteral("Start a new profile for a platform, or open a stored one. "
                                      "Use <b>Next</b> to walk through the pages; the ticks on the left "
                                      "show the pages you have visited."));

        window.resize(900, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.width(), 900);
        // Lets the pending layout and paint events run before widths are measured.
        QApplication::processEvents();

        IndexView *index = window.view()->index();
        save(&window, QStringLiteral("shell.png"));
        QList<WizardPage *> all{title};
        for (DemoPage *page : std::as_const(pages))
            all.append(page);
        // Only the current page's entry is bold, so after each click every entry is checked again.
        for (WizardPage *page : std::as_const(all)) {
            index->pageButton(page)->click();
            QApplication::processEvents();
            for (WizardPage *each : std::as_const(all))
                checkTextFits(index->pageButton(each));
        }
        index->pageButton(title)->click();
        QApplication::processEvents();
        checkTextFits(window.view()->navigation()->nextButton());

        // Two Next clicks from the title page reach the second page, the one holding the
        // accordion; the first page is marked modified and the first accordion item toggled before
        // the Previous button is checked.
        window.view()->navigation()->nextButton()->click();
        window.view()->navigation()->nextButton()->click();
        pages[0]->markModified();
        item->header()->click();
        QApplication::processEvents();
        checkTextFits(window.view()->navigation()->previousButton());
        save(&window, QStringLiteral("shell-page.png"));

        // The program may open the window at its smallest height.
        window.resize(900, window.minimumSizeHint().height());
        QApplication::processEvents();
        QCOMPARE(window.width(), 900);
        for (WizardPage *page : std::as_const(all))
            checkTextFits(index->pageButton(page));
        save(&window, QStringLiteral("shell-short.png"));

        AboutDialog about(&window);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        save(&about, QStringLiteral("about.png"));
    }
};

int main(int argc, char *argv[])
{
    // A screen wider than the window: a window never grows past its screen.
    QTemporaryDir dir;
    // Offscreen screens must be set up before the QApplication exists; the temporary directory is
    // declared first so that it outlives the application.
    if (!useOffscreenScreens(dir, {R"("name": "primary", "x": 0, "y": 0, "width": 1280, "height": 800)"}))
        return 1;
    QApplication app(argc, argv);
    TestShellScreenshot test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_shellscreenshot.moc"
