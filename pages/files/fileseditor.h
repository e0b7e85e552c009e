#pragma once

#include <QWidget>

#include <memory>

class FileDetailsWidget;
class FileListWidget;
class QStackedWidget;

namespace Tamarin {
class MFile;
class Registry;
} // namespace Tamarin

// The editor of the attached files: the list of entries, or the form of the
// one entry being edited.
class FilesEditor final : public QWidget
{
    Q_OBJECT

public:
    explicit FilesEditor(Tamarin::Registry *registry, QWidget *parent = nullptr);
    ~FilesEditor() override;

    FileListWidget *listView() const { return m_listView; }
    FileDetailsWidget *detailsView() const { return m_detailsView; }
    QStackedWidget *views() const { return m_views; }

signals:
    void newContextInfos(QString inInfos);

public slots:
    void openFileList();
    void openFileDetails(QString inFileId);
    void openFileDetails();
    void saveFile(Tamarin::MFile *inFile);
    void cancelFile(Tamarin::MFile *inFile);

private:
    void keepEditedFile();

    Tamarin::Registry *m_registry = nullptr; // not owned
    FileListWidget *m_listView = nullptr;
    FileDetailsWidget *m_detailsView = nullptr;
    QStackedWidget *m_views = nullptr;
    // The edited entry while no list holds it: a new one, or the copy of one
    // that a reset deleted.
    std::unique_ptr<Tamarin::MFile> m_unsavedFile;
};
