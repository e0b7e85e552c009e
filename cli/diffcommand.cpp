#include "diffcommand.h"

#include "console.h"
#include "exitcode.h"
#include "profilestore.h"
#include "texttable.h"

#include <tamarin.h>

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTextStream>

using namespace Tamarin;

namespace {

const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Writes JSON instead of text."));
const QCommandLineOption revealOption(QStringLiteral("reveal"), QStringLiteral("Shows secret values (rc4, crypt)."));

struct Change {
    QString status; // added, removed, changed
    QString path;
    QString before;
    QString after;
};

QMap<QString, Setting> byPath(const QList<Setting> &settings)
{
    QMap<QString, Setting> map;
    for (const Setting &setting : settings)
        map.insert(setting.path, setting);
    return map;
}

// What the other profile has at a path it does not carry: the default, or
// nothing at all.
QString valueIn(const Registry &registry, const QString &path, bool reveal)
{
    const Node *node = SettingLookup::find(registry, path);
    if (!node)
        return QStringLiteral("(absent)");
    if (node->type() != RegKey)
        return QStringLiteral("(directory)");
    const QString value = Setting::fromNode(node).shownValue(reveal);
    return value.isEmpty() ? QStringLiteral("(empty default)") : value + QStringLiteral(" (default)");
}

QString shown(const Setting &setting, bool reveal)
{
    return setting.isDirectory ? QStringLiteral("(directory)") : setting.shownValue(reveal);
}

QList<Change> settingChanges(const Registry &a, const Registry &b, bool reveal)
{
    const QMap<QString, Setting> before = byPath(SettingsSnapshot::changed(a));
    const QMap<QString, Setting> after = byPath(SettingsSnapshot::changed(b));
    QStringList paths = before.keys() + after.keys();
    paths.sort();
    paths.removeDuplicates();
    QList<Change> changes;
    for (const QString &path : std::as_const(paths)) {
        const auto old = before.constFind(path);
        const auto now = after.constFind(path);
        if (old == before.constEnd()) {
            changes.append({QStringLiteral("added"), path, valueIn(a, path, reveal), shown(*now, reveal)});
        } else if (now == after.constEnd()) {
            changes.append({QStringLiteral("removed"), path, shown(*old, reveal), valueIn(b, path, reveal)});
        } else if (old->stored != now->stored || old->isDirectory != now->isDirectory) {
            QString oldText = shown(*old, reveal);
            QString newText = shown(*now, reveal);
            // Two different secrets must not look equal when masked.
            if (oldText == newText)
                newText += QStringLiteral(" (changed)");
            changes.append({QStringLiteral("changed"), path, oldText, newText});
        }
    }
    return changes;
}

QStringList fileDifferences(const AttachedFile &old, const AttachedFile &now)
{
    QStringList differences;
    if (old.kind != now.kind)
        differences << QStringLiteral("kind %1 -> %2").arg(old.kindName(), now.kindName());
    if (old.permissions != now.permissions)
        differences << QStringLiteral("mode %1 -> %2").arg(old.mode(), now.mode());
    if (old.owner != now.owner)
        differences << QStringLiteral("owner %1 -> %2").arg(old.owner).arg(now.owner);
    if (old.group != now.group)
        differences << QStringLiteral("group %1 -> %2").arg(old.group).arg(now.group);
    if (old.target != now.target)
        differences << QStringLiteral("link %1 -> %2").arg(old.target, now.target);
    if (old.content != now.content)
        differences << QStringLiteral("content %1 -> %2").arg(old.details(), now.details());
    return differences;
}

QMap<QString, AttachedFile> filesOf(Registry &registry)
{
    QMap<QString, AttachedFile> map;
    const QList<MFile *> entries = registry.files()->files(ProfileFiles::Attached);
    for (const MFile *entry : entries)
        map.insert(entry->path(), AttachedFile::fromEntry(entry));
    return map;
}

QList<Change> fileChanges(Registry &a, Registry &b)
{
    const QMap<QString, AttachedFile> before = filesOf(a);
    const QMap<QString, AttachedFile> after = filesOf(b);
    QStringList paths = before.keys() + after.keys();
    paths.sort();
    paths.removeDuplicates();
    QList<Change> changes;
    for (const QString &path : std::as_const(paths)) {
        const auto old = before.constFind(path);
        const auto now = after.constFind(path);
        if (old == before.constEnd())
            changes.append({QStringLiteral("added"), path, QString(), now->kindName() + QLatin1Char(' ') + now->details()});
        else if (now == after.constEnd())
            changes.append({QStringLiteral("removed"), path, old->kindName() + QLatin1Char(' ') + old->details(), QString()});
        else if (const QStringList differences = fileDifferences(*old, *now); !differences.isEmpty())
            changes.append({QStringLiteral("changed"), path, QString(), differences.join(QLatin1String("; "))});
    }
    return changes;
}

QJsonArray toJson(const QList<Change> &changes, const QString &beforeName, const QString &afterName)
{
    QJsonArray array;
    for (const Change &change : changes) {
        array.append(QJsonObject{{QStringLiteral("status"), change.status},
                                 {QStringLiteral("path"), change.path},
                                 {beforeName, change.before},
                                 {afterName, change.after}});
    }
    return array;
}

} // namespace

QString DiffCommand::name() const
{
    return QStringLiteral("diff");
}

QString DiffCommand::synopsis() const
{
    return QStringLiteral("A B [--json] [--reveal]");
}

QString DiffCommand::summary() const
{
    return QStringLiteral("compare two profiles (exit 1 when they differ)");
}

void DiffCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOptions({jsonOption, revealOption});
}

int DiffCommand::run(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (arguments.size() != 2)
        return usageError(QStringLiteral("expects two profiles A and B"));
    if (arguments.at(0) == QLatin1String("-") && arguments.at(1) == QLatin1String("-"))
        return usageError(QStringLiteral("only one profile can come from standard input"));
    Registry a;
    if (const int loaded = ProfileStore::load(arguments.at(0), a); loaded != ExitOk)
        return loaded;
    Registry b;
    if (const int loaded = ProfileStore::load(arguments.at(1), b); loaded != ExitOk)
        return loaded;
    const bool reveal = parser.isSet(revealOption);
    const ProfileTarget targetA = ProfileTarget::of(a);
    const ProfileTarget targetB = ProfileTarget::of(b);
    const QList<Change> settings = settingChanges(a, b, reveal);
    const QList<Change> files = fileChanges(a, b);
    const bool equal = targetA == targetB && settings.isEmpty() && files.isEmpty();

    if (parser.isSet(jsonOption)) {
        QJsonObject document{{QStringLiteral("equal"), equal},
                             {QStringLiteral("settings"), toJson(settings, QStringLiteral("old"), QStringLiteral("new"))},
                             {QStringLiteral("files"), toJson(files, QStringLiteral("old"), QStringLiteral("new"))}};
        document.insert(QStringLiteral("target"), targetA == targetB ? QJsonValue()
                                                                     : QJsonObject{{QStringLiteral("old"), targetA.toJson()},
                                                                                   {QStringLiteral("new"), targetB.toJson()}});
        Console::out() << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
        return equal ? ExitOk : ExitDifferences;
    }

    QTextStream &out = Console::out();
    if (equal) {
        out << "no differences\n";
        return ExitOk;
    }
    if (!(targetA == targetB))
        out << "target: " << targetA.text() << " -> " << targetB.text() << '\n';
    if (!settings.isEmpty()) {
        out << "settings:\n";
        TextTable table({QStringLiteral("STATUS"), QStringLiteral("PATH"), QStringLiteral("OLD"), QStringLiteral("NEW")});
        for (const Change &change : settings)
            table.addRow({change.status, change.path, change.before, change.after});
        table.print(out, QStringLiteral("  "));
    }
    if (!files.isEmpty()) {
        out << "files:\n";
        TextTable table({QStringLiteral("STATUS"), QStringLiteral("PATH"), QStringLiteral("DETAILS")});
        for (const Change &change : files)
            table.addRow({change.status, change.path, change.after.isEmpty() ? change.before : change.after});
        table.print(out, QStringLiteral("  "));
    }
    return ExitDifferences;
}
