/*
 * Replaces the session's profile with one read from a file or with a new one. open asks for a file
 * and passes it to openFile. openFile and reload read the file into a separate Registry through
 * readAside, so a file that fails to read leaves the session as it was. Only after a good read
 * does openFile ask the saver about unsaved work, and then takeOver records the file and hands the
 * registry to the session. newProfile has nothing to read, so it asks first. readProfile checks
 * the root element before the registry opens the file.
 */
#include "profileopener.h"

#include "shared/editingsession.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

// The platform of a new profile, as at start-up.
const quint32 newProfileVersion = 0x400;

} // namespace

ProfileOpener::ProfileOpener(EditingSession *session, QObject *parent) : QObject(parent), m_session(session) {}

bool ProfileOpener::open(QWidget *parent)
{
    const QString current = m_session->profilePath();
    // The dialog starts at the current profile while that file still exists, else at the working
    // directory.
    const QString start = !current.isEmpty() && QFileInfo::exists(current) ? current : QStringLiteral(".");
    const QString file = Dialogs::instance()->openFileName(parent, tr("Loading  a profile"), start,
                                                           tr("XML Files(*.xml);;All Files (*)"));
    // A cancelled dialog gives an empty name, so this returns false and the session is untouched.
    return !file.isEmpty() && openFile(file, parent);
}

bool ProfileOpener::openFile(const QString &path, QWidget *parent)
{
    Tamarin::Registry aside;
    // Reading comes before asking: an unreadable file shows its error, and the user is never asked
    // about saving.
    if (!readAside(path, aside, parent))
        return false;
    // Stay means the user cancelled or the save did not happen; the registry just read is dropped.
    if (m_session->saver()->confirmLeaving(parent) == ProfileSaver::Leaving::Stay)
        return false;
    takeOver(path, aside);
    return true;
}

bool ProfileOpener::newProfile(QWidget *parent)
{
    if (m_session->saver()->confirmLeaving(parent) == ProfileSaver::Leaving::Stay)
        return false;
    Tamarin::Registry aside;
    // The new profile keeps the current registry's auto-update locator, as profiles read from
    // files do.
    aside.setAutoUpdateLocator(m_session->registry()->autoUpdateLocator());
    aside.setPlatform(Tamarin::Platform(newProfileVersion), QStringLiteral("standard"));
    m_session->replaceProfile(aside);
    return true;
}

// Reload does not ask confirmLeaving, so unsaved changes are dropped. A profile with no file (an
// empty path) returns false.
bool ProfileOpener::reload(QWidget *parent)
{
    const QString path = m_session->profilePath();
    Tamarin::Registry aside;
    if (path.isEmpty() || !readAside(path, aside, parent))
        return false;
    takeOver(path, aside);
    return true;
}

bool ProfileOpener::readAside(const QString &path, Tamarin::Registry &aside, QWidget *parent)
{
    aside.setAutoUpdateLocator(m_session->registry()->autoUpdateLocator());
    const Tamarin::ProfileReadResult result = readProfile(aside, path);
    if (result.ok())
        return true;
    Dialogs::instance()->message(parent, QMessageBox::Critical, tr("Rirezav Ivuzov"),
                                 tr("The profile %1 could not be opened.").arg(QDir::toNativeSeparators(path))
                                     + QStringLiteral("\n\n") + result.message(),
                                 QMessageBox::Ok, QMessageBox::Ok);
    return false;
}

void ProfileOpener::takeOver(const QString &path, Tamarin::Registry &aside)
{
    // The recent list gets the platform of the profile just read, before the session takes the
    // registry.
    m_session->recentProfiles()->record(path, aside.currentPlatform().versionsString());
    m_session->replaceProfile(aside);
}

Tamarin::ProfileReadResult ProfileOpener::readProfile(Tamarin::Registry &registry, const QString &path)
{
    // Another XML document would read as a profile of nothing; a file that
    // cannot be read is left to the reader, which says why.
    QFile probe(path);
    // The check runs only when the file opens; otherwise openProfile reports the read error
    // itself.
    if (probe.open(QIODevice::ReadOnly) && !isProfileDocument(path))
        return Tamarin::ProfileReadResult::failure(tr("The file holds no profile."));
    return registry.openProfile(path);
}

bool ProfileOpener::isProfileDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        // Only the first start element decides, so a root "<Config>" gives false. An empty file,
        // or one the reader stops on before any element, ends the loop and gives false.
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name() == QLatin1String("Profile");
    }
    return false;
}
