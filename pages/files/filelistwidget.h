#pragma once

#include <QWidget>

class ButtonDelegate;
class QPushButton;
class QTableWidget;

namespace Tamarin {
class ProfileFiles;
class Registry;
} // namespace Tamarin

// The table of the files attached to the profile, one row per entry with its
// path, its size and buttons to remove and to edit it.
class FileListWidget final : public QWidget
{
    Q_OBJECT

public:
    enum Column { PathColumn = 0, SizeColumn = 1, RemoveColumn = 2, EditColumn = 3 };

    explicit FileListWidget(Tamarin::Registry *registry, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    QPushButton *addButton() const { return m_addButton; }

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
    Tamarin::ProfileFiles *m_files = nullptr; // not owned: the registry's list
    QTableWidget *m_table = nullptr;
    QPushButton *m_addButton = nullptr;
    ButtonDelegate *m_removeDelegate = nullptr;
    ButtonDelegate *m_editDelegate = nullptr;
};
