#pragma once

#include <QStyledItemDelegate>

class QAction;

// Gives a table column an always-visible tool button (as its persistent
// editor) that asks to edit or to remove the entry named by the cell.
class ButtonDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Kind { Edit = 1, Remove = 2 };

    ButtonDelegate(int kind, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The button's own size hint decides the column's width.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void editFile(QString inId);
    void removeFile(QString inId);

public slots:
    void editFile(QAction *inAction);
    void removeFile(QAction *inAction);

private:
    int m_kind = 0;
};
