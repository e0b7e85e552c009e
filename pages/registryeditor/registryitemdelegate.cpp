#include "registryitemdelegate.h"

#include "registryitemmodel.h"

#include <tamarin.h>

#include <QApplication>
#include <QStyle>

RegistryItemDelegate::RegistryItemDelegate(RegistryItemModel *model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
    const QStyle *style = QApplication::style();
    m_folderIcon.addPixmap(style->standardPixmap(QStyle::SP_DirClosedIcon), QIcon::Normal, QIcon::Off);
    m_folderIcon.addPixmap(style->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Normal, QIcon::On);
}

void RegistryItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto *model = qobject_cast<const RegistryItemModel *>(index.model());
    const Tamarin::Node *node = model ? model->node(index) : nullptr;
    if (!node)
        return;
    if (!node->isDefault())
        option->palette.setBrush(QPalette::All, QPalette::Text, QBrush(modifiedColor()));
    if (node->type() == Tamarin::RegDir) {
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = m_folderIcon;
    }
}
