#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Tamarin {

// The settings and file numbers exactly as a profile document writes them.
// Reading a profile into the registry silently drops values that the
// platform's checks refuse and reads a number it cannot parse as 0;
// validation needs what was written.
class ProfileEntriesReader final
{
public:
    struct SettingEntry {
        QString path; // "root/..."
        bool isDirectory = false; // an empty directory element
        QString value; // a key's "value" parameter, trimmed
    };
    // A file entry's numbers as written, trimmed; null when not written.
    struct FileEntry {
        QString path;
        QString permissions;
        QString owner;
        QString group;
    };
    struct Entries {
        QList<SettingEntry> settings;
        QList<FileEntry> files;
    };

    static Entries read(const QByteArray &document);
};

} // namespace Tamarin
