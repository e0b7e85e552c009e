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
    Tamarin::Registry registry;
    if (const int loaded = ProfileStore::load(arguments.first(), registry); loaded != ExitOk)
        return loaded;
    const bool reveal = parser.isSet(revealOption);
    const ProfileTarget target = ProfileTarget::of(registry);
    const QList<Setting> settings = SettingsSnapshot::changed(registry);
    const QList<Tamarin::MFile *> entries = registry.files()->files(Tamarin::ProfileFiles::Attached);

    if (parser.isSet(jsonOption)) {
        QJsonArray settingsArray;
        for (const Setting &setting : settings)
            settingsArray.append(setting.toJson(reveal));
        QJsonArray filesArray;
        for (const Tamarin::MFile *entry : entries)
            filesArray.append(AttachedFile::fromEntry(entry).toJson());
        const QJsonObject document{{QStringLiteral("file"), ProfileStore::displayName(arguments.first())},
                                   {QStringLiteral("target"), target.toJson()},
                                   {QStringLiteral("settings"), settingsArray},
                                   {QStringLiteral("files"), filesArray}};
        Console::out() << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
        return ExitOk;
    }

    QTextStream &out = Console::out();
    TextTable header;
    header.addRow({QStringLiteral("Profile:"), ProfileStore::displayName(arguments.first())});
    header.addRow({QStringLiteral("Target:"), target.versions.isEmpty() ? QStringLiteral("none") : target.versions});
    header.addRow({QStringLiteral("Hardware:"), target.hardware});
    header.addRow({QStringLiteral("Configuration:"), target.config});
    header.print(out);
    out << "\nSettings (" << settings.size() << "):\n";
    TextTable settingsTable({QStringLiteral("PATH"), QStringLiteral("VALUE"), QStringLiteral("DEFAULT"),
                             QStringLiteral("TYPE")});
    for (const Setting &setting : settings)
        settingsTable.addRow({setting.path, setting.shownValue(reveal), setting.shownDefault(), setting.type});
    if (!settings.isEmpty())
        settingsTable.print(out, QStringLiteral("  "));
    out << "\nFiles (" << entries.size() << "):\n";
    TextTable filesTable({QStringLiteral("PATH"), QStringLiteral("KIND"), QStringLiteral("MODE"), QStringLiteral("OWNER"),
                          QStringLiteral("GROUP"), QStringLiteral("DETAILS")});
    for (const Tamarin::MFile *entry : entries) {
        const AttachedFile file = AttachedFile::fromEntry(entry);
        filesTable.addRow({file.path, file.kindName(), file.mode(), QString::number(file.owner),
                           QString::number(file.group), file.details()});
    }
    if (!entries.isEmpty())
        filesTable.print(out, QStringLiteral("  "));
    return ExitOk;
}
