/*
 * Writes a new profile with no settings, for a platform and configuration chosen by
 * PlatformChoice. Unlike the edit commands it reads no input file. It builds a Registry, sets the
 * platform, calls DefaultsCheck::warnIfMissing and saves the result to -o. --version is required,
 * and --config defaults by PlatformChoice's rules.
 */
#include "newcommand.h"

#include "defaultscheck.h"
#include "exitcode.h"
#include "platformchoice.h"
#include "profilestore.h"

#include <tamarin.h>

#include <QCommandLineParser>

namespace {

const QCommandLineOption versionOption(QStringLiteral("version"),
                                       QStringLiteral("OS versions of the platform, such as 5.0.0 or 4.4.0/4.3.2."),
                                       QStringLiteral("V"));
const QCommandLineOption configOption(QStringLiteral("config"),
                                      QStringLiteral("standard or roro (default: standard with 5.0.0, else roro)."),
                                      QStringLiteral("C"));
const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                      QStringLiteral("The profile to write; '-' is standard output."),
                                      QStringLiteral("FILE"));

} // namespace

QString NewCommand::name() const
{
    return QStringLiteral("new");
}

QString NewCommand::synopsis() const
{
    return QStringLiteral("--version V [--config C] -o FILE");
}

QString NewCommand::summary() const
{
    return QStringLiteral("write an empty profile for a platform");
}

void NewCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOptions({versionOption, configOption, outputOption});
}

int NewCommand::run(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(arguments.first()));
    // A missing -o and an empty -o value both fail here; '-' passes and sends the profile to
    // standard output.
    if (parser.value(outputOption).isEmpty())
        return usageError(QStringLiteral("-o FILE is required"));
    Tamarin::Platform platform;
    QString config;
    QString error;
    // parse fills platform and config only on success, and its error text becomes the usage
    // message.
    if (!PlatformChoice::parse(parser.value(versionOption), parser.value(configOption), platform, config, error))
        return usageError(error);
    Tamarin::Registry registry;
    // The platform is set first, because the defaults check inspects the registry as configured.
    registry.setPlatform(platform, config);
    DefaultsCheck::warnIfMissing(registry);
    // The save result is the exit code, so a failed write is the command's failure.
    return ProfileStore::save(registry, parser.value(outputOption));
}
