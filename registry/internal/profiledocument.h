#pragma once

#include "profilereadresult.h"
#include "registry.h"

class QFileDevice;
class QIODevice;
class QXmlStreamWriter;

namespace Tamarin {

// The profile document of a registry: written into a stream, saved to a
// file, read and laid over the registry. The registry around it announces
// the resets and records the profile's path.
class ProfileDocument final
{
public:
    static void write(const Registry &registry, QXmlStreamWriter &writer, ContentMode contentMode,
                      ProfileLayout layout);
    // Opens file when it is not open and writes the whole document; a
    // QSaveFile is committed only then. False when nothing was saved.
    static bool save(const Registry &registry, QFileDevice *file, ContentMode contentMode);
    // What was applied before an error stays applied; the error is reported
    // as a critical "Error" with its message.
    static ProfileReadResult read(Registry &registry, QIODevice *device, bool keepPlatform);
};

} // namespace Tamarin
