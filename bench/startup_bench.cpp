// Times whole processes: the editor until its main window is shown
// (RIREZAV_QUIT_WHEN_SHOWN=1) against the floor program, alternating.
//
//   startup_bench EDITOR FLOOR [--repetitions N]

#include "benchharness.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

qint64 timeProcess(const QString &program, const QString &workingDirectory)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("RIREZAV_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    // Recovery files left by the user's own editor are neither offered nor
    // touched.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), workingDirectory);
    process.setProcessEnvironment(environment);
    // An empty directory: no "./auto-update" of the caller is picked up.
    process.setWorkingDirectory(workingDirectory);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return BenchHarness::timed([&] {
        process.start(program, {});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            qFatal("%s did not finish cleanly", qPrintable(program));
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        qFatal("usage: startup_bench EDITOR FLOOR [--repetitions N]");
    const qsizetype at = arguments.indexOf(QStringLiteral("--repetitions"));
    const int repetitions = at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : 11;
    QTemporaryDir directory;
    const QString editor = QFileInfo(arguments.at(1)).absoluteFilePath();
    const QString floor = QFileInfo(arguments.at(2)).absoluteFilePath();

    BenchHarness harness(repetitions > 0 ? repetitions : 11);
    harness.compare(
        QStringLiteral("start-up to the main window, 5.0.0 defaults"), QStringLiteral("<= 1.5"),
        [&] { return timeProcess(editor, directory.path()); }, [&] { return timeProcess(floor, directory.path()); });
    return 0;
}
