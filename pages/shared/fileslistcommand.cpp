/*
 * Records the file-list entries at chosen paths as shared copies and, on undo or redo, restores
 * one recorded map. Every recorded path is cleared first, then each non-null entry goes back as a
 * fresh copy, so the list never holds the step's own snapshots and the step can be replayed any
 * number of times.
 */
#include "fileslistcommand.h"

#include <mfile.h>
#include <profilefiles.h>

FilesListCommand::Entries FilesListCommand::entriesAt(const Tamarin::ProfileFiles &files, const QStringList &paths)
{
    Entries entries;
    for (const QString &path : paths) {
        const Tamarin::MFile *entry = files.findFile(path);
        // A path with no entry maps to null, which putBack reads as "leave this path empty".
        entries.insert(path, entry ? std::make_shared<const Tamarin::MFile>(*entry) : nullptr);
    }
    return entries;
}

FilesListCommand::FilesListCommand(ProfileEdits *edits, Tamarin::ProfileFiles *files, const QString &text,
                                   Entries before, Entries after)
    : ProfileCommand(edits, EditArea::Files, text), m_files(files), m_before(std::move(before)), m_after(std::move(after))
{
}

void FilesListCommand::undoChange()
{
    putBack(m_before);
}

void FilesListCommand::redoChange()
{
    putBack(m_after);
}

void FilesListCommand::putBack(const Entries &entries)
{
    // All go first: an entry renamed comes back under a path another one
    // holds now.
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        delete m_files->removeFile(entry.key());
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (entry.value())
            m_files->addFile(new Tamarin::MFile(*entry.value()));
    }
}
