// The main window with a title page and five pages: navigation keeps index,
// content, activate() and help text in step.

#include "briskmainwindow.h"
#include "briskshell.h"
#include "contentview.h"
#include "demopages.h"
#include "helpview.h"
#include "indexview.h"
#include "mainview.h"
#include "navigationbar.h"
#include "scripteddialogs.h"
#include "stylemanager.h"
#include "titlebar.h"
#include "writefilterlabel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

// Stands in for a loaded .qm file: translates the shell's texts to German.
class GermanTranslator : public QTranslator
{
public:
    // Context, disambiguation and plural count are ignored; a text missing from the table yields
    // an empty string, and Qt then keeps the source text.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        static const QHash<QString, QString> texts{
            {QStringLiteral("Next"), QStringLiteral("Weiter")},     {QStringLiteral("Previous"), QStringLiteral("Zurück")},
            {QStringLiteral("Finish"), QStringLiteral("Fertig")},   {QStringLiteral("Information"), QStringLiteral("Hinweis")},
            {QStringLiteral("About"), QStringLiteral("Über")},      {QStringLiteral("Exit"), QStringLiteral("Beenden")},
            {QStringLiteral("&Style"), QStringLiteral("&Stil")},    {QStringLiteral("&Dark"), QStringLiteral("&Dunkel")}};
        return texts.value(QString::fromUtf8(sourceText));
    }
    // Reports content even though nothing was loaded from a file.
    bool isEmpty() const override { return false; }
};

// The slots run in order and share one window, and each slot starts from where the previous one
// left off: for example, indexClick leaves page 3 current, which aPageAsksToBeShown and
// disableNavigation then rely on.
class TestBriskMainWindow : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and deleted in cleanupTestCase.
    BriskMainWindow *m_window = nullptr;
    QList<DemoPage *> m_pages; // [0] is the title page

    MainView *view() const { return m_window->view(); }
    NavigationBar *navigation() const { return view()->navigation(); }
    IndexView *index() const { return view()->index(); }
    ContentView *content() const { return view()->content(); }
    QString helpText() const { return view()->help()->helpText(); }

    // What a screen reader says of a widget.
    static QString spoken(QWidget *widget, QAccessible::Text text = QAccessible::Name)
    {
        // A widget without an accessible interface reads as an empty string.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(text) : QString();
    }

    // Checks that the content, the index button, its tick and the help view all agree on page i.
    // endsWith is used because the help view puts a heading in front of the page's help.
    void checkCurrent(int i)
    {
        QCOMPARE(content()->currentWidget(), m_pages[i]);
        QVERIFY(index()->pageButton(m_pages[i])->isChecked());
        QVERIFY(index()->tick(m_pages[i])->isChecked());
        QVERIFY(helpText().endsWith(m_pages[i]->helpText()));
    }

private slots:
    void initTestCase()
    {
        // Precondition: with wf_control.exe on the PATH, the write-filter label checks would not
        // hold.
        QVERIFY(QStandardPaths::findExecutable(QStringLiteral("wf_control.exe")).isEmpty());
        // Test mode is turned on before anything is read, so standard paths point at test
        // locations; the settings are then cleared so each run starts empty.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        initBriskShell(QStringLiteral("Shell Test"), QString());
        m_window = new BriskMainWindow(QStringLiteral("wren;;brisk"));
        // The title page is index 0 and the normal pages are 1 to 5, which matches how
        // checkCurrent indexes the list.
        m_pages.append(new DemoPage(QStringLiteral("Welcome"), true));
        m_window->addTitlePage(m_pages[0]);
        for (int i = 1; i <= 5; ++i) {
            m_pages.append(new DemoPage(QStringLiteral("Page %1").arg(i)));
            m_window->addPage(m_pages[i]);
        }
        m_window->resize(900, 640);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase()
    {
        delete m_window;
    }

    void options()
    {
        // main() below passes "-stylemenu" and "-screenshot".
        QVERIFY(m_window->styleMenu());
        QCOMPARE(m_window->styleMenu()->title(), QStringLiteral("&Style"));
        QVERIFY(m_window->screenshotMenu());
        QCOMPARE(m_window->screenshotMenu()->title(), QStringLiteral("S&creenshot"));
        QCOMPARE(m_window->screenshotMenu()->actions(), QList<QAction *>{m_window->screenshotAction()});
        QCOMPARE(m_window->screenshotAction()->text(), QStringLiteral("Take Screenshot ..."));
        QVERIFY(!m_window->isFullScreen());
        // Both the window title and the title bar show the name passed to initBriskShell.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Shell Test"));
        QCOMPARE(view()->titleBar()->titleLabel()->text(), QStringLiteral("Shell Test"));
        // Only English is available: the Language button stays hidden.
        QVERIFY(view()->titleBar()->languageButton()->isHidden());
    }

    void startState()
    {
        checkCurrent(0);
        QCOMPARE(index()->pageButton(m_pages[0])->objectName(), QStringLiteral("TitlePage"));
        QCOMPARE(index()->tick(m_pages[0])->objectName(), QStringLiteral("TitleTick"));
        QCOMPARE(index()->pageButton(m_pages[1])->objectName(), QStringLiteral("NormalPage"));
        QCOMPARE(index()->tick(m_pages[1])->objectName(), QStringLiteral("NormalTick"));
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(!index()->pageButton(m_pages[i])->isChecked());
            QVERIFY(!index()->tick(m_pages[i])->isChecked());
            QCOMPARE(m_pages[i]->activations, 0);
        }
        // An index entry says its page and whether it was visited, and so
        // does its tick, which has no text of its own.
        QCOMPARE(spoken(index()->pageButton(m_pages[0])), QStringLiteral("Welcome"));
        // The accessible description carries the visited state; the tick's name joins the page
        // title and that state with a colon, as in Welcome: visited.
        QCOMPARE(spoken(index()->pageButton(m_pages[0]), QAccessible::Description), QStringLiteral("visited"));
        QCOMPARE(spoken(index()->tick(m_pages[0])), QStringLiteral("Welcome: visited"));
        QCOMPARE(spoken(index()->pageButton(m_pages[1])), QStringLiteral("Page 1"));
        QCOMPARE(spoken(index()->pageButton(m_pages[1]), QAccessible::Description), QStringLiteral("not visited yet"));
        QCOMPARE(spoken(index()->tick(m_pages[1])), QStringLiteral("Page 1: not visited yet"));
        // Showing the window already activated the title page once, without any click.
        QCOMPARE(m_pages[0]->activations, 1);
        QVERIFY(navigation()->previousButton()->isHidden());
        QCOMPARE(navigation()->nextButton()->text(), QStringLiteral("Next"));
        // No wf_control.exe on the PATH: no write filter.
        QVERIFY(view()->writeFilterLabel()->isHidden());
        // The full help is a heading with an image and the word Information, then a line break,
        // then the page's help; checkCurrent checks only the tail.
        QCOMPARE(helpText(), QStringLiteral("<h3><img src=\":/images/info.svg\"/> Information</h3><br>Help for Welcome."));
        // This is the application version set in main().
        QCOMPARE(view()->help()->versionLabel()->text(), QStringLiteral("9.8.7"));
    }

    void nextAndPrevious()
    {
        // Next activates page 1 once, and from then on its tick reads visited.
        QTest::mouseClick(navigation()->nextButton(), Qt::LeftButton);
        checkCurrent(1);
        QCOMPARE(m_pages[1]->activations, 1);
        QCOMPARE(spoken(index()->tick(m_pages[1])), QStringLiteral("Page 1: visited"));
        QVERIFY(!navigation()->previousButton()->isHidden());
        QVERIFY(view()->writeFilterLabel()->isHidden());

        QTest::mouseClick(navigation()->nextButton(), Qt::LeftButton);
        checkCurrent(2);
        QCOMPARE(m_pages[2]->activations, 1);

        // Going back activates page 1 again (count 2) and leaves page 2 at 1.
        QTest::mouseClick(navigation()->previousButton(), Qt::LeftButton);
        checkCurrent(1);
        QCOMPARE(m_pages[1]->activations, 2);
        QCOMPARE(m_pages[2]->activations, 1);
        // Visited ticks stay on.
        QVERIFY(index()->tick(m_pages[2])->isChecked());
        QVERIFY(!index()->pageButton(m_pages[2])->isChecked());

        QTest::mouseClick(navigation()->previousButton(), Qt::LeftButton);
        checkCurrent(0);
        QCOMPARE(m_pages[0]->activations, 2);
        QVERIFY(navigation()->previousButton()->isHidden());
    }

    void indexClick()
    {
        // Jumping from the title page to page 4 skips page 3, so page 3's tick stays unchecked.
        QTest::mouseClick(index()->pageButton(m_pages[4]), Qt::LeftButton);
        checkCurrent(4);
        QCOMPARE(m_pages[4]->activations, 1);
        QVERIFY(!index()->tick(m_pages[3])->isChecked());
        QVERIFY(!navigation()->previousButton()->isHidden());

        // Previous from page 4 goes to page 3 by page order, not back to the title page the jump
        // came from.
        QTest::mouseClick(navigation()->previousButton(), Qt::LeftButton);
        checkCurrent(3);
        QCOMPARE(m_pages[3]->activations, 1);
        QCOMPARE(m_pages[4]->activations, 1);
    }

    void aPageAsksToBeShown()
    {
        const int activations = m_pages[1]->activations;
        // The signal is emitted directly; the window switches to the page and activates it again.
        emit m_pages[1]->showRequested();
        checkCurrent(1);
        QCOMPARE(m_pages[1]->activations, activations + 1);
        // Page 3, which was current, loses its checked button once page 1 is shown.
        QVERIFY(!index()->pageButton(m_pages[3])->isChecked());
        emit m_pages[3]->showRequested();
        checkCurrent(3);
    }

    void helpChangedIsRelayed()
    {
        // setHelp emits helpChanged, and the window passes the new text on to the help view.
        m_pages[3]->setHelp(QStringLiteral("New help <b>text</b>."));
        QVERIFY(helpText().endsWith(QStringLiteral("New help <b>text</b>.")));
    }

    void modifiedRenamesTick()
    {
        // Not visited yet: renamed, still unchecked.
        QVERIFY(!index()->tick(m_pages[5])->isChecked());
        // A change on an unvisited page renames its tick and makes it read changed, but leaves it
        // unchecked.
        m_pages[5]->markModified();
        QCOMPARE(index()->tick(m_pages[5])->objectName(), QStringLiteral("NormalTickModified"));
        QVERIFY(!index()->tick(m_pages[5])->isChecked());
        QCOMPARE(spoken(index()->tick(m_pages[5])), QStringLiteral("Page 5: changed"));
        QCOMPARE(spoken(index()->pageButton(m_pages[5]), QAccessible::Description), QStringLiteral("changed"));
        // The title page's tick too.
        m_pages[0]->markModified();
        // The title page's tick takes the same NormalTickModified name, and a second emission
        // leaves it that way.
        QCOMPARE(index()->tick(m_pages[0])->objectName(), QStringLiteral("NormalTickModified"));
        m_pages[0]->markModified();
        QCOMPARE(index()->tick(m_pages[0])->objectName(), QStringLiteral("NormalTickModified"));
    }

    void disableNavigation()
    {
        // Disabling turns off both navigation buttons and every index button, so the click below
        // changes nothing and page 3 stays current.
        m_window->disableNavigation(true);
        QVERIFY(!navigation()->previousButton()->isEnabled());
        QVERIFY(!navigation()->nextButton()->isEnabled());
        for (DemoPage *page : std::as_const(m_pages))
            QVERIFY(!index()->pageButton(page)->isEnabled());
        QTest::mouseClick(index()->pageButton(m_pages[1]), Qt::LeftButton);
        checkCurrent(3);

        m_window->disableNavigation(false);
        QVERIFY(navigation()->previousButton()->isEnabled());
        QVERIFY(navigation()->nextButton()->isEnabled());
        for (DemoPage *page : std::as_const(m_pages))
            QVERIFY(index()->pageButton(page)->isEnabled());
    }

    void aboutGoesThroughTheSeam()
    {
        // ScopedDialogs records each dialog the shell asks for, and onModal lets the test read the
        // dialog's Version label.
        ScopedDialogs dialogs;
        QString version;
        dialogs->onModal = [&version](QDialog *dialog) {
            version = dialog->findChild<QLabel *>(QStringLiteral("Version"))->text();
        };
        QTest::mouseClick(view()->titleBar()->aboutButton(), Qt::LeftButton);
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].kind, ScriptedDialogs::Modal);
        QCOMPARE(dialogs->asked[0].dialogClass, QStringLiteral("AboutDialog"));
        // The About title names tst_briskmainwindow, not the window title Shell Test.
        QCOMPARE(dialogs->asked[0].title, QStringLiteral("About tst_briskmainwindow"));
        QCOMPARE(version, QStringLiteral("Version: 9.8.7"));
    }

    void screenshot()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("shot.png"));
        {
            ScopedDialogs dialogs;
            // The queued path is what the save dialog returns; pendingAnswers being 0 shows it was
            // used.
            dialogs->answerFile(file);
            m_window->screenshotAction()->trigger();
            QCOMPARE(dialogs->asked.size(), 1);
            const ScriptedDialogs::Question &question = dialogs->asked[0];
            QCOMPARE(question.kind, ScriptedDialogs::SaveFile);
            QCOMPARE(question.title, QStringLiteral("Save As"));
            // The suggested file is untitled.png in the current directory.
            QCOMPARE(question.dir, QDir::currentPath() + QStringLiteral("/untitled.png"));
            QCOMPARE(question.filter, QStringLiteral("PNG Files (*.png)"));
            QCOMPARE(dialogs->pendingAnswers(), 0);
        }
        QImage image(file);
        QVERIFY(!image.isNull());
        // The saved image matches a grab of the main view in size, so the screenshot is of the
        // view.
        QCOMPARE(image.size(), view()->grab().size());

        // A cancelled dialog writes nothing.
        ScopedDialogs dialogs;
        // An empty answer stands for a cancelled dialog: only shot.png stays in the directory.
        dialogs->answerFile(QString());
        m_window->takeScreenShot();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void resizeReappliesTheStyle()
    {
        // The index is 16 text sizes wide (f1600%): the desktop's text size
        // up to 1200 pixels of window width, then growing with it by at most
        // a quarter.
        const int text = StyleManager::desktopTextSize();
        QVERIFY(text > 0);
        auto indexWidth = [] {
            static const QRegularExpression rule(QStringLiteral("IndexView \\{[^}]*min-width: (\\d+)px"));
            const QRegularExpressionMatch match = rule.match(qApp->styleSheet());
            return match.hasMatch() ? match.captured(1).toInt() : -1;
        };
        const QPoint position = m_window->pos();
        m_window->resize(1000, 700);
        // The style's scaler follows the window size.
        QCOMPARE(StyleManager::instance()->scaler().width(), 1000);
        QCOMPARE(StyleManager::instance()->scaler().height(), 700);
        QCOMPARE(indexWidth(), 16 * text);
        m_window->resize(1320, 700);
        // For example, with text size 12 the index is 192 px wide at 1320 px; 1320/1200 = 1.1
        // gives qRound(211.2) = 211, and 2400 px would give 2.0 but is capped at 1.25, so 240.
        QCOMPARE(indexWidth(), qRound(16 * text * 1.1));
        m_window->resize(2400, 700);
        QCOMPARE(indexWidth(), qRound(16 * text * 1.25));
        // Centred once per process only.
        QCOMPARE(m_window->pos(), position);
        // Back at the starting size, the width returns to 16 text sizes for the slots that follow.
        m_window->resize(900, 640);
        QCOMPARE(indexWidth(), 16 * text);
    }

    void languageChange()
    {
        const int activations = m_pages[3]->activations;
        GermanTranslator german;
        // Installing a translator posts LanguageChange events; processEvents delivers them before
        // the texts are checked.
        QCoreApplication::installTranslator(&german);
        QApplication::processEvents();
        QCOMPARE(navigation()->nextButton()->text(), QStringLiteral("Weiter"));
        QCOMPARE(navigation()->previousButton()->text(), QStringLiteral("Zurück"));
        QCOMPARE(view()->titleBar()->aboutButton()->text(), QStringLiteral("Über"));
        QCOMPARE(view()->titleBar()->exitButton()->text(), QStringLiteral("Beenden"));
        QCOMPARE(m_window->styleMenu()->title(), QStringLiteral("&Stil"));
        // The third action of the style menu is the one whose source text is &Dark.
        QCOMPARE(m_window->styleMenu()->actions().at(2)->text(), QStringLiteral("&Dunkel"));
        // The content view shows the current page's help in the new language.
        QVERIFY(helpText().contains(QStringLiteral("Hinweis</h3>")));
        // The language change activates the current page, page 3, again.
        QVERIFY(m_pages[3]->activations > activations);

        // Removing the translator posts another LanguageChange, and the texts return to English.
        QCoreApplication::removeTranslator(&german);
        QApplication::processEvents();
        QCOMPARE(navigation()->nextButton()->text(), QStringLiteral("Next"));
        QVERIFY(helpText().contains(QStringLiteral("Information</h3>")));
    }

    void finishOnTheLastPageQuits()
    {
        // Page 4 then Next reaches page 5, the last page, where Next reads Finish; going back
        // turns it into Next again.
        QTest::mouseClick(index()->pageButton(m_pages[4]), Qt::LeftButton);
        QTest::mouseClick(navigation()->nextButton(), Qt::LeftButton);
        checkCurrent(5);
        QCOMPARE(navigation()->nextButton()->text(), QStringLiteral("Finish"));
        QTest::mouseClick(navigation()->previousButton(), Qt::LeftButton);
        QCOMPARE(navigation()->nextButton()->text(), QStringLiteral("Next"));
        QTest::mouseClick(navigation()->nextButton(), Qt::LeftButton);
        QCOMPARE(navigation()->nextButton()->text(), QStringLiteral("Finish"));

        // quit() acts only inside the event loop: press Finish from within it.
        bool timedOut = false;
        // The zero-delay click runs once exec() enters the event loop; the 5-second timer ends the
        // loop with code 1 if Finish never quits.
        QTimer::singleShot(0, navigation()->nextButton(), &QPushButton::click);
        QTimer::singleShot(5000, qApp, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        const int code = QApplication::exec();
        QVERIFY(!timedOut);
        // A code of 0 means Finish ended the loop, and page 5 is still current.
        QCOMPARE(code, 0);
        checkCurrent(5);
    }
};

int main(int argc, char *argv[])
{
    // The shell reads its options from the application's arguments; Qt Test
    // gets only its own.
    QList<QByteArray> arguments;
    // The program's own arguments are copied and the two shell options appended, so QApplication
    // sees them while qExec below gets the original argc and argv.
    for (int i = 0; i < argc; ++i)
        arguments.append(argv[i]);
    arguments.append("-stylemenu");
    arguments.append("-screenshot");
    QList<char *> appArgv;
    // The QByteArrays in arguments must outlive app, because QApplication keeps the argv pointers
    // it is given.
    for (QByteArray &argument : arguments)
        appArgv.append(argument.data());
    // QApplication takes argc by reference, so it needs a variable of its own.
    int appArgc = int(appArgv.size());
    QApplication app(appArgc, appArgv.data());
    // Set before the tests run; the help view and the About dialog show this version.
    QApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    TestBriskMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_briskmainwindow.moc"
