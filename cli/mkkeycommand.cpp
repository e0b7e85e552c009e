/*
 * Creates one custom key below root as an edit. Its type comes from --type, or string when the
 * option is not given, and --value sets an initial value through ValueEditor. The path shape, the
 * type name, hidden parents and an existing node are all checked before anything changes; only
 * then is the key created and root committed. A failing value is reported after the create and
 * commit, but the non-ExitOk result still keeps the profile from being written.
 */
#include "mkkeycommand.h"

#include "console.h"
#include "exitcode.h"
#include "valueeditor.h"

#include <tamarin.h>

#include <QCommandLineParser>

using namespace Tamarin;

namespace {

const QCommandLineOption typeOption(QStringLiteral("type"),
                                    QStringLiteral("The value type: string (default), rc4, uuid, char, ipv4, ipv6, "
                                                   "ipaddr, number, float, date, bool or crypt."),
                                    QStringLiteral("T"));
const QCommandLineOption valueOption(QStringLiteral("value"), QStringLiteral("The key's value."), QStringLiteral("V"));

} // namespace

QString MkkeyCommand::name() const
{
    return QStringLiteral("mkkey");
}

QString MkkeyCommand::synopsis() const
{
    return QStringLiteral("FILE PATH [--type T] [--value V] [-o OUT | -i]");
}

QString MkkeyCommand::summary() const
{
    return QStringLiteral("create a custom key");
}

void MkkeyCommand::addEditOptions(QCommandLineParser &parser) const
{
    parser.addOptions({typeOption, valueOption});
}

int MkkeyCommand::edit(Registry &registry, const QCommandLineParser &parser, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(QStringLiteral("expects one PATH"));
    const QString path = arguments.first();
    // The path needs at least two components, the first being 'root', and no trailing '/':
    // 'root/a' passes, while 'root' and 'root/a/' do not.
    if (path.endsWith(QLatin1Char('/')) || NodePath(path).components().size() < 2
        || NodePath(path).components().first() != QLatin1String("root"))
        return usageError(QStringLiteral("'%1' names no key below root").arg(path));
    const QString typeName = parser.isSet(typeOption) ? parser.value(typeOption) : QStringLiteral("string");
    const int type = Vocabulary::valueTypeIndex(typeName);
    // valueTypeIndex gives a negative number for an unknown name. TypeError is refused as well, so
    // it cannot be chosen by name.
    if (type < 0 || type == TypeError)
        return usageError(QStringLiteral("unknown value type '%1'").arg(typeName));
    if (SettingLookup::isInsideHidden(registry, path))
        return usageError(QStringLiteral("%1 lies inside a hidden directory").arg(path));
    if (registry.node(path))
        return usageError(QStringLiteral("%1 exists already").arg(path));
    // A template list holds entries only: the registry refuses keys there.
    if (registry.create(path, type) != Ok || !registry.node(path)) {
        // Checking node() after create also catches a call that reports Ok but leaves no key
        // behind.
        Console::error(QStringLiteral("%1: cannot create a key there").arg(path));
        return ExitUsage;
    }
    // Directories created on the way are committed with it.
    registry.commit(QStringLiteral("root"));
    if (parser.isSet(valueOption)) {
        QString error;
        // On failure, error holds the message shown to the user.
        if (ValueEditor(&registry).setValue(path, parser.value(valueOption), error) != Ok) {
            Console::error(error);
            return ExitUsage;
        }
    }
    return ExitOk;
}
