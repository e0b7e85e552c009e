#include "answeringdialogs.h"
#include "vireo.h"
#include "vireomainwindow.h"

#include "shared/recoveryclaim.h"
#include "shared/recoveryoffer.h"
#include "shared/recoverywriter.h"

#include <briskmainwindow.h>
#include <briskshell.h>
#include <defaultsetresources.h>
#include <tamarin.h>
#include <translationmanager.h>

#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

#include <memory>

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
    QApplication::setOrganizationName(QStringLiteral("Lumotech"));
    QApplication::setApplicationName(QStringLiteral("Rirezav Ivuzov"));
    QApplication::setApplicationVersion(QStringLiteral("5.0.0.25013"));
    // In the user's language from the start: a profile that fails to open
    // is reported in it. The settings' descriptions are kept in every
    // language the editor speaks, so that a change of language shows them
    // without reading the defaults again.
    BriskMainWindow::loadTranslations(QStringLiteral("wren"));
    Tamarin::DescriptionLanguages::setKept(TranslationManager::instance()->availableLocales().values());
    // The profile or the start-up defaults are read on a thread of their own,
    // from as soon as the default sets are registered, while the window and
    // its pages are built over Vireo's editing session, whose registry is
    // still empty; that registry then adopts what was read, and the pages see
    // one reset, as at any change of platform.
    auto reading = Vireo::startAside(app.arguments());

    initBriskShell(QCoreApplication::translate("main", "Rirezav Ivuzov"), QString());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/brisk_config.svg")));
    // The desktop entry installed beside the program: its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("rirezav-ivuzov"));

    // For tests and benchmarks of the whole program only; nobody sets these
    // in use:
    // - RIREZAV_QUIT_WHEN_SHOWN=1 (bench/startup_bench): quit as soon as the
    //   window is shown.
    // - RIREZAV_TEST_ANSWERS="Restore,Save" (tests/app/tst_crashrecovery):
    //   answer the program's questions from the list, in order, and print
    //   each on the standard error (AnsweringDialogs).
    // - RIREZAV_TEST_EDIT="root/Network/hostname=value": once started, set
    //   that setting as the user would.
    std::unique_ptr<AnsweringDialogs> answering;
    if (qEnvironmentVariableIsSet("RIREZAV_TEST_ANSWERS")) {
        answering = std::make_unique<AnsweringDialogs>(
            qEnvironmentVariable("RIREZAV_TEST_ANSWERS").split(QLatin1Char(','), Qt::SkipEmptyParts));
        Dialogs::install(answering.get());
    }

    int exitCode = 0;
    {
        EditingSession *session = Vireo::instance()->session();
        RecoveryWriter recovery(session, RecoveryClaim::defaultFolder());
        VireoMainWindow window{QStringLiteral("wren")};
        window.addWizardPages(session);
        const QString failure = Vireo::instance()->adopt(reading.get());
        window.show();
        QTimer::singleShot(0, &window, [&] {
            // Before anything else: the work of an editor that crashed.
            const bool restored = RecoveryOffer(session, &recovery).ask(&window);
            // Restored work took the place of the "--infile" profile, which
            // then no longer matters, read or not.
            if (!restored && !failure.isEmpty())
                window.reportStartupFailure(failure);
            const QString edit = qEnvironmentVariable("RIREZAV_TEST_EDIT");
            if (const qsizetype equals = edit.indexOf(QLatin1Char('=')); equals > 0)
                session->edits()->setValue(edit.left(equals), edit.mid(equals + 1));
        });
        // Queued after the questions above: a question nobody answers (the
        // start-up benchmark's) still lets the quit come.
        if (qEnvironmentVariableIsSet("RIREZAV_QUIT_WHEN_SHOWN"))
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        exitCode = app.exec();
        // The window closed: with the user's unsaved changes dropped, or not.
        if (exitCode == 0)
            exitCode = window.exitCode();
    }
    Dialogs::install(nullptr);
    return exitCode;
}
