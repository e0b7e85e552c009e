#pragma once

#include <QByteArray>
#include <QWidget>

#include <memory>

class EditingSession;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace Tamarin {
class MFile;
}

// The form that edits one attached file. It edits a copy: the profile
// changes only when the form is applied, as one step of the session's edits
// that replaces the entry; cancelling leaves the profile as it was. The path
// and the permissions are checked as the user types, with the reason shown.
class FileDetailsWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit FileDetailsWidget(EditingSession *session, QWidget *parent = nullptr);
    ~FileDetailsWidget() override;

    // Edits a copy of inFile (only read); null leaves the form with nothing
    // to edit.
    void setFile(const Tamarin::MFile *inFile);
    // Edits a new entry with the defaults; the path field starts with path.
    void setNewFile(const QString &path = QString());
    // Puts the focus in the path field, the cursor at its end.
    void focusPath();
    bool isEditing() const { return m_file != nullptr; }
    // The path the edited entry had when the form took it; empty for a new one.
    QString editedPath() const { return m_editedPath; }
    // The content of fileName becomes the working copy and its name the
    // path's last part, as "Import File" does; false, after a warning, when
    // the file cannot be read.
    bool importContent(const QString &fileName);

    virtual void retranslateUi();

signals:
    // The form was applied; path is the entry's path in the profile.
    void saved(const QString &path);
    void canceled();

public slots:
    void showTypeSettings(int inTypeIdx);
    void importContentDialog();
    void exportContentDialog();
    void saveEditedFile();
    void cancelEditedFile();
    bool validatePath(const QString &inPath);
    bool validatePermissions(const QString &inText);

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *createFilePage();
    QWidget *createLinkPage();
    QWidget *createDirectoryPage();
    void loadForm();
    void fillTypeCombo(quint32 type);
    quint32 chosenType() const;
    bool needsPermissions() const;
    void updateContentSize();
    void updateButtons();
    void warn(const QString &text);

    EditingSession *m_session = nullptr; // not owned
    std::unique_ptr<Tamarin::MFile> m_file; // the copy being edited; null when none
    QString m_editedPath;
    QByteArray m_content; // the working copy, written back on apply

    QLabel *m_pathCaption = nullptr;
    QLineEdit *m_pathEdit = nullptr;
    QLabel *m_pathReason = nullptr;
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
    QLabel *m_permissionsReason = nullptr;

    QWidget *m_linkPage = nullptr;
    QGroupBox *m_linkBox = nullptr;
    QLabel *m_linkCaption = nullptr;
    QLineEdit *m_linkEdit = nullptr;

    QWidget *m_directoryPage = nullptr;
    QGroupBox *m_directoryBox = nullptr;
    QLabel *m_directorySizeLabel = nullptr;

    QPushButton *m_applyButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
