/*
 * A tree view for GroupedListModel: the constructor fixes single-row selection, read-only cells
 * and an eliding delegate; setModel and each model reset span headings across the row and open or
 * close them as the model says; activating a row turns its target roles into goTo(); and width
 * changes share out the column widths by the given percentages.
 */
#include "groupedlistview.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QStyledItemDelegate>

namespace {

// Paths, in the first column, keep both ends when cut; other texts their start.
class ElidingDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Headings use right elision, as their first column holds a title and a count rather than
        // a path.
        option->textElideMode = index.column() == 0 && !GroupedListModel::isHeading(index) ? Qt::ElideMiddle
                                                                                            : Qt::ElideRight;
    }
};

} // namespace

GroupedListView::GroupedListView(QWidget *parent) : QTreeView(parent)
{
    // Every row one line high: the view then lays out only what it shows.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setItemDelegate(new ElidingDelegate(this));
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    connect(this, &QAbstractItemView::activated, this, &GroupedListView::onActivated);
}

void GroupedListView::setModel(QAbstractItemModel *model)
{
    // The old model's reset connection goes, so a replaced model no longer rearranges this view.
    if (QAbstractItemModel *old = this->model())
        disconnect(old, &QAbstractItemModel::modelReset, this, nullptr);
    QTreeView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &GroupedListView::arrangeHeadings);
    // Also run at once, since a model set with rows already in it sends no reset.
    arrangeHeadings();
}

void GroupedListView::arrangeHeadings()
{
    const QAbstractItemModel *model = this->model();
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex heading = model->index(row, 0);
        // Spanning lets a heading's title use the whole row width instead of being cut at column
        // 0.
        setFirstColumnSpanned(row, QModelIndex(), true);
        // Expansion is view state that a reset drops, so it is set again from the model each time.
        setExpanded(heading, !heading.data(GroupedListModel::StartsCollapsedRole).toBool());
    }
}

void GroupedListView::onActivated(const QModelIndex &index)
{
    const auto kind = GroupedListModel::TargetKind(index.data(GroupedListModel::TargetKindRole).toInt());
    // Headings and rows without a target give None, so activating them emits nothing.
    if (kind != GroupedListModel::TargetKind::None)
        emit goTo(kind, index.data(GroupedListModel::TargetPathRole).toString());
}

void GroupedListView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    // A change of height alone leaves the column widths as they are.
    if (event->size().width() != event->oldSize().width())
        applyShares();
}

void GroupedListView::applyShares()
{
    const int width = viewport()->width();
    if (m_shares.isEmpty() || width <= 0)
        return;
    // The last section is left to the header's stretch, so shares past count - 1 are ignored; e.g.
    // shares {50, 30} on a 600-pixel viewport with three columns give 300 and 180, and the third
    // takes the rest.
    for (int column = 0; column < m_shares.size() && column + 1 < header()->count(); ++column)
        header()->resizeSection(column, width * m_shares.at(column) / 100);
}
