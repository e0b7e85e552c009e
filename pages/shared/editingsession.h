#pragma once

#include "shared/editarea.h"
#include "shared/editoroptions.h"
#include "shared/filestamp.h"
#include "shared/profileedits.h"
#include "shared/profileopener.h"
#include "shared/profilereview.h"
#include "shared/profilesaver.h"
#include "shared/recentprofiles.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUndoStack>

class VireoPage;

namespace Tamarin {
class Registry;
}

// What the wizard's pages share while a profile is edited: the registry, the
// options the editor was started with, which page is on screen, the history
// of the user's steps (one undo stack) and whether the profile has unsaved
// changes. The application makes one and hands it to every page.
//
// "Modified" is the undo stack away from its clean state, which opening,
// creating and saving a profile set: asking costs nothing, whatever the size
// of the profile. A change of the profile made behind the edits' back (a
// registry reset nobody announced) clears the history and counts as unsaved.
class EditingSession final : public QObject
{
    Q_OBJECT

public:
    explicit EditingSession(Tamarin::Registry *registry, EditorOptions options = {}, QObject *parent = nullptr);

    Tamarin::Registry *registry() const { return m_registry; }
    // Every change the pages make to the profile goes through these.
    ProfileEdits *edits() { return &m_edits; }
    // Every save, open and new profile, from a page or a shortcut, goes
    // through these.
    ProfileSaver *saver() { return &m_saver; }
    ProfileOpener *opener() { return &m_opener; }
    // The profiles last opened or saved.
    RecentProfiles *recentProfiles() { return &m_recent; }
    // The profile's changes and problems, for the finish page and the save.
    ProfileReview *review() { return &m_review; }
    QUndoStack *undoStack() { return &m_undoStack; }
    const EditorOptions &options() const { return m_options; }

    // The profile file being edited; empty until one is opened or saved.
    QString profilePath() const;
    // The "--outfile" file; null when none was given.
    QString outFile() const { return m_options.outFile; }
    // Where "Save Profile" writes: the output file when one was given, else
    // the profile file.
    QString saveTarget() const;

    // Whether the profile has changes that are not saved.
    bool isModified() const { return !m_undoStack.isClean(); }
    // The areas whose steps are not saved (an area made and undone again
    // counts as saved).
    QSet<EditArea> unsavedAreas() const;

    // The profile read or made aside (opened, new, read at start) becomes the
    // session's, in one registry reset: a history of its own, nothing
    // unsaved. replacement is left reset.
    void replaceProfile(Tamarin::Registry &replacement);
    // Work recovered after a crash becomes the session's as replaceProfile
    // does, but unsaved: no state of its history is the saved one.
    void restoreProfile(Tamarin::Registry &recovered);
    // The profile was written to path: nothing unsaved any more.
    void markSaved(const QString &path);
    // The profile file as last read or written, to notice changes by others.
    FileStamp profileFileStamp() const { return m_profileStamp; }
    // When and where the profile was last saved in this run; null before.
    QDateTime lastSavedAt() const { return m_lastSavedAt; }
    QString lastSavedPath() const { return m_lastSavedPath; }

    // Only the page on screen passes its help to the sidebar.
    bool isSelectedPage(const VireoPage *inPage) const;

signals:
    // Going to a place of the profile, asked from any page (the finish
    // page's lists); the page that shows that place comes forward with it.
    // path: a setting or directory ("root/..."), or an attached file's path.
    void showSetting(const QString &path);
    void showFile(const QString &path);
    void showPlatform();

public slots:
    // Every page calls it when it becomes the current page.
    void setSelectedPage(const VireoPage *inPage);

signals:
    // The profile's unsaved state changed: after an edit of a saved
    // profile, an undo back to the saved state, a save, an open.
    void modifiedChanged(bool modified);
    // Another profile (opened, new) replaced the one edited.
    void profileReplaced();
    // The profile was saved, to path.
    void saved(const QString &path);

private:
    void registryReset();

    Tamarin::Registry *m_registry = nullptr; // not owned: the application owns the registry
    EditorOptions m_options;
    QUndoStack m_undoStack;
    ProfileEdits m_edits{m_registry, &m_undoStack};
    ProfileSaver m_saver{this};
    ProfileOpener m_opener{this};
    RecentProfiles m_recent;
    ProfileReview m_review{m_registry};
    FileStamp m_profileStamp;
    QDateTime m_lastSavedAt;
    QString m_lastSavedPath;
    bool m_replacing = false;
    // Forgotten when the page goes, so that a later page is never taken for it.
    QPointer<const VireoPage> m_selectedPage;
};
