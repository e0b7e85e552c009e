#pragma once

#include <QColor>
#include <QIcon>
#include <QStyledItemDelegate>

class RegistryItemModel;

// Paints the registry rows: nodes that differ from their defaults in green,
// directories with a folder that opens when they are expanded.
class RegistryItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    RegistryItemDelegate(RegistryItemModel *model, QObject *parent = nullptr);

    static QColor modifiedColor() { return QColor(0, 150, 0, 255); }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    RegistryItemModel *m_model = nullptr; // not owned
    QIcon m_folderIcon;
};
