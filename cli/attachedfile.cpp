/*
 * Copies a profile file entry into a plain value and renders it for listings and JSON. fromEntry
 * copies every field whatever the kind. kindName, mode and details read those fields for text
 * output, and toJson reads them for machine output.
 */
#include "attachedfile.h"

#include <tamarin.h>

#include <QCryptographicHash>
#include <QJsonObject>

using namespace Tamarin;

AttachedFile AttachedFile::fromEntry(const MFile *entry)
{
    AttachedFile file;
    file.path = entry->path();
    file.kind = entry->type();
    file.permissions = entry->permissions();
    file.owner = entry->owner();
    file.group = entry->group();
    file.target = entry->symlink();
    file.content = entry->content();
    return file;
}

QString AttachedFile::kindName() const
{
    switch (kind) {
    case MFile::Directory:
        return QStringLiteral("dir");
    case MFile::Link:
        return QStringLiteral("link");
    default:
        return QStringLiteral("file");
    }
}

QString AttachedFile::mode() const
{
    // Hexadecimal undoes the attach command's reading of the mode, so 0x644 prints as "644".
    return QString::number(permissions, 16);
}

QString AttachedFile::details() const
{
    if (kind == MFile::Link)
        return QStringLiteral("-> ") + target;
    if (kind == MFile::Directory)
        return QString();
    return MFile::formatSize(double(content.size()), true);
}

QJsonObject AttachedFile::toJson() const
{
    QJsonObject object{{QStringLiteral("path"), path},
                       {QStringLiteral("kind"), kindName()},
                       {QStringLiteral("mode"), mode()},
                       {QStringLiteral("owner"), qint64(owner)},
                       {QStringLiteral("group"), qint64(group)}};
    if (kind == MFile::Link) {
        object.insert(QStringLiteral("target"), target);
    } else if (kind == MFile::File) {
        object.insert(QStringLiteral("size"), qint64(content.size()));
        object.insert(QStringLiteral("sha256"),
                      QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()));
    }
    return object;
}
