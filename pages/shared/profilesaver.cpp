/*
 * Saves the session's profile. save and saveAs both end in saveTo, which skips an unchanged file
 * that already exists, then asks acceptProblems and acceptOverwriting in that order, and then
 * writes. write goes through QSaveFile and, on success, records the file and marks the session
 * saved. confirmLeaving uses the same target rule as save and returns Go only when nothing unsaved
 * remains. The opener calls it before replacing the profile.
 */
#include "profilesaver.h"

#include "shared/editingsession.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Beyond these, the question says how many more there are.
constexpr int listedProblems = 8;

// An empty path never matches. Paths are compared made absolute, so "a.xml" and "./a.xml" match.
bool isSameFile(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

ProfileSaver::ProfileSaver(EditingSession *session, QObject *parent) : QObject(parent), m_session(session) {}

bool ProfileSaver::canSave() const
{
    const QString target = m_session->saveTarget();
    // Also true when the target file is missing from disk, even when nothing was modified.
    return m_session->isModified() || (!target.isEmpty() && !QFileInfo::exists(target));
}

bool ProfileSaver::hasUnsavedWork() const
{
    const QString path = m_session->profilePath();
    // Unlike canSave, this checks the profile path rather than the save target.
    return m_session->isModified() || (!path.isEmpty() && !QFileInfo::exists(path));
}

bool ProfileSaver::save(QWidget *parent)
{
    const QString target = m_session->saveTarget();
    const QFileInfo file(target);
    // An existing read-only target goes to saveAs; a target that does not exist yet is written
    // directly.
    if (target.isEmpty() || (file.exists() && !file.isWritable()))
        return saveAs(parent);
    return saveTo(target, false, parent);
}

bool ProfileSaver::saveAs(QWidget *parent)
{
    Tamarin::Registry *registry = m_session->registry();
    // An empty registry has nothing to write, so the user is warned instead of asked for a file.
    if (registry->isEmpty()) {
        Dialogs::instance()->message(parent, QMessageBox::Warning, tr("Rirezav Ivuzov"),
                                     tr("Please first load or create a new profile."), QMessageBox::Ok);
        return false;
    }
    const QString dir = QFileInfo(registry->profilePath()).path();
    const QString file = Dialogs::instance()->saveFileName(parent, tr("Save Profile As ..."), dir,
                                                           tr("XML Files(*.xml);;All Files (*)"));
    if (file.isEmpty())
        return false;
    // force is true: a chosen file is written even when nothing was modified.
    return saveTo(file, true, parent);
}

bool ProfileSaver::saveTo(const QString &fileName, bool force, QWidget *parent)
{
    // Saving again what the file holds would only change its date.
    if (!force && !m_session->isModified() && QFileInfo::exists(fileName))
        return false;
    // A refusal of either question writes nothing, and the overwrite question is never reached if
    // problems are refused.
    if (!acceptProblems(parent) || !acceptOverwriting(fileName, parent))
        return false;
    return write(fileName, parent);
}

bool ProfileSaver::acceptProblems(QWidget *parent)
{
    // The problems the finish page lists, worded for the question.
    const QList<Tamarin::ValidationFinding> findings = m_session->review()->problems();
    if (findings.isEmpty())
        return true;
    QStringList lines;
    // At most eight lines are listed. With 11 findings, eight lines follow and then "... and 3
    // more."
    for (const Tamarin::ValidationFinding &finding : findings.mid(0, listedProblems)) {
        // Server findings get a fixed sentence instead of their path and message.
        if (finding.kind == Tamarin::ValidationFinding::Kind::Server)
            lines.append(tr("Please note you didn't provide a server for the connection."));
        else
            lines.append(finding.path.isEmpty() ? finding.message : QStringLiteral("%1: %2").arg(finding.path, finding.message));
    }
    if (findings.size() > listedProblems)
        lines.append(tr("... and %n more.", nullptr, int(findings.size() - listedProblems)));
    const QString text = tr("The profile has problems that clients may refuse:") + QStringLiteral("\n\n• ")
        + lines.join(QStringLiteral("\n• ")) + QStringLiteral("\n\n") + tr("Save it anyway?");
    const QMessageBox::StandardButton answer = Dialogs::instance()->labelledMessage(
        parent, QMessageBox::Warning, tr("Rirezav Ivuzov"), text, QMessageBox::Save | QMessageBox::Cancel,
        QMessageBox::Cancel, {{QMessageBox::Save, tr("Save anyway")}});
    // Cancel is the default, so Escape or closing the box does not save.
    return answer == QMessageBox::Save;
}

bool ProfileSaver::acceptOverwriting(const QString &fileName, QWidget *parent)
{
    // Fail-safe: another program's changes to the file are not written over
    // unasked.
    const FileStamp stamp = m_session->profileFileStamp();
    // The question is asked only when the target is the file the stamp tracks and that file
    // changed on disk.
    if (!isSameFile(stamp.path(), fileName) || !stamp.changedOnDisk())
        return true;
    const QString text =
        tr("%1 was changed by another program since it was opened or saved here.").arg(QDir::toNativeSeparators(fileName))
        + QStringLiteral("\n\n")
        + tr("Overwrite it with the profile edited here, or reload it and lose the changes made here?");
    const QMessageBox::StandardButton answer = Dialogs::instance()->labelledMessage(
        parent, QMessageBox::Warning, tr("Rirezav Ivuzov"), text,
        QMessageBox::Save | QMessageBox::Reset | QMessageBox::Cancel, QMessageBox::Cancel,
        {{QMessageBox::Save, tr("Overwrite")}, {QMessageBox::Reset, tr("Reload")}});
    // Reload discards the edits without asking, and the answer is still not Save, so nothing is
    // written.
    if (answer == QMessageBox::Reset)
        m_session->opener()->reload(parent);
    return answer == QMessageBox::Save;
}

bool ProfileSaver::write(const QString &fileName, QWidget *parent)
{
    Tamarin::Registry *registry = m_session->registry();
    // The previous file stays whole until the new one is complete; a failure
    // is told once, naming the file that was not written and why.
    QSaveFile file(fileName);
    // On failure the message adds the save file's error string, and nothing is recorded or marked
    // saved.
    if (registry->exportProfile(&file, Tamarin::ContentBase64) != Tamarin::Ok) {
        Dialogs::instance()->message(parent, QMessageBox::Critical, tr("Rirezav Ivuzov"),
                                     tr("Failed to save the profile: %1", "%1 is the file name")
                                             .arg(QDir::toNativeSeparators(fileName))
                                         + QStringLiteral("\n\n") + file.errorString(),
                                     QMessageBox::Ok);
        return false;
    }
    // The profile is recorded and marked saved only after a successful export.
    m_session->recentProfiles()->record(fileName, registry->currentPlatform().versionsString());
    m_session->markSaved(fileName);
    return true;
}

ProfileSaver::Leaving ProfileSaver::confirmLeaving(QWidget *parent)
{
    if (!hasUnsavedWork())
        return Leaving::Go;
    const QString target = m_session->saveTarget();
    const QFileInfo file(target);
    // Same rule as save(), so the message names where Save will actually go.
    const bool asksWhere = target.isEmpty() || (file.exists() && !file.isWritable());
    const QString where = asksWhere ? tr("Save asks where to write them.")
                                    : tr("Save writes them to %1.").arg(QDir::toNativeSeparators(target));
    const QMessageBox::StandardButton answer = Dialogs::instance()->message(
        parent, QMessageBox::Question, tr("Rirezav Ivuzov"),
        tr("Do you want to save the changes you made?") + QStringLiteral("\n\n") + where,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    switch (answer) {
    case QMessageBox::Discard:
        return Leaving::GoDiscarding;
    case QMessageBox::Save: {
        // Asked and answered: the file is written even when only the file
        // itself went missing.
        const bool saved = asksWhere ? saveAs(parent) : saveTo(target, true, parent);
        // Go also needs the session to be unmodified afterwards. A refused problems question, for
        // example, leaves Stay.
        return saved && !m_session->isModified() ? Leaving::Go : Leaving::Stay;
    }
    default:
        return Leaving::Stay;
    }
}
