// A recorded change undoes and redoes every kind of edit exactly: the profile
// written after undo is the one written before the edit, byte for byte
// (secrets keep their cipher text), and redo gives the edited one back.
#include <defaultsetresources.h>
#include <tamarin.h>

#include <QBuffer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamWriter>

#include <functional>

using namespace Tamarin;

using Edit = std::function<void(Registry &)>;
Q_DECLARE_METATYPE(Edit)

namespace {

// Writes the profile in compact layout and returns it from "</Name>" on, dropping the name that
// carries the writing time; without a name the whole text is returned.
QByteArray written(const Registry &registry)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64, ProfileLayout::Compact);
    // The name carries the time of writing.
    QByteArray text = buffer.data();
    const qsizetype name = text.indexOf("</Name>");
    return name < 0 ? text : text.mid(name);
}

// A failing QCOMPARE here returns from this helper only; the test is still marked failed.
void set(Registry &registry, const QString &path, const QString &value)
{
    QCOMPARE(registry.set(path, value, ParamValue), int(Ok));
    QCOMPARE(registry.commit(path), int(Ok));
}

void remove(Registry &registry, const QString &path)
{
    QCOMPARE(registry.remove(path), int(Ok));
    QCOMPARE(registry.commit(path), int(Ok));
}

// committed may be an ancestor of path, as "root/Custom" for "root/Custom/site/token".
void create(Registry &registry, const QString &path, const QString &committed)
{
    QCOMPARE(registry.create(path, TypeString), int(Ok));
    QCOMPARE(registry.commit(committed), int(Ok));
}

// A temporary DefaultConnection over the registry sets the default connection of the given type
// and server.
void defaultConnection(Registry &registry, const QString &type, const QString &server)
{
    QString typed = server;
    DefaultConnection(&registry).setDefaultConnection(type, typed);
}

// Path of a list entry under the firewall rules, with a fixed UUID name so rows that prepare and
// rows that remove it agree.
QString firewallRule()
{
    return QStringLiteral("root/security/firewall/rules/{5d0c6a3e-8a51-4ad4-9a4e-3f1c2b7d9e10}");
}

// True when this node or any descendant holds a state other than StateNothing; any_of stops at the
// first one found.
bool hasPendingEdits(const Node *node)
{
    if (node->state() != StateNothing)
        return true;
    const QList<Node *> children = node->children();
    return std::any_of(children.cbegin(), children.cend(), hasPendingEdits);
}

} // namespace

class TestTreeChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initDefaultSets();
        // An empty environment value gives an empty auto-update path, so the workstation's own
        // settings cannot change the written profile.
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.kits.warning=false"));
        // Registering the pointer type lets the spies below record signals that carry a node.
        qRegisterMetaType<const Tamarin::Node *>();
    }

    void undoAndRedo_data()
    {
        QTest::addColumn<Edit>("prepare");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("structural"); // nodes come and go
        const Edit nothing = [](Registry &) {};

        QTest::newRow("value") << nothing << Edit([](Registry &r) { set(r, "root/Network/hostname", "branch-7"); }) << false;
        // Preparing a first password makes the edit replace one stored cipher text with another.
        QTest::newRow("secret") << Edit([](Registry &r) { set(r, "root/auto-update/password", "first"); })
                                << Edit([](Registry &r) { set(r, "root/auto-update/password", "second"); }) << false;
        // Removing a set value brings the key back to its default.
        QTest::newRow("back to the default") << Edit([](Registry &r) { set(r, "root/Network/hostname", "branch-7"); })
                                             << Edit([](Registry &r) { remove(r, "root/Network/hostname"); }) << false;
        QTest::newRow("key with its directories")
            << nothing << Edit([](Registry &r) {
                   // Creating the key also creates its missing directories, so the commit is made
                   // at the topmost new one.
                   create(r, "root/Custom/site/token", "root/Custom");
                   set(r, "root/Custom/site/token", "abc");
               }) << true;
        QTest::newRow("custom directory removed") << Edit([](Registry &r) {
            create(r, "root/Custom/site/token", "root/Custom");
            set(r, "root/Custom/site/token", "abc");
            create(r, "root/Custom/empty/", "root/Custom/empty");
        }) << Edit([](Registry &r) { remove(r, "root/Custom"); }) << true;
        QTest::newRow("list entry created") << nothing << Edit([](Registry &r) {
            // A trailing slash under a list creates an entry, which is committed at its own path.
            create(r, firewallRule() + "/", firewallRule());
            set(r, firewallRule() + "/port", "8443");
        }) << true;
        QTest::newRow("list entry removed") << Edit([](Registry &r) {
            create(r, firewallRule() + "/", firewallRule());
            set(r, firewallRule() + "/port", "8443");
        }) << Edit([](Registry &r) { remove(r, firewallRule()); }) << true;
        // The hosted desktop keeps its server outside the connection.
        QTest::newRow("default connection") << nothing
                                            << Edit([](Registry &r) { defaultConnection(r, "xen", "broker.example.org"); }) << true;
        QTest::newRow("default connection of another type")
            << Edit([](Registry &r) { defaultConnection(r, "freerdp", "rds.example.org"); })
            << Edit([](Registry &r) { defaultConnection(r, "ssh", "gate.example.org"); }) << true;
        QTest::newRow("default connection dropped")
            << Edit([](Registry &r) { defaultConnection(r, "freerdp", "rds.example.org"); })
            << Edit([](Registry &r) { defaultConnection(r, "<none>", QString()); }) << true;
        // Two keys below one directory are removed and committed once at the directory, while the
        // hostname set outside it stays.
        QTest::newRow("every key below a directory") << Edit([](Registry &r) {
            set(r, "root/Network/hostname", "branch-7");
            set(r, "root/auto-update/password", "first");
            set(r, "root/auto-update/port", "8080");
        }) << Edit([](Registry &r) {
            r.remove("root/auto-update/password");
            r.remove("root/auto-update/port");
            QCOMPARE(r.commit("root/auto-update"), int(Ok));
        }) << false;
    }

    void undoAndRedo()
    {
        QFETCH(Edit, prepare);
        QFETCH(Edit, edit);
        QFETCH(bool, structural);
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        prepare(registry);
        const QByteArray before = written(registry);
        // Kept to check after undo and redo that an untouched directory keeps its node.
        const Node *network = registry.node("root/Network");

        // The recorder collects every edit made between its construction and finish.
        TreeChangeRecorder recorder(registry);
        edit(registry);
        const TreeChange change = recorder.finish();
        const QByteArray after = written(registry);
        QVERIFY(before != after);
        QVERIFY(change.changesAnything());

        // The spies start after the edit, so they count only what undo and redo announce.
        QSignalSpy aboutToInsert(&registry, &Registry::nodeAboutToBeInserted);
        QSignalSpy inserted(&registry, &Registry::nodeInserted);
        QSignalSpy aboutToRemove(&registry, &Registry::nodeAboutToBeRemoved);
        QSignalSpy removed(&registry, &Registry::nodeRemoved);
        QSignalSpy resets(&registry, &Registry::registryReset);
        // Two rounds show that undo and redo can be repeated on the same change.
        for (int round = 0; round < 2; ++round) {
            change.undo(registry);
            QCOMPARE(written(registry), before);
            change.redo(registry);
            QCOMPARE(written(registry), after);
        }
        // Undo and redo leave nothing set and uncommitted anywhere in the tree.
        QVERIFY(!hasPendingEdits(registry.top()));
        // Views hear each structural change as a commit announces it, in
        // pairs, and never a reset; what was not touched keeps its node.
        QCOMPARE(aboutToInsert.count() + aboutToRemove.count() > 0, structural);
        QCOMPARE(aboutToInsert.count(), inserted.count());
        QCOMPARE(aboutToRemove.count(), removed.count());
        QCOMPARE(resets.count(), 0);
        QCOMPARE(registry.node("root/Network"), network);
    }

    // An edit of a value in progress (set, not committed) is not part of the
    // committed state a snapshot keeps.
    void snapshotKeepsTheCommittedState()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        set(registry, "root/Network/hostname", "committed");
        // The value is set but not committed, so the key holds a pending edit.
        QCOMPARE(registry.set("root/Network/hostname", "pending", ParamValue), int(Ok));
        const NodeSnapshot snapshot = registry.snapshot("root/Network/hostname");
        QCOMPARE(static_cast<const NodeKey *>(snapshot.node())->value(ModeUser), QStringLiteral("committed"));
        QVERIFY(!registry.snapshot("root/Nothing/here").node());

        // Writing the value a key holds already changes nothing.
        QCOMPARE(registry.revert("root/Network/hostname"), int(Ok));
        TreeChangeRecorder recorder(registry);
        set(registry, "root/Network/hostname", "committed");
        const TreeChange same = recorder.finish();
        // The change holds a record but reports that it alters nothing.
        QVERIFY(!same.isEmpty());
        QVERIFY(!same.changesAnything());
        // A list keeps its kind, with its template, in the copy.
        const NodeSnapshot rules = registry.snapshot("root/security/firewall/rules");
        QVERIFY(dynamic_cast<const UuidDir *>(rules.node()));
        QVERIFY(static_cast<const UuidDir *>(rules.node())->templateDir());
    }

    // Typing a server: each keystroke is recorded and appended to the first
    // change, which then undoes and redoes all of them at once.
    void appendedChangesUndoTogether()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        const QByteArray before = written(registry);
        // Each keystroke is recorded separately and appended, so one change covers all three.
        TreeChange typing;
        for (const char *server : {"r", "rd", "rds"}) {
            TreeChangeRecorder recorder(registry);
            defaultConnection(registry, "freerdp", server);
            typing.append(recorder.finish());
        }
        const QByteArray after = written(registry);
        typing.undo(registry);
        QCOMPARE(written(registry), before);
        typing.redo(registry);
        QCOMPARE(written(registry), after);
    }
};

QTEST_MAIN(TestTreeChange)
#include "tst_treechange.moc"
