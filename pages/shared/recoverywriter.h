#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>

class EditingSession;
class RecoveryClaim;

// Keeps the session's unsaved work in a recovery file, so that a crash loses
// at most the last few seconds of it. A while after the profile becomes
// modified (delay(), at most a few seconds, however much the user goes on
// typing) the work is taken as a RecoverySnapshot on the GUI thread and
// written on a worker thread of its own (QSaveFile, readable only by the
// user), so editing never waits for the disk. Saving, undoing back to the
// saved state, opening or starting another profile remove the file, and so
// does the editor ending in order (its unsaved changes saved or discarded).
class RecoveryWriter final : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultDelay{3000};

    // session is not owned and outlives the writer; folder is where the
    // recovery files live (RecoveryClaim::defaultFolder() in the editor).
    RecoveryWriter(EditingSession *session, const QString &folder, QObject *parent = nullptr);
    ~RecoveryWriter() override;

    QString folder() const { return m_folder; }
    std::chrono::milliseconds delay() const { return m_delay; }
    void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }
    // The recovery file this editor holds; empty before it first writes.
    QString recoveryFilePath() const;
    // A recovery file restored at start becomes this editor's own: the work
    // it holds is the session's now.
    void takeOver(std::unique_ptr<RecoveryClaim> claim);
    // Blocks until every write and removal asked for is done.
    void waitForWorker();

signals:
    // A snapshot is in the file (on the GUI thread, after the write).
    void written(const QString &path);

private:
    void modifiedChanged(bool modified);
    void profileChanged();
    void writeSnapshot();
    void removeFile();

    EditingSession *m_session = nullptr; // not owned
    QString m_folder;
    std::chrono::milliseconds m_delay = defaultDelay;
    std::unique_ptr<RecoveryClaim> m_claim;
    QTimer m_timer;
    // One thread: writes and removals happen in the order they were asked.
    QThreadPool m_worker;
    // Writes handed to the worker and not finished: a slow disk gets the
    // newest work next, not a queue of old ones.
    std::atomic<int> m_pendingWrites = 0;
};
