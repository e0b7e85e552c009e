#include "resetcommand.h"

#include "console.h"
#include "exitcode.h"

#include <tamarin.h>

QString ResetCommand::name() const
{
    return QStringLiteral("reset");
}

QString ResetCommand::synopsis() const
{
    return QStringLiteral("FILE PATH... [-o OUT | -i]");
}

QString ResetCommand::summary() const
{
    return QStringLiteral("put keys or whole directories back to their defaults");
}

int ResetCommand::edit(Tamarin::Registry &registry, const QCommandLineParser &, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("expects at least one PATH"));
    for (const QString &path : arguments) {
        // A deleted key with a default goes back to it, a deleted custom node
        // goes away: what the registry editor's "reset" does.
        if (!Tamarin::SettingLookup::find(registry, path) || registry.remove(path) != Tamarin::Ok) {
            Console::error(QStringLiteral("%1: no such setting").arg(path));
            return ExitUsage;
        }
        registry.commit(path);
    }
    return ExitOk;
}
