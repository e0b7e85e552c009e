#include "recoveryclaim.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString fileSuffix = QStringLiteral(".recovery");
const QString lockSuffix = QStringLiteral(".lock");

QString lockPathOf(const QString &filePath)
{
    return filePath + lockSuffix;
}

bool makeFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(folder).isWritable();
}

} // namespace

RecoveryClaim::RecoveryClaim(const QString &filePath) : m_filePath(filePath), m_lock(lockPathOf(filePath))
{
    // Only a lock whose editor is gone is stale, however old it is: an editor
    // may run for days.
    m_lock.setStaleLockTime(0);
}

RecoveryClaim::~RecoveryClaim() = default;

QString RecoveryClaim::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

bool RecoveryClaim::tryLock()
{
    if (m_lock.tryLock(0))
        return true;
    // A lock that names this very process was left by an editor that ran
    // under the same number before (a container starts every program so):
    // that editor is gone. The system's lock on the file still guards
    // against removing a live one.
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.error() == QLockFile::LockFailedError && m_lock.getLockInfo(&pid, &host, &application)
        && pid == QCoreApplication::applicationPid() && m_lock.removeStaleLockFile())
        return m_lock.tryLock(0);
    return false;
}

std::unique_ptr<RecoveryClaim> RecoveryClaim::claimNew(const QString &folder)
{
    if (!makeFolder(folder))
        return nullptr;
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + fileSuffix;
    std::unique_ptr<RecoveryClaim> claim(new RecoveryClaim(QDir(folder).filePath(name)));
    return claim->tryLock() ? std::move(claim) : nullptr;
}

std::vector<std::unique_ptr<RecoveryClaim>> RecoveryClaim::claimOrphans(const QString &folder)
{
    std::vector<std::unique_ptr<RecoveryClaim>> orphans;
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList({QLatin1Char('*') + fileSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo &file : files) {
        std::unique_ptr<RecoveryClaim> claim(new RecoveryClaim(file.absoluteFilePath()));
        if (claim->tryLock())
            orphans.push_back(std::move(claim));
    }
    // Left by editors that ended before they wrote anything, or after they
    // removed their file.
    for (const QFileInfo &lock : dir.entryInfoList({QLatin1Char('*') + fileSuffix + lockSuffix}, QDir::Files)) {
        const QString filePath = lock.absoluteFilePath().chopped(lockSuffix.size());
        if (!QFileInfo::exists(filePath))
            RecoveryClaim(filePath).tryLock(); // released at once, which removes the lock file
    }
    return orphans;
}
