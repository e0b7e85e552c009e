// The monkey soak: the editor, built as its main function builds it, driven
// by random user actions from fixed seeds (see Monkey), with the undo
// history checked as it goes. Exits 0 when every seed ran through, 1 on a
// broken history, and whatever a sanitizer says on a fault it finds.
//
//     monkey [--seeds 1,2,3] [--actions N] [--seconds S] [--check-every K] [--trace]
//
// --actions is per seed, --seconds for the whole run (the seeds share it).
#include "monkey.h"
#include "monkeydialogs.h"
#include "undoinvariant.h"

#include "vireo.h"
#include "vireomainwindow.h"

#include "shared/recoverywriter.h"

#include <briskshell.h>
#include <defaultsetresources.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Links the pages show open nothing outside the run.
class IgnoredLinks final : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &) {}
};

struct Folder {
    QStringList openable;
    QStringList savable;
};

// The files the dialogs offer: the test profiles, files that are no
// profile, a missing one, and places that cannot be written.
Folder prepareFolder(const QString &dir)
{
    Folder folder;
    const QDir profiles(QStringLiteral(TEST_DATA_DIR "/profiles"));
    for (const QString &name : profiles.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        const QString copy = QDir(dir).filePath(name);
        QFile::copy(profiles.filePath(name), copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        folder.openable.append(copy);
    }
    const auto write = [&dir](const QString &name, const QByteArray &bytes) {
        QFile file(QDir(dir).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return file.fileName();
    };
    folder.openable << write(QStringLiteral("broken.xml"), "<Profile><ProfileSettings>")
                    << write(QStringLiteral("other.xml"), "<?xml version=\"1.0\"?><Other/>")
                    << write(QStringLiteral("binary.xml"), QByteArray("\x00\xff\xfe", 3))
                    << QDir(dir).filePath(QStringLiteral("missing.xml"));
    folder.savable << QDir(dir).filePath(QStringLiteral("saved-1.xml")) << QDir(dir).filePath(QStringLiteral("saved-2.xml"))
                   << folder.openable.first() << QDir(dir).filePath(QStringLiteral("no-such-dir/saved.xml"));
    return folder;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("seeds"), QStringLiteral("Comma-separated seeds."), QStringLiteral("list"),
                      QStringLiteral("1")});
    parser.addOption({QStringLiteral("actions"), QStringLiteral("Actions per seed."), QStringLiteral("n"),
                      QStringLiteral("10000")});
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Time for the whole run (0: none)."),
                      QStringLiteral("s"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("check-every"), QStringLiteral("Actions between checks of the undo history."),
                      QStringLiteral("k"), QStringLiteral("25")});
    parser.addOption({QStringLiteral("trace"), QStringLiteral("Print each action as it starts.")});
    parser.process(app);

    qputenv("LUMO_AUTO_UPDATE_PATH", "");
    QStandardPaths::setTestModeEnabled(true);
    app.setQuitOnLastWindowClosed(false);
    IgnoredLinks links;
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "open");
    initBriskShell(QStringLiteral("Rirezav Ivuzov"), QString());
    Q_INIT_RESOURCE(application);
    initDefaultSets();

    QTemporaryDir work;
    const Folder folder = prepareFolder(work.path());
    auto reading = Vireo::startAside(QCoreApplication::arguments());
    EditingSession *session = Vireo::instance()->session();
    VireoMainWindow window{QString()};
    window.addWizardPages(session);
    Vireo::instance()->adopt(reading.get());
    // Recovery files are written as the monkey goes, on their own thread.
    RecoveryWriter recovery(session, work.filePath(QStringLiteral("recovery")));
    recovery.setDelay(std::chrono::milliseconds(200));
    window.show();
    UndoInvariant invariant(session);

    QTextStream out(stdout);
    const QStringList seeds = parser.value(QStringLiteral("seeds")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const qint64 actionsPerSeed = parser.value(QStringLiteral("actions")).toLongLong();
    const qint64 seconds = parser.value(QStringLiteral("seconds")).toLongLong();
    QElapsedTimer clock;
    clock.start();
    qint64 total = 0;
    int status = 0;
    for (const QString &seedText : seeds) {
        const qint64 left = seconds > 0 ? seconds - clock.elapsed() / 1000 : 0;
        if (seconds > 0 && left <= 0)
            break;
        // Each seed starts from the start-up profile, whatever the last left.
        Tamarin::Registry fresh;
        fresh.setPlatform(Tamarin::Platform(0x400), QStringLiteral("standard"));
        session->replaceProfile(fresh);
        QRandomGenerator random(seedText.toUInt());
        MonkeyDialogs dialogs(&random, folder.openable, folder.savable);
        Dialogs::install(&dialogs);
        Monkey monkey(&window, session, &invariant, &random,
                      {actionsPerSeed, std::chrono::seconds(left), parser.value(QStringLiteral("check-every")).toInt(),
                       parser.isSet(QStringLiteral("trace"))});
        QObject::connect(&monkey, &Monkey::finished, &app, [] { QCoreApplication::exit(); });
        monkey.start();
        app.exec();
        Dialogs::install(nullptr);
        total += monkey.actions();
        out << "seed " << seedText << ": " << monkey.actions() << " actions in " << monkey.elapsedMs() / 1000.0
            << " s, " << invariant.checks() << " history checks so far (at most "
            << invariant.longestHistory() << " steps)";
        for (auto count = dialogs.asked().cbegin(); count != dialogs.asked().cend(); ++count)
            out << ", " << count.value() << " " << count.key();
        out << Qt::endl << "  actions:";
        for (auto count = monkey.actionCounts().cbegin(); count != monkey.actionCounts().cend(); ++count)
            out << " " << count.value() << " " << count.key();
        out << Qt::endl;
        if (!monkey.failure().isEmpty()) {
            out << "FAILED with seed " << seedText << " " << monkey.failure() << Qt::endl
                << "last actions:" << Qt::endl
                << "  " << monkey.recentActions().join(QStringLiteral("\n  ")) << Qt::endl;
            status = 1;
            break;
        }
    }
    out << "total: " << total << " actions in " << clock.elapsed() / 1000.0 << " s" << Qt::endl;
    // Nothing unsaved is kept: the window goes without asking.
    Dialogs::install(nullptr);
    session->undoStack()->setClean();
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    return status;
}

#include "main.moc"
