// Style files "*.qss" of the styles directory and the "&Style" actions
//.

#include "colourroles.h"
#include "stylemanager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

// Each slot builds its own StyleManager over a QTemporaryDir, so its style files vanish when the
// slot returns, while the application's style sheet read through qApp carries over from one slot
// to the next.
class TestStyleManager : public QObject
{
    Q_OBJECT

private:
    // Creates or truncates the file and writes the bytes unchanged; if the open fails, QVERIFY
    // records the failure and returns from this helper only.
    static void write(const QString &fileName, const QByteArray &content)
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Keeps the group's order, so one comparison checks both the numbering of the styles and their
    // sequence.
    static QStringList texts(const StyleManager &manager)
    {
        QStringList result;
        for (const QAction *action : manager.actionGroup()->actions())
            result.append(action->text());
        return result;
    }

private slots:
    // A styles directory that does not exist gives no actions and an empty scaler source rather
    // than an error.
    void missingDirectory()
    {
        QTemporaryDir dir;
        StyleManager manager(dir.filePath(QStringLiteral("styles")));
        QVERIFY(manager.actionGroup()->actions().isEmpty());
        QCOMPARE(manager.scaler().source(), QString());
    }

    void actionsAndDefault()
    {
        QTemporaryDir dir;
        // Only the two .qss files become actions, numbered by position with a mnemonic, "&1" and
        // "&2"; notes.txt is passed over.
        write(dir.filePath(QStringLiteral("alpha.qss")), "A { min-width: x10%; }");
        write(dir.filePath(QStringLiteral("brisktools.qss")), "B { font-size: y5%; }");
        write(dir.filePath(QStringLiteral("notes.txt")), "not a style");

        StyleManager manager(dir.path());
        QCOMPARE(texts(manager), (QStringList{QStringLiteral("&1 alpha"), QStringLiteral("&2 brisktools")}));
        // The action's data is the file's base name without ".qss".
        QCOMPARE(manager.actionGroup()->actions().at(0)->data().toString(), QStringLiteral("alpha"));
        QVERIFY(manager.actionGroup()->isExclusive());
        // The first action whose text names "brisktools" is the default.
        QCOMPARE(manager.actionGroup()->checkedAction()->text(), QStringLiteral("&2 brisktools"));
        // The default style's file goes into the scaler at once, before any window is registered.
        QCOMPARE(manager.scaler().source(), QStringLiteral("B { font-size: y5%; }"));

        QMainWindow window;
        window.resize(800, 600);
        // Registering the window is what applies the sheet: y5% of the height 600 gives 30px.
        manager.setMainWindow(&window);
        QCOMPARE(qApp->styleSheet(), QStringLiteral("B { font-size: 30px; }"));

        manager.actionGroup()->actions().at(0)->trigger();
        // Triggering alpha rescales against the same window: x10% of the width 800 gives 80px.
        QCOMPARE(qApp->styleSheet(), QStringLiteral("A { min-width: 80px; }"));

        // A style that does not open clears the application's sheet and
        // keeps the scaler's source.
        manager.setStyle(QStringLiteral("missing"));
        QCOMPARE(qApp->styleSheet(), QString());
        QCOMPARE(manager.scaler().source(), QStringLiteral("A { min-width: x10%; }"));

        // The base style sheet and a style file share the one source.
        manager.setBaseStyleSheet(QStringLiteral("C { max-width: x50%; }"));
        // A window is already registered, so the sheet applies at once: x50% of 800 gives 400px.
        QCOMPARE(qApp->styleSheet(), QStringLiteral("C { max-width: 400px; }"));
        window.resize(1000, 600);
        // setScaledStyle reads the window's new width of 1000, so x50% becomes 500px.
        manager.setScaledStyle();
        QCOMPARE(qApp->styleSheet(), QStringLiteral("C { max-width: 500px; }"));
    }

    // Sheet colours written as @role are replaced from the light or the dark column of the role
    // table, depending on which variant is in force.
    void variantFollowsTheDesktopPalette()
    {
        // Colours are roles: the sheet shows the variant in force.
        QTemporaryDir dir;
        StyleManager manager(dir.path());
        // Each row names a role and then gives its light and its dark colour.
        manager.setColourRoles(ColourRoles::fromTable(QStringLiteral("# role light dark\n"
                                                                     "window  #f0f0f0 #181818\n"
                                                                     "surface #ffffff #202020\n"
                                                                     "text    #111111 #eeeeee\n")));
        QMainWindow window;
        window.resize(800, 600);
        manager.setMainWindow(&window);
        manager.setBaseStyleSheet(QStringLiteral("W { background-color: @surface; color: @text; }"));
        const QString light = QStringLiteral("W { background-color: #ffffff; color: #111111; }");
        const QString dark = QStringLiteral("W { background-color: #202020; color: #eeeeee; }");
        // With no choice made, the manager follows the desktop, whose starting palette counts as
        // light here.
        QCOMPARE(manager.choice(), StyleManager::Choice::FollowDesktop);
        QCOMPARE(qApp->styleSheet(), light);

        // The desktop turns dark: its window colour is darker than its text.
        const QPalette desktop = QGuiApplication::palette();
        // The two-colour constructor takes a button and a window colour and derives the rest; a
        // window of rgb(30, 30, 30) makes the palette dark.
        QPalette night(QColor(Qt::white), QColor(30, 30, 30));
        // No manager call follows, because setting the application palette alone updates both the
        // variant and the sheet.
        QApplication::setPalette(night);
        QCOMPARE(manager.variant(), StyleVariant::Dark);
        QCOMPARE(qApp->styleSheet(), dark);

        // A variant chosen in the menu outlasts the desktop's changes and
        // gives the standard controls its own palette.
        manager.variantGroup()->actions().at(1)->trigger(); // Light
        // The explicit choice also pushes a light palette onto the application, as the next check
        // shows.
        QCOMPARE(manager.choice(), StyleManager::Choice::Light);
        QCOMPARE(qApp->styleSheet(), light);
        QVERIFY(!ColourRoles::isDark(QGuiApplication::palette()));
        // A dark desktop palette arriving now leaves the sheet light, because an explicit choice
        // ignores palette changes.
        QApplication::setPalette(night);
        QCOMPARE(qApp->styleSheet(), light);
        manager.variantGroup()->actions().at(2)->trigger(); // Dark
        QCOMPARE(qApp->styleSheet(), dark);
        QVERIFY(ColourRoles::isDark(QGuiApplication::palette()));

        // Following the desktop again hands the palette back to it.
        manager.variantGroup()->actions().at(0)->trigger();
        QCOMPARE(manager.choice(), StyleManager::Choice::FollowDesktop);
        // The palette handed back has the window colour that was saved before the test changed
        // anything.
        QCOMPARE(QGuiApplication::palette().color(QPalette::Window), desktop.color(QPalette::Window));
        QCOMPARE(qApp->styleSheet(), light);
        QApplication::setPalette(night);
        QCOMPARE(qApp->styleSheet(), dark);
        // A default-constructed QPalette is light again, and the sheet follows it.
        QApplication::setPalette(QPalette());
        QCOMPARE(qApp->styleSheet(), light);
    }

    // Without a brisktools file the first action is the default, and "light.QSS" counts as a
    // style, so the suffix is matched without regard to case.
    void firstActionWithoutBrisktools()
    {
        QTemporaryDir dir;
        write(dir.filePath(QStringLiteral("dark.qss")), "D {}");
        write(dir.filePath(QStringLiteral("light.QSS")), "L {}");
        StyleManager manager(dir.path());
        QCOMPARE(texts(manager), (QStringList{QStringLiteral("&1 dark"), QStringLiteral("&2 light")}));
        QCOMPARE(manager.actionGroup()->checkedAction()->text(), QStringLiteral("&1 dark"));
        QCOMPARE(manager.scaler().source(), QStringLiteral("D {}"));
    }
};

// Creates the QApplication that the qApp and palette calls above need, then runs the slots in
// order.
QTEST_MAIN(TestStyleManager)
#include "tst_stylemanager.moc"
