#pragma once

#include <QDateTime>
#include <QString>

// How a file on disk looked when the editor last read or wrote it: enough to
// notice that another program (another editor, version control) changed it
// since. Its size and time of last change are compared, not its content.
class FileStamp final
{
public:
    FileStamp() = default;
    static FileStamp of(const QString &path);

    QString path() const { return m_path; }
    bool isNull() const { return m_path.isEmpty(); }
    // The file at path is there and no longer as stamped: written over or
    // replaced. A file that is gone has nothing to lose and counts as
    // unchanged.
    bool changedOnDisk() const;

    bool operator==(const FileStamp &other) const = default;

private:
    QString m_path;
    bool m_exists = false;
    qint64 m_size = 0;
    QDateTime m_modified;
};
