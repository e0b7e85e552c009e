#include "treebuilder.h"

#include <QTest>
#include <QUuid>

using namespace Tamarin;
using TreeBuilder::dir;
using TreeBuilder::key;

namespace {

// Connection types as the defaults declare them: xen keeps its server in
// "server", rdesktop in "address" (an ipaddr key), view names a global key
// through coreSettings/serverSetting, firefox has no server at all.
void fillConnectionTypes(Registry &registry)
{
    NodeDir *root = dir(registry.top(), "root");
    // The reference key starts empty, so a fresh DefaultConnection has no default connection.
    key(dir(root, "ConnectionManager"), "defaultConnection", "");
    // This is the global key that view names in serverSetting; for view the server is written here
    // and not inside the connection.
    key(dir(root, "ViewClient"), "broker", "");
    NodeDir *types = dir(root, "ConnectionType");
    // Builds one type. Its coreSettings carry an upper-cased label and serverRequired, which
    // isServerRequired is tested against. Its "{UUID}" template lists the entry keys in the order
    // given, then a numeric port of 443.
    const auto addType = [&](const QString &name, const QString &required, const QStringList &entryKeys) {
        NodeDir *type = dir(types, name);
        NodeDir *core = dir(type, "coreSettings");
        key(core, "label", name.toUpper());
        key(core, "serverRequired", required);
        NodeDir *shape = NodeFactory::instance()->createDir("{UUID}", dir(type, "connections"));
        key(shape, "label", "New connection");
        for (const QString &entryKey : entryKeys)
            key(shape, entryKey, "");
        key(shape, "port", "443", TypeNumber);
        return type;
    };
    addType("xen", "required", {"server"});
    addType("rdesktop", "unused", {"address", "broker"});
    // Declares rdesktop's address again with TypeIpAddr, so a server that is not an address is
    // refused, as refusedServerLeavesTheKeyAsItWas checks.
    key(registry.node("root/ConnectionType/rdesktop/connections/{UUID}"), "address", "", TypeIpAddr);
    NodeDir *view = addType("view", "optional", {"server"});
    key(view->child("coreSettings"), "serverSetting", "root/ViewClient/broker");
    // firefox lists no entry keys, so its connections have no server key and the server comes back
    // null.
    addType("firefox", "unused", {});
}

// An entry made as the registry editor makes one.
QString addEntry(Registry &registry, const QString &type, const QString &label)
{
    // The id is a braced UUID from QUuid::toString, the same form the reference key may hold.
    const QString path = "root/ConnectionType/" + type + "/connections/" + QUuid::createUuid().toString();
    registry.create(path + "/", TypeString);
    // Committing each step leaves the entry as if made and saved in the editor, not pending.
    registry.commit(path);
    registry.set(path + "/label", label, ParamValue);
    registry.commit(path + "/label");
    return path;
}

QString valueAt(const Registry &registry, const QString &path)
{
    GetResult result;
    // On any status other than Ok this returns a null QString, which tests tell apart from an
    // empty value.
    return registry.list(path, result, ParamValue) == Ok ? result.firstResult() : QString();
}

void setValue(Registry &registry, const QString &path, const QString &value)
{
    // QCOMPARE only returns from this helper on failure; the calling test carries on after it.
    QCOMPARE(registry.set(path, value, ParamValue), int(Ok));
    QCOMPARE(registry.commit(path), int(Ok));
}

} // namespace

class TestDefaultConnection : public QObject
{
    Q_OBJECT

private slots:
    // Three server shapes: a "server" key, an "address" key, and no server key at all (firefox),
    // where the server comes back null.
    void createsAConnectionWithTheTypedServer_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("serverKey");
        QTest::addColumn<QString>("serverOut");
        QTest::newRow("server key") << "xen" << "server" << "srv.example";
        QTest::newRow("address key") << "rdesktop" << "address" << "10.0.0.1";
        QTest::newRow("no server key") << "firefox" << QString() << QString();
    }

    void createsAConnectionWithTheTypedServer()
    {
        QFETCH(QString, type);
        QFETCH(QString, serverKey);
        QFETCH(QString, serverOut);
        Registry registry;
        fillConnectionTypes(registry);
        DefaultConnection connection(&registry);
        // rdesktop needs a value its TypeIpAddr key accepts; the other types take a host name.
        QString server = type == "rdesktop" ? "10.0.0.1" : "srv.example";
        // server is passed by reference and comes back as what the server key holds; for firefox
        // it becomes null, which the next two checks tell from empty.
        QVERIFY(connection.setDefaultConnection(type, server));
        QCOMPARE(server, serverOut);
        QCOMPARE(server.isNull(), serverOut.isNull());

        // A new connection is referenced by type and label, for example "xen:Default Connection".
        QCOMPARE(valueAt(registry, DefaultConnection::referenceKey()), type + ":Default Connection");
        const QString path = connection.defaultConnectionPath();
        // The id is the last path component, the UUID the new entry was named with.
        const QString id = NodePath(path).name();
        QCOMPARE(path, "root/ConnectionType/" + type + "/connections/" + id);
        QVERIFY(id.startsWith('{') && id.endsWith('}'));
        QVERIFY(!QUuid::fromString(id).isNull());
        QCOMPARE(valueAt(registry, path + "/label"), QStringLiteral("Default Connection"));
        QCOMPARE(connection.currentType(), type);
        QCOMPARE(connection.server(), serverOut);
        // Only types with a server key get a path back here; firefox is skipped.
        if (!serverKey.isEmpty())
            QCOMPARE(connection.serverKey(path), path + "/" + serverKey);
        // The new connection is committed: a profile would carry it.
        QCOMPARE(registry.node(path)->state(), int(StateNothing));
    }

    void reusesAnExistingDefaultConnectionWithoutTouchingItsServer()
    {
        Registry registry;
        fillConnectionTypes(registry);
        // An entry already labelled "Default Connection" is what setDefaultConnection should find
        // and reuse.
        const QString existing = addEntry(registry, "xen", "Default Connection");
        setValue(registry, existing + "/server", "old.example");
        DefaultConnection connection(&registry);
        QString server = "new.example";
        // Switching to xen from no type reuses the entry and keeps its server, so "new.example" is
        // not written.
        QVERIFY(connection.setDefaultConnection("xen", server));
        QCOMPARE(connection.defaultConnectionPath(), existing);
        QCOMPARE(connection.server(), QStringLiteral("old.example"));
        // One child: no second entry was created.
        QCOMPARE(registry.node("root/ConnectionType/xen/connections")->children(false).size(), 1);

        // Choosing the current type again writes the server.
        server = "new.example";
        // The second call names the type already current, so the server is written this time.
        QVERIFY(connection.setDefaultConnection("xen", server));
        QCOMPARE(connection.server(), QStringLiteral("new.example"));
    }

    void noneDropsAConnectionChangedOnlyInLabelAndServer_data()
    {
        QTest::addColumn<QString>("otherChange");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("label and server only") << QString() << true;
        QTest::newRow("port changed too") << "port" << false;
        QTest::newRow("key added by the user") << "extra" << false;
    }

    void noneDropsAConnectionChangedOnlyInLabelAndServer()
    {
        QFETCH(QString, otherChange);
        QFETCH(bool, deleted);
        Registry registry;
        fillConnectionTypes(registry);
        DefaultConnection connection(&registry);
        QString server = "srv.example";
        QVERIFY(connection.setDefaultConnection("xen", server));
        const QString path = connection.defaultConnectionPath();
        if (otherChange == "port") {
            // 8443 differs from the template's 443, so the entry no longer matches the template.
            setValue(registry, path + "/port", "8443");
        } else if (!otherChange.isEmpty()) {
            // A key the template lacks also makes the entry differ.
            QCOMPARE(registry.create(path + "/" + otherChange, TypeString), int(Ok));
            registry.commit(path + "/" + otherChange);
        }

        QString none;
        // The return value tells whether the connection was deleted; the reference is emptied
        // either way.
        QCOMPARE(connection.setDefaultConnection("<none>", none), deleted);
        QCOMPARE(valueAt(registry, DefaultConnection::referenceKey()), QString(""));
        QCOMPARE(registry.exists(path), deleted ? int(NoSuchNode) : int(Ok));
        QCOMPARE(connection.currentType(), QStringLiteral("<none>"));
        // With no type there is no server, and the result is null rather than empty.
        QVERIFY(connection.server().isNull());
        // Nothing to drop any more.
        QVERIFY(!connection.dropDefaultConnection());
    }

    void switchingTypesDropsTheFormerConnection()
    {
        Registry registry;
        fillConnectionTypes(registry);
        DefaultConnection connection(&registry);
        QString server = "srv.example";
        QVERIFY(connection.setDefaultConnection("xen", server));
        const QString former = connection.defaultConnectionPath();
        server = "10.0.0.2";
        // Changing type from xen to rdesktop removes the xen entry made just before.
        QVERIFY(connection.setDefaultConnection("rdesktop", server));
        QCOMPARE(registry.exists(former), int(NoSuchNode));
        QCOMPARE(connection.currentType(), QStringLiteral("rdesktop"));

        // An unknown type changes nothing; type names are case-sensitive.
        server = "x";
        // "Xen" matches no child of ConnectionType, so the call fails and the type stays rdesktop.
        QVERIFY(!connection.setDefaultConnection("Xen", server));
        QCOMPARE(connection.currentType(), QStringLiteral("rdesktop"));
    }

    // The server key's checks apply: a refused server is not written and the
    // caller gets back what the key holds.
    void refusedServerLeavesTheKeyAsItWas()
    {
        Registry registry;
        fillConnectionTypes(registry);
        DefaultConnection connection(&registry);
        QString server = "10.0.0.1";
        QVERIFY(connection.setDefaultConnection("rdesktop", server));
        server = "not an address";
        // "not an address" fails the TypeIpAddr key, so the call fails and server is overwritten
        // with the value still stored.
        QVERIFY(!connection.setDefaultConnection("rdesktop", server));
        QCOMPARE(server, QStringLiteral("10.0.0.1"));
        QCOMPARE(connection.server(), QStringLiteral("10.0.0.1"));
    }

    void referenceByLabelKeepsColonsInTheLabel()
    {
        Registry registry;
        fillConnectionTypes(registry);
        // An entry labelled "site" checks that the label is not cut at its first colon.
        addEntry(registry, "xen", "site");
        const QString entry = addEntry(registry, "xen", "site:b:c");
        // Only the first colon splits the reference: type "xen", label "site:b:c".
        setValue(registry, DefaultConnection::referenceKey(), "xen:site:b:c");
        DefaultConnection connection(&registry);
        QCOMPARE(connection.defaultConnectionPath(), entry);
        QCOMPARE(connection.currentType(), QStringLiteral("xen"));
    }

    // A bare braced UUID carries no type, so every type's connections are searched; the entry sits
    // under view, not the first type.
    void referenceByBracedUuidSearchesEveryType()
    {
        Registry registry;
        fillConnectionTypes(registry);
        addEntry(registry, "xen", "first");
        const QString entry = addEntry(registry, "view", "second");
        const QString id = NodePath(entry).name();
        setValue(registry, DefaultConnection::referenceKey(), id);
        DefaultConnection connection(&registry);
        QCOMPARE(connection.findConnectionById(id), entry);
        QCOMPARE(connection.defaultConnectionPath(), entry);
        QCOMPARE(connection.currentType(), QStringLiteral("view"));

        // A reference to nothing means no default connection.
        setValue(registry, DefaultConnection::referenceKey(), QUuid::createUuid().toString());
        // The same object sees the changed reference, so currentType follows the key rather than a
        // value read at construction.
        QCOMPARE(connection.currentType(), QStringLiteral("<none>"));
        QVERIFY(connection.defaultConnectionPath().isNull());
    }

    void serverSettingComesBeforeTheUsualKeys()
    {
        Registry registry;
        fillConnectionTypes(registry);
        DefaultConnection connection(&registry);
        QString server = "broker.example";
        QVERIFY(connection.setDefaultConnection("view", server));
        const QString path = connection.defaultConnectionPath();
        // serverSetting in coreSettings wins over view's own "server" key.
        QCOMPARE(connection.serverKey(path), QStringLiteral("root/ViewClient/broker"));
        QCOMPARE(valueAt(registry, "root/ViewClient/broker"), QStringLiteral("broker.example"));
        // The connection's own server key stays at its empty template value.
        QCOMPARE(valueAt(registry, path + "/server"), QString(""));
        // Written for good, though outside the connection.
        QCOMPARE(registry.node("root/ViewClient/broker")->state(), int(StateNothing));
        // server() reads back through the same serverSetting path.
        QCOMPARE(connection.server(), QStringLiteral("broker.example"));
        // rdesktop has "address" and "broker": "address" is tried first.
        QCOMPARE(connection.serverKey("root/ConnectionType/rdesktop/connections/{x}"), QString());
        // The serverKey call above, for a path with no entry, gave null. For a real rdesktop entry
        // the first listed key, address, is chosen over broker.
        const QString rdp = addEntry(registry, "rdesktop", "r");
        QCOMPARE(connection.serverKey(rdp), rdp + "/address");
    }

    // Only serverRequired "required" counts; "optional", "unused" and no type all give false.
    void serverIsRequiredOnlyWhenTheTypeSaysSo_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("required");
        QTest::newRow("required") << "xen" << true;
        QTest::newRow("optional") << "view" << false;
        QTest::newRow("unused") << "rdesktop" << false;
        QTest::newRow("none") << "<none>" << false;
    }

    void serverIsRequiredOnlyWhenTheTypeSaysSo()
    {
        QFETCH(QString, type);
        QFETCH(bool, required);
        Registry registry;
        fillConnectionTypes(registry);
        DefaultConnection connection(&registry);
        QString server = "10.0.0.1";
        connection.setDefaultConnection(type, server);
        QCOMPARE(connection.isServerRequired(), required);
    }

    void typesAreTheChildrenOfConnectionTypeInOrder()
    {
        Registry registry;
        fillConnectionTypes(registry);
        // The types were added as xen, rdesktop, view, firefox but come back in name order.
        QCOMPARE(DefaultConnection(&registry).connectionTypes(), QStringList({"firefox", "rdesktop", "view", "xen"}));
        Registry empty;
        QVERIFY(DefaultConnection(&empty).connectionTypes().isEmpty());
        // With no ConnectionType dir there are no types, and creating a connection gives a null
        // path.
        QVERIFY(DefaultConnection(&empty).createConnection("xen").isNull());
    }
};

QTEST_GUILESS_MAIN(TestDefaultConnection)
#include "tst_defaultconnection.moc"
