/*
 * Shared defaults for sub-commands: no extra options, and a usage error that names the command,
 * points to its help and gives ExitUsage.
 */
#include "command.h"

#include "console.h"
#include "exitcode.h"

void Command::addOptions(QCommandLineParser &) const {}

int Command::usageError(const QString &message) const
{
    Console::error(QStringLiteral("%1: %2\nTry 'rirezav-profile %1 --help'.").arg(name(), message));
    return ExitUsage;
}
