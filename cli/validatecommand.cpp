/*
 * Loads the optional user and group lists, then loads the profile while keeping its raw bytes, and
 * checks those bytes with the validator. The findings print as JSON, as a one-line "clean", or as
 * a count followed by a table. A failure to read a list or the profile returns that read's code,
 * findings give ExitDifferences, and no findings give ExitOk.
 */
#include "validatecommand.h"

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

#include <optional>

using namespace Tamarin;

namespace {

const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Writes JSON instead of text."));
const QCommandLineOption allowCustomOption(QStringLiteral("allow-custom"),
                                           QStringLiteral("Accepts custom settings the platform lacks."));
const QCommandLineOption passwdOption(QStringLiteral("passwd"),
                                      QStringLiteral("The client's user list (passwd format) for owners."),
                                      QStringLiteral("FILE"));
const QCommandLineOption groupOption(QStringLiteral("group"),
                                     QStringLiteral("The client's group list (group format) for groups."),
                                     QStringLiteral("FILE"));

// An unset option leaves list empty and succeeds. A set option emplaces the list before loading,
// so list is engaged even when loading fails.
bool loadList(const QCommandLineParser &parser, const QCommandLineOption &option, std::optional<AccountList> &list)
{
    if (!parser.isSet(option))
        return true;
    list.emplace();
    QString error;
    if (list->load(parser.value(option), error))
        return true;
    // The message names the file as it was given on the command line.
    Console::error(QStringLiteral("%1: cannot read: %2").arg(parser.value(option), error));
    return false;
}

} // namespace

QString ValidateCommand::name() const
{
    return QStringLiteral("validate");
}

QString ValidateCommand::synopsis() const
{
    return QStringLiteral("FILE [--json] [--allow-custom] [--passwd FILE] [--group FILE]");
}

QString ValidateCommand::summary() const
{
    return QStringLiteral("check a profile against its platform (exit 1 with findings)");
}

void ValidateCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOptions({jsonOption, allowCustomOption, passwdOption, groupOption});
}

int ValidateCommand::run(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(QStringLiteral("expects exactly one FILE"));
    std::optional<AccountList> users;
    std::optional<AccountList> groups;
    // The passwd list is read first, and when it fails the group list is never read.
    if (!loadList(parser, passwdOption, users) || !loadList(parser, groupOption, groups))
        return ExitFile;
    Registry registry;
    QByteArray document;
    // The raw bytes let the validator see values as they were written, not as the registry kept
    // them.
    if (const int loaded = ProfileStore::load(arguments.first(), registry, &document); loaded != ExitOk)
        return loaded;

    ProfileValidator validator(registry);
    validator.setAllowCustom(parser.isSet(allowCustomOption));
    // An unset option passes null, so ids are judged by the 65535 range alone.
    validator.setUsers(users ? &*users : nullptr);
    validator.setGroups(groups ? &*groups : nullptr);
    const QList<ValidationFinding> findings = validator.check(document);
    const QString file = ProfileStore::displayName(arguments.first());

    if (parser.isSet(jsonOption)) {
        QJsonArray array;
        for (const ValidationFinding &finding : findings) {
            array.append(QJsonObject{{QStringLiteral("kind"), ValidationFinding::kindName(finding.kind)},
                                     {QStringLiteral("path"), finding.path},
                                     {QStringLiteral("message"), finding.message}});
        }
        // clean is true exactly when there are no findings.
        const QJsonObject object{{QStringLiteral("file"), file},
                                 {QStringLiteral("clean"), findings.isEmpty()},
                                 {QStringLiteral("findings"), array}};
        Console::out() << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    } else if (findings.isEmpty()) {
        Console::out() << file << ": clean\n";
    } else {
        // A single finding reads "1 finding", and any other count uses the plural, for example "3
        // findings".
        Console::out() << file << ": " << findings.size() << (findings.size() == 1 ? " finding\n" : " findings\n");
        TextTable table({QStringLiteral("KIND"), QStringLiteral("PATH"), QStringLiteral("MESSAGE")});
        for (const ValidationFinding &finding : findings)
            table.addRow({ValidationFinding::kindName(finding.kind), finding.path, finding.message});
        table.print(Console::out(), QStringLiteral("  "));
    }
    // Findings give ExitDifferences in every output form, JSON included.
    return findings.isEmpty() ? ExitOk : ExitDifferences;
}
