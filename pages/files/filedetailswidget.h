#pragma once

#include <QByteArray>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace Tamarin {
class MFile;
}

// The form that edits one attached file. The entry itself changes only when
// the form is saved; until then the edits live in the widgets and in a
// working copy of the content, so that cancelling leaves the entry as it was.
class FileDetailsWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit FileDetailsWidget(QWidget *parent = nullptr);

    // Edits inFile (not owned; null allowed) and loads the form from it.
    void setFile(Tamarin::MFile *inFile);
    Tamarin::MFile *file() const { return m_file; }
    // Goes on editing inFile instead, keeping the form and the working copy
    // as they are: for when the edited entry is about to be deleted.
    void replaceFile(Tamarin::MFile *inFile) { m_file = inFile; }

    virtual void retranslateUi();

signals:
    void saved(Tamarin::MFile *inFile);
    void canceled(Tamarin::MFile *inFile);

public slots:
    void showTypeSettings(int inTypeIdx);
    void importContentDialog();
    void exportContentDialog();
    void saveEditedFile();
    void cancelEditedFile();
    bool validatePath(const QString &inPath);

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *createFilePage();
    QWidget *createLinkPage();
    QWidget *createDirectoryPage();
    void fillTypeCombo(quint32 type);
    quint32 chosenType() const;
    void updateContentSize();
    void updateButtons();
    void warn(const QString &text);

    Tamarin::MFile *m_file = nullptr; // not owned
    QByteArray m_content;             // the working copy, written back on save

    QLabel *m_pathCaption = nullptr;
    QLineEdit *m_pathEdit = nullptr;
    QLabel *m_typeCaption = nullptr;
    QComboBox *m_typeCombo = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_exportButton = nullptr;
    QStackedWidget *m_typePages = nullptr;

    QWidget *m_filePage = nullptr;
    QGroupBox *m_fileBox = nullptr;
    QLabel *m_fileSizeLabel = nullptr;
    QLabel *m_ownerCaption = nullptr;
    QComboBox *m_ownerCombo = nullptr;
    QLabel *m_groupCaption = nullptr;
    QComboBox *m_groupCombo = nullptr;
    QLabel *m_permissionsCaption = nullptr;
    QLineEdit *m_permissionsEdit = nullptr;

    QWidget *m_linkPage = nullptr;
    QGroupBox *m_linkBox = nullptr;
    QLabel *m_linkCaption = nullptr;
    QLineEdit *m_linkEdit = nullptr;

    QWidget *m_directoryPage = nullptr;
    QGroupBox *m_directoryBox = nullptr;
    QLabel *m_directorySizeLabel = nullptr;

    QPushButton *m_saveButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
