#pragma once

#include <QObject>
#include <QString>

class EditingSession;
class QWidget;

// Writes the session's profile to a file: to the "--outfile" file, to the
// profile file or to a file the user chooses, and asks what a careful editor
// asks first: whether to save a profile with problems, whether to overwrite
// a file another program changed, and, before unsaved work would be lost,
// whether to save it. Every page and shortcut that saves goes through it;
// parent is the widget its questions belong to.
class ProfileSaver final : public QObject
{
    Q_OBJECT

public:
    explicit ProfileSaver(EditingSession *session, QObject *parent = nullptr);

    // "Save Profile", Ctrl+S: to the "--outfile" file when one was given,
    // else the profile file; asks where when there is none or it cannot be
    // written. Writes nothing when nothing changed since the file was read
    // or written. True when the profile is in the file.
    bool save(QWidget *parent);
    // "Save Profile As ...": asks for a file and writes it.
    bool saveAs(QWidget *parent);
    // Writes fileName; unless force, only when there is anything to save.
    bool saveTo(const QString &fileName, bool force, QWidget *parent);
    // Whether "Save Profile" has anything to write.
    bool canSave() const;

    // What the user decided before the profile is left (the editor quits,
    // another profile is opened or created).
    enum class Leaving {
        Go,           // nothing unsaved, or saved now
        GoDiscarding, // the user chose to lose the changes
        Stay,         // cancelled, or the save did not happen: keep editing
    };
    // Asks Save / Discard / Cancel when there is unsaved work (Save is the
    // default, Escape cancels); Save saves as "Save Profile" does.
    Leaving confirmLeaving(QWidget *parent);
    // Unsaved changes, or a profile file that is gone from disk.
    bool hasUnsavedWork() const;

private:
    // The problems the finish page lists (the session's review), asked
    // about: true to go on saving.
    bool acceptProblems(QWidget *parent);
    // A file another program changed since it was read or written: true to
    // overwrite it. Reload reads it again and saves nothing.
    bool acceptOverwriting(const QString &fileName, QWidget *parent);
    bool write(const QString &fileName, QWidget *parent);

    EditingSession *m_session = nullptr; // not owned: the session owns this
};
