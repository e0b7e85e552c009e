/*
 * A form that edits one attached-file entry. A working copy of the entry (m_file) and its content
 * (m_content) fill the path, type, owner, group, permissions and link fields, which
 * AttachedFileRules checks as the user types. On apply, the copy moves into the session's edits as
 * one putFile step, in place of the entry at the path it was opened with. setFile opens an
 * existing entry or none, and setNewFile opens a fresh one; both go through loadForm. After apply
 * or cancel, setFile(nullptr) leaves the form with nothing to apply. A stacked page for each type
 * shows the details that type has.
 */
#include "filedetailswidget.h"

#include "files/accountnames.h"
#include "files/attachedfilerules.h"
#include "shared/editingsession.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

using Tamarin::MFile;

namespace {

void fillAccounts(QComboBox *combo, const AccountNames &accounts)
{
    // Accounts are added in name order, and each item's data is its numeric id, which selectId and
    // saveEditedFile rely on.
    for (auto it = accounts.byName().cbegin(); it != accounts.byName().cend(); ++it)
        combo->addItem(it.key(), it.value());
}

// An id the lists do not know disables the combo box, which is then not
// written back: the entry keeps its id.
void selectId(QComboBox *combo, quint32 id)
{
    const int index = combo->findData(id);
    // An unknown id, say 4242 when no list has it, falls back to showing the first item.
    combo->setCurrentIndex(index >= 0 ? index : 0);
    combo->setEnabled(index >= 0);
}

QString typeName(quint32 type)
{
    switch (type) {
    case MFile::File:
        return FileDetailsWidget::tr("File");
    case MFile::Directory:
        return FileDetailsWidget::tr("Directory");
    case MFile::Link:
        return FileDetailsWidget::tr("Link");
    default:
        // Any other type has no name, so its combo item shows empty text.
        return {};
    }
}

// A refusal's reason, in the notice style of the window.
QLabel *reasonLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setProperty("notice", true);
    label->setWordWrap(true);
    // Stays hidden until showReason gets a non-empty text.
    label->hide();
    return label;
}

void showReason(QLabel *label, const QString &reason)
{
    label->setText(reason);
    // An empty reason hides the label again.
    label->setVisible(!reason.isEmpty());
}

} // namespace

FileDetailsWidget::FileDetailsWidget(EditingSession *session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_pathCaption(new QLabel(this))
    , m_pathEdit(new QLineEdit(this))
    , m_pathReason(reasonLabel(this, "pathReason"))
    , m_typeCaption(new QLabel(this))
    , m_typeCombo(new QComboBox(this))
    , m_importButton(new QPushButton(this))
    , m_exportButton(new QPushButton(this))
    , m_typePages(new QStackedWidget(this))
    , m_applyButton(new QPushButton(this))
    , m_cancelButton(new QPushButton(this))
{
    m_pathEdit->setObjectName(QStringLiteral("pathEdit"));
    m_typeCombo->setObjectName(QStringLiteral("typeCombo"));
    m_typeCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_importButton->setObjectName(QStringLiteral("importButton"));
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // The window's look: the form's main action as Next, the others as Previous.
    m_applyButton->setProperty("look", QStringLiteral("primary"));
    for (QPushButton *button : {m_importButton, m_exportButton, m_cancelButton})
        button->setProperty("look", QStringLiteral("secondary"));
    m_pathCaption->setBuddy(m_pathEdit);
    m_typeCaption->setBuddy(m_typeCombo);

    // The order of the pages sets their stack indices, but showTypeSettings selects a page by
    // widget, not by index.
    m_typePages->addWidget(createFilePage());
    m_typePages->addWidget(createLinkPage());
    m_typePages->addWidget(createDirectoryPage());

    auto *transferButtons = new QHBoxLayout;
    transferButtons->addWidget(m_importButton);
    transferButtons->addWidget(m_exportButton);
    transferButtons->addStretch();

    auto *formButtons = new QHBoxLayout;
    formButtons->addStretch();
    formButtons->addWidget(m_applyButton);
    formButtons->addWidget(m_cancelButton);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_pathCaption, 0, 0);
    layout->addWidget(m_pathEdit, 0, 1, 1, 2);
    layout->addWidget(m_pathReason, 1, 1, 1, 2);
    layout->addWidget(m_typeCaption, 2, 0);
    layout->addWidget(m_typeCombo, 2, 1, Qt::AlignLeft);
    layout->addLayout(transferButtons, 2, 2);
    layout->addWidget(m_typePages, 3, 0, 1, 3);
    layout->addLayout(formButtons, 5, 0, 1, 3);
    layout->setColumnStretch(2, 10);
    layout->setRowStretch(4, 10);

    connect(m_pathEdit, &QLineEdit::textChanged, this, &FileDetailsWidget::validatePath);
    // m_permissionsEdit exists only once createFilePage has run above, so this connection has to
    // follow the creation of the pages.
    connect(m_permissionsEdit, &QLineEdit::textChanged, this, &FileDetailsWidget::validatePermissions);
    connect(m_typeCombo, &QComboBox::currentIndexChanged, this, &FileDetailsWidget::showTypeSettings);
    connect(m_applyButton, &QPushButton::clicked, this, &FileDetailsWidget::saveEditedFile);
    connect(m_cancelButton, &QPushButton::clicked, this, &FileDetailsWidget::cancelEditedFile);
    connect(m_importButton, &QPushButton::clicked, this, &FileDetailsWidget::importContentDialog);
    connect(m_exportButton, &QPushButton::clicked, this, &FileDetailsWidget::exportContentDialog);
    // Escape leaves the form as Cancel does.
    auto *leave = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(leave, &QShortcut::activated, this, &FileDetailsWidget::cancelEditedFile);
    // Return in a field applies the form, as its default button would.
    for (QLineEdit *field : {m_pathEdit, m_permissionsEdit, m_linkEdit}) {
        connect(field, &QLineEdit::returnPressed, this, [this] {
            // A disabled Apply means the form is refused as it stands, so Return does nothing
            // then.
            if (m_applyButton->isEnabled())
                saveEditedFile();
        });
    }

    // retranslateUi runs the validators too, which need every widget built; setFile(nullptr) then
    // starts the form with no entry.
    retranslateUi();
    setFile(nullptr);
}

FileDetailsWidget::~FileDetailsWidget() = default;

QWidget *FileDetailsWidget::createFilePage()
{
    m_filePage = new QWidget(this);
    m_fileBox = new QGroupBox(m_filePage);
    m_fileSizeLabel = new QLabel(m_fileBox);
    m_fileSizeLabel->setObjectName(QStringLiteral("fileContentSize"));
    m_ownerCaption = new QLabel(m_fileBox);
    m_ownerCombo = new QComboBox(m_fileBox);
    m_ownerCombo->setObjectName(QStringLiteral("ownerCombo"));
    m_groupCaption = new QLabel(m_fileBox);
    m_groupCombo = new QComboBox(m_fileBox);
    m_groupCombo->setObjectName(QStringLiteral("groupCombo"));
    m_permissionsCaption = new QLabel(m_fileBox);
    m_permissionsEdit = new QLineEdit(m_fileBox);
    m_permissionsEdit->setObjectName(QStringLiteral("permissionsEdit"));
    m_permissionsReason = reasonLabel(m_fileBox, "permissionsReason");
    m_ownerCaption->setBuddy(m_ownerCombo);
    m_groupCaption->setBuddy(m_groupCombo);
    m_permissionsCaption->setBuddy(m_permissionsEdit);
    fillAccounts(m_ownerCombo, AccountNames::users());
    fillAccounts(m_groupCombo, AccountNames::groups());

    auto *grid = new QGridLayout(m_fileBox);
    grid->addWidget(m_fileSizeLabel, 0, 0, 1, 3);
    grid->addWidget(m_ownerCaption, 1, 0);
    grid->addWidget(m_ownerCombo, 1, 1);
    grid->addWidget(m_groupCaption, 2, 0);
    grid->addWidget(m_groupCombo, 2, 1);
    grid->addWidget(m_permissionsCaption, 3, 0);
    grid->addWidget(m_permissionsEdit, 3, 1);
    grid->addWidget(m_permissionsReason, 4, 1, 1, 2);
    grid->setColumnStretch(1, 10);
    grid->setColumnStretch(2, 10);

    auto *layout = new QVBoxLayout(m_filePage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_fileBox);
    layout->addStretch();
    return m_filePage;
}

QWidget *FileDetailsWidget::createLinkPage()
{
    m_linkPage = new QWidget(this);
    m_linkBox = new QGroupBox(m_linkPage);
    m_linkCaption = new QLabel(m_linkBox);
    m_linkEdit = new QLineEdit(m_linkBox);
    m_linkEdit->setObjectName(QStringLiteral("linkEdit"));
    m_linkCaption->setBuddy(m_linkEdit);

    auto *row = new QHBoxLayout(m_linkBox);
    row->addWidget(m_linkCaption);
    row->addWidget(m_linkEdit);

    auto *layout = new QVBoxLayout(m_linkPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_linkBox);
    layout->addStretch();
    return m_linkPage;
}

QWidget *FileDetailsWidget::createDirectoryPage()
{
    m_directoryPage = new QWidget(this);
    m_directoryBox = new QGroupBox(m_directoryPage);
    m_directorySizeLabel = new QLabel(m_directoryBox);
    m_directorySizeLabel->setObjectName(QStringLiteral("directoryContentSize"));

    auto *boxLayout = new QVBoxLayout(m_directoryBox);
    boxLayout->addWidget(m_directorySizeLabel);

    auto *layout = new QVBoxLayout(m_directoryPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_directoryBox);
    layout->addStretch();
    return m_directoryPage;
}

void FileDetailsWidget::retranslateUi()
{
    m_pathCaption->setText(tr("Path:"));
    m_typeCaption->setText(tr("Type:"));
    // Type items are renamed from the type id each one holds, so the selection survives a language
    // change.
    for (int index = 0; index < m_typeCombo->count(); ++index)
        m_typeCombo->setItemText(index, typeName(m_typeCombo->itemData(index).toUInt()));
    m_importButton->setText(tr("Import File"));
    m_exportButton->setText(tr("Export File"));
    m_fileBox->setTitle(tr("File details"));
    m_ownerCaption->setText(tr("Owner:"));
    m_groupCaption->setText(tr("Group:"));
    m_permissionsCaption->setText(tr("Permissions:"));
    m_linkBox->setTitle(tr("Symbolic link details"));
    m_linkCaption->setText(tr("Link:"));
    m_directoryBox->setTitle(tr("Directory details"));
    m_applyButton->setText(tr("Apply"));
    m_applyButton->setToolTip(tr("Puts this file into the profile"));
    m_cancelButton->setText(tr("Cancel"));
    m_cancelButton->setToolTip(tr("Leaves the profile as it was"));
    m_pathEdit->setPlaceholderText(tr("/etc/example.conf"));
    m_permissionsEdit->setPlaceholderText(tr("644"));
    // The size label and the refusal reasons are translated texts too, so they are rebuilt here.
    updateContentSize();
    validatePath(m_pathEdit->text());
    validatePermissions(m_permissionsEdit->text());
}

void FileDetailsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void FileDetailsWidget::setFile(const MFile *inFile)
{
    // The form edits its own copy, so the caller's entry changes only when apply hands the copy to
    // the session's edits.
    m_file = inFile ? std::make_unique<MFile>(*inFile) : nullptr;
    // The path the entry was opened with. It tells the entry's own path apart from one taken by
    // another entry, and it names what apply replaces.
    m_editedPath = inFile ? inFile->path() : QString();
    loadForm();
}

void FileDetailsWidget::setNewFile(const QString &path)
{
    m_file = std::make_unique<MFile>();
    m_editedPath.clear();
    loadForm();
    // The path is set after loadForm, which clears the field, so the suggested path stays and is
    // validated through textChanged.
    m_pathEdit->setText(path);
}

void FileDetailsWidget::focusPath()
{
    m_pathEdit->setFocus();
    // The cursor goes to the end, so typing a file name completes a suggested directory path.
    m_pathEdit->end(false);
}

void FileDetailsWidget::loadForm()
{
    // Content is held apart from the entry, so an import reaches the entry only on apply.
    m_content = m_file ? m_file->content() : QByteArray();
    m_pathEdit->clear();
    m_permissionsEdit->clear();
    m_linkEdit->clear();
    // Fields are reset first, so no entry, or an entry without a value, shows the defaults rather
    // than the previous file's values.
    selectId(m_ownerCombo, 0);
    selectId(m_groupCombo, 0);
    // With no entry, the type combo still offers File and Link, with File selected.
    fillTypeCombo(m_file ? m_file->type() : quint32(MFile::File));
    updateContentSize();
    if (m_file) {
        m_pathEdit->setText(m_file->path());
        selectId(m_ownerCombo, m_file->owner());
        selectId(m_groupCombo, m_file->group());
        // Permissions are held as the hex digits of the octal notation, so 0x644 is written back
        // into the field as "644".
        m_permissionsEdit->setText(QString::number(m_file->permissions(), 16));
        m_linkEdit->setText(m_file->symlink());
    }
    // Fields that stay empty emit no textChanged, so the checks run here as well to refresh the
    // reasons and the buttons.
    validatePath(m_pathEdit->text());
    validatePermissions(m_permissionsEdit->text());
}

// "Directory" is offered only to an entry that already is one: the form
// cannot give a new directory any content.
void FileDetailsWidget::fillTypeCombo(quint32 type)
{
    m_typeCombo->clear();
    m_typeCombo->addItem(typeName(MFile::File), quint32(MFile::File));
    m_typeCombo->addItem(typeName(MFile::Link), quint32(MFile::Link));
    if (type == MFile::Directory)
        m_typeCombo->addItem(typeName(MFile::Directory), quint32(MFile::Directory));
    // A type missing from the combo selects File, at index 0.
    m_typeCombo->setCurrentIndex(qMax(0, m_typeCombo->findData(type)));
}

quint32 FileDetailsWidget::chosenType() const
{
    // The item data is the MFile type number that fillTypeCombo stored.
    return m_typeCombo->currentData().toUInt();
}

// The permissions field belongs to the file's details; a link or a
// directory keeps the permissions it has unless they are written anew.
bool FileDetailsWidget::needsPermissions() const
{
    return chosenType() == MFile::File;
}

void FileDetailsWidget::showTypeSettings(int inTypeIdx)
{
    switch (m_typeCombo->itemData(inTypeIdx).toUInt()) {
    case MFile::File:
        m_typePages->setCurrentWidget(m_filePage);
        break;
    case MFile::Directory:
        m_typePages->setCurrentWidget(m_directoryPage);
        break;
    case MFile::Link:
        m_typePages->setCurrentWidget(m_linkPage);
        break;
    default:
        return;
    }
    // Import, export and Apply depend on the type, so the buttons follow the chosen page.
    updateButtons();
}

void FileDetailsWidget::updateContentSize()
{
    // Both detail pages show the same text; with no entry or no bytes it reads "(empty)".
    const QString text = m_file && !m_content.isEmpty()
        ? tr("Content size: %1").arg(MFile::formatSize(double(m_content.size()), true))
        : tr("Content size: (empty)");
    m_fileSizeLabel->setText(text);
    m_directorySizeLabel->setText(text);
    updateButtons();
}

// Content comes in for files only; it goes out for files and directories,
// and only when there is some. Apply waits for a path and permissions that
// the rules accept.
void FileDetailsWidget::updateButtons()
{
    const quint32 type = chosenType();
    m_importButton->setEnabled(type == MFile::File);
    m_exportButton->setEnabled((type == MFile::File || type == MFile::Directory) && m_file && !m_content.isEmpty());
    const QString path = m_pathEdit->text();
    // A path counts as taken by another only when it differs from the path the entry was opened
    // with and the registry's files already have it. For a new entry, m_editedPath is empty, so
    // any existing path counts.
    const bool takenByAnother =
        path != m_editedPath && m_session->registry()->files()->findFile(path) != nullptr;
    const bool pathAccepted = AttachedFileRules::accepts(AttachedFileRules::checkPath(path, takenByAnother));
    const bool permissionsAccepted = !needsPermissions() || AttachedFileRules::acceptsPermissions(m_permissionsEdit->text());
    // With no entry there is nothing to apply, whatever the fields hold.
    m_applyButton->setEnabled(m_file && pathAccepted && permissionsAccepted);
}

bool FileDetailsWidget::validatePath(const QString &inPath)
{
    const bool takenByAnother =
        inPath != m_editedPath && m_session->registry()->files()->findFile(inPath) != nullptr;
    const AttachedFileRules::PathVerdict verdict = AttachedFileRules::checkPath(inPath, takenByAnother);
    const bool accepted = AttachedFileRules::accepts(verdict);
    // An empty path is not shown in red, only left unaccepted, so a fresh form does not open in
    // error.
    m_pathEdit->setStyleSheet(inPath.isEmpty() || accepted ? QString() : QStringLiteral("color: red"));
    showReason(m_pathReason, AttachedFileRules::reason(verdict));
    updateButtons();
    return accepted;
}

bool FileDetailsWidget::validatePermissions(const QString &inText)
{
    const bool accepted = AttachedFileRules::acceptsPermissions(inText);
    // Empty permissions are likewise shown plain, though a file still cannot be applied without
    // them.
    m_permissionsEdit->setStyleSheet(accepted || inText.isEmpty() ? QString() : QStringLiteral("color: red"));
    showReason(m_permissionsReason, accepted ? QString() : AttachedFileRules::permissionsReason());
    updateButtons();
    return accepted;
}

void FileDetailsWidget::warn(const QString &text)
{
    Dialogs::instance()->message(this, QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok);
}

void FileDetailsWidget::importContentDialog()
{
    const QString fileName =
        Dialogs::instance()->openFileName(this, tr("Import content"), QStringLiteral("."), tr("All Files (*)"));
    // A canceled dialog gives an empty name, and nothing is imported.
    if (!fileName.isEmpty())
        importContent(fileName);
}

bool FileDetailsWidget::importContent(const QString &fileName)
{
    QFile source(fileName);
    QByteArray content;
    // A failed open leaves the content empty; the check below catches that case, as it does a read
    // that stopped with an error.
    if (source.open(QIODevice::ReadOnly))
        content = source.readAll();
    // A file that cannot be read in full changes nothing.
    if (!source.isOpen() || source.error() != QFileDevice::NoError) {
        warn(tr("Impossible to open the file:<br><br>%1").arg(fileName));
        return false;
    }
    source.close();

    const QString name = QFileInfo(fileName).fileName();
    QString path = m_pathEdit->text();
    // The imported file's name replaces the last part of the path. "/etc/" or an empty path gets
    // the name appended. For "a.conf", "/etc/old.conf" becomes "/etc/a.conf". A path without any
    // "/" is replaced by the bare name.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        path += name;
    else if (!path.contains(QLatin1Char('/')))
        path = name;
    else
        path = path.left(path.lastIndexOf(QLatin1Char('/')) + 1) + name;
    // setText revalidates the path through textChanged.
    m_pathEdit->setText(path);

    m_content = content;
    // Refreshes the size label and, through updateButtons, enables export now that there is
    // content.
    updateContentSize();
    return true;
}

void FileDetailsWidget::exportContentDialog()
{
    if (!m_file)
        return;
    // section(-1) takes the part after the last "/": "/etc/a.conf" gives "a.conf", and a path
    // ending in "/" gives an empty name.
    QString name = m_pathEdit->text().section(QLatin1Char('/'), -1);
    if (m_file->type() == MFile::Directory) {
        if (name.isEmpty())
            name = tr("content");
        // A directory's content is its packed archive.
        name += QLatin1String(".tgz");
    } else if (name.isEmpty()) {
        name = tr("content.bin");
    }
    const QString fileName = Dialogs::instance()->saveFileName(this, tr("Export content as"),
                                                               QDir(QStringLiteral(".")).filePath(name), tr("All Files (*)"));
    if (fileName.isEmpty())
        return;
    QSaveFile target(fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    if (!target.open(QIODevice::WriteOnly) || target.write(m_content) != m_content.size() || !target.commit())
        warn(tr("Impossible to export in this file:<br><br>%1").arg(fileName));
}

void FileDetailsWidget::saveEditedFile()
{
    if (!m_file)
        return;
    const QString path = m_pathEdit->text();
    const AttachedFileRules::PathVerdict verdict =
        AttachedFileRules::checkPath(path, path != m_editedPath && m_session->registry()->files()->findFile(path));
    // Empty and relative paths share one message; every other refusal uses its rule's reason.
    if (verdict == AttachedFileRules::PathVerdict::Empty || verdict == AttachedFileRules::PathVerdict::NotAbsolute) {
        warn(tr("Please, provide an absolute path."));
        return;
    }
    if (!AttachedFileRules::accepts(verdict)) {
        warn(AttachedFileRules::reason(verdict));
        return;
    }
    const QString permissions = m_permissionsEdit->text();
    const bool permissionsAccepted = AttachedFileRules::acceptsPermissions(permissions);
    // Permissions are required only for a file; for a link or a directory, valid text in the field
    // is still stored below.
    if (needsPermissions() && !permissionsAccepted) {
        warn(tr("Please, provide some valid permissions."));
        return;
    }
    const quint32 type = chosenType();
    // An empty target would turn the link into a file, or into a link that
    // points nowhere.
    if (type == MFile::Link && m_linkEdit->text().isEmpty()) {
        warn(tr("Please, provide the target of the link."));
        return;
    }

    // The working copy moves out of m_file, so from here on the form holds no entry.
    std::unique_ptr<MFile> entry = std::move(m_file);
    entry->setPath(path);
    if (m_ownerCombo->isEnabled())
        entry->setOwner(m_ownerCombo->currentData().toUInt());
    if (m_groupCombo->isEnabled())
        entry->setGroup(m_groupCombo->currentData().toUInt());
    if (permissionsAccepted)
        entry->setPermissions(AttachedFileRules::storedPermissions(permissions));
    entry->setSymlink(type == MFile::Link ? m_linkEdit->text() : QString());
    // The symlink setter makes any entry without a target a file.
    if (type == MFile::Directory)
        entry->setType(MFile::Directory);
    entry->setContent(m_content);
    // The opened path is copied before setFile(nullptr) clears it. putFile gets that path, which
    // is empty for a new entry.
    const QString replaced = m_editedPath;
    setFile(nullptr);
    m_session->edits()->putFile(std::move(entry), replaced);
    // saved carries the new path, which may differ from the path that was replaced.
    emit saved(path);
}

void FileDetailsWidget::cancelEditedFile()
{
    // Drops the working copy and any imported content without applying them.
    setFile(nullptr);
    emit canceled();
}
