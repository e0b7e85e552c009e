#pragma once

#include "shared/editarea.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QUndoStack;

namespace Tamarin {
class MFile;
class PlatformChange;
class Registry;
} // namespace Tamarin

// The one way the pages change the profile. Each operation is one step of
// the user's work, made and committed at once and pushed on the session's
// undo stack, so that Undo puts back exactly what it changed; an operation
// that changes nothing pushes nothing. The views learn of every change,
// undone and redone ones too, through the registry's signals and through
// edited().
class ProfileEdits final : public QObject
{
    Q_OBJECT

public:
    // Neither is owned; both outlive this object.
    ProfileEdits(Tamarin::Registry *registry, QUndoStack *undoStack, QObject *parent = nullptr);

    // Settings. Each returns the registry's result (Tamarin::Result): Ok, or
    // why nothing changed.
    // The plain text the user entered for the key at path.
    int setValue(const QString &path, const QString &value);
    // The same, while the user types it into a value field: the edits of
    // one key until finishTyping() make one step.
    int typeValue(const QString &path, const QString &value);
    // A key back to its default; a directory: every child directly below it.
    int resetToDefault(const QString &path);
    // Every key below the directory at path back to its default, at any
    // depth; entries the defaults do not have stay.
    int resetAllBelow(const QString &path);
    // A key, or a directory when path ends with "/", with the directories
    // on its way.
    int create(const QString &path, int valueType);
    // A key or directory that the platform's defaults do not have.
    int remove(const QString &path);

    // The default connection: its type ("<none>" drops it) and its server.
    // server comes back as the connection's server key holds it (see
    // Tamarin::DefaultConnection::setDefaultConnection). Keeping the type and
    // changing the server is typing: such edits make one step until
    // finishTyping().
    bool setDefaultConnection(const QString &type, QString &server);
    // The field being typed in is left (editing finished): the next edit of
    // the server or of a value is a step of its own.
    void finishTyping();

    // Attached files. putFile adds file, or replaces the entry at
    // replacedPath (and any entry at file's own path); the list takes file
    // over. file must be a new entry, not one the list holds.
    void putFile(std::unique_ptr<Tamarin::MFile> file, const QString &replacedPath = QString());
    bool removeFile(const QString &path);

    // Applies a previewed platform change to the registry it was made for.
    void changePlatform(std::unique_ptr<Tamarin::PlatformChange> change);

    // True while an operation, or the undo or redo of one, is changing the
    // profile: a registry reset then is part of the step, not a change made
    // behind the session's back.
    bool isChanging() const { return m_changing; }

signals:
    // After every operation that changed the profile, and after each undo
    // and redo.
    void edited();

private:
    friend class ProfileCommand;

    // Runs one change of the profile, then announces it.
    void apply(const std::function<void()> &change);
    // A setting's value as a step's text shows it: secrets masked.
    QString shownValue(const QString &path) const;
    // Makes a change of settings one step: records what operation commits
    // and pushes it, named by text (asked afterwards), when it changed
    // anything. Returns the operation's result.
    int recordStep(EditArea area, const std::function<int()> &operation, const std::function<QString()> &text,
                   const QString &mergeKey = QString());
    int storeValue(const QString &path, const QString &value, const QString &mergeKey);

    Tamarin::Registry *m_registry = nullptr; // not owned: the application owns the registry
    QUndoStack *m_undoStack = nullptr;       // not owned: the session's
    bool m_changing = false;
    // Counts the fields left: typing after it starts another step.
    int m_typingRound = 0;
};
