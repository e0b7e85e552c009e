#pragma once

#include "clientkitcache.h"

class QIODevice;
class QString;

namespace Tamarin {

class AutoUpdateLocator;
class Platform;
class Registry;

// Loads defaults into a registry: the built-in sets and client kits of every
// OS version of its platform, one defaults file, or the kits of a platform.
// Every archive is read once per loader, so one loader serves one operation
// and a kit replaced on disk is seen by the next.
class DefaultsLoader final
{
public:
    // The locator's directory; missing or unknown is worth a warning, and
    // the loading goes on without kits.
    static QString checkedAutoUpdatePath(const AutoUpdateLocator &locator);

    // The defaults of every OS version of the registry's current platform.
    // The first loads straight into the empty registry; each further one is
    // read apart, in the same configuration, and only what both share stays.
    void loadPlatform(Registry &registry, const QString &autoUpdateDir);
    // A client kit when the path ends with ".xar", a plain defaults file
    // otherwise. base and platform matter for kits only.
    void loadSource(Registry &registry, const QString &base, const QString &path, const Platform &platform);
    void loadClientKits(Registry &registry, const QString &base, const Platform &platform);
    // One plain defaults file from an open device; name labels the messages.
    static void loadFile(Registry &registry, QIODevice *device, const QString &name);
    // The built-in set of one OS version alone, without client kits, read in
    // configuration config into an empty registry.
    void loadBuiltInSet(Registry &registry, quint32 versionFlag, const QString &config);

private:
    void loadDefaultSet(Registry &registry, quint32 versionFlag, const QString &autoUpdateDir);
    // The built-in file's record replayed; false when there is no whole
    // record, and its XML is to be read. name labels the messages.
    static bool replayRecord(Registry &registry, const QString &recordPath, const QString &name);
    void loadClientKit(Registry &registry, const QString &base, const QString &path, const Platform &platform);
    void scanPackages(Registry &registry, const QString &base, const QString &directory, const Platform &platform);

    ClientKitCache m_kits;
};

} // namespace Tamarin
