/*
 * Turns a retarget report into what the command-line tool prints: one word per setting fate, and
 * the outcomes whose fate is not Kept, filtered from settings in their order.
 */
#include "retargetreport.h"

namespace Tamarin {

QString RetargetReport::fateName(SettingFate fate)
{
    switch (fate) {
    case SettingFate::Kept:
        return QStringLiteral("kept");
    case SettingFate::Default:
        return QStringLiteral("default");
    case SettingFate::Reset:
        // Reset prints as "refused", not as its enumerator's own name.
        return QStringLiteral("refused");
    case SettingFate::Dropped:
        return QStringLiteral("dropped");
    case SettingFate::Custom:
        return QStringLiteral("custom");
    }
    // Reached only for a value outside the enumeration: the caller gets an empty string.
    return QString();
}

QList<RetargetReport::SettingOutcome> RetargetReport::changes() const
{
    QList<SettingOutcome> changed;
    for (const SettingOutcome &outcome : settings) {
        if (outcome.fate != SettingFate::Kept)
            changed.append(outcome);
    }
    return changed;
}

} // namespace Tamarin
