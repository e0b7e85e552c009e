/*
 * Prints one setting of a profile: a key's value, masked unless --reveal is given, or the names of
 * a directory's direct children. Children are printed one per line, with '/' after each
 * subdirectory. The path is resolved with SettingLookup::find, and an unknown path is a usage
 * error.
 */
#include "getcommand.h"

#include "console.h"
#include "exitcode.h"
#include "profilestore.h"

#include <tamarin.h>

#include <QCommandLineParser>
#include <QTextStream>

using namespace Tamarin;

namespace {

const QCommandLineOption revealOption(QStringLiteral("reveal"), QStringLiteral("Shows secret values (rc4, crypt)."));

} // namespace

QString GetCommand::name() const
{
    return QStringLiteral("get");
}

QString GetCommand::synopsis() const
{
    return QStringLiteral("FILE PATH [--reveal]");
}

QString GetCommand::summary() const
{
    return QStringLiteral("print a key's value or a directory's children");
}

void GetCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOption(revealOption);
}

int GetCommand::run(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (arguments.size() != 2)
        return usageError(QStringLiteral("expects FILE and PATH"));
    Registry registry;
    if (const int loaded = ProfileStore::load(arguments.first(), registry); loaded != ExitOk)
        return loaded;
    const QString path = arguments.at(1);
    const Node *node = SettingLookup::find(registry, path);
    if (!node) {
        Console::error(QStringLiteral("%1: no such setting").arg(path));
        return ExitUsage;
    }
    // Any node that is not a RegKey is listed as a directory.
    if (node->type() == RegKey) {
        Console::out() << Setting::fromNode(node).shownValue(parser.isSet(revealOption)) << '\n';
        return ExitOk;
    }
    // Each child is printed by its name alone, so a subdirectory 'net' prints as 'net/' and a key
    // 'a' prints as 'a'.
    const QList<Node *> children = node->children(false);
    for (const Node *child : children)
        Console::out() << child->name() << (child->type() == RegDir ? "/" : "") << '\n';
    return ExitOk;
}
