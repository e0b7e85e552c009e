#pragma once

#include <QString>

namespace Tamarin {

// Finds the auto-update directory, whose "Packages" folders hold the client
// kits that extend a platform's defaults. A registry asks its locator at
// every platform change; SystemAutoUpdateLocator is the one it starts with.
class AutoUpdateLocator
{
public:
    virtual ~AutoUpdateLocator() = default;

    // The directory, or a null text when none is known.
    virtual QString autoUpdatePath() const = 0;
};

} // namespace Tamarin
