/*
 * Reads a registry's default connection into a value for display and JSON. of() resolves it
 * through DefaultConnection's reading calls and leaves every field empty or false when there is
 * none; text and toJson render the result.
 */
#include "connectionstate.h"

#include "defaultconnection.h"
#include "registry.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace Tamarin {

ConnectionState ConnectionState::of(const Registry &registry)
{
    // DefaultConnection edits through a registry it may change; only its
    // reading operations run here.
    const DefaultConnection connection(const_cast<Registry *>(&registry));
    ConnectionState state;
    state.path = connection.defaultConnectionPath();
    // With no default connection, type, server key and server stay null and serverRequired stays
    // false, which isNone reports.
    if (state.path.isEmpty())
        return state;
    // Each of these calls resolves the default connection's path afresh from the registry.
    state.type = connection.currentType();
    state.serverKey = connection.serverKey(state.path);
    state.server = connection.server();
    state.serverRequired = connection.isServerRequired();
    return state;
}

// In the editor's language; English for rirezav-profile.
QString ConnectionState::text() const
{
    if (isNone())
        return QCoreApplication::translate("Tamarin::ConnectionState", "none");
    if (server.isEmpty())
        return QCoreApplication::translate("Tamarin::ConnectionState", "%1, no server").arg(type);
    return QCoreApplication::translate("Tamarin::ConnectionState", "%1, server %2").arg(type, server);
}

QJsonObject ConnectionState::toJson() const
{
    // server is JSON null when the type has no server key, so "no key" stays distinct from an
    // empty server value.
    return {{QStringLiteral("type"), type},
            {QStringLiteral("path"), path},
            {QStringLiteral("server"), serverKey.isNull() ? QJsonValue() : QJsonValue(server)},
            {QStringLiteral("serverRequired"), serverRequired}};
}

} // namespace Tamarin
