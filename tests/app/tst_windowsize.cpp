// The editor's window keeps its size when a text is longer than any line:
// saving under a file name of 200 letters puts the name in the side panel and
// on the title page, and changing pages afterwards once grew the window past
// the screen (and, with text sized by the window, without end).

#include "vireo.h"
#include "vireomainwindow.h"

#include <briskshell.h>
#include <defaultsetresources.h>
#include <helpview.h>
#include <indexview.h>
#include <mainview.h>
#include <offscreenscreens.h>
#include <scripteddialogs.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

void openPage(QWidget &window, const QString &title)
{
    for (QPushButton *entry : window.findChild<IndexView *>()->findChildren<QPushButton *>()) {
        if (entry->text() == title)
            entry->click();
    }
    QCoreApplication::processEvents();
}

} // namespace

class TestWindowSize : public QObject
{
    Q_OBJECT

private slots:
    void longFileName()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
        initBriskShell(QStringLiteral("Rirezav Ivuzov"), QString());
        Q_INIT_RESOURCE(application);
        initDefaultSets();
        auto reading = Vireo::startAside(QCoreApplication::arguments());
        VireoMainWindow window{QString(), 900};
        EditingSession *session = Vireo::instance()->session();
        window.addWizardPages(session);
        window.fitHeight(900);
        Vireo::instance()->adopt(reading.get());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize shown = window.size();

        QTemporaryDir dir;
        const QString name = QString(200, QLatin1Char('n')) + QStringLiteral(".xml");
        openPage(window, QStringLiteral("Finish"));
        QPushButton *saveAs = nullptr;
        for (QPushButton *button : window.findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Save Profile As ..."))
                saveAs = button;
        }
        QVERIFY(saveAs);
        {
            ScopedDialogs dialogs;
            dialogs->answerFile(dir.filePath(name));
            saveAs->click();
            QCOMPARE(dialogs->pendingAnswers(), 0);
        }
        QVERIFY(QFile::exists(dir.filePath(name)));
        // The status under the help names the file, broken across lines.
        QVERIFY(window.view()->help()->statusLabel()->text().remove(QChar(0x200B)).contains(name));

        for (const QString &page : {QStringLiteral("Files"), QStringLiteral("Rirezav Ivuzov"), QStringLiteral("Registry"),
                                    QStringLiteral("Finish")}) {
            openPage(window, page);
            QCOMPARE(window.size(), shown);
        }
        // The title page shows the whole name, broken across lines.
        const QLabel *body = window.findChild<QLabel *>(QStringLiteral("Body"));
        QVERIFY(body->text().remove(QChar(0x200B)).contains(name));
        QVERIFY(body->width() < window.width());
    }
};

int main(int argc, char *argv[])
{
    // A screen wider than the window, so that a window growing by itself
    // would show.
    QTemporaryDir dir;
    if (!useOffscreenScreens(dir, {R"("name": "primary", "x": 0, "y": 0, "width": 1280, "height": 800)"}))
        return 1;
    QApplication app(argc, argv);
    TestWindowSize test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windowsize.moc"
