// The built-in default registries, loaded the way the editor loads them:
// every OS version alone in both configurations, and every version merged
// with its neighbour.

#include <defaultsetresources.h>
#include <tamarin.h>

#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <limits>

using namespace Tamarin;

namespace {

// Loads each built-in default set into a Registry, for one OS version or two neighbouring ones, in
// the standard or roro configuration, and checks what it finds. A message handler installed in
// initTestCase collects warnings and criticals into g_messages, which init clears before each test
// function and data row, so any load that logs one fails. surveyRoot walks the tree below root
// recursively into a Census of counts, defaults, list labels and faults, and connectionTypeFaults
// checks each type under root/ConnectionType. The tests then hold these results against fixed
// minimums, ratios and name lists per version.
QStringList g_messages;
// Kept so that messages not recorded still reach the handler that was there before, and so that
// cleanupTestCase can restore it.
QtMessageHandler g_previousHandler = nullptr;

// Loading a set must stay silent: a warning means a missing file, a parse
// error or an unknown parameter.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Debug and info messages pass through to the previous handler and never fail a test; only
    // warnings and criticals are collected.
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_messages << text;
    else if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Ordered newest first: neighboursMerge_data pairs each entry with the next one, and
// everySetLoadsCleanly gives the first entry higher minimums. 4.3.1 has no row in
// connectionTypesPerVersion_data.
const QStringList kVersions = {"5.0.0", "4.4.0", "4.3.2", "4.3.1", "4.3.0", "4.2.0",
                               "4.1.2", "4.1.1", "4.1.0", "4.0.1", "4.0.0"};

// The flags of all names are ORed, so two names give one platform covering both versions, as
// neighboursMerge needs.
Platform platformOf(const QStringList &versionNames)
{
    quint32 flags = 0;
    for (const QString &name : versionNames)
        flags |= Platform::versionFlag(name);
    return Platform(flags);
}

// What is wrong with a key's default, or an empty text.
QString defaultFault(const NodeKey &key)
{
    // Returns an empty string when the default is fine. The checks run in order and the first
    // failure wins: null default, retired key, type, then regexp. For example, a TypeError key
    // with an empty default and an empty regexp yields no fault.
    const QString value = key.defaultValue();
    if (value.isNull())
        return QStringLiteral("no default");
    // A retired key accepts no text at all, not even the empty one; it only
    // carries the empty default that every declared key gets.
    if (key.valueType() == TypeError)
        return value.isEmpty() && key.regexp().isEmpty() ? QString() : QStringLiteral("retired key with a default");
    if (!ValueValidator::acceptsType(key.valueType(), value))
        return QStringLiteral("default %1 refused by type %2").arg(value, Vocabulary::valueTypeName(key.valueType()));
    if (!ValueValidator::acceptsRegexp(key.valueType(), key.regexp(), value))
        return QStringLiteral("default %1 refused by %2").arg(value, key.regexp());
    return {};
}

// Filled by a single walk of one registry; faults collect every problem rather than stopping at
// the first.
struct Census
{
    int keys = 0;
    int dirs = 0;
    int favourites = 0;
    QHash<QString, QString> defaults; // key path -> default
    QSet<QString> listLabels;         // the labels proposed for new entries of every list
    QStringList faults;
};

// Every child, key or directory, must have a description. Keys are counted and checked but not
// descended into; every other child counts as a directory and is walked recursively.
void survey(const Node *dir, Census &census)
{
    for (const Node *child : dir->children()) {
        const QString path = child->path();
        if (child->description().isEmpty())
            census.faults << path + QStringLiteral(": no description");
        if (child->type() == RegKey) {
            const auto *key = static_cast<const NodeKey *>(child);
            ++census.keys;
            if (key->isFavorite())
                ++census.favourites;
            census.defaults.insert(path, key->defaultValue());
            const QString fault = defaultFault(*key);
            if (!fault.isEmpty())
                census.faults << path + QStringLiteral(": ") + fault;
            continue;
        }
        ++census.dirs;
        // Only list directories propose a name for a new entry, so only they add to listLabels;
        // duplicates across lists collapse in the set.
        if (dynamic_cast<const UuidDir *>(child)) {
            QString label;
            // The proposed name comes back through label; the return value is not used.
            child->newChildName(RegDir, label);
            census.listLabels.insert(label);
        }
        survey(child, census);
    }
}

// A missing root becomes a fault instead of a null dereference, leaving every count at zero.
Census surveyRoot(const Registry &registry)
{
    Census census;
    const Node *root = registry.node(NodePath("root"));
    if (!root)
        census.faults << QStringLiteral("no root directory");
    else
        survey(root, census);
    return census;
}

// A key's value is read as the first name that list returns with ParamValue, the smallest in QMap
// order. A failed lookup and an empty list both give a null string, so callers see a missing value
// as empty.
QString firstValue(const Registry &registry, const QString &path)
{
    QMap<QString, _RegNodeType> map;
    if (registry.list(NodePath(path), map, ParamValue) != Ok || map.isEmpty())
        return QString();
    return map.firstKey();
}

// The result of list is not checked; if it adds nothing, the list is empty. QMap keys come sorted,
// which the alphabetical lists in connectionTypesPerVersion_data rely on.
QStringList connectionTypes(const Registry &registry)
{
    QMap<QString, _RegNodeType> map;
    registry.list(NodePath("root/ConnectionType"), map, ParamValue);
    return map.keys();
}

// A connection type the default-connection page can use: a label, a server
// requirement, and a connection template with a label and, unless the type
// needs no server, a place for the server.
QStringList connectionTypeFaults(const Registry &registry)
{
    QStringList faults;
    const QStringList types = connectionTypes(registry);
    if (types.isEmpty())
        faults << QStringLiteral("no connection type");
    for (const QString &type : types) {
        const QString base = QStringLiteral("root/ConnectionType/") + type;
        if (firstValue(registry, base + "/coreSettings/label").isEmpty())
            faults << type + QStringLiteral(": no label");
        const QString required = firstValue(registry, base + "/coreSettings/serverRequired");
        // A missing serverRequired reads as empty and is reported as ''.
        if (!QStringList{"required", "optional", "unused"}.contains(required))
            faults << type + QStringLiteral(": serverRequired is '%1'").arg(required);

        const auto *list = dynamic_cast<const UuidDir *>(registry.node(NodePath(base + "/connections")));
        // A null list, because connections is not a UuidDir, and a list without a template both
        // end in the same fault.
        const UuidDefaultsDir *entry = list ? list->templateDir() : nullptr;
        if (!entry) {
            faults << type + QStringLiteral(": connections is no list");
            continue;
        }
        if (!entry->child("label"))
            faults << type + QStringLiteral(": connections have no label");

        // When serverSetting exists, its value must name a key holding the server, and the
        // template needs no server key of its own. Without it, only a type whose server is unused
        // may lack a server, address or broker key.
        if (registry.exists(NodePath(base + "/coreSettings/serverSetting")) == Ok) {
            const Node *server = registry.node(NodePath(firstValue(registry, base + "/coreSettings/serverSetting")));
            if (!server || server->type() != RegKey)
                faults << type + QStringLiteral(": serverSetting names no key");
        } else if (required != QLatin1String("unused") && !entry->child("server") && !entry->child("address")
                   && !entry->child("broker")) {
            faults << type + QStringLiteral(": connections have no server key");
        }
    }
    // The reference must exist as a key and start empty; a set whose default names a connection
    // fails.
    const Node *reference = registry.node(NodePath("root/ConnectionManager/defaultConnection"));
    if (!reference || reference->type() != RegKey || !static_cast<const NodeKey *>(reference)->defaultValue().isEmpty())
        faults << QStringLiteral("root/ConnectionManager/defaultConnection missing or not empty");
    return faults;
}

} // namespace

class TestDefaultSets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void everySetLoadsCleanly_data();
    void everySetLoadsCleanly();
    void neighboursMerge_data();
    void neighboursMerge();
    void connectionTypesPerVersion_data();
    void connectionTypesPerVersion();
    void roroLocksTheClientDown();
    void everyKindOfListOccurs();

private:
    QTemporaryDir m_autoUpdate; // an empty auto-update directory: no client kits, no warning
};

// The handler is installed last, so anything initDefaultSets logs is not recorded. The environment
// variable is set before any Registry in the tests loads a set.
void TestDefaultSets::initTestCase()
{
    initDefaultSets();
    QVERIFY(m_autoUpdate.isValid());
    qputenv("LUMO_AUTO_UPDATE_PATH", QFile::encodeName(m_autoUpdate.path()));
    g_previousHandler = qInstallMessageHandler(recordMessage);
}

void TestDefaultSets::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

void TestDefaultSets::init()
{
    g_messages.clear();
}

void TestDefaultSets::everySetLoadsCleanly_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("config");
    QTest::addColumn<int>("minKeys");
    QTest::addColumn<int>("minDirs");
    // Two rows per version: for example "5.0.0 standard" needs at least 1500 keys and 300
    // directories, "4.0.0 standard" 600 and 150, and every roro row 300 and 90.
    for (const QString &version : kVersions) {
        const bool newest = version == kVersions.first();
        QTest::addRow("%s standard", qPrintable(version))
            << version << QStringLiteral("standard") << (newest ? 1500 : 600) << (newest ? 300 : 150);
        // The locked configuration drops whole connection types, so it is
        // smaller, but still a full registry.
        QTest::addRow("%s roro", qPrintable(version)) << version << QStringLiteral("roro") << 300 << 90;
    }
}

void TestDefaultSets::everySetLoadsCleanly()
{
    QFETCH(QString, version);
    QFETCH(QString, config);
    QFETCH(int, minKeys);
    QFETCH(int, minDirs);

    Registry registry;
    // setPlatform performs the load, so any warning it logs is already in g_messages on the next
    // line.
    registry.setPlatform(platformOf({version}), config);
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(QLatin1Char('\n'))));

    const Census census = surveyRoot(registry);
    // Only the first 20 faults are printed, to keep the failure message readable.
    QVERIFY2(census.faults.isEmpty(), qPrintable(census.faults.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY2(census.keys >= minKeys, qPrintable(QString::number(census.keys)));
    QVERIFY2(census.dirs >= minDirs, qPrintable(QString::number(census.dirs)));
    // About one setting in ten is among the most used ones shown first.
    QVERIFY2(census.favourites * 20 >= census.keys && census.favourites * 4 <= census.keys,
             qPrintable(QStringLiteral("%1 favourites of %2 keys").arg(census.favourites).arg(census.keys)));

    const QStringList faults = connectionTypeFaults(registry);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestDefaultSets::neighboursMerge_data()
{
    QTest::addColumn<QString>("newer");
    QTest::addColumn<QString>("older");
    QTest::addColumn<int>("minSharePercent");
    // Stops one short of the end, giving ten pairs, each version with the next older one.
    for (qsizetype i = 0; i + 1 < kVersions.size(); ++i) {
        const QString newer = kVersions.at(i), older = kVersions.at(i + 1);
        // 4.3.2 loads the set of 4.3.1, so that pair loses nothing.
        const int share = newer == QLatin1String("4.3.2") ? 100 : 85;
        QTest::addRow("%s+%s", qPrintable(newer), qPrintable(older)) << newer << older << share;
    }
}

void TestDefaultSets::neighboursMerge()
{
    QFETCH(QString, newer);
    QFETCH(QString, older);
    QFETCH(int, minSharePercent);

    // The smaller of the two single-version key counts is the baseline. Warnings from these loads
    // also count, since g_messages is only checked after the merged load.
    int smallerAlone = std::numeric_limits<int>::max();
    for (const QString &version : {newer, older}) {
        Registry alone;
        alone.setPlatform(platformOf({version}), QStringLiteral("standard"));
        smallerAlone = std::min(smallerAlone, surveyRoot(alone).keys);
    }

    Registry registry;
    registry.setPlatform(platformOf({newer, older}), QStringLiteral("standard"));
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(QLatin1Char('\n'))));

    const Census census = surveyRoot(registry);
    QVERIFY2(census.faults.isEmpty(), qPrintable(census.faults.mid(0, 20).join(QLatin1Char('\n'))));
    // Neighbouring versions share most of their settings, so a platform of
    // both still offers nearly everything.
    QVERIFY2(census.keys * 100 >= smallerAlone * minSharePercent,
             qPrintable(QStringLiteral("%1 of %2 keys survive").arg(census.keys).arg(smallerAlone)));
    const QStringList faults = connectionTypeFaults(registry);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestDefaultSets::connectionTypesPerVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("types");
    const QStringList first = {"ica", "iceweasel", "pnagent", "rdesktop", "telnet", "view", "xen"};
    const QStringList pivot411 = {"freerdp", "ica", "iceweasel", "pixl", "pnagent", "view", "xen"};
    const QStringList pivot43 = {"firefox", "freerdp", "pixl", "seat", "ssh", "view", "xen"};
    QTest::newRow("4.0.0") << "4.0.0" << first;
    QTest::newRow("4.0.1") << "4.0.1" << first;
    QTest::newRow("4.1.0") << "4.1.0" << QStringList{"ica", "iceweasel", "pixl", "pnagent", "rdesktop", "view", "xen"};
    QTest::newRow("4.1.1") << "4.1.1" << pivot411;
    QTest::newRow("4.1.2") << "4.1.2" << pivot411;
    QTest::newRow("4.2.0") << "4.2.0" << QStringList{"firefox", "freerdp", "pixl", "pnagent", "seat", "view", "xen"};
    QTest::newRow("4.3.0") << "4.3.0" << pivot43;
    QTest::newRow("4.3.2") << "4.3.2" << pivot43;
    QTest::newRow("4.4.0") << "4.4.0" << pivot43;
    QTest::newRow("5.0.0") << "5.0.0"
                           << QStringList{"custom", "firefox", "freerdp", "seat", "ssh", "telnet", "termx", "view",
                                          "xdmcp", "xen"};
}

void TestDefaultSets::connectionTypesPerVersion()
{
    QFETCH(QString, version);
    QFETCH(QStringList, types);

    Registry registry;
    registry.setPlatform(platformOf({version}), QStringLiteral("standard"));
    // The list comparison depends on order; the expected lists are written in the sorted order
    // connectionTypes returns.
    QCOMPARE(connectionTypes(registry), types);
}

void TestDefaultSets::roroLocksTheClientDown()
{
    Registry standard, roro;
    standard.setPlatform(platformOf({"5.0.0"}), QStringLiteral("standard"));
    roro.setPlatform(platformOf({"5.0.0"}), QStringLiteral("roro"));
    const Census open = surveyRoot(standard), locked = surveyRoot(roro);

    // A zero client runs only the four remote session types.
    const QSet<QString> zeroClientTypes = {"firefox", "freerdp", "view", "xen"};
    const QStringList lockedTypes = connectionTypes(roro);
    // Compared as sets, so the order of the types does not matter here.
    QCOMPARE(QSet<QString>(lockedTypes.cbegin(), lockedTypes.cend()), zeroClientTypes);

    int differences = 0;
    // A key counts as different when roro lacks it or gives it another default; keys that only
    // roro has are not counted.
    for (auto it = open.defaults.cbegin(); it != open.defaults.cend(); ++it) {
        if (!locked.defaults.contains(it.key()) || locked.defaults.value(it.key()) != it.value())
            ++differences;
    }
    QVERIFY2(differences >= 50, qPrintable(QString::number(differences)));
    QCOMPARE(firstValue(standard, "root/security/firewall/enabled"), QStringLiteral("0"));
    QCOMPARE(firstValue(roro, "root/security/firewall/enabled"), QStringLiteral("1"));
}

void TestDefaultSets::everyKindOfListOccurs()
{
    QSet<QString> labels;
    // The labels of all versions are united, so each kind of list needs to appear in only one
    // version.
    for (const QString &version : kVersions) {
        Registry registry;
        registry.setPlatform(platformOf({version}), QStringLiteral("standard"));
        labels.unite(surveyRoot(registry).listLabels);
    }
    // Each label must be proposed by at least one list directory in at least one version; any
    // extra labels are allowed.
    for (const char *label : {"New connection", "New profile", "New printer", "New shortcut", "New device", "New UUID"})
        QVERIFY2(labels.contains(QLatin1String(label)), label);
}

QTEST_GUILESS_MAIN(TestDefaultSets)
#include "tst_defaultsets.moc"
