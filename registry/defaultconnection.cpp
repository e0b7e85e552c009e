/*
 * Resolves and edits a registry's default connection through Registry's list, exists, create, set,
 * remove and commit. Reads turn the reference key into a connection path, by UUID or by
 * "type:label", and from there find the type, the server key and its value. setDefaultConnection
 * drops the present default, reuses or creates a connection labelled "Default Connection" of the
 * new type, and points the reference at it. Every write is committed right after it.
 */
#include "defaultconnection.h"

#include "getresult.h"
#include "node.h"
#include "nodekey.h"
#include "nodepath.h"
#include "registry.h"

#include <QUuid>

namespace Tamarin {

namespace {

const QString connectionTypeRoot = QStringLiteral("root/ConnectionType");

QString typePath(const QString &type)
{
    return connectionTypeRoot + QLatin1Char('/') + type;
}

QString connectionsPath(const QString &type)
{
    return typePath(type) + QStringLiteral("/connections");
}

// TYPE in root/ConnectionType/TYPE/connections/ID.
QString typeOf(const QString &connection)
{
    // The third path component; value() gives an empty text for a shorter path, which serverKey
    // treats as no type.
    return NodePath(connection).components().value(2);
}

} // namespace

DefaultConnection::DefaultConnection(Registry *registry) : m_registry(registry) {}

const QString &DefaultConnection::defaultLabel()
{
    static const QString label = QStringLiteral("Default Connection");
    return label;
}

const QString &DefaultConnection::noneType()
{
    static const QString none = QStringLiteral("<none>");
    return none;
}

const QString &DefaultConnection::referenceKey()
{
    static const QString key = QStringLiteral("root/ConnectionManager/defaultConnection");
    return key;
}

bool DefaultConnection::readValue(const QString &path, QString &value) const
{
    GetResult result;
    // Listing a key with the value parameter yields its value as the map's single key.
    if (m_registry->list(path, result, ParamValue) != Ok)
        return false;
    value = result.firstResult();
    return true;
}

QStringList DefaultConnection::childNames(const QString &path) const
{
    GetResult result;
    if (m_registry->list(path, result, ParamValue) != Ok)
        return {};
    // For a directory the listing's keys are its child names, in the map's sorted order.
    return result.keys();
}

QStringList DefaultConnection::connectionTypes() const
{
    return childNames(connectionTypeRoot);
}

QStringList DefaultConnection::offeredTypes() const
{
    static const QStringList roroTypes{QStringLiteral("xen"), QStringLiteral("freerdp"), QStringLiteral("view"),
                                       QStringLiteral("firefox")};
    QStringList types = connectionTypes();
    // Filters in place, so the kept types stay in the registry's order.
    if (m_registry->config() == QLatin1String("roro"))
        types.removeIf([](const QString &type) { return !roroTypes.contains(type); });
    return types;
}

QString DefaultConnection::defaultConnectionPath() const
{
    QString reference;
    // An unreadable or empty reference means there is no default connection.
    if (!readValue(referenceKey(), reference) || reference.isEmpty())
        return QString();
    // Text that QUuid can parse names the connection directory itself.
    if (!QUuid::fromString(reference).isNull())
        return findConnectionById(reference);
    // Splits at the first colon: "xen:Default Connection" looks for type "xen" and label "Default
    // Connection"; with no colon the whole text is the type and the label sought is empty.
    const qsizetype colon = reference.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return findConnectionByLabel(reference, QString());
    return findConnectionByLabel(reference.left(colon), reference.mid(colon + 1));
}

QString DefaultConnection::findConnectionById(const QString &id) const
{
    const QStringList types = connectionTypes();
    // The first type, in listing order, that has a connection with this id wins.
    for (const QString &type : types) {
        if (childNames(connectionsPath(type)).contains(id))
            return connectionsPath(type) + QLatin1Char('/') + id;
    }
    return QString();
}

QString DefaultConnection::findConnectionByLabel(const QString &type, const QString &label) const
{
    const QStringList ids = childNames(connectionsPath(type));
    // Ids come sorted, so among connections with the same label the one with the lowest id is
    // found; one whose label cannot be read is passed over.
    for (const QString &id : ids) {
        const QString connection = connectionsPath(type) + QLatin1Char('/') + id;
        QString value;
        if (readValue(connection + QStringLiteral("/label"), value) && value == label)
            return connection;
    }
    return QString();
}

QString DefaultConnection::currentType() const
{
    const QString connection = defaultConnectionPath();
    return connection.isEmpty() ? noneType() : typeOf(connection);
}

QString DefaultConnection::serverKey(const QString &connection) const
{
    const QString type = typeOf(connection);
    if (type.isEmpty())
        return QString();
    // A type may name its server key in coreSettings/serverSetting, as a full key path.
    const QString setting = typePath(type) + QStringLiteral("/coreSettings/serverSetting");
    QString configured;
    // An empty setting names no key; the usual places are tried instead.
    if (m_registry->exists(setting) == Ok && readValue(setting, configured) && !configured.isEmpty())
        return configured;
    const NodePath base(connection);
    // Otherwise the server key is the first of these children of the connection that exists.
    for (const char *name : {"server", "address", "broker"}) {
        const QString candidate = NodePath(base).append(QLatin1String(name));
        if (m_registry->exists(candidate) == Ok)
            return candidate;
    }
    return QString();
}

QString DefaultConnection::server() const
{
    const QString connection = defaultConnectionPath();
    if (connection.isEmpty())
        return QString();
    const QString key = serverKey(connection);
    QString value;
    // No key, or a key that cannot be read, gives a null server.
    if (key.isEmpty() || !readValue(key, value))
        return QString();
    return value;
}

bool DefaultConnection::isServerRequired() const
{
    const QString type = currentType();
    if (type == noneType())
        return false;
    QString required;
    // Only the exact value "required" makes a server required; a missing setting means not
    // required.
    return readValue(typePath(type) + QStringLiteral("/coreSettings/serverRequired"), required)
        && required == QLatin1String("required");
}

QString DefaultConnection::createConnection(const QString &type)
{
    const QString list = connectionsPath(type) + QLatin1Char('/');
    if (m_registry->exists(list) != Ok)
        return QString();
    // The braced UUID from QUuid::toString becomes the id, and the path keeps its trailing slash,
    // which is why callers append "label" straight to it.
    const QString path = list + QUuid::createUuid().toString() + QLatin1Char('/');
    if (m_registry->create(path, TypeString) != Ok)
        return QString();
    // Commits the new directory before anything is written into it.
    m_registry->commit(path);
    return path;
}

bool DefaultConnection::isUnchanged(const QString &path) const
{
    const Node *node = m_registry->node(path);
    if (!node)
        return false;
    // A directory inside a connection counts as unchanged only when all of it
    // is; comparing its listings would compare child names, not settings.
    if (node->type() == RegDir)
        return node->isDefault();
    // A key the user added has no default to go back to.
    if (!node->hasDefault())
        return false;
    GetResult value;
    GetResult defaultValue;
    if (m_registry->list(path, value, ParamValue) != Ok || m_registry->list(path, defaultValue, ParamDefault) != Ok)
        return false;
    return value.firstResult() == defaultValue.firstResult();
}

bool DefaultConnection::dropDefaultConnection()
{
    const QString connection = defaultConnectionPath();
    if (connection.isEmpty())
        return false;
    // The reference is cleared and committed first, so it stays cleared even when the connection
    // below is kept.
    m_registry->set(referenceKey(), QString(QLatin1String("")), ParamValue);
    m_registry->commit(referenceKey());

    // The label and the server key are what setDefaultConnection writes; any other child that
    // differs from its default keeps the connection, and false is returned.
    QStringList children = childNames(connection);
    children.removeAll(QStringLiteral("label"));
    const QString key = serverKey(connection);
    if (!key.isEmpty())
        children.removeAll(NodePath(key).name());
    for (const QString &child : std::as_const(children)) {
        if (!isUnchanged(connection + QLatin1Char('/') + child))
            return false;
    }
    m_registry->remove(connection);
    m_registry->commit(connection);
    return true;
}

bool DefaultConnection::writeServer(const QString &key, QString &server)
{
    if (m_registry->set(key, server, ParamValue) != Ok) {
        // On refusal the argument is refreshed with what the key holds, for the caller to show.
        readValue(key, server);
        return false;
    }
    // The key itself is committed: a server setting may lie outside the
    // connection, where a commit of the connection would not reach it.
    m_registry->commit(key);
    return true;
}

bool DefaultConnection::setDefaultConnection(const QString &type, QString &server)
{
    if (type == noneType())
        return dropDefaultConnection();
    // With the same type, only the server of the present connection changes.
    if (type == currentType()) {
        const QString key = serverKey(defaultConnectionPath());
        if (key.isEmpty()) {
            server = QString();
            return false;
        }
        return writeServer(key, server);
    }
    // An unknown type changes nothing.
    if (!connectionTypes().contains(type))
        return false;
    dropDefaultConnection();
    // A connection of this type already labelled "Default Connection" is reused; only when there
    // is none is a new one created and given the label and server.
    if (findConnectionByLabel(type, defaultLabel()).isEmpty()) {
        const QString connection = createConnection(type);
        if (connection.isEmpty())
            return false;
        m_registry->set(connection + QStringLiteral("label"), defaultLabel(), ParamValue);
        m_registry->commit(connection + QStringLiteral("label"));
        const QString key = serverKey(connection);
        if (key.isEmpty())
            server = QString();
        else
            writeServer(key, server);
    }
    // The reference names the connection by type and label, for example "xen:Default Connection",
    // so it resolves through findConnectionByLabel.
    m_registry->set(referenceKey(), type + QLatin1Char(':') + defaultLabel(), ParamValue);
    m_registry->commit(referenceKey());
    return true;
}

} // namespace Tamarin
