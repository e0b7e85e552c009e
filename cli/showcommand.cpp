/*
 * Loads one profile, compares it with its platform's defaults and prints the target, the
 * connection, the changed settings and the attached files, either as indented JSON or as aligned
 * text tables. Both forms use the same filtered row list, so they show the same settings. Secrets
 * stay masked unless --reveal is given, and Setting decides how each value is shown.
 */
#include "showcommand.h"

#include "console.h"
#include "exitcode.h"
#include "profilestore.h"
#include "texttable.h"

#include <tamarin.h>

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Tamarin;

namespace {

const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Writes JSON instead of text."));
const QCommandLineOption revealOption(QStringLiteral("reveal"), QStringLiteral("Shows secret values (rc4, crypt)."));

using Status = ComparisonReport::Status;

// The rows a profile's reader cares for: keys, and directories only when
// nothing below them is listed (an empty custom directory, say).
QList<ComparisonReport::SettingChange> listed(const QList<ComparisonReport::SettingChange> &changes)
{
    // Only the next row is examined, so a directory's descendants must come directly after it. For
    // example, "root/a" followed by "root/a/b" drops the directory and keeps the key. "root/a"
    // followed by "root/ab" keeps both, because the added '/' stops a sibling from matching as a
    // prefix.
    QList<ComparisonReport::SettingChange> rows;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const ComparisonReport::SettingChange &change = changes.at(i);
        // A removed change has no after, so its kind is read from before.
        const bool directory = change.after ? change.after->isDirectory : change.before->isDirectory;
        const bool hasRowsBelow = i + 1 < changes.size()
            && changes.at(i + 1).path.startsWith(change.path + QLatin1Char('/'));
        // Removed directories are listed even when rows follow below them, so the removal stays
        // visible.
        if (!directory || change.status == Status::Removed || !hasRowsBelow)
            rows.append(change);
    }
    return rows;
}

QJsonObject settingJson(const ComparisonReport::SettingChange &change, bool reveal)
{
    // Only removed changes read before, and every other status is expected to carry an after
    // setting.
    if (change.status != Status::Removed)
        return change.after->toJson(reveal);
    // A setting of the platform that the profile replaced by another kind.
    QJsonObject object = change.before->toJson(reveal);
    // The value is set to JSON null and removed is added, so a reader can tell a removal apart
    // from a value set to an empty string.
    object.insert(QStringLiteral("value"), QJsonValue());
    object.insert(QStringLiteral("removed"), true);
    return object;
}

} // namespace

QString ShowCommand::name() const
{
    return QStringLiteral("show");
}

QString ShowCommand::synopsis() const
{
    return QStringLiteral("FILE [--json] [--reveal]");
}

QString ShowCommand::summary() const
{
    return QStringLiteral("print the target, the changed settings and the attached files");
}

void ShowCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOptions({jsonOption, revealOption});
}

int ShowCommand::run(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(QStringLiteral("expects exactly one FILE"));
    Registry registry;
    // ProfileStore has already reported any load failure, and its exit code is passed on
    // unchanged.
    if (const int loaded = ProfileStore::load(arguments.first(), registry); loaded != ExitOk)
        return loaded;
    const bool reveal = parser.isSet(revealOption);
    const ComparisonReport report = ProfileComparison::againstDefaults(registry);
    const ProfileTarget &target = report.targetAfter;
    const QList<ComparisonReport::SettingChange> settings = listed(report.settings);

    if (parser.isSet(jsonOption)) {
        QJsonArray settingsArray;
        for (const ComparisonReport::SettingChange &change : settings)
            settingsArray.append(settingJson(change, reveal));
        QJsonArray filesArray;
        for (const ComparisonReport::FileChange &change : report.files)
            filesArray.append(change.after->toJson());
        // connection is written as null when there is none, so the key is always present.
        const QJsonObject document{
            {QStringLiteral("file"), ProfileStore::displayName(arguments.first())},
            {QStringLiteral("target"), target.toJson()},
            {QStringLiteral("connection"),
             report.connectionAfter.isNone() ? QJsonValue() : QJsonValue(report.connectionAfter.toJson())},
            {QStringLiteral("settings"), settingsArray},
            {QStringLiteral("files"), filesArray}};
        Console::out() << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
        return ExitOk;
    }

    QTextStream &out = Console::out();
    TextTable header;
    header.addRow({QStringLiteral("Profile:"), ProfileStore::displayName(arguments.first())});
    // An empty versions string prints as "none".
    header.addRow({QStringLiteral("Target:"), target.versions.isEmpty() ? QStringLiteral("none") : target.versions});
    header.addRow({QStringLiteral("Hardware:"), target.hardware});
    header.addRow({QStringLiteral("Configuration:"), target.config});
    header.addRow({QStringLiteral("Connection:"), report.connectionAfter.text()});
    header.print(out);
    out << "\nSettings (" << settings.size() << "):\n";
    TextTable settingsTable({QStringLiteral("PATH"), QStringLiteral("VALUE"), QStringLiteral("DEFAULT"),
                             QStringLiteral("TYPE")});
    for (const ComparisonReport::SettingChange &change : settings) {
        if (change.status == Status::Removed) {
            // A removed row shows "(removed)" as its value, with the default and type taken from
            // before.
            settingsTable.addRow({change.path, QStringLiteral("(removed)"), change.before->shownDefault(),
                                  change.before->type});
        } else {
            const Setting &setting = *change.after;
            settingsTable.addRow({setting.path, setting.shownValue(reveal), setting.shownDefault(), setting.type});
        }
    }
    // An empty table is skipped, but its counted heading still prints, for example "Settings
    // (0):".
    if (!settings.isEmpty())
        settingsTable.print(out, QStringLiteral("  "));
    out << "\nFiles (" << report.files.size() << "):\n";
    TextTable filesTable({QStringLiteral("PATH"), QStringLiteral("KIND"), QStringLiteral("MODE"), QStringLiteral("OWNER"),
                          QStringLiteral("GROUP"), QStringLiteral("DETAILS")});
    for (const ComparisonReport::FileChange &change : report.files) {
        const AttachedFile &file = *change.after;
        // Owner and group print as numeric ids.
        filesTable.addRow({file.path, file.kindName(), file.mode(), QString::number(file.owner),
                           QString::number(file.group), file.details()});
    }
    if (!report.files.isEmpty())
        filesTable.print(out, QStringLiteral("  "));
    return ExitOk;
}
