/*
 * Turns profile file entries into plain AttachedFile values that a user reads and compares, and
 * renders them as text and JSON. fromEntry copies every field of an MFile, and listOf does so for
 * each of the registry's attached entries in order. kindName, mode and details are the building
 * blocks that summary, differencesTo and toJson combine.
 */
#include "attachedfile.h"

#include "mfile.h"
#include "profilefiles.h"
#include "registry.h"

#include <QCryptographicHash>
#include <QJsonObject>

namespace Tamarin {

AttachedFile AttachedFile::fromEntry(const MFile *entry)
{
    // Every field is copied, so two files are equal under the defaulted operator== only when path,
    // kind, permissions, owner, group, target and content all match.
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

QList<AttachedFile> AttachedFile::listOf(const Registry &registry)
{
    // Listing the attached entries changes nothing; only the list with the
    // generated index does.
    const QList<MFile *> entries = const_cast<ProfileFiles *>(registry.files())->files(ProfileFiles::Attached);
    QList<AttachedFile> files;
    files.reserve(entries.size());
    for (const MFile *entry : entries)
        files.append(fromEntry(entry));
    return files;
}

QString AttachedFile::kindName() const
{
    // Any kind other than directory and link reads as "file".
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
    // Each octal digit of the permissions is held in one hex digit, so printing in base 16 gives
    // the text a user writes: 0x644 prints as "644".
    return QString::number(permissions, 16);
}

QString AttachedFile::details() const
{
    if (kind == MFile::Link)
        return QStringLiteral("-> ") + target;
    if (kind == MFile::Directory)
        return QString();
    // A file, or any other kind, shows its content's size as MFile::formatSize renders it.
    return MFile::formatSize(double(content.size()), true);
}

QString AttachedFile::summary() const
{
    // The kind name, one space, then the details.
    return kindName() + QLatin1Char(' ') + details();
}

QStringList AttachedFile::differencesTo(const AttachedFile &other) const
{
    // The path is not compared; the six other fields are, in a fixed order, one text each.
    QStringList differences;
    if (kind != other.kind)
        differences << QStringLiteral("kind %1 -> %2").arg(kindName(), other.kindName());
    if (permissions != other.permissions)
        differences << QStringLiteral("mode %1 -> %2").arg(mode(), other.mode());
    if (owner != other.owner)
        differences << QStringLiteral("owner %1 -> %2").arg(owner).arg(other.owner);
    if (group != other.group)
        differences << QStringLiteral("group %1 -> %2").arg(group).arg(other.group);
    if (target != other.target)
        differences << QStringLiteral("link %1 -> %2").arg(target, other.target);
    // Content is described by each side's details, so two files of equal size but other bytes read
    // as, say, "content 12 Bytes -> 12 Bytes".
    if (content != other.content)
        differences << QStringLiteral("content %1 -> %2").arg(details(), other.details());
    return differences;
}

QJsonObject AttachedFile::toJson() const
{
    // owner and group are widened to qint64, which holds every quint32 value exactly.
    QJsonObject object{{QStringLiteral("path"), path},
                       {QStringLiteral("kind"), kindName()},
                       {QStringLiteral("mode"), mode()},
                       {QStringLiteral("owner"), qint64(owner)},
                       {QStringLiteral("group"), qint64(group)}};
    // Only a link carries its target, and only a plain file carries its size and SHA-256 hex
    // digest; a directory gets neither.
    if (kind == MFile::Link) {
        object.insert(QStringLiteral("target"), target);
    } else if (kind == MFile::File) {
        object.insert(QStringLiteral("size"), qint64(content.size()));
        object.insert(QStringLiteral("sha256"),
                      QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()));
    }
    return object;
}

} // namespace Tamarin
