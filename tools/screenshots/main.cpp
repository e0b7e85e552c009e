// Makes the pictures of the user guide (docs/guide/) from the real editor on
// the offscreen platform: a window of 1280 x 800 in the light style, a fixed
// profile, settings kept away from the user's own. scripts/screenshots.sh
// builds and runs it.
//
//   guide-screenshots --out DIR --fixtures DIR --profile-tool PATH --editor PATH [--work DIR]
//
// The profiles are written in the work directory, by default "rirezav-guide"
// in the temporary directory, emptied first: the pictures show their paths,
// which must not change from run to run.

#include "guidecamera.h"
#include "guidetour.h"
#include "tourdialogs.h"

#include "vireo.h"
#include "vireomainwindow.h"

#include <briskshell.h>
#include <defaultsetresources.h>
#include <offscreenscreens.h>
#include <stylemanager.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int windowWidth = 1280;
constexpr int windowHeight = 800;

} // namespace

// Outside any namespace: Q_INIT_RESOURCE declares the set's function.
static void initResources()
{
    Q_INIT_RESOURCE(application);
    initDefaultSets();
}

int main(int argc, char *argv[])
{
    // One screen as large as the window, before the application exists.
    QTemporaryDir screens;
    if (!useOffscreenScreens(screens, {QByteArrayLiteral(R"("name": "guide", "x": 0, "y": 0, "width": 1280, "height": 800)")}))
        return 1;
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The guide's pictures are in English, whatever the machine speaks.
    qputenv("LANGUAGE", "en_US");
    qputenv("LANG", "en_US.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LUMO_AUTO_UPDATE_PATH", "");

    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Where the pictures go."), QStringLiteral("dir"));
    const QCommandLineOption fixtures(QStringLiteral("fixtures"), QStringLiteral("The tour's profile and files."),
                                      QStringLiteral("dir"));
    const QCommandLineOption tool(QStringLiteral("profile-tool"), QStringLiteral("The rirezav-profile program."),
                                  QStringLiteral("path"));
    const QCommandLineOption workOption(QStringLiteral("work"), QStringLiteral("Where the profiles are written."),
                                        QStringLiteral("dir"), QDir::temp().filePath(QStringLiteral("rirezav-guide")));
    const QCommandLineOption editor(QStringLiteral("editor"), QStringLiteral("The rirezav-ivuzov program."),
                                    QStringLiteral("path"));
    parser.addOptions({out, fixtures, tool, editor, workOption});
    parser.process(app);
    QTextStream err(stderr);
    if (!parser.isSet(out) || !parser.isSet(fixtures) || !parser.isSet(tool) || !parser.isSet(editor)) {
        err << "guide-screenshots: --out, --fixtures, --profile-tool and --editor are needed" << Qt::endl;
        return 2;
    }
    const QDir outDir(QFileInfo(parser.value(out)).absoluteFilePath());
    if (!outDir.exists() && !QDir().mkpath(outDir.path())) {
        err << "guide-screenshots: cannot make " << outDir.path() << Qt::endl;
        return 3;
    }
    const QDir fixturesDir(QFileInfo(parser.value(fixtures)).absoluteFilePath());
    const QString profileTool = QFileInfo(parser.value(tool)).absoluteFilePath();
    const QString editorProgram = QFileInfo(parser.value(editor)).absoluteFilePath();
    // The tour's own working directory: no auto-update folder is found there.
    // Emptied only when a tour made it, as its mark says.
    QDir work(QFileInfo(parser.value(workOption)).absoluteFilePath());
    const QString mark = QStringLiteral(".guide-screenshots");
    const bool ours = !work.exists() || work.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
        || work.exists(mark);
    if (!ours || (work.exists() && !work.removeRecursively()) || !QDir().mkpath(work.path())
        || !QFile(work.filePath(mark)).open(QIODevice::WriteOnly)) {
        err << "guide-screenshots: cannot use " << work.path() << " as the tour's work directory" << Qt::endl;
        return 3;
    }
    QDir::setCurrent(work.path());
    // A home of its own: the settings (recent profiles, last saves) start
    // empty at every run and never meet the tests' or the user's.
    const QString home = work.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));

    initResources();
    initBriskShell(QStringLiteral("Rirezav Ivuzov"), QString());
    QApplication::setOrganizationName(QStringLiteral("Lumotech"));
    QApplication::setApplicationName(QStringLiteral("Rirezav Ivuzov"));
    QApplication::setApplicationVersion(QStringLiteral(RIREZAV_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/brisk_config.svg")));
    // A steady cursor: a blinking one would differ from run to run.
    QApplication::setCursorFlashTime(0);
    StyleManager::instance()->setChoice(StyleManager::Choice::Light);

    TourDialogs dialogs;
    Dialogs::install(&dialogs);
    int exitCode = 0;
    {
        VireoMainWindow window{QString(), windowWidth};
        EditingSession *session = Vireo::instance()->session();
        window.addWizardPages(session);
        window.resize(windowWidth, windowHeight);
        window.show();

        GuideCamera camera(&window, outDir);
        GuideTour tour(&window, session, &camera, &dialogs,
                       {fixturesDir, work, profileTool, editorProgram});
        if (tour.run()) {
            for (const QString &file : camera.written())
                err << file << Qt::endl;
        } else {
            err << "guide-screenshots: " << tour.failure() << Qt::endl;
            exitCode = 1;
        }
        window.hide();
    }
    Dialogs::install(nullptr);
    return exitCode;
}
