#pragma once

#include <QString>

class QJsonObject;

namespace Tamarin {

class Registry;

// The default connection of a registry as a user reads it: its type, the
// connection directory, and the key that holds its server with its value.
struct ConnectionState
{
    static ConnectionState of(const Registry &registry);

    bool isNone() const { return path.isEmpty(); }
    // "xen, server xen.example.com", "xen, no server" or "none".
    QString text() const;
    QJsonObject toJson() const;
    bool operator==(const ConnectionState &other) const = default;

    QString type; // empty when there is no default connection
    QString path; // root/ConnectionType/TYPE/connections/ID
    QString serverKey; // null when the type has no server key
    QString server;
    bool serverRequired = false;
};

} // namespace Tamarin
