#pragma once

#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

// A recovery file that one editor holds, through a lock file beside it
// ("<name>.lock"): while that editor runs, no other editor offers the file or
// writes it. The lock of an editor that ended without releasing it (a crash)
// is stale and can be claimed again; every editor keeps a file of its own, so
// editors running at once never share one.
class RecoveryClaim final
{
public:
    ~RecoveryClaim(); // releases the lock; the recovery file stays
    RecoveryClaim(const RecoveryClaim &) = delete;
    RecoveryClaim &operator=(const RecoveryClaim &) = delete;

    // Where the editor keeps its recovery files: a folder readable only by
    // the user, in the application's data location.
    static QString defaultFolder();
    // A file of a new name in folder, which is made (readable only by the
    // user) when missing; null when the folder cannot be written.
    static std::unique_ptr<RecoveryClaim> claimNew(const QString &folder);
    // The recovery files in folder that no running editor holds, claimed for
    // this one, the newest first. Stale locks that guard no file go.
    static std::vector<std::unique_ptr<RecoveryClaim>> claimOrphans(const QString &folder);

    QString filePath() const { return m_filePath; }

private:
    explicit RecoveryClaim(const QString &filePath);
    // Takes the lock unless a running editor holds it.
    bool tryLock();

    QString m_filePath;
    QLockFile m_lock;
};
