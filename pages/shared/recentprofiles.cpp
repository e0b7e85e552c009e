/*
 * Keeps the recent-profile list in a QSettings array with path, OS version and time for each
 * entry. entries() reads the settings on every call. record and forget change that list, and store
 * rewrites the whole array and emits changed.
 */
#include "recentprofiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString group = QStringLiteral("RecentProfiles");

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QList<RecentProfiles::Entry> RecentProfiles::entries() const
{
    QSettings settings;
    QList<Entry> entries;
    const int count = settings.beginReadArray(group);
    // Reading stops at the maximum and skips entries with no path.
    for (int i = 0; i < count && entries.size() < maximum; ++i) {
        settings.setArrayIndex(i);
        Entry entry{settings.value(QStringLiteral("path")).toString(), settings.value(QStringLiteral("osVersion")).toString(),
                    settings.value(QStringLiteral("when")).toDateTime()};
        if (!entry.path.isEmpty())
            entries.append(entry);
    }
    settings.endArray();
    return entries;
}

void RecentProfiles::record(const QString &path, const QString &osVersion)
{
    QList<Entry> list = entries();
    // Paths are made absolute, so different spellings of one file give a single entry.
    const QString file = absolute(path);
    list.removeIf([&file](const Entry &entry) { return entry.path == file; });
    list.prepend({file, osVersion, QDateTime::currentDateTime()});
    // With ten entries and a new path, the list grows to eleven and mid keeps the first ten.
    store(list.mid(0, maximum));
}

void RecentProfiles::forget(const QString &path)
{
    QList<Entry> list = entries();
    const QString file = absolute(path);
    // The list is stored only when something was removed, so changed is not emitted otherwise.
    if (list.removeIf([&file](const Entry &entry) { return entry.path == file; }) > 0)
        store(list);
}

void RecentProfiles::store(const QList<Entry> &entries)
{
    QSettings settings;
    // The group is cleared first, so a shorter list leaves no stale entries at higher indices.
    settings.remove(group);
    settings.beginWriteArray(group, int(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("path"), entries.at(i).path);
        settings.setValue(QStringLiteral("osVersion"), entries.at(i).osVersion);
        settings.setValue(QStringLiteral("when"), entries.at(i).when);
    }
    settings.endArray();
    emit changed();
}

QString RecentProfiles::unavailableReason(const QString &path)
{
    const QFileInfo file(path);
    // The checks run in order: a missing file reports that before the folder or readability
    // checks.
    if (!file.exists())
        return tr("The file no longer exists.");
    if (file.isDir())
        return tr("It is a folder now.");
    if (!file.isReadable())
        return tr("The file cannot be read.");
    return QString();
}
