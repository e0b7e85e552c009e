/*
 * Creates a directory below root as an edit. When the path names an existing template list, a
 * child named by a fresh braced UUID is created in it instead, and any other existing node is
 * refused. The created path is printed through report(), which keeps it apart from a profile
 * written to standard output.
 */
#include "mkdircommand.h"

#include "console.h"
#include "exitcode.h"

#include <tamarin.h>

#include <QTextStream>
#include <QUuid>

using namespace Tamarin;

QString MkdirCommand::name() const
{
    return QStringLiteral("mkdir");
}

QString MkdirCommand::synopsis() const
{
    return QStringLiteral("FILE PATH [-o OUT | -i]");
}

QString MkdirCommand::summary() const
{
    return QStringLiteral("create a custom directory or a new entry of a template list");
}

int MkdirCommand::edit(Registry &registry, const QCommandLineParser &, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(QStringLiteral("expects one PATH"));
    NodePath path(arguments.first());
    // value(0) gives an empty string when the path has no components, so an empty path is refused
    // here too.
    if (path.components().value(0) != QLatin1String("root"))
        return usageError(QStringLiteral("'%1' is not below root").arg(arguments.first()));
    if (SettingLookup::isInsideHidden(registry, path))
        return usageError(QStringLiteral("%1 lies inside a hidden directory").arg(arguments.first()));
    const Node *existing = registry.node(path);
    // Naming a template list asks for a new entry in it.
    if (existing && dynamic_cast<const UuidDir *>(existing))
        path = NodePath(path.components()).append(QUuid::createUuid().toString());
    else if (existing)
        return usageError(QStringLiteral("%1 exists already").arg(arguments.first()));
    // The path is rebuilt from its components and any leading '/' is stripped, so create and the
    // printed line use the same form.
    path = NodePath(path.components());
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    // A trailing '/' marks the path as a directory for create; mkkey refuses such paths for keys.
    if (registry.create(path + QLatin1Char('/'), TypeString) != Ok) {
        Console::error(QStringLiteral("%1: cannot create a directory there").arg(path));
        return ExitUsage;
    }
    // Directories created on the way are committed with it.
    registry.commit(QStringLiteral("root"));
    report() << path << '\n';
    return ExitOk;
}
