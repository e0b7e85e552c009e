#include "recoverywriter.h"

#include "shared/editingsession.h"
#include "shared/recoveryclaim.h"
#include "shared/recoverysnapshot.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcRecovery, "vireo.recovery")

namespace {

bool writeFile(const QString &path, const RecoverySnapshot &snapshot)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The work may hold secrets: nobody else reads it.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return snapshot.write(&file) && file.commit();
}

} // namespace

RecoveryWriter::RecoveryWriter(EditingSession *session, const QString &folder, QObject *parent)
    : QObject(parent), m_session(session), m_folder(folder)
{
    m_worker.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryWriter::writeSnapshot);
    connect(session, &EditingSession::modifiedChanged, this, &RecoveryWriter::modifiedChanged);
    connect(session->undoStack(), &QUndoStack::indexChanged, this, &RecoveryWriter::profileChanged);
    if (session->isModified())
        profileChanged();
}

RecoveryWriter::~RecoveryWriter()
{
    // Ending in order: the user saved or chose to lose the changes.
    m_timer.stop();
    removeFile();
    waitForWorker();
}

QString RecoveryWriter::recoveryFilePath() const
{
    return m_claim ? m_claim->filePath() : QString();
}

void RecoveryWriter::takeOver(std::unique_ptr<RecoveryClaim> claim)
{
    if (m_claim && claim)
        removeFile();
    waitForWorker();
    m_claim = std::move(claim);
}

void RecoveryWriter::waitForWorker()
{
    m_worker.waitForDone();
}

void RecoveryWriter::modifiedChanged(bool modified)
{
    if (modified) {
        profileChanged();
    } else {
        m_timer.stop();
        removeFile();
    }
}

void RecoveryWriter::profileChanged()
{
    // Started by the first change after a write and not postponed by the
    // next ones: the file is never older than the delay and a write.
    if (m_session->isModified() && !m_timer.isActive())
        m_timer.start(m_delay);
}

void RecoveryWriter::writeSnapshot()
{
    if (!m_session->isModified())
        return;
    if (m_pendingWrites > 0) {
        m_timer.start(m_delay);
        return;
    }
    if (!m_claim)
        m_claim = RecoveryClaim::claimNew(m_folder);
    if (!m_claim) {
        qCWarning(lcRecovery) << "Cannot keep unsaved work in" << m_folder;
        return;
    }
    const QString path = m_claim->filePath();
    RecoverySnapshot snapshot = RecoverySnapshot::of(*m_session->registry());
    ++m_pendingWrites;
    m_worker.start([this, path, snapshot = std::move(snapshot)] {
        const bool written = writeFile(path, snapshot);
        --m_pendingWrites;
        if (!written) {
            qCWarning(lcRecovery) << "Cannot write the unsaved work to" << path;
            return;
        }
        // Queued to the GUI thread; dropped when the writer is gone.
        QMetaObject::invokeMethod(this, [this, path] { emit this->written(path); }, Qt::QueuedConnection);
    });
}

void RecoveryWriter::removeFile()
{
    if (!m_claim)
        return;
    const QString path = m_claim->filePath();
    m_worker.start([path] { QFile::remove(path); });
}
