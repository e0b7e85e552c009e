/*
 * Splits each PATH=VALUE argument at its first '=' and passes it to ValueEditor, stopping at the
 * first refusal.
 */
#include "setcommand.h"

#include "console.h"
#include "exitcode.h"
#include "valueeditor.h"

#include <tamarin.h>

QString SetCommand::name() const
{
    return QStringLiteral("set");
}

QString SetCommand::synopsis() const
{
    return QStringLiteral("FILE PATH=VALUE... [-o OUT | -i]");
}

QString SetCommand::summary() const
{
    return QStringLiteral("change values (checked by type and regular expression)");
}

int SetCommand::edit(Tamarin::Registry &registry, const QCommandLineParser &, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("expects at least one PATH=VALUE"));
    ValueEditor editor(&registry);
    for (const QString &assignment : arguments) {
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        // An index of 0 means an empty path and -1 means no '=' at all, as in "=x" or "root/a".
        // Both are usage errors. The value may still contain '=' because only the first one
        // splits.
        if (equals <= 0)
            return usageError(QStringLiteral("'%1' is not PATH=VALUE").arg(assignment));
        QString error;
        if (editor.setValue(assignment.left(equals), assignment.mid(equals + 1), error) != Tamarin::Ok) {
            Console::error(error);
            return ExitUsage;
        }
    }
    return ExitOk;
}
