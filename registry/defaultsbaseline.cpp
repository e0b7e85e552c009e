/*
 * Builds a registry that holds only the defaults of a profile's platform and configuration.
 */
#include "defaultsbaseline.h"

#include "registry.h"

namespace Tamarin {

std::unique_ptr<Registry> DefaultsBaseline::of(const Registry &profile)
{
    auto defaults = std::make_unique<Registry>();
    // Set before the platform, because the registry asks its locator for client kits at every
    // platform change.
    defaults->setAutoUpdateLocator(profile.autoUpdateLocator());
    defaults->setPlatform(profile.currentPlatform(), profile.config());
    return defaults;
}

} // namespace Tamarin
