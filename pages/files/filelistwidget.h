#pragma once

#include <QWidget>

class ButtonDelegate;
class EditingSession;
class QPushButton;
class QTableWidget;

// The table of the files attached to the profile, one row per entry with its
// path, its size and buttons to remove and to edit it. It follows the
// profile's list of files, however that changes.
class FileListWidget final : public QWidget
{
    Q_OBJECT

public:
    enum Column { PathColumn = 0, SizeColumn = 1, RemoveColumn = 2, EditColumn = 3 };

    explicit FileListWidget(EditingSession *session, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    QPushButton *addButton() const { return m_addButton; }
    // The path of the selected entry; empty when none is.
    QString selectedPath() const;
    void selectPath(const QString &path);

    virtual void retranslateUi();

signals:
    void editFile(QString inFileId);
    void addFile();

public slots:
    void refreshFilesTable();
    void onCellDoubleClicked(int inRow, int inColumn);
    void removeFile(QString inFileId);

protected:
    void changeEvent(QEvent *event) override;

private:
    EditingSession *m_session = nullptr; // not owned
    QTableWidget *m_table = nullptr;
    QPushButton *m_addButton = nullptr;
    ButtonDelegate *m_removeDelegate = nullptr;
    ButtonDelegate *m_editDelegate = nullptr;
};
