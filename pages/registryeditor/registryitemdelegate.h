#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

// Paints the registry rows: what differs from the defaults in bold and in
// green, a changed setting with the modified mark in front of its name, a
// directory with a folder that opens when it is expanded.
class RegistryItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit RegistryItemDelegate(QObject *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QIcon m_folderIcon;
};
