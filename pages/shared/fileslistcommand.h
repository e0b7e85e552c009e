#pragma once

#include "shared/profilecommand.h"

#include <QMap>

#include <memory>

namespace Tamarin {
class MFile;
class ProfileFiles;
} // namespace Tamarin

// A step that attached, changed or removed files: the entries at the paths
// it touched, as they were before and after, put back as copies.
class FilesListCommand final : public ProfileCommand
{
public:
    // What the list holds at some paths; a null entry: nothing at that path.
    using Entries = QMap<QString, std::shared_ptr<const Tamarin::MFile>>;
    static Entries entriesAt(const Tamarin::ProfileFiles &files, const QStringList &paths);

    FilesListCommand(ProfileEdits *edits, Tamarin::ProfileFiles *files, const QString &text, Entries before,
                     Entries after);

private:
    void undoChange() override;
    void redoChange() override;
    void putBack(const Entries &entries);

    Tamarin::ProfileFiles *m_files = nullptr; // not owned: the registry's list
    Entries m_before;
    Entries m_after;
};
