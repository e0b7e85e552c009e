/*
 * Checks the --version and --config texts and turns them into a Platform built from OR-ed version
 * flags plus a configuration name. The first problem found is reported through error.
 */
#include "platformchoice.h"

#include <tamarin.h>

#include <QStringList>

using namespace Tamarin;

namespace {

constexpr quint32 newestVersion = 0x400;

QString knownVersions()
{
    // The known versions are listed in error messages, with each '/' turned into ', '.
    return Platform::all().versionsString().replace(QLatin1Char('/'), QLatin1String(", "));
}

} // namespace

bool PlatformChoice::parse(const QString &versions, const QString &config, Platform &platform, QString &chosenConfig,
                           QString &error)
{
    if (versions.isEmpty()) {
        error = QStringLiteral("--version is required (one of %1, several joined by '/')").arg(knownVersions());
        return false;
    }
    quint32 flags = 0;
    const QStringList names = versions.split(QLatin1Char('/'));
    // Each '/'-separated name must map to a non-zero flag: '4.4.0/4.3.2' ORs two flags, and one
    // unknown name rejects the whole choice.
    for (const QString &name : names) {
        const quint32 flag = Platform::versionFlag(name);
        if (flag == 0) {
            error = QStringLiteral("unknown OS version '%1' (known: %2)").arg(name, knownVersions());
            return false;
        }
        flags |= flag;
    }
    // The newestVersion bit decides both the default configuration and whether 'standard' is
    // allowed. When several versions are given, one carrying the bit is enough.
    const bool newestIncluded = flags & newestVersion;
    if (config.isEmpty()) {
        chosenConfig = newestIncluded ? QStringLiteral("standard") : QStringLiteral("roro");
    } else if (config != QLatin1String("standard") && config != QLatin1String("roro")) {
        error = QStringLiteral("unknown configuration '%1' (standard or roro)").arg(config);
        return false;
    } else if (config == QLatin1String("standard") && !newestIncluded) {
        error = QStringLiteral("the configuration 'standard' needs OS version 5.0.0; older versions run 'roro'");
        return false;
    } else {
        chosenConfig = config;
    }
    // platform and chosenConfig are written only on paths that passed every check, so on failure
    // the caller's values stay as they were.
    platform = Platform(flags);
    return true;
}
