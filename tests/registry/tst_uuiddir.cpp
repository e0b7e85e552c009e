/*
 * Checks how a directory holding a "{UUID}" child becomes a UuidDir list whose template is hidden
 * and gives new entries their shape. fillConnections builds a small tree with TreeBuilder and
 * NodeFactory the way a defaults file declares a list, and each test starts from a fresh registry
 * holding it. The tests cover hiding the template from list and exists, copying it into entries
 * named by a UUID, refusing templates and keys made through create, redeclaring the template, and
 * the default names newChildName offers.
 */
#include "treebuilder.h"

#include <QTest>
#include <QUuid>

using namespace Tamarin;

namespace {

// root/ConnectionType/xen/connections with a template of two keys, as a
// defaults file declares it.
void fillConnections(Registry &registry)
{
    NodeDir *root = TreeBuilder::dir(registry.top(), "root");
    NodeDir *xen = TreeBuilder::dir(TreeBuilder::dir(root, "ConnectionType"), "xen");
    NodeDir *connections = TreeBuilder::dir(xen, "connections");
    connections->setFavorite(true);
    // Adding a "{UUID}" child is what makes registry.node return a UuidDir for connections in the
    // tests below.
    NodeDir *shape = NodeFactory::instance()->createDir("{UUID}", connections);
    TreeBuilder::key(shape, "label", "New connection");
    // The label takes TreeBuilder's default type, the server an empty string default.
    TreeBuilder::key(shape, "server", "", TypeString);
}

QString newEntryName()
{
    // A fresh UUID in braces, the name that makes create copy the template.
    return QUuid::createUuid().toString();
}

} // namespace

class TestUuidDir : public QObject
{
    Q_OBJECT

private slots:
    void templateIsHiddenAndListBecomesUuidDir()
    {
        Registry registry;
        fillConnections(registry);
        auto *list = dynamic_cast<UuidDir *>(registry.node("root/ConnectionType/xen/connections"));
        QVERIFY(list);
        QVERIFY(list->templateDir());
        QCOMPARE(list->favoriteFlag(), QVariant(true));
        QVERIFY(list->isFromDefaults());
        QMap<QString, _RegNodeType> map;
        QCOMPARE(registry.list("root/ConnectionType/xen/connections", map, ParamValue), int(Ok));
        // The template is the list's only child and is not listed, so the map stays empty.
        QVERIFY(map.isEmpty());
        QCOMPARE(registry.exists("root/ConnectionType/xen/connections/{UUID}"), int(NoSuchNode));
    }

    void newEntryStartsFromTheTemplate()
    {
        Registry registry;
        fillConnections(registry);
        const QString entry = "root/ConnectionType/xen/connections/" + newEntryName();
        // The trailing slash creates a directory; its UUID name fills it from the template.
        QCOMPARE(registry.create(entry + "/", TypeString), int(Ok));
        Node *created = registry.node(entry);
        // The entry is marked created while its copied keys start unchanged, so only the entry
        // itself waits for a commit.
        QCOMPARE(created->state(), int(StateCreated));
        QCOMPARE(created->children().size(), 2);
        auto *label = dynamic_cast<NodeKey *>(created->child("label"));
        QCOMPARE(label->defaultValue(), QStringLiteral("New connection"));
        QCOMPARE(label->state(), int(StateNothing));
        QCOMPARE(registry.commit(entry), int(Ok));
        QCOMPARE(registry.exists(entry + "/server"), int(Ok));

        // The copies are the entry's own.
        registry.set(entry + "/label", "Office", ParamValue);
        registry.commit(entry + "/label");
        auto *list = dynamic_cast<UuidDir *>(registry.node("root/ConnectionType/xen/connections"));
        QCOMPARE(dynamic_cast<NodeKey *>(list->templateDir()->child("label"))->value(ModeUser),
                 QStringLiteral("New connection"));
    }

    void plainNameGivesAnEmptyDirectory()
    {
        Registry registry;
        fillConnections(registry);
        // A name that is not a UUID gets no template copy.
        QCOMPARE(registry.create("root/ConnectionType/xen/connections/office/", TypeString), int(Ok));
        QVERIFY(registry.node("root/ConnectionType/xen/connections/office")->children().isEmpty());
    }

    // A list holds entries, never keys: the creation is refused and nothing
    // is left behind.
    // Creating a template by hand would turn its directory into a list.
    void templateNameIsRefused()
    {
        Registry registry;
        fillConnections(registry);
        // Both creations fail with NoSuchNode; the second also leaves no "root/Other" directory
        // behind.
        QCOMPARE(registry.create("root/ConnectionType/xen/{UUID}/", TypeString), int(NoSuchNode));
        QCOMPARE(registry.create("root/Other/{UUID}/k", TypeString), int(NoSuchNode));
        QVERIFY(!dynamic_cast<UuidDir *>(registry.node("root/ConnectionType/xen")));
        QVERIFY(!registry.node("root/Other"));
    }

    void keyInListIsRefused()
    {
        Registry registry;
        fillConnections(registry);
        Node *list = registry.node("root/ConnectionType/xen/connections");
        // Taken before the refused creation to show it adds no child.
        const int before = list->children().size();
        QCOMPARE(registry.create("root/ConnectionType/xen/connections/key", TypeString), int(NoSuchNode));
        QCOMPARE(list->children().size(), before);
        QVERIFY(!list->child("key"));
    }

    void redeclaredTemplateHoldsOnlyTheLaterShape()
    {
        Registry registry;
        fillConnections(registry);
        const QString entry = "root/ConnectionType/xen/connections/" + newEntryName();
        registry.create(entry + "/", TypeString);
        registry.commit(entry);

        Node *list = registry.node("root/ConnectionType/xen/connections");
        // A second template replaces the first: the earlier entry keeps its label, and only later
        // entries get the new shape.
        NodeDir *shape = NodeFactory::instance()->createDir("{UUID}", list);
        TreeBuilder::key(shape, "broker", "");
        auto *redeclared = dynamic_cast<UuidDir *>(registry.node("root/ConnectionType/xen/connections"));
        QVERIFY(redeclared);
        QCOMPARE(redeclared->templateDir(), shape);
        QCOMPARE(shape->children().size(), 1);
        QCOMPARE(registry.exists(entry + "/label"), int(Ok));

        const QString second = "root/ConnectionType/xen/connections/" + newEntryName();
        registry.create(second + "/", TypeString);
        QCOMPARE(registry.exists(second + "/broker"), int(Ok));
        QCOMPARE(registry.exists(second + "/label"), int(NoSuchNode));
    }

    void labelsForNewEntries_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("label");
        QTest::newRow("connections") << "connections" << "New connection";
        QTest::newRow("Profiles") << "Profiles" << "New profile";
        QTest::newRow("printers") << "printers" << "New printer";
        QTest::newRow("shortcuts") << "shortcuts" << "New shortcut";
        QTest::newRow("Devices") << "Devices" << "New device";
        QTest::newRow("other") << "monitors" << "New UUID";
    }

    void labelsForNewEntries()
    {
        QFETCH(QString, list);
        QFETCH(QString, label);
        // The list's own name chooses the label offered for a new entry; an unknown list name gets
        // "New UUID".
        UuidDir dir(list);
        QString name;
        QVERIFY(dir.newChildName(RegDir, name));
        QCOMPARE(name, label);
        // A key is refused inside a list, though the name is still set to "New setting".
        QVERIFY(!dir.newChildName(RegKey, name));
        QCOMPARE(name, QStringLiteral("New setting"));

        NodeDir plain(list);
        QVERIFY(plain.newChildName(RegDir, name));
        QCOMPARE(name, QStringLiteral("New directory"));
        QVERIFY(plain.newChildName(RegKey, name));
        QCOMPARE(name, QStringLiteral("New setting"));
        // A plain directory offers names for directories and keys, but refuses RegValue.
        QVERIFY(!plain.newChildName(RegValue, name));
    }
};

QTEST_GUILESS_MAIN(TestUuidDir)
#include "tst_uuiddir.moc"
