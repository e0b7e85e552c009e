#pragma once

#include <QByteArray>
#include <QString>

class QJsonObject;

namespace Tamarin {
class MFile;
}

// One file attached to a profile, as the tool shows and compares it.
struct AttachedFile
{
    static AttachedFile fromEntry(const Tamarin::MFile *entry);

    QString kindName() const; // "file", "dir" or "link"
    // Permissions as the user writes them: 644, not 420.
    QString mode() const;
    // The content's size for a file, the target for a link.
    QString details() const;
    QJsonObject toJson() const;

    QString path;
    quint32 kind = 1;
    quint32 permissions = 0x644;
    quint32 owner = 0;
    quint32 group = 0;
    QString target;
    QByteArray content;
};
