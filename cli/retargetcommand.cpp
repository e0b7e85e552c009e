/*
 * Moves the loaded registry to the platform and configuration chosen by the options, then prints
 * the new target and a table of setting outcomes. Afterwards it warns when a kept connection needs
 * a server that the new platform leaves empty. The registry is changed in place, and nothing here
 * writes it to a file.
 */
#include "retargetcommand.h"

#include "console.h"
#include "defaultscheck.h"
#include "exitcode.h"
#include "platformchoice.h"
#include "texttable.h"

#include <tamarin.h>

#include <QCommandLineParser>
#include <QTextStream>

using namespace Tamarin;

namespace {

const QCommandLineOption versionOption(QStringLiteral("version"),
                                       QStringLiteral("OS versions of the new platform, such as 4.4.0."),
                                       QStringLiteral("V"));
const QCommandLineOption configOption(QStringLiteral("config"),
                                      QStringLiteral("standard or roro (default: the profile's with 5.0.0, else roro)."),
                                      QStringLiteral("C"));

} // namespace

QString RetargetCommand::name() const
{
    return QStringLiteral("retarget");
}

QString RetargetCommand::synopsis() const
{
    return QStringLiteral("FILE --version V [--config C] [-o OUT | -i]");
}

QString RetargetCommand::summary() const
{
    return QStringLiteral("move a profile to another platform and report what changes");
}

void RetargetCommand::addEditOptions(QCommandLineParser &parser) const
{
    parser.addOptions({versionOption, configOption});
}

int RetargetCommand::edit(Registry &registry, const QCommandLineParser &parser, const QStringList &arguments)
{
    // All input comes from options, so any leftover argument is a usage error.
    if (!arguments.isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(arguments.first()));
    // As on the platform page, a move to 5.0.0 keeps the configuration;
    // older versions run "roro".
    QString config = parser.value(configOption);
    // Without --config, the profile's configuration is kept only when the versions parsed from
    // --version include the 5.0.0 flag, tested by a bitwise AND. Otherwise config stays empty for
    // PlatformChoice::parse to settle.
    if (config.isEmpty() && (Platform::versionFlag(QStringLiteral("5.0.0")) & Platform(parser.value(versionOption), {}).versions()))
        config = registry.config();
    Platform platform;
    QString chosenConfig;
    QString error;
    // A bad version or configuration ends as a usage error before the registry is changed.
    if (!PlatformChoice::parse(parser.value(versionOption), config, platform, chosenConfig, error))
        return usageError(error);

    PlatformChange change(registry, platform, chosenConfig);
    // apply must run first, because the defaults check and the report both read its result.
    change.apply();
    DefaultsCheck::warnIfMissing(registry);

    const RetargetReport &retarget = change.report();
    TextTable table({QStringLiteral("CHANGE"), QStringLiteral("PATH"), QStringLiteral("DETAILS")});
    const QList<RetargetReport::SettingOutcome> changes = retarget.changes();
    for (const RetargetReport::SettingOutcome &outcome : changes)
        table.addRow({RetargetReport::fateName(outcome.fate), outcome.before.path, outcome.details});
    report() << "retargeted to " << retarget.to.text() << '\n';
    // The header line always prints, and the table prints only when it has rows.
    if (!table.isEmpty())
        table.print(report());
    const RetargetReport::ConnectionOutcome &connection = retarget.connection;
    // The new platform may read the server from another key than the former.
    if (connection.fate == RetargetReport::ConnectionFate::Kept && connection.after.serverRequired
        && connection.after.server.isEmpty()) {
        const QString type = connection.after.type;
        // The warning names the key the new platform reads, or says it has none when that key's
        // name is empty.
        Console::warning(connection.after.serverKey.isEmpty()
                             ? QStringLiteral("the %1 connection requires a server; the new platform has no server "
                                              "setting for it").arg(type)
                             : QStringLiteral("the %1 connection requires a server; the new platform reads it from %2, "
                                              "which is empty").arg(type, connection.after.serverKey));
    }
    // Warnings leave the exit code alone: an applied retarget returns ExitOk.
    return ExitOk;
}
