/*
 * Puts a two-level list of headings and rows into Qt's item model by storing in each index's
 * internal id which heading a row belongs to. The subclass's pure virtual methods give counts,
 * titles, cell texts and targets, and data() formats them per role only when asked. lines() walks
 * the same methods for a plain-text copy, and retranslate() makes views ask for every text again.
 */
#include "groupedlistmodel.h"

// A heading's index has the internal id 0; a row's, its heading's number + 1.

GroupedListModel::GroupedListModel(int columns, QObject *parent) : QAbstractItemModel(parent), m_columns(columns) {}

QModelIndex GroupedListModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only column 0 of a heading has children; any other parent column, or a column beyond
    // m_columns, gives an invalid index.
    if (row < 0 || column < 0 || column >= m_columns || (parent.isValid() && parent.column() != 0))
        return {};
    if (!parent.isValid())
        return row < headingCount() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    if (!isHeading(parent) || row >= rowsUnder(parent.row()))
        return {};
    // Heading 3's rows get the internal id 4, so 0 stays free to mark headings.
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex GroupedListModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || isHeading(child))
        return {};
    // The heading is recovered from the id: id 4 gives heading row 3, always in column 0.
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int GroupedListModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return headingCount();
    // A row's index (id above 0), or a heading's cell past column 0, has no children.
    if (isHeading(parent) && parent.column() == 0)
        return rowsUnder(parent.row());
    return 0;
}

int GroupedListModel::columnCount(const QModelIndex &) const
{
    return m_columns;
}

QVariant GroupedListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (isHeading(index)) {
        // Answered for any column of a heading, before the column check below.
        if (role == StartsCollapsedRole)
            return startsCollapsed(index.row());
        if (index.column() != 0 || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        // Headings show text only in column 0, e.g. a heading titled "Keys" with 12 rows shows
        // "Keys (12)".
        return tr("%1 (%2)").arg(headingTitle(index.row())).arg(rowsUnder(index.row()));
    }
    const int heading = int(index.internalId() - 1);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(heading, index.row(), index.column());
    case Qt::ToolTipRole: {
        // Escaped, so that a value such as "<b>" is read as text.
        const QString shown = text(heading, index.row(), index.column());
        // An empty cell gets no tooltip at all rather than an empty paragraph.
        return shown.isEmpty() ? QVariant() : QVariant(QStringLiteral("<p>%1</p>").arg(shown.toHtmlEscaped()));
    }
    case TargetKindRole:
        return int(target(heading, index.row()).kind);
    case TargetPathRole:
        return target(heading, index.row()).path;
    default:
        return {};
    }
}

QVariant GroupedListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Headers exist only horizontally, for the display role, within the model's columns.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns)
        return {};
    return header(section);
}

Qt::ItemFlags GroupedListModel::flags(const QModelIndex &index) const
{
    // Headings and rows alike can be selected; nothing is editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

GroupedListModel::Target GroupedListModel::target(const QModelIndex &index) const
{
    // Headings lead nowhere, so they get a Target of kind None.
    if (!index.isValid() || isHeading(index))
        return {};
    return target(int(index.internalId() - 1), index.row());
}

bool GroupedListModel::startsCollapsed(int) const
{
    // By default every heading starts expanded; a subclass decides per heading.
    return false;
}

QStringList GroupedListModel::lines() const
{
    QStringList lines;
    for (int heading = 0; heading < headingCount(); ++heading) {
        lines << QStringLiteral("# ") + headingTitle(heading);
        for (int row = 0; row < rowsUnder(heading); ++row) {
            QStringList cells;
            for (int column = 0; column < m_columns; ++column)
                cells << text(heading, row, column);
            // A row with the cells "a" and "b" becomes "a | b"; an empty cell still leaves its
            // separators.
            lines << cells.join(QStringLiteral(" | "));
        }
    }
    return lines;
}

void GroupedListModel::retranslate()
{
    // Emitted as a pair with nothing moved between, so views lay out and repaint with fresh texts
    // while keeping expansion and selection, which a model reset would lose.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    // Column titles come from header(), so they are asked for again too.
    emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}
