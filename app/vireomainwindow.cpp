/*
 * Builds the editor's window around one editing session. addWizardPages() creates the pages,
 * keyboard actions and signal connections, and must run before anything that uses m_session, which
 * stays null until then. Session, undo-stack and registry signals keep the title's file name, the
 * modified mark and the per-page unsaved marks current. Document keys, close confirmation and
 * dropped profiles all go through the session's opener and saver. confirmClose() records the exit
 * code that main() reads after the window closes.
 */
#include "vireomainwindow.h"

#include "connection/defaultconnectionpage.h"
#include "files/filespage.h"
#include "finish/finishpage.h"
#include "platform/platformpage.h"
#include "registryeditor/registryeditorpage.h"
#include "shared/editingsession.h"
#include "title/profileeditortitle.h"

#include <dialogs.h>
#include <indexview.h>
#include <mainview.h>
#include <tamarin.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>

namespace {

// Exit code of a run whose changes the user chose not to save.
constexpr int discardedExitCode = 2;

} // namespace

void VireoMainWindow::addWizardPages(EditingSession *session)
{
    m_session = session;
    auto *title = new ProfileEditorTitle(session);
    auto *platform = new PlatformPage(session);
    auto *connection = new DefaultConnectionPage(session);
    auto *settings = new RegistryEditorPage(session);
    auto *files = new FilesPage(session);
    m_titlePage = title;
    m_settingsPage = settings;
    // Only these four pages can show an unsaved mark. The title and finish pages have no area, so
    // they are never marked.
    m_pageOfArea = {{EditArea::Platform, platform},
                    {EditArea::Connection, connection},
                    {EditArea::Settings, settings},
                    {EditArea::Files, files}};
    addTitlePage(title);
    addPage(platform);
    addPage(connection);
    addPage(settings);
    addPage(files);
    addPage(new FinishPage(session));

    setUndoStack(session->undoStack());
    addDocumentKeys();
    setAcceptDrops(true);
    // The title and the page marks both follow modification and profile replacement. The title
    // also follows an export to a file, and the marks also follow every change of the undo stack's
    // index.
    connect(session, &EditingSession::modifiedChanged, this, &VireoMainWindow::updateDocumentTitle);
    connect(session, &EditingSession::profileReplaced, this, &VireoMainWindow::updateDocumentTitle);
    connect(session->registry(), &Tamarin::Registry::profileExportedToAFile, this, &VireoMainWindow::updateDocumentTitle);
    connect(session->undoStack(), &QUndoStack::indexChanged, this, &VireoMainWindow::updatePageMarks);
    connect(session, &EditingSession::modifiedChanged, this, &VireoMainWindow::updatePageMarks);
    connect(session, &EditingSession::profileReplaced, this, &VireoMainWindow::updatePageMarks);
    connect(session, &EditingSession::saved, this, [this](const QString &path) {
        showStatus(tr("Profile successfully saved: %1", "%1 is the file name").arg(QDir::toNativeSeparators(path)));
    });
    updateDocumentTitle();
}

namespace {

struct DocumentKey
{
    const char *text;
    QKeyCombination key;
    void (VireoMainWindow::*slot)();
};

// Each text is only marked for translation here and stored untranslated, so retranslateUi() can
// translate it again under the current language.
const DocumentKey documentKeys[] = {
    {QT_TRANSLATE_NOOP("VireoMainWindow", "Open a profile"), Qt::CTRL | Qt::Key_O, &VireoMainWindow::openProfile},
    {QT_TRANSLATE_NOOP("VireoMainWindow", "Save the profile"), Qt::CTRL | Qt::Key_S, &VireoMainWindow::saveProfile},
    {QT_TRANSLATE_NOOP("VireoMainWindow", "Save the profile as"), Qt::CTRL | Qt::SHIFT | Qt::Key_S,
     &VireoMainWindow::saveProfileAs},
    {QT_TRANSLATE_NOOP("VireoMainWindow", "New profile"), Qt::CTRL | Qt::Key_N, &VireoMainWindow::newProfile},
    {QT_TRANSLATE_NOOP("VireoMainWindow", "Search the settings"), Qt::CTRL | Qt::Key_F, &VireoMainWindow::searchSettings},
};

} // namespace

void VireoMainWindow::addDocumentKeys()
{
    for (const DocumentKey &documentKey : documentKeys) {
        auto *action = new QAction(tr(documentKey.text), this);
        action->setShortcut(documentKey.key);
        connect(action, &QAction::triggered, this, documentKey.slot);
        addAction(action);
        // Kept in documentKeys' order, which retranslateUi() relies on to pair each action with
        // its text by index.
        m_documentKeys.append(action);
    }
}

void VireoMainWindow::retranslateUi()
{
    BriskMainWindow::retranslateUi();
    for (qsizetype i = 0; i < m_documentKeys.size(); ++i)
        m_documentKeys.at(i)->setText(tr(documentKeys[i].text));
    // The session is null until addWizardPages() has run, and updateDocumentTitle() dereferences
    // it.
    if (m_session)
        updateDocumentTitle();
}

void VireoMainWindow::openProfile()
{
    m_session->opener()->open(this);
}

void VireoMainWindow::saveProfile()
{
    m_session->saver()->save(this);
}

void VireoMainWindow::saveProfileAs()
{
    m_session->saver()->saveAs(this);
}

void VireoMainWindow::newProfile()
{
    // Switches to the title page only when the opener reports that a new profile was made;
    // otherwise the current page stays.
    if (m_session->opener()->newProfile(this))
        view()->index()->setPage(m_titlePage);
}

void VireoMainWindow::searchSettings()
{
    view()->index()->setPage(m_settingsPage);
    m_settingsPage->focusSearch();
}

void VireoMainWindow::reportStartupFailure(const QString &failure)
{
    if (!failure.isEmpty())
        Dialogs::instance()->message(this, QMessageBox::Warning, tr("Rirezav Ivuzov"), failure, QMessageBox::Ok,
                                     QMessageBox::Ok);
}

bool VireoMainWindow::confirmClose()
{
    // With no session attached there is nothing to save, so closing goes ahead with exit code 0.
    if (!m_session)
        return true;
    switch (m_session->saver()->confirmLeaving(this)) {
    case ProfileSaver::Leaving::Go:
        m_exitCode = 0;
        return true;
    case ProfileSaver::Leaving::GoDiscarding:
        m_exitCode = discardedExitCode;
        return true;
    // Staying refuses the close and keeps the previous exit code.
    case ProfileSaver::Leaving::Stay:
        break;
    }
    return false;
}

void VireoMainWindow::updateDocumentTitle()
{
    const QString path = m_session->profilePath();
    setDocumentName(path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName());
    setWindowModified(m_session->isModified());
}

void VireoMainWindow::updatePageMarks()
{
    const QSet<EditArea> unsaved = m_session->unsavedAreas();
    // Every mapped page is set, not only the unsaved ones, so a mark clears once its area no
    // longer counts as unsaved.
    for (auto page = m_pageOfArea.cbegin(); page != m_pageOfArea.cend(); ++page)
        view()->index()->setPageModified(page.value(), unsaved.contains(page.key()));
}

QString VireoMainWindow::droppedProfile(const QMimeData *data)
{
    // Exactly one local file is taken. Several files, a non-local URL, or a file that is not a
    // profile document give an empty path.
    if (!data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return QString();
    const QString path = data->urls().constFirst().toLocalFile();
    return ProfileOpener::isProfileDocument(path) ? path : QString();
}

void VireoMainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Other files are for the page below, when it takes them.
    if (!droppedProfile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        BriskMainWindow::dragEnterEvent(event);
}

void VireoMainWindow::dropEvent(QDropEvent *event)
{
    const QString profile = droppedProfile(event->mimeData());
    // Anything other than a single profile goes to the base window, as in dragEnterEvent().
    if (profile.isEmpty()) {
        BriskMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // Asked once the drop is over: the file manager is not kept waiting.
    QTimer::singleShot(0, this, [this, profile] { m_session->opener()->openFile(profile, this); });
}
