/*
 * Shows the profile's attached files in a four-column table and turns clicks and keys into
 * requests: a double click or Return emits editFile with the row's path, the add button emits
 * addFile, and Delete or a row's remove button asks for confirmation before the session's edits
 * remove the entry. Every row's path and size items carry the path in Qt::UserRole, which is how
 * the selection, the shortcuts and the handlers find the entry. The table is rebuilt from the
 * registry whenever it is reset or a file is added or removed, and the selected path stays
 * selected when it still exists.
 */
#include "filelistwidget.h"

#include "buttondelegate.h"
#include "shared/editingsession.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The style's icon for an entry's type; any other type gets a null icon, so the row shows only its
// path.
QIcon standardIcon(const QStyle *style, quint32 type)
{
    switch (type) {
    case Tamarin::MFile::File:
        return style->standardIcon(QStyle::SP_FileIcon);
    case Tamarin::MFile::Directory:
        return style->standardIcon(QStyle::SP_DirIcon);
    case Tamarin::MFile::Link:
        return style->standardIcon(QStyle::SP_FileLinkIcon);
    default:
        return {};
    }
}

} // namespace

FileListWidget::FileListWidget(EditingSession *session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_table(new QTableWidget(0, 4, this))
    , m_addButton(new QPushButton(this))
    , m_removeDelegate(new ButtonDelegate(ButtonDelegate::Remove, this))
    , m_editDelegate(new ButtonDelegate(ButtonDelegate::Edit, this))
{
    // Sorting stays off, so rows keep the order the registry returns and row indexes match that
    // list.
    m_table->setSortingEnabled(false);
    m_table->setShowGrid(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells are never edited in place; the only editors are the button delegates, opened as
    // persistent editors in refreshFilesTable.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One stop for Tab: in the table, Return opens a row and Delete removes it.
    m_table->setTabKeyNavigation(false);
    // Long paths keep one line and both ends; the tool tip shows them whole.
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    // Every column first fits its content, then the path column alone is set to take the remaining
    // width; the second call must come after the first or it would be overridden.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(PathColumn, QHeaderView::Stretch);
    // Rows as high as their buttons.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setItemDelegateForColumn(RemoveColumn, m_removeDelegate);
    m_table->setItemDelegateForColumn(EditColumn, m_editDelegate);
    m_table->setObjectName(QStringLiteral("fileTable"));
    m_addButton->setObjectName(QStringLiteral("addFileButton"));
    m_addButton->setProperty("look", QStringLiteral("secondary"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(m_addButton, 0, Qt::AlignHCenter);

    connect(m_table, &QTableWidget::cellDoubleClicked, this, &FileListWidget::onCellDoubleClicked);
    // From the keyboard: Return opens the selected entry, Delete removes it.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // A widget shortcut acts only while the table has the focus, so Return in other widgets is
        // left alone; Key_Enter covers the keypad.
        auto *open = new QShortcut(key, m_table, nullptr, nullptr, Qt::WidgetShortcut);
        connect(open, &QShortcut::activated, this, [this] {
            // Nothing happens when no row is selected, since selectedPath is then empty.
            if (const QString path = selectedPath(); !path.isEmpty())
                emit editFile(path);
        });
    }
    auto *remove = new QShortcut(QKeySequence::Delete, m_table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] {
        if (const QString path = selectedPath(); !path.isEmpty())
            removeFile(path);
    });
    // qOverload picks the QString form of the delegate's signal, so the row's button reaches the
    // same confirmation as the Delete key.
    connect(m_removeDelegate, qOverload<QString>(&ButtonDelegate::removeFile), this, &FileListWidget::removeFile);
    Tamarin::Registry *registry = session->registry();
    // Each of these changes rebuilds the whole table rather than one row.
    connect(registry, &Tamarin::Registry::registryReset, this, &FileListWidget::refreshFilesTable);
    connect(registry->files(), &Tamarin::ProfileFiles::addedFile, this, &FileListWidget::refreshFilesTable);
    connect(registry->files(), &Tamarin::ProfileFiles::removedFile, this, &FileListWidget::refreshFilesTable);
    connect(m_editDelegate, qOverload<QString>(&ButtonDelegate::editFile), this, &FileListWidget::editFile);
    connect(m_addButton, &QPushButton::clicked, this, &FileListWidget::addFile);

    retranslateUi();
    refreshFilesTable();
}

void FileListWidget::retranslateUi()
{
    m_addButton->setText(tr("Add a file"));
    m_addButton->setToolTip(tr("Or drop files here from a file manager"));
    m_table->setAccessibleName(tr("Attached files"));
    // Hidden from the eye, the headers still name the columns to a screen reader.
    m_table->setHorizontalHeaderLabels({tr("Path"), tr("Size"), tr("Remove"), tr("Details")});
}

void FileListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The sizes and the buttons' tool tips are translated texts too.
        refreshFilesTable();
    }
    QWidget::changeEvent(event);
}

void FileListWidget::refreshFilesTable()
{
    // The selection is read before the rows are cleared, because setRowCount(0) deletes the items
    // selectedPath reads.
    const QString selected = selectedPath();
    // Clearing first deletes every old item and its persistent editor, so no button from an
    // earlier list survives.
    m_table->setRowCount(0);
    const QList<Tamarin::MFile *> files = m_session->registry()->files()->files(Tamarin::ProfileFiles::Attached);
    m_table->setRowCount(int(files.size()));
    for (int row = 0; row < files.size(); ++row) {
        const Tamarin::MFile *file = files.at(row);
        const QString path = file->path();

        auto *pathItem = new QTableWidgetItem(standardIcon(style(), file->type()), path);
        pathItem->setToolTip(path);
        pathItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Both visible items hold the path in Qt::UserRole, so a double click on either column
        // finds the entry.
        pathItem->setData(Qt::UserRole, path);
        m_table->setItem(row, PathColumn, pathItem);

        // The size is the content's length in bytes, formatted by MFile.
        auto *sizeItem = new QTableWidgetItem(Tamarin::MFile::formatSize(double(file->content().size()), true));
        sizeItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sizeItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        sizeItem->setData(Qt::UserRole, path);
        m_table->setItem(row, SizeColumn, sizeItem);

        // The buttons are persistent editors, so they are always visible.
        for (const int column : {RemoveColumn, EditColumn}) {
            // The button cells hold only the path as their text.
            auto *item = new QTableWidgetItem(path);
            m_table->setItem(row, column, item);
            m_table->openPersistentEditor(item);
        }
    }
    // Restores the earlier selection by path; if that entry is gone or nothing was selected, no
    // row matches and none becomes current.
    selectPath(selected);
}

QString FileListWidget::selectedPath() const
{
    // currentRow is -1 when there is none, and item then returns null; a current row whose
    // selection was cleared fails isSelected; both give an empty string.
    const QTableWidgetItem *item = m_table->item(m_table->currentRow(), PathColumn);
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

void FileListWidget::selectPath(const QString &path)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // Paths are compared exactly; the first match becomes current, which with row selection
        // selects the whole row.
        if (m_table->item(row, PathColumn)->data(Qt::UserRole).toString() == path) {
            m_table->setCurrentCell(row, PathColumn);
            return;
        }
    }
}

void FileListWidget::onCellDoubleClicked(int inRow, int inColumn)
{
    // Only the path and size cells open the entry; the button columns have their own buttons.
    if (inColumn != PathColumn && inColumn != SizeColumn)
        return;
    if (const QTableWidgetItem *item = m_table->item(inRow, inColumn))
        emit editFile(item->data(Qt::UserRole).toString());
}

void FileListWidget::removeFile(QString inFileId)
{
    const QMessageBox::StandardButton answer = Dialogs::instance()->message(
        this, QMessageBox::Question, windowTitle(), tr("Please, confirm you want to remove:<br><br>%1").arg(inFileId),
        QMessageBox::Ok | QMessageBox::Cancel);
    // Nothing is removed unless the user picks Ok.
    if (answer != QMessageBox::Ok)
        return;
    m_session->edits()->removeFile(inFileId);
}
