/*
 * Finds the auto-update directory by trying, in order, an environment variable, a user setting
 * with the same name, a process-wide fallback and a fixed install folder. The fallback lives in a
 * function-local static that setFallback overwrites, and shared() hands out a single instance
 * created on first use.
 */
#include "systemautoupdatelocator.h"

#include <QDir>
#include <QSettings>

namespace Tamarin {

namespace {

// Null until setFallback is called; every locator in the process reads this one string.
QString &fallbackPath()
{
    static QString path;
    return path;
}

} // namespace

QString SystemAutoUpdateLocator::autoUpdatePath() const
{
    static const char variable[] = "LUMO_AUTO_UPDATE_PATH";
    // A set variable wins even when empty, returning an empty path.
    if (qEnvironmentVariableIsSet(variable))
        return qEnvironmentVariable(variable);
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumotech"),
                             QStringLiteral("AutoUpdate"));
    const QString configured = settings.value(QLatin1String(variable)).toString();
    // An empty setting falls through to the next source.
    if (!configured.isEmpty())
        return configured;
    // Tested for null, not empty: an empty fallback that was set still wins and yields an empty
    // path.
    if (!fallbackPath().isNull())
        return fallbackPath();
    const QDir installed(QStringLiteral("C:\\Program Files (x86)\\Lumotech\\Lumo Pivot Client Service\\auto-update"));
    // A null QString when the folder does not exist.
    return installed.exists() ? installed.path() : QString();
}

void SystemAutoUpdateLocator::setFallback(const QString &path)
{
    fallbackPath() = path;
}

std::shared_ptr<const AutoUpdateLocator> SystemAutoUpdateLocator::shared()
{
    // Created once on first call; every caller shares the same instance.
    static const auto instance = std::make_shared<const SystemAutoUpdateLocator>();
    return instance;
}

} // namespace Tamarin
