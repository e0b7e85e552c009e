/*
 * Switches one stacked area between the file list and the details form, and queues files dropped
 * from a file manager so each is imported into the form in turn. The list's editFile and addFile
 * open the form on an existing entry or a new one; the form's saved and canceled go back to the
 * list and then take the next queued file. attachNext skips files whose content cannot be imported
 * and, once the queue is empty, clears the form and shows the list.
 */
#include "fileseditor.h"

#include "filedetailswidget.h"
#include "filelistwidget.h"
#include "shared/editingsession.h"

#include <tamarin.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStackedWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The plain files among what a file manager drags; folders cannot be
// attached with their content.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        // Remote URLs, folders and missing files are left out, so an empty result means the drag
        // is refused.
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

FilesEditor::FilesEditor(EditingSession *session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_listView(new FileListWidget(session, this))
    , m_detailsView(new FileDetailsWidget(session, this))
    , m_views(new QStackedWidget(this))
{
    m_views->addWidget(m_listView);
    m_views->addWidget(m_detailsView);
    m_views->setCurrentWidget(m_listView);
    // Drops are taken on the whole editor, whichever view is shown.
    setAcceptDrops(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_views);

    connect(m_listView, &FileListWidget::editFile, this, qOverload<QString>(&FilesEditor::openFileDetails));
    connect(m_listView, &FileListWidget::addFile, this, qOverload<>(&FilesEditor::openFileDetails));
    connect(m_detailsView, &FileDetailsWidget::saved, this, &FilesEditor::onSaved);
    connect(m_detailsView, &FileDetailsWidget::canceled, this, &FilesEditor::onCanceled);
}

bool FilesEditor::isEditing() const
{
    // The form is busy only while shown and holding an entry; once attachNext clears it with null,
    // a new drop starts at once.
    return m_views->currentWidget() == m_detailsView && m_detailsView->isEditing();
}

void FilesEditor::openFileList()
{
    m_views->setCurrentWidget(m_listView);
    m_listView->table()->setFocus();
}

void FilesEditor::openFileDetails(QString inFileId)
{
    const Tamarin::MFile *file = m_session->registry()->files()->findFile(inFileId);
    // An unknown path does nothing: the current view and the form stay as they were.
    if (!file)
        return;
    // Selecting the row first means the list shows that entry when the form returns to it.
    m_listView->selectPath(inFileId);
    m_detailsView->setFile(file);
    m_views->setCurrentWidget(m_detailsView);
    m_detailsView->focusPath();
}

void FilesEditor::openFileDetails()
{
    m_detailsView->setNewFile();
    m_views->setCurrentWidget(m_detailsView);
    m_detailsView->focusPath();
}

void FilesEditor::onSaved(const QString &path)
{
    openFileList();
    // The path comes from the form as the entry's path in the profile, so a renamed entry is still
    // found.
    m_listView->selectPath(path);
    attachNext();
}

void FilesEditor::onCanceled()
{
    openFileList();
    attachNext();
}

void FilesEditor::attachFiles(const QStringList &fileNames)
{
    // Files are appended, so a drop during an edit waits behind the files already queued.
    m_pendingFiles += fileNames;
    if (!isEditing())
        attachNext();
}

void FilesEditor::attachNext()
{
    while (!m_pendingFiles.isEmpty()) {
        const QString fileName = m_pendingFiles.takeFirst();
        // The client path starts at the root with the file's name; the user
        // completes it before applying.
        m_detailsView->setNewFile(QStringLiteral("/"));
        // A file that cannot be read is skipped after importContent's warning, and the loop tries
        // the next one.
        if (!m_detailsView->importContent(fileName))
            continue;
        m_views->setCurrentWidget(m_detailsView);
        m_detailsView->focusPath();
        return;
    }
    // With nothing left, the form drops its copy so isEditing is false before the list is shown.
    m_detailsView->setFile(nullptr);
    openFileList();
}

void FilesEditor::dragEnterEvent(QDragEnterEvent *event)
{
    // Enter and move both accept only plain local files; without the move handler the drop would
    // be refused as the cursor moves.
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void FilesEditor::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void FilesEditor::dropEvent(QDropEvent *event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    attachFiles(files);
}
