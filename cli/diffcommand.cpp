/*
 * Loads two profiles, compares them with ProfileComparison and prints the ComparisonReport either
 * as one indented JSON document or as text tables. It returns ExitOk when they are equal and
 * ExitDifferences otherwise. The helpers turn each change into the texts both outputs need:
 * settingTexts fills setting rows in both formats, fileDetails only the text table, and fileJson
 * the JSON file objects. Secret values are masked unless --reveal is given, and that flag is
 * passed into every shownValue call.
 */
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
#include <QTextStream>

using namespace Tamarin;

namespace {

const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Writes JSON instead of text."));
const QCommandLineOption revealOption(QStringLiteral("reveal"), QStringLiteral("Shows secret values (rc4, crypt)."));

using Status = ComparisonReport::Status;

// A directory has no value of its own, so a fixed marker fills its column.
QString shown(const Setting &setting, bool reveal)
{
    return setting.isDirectory ? QStringLiteral("(directory)") : setting.shownValue(reveal);
}

// What a profile has at a path it does not carry: the default, or nothing
// at all.
QString notCarried(const std::optional<Setting> &setting, bool reveal)
{
    if (!setting)
        return QStringLiteral("(absent)");
    if (setting->isDirectory)
        return QStringLiteral("(directory)");
    const QString value = setting->shownValue(reveal);
    // An empty default gets its own marker so the column is never blank; a default of 10 prints as
    // '10 (default)'.
    return value.isEmpty() ? QStringLiteral("(empty default)") : value + QStringLiteral(" (default)");
}

// The old and new texts of a setting's row.
QStringList settingTexts(const ComparisonReport::SettingChange &change, bool reveal)
{
    // Added rows take the old side from notCarried, since before may hold a default or nothing;
    // Removed rows mirror that with after. The carried side is dereferenced unchecked, so the
    // report must fill it for these statuses.
    switch (change.status) {
    case Status::Added:
        return {notCarried(change.before, reveal), shown(*change.after, reveal)};
    case Status::Removed:
        return {shown(*change.before, reveal), notCarried(change.after, reveal)};
    case Status::Changed:
        break;
    }
    // Changed rows dereference both sides. When both masked texts print alike, the new column
    // gains ' (changed)'; two different secrets that show the same mask would otherwise look
    // unchanged.
    const QString oldText = shown(*change.before, reveal);
    const QString newText = shown(*change.after, reveal);
    // Two different secrets must not look equal when masked.
    return {oldText, oldText == newText ? newText + QStringLiteral(" (changed)") : newText};
}

QString fileDetails(const ComparisonReport::FileChange &change)
{
    switch (change.status) {
    case Status::Added:
        return change.after->summary();
    case Status::Removed:
        return change.before->summary();
    case Status::Changed:
        break;
    }
    // A changed file's differencesTo list is joined with '; ' into a single DETAILS cell.
    return change.before->differencesTo(*change.after).join(QLatin1String("; "));
}

QJsonValue fileJson(const std::optional<AttachedFile> &file)
{
    // A side without a file becomes JSON null rather than an empty object.
    return file ? QJsonValue(file->toJson()) : QJsonValue();
}

QJsonObject connectionJson(const ComparisonReport &report)
{
    // A connection for which isNone is true is written as null, in the same way as a missing file.
    const auto state = [](const ConnectionState &connection) {
        return connection.isNone() ? QJsonValue() : QJsonValue(connection.toJson());
    };
    return {{QStringLiteral("old"), state(report.connectionBefore)},
            {QStringLiteral("new"), state(report.connectionAfter)}};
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
    // Exactly two positional arguments are accepted, where '-' selects standard input. Both cannot
    // be '-', because only one profile can be read from that stream.
    if (arguments.size() != 2)
        return usageError(QStringLiteral("expects two profiles A and B"));
    if (arguments.at(0) == QLatin1String("-") && arguments.at(1) == QLatin1String("-"))
        return usageError(QStringLiteral("only one profile can come from standard input"));
    Registry a;
    // A load failure returns ProfileStore's exit code unchanged, before anything is printed.
    if (const int loaded = ProfileStore::load(arguments.at(0), a); loaded != ExitOk)
        return loaded;
    Registry b;
    if (const int loaded = ProfileStore::load(arguments.at(1), b); loaded != ExitOk)
        return loaded;
    const bool reveal = parser.isSet(revealOption);
    const ComparisonReport report = ProfileComparison::between(a, b);
    // equal sets the exit code in both output formats.
    const bool equal = report.isEqual();

    if (parser.isSet(jsonOption)) {
        QJsonArray settings;
        for (const ComparisonReport::SettingChange &change : report.settings) {
            const QStringList texts = settingTexts(change, reveal);
            settings.append(QJsonObject{{QStringLiteral("status"), ComparisonReport::statusName(change.status)},
                                        {QStringLiteral("path"), change.path},
                                        {QStringLiteral("old"), texts.at(0)},
                                        {QStringLiteral("new"), texts.at(1)}});
        }
        // A file's states are whole objects, as show --json gives them.
        QJsonArray files;
        for (const ComparisonReport::FileChange &change : report.files) {
            files.append(QJsonObject{{QStringLiteral("status"), ComparisonReport::statusName(change.status)},
                                     {QStringLiteral("path"), change.path},
                                     {QStringLiteral("old"), fileJson(change.before)},
                                     {QStringLiteral("new"), fileJson(change.after)}});
        }
        // The target and connection keys are always present and are null when unchanged, so a
        // reader of the JSON never has to test whether they exist.
        QJsonObject document{{QStringLiteral("equal"), equal},
                             {QStringLiteral("settings"), settings},
                             {QStringLiteral("files"), files}};
        document.insert(QStringLiteral("target"),
                        report.targetChanged() ? QJsonObject{{QStringLiteral("old"), report.targetBefore.toJson()},
                                                             {QStringLiteral("new"), report.targetAfter.toJson()}}
                                               : QJsonValue());
        document.insert(QStringLiteral("connection"),
                        report.connectionChanged() ? QJsonValue(connectionJson(report)) : QJsonValue());
        Console::out() << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
        return equal ? ExitOk : ExitDifferences;
    }

    QTextStream &out = Console::out();
    if (equal) {
        out << "no differences\n";
        return ExitOk;
    }
    if (report.targetChanged())
        out << "target: " << report.targetBefore.text() << " -> " << report.targetAfter.text() << '\n';
    if (!report.settings.isEmpty()) {
        out << "settings:\n";
        // Each section is printed only when it has rows, with the table indented two spaces under
        // its heading.
        TextTable table({QStringLiteral("STATUS"), QStringLiteral("PATH"), QStringLiteral("OLD"), QStringLiteral("NEW")});
        for (const ComparisonReport::SettingChange &change : report.settings)
            table.addRow(QStringList{ComparisonReport::statusName(change.status), change.path} + settingTexts(change, reveal));
        table.print(out, QStringLiteral("  "));
    }
    if (!report.files.isEmpty()) {
        out << "files:\n";
        TextTable table({QStringLiteral("STATUS"), QStringLiteral("PATH"), QStringLiteral("DETAILS")});
        for (const ComparisonReport::FileChange &change : report.files)
            table.addRow({ComparisonReport::statusName(change.status), change.path, fileDetails(change)});
        table.print(out, QStringLiteral("  "));
    }
    // Reaching this line means the report was not equal, even when only the target or the
    // connection changed and both tables were skipped.
    return ExitDifferences;
}
