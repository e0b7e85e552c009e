#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QJsonObject;

namespace Tamarin {

class MFile;
class Registry;

// One file attached to a profile, as a user reads and compares it.
struct AttachedFile
{
    static AttachedFile fromEntry(const MFile *entry);
    // The registry's attached files in their order, without the generated
    // profile index.
    static QList<AttachedFile> listOf(const Registry &registry);

    QString kindName() const; // "file", "dir" or "link"
    // Permissions as the user writes them: 644, not 420.
    QString mode() const;
    // The content's size for a file, the target for a link.
    QString details() const;
    // The kind and details: "file 12 Bytes", "link -> /opt/tool", "dir".
    QString summary() const;
    // What differs from other, one text per field: "mode 644 -> 600".
    QStringList differencesTo(const AttachedFile &other) const;
    QJsonObject toJson() const;
    bool operator==(const AttachedFile &other) const = default;

    QString path;
    quint32 kind = 1;
    quint32 permissions = 0x644;
    quint32 owner = 0;
    quint32 group = 0;
    QString target;
    QByteArray content;
};

} // namespace Tamarin
