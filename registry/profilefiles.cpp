/*
 * Keeps the profile's attached files as MFile entries it owns, sorted by path with one entry per
 * path. A separate index entry at indexPath() can be regenerated by files() as a listing of the
 * other paths. addFile() takes ownership, removeFile() hands an entry back to the caller, and
 * clear() and the destructor delete everything.
 */
#include "profilefiles.h"

#include "mfile.h"

#include <algorithm>

namespace Tamarin {

ProfileFiles::ProfileFiles(QObject *parent) : QObject(parent) {}

ProfileFiles::~ProfileFiles()
{
    clear();
}

const QString &ProfileFiles::indexPath()
{
    static const QString path = QStringLiteral("/etc/lmtc-profile");
    return path;
}

bool ProfileFiles::addFile(MFile *file)
{
    if (!file)
        return false;
    // The index file is held apart from the list and emits no signal; a different index entry
    // deletes the one held before.
    if (file->path() == indexPath()) {
        if (m_index != file)
            delete std::exchange(m_index, file);
        return true;
    }
    // Another entry of that path gives way. The entry itself may be listed
    // already, under the path it had before a rename.
    const auto other = std::find_if(m_files.cbegin(), m_files.cend(), [file](const MFile *listed) {
        return listed != file && listed->path() == file->path();
    });
    if (other != m_files.cend()) {
        MFile *replaced = *other;
        // The entry that gives way is unlisted and signalled as removed before it is deleted.
        removeFile(replaced);
        delete replaced;
    }
    if (!m_files.contains(file))
        m_files.append(file);
    // Sorted on every add, so the list and every listing stay in path order.
    std::stable_sort(m_files.begin(), m_files.end(),
                     [](const MFile *a, const MFile *b) { return a->path() < b->path(); });
    emit addedFile(file);
    return true;
}

bool ProfileFiles::removeFile(MFile *file)
{
    // Only unlists the entry; it is not deleted.
    m_files.removeOne(file);
    emit removedFile(file);
    return true;
}

MFile *ProfileFiles::removeFile(const QString &path)
{
    MFile *file = findFile(path);
    if (!file)
        return nullptr;
    m_files.removeOne(file);
    emit removedFile(file);
    return file;
}

MFile *ProfileFiles::findFile(const QString &path) const
{
    const auto it = std::find_if(m_files.cbegin(), m_files.cend(), [&path](const MFile *f) { return f->path() == path; });
    return it == m_files.cend() ? nullptr : *it;
}

bool ProfileFiles::contains(const MFile *file) const
{
    return m_files.contains(file);
}

bool ProfileFiles::isEmpty() const
{
    return m_files.isEmpty();
}

void ProfileFiles::clear()
{
    qDeleteAll(std::exchange(m_files, {}));
    delete std::exchange(m_index, nullptr);
}

void ProfileFiles::swap(ProfileFiles &other) noexcept
{
    m_files.swap(other.m_files);
    // Exchanges contents without emitting any signal.
    std::swap(m_index, other.m_index);
}

QList<MFile *> ProfileFiles::files(int listMode)
{
    if (listMode == Attached)
        return m_files;
    // Any mode other than Attached or WithIndex gives an empty list.
    if (listMode != WithIndex)
        return {};
    // Each path goes on its own line, as in "/a\n/b\n". The new index replaces and deletes the one
    // from a previous call, so a pointer returned by that call must not be used.
    QByteArray listing;
    for (const MFile *file : std::as_const(m_files))
        listing += file->path().toUtf8() + '\n';
    auto *index = new MFile;
    index->setPath(indexPath());
    index->setContent(listing);
    delete std::exchange(m_index, index);
    QList<MFile *> result = m_files;
    result.append(index);
    return result;
}

} // namespace Tamarin
