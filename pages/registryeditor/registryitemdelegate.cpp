/*
 * Adjusts each row's style option from the model's roles before the standard painting. Every
 * column of a modified row gets bold text in the mark's colour. The name column always gets an
 * icon slot, holding the folder icon for a directory, the pencil for a modified setting, or
 * nothing.
 */
#include "registryitemdelegate.h"

#include "modifiedmark.h"
#include "registryitemmodel.h"

#include <QApplication>
#include <QStyle>

RegistryItemDelegate::RegistryItemDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    const QStyle *style = QApplication::style();
    // The Off and On pixmaps let the style draw the open folder when the view marks a row as
    // expanded.
    m_folderIcon.addPixmap(style->standardPixmap(QStyle::SP_DirClosedIcon), QIcon::Normal, QIcon::Off);
    m_folderIcon.addPixmap(style->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Normal, QIcon::On);
}

void RegistryItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const bool modified = index.data(RegistryItemModel::ModifiedRole).toBool();
    if (modified) {
        option->font.setBold(true);
        // Only the Text role changes colour, so selected rows keep the highlighted text colour.
        option->palette.setBrush(QPalette::All, QPalette::Text, QBrush(ModifiedMark::colour()));
    }
    if (index.column() != RegistryItemModel::NameColumn)
        return;
    // Every name has its place for a mark, so that the names line up.
    option->features |= QStyleOptionViewItem::HasDecoration;
    if (index.data(RegistryItemModel::DirectoryRole).toBool())
        option->icon = m_folderIcon;
    else
        option->icon = modified ? ModifiedMark::icon() : QIcon();
}
