#pragma once

#include <QObject>
#include <QString>

class EditingSession;
class QWidget;

namespace Tamarin {
class ProfileReadResult;
class Registry;
}

// Replaces the session's profile by another one, opened or new, after
// asking to save unsaved work (ProfileSaver::confirmLeaving). A profile is
// read before anything is asked: one that fails to open says why, asks
// nothing and leaves the work as it was (its settings, platform, file and
// history). parent is the widget the questions belong to.
class ProfileOpener final : public QObject
{
    Q_OBJECT

public:
    explicit ProfileOpener(EditingSession *session, QObject *parent = nullptr);

    // Ctrl+O and the title page's link: asks for a file, then opens it.
    bool open(QWidget *parent);
    // A recent or dropped profile.
    bool openFile(const QString &path, QWidget *parent);
    // Ctrl+N: the start-up platform (5.0.0, "standard"), with no file.
    bool newProfile(QWidget *parent);
    // Reads the profile file again, dropping the unsaved changes without
    // asking (the user chose to reload it).
    bool reload(QWidget *parent);

    // Whether the file holds a profile document (its root element is
    // "Profile"); only the start of the file is read.
    static bool isProfileDocument(const QString &path);
    // Reads the profile at path into registry, as start-up and opening do:
    // another XML document is refused rather than read as a profile of
    // nothing. On failure registry is left as it was.
    static Tamarin::ProfileReadResult readProfile(Tamarin::Registry &registry, const QString &path);

private:
    // Reads path into aside; on failure says why.
    bool readAside(const QString &path, Tamarin::Registry &aside, QWidget *parent);
    // aside, read from path, becomes the session's profile.
    void takeOver(const QString &path, Tamarin::Registry &aside);

    EditingSession *m_session = nullptr; // not owned: the session owns this
};
