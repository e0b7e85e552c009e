/*
 * Describes the platform versions, hardware and configuration a profile targets, taken from a
 * registry, either as translated text or as a JSON object whose slash-separated strings become
 * arrays.
 */
#include "profiletarget.h"

#include "platform.h"
#include "registry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace Tamarin {

ProfileTarget ProfileTarget::of(const Registry &registry)
{
    const Platform platform = registry.currentPlatform();
    return {platform.versionsString(), platform.hardwareString(), registry.config()};
}

// In the editor's language; rirezav-profile loads no translation, so its
// output stays English.
QString ProfileTarget::text() const
{
    // With neither versions nor hardware known, only the configuration shows; missing versions
    // alone show as "?".
    if (versions.isEmpty() && hardware.isEmpty())
        return QCoreApplication::translate("Tamarin::ProfileTarget", "none (%1)").arg(config);
    return QCoreApplication::translate("Tamarin::ProfileTarget", "%1 (%2) on %3")
        .arg(versions.isEmpty() ? QStringLiteral("?") : versions, config, hardware);
}

QJsonObject ProfileTarget::toJson() const
{
    const auto list = [](const QString &text) {
        // An empty string gives an empty array, not the one empty element that splitting alone
        // would give.
        return QJsonArray::fromStringList(text.isEmpty() ? QStringList() : text.split(QLatin1Char('/')));
    };
    return {{QStringLiteral("versions"), list(versions)},
            {QStringLiteral("hardware"), list(hardware)},
            {QStringLiteral("config"), config}};
}

} // namespace Tamarin
