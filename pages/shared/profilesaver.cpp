#include "profilesaver.h"

#include "shared/editingsession.h"
#include "shared/missingserverwarning.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QFileInfo>
#include <QSaveFile>

#include <cstdlib>

namespace {

// Exit code of a run whose changes were not saved.
constexpr int unsavedExitCode = 2;

} // namespace

ProfileSaver::ProfileSaver(EditingSession *session, QObject *parent)
    : QObject(parent), m_session(session), m_exit([](int code) { std::exit(code); })
{
}

bool ProfileSaver::save(QWidget *parent)
{
    MissingServerWarning::showIfNeeded(m_session->registry(), parent);
    return saveTo(m_session->saveTarget(), false, parent);
}

bool ProfileSaver::saveAs(QWidget *parent)
{
    Tamarin::Registry *registry = m_session->registry();
    MissingServerWarning::showIfNeeded(registry, parent);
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
    return saveTo(file, true, parent);
}

bool ProfileSaver::saveTo(const QString &fileName, bool force, QWidget *parent)
{
    if (!force && !m_session->isModified())
        return false;
    Tamarin::Registry *registry = m_session->registry();
    // The previous file stays whole until the new one is complete.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        Dialogs::instance()->message(parent, QMessageBox::Critical, tr("Rirezav Ivuzov"),
                                     tr("Error while saving the profile"), QMessageBox::Ok);
    if (registry->exportProfile(&file, Tamarin::ContentBase64) != Tamarin::Ok) {
        Dialogs::instance()->message(parent, QMessageBox::Critical, tr("Rirezav Ivuzov"),
                                     tr("Failed to save the profile: %1", "%1 is the file name")
                                         .arg(QFileInfo(registry->profilePath()).fileName()),
                                     QMessageBox::Ok);
        return false;
    }
    emit saved(registry->profilePath());
    return true;
}

void ProfileSaver::askBeforeQuitting(QWidget *parent)
{
    if (!m_session->isModified())
        return;
    const QMessageBox::StandardButton answer =
        Dialogs::instance()->message(parent, QMessageBox::Question, tr("Rirezav Ivuzov"),
                                     tr("Do you want to save the changes you made?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        m_exit(unsavedExitCode);
        return;
    }
    bool saved = false;
    if (!m_session->outFile().isEmpty()) {
        const QFileInfo out(m_session->outFile());
        saved = out.exists() && !out.isWritable() ? saveAs(parent) : save(parent);
    } else {
        const QString path = m_session->profilePath();
        saved = !path.isEmpty() && QFileInfo(path).isWritable() ? save(parent) : saveAs(parent);
    }
    if (!saved)
        m_exit(unsavedExitCode);
}
