#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class XarWriter;

namespace Tamarin {
class Registry;
}

// Generates the data the benchmarks run on, at a chosen size, so that no
// benchmark data is kept in the repository.
class BenchData final
{
public:
    // The defaults files that setPlatform loads for one OS version, in order.
    static QStringList defaultFiles(quint32 versionFlag);

    // Writes 5.0.0's built-in set below location in the layout DefaultSets
    // reads, each component's tree repeated `copies` times (below
    // root/scale1 ... root/scaleN), so that the defaults grow while every
    // directory keeps its shape.
    static bool writeScaledDefaults(const QString &location, int copies);

    // Gives the registry `keys` settings that differ from the defaults, in
    // directories of a hundred keys, and `files` attached files of `fileSize`
    // pseudo-random bytes.
    static void addProfileWork(Tamarin::Registry &registry, int keys, int files, qsizetype fileSize);

    // How the changed keys of a large profile are laid out: all in one
    // directory, or in directories of twenty keys three levels below it.
    enum class Layout { Flat, Nested };
    // Gives the registry `keys` new keys below root/Bench, each with a value
    // of its own.
    static void addChangedKeys(Tamarin::Registry &registry, int keys, Layout layout);

    // Writes a 5.0.0 profile with `keys` changed keys (and no files) to path.
    static bool writeChangedKeysProfile(const QString &path, int keys, Layout layout);
    // Writes a 5.0.0 profile with one attached file of `size` pseudo-random
    // bytes and no changed key to path.
    static bool writeAttachmentProfile(const QString &path, qsizetype size);

    // A client kit: a "defaults" subdocument of `keys` keys, in directories
    // named after `tag`, then a table of contents of `fileEntries` files.
    static XarWriter clientKit(const QString &tag, int keys, int fileEntries);
    static bool writeClientKit(const QString &path, const QString &tag, int keys, int fileEntries);
};
