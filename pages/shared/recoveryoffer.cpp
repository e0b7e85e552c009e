/*
 * Offers each recovery file that RecoveryClaim::claimOrphans hands over from the writer's folder,
 * one at a time, reading it as a RecoverySnapshot and asking the user to restore or discard it. A
 * discarded file is deleted. A file that cannot be read or restored is reported and renamed to end
 * in ".unreadable". A restore is built in a separate registry, and only if that succeeds does the
 * writer take the claim and the session load the work, which ends the loop. Closing a question
 * unanswered stops asking at once.
 */
#include "recoveryoffer.h"

#include "shared/editingsession.h"
#include "shared/recoveryclaim.h"
#include "shared/recoverysnapshot.h"
#include "shared/recoverywriter.h"

#include <dialogs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// Kept for the user to look at, and never offered again.
void setAside(const QString &path)
{
    // The file is renamed, not removed, so its content stays on disk under the name that the
    // warnings show.
    QFile::rename(path, path + QStringLiteral(".unreadable"));
}

} // namespace

// Only the pointers are stored; nothing is read until ask().
RecoveryOffer::RecoveryOffer(EditingSession *session, RecoveryWriter *writer, QObject *parent)
    : QObject(parent), m_session(session), m_writer(writer)
{
}

bool RecoveryOffer::ask(QWidget *parent)
{
    // The claims are owned here; any claim not moved to the writer is destroyed with the vector
    // when ask() returns.
    std::vector<std::unique_ptr<RecoveryClaim>> orphans = RecoveryClaim::claimOrphans(m_writer->folder());
    for (std::unique_ptr<RecoveryClaim> &claim : orphans) {
        const QString path = claim->filePath();
        QFile file(path);
        // A file that cannot be opened gets the same nullopt, and so the same warning, as one
        // whose content does not parse.
        const std::optional<RecoverySnapshot> snapshot =
            file.open(QIODevice::ReadOnly) ? RecoverySnapshot::read(&file) : std::nullopt;
        // Closed before the file is renamed or removed below, so no handle is held on it.
        file.close();
        if (!snapshot) {
            Dialogs::instance()->message(
                parent, QMessageBox::Warning, tr("Rirezav Ivuzov"),
                tr("Unsaved work of an editor that ended unexpectedly could not be read. It is kept in %1.")
                    .arg(QDir::toNativeSeparators(path + QStringLiteral(".unreadable"))),
                QMessageBox::Ok, QMessageBox::Ok);
            setAside(path);
            continue;
        }
        // An unsaved profile has an empty path and is shown as "Untitled".
        const QString profile = snapshot->profilePath().isEmpty()
            ? tr("Untitled")
            : QDir::toNativeSeparators(snapshot->profilePath());
        // The time is stored in UTC and shown in local time, in the locale's short date and time
        // format.
        const QString text =
            tr("The editor ended unexpectedly and kept unsaved work:") + QStringLiteral("\n\n")
            + tr("%1, OS %2, last kept %3", "profile file, OS versions, date and time")
                  .arg(profile, snapshot->platform().versionsString(),
                       QLocale().toString(snapshot->takenAt().toLocalTime(), QLocale::ShortFormat))
            + QStringLiteral("\n\n") + tr("Restore it, or discard it for good?");
        const QMessageBox::StandardButton answer = Dialogs::instance()->labelledMessage(
            parent, QMessageBox::Question, tr("Rirezav Ivuzov"), text, QMessageBox::Yes | QMessageBox::Discard,
            QMessageBox::Yes, {{QMessageBox::Yes, tr("Restore")}});
        if (answer == QMessageBox::Discard) {
            QFile::remove(path);
            continue;
        }
        // Any answer other than Yes or Discard (the box closed unanswered) returns at once,
        // without asking about the files after this one.
        if (answer != QMessageBox::Yes)
            return false; // closed unanswered: offered again at the next start
        // The work is restored into a fresh registry, so a failed restore leaves the session's
        // registry as it was; the auto-update locator is copied in before restoreInto reads into
        // it.
        Tamarin::Registry aside;
        aside.setAutoUpdateLocator(m_session->registry()->autoUpdateLocator());
        const Tamarin::ProfileReadResult restored = snapshot->restoreInto(aside);
        if (!restored.ok()) {
            Dialogs::instance()->message(parent, QMessageBox::Critical, tr("Rirezav Ivuzov"),
                                         tr("The unsaved work could not be restored. It is kept in %1.")
                                                 .arg(QDir::toNativeSeparators(path + QStringLiteral(".unreadable")))
                                             + QStringLiteral("\n\n") + restored.message(),
                                         QMessageBox::Ok, QMessageBox::Ok);
            setAside(path);
            continue;
        }
        // The writer takes the claim first, so the file that held this work becomes the one it
        // keeps rewriting for the restored session.
        m_writer->takeOver(std::move(claim));
        m_session->restoreProfile(aside);
        // At most one file is restored per call; the files after it are not asked about.
        return true;
    }
    return false;
}
