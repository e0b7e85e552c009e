// libFuzzer target: the client-kit reader on one archive file, through the
// registry's kit loader (open, extract "defaults", read it as defaults).
#include "fuzzenvironment.h"

#include <registry.h>
#include <internal/xarlight.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::setUp();
    // One file per process: the archive reader works on a path.
    static const QString directory = QDir::tempPath() + QStringLiteral("/xarlight-fuzz-")
        + QString::number(QCoreApplication::applicationPid());
    static const bool made = QDir().mkpath(directory + QStringLiteral("/Packages"));
    if (!made)
        return 0;
    const QString path = directory + QStringLiteral("/Packages/kit.xar");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    Tamarin::XarLight archive(path);
    if (archive.open()) {
        QString text;
        archive.extractSubdocument(QStringLiteral("defaults"), text);
        archive.extractSubdocument(QStringLiteral("signature"), text);
        archive.close();
    }
    Tamarin::Registry registry;
    registry.loadDefaults(directory, path, Tamarin::Platform(0x200));
    return 0;
}
