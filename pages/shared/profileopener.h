#pragma once

#include <QObject>
#include <QString>

class EditingSession;
class QWidget;

// Replaces the session's profile by another one, opened or new, after
// asking to save unsaved work (ProfileSaver::confirmLeaving). A profile
// that fails to open says why and leaves the work as it was: its settings,
// platform, file and history. parent is the widget the questions belong to.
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

private:
    // Reads path aside and takes it over; on failure says why.
    bool read(const QString &path, QWidget *parent);

    EditingSession *m_session = nullptr; // not owned: the session owns this
};
