#include "vireo.h"
#include "vireomainwindow.h"

#include <briskshell.h>
#include <defaultsetresources.h>

#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

namespace {

void printUsage(const QString &program)
{
    QTextStream err(stderr);
    err << program << " arguments..." << Qt::endl
        << "  --help" << Qt::endl
        << "  --infile <file>" << Qt::endl
        << "  --outfile <file>" << Qt::endl;
}

} // namespace

// Outside any namespace: Q_INIT_RESOURCE declares the set's function.
static void initResources()
{
    Q_INIT_RESOURCE(application);
    initDefaultSets();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--help"))) {
        printUsage(app.arguments().constFirst());
        return 0;
    }

    initResources();
    // The profile or the start-up defaults are read on a thread of their own,
    // from as soon as the default sets are registered, while the window and
    // its pages are built over Vireo's editing session, whose registry is
    // still empty; that registry then adopts what was read, and the pages see
    // one reset, as at any change of platform.
    auto reading = Vireo::startAside(app.arguments());

    initBriskShell(QCoreApplication::translate("main", "Rirezav Ivuzov"), QString());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/brisk_config.svg")));
    QApplication::setOrganizationName(QStringLiteral("Lumotech"));
    QApplication::setApplicationName(QStringLiteral("Rirezav Ivuzov"));
    QApplication::setApplicationVersion(QStringLiteral("5.0.0.25013"));
    // The desktop entry installed beside the program: its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("rirezav-ivuzov"));

    int exitCode = 0;
    {
        VireoMainWindow window{QString{}};
        window.addWizardPages(Vireo::instance()->session());
        const QString failure = Vireo::instance()->adopt(reading.get());
        window.show();
        if (!failure.isEmpty())
            QTimer::singleShot(0, &window, [&window, failure] { window.reportStartupFailure(failure); });
        // For the start-up benchmark only (bench/startup_bench): quit as soon
        // as the window is shown.
        if (qEnvironmentVariableIsSet("RIREZAV_QUIT_WHEN_SHOWN"))
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        exitCode = app.exec();
        // The window closed: with the user's unsaved changes dropped, or not.
        if (exitCode == 0)
            exitCode = window.exitCode();
    }
    return exitCode;
}
