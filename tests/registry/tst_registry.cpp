/*
 * Exercises Registry and its Node tree, mostly on TreeBuilder's sample tree. The slots cover path
 * lookup, odd paths, sorted children, listing by parameter and the edit cycle of set/create/remove
 * followed by commit or revert. They also cover the signals a commit emits, defaults and custom
 * nodes, favourites, cloning, and adopting another registry. Edits are staged on nodes as
 * StateModified, StateCreated or StateDeleted and take effect only when that path or an ancestor
 * is committed; revert drops them. Calls return int codes from the enum holding Ok and NoSuchNode,
 * hence the int(...) comparisons.
 */
#include "treebuilder.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

namespace {

// Returns null when the path is missing or names a directory, because the dynamic_cast to NodeKey
// fails on other node kinds.
NodeKey *keyAt(const Registry &registry, const QString &path)
{
    return dynamic_cast<NodeKey *>(registry.node(NodePath(path)));
}

// The sample tree with a committed value and nodes that only the user made.
void fillEdited(Registry &registry)
{
    TreeBuilder::fillSample(registry);
    // Committing straight away makes resolution's stored value differ from its default "auto",
    // which later rows rely on.
    QCOMPARE(registry.set("root/Display/resolution", "1024x768", ParamValue), int(Ok));
    QCOMPARE(registry.commit("root/Display/resolution"), int(Ok));
    // Custom and k are not in the sample defaults, so they become the user-made nodes that
    // isCustom and the removal rows use.
    QCOMPARE(registry.create("root/Custom/k", TypeString), int(Ok));
    QCOMPARE(registry.commit("root/Custom"), int(Ok));
    QCOMPARE(registry.set("root/Custom/k", "v", ParamValue), int(Ok));
    QCOMPARE(registry.commit("root/Custom/k"), int(Ok));
}

// Names come in the order children() returns them, which is the sort order the registry keeps.
QStringList childNames(const Node *dir)
{
    QStringList names;
    for (const Node *child : dir->children())
        names.append(child->name());
    return names;
}

} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void freshRegistryIsEmptyAndHoldsHiddenTmp()
    {
        Registry registry;
        QVERIFY(registry.isEmpty());
        // A fresh registry reports config "standard", no current platform and every platform as
        // available.
        QCOMPARE(registry.config(), QStringLiteral("standard"));
        QVERIFY(registry.currentPlatform().isNull());
        QCOMPARE(registry.availablePlatform(), Platform::all());
        QVERIFY(registry.node("tmp"));
        // The hidden tmp node can be reached through node(), yet exists() reports NoSuchNode and
        // isEmpty ignores it.
        QCOMPARE(registry.exists("tmp"), int(NoSuchNode));

        TreeBuilder::fillSample(registry);
        QVERIFY(!registry.isEmpty());
        // reset() brings a filled registry back to empty.
        registry.reset();
        QVERIFY(registry.isEmpty());
    }

    // A registry read aside and then shown: everything moves, the views hear
    // one reset, and the registry read aside is left as a fresh one.
    void adoptTakesEverythingOverInOneReset()
    {
        QTemporaryDir dir;
        Registry read;
        fillEdited(read);
        read.addClientKit(QStringLiteral("kit.xar"));
        auto *file = new MFile;
        QVERIFY(file->setPath(QStringLiteral("/etc/app.conf")));
        QVERIFY(read.files()->addFile(file));
        const QString profile = dir.filePath(QStringLiteral("p.xml"));
        // Exporting sets the profile path, which adopt is expected to carry over.
        QCOMPARE(read.exportProfile(profile, ContentBase64), int(Ok));
        // The top pointer is kept to show that adopt moves the tree itself rather than copying it.
        const Node *top = read.top();

        Registry shown;
        QSignalSpy aboutToReset(&shown, &Registry::registryAboutToBeReset);
        QSignalSpy reset(&shown, &Registry::registryReset);
        shown.adopt(read);
        // The whole takeover is announced as a single about-to-reset/reset pair.
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(shown.top(), top);
        QCOMPARE(keyAt(shown, "root/Custom/k")->value(ModeUser), QStringLiteral("v"));
        QCOMPARE(shown.files()->findFile(QStringLiteral("/etc/app.conf")), file);
        QCOMPARE(shown.clientKits(), QSet<QString>{QStringLiteral("kit.xar")});
        QCOMPARE(shown.profilePath(), profile);

        // The source is left like a fresh registry, with its tmp node still present.
        QVERIFY(read.isEmpty());
        QVERIFY(read.files()->isEmpty());
        QVERIFY(read.clientKits().isEmpty());
        QVERIFY(read.profilePath().isEmpty());
        QVERIFY(read.node("tmp"));
    }

    void pathsAndLookups()
    {
        Registry registry;
        TreeBuilder::fillSample(registry);
        // node() paths come back with a leading slash.
        QCOMPARE(QString(registry.node("root/ConnectionType")->path()), QStringLiteral("/root/ConnectionType"));
        QCOMPARE(registry.exists("root/ConnectionType"), int(Ok));
        // Leading, trailing and repeated slashes are all ignored.
        QCOMPARE(registry.exists("/root/ConnectionType/"), int(Ok));
        QCOMPARE(registry.exists("root//Network///Wifi/ssid"), int(Ok));
        // A name below a key does not resolve.
        QCOMPARE(registry.exists("root/Display/resolution/deeper"), int(NoSuchNode));
    }

    // Any path text gives a result code and never a crash.
    void oddPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("empty string") << QString("");
        QTest::newRow("slash") << QString("/");
        QTest::newRow("doubled slashes") << QString("root//x/");
        QTest::newRow("dots") << QString("../root/./Display");
        QTest::newRow("below a key") << QString("root/Display/depth/x");
        // Builds a path 5000 directories deep below root, ending in a key name.
        QTest::newRow("very long") << QString("root/" + QString("a/").repeated(5000) + "k");
        QTest::newRow("hidden") << QString("tmp");
    }

    void oddPaths()
    {
        QFETCH(QString, path);
        Registry registry;
        TreeBuilder::fillSample(registry);
        QMap<QString, _RegNodeType> map;
        // Whatever the path, every call must return one of these codes.
        const QList<int> known{Ok, NoSuchNode, RefusedByType, RefusedByRegexp, Unusable};
        QVERIFY(known.contains(registry.exists(path)));
        QVERIFY(known.contains(registry.list(path, map, ParamValue)));
        QVERIFY(known.contains(registry.set(path, "x", ParamValue)));
        QVERIFY(known.contains(registry.remove(path)));
        QVERIFY(known.contains(registry.revert(path)));
        QVERIFY(known.contains(registry.create(path, TypeString)));
        QVERIFY(known.contains(registry.commit(path)));
        // After the edits above, committing root must still return a known code.
        QVERIFY(known.contains(registry.commit("root")));
    }

    void childrenStaySortedAndReplaceOtherKinds()
    {
        Registry registry;
        NodeDir *root = TreeBuilder::dir(registry.top(), "root");
        TreeBuilder::key(root, "B");
        TreeBuilder::key(root, "a");
        NodeDir *a = TreeBuilder::dir(root, "A");
        TreeBuilder::key(a, "inside");
        // Sorted by character code, so uppercase "A" and "B" come before "a".
        QCOMPARE(childNames(root), (QStringList{"A", "B", "a"}));

        // A key named A replaces the directory A and everything below it.
        TreeBuilder::key(root, "A");
        // The new key takes the replaced directory's place in the order.
        QCOMPARE(childNames(root), (QStringList{"A", "B", "a"}));
        QCOMPARE(root->child("A")->type(), int(RegKey));
        QCOMPARE(registry.exists("root/A/inside"), int(NoSuchNode));
    }

    void listByParameter()
    {
        Registry registry;
        TreeBuilder::fillSample(registry);
        QMap<QString, _RegNodeType> map;
        QCOMPARE(registry.list("root/Network", map, ParamValue), int(Ok));
        // On a directory, list maps each child name to RegDir or RegKey.
        QCOMPARE(map, (QMap<QString, _RegNodeType>{{"Wifi", RegDir}, {"mode", RegKey}}));

        QCOMPARE(registry.list("root/Network/mode", map, ParamValue), int(Ok));
        // On a key, the map's single key is the requested parameter's text. A value never
        // committed shows as RegDefault and a committed one as RegValue.
        QCOMPARE(map, (QMap<QString, _RegNodeType>{{"dhcp", RegDefault}}));
        registry.set("root/Network/mode", "static", ParamValue);
        registry.commit("root/Network/mode");
        QCOMPARE(registry.list("root/Network/mode", map, ParamValue), int(Ok));
        QCOMPARE(map, (QMap<QString, _RegNodeType>{{"static", RegValue}}));
        // The parameter can also be named by its text, here "type".
        QCOMPARE(registry.list("root/Network/mode", map, "type"), int(Ok));
        QCOMPARE(map.firstKey(), QStringLiteral("string"));
        QCOMPARE(registry.list("root/Network/mode", map, ParamRegexp), int(Ok));
        QCOMPARE(map.firstKey(), QStringLiteral("(none|dhcp|static)"));
        QCOMPARE(registry.list("root/Network/mode", map, ParamDefault), int(Ok));
        QCOMPARE(map.firstKey(), QStringLiteral("dhcp"));
        // An unknown parameter number gives Ok and an empty map.
        QCOMPARE(registry.list("root/Network/mode", map, 9), int(Ok));
        QVERIFY(map.isEmpty());

        map.insert("kept", RegKey);
        QCOMPARE(registry.list("root/missing", map, ParamValue), int(NoSuchNode));
        // A failed lookup leaves the caller's map untouched rather than clearing it.
        QCOMPARE(map.size(), 1);
    }

    void setChecksAndWaitsForCommit()
    {
        Registry registry;
        TreeBuilder::fillSample(registry);
        // A value cannot be set on a directory.
        QCOMPARE(registry.set("root/Display", "x", ParamValue), int(NoSuchNode));
        QCOMPARE(registry.set("root/Display/depth", "32", ParamValue), int(Ok));
        NodeKey *depth = keyAt(registry, "root/Display/depth");
        QCOMPARE(depth->state(), int(StateModified));
        // set only stages the value: value(ModeUser) still gives the old "24" until commit, and
        // root is marked modified as well.
        QCOMPARE(depth->value(ModeUser), QStringLiteral("24"));
        QCOMPARE(registry.node("root")->state(), int(StateModified));
        QCOMPARE(registry.commit("root/Display/depth"), int(Ok));
        QCOMPARE(depth->value(ModeUser), QStringLiteral("32"));
        // After commit the value is applied and the key is clean.
        QCOMPARE(depth->state(), int(StateNothing));
    }

    // A refused value must not leave the key modified: the next commit of the
    // key or of a directory above it would wipe the key's value.
    void refusedSetLeavesTheKeyAsItWas_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<int>("result");
        // Both letters and a negative number are refused by depth's number type.
        QTest::newRow("letters") << "abc" << int(RefusedByType);
        QTest::newRow("negative") << "-1" << int(RefusedByType);
    }

    void refusedSetLeavesTheKeyAsItWas()
    {
        QFETCH(QString, refused);
        QFETCH(int, result);
        Registry registry;
        TreeBuilder::fillSample(registry);
        // 16 is committed first, so it can be checked that refused sets keep it.
        registry.set("root/Display/depth", "16", ParamValue);
        registry.commit("root/Display/depth");
        NodeKey *depth = keyAt(registry, "root/Display/depth");

        QCOMPARE(registry.set("root/Display/depth", refused, ParamValue), result);
        QCOMPARE(depth->state(), int(StateNothing));
        // A refused set leaves no pending value behind.
        QVERIFY(depth->pendingValue().isNull());
        // Committing root afterwards keeps 16.
        QCOMPARE(registry.commit("root"), int(Ok));
        QCOMPARE(depth->value(ModeUser), QStringLiteral("16"));

        // While an edit is pending, a refused value keeps the pending one.
        registry.set("root/Display/depth", "8", ParamValue);
        QCOMPARE(registry.set("root/Display/depth", refused, ParamValue), result);
        QCOMPARE(depth->state(), int(StateModified));
        QCOMPARE(depth->pendingValue(), QStringLiteral("8"));

        // "ppp" does not match mode's regexp (none|dhcp|static), so mode stays untouched.
        QCOMPARE(registry.set("root/Network/mode", "ppp", ParamValue), int(RefusedByRegexp));
        QCOMPARE(registry.node("root/Network/mode")->state(), int(StateNothing));
    }

    void setOfOtherParametersAppliesAtOnce()
    {
        Registry registry;
        TreeBuilder::fillSample(registry);
        registry.set("root/Display/depth", "16", ParamValue);
        registry.commit("root/Display/depth");
        // A new regexp is applied at once without a commit, and 16 still matches it. Setting the
        // type by the text "Number" gives Unusable and leaves the type at TypeNumber.
        QCOMPARE(registry.set("root/Display/depth", "(8|16|32)", ParamRegexp), int(Ok));
        QCOMPARE(registry.set("root/Display/depth", "Number", ParamType), int(Unusable));
        registry.commit("root");
        NodeKey *depth = keyAt(registry, "root/Display/depth");
        QCOMPARE(depth->regexp(), QStringLiteral("(8|16|32)"));
        QCOMPARE(depth->valueType(), int(TypeNumber));
        // The commit of root leaves the value 16 as it was.
        QCOMPARE(depth->value(ModeUser), QStringLiteral("16"));
    }

    void createMakesTheMissingChain()
    {
        Registry registry;
        TreeBuilder::fillSample(registry);
        // create refuses a path that already exists, and refuses the empty path too.
        QCOMPARE(registry.create("root/Display", TypeString), int(NoSuchNode));
        QCOMPARE(registry.create("", TypeString), int(NoSuchNode));
        // Missing directories on the way are made and marked StateCreated. The key gets the given
        // type and, being new, no default.
        QCOMPARE(registry.create("root/New/Deeper/level", TypeNumber), int(Ok));
        QCOMPARE(registry.node("root/New")->state(), int(StateCreated));
        QCOMPARE(registry.node("root/New/Deeper")->state(), int(StateCreated));
        auto *level = keyAt(registry, "root/New/Deeper/level");
        QCOMPARE(level->valueType(), int(TypeNumber));
        QVERIFY(!level->hasDefault());
        // A trailing slash makes a directory instead of a key.
        QCOMPARE(registry.create("root/Folder/", TypeString), int(Ok));
        QCOMPARE(registry.node("root/Folder")->type(), int(RegDir));

        // Creating through a key would replace the key and lose its value.
        QCOMPARE(registry.create("root/Display/depth/x", TypeString), int(NoSuchNode));
        // The refused create leaves the key in place.
        QVERIFY(keyAt(registry, "root/Display/depth"));
    }

    void commitAndRevertByState_data()
    {
        // Each row gives the edit kind, the path, whether to commit or revert, whether the node
        // exists afterwards, and its user value when it is a key.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("commit");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("value");

        QTest::newRow("modified key, commit") << "set" << "root/Display/resolution" << true << true << "800x600";
        QTest::newRow("modified key, revert") << "set" << "root/Display/resolution" << false << true << "1024x768";
        QTest::newRow("created key, commit") << "create" << "root/Display/extra" << true << true << "";
        // Reverting a created key still leaves a key with an empty value, while reverting a
        // created directory removes it.
        QTest::newRow("created key, revert") << "create" << "root/Display/extra" << false << true << "";
        QTest::newRow("created dir, commit") << "create" << "root/Display/Extra/" << true << true << "";
        QTest::newRow("created dir, revert") << "create" << "root/Display/Extra/" << false << false << "";
        // Removing a key that has a default and committing resets it to "auto"; reverting brings
        // back the committed "1024x768".
        QTest::newRow("deleted key with default, commit") << "remove" << "root/Display/resolution" << true << true << "auto";
        QTest::newRow("deleted key with default, revert") << "remove" << "root/Display/resolution" << false << true
                                                          << "1024x768";
        // User-made nodes have no default, so a committed removal deletes them.
        QTest::newRow("deleted custom key, commit") << "remove" << "root/Custom/k" << true << false << "";
        QTest::newRow("deleted custom dir, commit") << "remove" << "root/Custom" << true << false << "";
        // A directory from the defaults survives a committed removal, and its keys fall back to
        // their defaults, as the last check shows.
        QTest::newRow("deleted defaults dir, commit") << "remove" << "root/Display" << true << true << "";
    }

    void commitAndRevertByState()
    {
        QFETCH(QString, edit);
        QFETCH(QString, path);
        QFETCH(bool, commit);
        QFETCH(bool, exists);
        QFETCH(QString, value);

        Registry registry;
        fillEdited(registry);
        if (edit == "set")
            QCOMPARE(registry.set(path, "800x600", ParamValue), int(Ok));
        else if (edit == "create")
            QCOMPARE(registry.create(path, TypeString), int(Ok));
        else
            QCOMPARE(registry.remove(path), int(Ok));

        // Commit or revert is applied to the same path that was edited.
        QCOMPARE(commit ? registry.commit(path) : registry.revert(path), int(Ok));
        QCOMPARE(registry.exists(path), exists ? int(Ok) : int(NoSuchNode));
        Node *node = registry.node(path);
        // Every node left standing must end clean, and root must too.
        if (node)
            QCOMPARE(node->state(), int(StateNothing));
        if (auto *key = dynamic_cast<NodeKey *>(node))
            QCOMPARE(key->value(ModeUser), value);
        QCOMPARE(registry.node("root")->state(), int(StateNothing));
        if (edit == "remove" && path == "root/Display")
            QCOMPARE(keyAt(registry, "root/Display/resolution")->value(ModeUser), QStringLiteral("auto"));
    }

    // Each edit is "operation path"; the key's state after them, and its
    // value once root is committed.
    void firstChangeWinsUntilCommit_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("committed");
        const QString resolution = QStringLiteral("root/Display/resolution");
        // A remove after a set leaves the key StateModified, and the commit applies the set value.
        QTest::newRow("remove after set") << QStringList{"set " + resolution, "remove " + resolution} << resolution
                                          << int(StateModified) << "640x480";
        // Removing the directory does not override a set staged below it.
        QTest::newRow("directory removed after a set in it")
            << QStringList{"set " + resolution, "remove root/Display"} << resolution << int(StateModified)
            << "640x480";
        // A set after a remove keeps StateDeleted, so the commit resets the key to "auto".
        QTest::newRow("set after remove") << QStringList{"remove " + resolution, "set " + resolution} << resolution
                                          << int(StateDeleted) << "auto";
        // A remove after a create keeps StateCreated, and the commit leaves a key with an empty
        // value.
        QTest::newRow("remove after create")
            << QStringList{"create root/Display/extra", "remove root/Display/extra"} << "root/Display/extra"
            << int(StateCreated) << "";
    }

    void firstChangeWinsUntilCommit()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, key);
        QFETCH(int, state);
        QFETCH(QString, committed);

        Registry registry;
        TreeBuilder::fillSample(registry);
        for (const QString &edit : std::as_const(edits)) {
            // The text before the first space is the operation; section(' ', 1) takes everything
            // after it as the path.
            const QString operation = edit.section(' ', 0, 0);
            const QString path = edit.section(' ', 1);
            if (operation == "set")
                QCOMPARE(registry.set(path, "640x480", ParamValue), int(Ok));
            else if (operation == "create")
                QCOMPARE(registry.create(path, TypeString), int(Ok));
            else
                QCOMPARE(registry.remove(path), int(Ok));
        }
        Node *node = registry.node(key);
        QVERIFY(node);
        QCOMPARE(node->state(), state);
        // Setting a state directly follows the same rule.
        QCOMPARE(node->setState(StateDeleted), state);
        QCOMPARE(registry.commit("root"), int(Ok));
        QCOMPARE(keyAt(registry, key)->value(ModeUser), committed);
    }

    // Every announcing signal is closed before the next one, and only nodes
    // the commit really inserts or removes are announced.
    void commitPairsItsSignals()
    {
        Registry registry;
        fillEdited(registry);
        // Added and inner are both new, but only Added, the topmost new node, is announced; inner
        // comes in with it.
        registry.create("root/Display/Added/", TypeString);
        registry.create("root/Display/Added/inner", TypeString);
        registry.create("root/Network/alpha", TypeString);
        // Custom is user-made, so its removal is a real removal and is announced.
        registry.remove("root/Custom");
        registry.remove("root/Display/resolution"); // has a default: reset, not removed
        registry.set("root/Display/depth", "32", ParamValue);

        QList<QString> events;
        connect(&registry, &Registry::nodeAboutToBeInserted, this,
                [&](const Node *node) { events << "about to insert " + node->path(); });
        connect(&registry, &Registry::nodeInserted, this, [&] { events << "inserted"; });
        connect(&registry, &Registry::nodeAboutToBeRemoved, this,
                [&](const Node *node) { events << "about to remove " + node->path(); });
        connect(&registry, &Registry::nodeRemoved, this, [&] { events << "removed"; });
        connect(&registry, &Registry::commited, this, [&](const QString &path) { events << "commited " + path; });

        // The empty path commits the whole tree, and the commited signal then reports "root".
        QCOMPARE(registry.commit(""), int(Ok));
        // In this commit the removal comes first, and each about-to signal is closed by its
        // completion before the next one opens. The value change of depth and the reset of
        // resolution announce nothing.
        QCOMPARE(events, (QList<QString>{"about to remove /root/Custom", "removed", "about to insert /root/Display/Added",
                                         "inserted", "about to insert /root/Network/alpha", "inserted",
                                         "commited root"}));
        QCOMPARE(registry.exists("root/Display/Added/inner"), int(Ok));
        QCOMPARE(keyAt(registry, "root/Display/depth")->value(ModeUser), QStringLiteral("32"));
        QCOMPARE(keyAt(registry, "root/Display/resolution")->value(ModeUser), QStringLiteral("auto"));

        events.clear();
        // A second commit with nothing pending emits no signals.
        QCOMPARE(registry.commit("root"), int(Ok));
        QVERIFY(events.isEmpty());

        QSignalSpy removed(&registry, &Registry::nodeRemoved);
        registry.create("root/Gone", TypeString);
        registry.commit("root/Gone");
        registry.remove("root/Gone");
        QCOMPARE(registry.commit("root/Gone"), int(Ok));
        // A committed user node that is removed and then committed emits exactly one nodeRemoved.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(registry.exists("root/Gone"), int(NoSuchNode));
    }

    void defaultsAndCustomNodes()
    {
        Registry registry;
        fillEdited(registry);
        Node *display = registry.node("root/Display");
        QVERIFY(display->hasDefault());
        // Display has defaults, but its committed resolution differs from them, so it is neither
        // default nor custom.
        QVERIFY(!display->isDefault());
        QVERIFY(!display->isCustom());
        // Network has no changes from its defaults and counts as default.
        QVERIFY(registry.node("root/Network")->isDefault());
        Node *custom = registry.node("root/Custom");
        QVERIFY(custom->isCustom());
        QVERIFY(!custom->hasDefault());
        QVERIFY(!custom->isDefault());
        QVERIFY(registry.node("root/Custom/k")->isCustom());

        // Committing "auto" back makes Display default again, so isDefault follows the current
        // values rather than the edit history.
        registry.set("root/Display/resolution", "auto", ParamValue);
        registry.commit("root/Display/resolution");
        QVERIFY(display->isDefault());
    }

    void favourites_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("favourite");

        QTest::newRow("marked key") << "root/Display/resolution" << true;
        QTest::newRow("directory above a marked key") << "root/Display" << true;
        QTest::newRow("unmarked key") << "root/Display/depth" << false;
        QTest::newRow("below a marked directory") << "root/Network/Wifi/ssid" << true;
        // The explicit false on Expert hides turbo even though turbo is marked true.
        QTest::newRow("explicit false hides a true below") << "root/Expert/Tuning/turbo" << false;
        QTest::newRow("directory marked not favourite") << "root/Expert" << false;
        // Nodes the user created count as favourites without any mark.
        QTest::newRow("created by the user") << "root/Custom/k" << true;
        // With no mark on it or above it, a sample directory is not a favourite.
        QTest::newRow("plain directory") << "root/ConnectionType" << false;
    }

    void favourites()
    {
        QFETCH(QString, path);
        QFETCH(bool, favourite);

        Registry registry;
        fillEdited(registry);
        registry.node("root/Display/resolution")->setFavorite(true);
        registry.node("root/Network/Wifi")->setFavorite(true);
        NodeDir *expert = TreeBuilder::dir(registry.node("root"), "Expert");
        expert->setFavorite(false);
        TreeBuilder::key(TreeBuilder::dir(expert, "Tuning"), "turbo", "0")->setFavorite(true);

        QCOMPARE(registry.node(path)->isFavorite(), favourite);
        // children(true) returns only favourites, so it must agree with isFavorite in every row.
        const QList<Node *> shown = registry.node(path)->parent()->children(true);
        QCOMPARE(shown.contains(registry.node(path)), favourite);
    }

    void cloneIsDeepAndUnchanged()
    {
        Registry registry;
        fillEdited(registry);
        registry.set("root/Display/depth", "8", ParamValue);
        registry.node("root/Display")->setFavorite(true);
        // The clone is owned by the unique_ptr and has no parent.
        std::unique_ptr<Node> copy(registry.node("root/Display")->clone());
        // The copy reports StateNothing even though depth has a pending value staged.
        QCOMPARE(copy->state(), int(StateNothing));
        QVERIFY(!copy->parent());
        // favoriteFlag gives the raw mark as a QVariant, here the true set on Display.
        QCOMPARE(copy->favoriteFlag(), QVariant(true));
        auto *resolution = dynamic_cast<NodeKey *>(copy->child("resolution"));
        // The stored, default and pending values all carry over into the copy.
        QCOMPARE(resolution->value(ModeStored), QStringLiteral("1024x768"));
        QCOMPARE(resolution->defaultValue(), QStringLiteral("auto"));
        QCOMPARE(dynamic_cast<NodeKey *>(copy->child("depth"))->pendingValue(), QStringLiteral("8"));
        // The copied children are separate objects from the registry's nodes.
        QVERIFY(copy->child("resolution") != registry.node("root/Display/resolution"));
    }
};

// Runs the slots under a QCoreApplication; the moc include serves the Q_OBJECT class defined in
// this file.
QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
