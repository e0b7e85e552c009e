#pragma once

namespace Tamarin {
class Registry;
}

// Warns when a platform was selected but no defaults came with it, so that a
// user does not take every setting for a custom one without knowing why.
class DefaultsCheck final
{
public:
    static void warnIfMissing(const Tamarin::Registry &registry);
};
