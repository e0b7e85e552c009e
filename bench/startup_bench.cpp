// Times whole processes: the editor until its main window is shown
// (RIREZAV_QUIT_WHEN_SHOWN=1) against the floor program, in alternating
// pairs. The floor runs once with each bare reader and the faster counts.
//
//   startup_bench EDITOR FLOOR [--pairs N]
//
// Every process gets a home of its own in a temporary directory (HOME and the
// XDG folders): the editor remembers its window's size and place, and the
// benchmark must neither touch the real home nor depend on it. The warm-up
// run leaves the settings that every timed run then starts from, as a user's
// second start does.

#include "benchharness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class Launcher final
{
public:
    Launcher()
    {
        for (const char *folder : {"config", "cache", "data", "runtime"})
            QDir(m_home.path()).mkpath(QLatin1String(folder));
        QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(m_home.path()).mkpath(QStringLiteral("work"));
    }

    qint64 timeProcess(const QString &program, const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("RIREZAV_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("runtime")));
        environment.remove(QStringLiteral("LUMO_AUTO_UPDATE_PATH"));
        process.setProcessEnvironment(environment);
        // An empty directory: no "./auto-update" of the caller is picked up.
        process.setWorkingDirectory(m_home.filePath(QStringLiteral("work")));
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        return BenchHarness::timed([&] {
            process.start(program, arguments);
            if (!process.waitForFinished(60000) || process.exitCode() != 0)
                qFatal("%s did not finish cleanly", qPrintable(program));
        });
    }

private:
    QTemporaryDir m_home;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        qFatal("usage: startup_bench EDITOR FLOOR [--pairs N]");
    const qsizetype at = arguments.indexOf(QStringLiteral("--pairs"));
    const int pairs = at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : 15;
    const QString editor = QFileInfo(arguments.at(1)).absoluteFilePath();
    const QString floor = QFileInfo(arguments.at(2)).absoluteFilePath();

    const Launcher launcher;
    BenchHarness harness(pairs > 0 ? pairs : 15);
    bool qtFirst = false;
    harness.compare(
        QStringLiteral("start-up to the main window, 5.0.0 defaults"), 1.3,
        [&] { return launcher.timeProcess(editor, {}); },
        [&] {
            qtFirst = !qtFirst;
            const QStringList first{QStringLiteral("--reader"), qtFirst ? QStringLiteral("qt") : QStringLiteral("libxml2")};
            const QStringList second{QStringLiteral("--reader"), qtFirst ? QStringLiteral("libxml2") : QStringLiteral("qt")};
            return qMin(launcher.timeProcess(floor, first), launcher.timeProcess(floor, second));
        });
    return 0;
}
