#pragma once

#include <memory>

namespace Tamarin {

class Registry;

// What a profile is checked and compared against: a registry that holds only
// the defaults of the profile's platform and configuration, client kits
// included, as a fresh platform change loads them.
class DefaultsBaseline final
{
public:
    static std::unique_ptr<Registry> of(const Registry &profile);
};

} // namespace Tamarin
