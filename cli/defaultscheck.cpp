/*
 * Returns quietly when the current platform has no versions, or when the registry's "root"
 * directory came from the default sets. Otherwise it warns with the platform's versions and the
 * default-set location, which --defaults can change.
 */
#include "defaultscheck.h"

#include "console.h"

#include <tamarin.h>

using namespace Tamarin;

void DefaultsCheck::warnIfMissing(const Registry &registry)
{
    if (registry.currentPlatform().versions() == 0)
        return;
    const auto *root = dynamic_cast<const NodeDir *>(registry.top()->child(QStringLiteral("root")));
    if (root && root->isFromDefaults())
        return;
    Console::warning(QStringLiteral("no default settings found for %1 in %2 (see --defaults)")
                         .arg(registry.currentPlatform().versionsString(), DefaultSets::location()));
}
