#pragma once

#include <QObject>
#include <QString>

#include <functional>

class EditingSession;
class QWidget;

// Writes the session's profile to a file: to the "--outfile" file, to the
// profile file or to a file the user chooses. Every page and shortcut that
// saves goes through it; parent is the widget its questions belong to.
class ProfileSaver final : public QObject
{
    Q_OBJECT

public:
    explicit ProfileSaver(EditingSession *session, QObject *parent = nullptr);

    // "Save Profile": to the session's save target, when there is anything
    // to save.
    bool save(QWidget *parent);
    // "Save Profile As ...": asks for a file and always writes it.
    bool saveAs(QWidget *parent);
    // Writes fileName; unless force, only when there is anything to save.
    bool saveTo(const QString &fileName, bool force, QWidget *parent);

    // The quit question: saves on Yes; ends the process with 2 when the
    // changes are not saved.
    void askBeforeQuitting(QWidget *parent);
    // How the quit question ends the process; tests replace it.
    void setProcessExit(std::function<void(int)> exit) { m_exit = std::move(exit); }

signals:
    // After every successful save, with the file written.
    void saved(const QString &path);

private:
    EditingSession *m_session = nullptr; // not owned: the session owns this
    std::function<void(int)> m_exit;
};
