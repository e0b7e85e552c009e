/*
 * Captures a file's existence, size and time of last change, and compares a fresh capture with the
 * stored one to tell whether the file changed on disk.
 */
#include "filestamp.h"

#include <QFileInfo>

FileStamp FileStamp::of(const QString &path)
{
    FileStamp stamp;
    stamp.m_path = path;
    const QFileInfo file(path);
    stamp.m_exists = file.exists();
    if (stamp.m_exists) {
        stamp.m_size = file.size();
        stamp.m_modified = file.lastModified();
    }
    return stamp;
}

bool FileStamp::changedOnDisk() const
{
    if (isNull())
        return false;
    const FileStamp now = of(m_path);
    return now.m_exists && now != *this;
}
