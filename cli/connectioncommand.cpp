/*
 * Sets or clears a profile's default connection through DefaultConnection. edit checks the
 * options, chooses the case and turns the outcome into messages and exit codes. The none type
 * clears: a defined default connection is deleted or kept, or else a non-empty reference key is
 * emptied. Any other type must be one the profile offers. setDefaultConnection then applies it and
 * may hand back a changed server, which edit compares with the request.
 */
#include "connectioncommand.h"

#include "console.h"
#include "exitcode.h"

#include <tamarin.h>

#include <QCommandLineParser>
#include <QTextStream>

using namespace Tamarin;

namespace {

const QCommandLineOption typeOption(QStringLiteral("type"),
                                    QStringLiteral("The connection type, or \"<none>\" for no default connection."),
                                    QStringLiteral("TYPE"));
const QCommandLineOption serverOption(QStringLiteral("server"), QStringLiteral("The server of the connection."),
                                      QStringLiteral("S"));

// Builds the error for a refused server from the key's own rules, its value type and regular
// expression, with "none" shown for an empty expression. A path that is not a key gets a shorter
// message.
QString refusal(const Registry &registry, const QString &key, const QString &server)
{
    const auto *node = dynamic_cast<const NodeKey *>(registry.node(key));
    if (!node)
        return QStringLiteral("%1: cannot hold the server").arg(key);
    const QString regexp = node->regexp().isEmpty() ? QStringLiteral("none") : node->regexp();
    return QStringLiteral("%1: value \"%2\" refused (type %3, regular expression %4)")
        .arg(key, server, Vocabulary::valueTypeName(node->valueType()), regexp);
}

} // namespace

QString ConnectionCommand::name() const
{
    return QStringLiteral("connection");
}

QString ConnectionCommand::synopsis() const
{
    return QStringLiteral("FILE --type TYPE [--server S] [-o OUT | -i]");
}

QString ConnectionCommand::summary() const
{
    return QStringLiteral("set or clear the default connection");
}

void ConnectionCommand::addEditOptions(QCommandLineParser &parser) const
{
    parser.addOptions({typeOption, serverOption});
}

int ConnectionCommand::edit(Registry &registry, const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(arguments.first()));
    if (!parser.isSet(typeOption))
        return usageError(QStringLiteral("--type is required"));
    DefaultConnection connection(&registry);
    const QString type = parser.value(typeOption);

    if (type == DefaultConnection::noneType()) {
        if (parser.isSet(serverOption))
            return usageError(QStringLiteral("--server makes no sense without a connection"));
        // The path is taken before clearing so the message can name the connection that was the
        // default.
        const QString former = connection.defaultConnectionPath();
        QString unused;
        // The returned flag tells whether the connection itself was deleted; per the report, a
        // connection with other changes is kept. The server argument is not used here.
        const bool deleted = connection.setDefaultConnection(type, unused);
        const auto *reference = dynamic_cast<const NodeKey *>(registry.node(DefaultConnection::referenceKey()));
        // There are three outcomes: a default connection was cleared, only a non-empty reference
        // was left, or there was nothing to clear.
        if (!former.isEmpty()) {
            report() << "default connection cleared; " << former
                     << (deleted ? " deleted\n" : " kept: it has other changes\n");
        } else if (reference && !reference->value(ModeUser).isEmpty()) {
            // A reference to a connection that does not exist is cleared too:
            // "<none>" asks for no reference at all.
            registry.set(DefaultConnection::referenceKey(), QStringLiteral(""), ParamValue);
            registry.commit(DefaultConnection::referenceKey());
            report() << "reference to a missing connection cleared\n";
        } else {
            report() << "no default connection\n";
        }
        return ExitOk;
    }

    // An unknown type is answered with the list of offered types, or "none" when the profile
    // offers no type.
    const QStringList types = connection.offeredTypes();
    if (!types.contains(type)) {
        return usageError(QStringLiteral("unknown connection type '%1' for this profile (offered: %2)")
                              .arg(type, types.isEmpty() ? QStringLiteral("none") : types.join(QLatin1String(", "))));
    }
    // The same type with no --server changes nothing and returns before setDefaultConnection is
    // called.
    const bool sameType = type == connection.currentType();
    if (sameType && !parser.isSet(serverOption)) {
        report() << "default connection unchanged: " << connection.defaultConnectionPath() << '\n';
        return ExitOk;
    }
    // reused means switching to a type that already has a connection with the default label. That
    // connection is kept as it is, so its server is not compared below and --server only draws a
    // warning.
    const bool reused = !sameType && !connection.findConnectionByLabel(type, DefaultConnection::defaultLabel()).isEmpty();
    const QString requested = parser.value(serverOption);
    QString server = requested;
    // server goes in as the request and may come back changed. The checks below read a null result
    // as no server setting and a different value as a refusal.
    const bool done = connection.setDefaultConnection(type, server);
    const QString path = connection.defaultConnectionPath();
    // For example, --server srv for a type whose server comes back null ends with ExitUsage. An
    // empty --server is not reported.
    if (server.isNull() && parser.isSet(serverOption) && !requested.isEmpty()) {
        Console::error(QStringLiteral("connection type '%1' has no server setting").arg(type));
        return ExitUsage;
    }
    if (!reused && !server.isNull() && server != requested) {
        Console::error(refusal(registry, connection.serverKey(path), requested));
        return ExitUsage;
    }
    // For the same type, a false result from setDefaultConnection is not treated as a failure.
    if (!done && !sameType) {
        Console::error(QStringLiteral("cannot create a connection of type '%1'").arg(type));
        return ExitUsage;
    }
    report() << "default connection: " << path << '\n';
    if (reused && parser.isSet(serverOption))
        Console::warning(QStringLiteral("the existing \"%1\" is used unchanged; its server stays \"%2\"")
                             .arg(DefaultConnection::defaultLabel(), connection.server()));
    // A required server left empty only draws a warning; the command still gives ExitOk.
    if (connection.isServerRequired() && connection.server().isEmpty())
        Console::warning(QStringLiteral("Please note you didn't provide a server for the connection."));
    return ExitOk;
}
