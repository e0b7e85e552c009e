/*
 * Ties the registry to an undo stack. The stack's clean state tells whether the profile is
 * modified, and a file stamp with the last save time and path records the file last read or
 * written. Replacing, restoring and saving move the clean point. A registry reset caused neither
 * by a replacement nor by the edits clears the history.
 */
#include "editingsession.h"

#include "shared/profilecommand.h"
#include "shared/vireopage.h"

#include <tamarin.h>

#include <QScopedValueRollback>

EditingSession::EditingSession(Tamarin::Registry *registry, EditorOptions options, QObject *parent)
    : QObject(parent), m_registry(registry), m_options(std::move(options))
{
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    connect(m_registry, &Tamarin::Registry::registryReset, this, &EditingSession::registryReset);
    m_profileStamp = FileStamp::of(profilePath());
}

QString EditingSession::profilePath() const
{
    return m_registry->profilePath();
}

bool EditingSession::isSelectedPage(const VireoPage *inPage) const
{
    return inPage && inPage == m_selectedPage;
}

void EditingSession::setSelectedPage(const VireoPage *inPage)
{
    m_selectedPage = inPage;
}

QString EditingSession::saveTarget() const
{
    return outFile().isEmpty() ? profilePath() : outFile();
}

QSet<EditArea> EditingSession::unsavedAreas() const
{
    // The steps between the saved state and the present one, done or undone.
    const int clean = m_undoStack.cleanIndex();
    const int index = m_undoStack.index();
    // With no clean index, as after resetClean, every command counts. Otherwise clean 2 with index
    // 5 gives commands 2 to 4, and clean 5 with index 3 gives the undone commands 3 and 4.
    const int from = clean < 0 ? 0 : qMin(clean, index);
    const int to = clean < 0 ? m_undoStack.count() : qMax(clean, index);
    QSet<EditArea> areas;
    for (int i = from; i < to; ++i) {
        // Commands that are not ProfileCommand add no area.
        if (const auto *step = dynamic_cast<const ProfileCommand *>(m_undoStack.command(i)))
            areas.insert(step->area());
    }
    return areas;
}

void EditingSession::replaceProfile(Tamarin::Registry &replacement)
{
    {
        // The flag is restored when the block ends, so only a registryReset emitted during adopt
        // is ignored.
        const QScopedValueRollback<bool> replacing(m_replacing, true);
        m_registry->adopt(replacement);
    }
    m_undoStack.clear();
    // A replaced profile starts clean, with no history to undo.
    m_undoStack.setClean();
    m_profileStamp = FileStamp::of(profilePath());
    m_lastSavedAt = QDateTime();
    m_lastSavedPath.clear();
    emit profileReplaced();
}

void EditingSession::restoreProfile(Tamarin::Registry &recovered)
{
    replaceProfile(recovered);
    // resetClean after the replacement leaves no clean state, so the recovered profile counts as
    // unsaved.
    m_undoStack.resetClean();
}

void EditingSession::markSaved(const QString &path)
{
    m_undoStack.setClean();
    m_profileStamp = FileStamp::of(path);
    m_lastSavedAt = QDateTime::currentDateTime();
    m_lastSavedPath = path;
    emit saved(path);
}

void EditingSession::registryReset()
{
    // Resets caused by replaceProfile or by the edits themselves keep the history.
    if (m_replacing || m_edits.isChanging())
        return;
    // Changed behind the edits' back: the steps recorded no longer fit the
    // profile, and what it holds now was never saved.
    m_undoStack.clear();
    m_undoStack.resetClean();
}
