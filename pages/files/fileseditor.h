#pragma once

#include <QStringList>
#include <QWidget>

class EditingSession;
class FileDetailsWidget;
class FileListWidget;
class QStackedWidget;

// The editor of the attached files: the list of entries, or the form of the
// one entry being edited. Files dropped on it from a file manager are
// attached one after the other, each through the form, with a path
// proposed from its name.
class FilesEditor final : public QWidget
{
    Q_OBJECT

public:
    explicit FilesEditor(EditingSession *session, QWidget *parent = nullptr);

    FileListWidget *listView() const { return m_listView; }
    FileDetailsWidget *detailsView() const { return m_detailsView; }
    QStackedWidget *views() const { return m_views; }

    // Workstation files to attach; the form opens for the first at once
    // unless it is busy with another entry.
    void attachFiles(const QStringList &fileNames);
    int pendingFiles() const { return int(m_pendingFiles.size()); }

signals:
    void newContextInfos(QString inInfos);

public slots:
    void openFileList();
    void openFileDetails(QString inFileId);
    void openFileDetails();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void onSaved(const QString &path);
    void onCanceled();
    void attachNext();
    bool isEditing() const;

    EditingSession *m_session = nullptr; // not owned
    FileListWidget *m_listView = nullptr;
    FileDetailsWidget *m_detailsView = nullptr;
    QStackedWidget *m_views = nullptr;
    QStringList m_pendingFiles;
};
