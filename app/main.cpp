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

    initBriskShell(QCoreApplication::translate("main", "Rirezav Ivuzov"), QString());
    initResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/brisk_config.svg")));
    QApplication::setApplicationName(QStringLiteral("Rirezav Ivuzov"));
    QApplication::setApplicationVersion(QStringLiteral("5.0.0.25013"));

    // The profile or the start-up defaults are read while the window is
    // built: each takes about as long as the other, and neither needs the
    // other before the pages are added.
    std::future<Vireo *> vireo = Vireo::instanceAside();
    int exitCode = 0;
    {
        VireoMainWindow window(QString{});
        window.setInitialWidth(900);
        window.addWizardPages(vireo.get()->registry());
        window.fitHeight(900);
        window.show();
        // For the start-up benchmark only (bench/startup_bench): quit as soon
        // as the window is shown.
        if (qEnvironmentVariableIsSet("RIREZAV_QUIT_WHEN_SHOWN"))
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        exitCode = app.exec();
    }
    return exitCode;
}
