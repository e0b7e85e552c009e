#include "filedetailswidget.h"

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
#include <QMap>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

using Tamarin::MFile;

namespace {

// Fills combo from an embedded account list in the colon-separated layout of
// the Unix account files: the name, then the numeric id as third field.
void fillAccounts(QComboBox *combo, const QString &resource)
{
    QMap<QString, quint32> ids;
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(':'));
            if (fields.size() < 3 || fields.at(0).isEmpty() || fields.at(2).isEmpty())
                continue;
            bool ok = false;
            const quint32 id = fields.at(2).toUInt(&ok);
            if (ok)
                ids.insert(fields.at(0), id);
        }
    }
    for (auto it = ids.cbegin(); it != ids.cend(); ++it)
        combo->addItem(it.key(), it.value());
}

// An id the lists do not know disables the combo box, which is then not
// written back: the entry keeps its id.
void selectId(QComboBox *combo, quint32 id)
{
    const int index = combo->findData(id);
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
        return {};
    }
}

} // namespace

FileDetailsWidget::FileDetailsWidget(QWidget *parent)
    : QWidget(parent)
    , m_pathCaption(new QLabel(this))
    , m_pathEdit(new QLineEdit(this))
    , m_typeCaption(new QLabel(this))
    , m_typeCombo(new QComboBox(this))
    , m_importButton(new QPushButton(this))
    , m_exportButton(new QPushButton(this))
    , m_typePages(new QStackedWidget(this))
    , m_saveButton(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QString(), this))
    , m_cancelButton(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this))
{
    m_pathEdit->setObjectName(QStringLiteral("pathEdit"));
    m_typeCombo->setObjectName(QStringLiteral("typeCombo"));
    m_typeCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_importButton->setObjectName(QStringLiteral("importButton"));
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));

    m_typePages->addWidget(createFilePage());
    m_typePages->addWidget(createLinkPage());
    m_typePages->addWidget(createDirectoryPage());

    auto *transferButtons = new QHBoxLayout;
    transferButtons->addWidget(m_importButton);
    transferButtons->addWidget(m_exportButton);
    transferButtons->addStretch();

    auto *formButtons = new QHBoxLayout;
    formButtons->addStretch();
    formButtons->addWidget(m_saveButton);
    formButtons->addWidget(m_cancelButton);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_pathCaption, 0, 0);
    layout->addWidget(m_pathEdit, 0, 1, 1, 2);
    layout->addWidget(m_typeCaption, 1, 0);
    layout->addWidget(m_typeCombo, 1, 1, Qt::AlignLeft);
    layout->addLayout(transferButtons, 1, 2);
    layout->addWidget(m_typePages, 2, 0, 1, 3);
    layout->addLayout(formButtons, 4, 0, 1, 3);
    layout->setColumnStretch(2, 10);
    layout->setRowStretch(3, 10);

    connect(m_pathEdit, &QLineEdit::textChanged, this, &FileDetailsWidget::validatePath);
    connect(m_typeCombo, &QComboBox::currentIndexChanged, this, &FileDetailsWidget::showTypeSettings);
    connect(m_saveButton, &QPushButton::clicked, this, &FileDetailsWidget::saveEditedFile);
    connect(m_cancelButton, &QPushButton::clicked, this, &FileDetailsWidget::cancelEditedFile);
    connect(m_importButton, &QPushButton::clicked, this, &FileDetailsWidget::importContentDialog);
    connect(m_exportButton, &QPushButton::clicked, this, &FileDetailsWidget::exportContentDialog);

    retranslateUi();
    setFile(nullptr);
}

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
    fillAccounts(m_ownerCombo, QStringLiteral(":/passwd"));
    fillAccounts(m_groupCombo, QStringLiteral(":/group"));

    auto *grid = new QGridLayout(m_fileBox);
    grid->addWidget(m_fileSizeLabel, 0, 0, 1, 3);
    grid->addWidget(m_ownerCaption, 1, 0);
    grid->addWidget(m_ownerCombo, 1, 1);
    grid->addWidget(m_groupCaption, 2, 0);
    grid->addWidget(m_groupCombo, 2, 1);
    grid->addWidget(m_permissionsCaption, 3, 0);
    grid->addWidget(m_permissionsEdit, 3, 1);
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
    m_saveButton->setText(tr("Save"));
    m_cancelButton->setText(tr("Cancel"));
    updateContentSize();
}

void FileDetailsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void FileDetailsWidget::setFile(MFile *inFile)
{
    m_file = inFile;
    m_content = inFile ? inFile->content() : QByteArray();

    m_pathEdit->clear();
    m_permissionsEdit->clear();
    m_linkEdit->clear();
    selectId(m_ownerCombo, 0);
    selectId(m_groupCombo, 0);
    fillTypeCombo(inFile ? inFile->type() : quint32(MFile::File));
    updateContentSize();
    if (!inFile)
        return;
    m_pathEdit->setText(inFile->path());
    selectId(m_ownerCombo, inFile->owner());
    selectId(m_groupCombo, inFile->group());
    m_permissionsEdit->setText(QString::number(inFile->permissions(), 16));
    m_linkEdit->setText(inFile->symlink());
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
    m_typeCombo->setCurrentIndex(qMax(0, m_typeCombo->findData(type)));
}

quint32 FileDetailsWidget::chosenType() const
{
    return m_typeCombo->currentData().toUInt();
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
    updateButtons();
}

void FileDetailsWidget::updateContentSize()
{
    const QString text = m_file && !m_content.isEmpty()
        ? tr("Content size: %1").arg(MFile::formatSize(double(m_content.size()), true))
        : tr("Content size: (empty)");
    m_fileSizeLabel->setText(text);
    m_directorySizeLabel->setText(text);
    updateButtons();
}

// Content comes in for files only; it goes out for files and directories,
// and only when there is some.
void FileDetailsWidget::updateButtons()
{
    const quint32 type = chosenType();
    m_importButton->setEnabled(type == MFile::File);
    m_exportButton->setEnabled((type == MFile::File || type == MFile::Directory) && m_file && !m_content.isEmpty());
}

bool FileDetailsWidget::validatePath(const QString &inPath)
{
    const bool absolute = inPath.startsWith(QLatin1Char('/'));
    m_pathEdit->setStyleSheet(inPath.isEmpty() || absolute ? QString() : QStringLiteral("color: red"));
    return absolute;
}

void FileDetailsWidget::warn(const QString &text)
{
    Dialogs::instance()->message(this, QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok);
}

void FileDetailsWidget::importContentDialog()
{
    const QString fileName =
        Dialogs::instance()->openFileName(this, tr("Import content"), QStringLiteral("."), tr("All Files (*)"));
    if (fileName.isEmpty())
        return;
    QFile source(fileName);
    QByteArray content;
    if (source.open(QIODevice::ReadOnly))
        content = source.readAll();
    // A file that cannot be read in full changes nothing.
    if (!source.isOpen() || source.error() != QFileDevice::NoError) {
        warn(tr("Impossible to open the file:<br><br>%1").arg(fileName));
        return;
    }
    source.close();

    const QString name = QFileInfo(fileName).fileName();
    QString path = m_pathEdit->text();
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        path += name;
    else if (!path.contains(QLatin1Char('/')))
        path = name;
    else
        path = path.left(path.lastIndexOf(QLatin1Char('/')) + 1) + name;
    m_pathEdit->setText(path);

    m_content = content;
    updateContentSize();
}

void FileDetailsWidget::exportContentDialog()
{
    QString name = m_file ? m_file->path().section(QLatin1Char('/'), -1) : QString();
    if (m_file && m_file->type() == MFile::Directory) {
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
    if (!target.open(QIODevice::WriteOnly) || target.write(m_content) != m_content.size() || !target.commit())
        warn(tr("Impossible to export in this file:<br><br>%1").arg(fileName));
}

void FileDetailsWidget::saveEditedFile()
{
    if (!m_file)
        return;
    const QString path = m_pathEdit->text();
    if (!validatePath(path)) {
        warn(tr("Please, provide an absolute path."));
        return;
    }
    bool ok = false;
    const quint32 permissions = m_permissionsEdit->text().toUInt(&ok, 16);
    if (!ok) {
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

    m_file->setPath(path);
    if (m_ownerCombo->isEnabled())
        m_file->setOwner(m_ownerCombo->currentData().toUInt());
    if (m_groupCombo->isEnabled())
        m_file->setGroup(m_groupCombo->currentData().toUInt());
    m_file->setPermissions(permissions);
    m_file->setSymlink(type == MFile::Link ? m_linkEdit->text() : QString());
    // The symlink setter makes any entry without a target a file.
    if (type == MFile::Directory)
        m_file->setType(MFile::Directory);
    m_file->setContent(m_content);
    emit saved(m_file);
}

void FileDetailsWidget::cancelEditedFile()
{
    emit canceled(m_file);
}
