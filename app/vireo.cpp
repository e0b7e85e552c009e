#include "vireo.h"

Vireo *Vireo::instance()
{
    // Created on first use and kept until the process ends: the pages and the
    // quit prompt still reach the registry while the window goes away.
    static Vireo *vireo = new Vireo;
    return vireo;
}

Vireo::Vireo() = default;
