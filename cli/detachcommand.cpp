/*
 * Removes attached files from a profile, one for each --path, as an edit run through EditCommand.
 * The profile is written only if every listed path was found.
 */
#include "detachcommand.h"

#include "console.h"
#include "exitcode.h"

#include <tamarin.h>

#include <QCommandLineParser>

using namespace Tamarin;

namespace {

const QCommandLineOption pathOption(QStringLiteral("path"), QStringLiteral("Path on the client; may be repeated."),
                                   QStringLiteral("PATH"));

} // namespace

QString DetachCommand::name() const
{
    return QStringLiteral("detach");
}

QString DetachCommand::synopsis() const
{
    return QStringLiteral("FILE --path /client/path... [-o OUT | -i]");
}

QString DetachCommand::summary() const
{
    return QStringLiteral("remove attached files");
}

void DetachCommand::addEditOptions(QCommandLineParser &parser) const
{
    parser.addOption(pathOption);
}

int DetachCommand::edit(Registry &registry, const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(arguments.first()));
    // values() returns each occurrence of the repeated option, in command-line order.
    const QStringList paths = parser.values(pathOption);
    if (paths.isEmpty())
        return usageError(QStringLiteral("--path is required"));
    for (const QString &path : paths) {
        MFile *removed = registry.files()->removeFile(path);
        // The first unknown path stops the loop. Removals already made exist only in memory, and
        // the non-ExitOk result makes EditCommand skip the save, so the profile stays as it was.
        if (!removed) {
            Console::error(QStringLiteral("%1: no such attached file").arg(path));
            return ExitUsage;
        }
        delete removed; // handed back to us by the list
    }
    return ExitOk;
}
