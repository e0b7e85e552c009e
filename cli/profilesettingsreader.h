#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The settings exactly as a profile document writes them. Reading a profile
// into the registry silently drops values that the platform's checks refuse;
// validation needs what was written.
class ProfileSettingsReader final
{
public:
    struct Entry {
        QString path; // "root/..."
        bool isDirectory = false; // an empty directory element
        QString value; // a key's "value" parameter, trimmed
    };

    static QList<Entry> read(const QByteArray &document);
};
