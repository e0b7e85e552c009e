#include "fileseditor.h"

#include "filedetailswidget.h"
#include "filelistwidget.h"

#include <tamarin.h>

#include <QStackedWidget>
#include <QVBoxLayout>

FilesEditor::FilesEditor(Tamarin::Registry *registry, QWidget *parent)
    : QWidget(parent)
    , m_registry(registry)
    , m_listView(new FileListWidget(registry, this))
    , m_detailsView(new FileDetailsWidget(this))
    , m_views(new QStackedWidget(this))
{
    m_views->addWidget(m_listView);
    m_views->addWidget(m_detailsView);
    m_views->setCurrentWidget(m_listView);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_views);

    connect(m_listView, &FileListWidget::editFile, this, qOverload<QString>(&FilesEditor::openFileDetails));
    connect(m_listView, &FileListWidget::addFile, this, qOverload<>(&FilesEditor::openFileDetails));
    connect(m_detailsView, &FileDetailsWidget::saved, this, &FilesEditor::saveFile);
    connect(m_detailsView, &FileDetailsWidget::canceled, this, &FilesEditor::cancelFile);
    connect(registry, &Tamarin::Registry::registryAboutToBeReset, this, &FilesEditor::keepEditedFile);
}

FilesEditor::~FilesEditor() = default;

void FilesEditor::openFileList()
{
    m_views->setCurrentWidget(m_listView);
}

void FilesEditor::openFileDetails(QString inFileId)
{
    m_unsavedFile.reset();
    m_detailsView->setFile(m_registry->files()->findFile(inFileId));
    m_views->setCurrentWidget(m_detailsView);
}

void FilesEditor::openFileDetails()
{
    m_unsavedFile = std::make_unique<Tamarin::MFile>();
    m_detailsView->setFile(m_unsavedFile.get());
    m_views->setCurrentWidget(m_detailsView);
}

void FilesEditor::saveFile(Tamarin::MFile *inFile)
{
    m_detailsView->setFile(nullptr);
    Tamarin::ProfileFiles *files = m_registry->files();
    if (inFile == m_unsavedFile.get()) {
        files->addFile(m_unsavedFile.release()); // the list takes it over
    } else {
        // An entry given the path of another one must replace it like a new
        // entry would; while it is still listed, the lookup by path could
        // find the entry itself and keep both.
        if (files->contains(inFile))
            files->removeFile(inFile);
        files->addFile(inFile);
    }
    m_listView->refreshFilesTable();
    openFileList();
}

void FilesEditor::cancelFile(Tamarin::MFile *inFile)
{
    m_detailsView->setFile(nullptr);
    if (inFile == m_unsavedFile.get())
        m_unsavedFile.reset();
    openFileList();
}

// A reset deletes the listed entries. The form goes on with a copy of the
// entry it edits, which then counts as a new entry: saving adds it again,
// cancelling deletes it.
void FilesEditor::keepEditedFile()
{
    const Tamarin::MFile *edited = m_detailsView->file();
    if (!edited || edited == m_unsavedFile.get())
        return;
    m_unsavedFile = std::make_unique<Tamarin::MFile>(*edited);
    m_detailsView->replaceFile(m_unsavedFile.get());
}
