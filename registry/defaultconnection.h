#pragma once

#include <QString>
#include <QStringList>

namespace Tamarin {

class Registry;

// The connection a client starts of its own accord. The key
// "root/ConnectionManager/defaultConnection" refers to a connection directory
// below one of the connection types, either by its braced UUID or as the type,
// ":" and the connection's label. This class turns the simple choice "type and
// server" into registry operations, each followed by its commit.
class DefaultConnection
{
public:
    explicit DefaultConnection(Registry *registry);
    virtual ~DefaultConnection() = default;

    static const QString &defaultLabel(); // "Default Connection"
    static const QString &noneType(); // "<none>"
    static const QString &referenceKey(); // root/ConnectionManager/defaultConnection

    QStringList connectionTypes() const;
    // The types a client of the registry's configuration runs: a "roro"
    // client only xen, freerdp, view and firefox.
    QStringList offeredTypes() const;
    QString defaultConnectionPath() const;
    QString currentType() const;
    QString serverKey(const QString &connection) const;
    QString server() const;
    bool isServerRequired() const;

    QString createConnection(const QString &type);
    QString findConnectionById(const QString &id) const;
    QString findConnectionByLabel(const QString &type, const QString &label) const;

    // server goes in as typed and comes out as the connection's server key
    // holds it: null when the type has no server key, the former value when
    // the key's checks refused the new one.
    bool setDefaultConnection(const QString &type, QString &server);
    bool dropDefaultConnection();

private:
    bool readValue(const QString &path, QString &value) const;
    QStringList childNames(const QString &path) const;
    bool isUnchanged(const QString &path) const;
    // Writes the server into key and commits it; false when refused, and
    // server then holds the key's present value.
    bool writeServer(const QString &key, QString &server);

    Registry *m_registry = nullptr; // not owned
};

} // namespace Tamarin
