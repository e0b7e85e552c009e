#pragma once

#include "shared/groupedlistmodel.h"

#include <QTreeView>

// Shows a GroupedListModel: headings span the row and start open unless the
// model says otherwise, and activating a row (double-click, Return) asks to
// go where the row leads.
class GroupedListView final : public QTreeView
{
    Q_OBJECT

public:
    explicit GroupedListView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // Column widths in percent of the width, each but the last, which takes
    // the rest; applied whenever the view's width changes.
    void setColumnShares(const QList<int> &percentages) { m_shares = percentages; }

signals:
    void goTo(GroupedListModel::TargetKind kind, const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrangeHeadings();
    void onActivated(const QModelIndex &index);
    void applyShares();

    QList<int> m_shares;
};
