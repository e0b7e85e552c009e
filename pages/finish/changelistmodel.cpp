/*
 * Lays out a comparison report as headed rows for a grouped list. setReport keeps the report and
 * builds headings, each an area with a list of indexes into the report's settings or files. text
 * and target follow a heading and row through that list to one change, then pick the words or the
 * place to go by the area. Setting changes are split by status and by whether they are list
 * entries, and every file change goes under one heading. The default connection gets a single row
 * only when it changed.
 */
#include "changelistmodel.h"

#include "files/filesummary.h"

#include <tamarin.h>

using Tamarin::ComparisonReport;
using Tamarin::Setting;
using Status = ComparisonReport::Status;

namespace {

// An empty value reads as "(empty)", so the cell is not mistaken for a missing one.
QString shown(const Setting &setting)
{
    const QString value = setting.shownValue(false);
    return value.isEmpty() ? ChangeListModel::tr("(empty)") : value;
}

// A description is one line in a list cell; the tool tip shows it whole.
QString oneLine(const QString &text)
{
    return text.simplified();
}

// Gives the list that holds an entry: "a/b/c" gives "a/b". A path with no slash comes back
// unchanged, as does one whose only slash is its first character, such as "/x".
QString parentPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.left(slash) : path;
}

} // namespace

ChangeListModel::ChangeListModel(QObject *parent) : GroupedListModel(ColumnCount, parent) {}

void ChangeListModel::setReport(ComparisonReport report)
{
    // The reset brackets the whole rebuild, so attached views never read headings that point into
    // the old report.
    beginResetModel();
    m_report = std::move(report);
    m_headings.clear();
    // These five follow the order of Area, so areas[int(area)] below finds the right heading.
    // Files and Connection are appended after them in the same order, which is also the order the
    // headings are shown in.
    QList<Heading> areas{{Area::ChangedSettings, {}}, {Area::CreatedSettings, {}}, {Area::RemovedSettings, {}},
                         {Area::CreatedEntries, {}},  {Area::RemovedEntries, {}}};
    for (int i = 0; i < m_report.settings.size(); ++i) {
        const ComparisonReport::SettingChange &change = m_report.settings.at(i);
        // Any status other than Added or Removed counts as changed. listEntry then splits the
        // rest, so an added list entry lands under CreatedEntries.
        Area area = Area::ChangedSettings;
        if (change.status == Status::Added)
            area = change.listEntry ? Area::CreatedEntries : Area::CreatedSettings;
        else if (change.status == Status::Removed)
            area = change.listEntry ? Area::RemovedEntries : Area::RemovedSettings;
        areas[int(area)].rows.append(i);
    }
    // Every file change goes here whatever its status; the description column says whether it was
    // attached, removed or changed.
    Heading files{Area::Files, {}};
    for (int i = 0; i < m_report.files.size(); ++i)
        files.rows.append(i);
    areas.append(files);
    // A changed connection gets one row. The 0 only fills the index list, because connectionText
    // reads the report's connection fields directly.
    if (m_report.connectionChanged())
        areas.append({Area::Connection, {0}});
    // Empty areas are dropped, so heading numbers count only the areas this report fills and shift
    // from one report to the next.
    for (Heading &heading : areas) {
        if (!heading.rows.isEmpty())
            m_headings.append(std::move(heading));
    }
    endResetModel();
}

int ChangeListModel::settingRows() const
{
    return int(m_report.settings.size());
}

QString ChangeListModel::headingTitle(int heading) const
{
    switch (m_headings.at(heading).area) {
    case Area::ChangedSettings:
        return tr("Changed settings");
    case Area::CreatedSettings:
        return tr("Created settings");
    case Area::RemovedSettings:
        return tr("Removed settings");
    case Area::CreatedEntries:
        return tr("Created list entries");
    case Area::RemovedEntries:
        return tr("Removed list entries");
    case Area::Files:
        return tr("Attached files");
    case Area::Connection:
        return tr("Default connection");
    }
    return {};
}

int ChangeListModel::rowsUnder(int heading) const
{
    return int(m_headings.at(heading).rows.size());
}

QString ChangeListModel::header(int column) const
{
    switch (column) {
    case PathColumn:
        return tr("Path");
    case DescriptionColumn:
        return tr("Description");
    case DefaultColumn:
        return tr("Default");
    case ValueColumn:
        return tr("In this profile");
    default:
        return {};
    }
}

QString ChangeListModel::text(int heading, int row, int column) const
{
    const Heading &rows = m_headings.at(heading);
    const int at = rows.rows.at(row);
    switch (rows.area) {
    case Area::Files:
        return fileText(m_report.files.at(at), column);
    case Area::Connection:
        return connectionText(column);
    default:
        return settingText(rows.area, m_report.settings.at(at), column);
    }
}

QString ChangeListModel::settingText(Area area, const ComparisonReport::SettingChange &change, int column) const
{
    // The state after the change is preferred, with a fallback on the state before when there is
    // no state after.
    const Setting &setting = change.after ? *change.after : *change.before;
    switch (column) {
    case PathColumn:
        return change.path;
    case DescriptionColumn:
        return oneLine(change.before && !change.before->description.isEmpty() ? change.before->description
                                                                                : setting.description);
    case DefaultColumn:
        // With no state before there is no default to show.
        if (!change.before)
            return tr("(none)");
        return change.before->isDirectory ? tr("directory") : shown(*change.before);
    case ValueColumn:
        // Rows under the removed areas always read "(removed)", even if the change still carries a
        // state after.
        if (area == Area::RemovedSettings || area == Area::RemovedEntries || !change.after)
            return tr("(removed)");
        if (change.after->isDirectory)
            return area == Area::CreatedEntries ? tr("new entry") : tr("directory");
        return shown(*change.after);
    default:
        return {};
    }
}

QString ChangeListModel::fileText(const ComparisonReport::FileChange &change, int column) const
{
    const Tamarin::AttachedFile &file = change.after ? *change.after : *change.before;
    switch (column) {
    case PathColumn:
        return change.path;
    case DescriptionColumn:
        switch (change.status) {
        case Status::Added:
            return tr("%1 attached").arg(FileSummary::kind(file));
        case Status::Removed:
            return tr("%1 removed").arg(FileSummary::kind(file));
        case Status::Changed:
            return tr("%1 changed").arg(FileSummary::kind(file));
        }
        return {};
    case DefaultColumn:
        return change.before ? FileSummary::state(*change.before) : tr("(none)");
    case ValueColumn:
        return change.after ? FileSummary::state(*change.after) : tr("(removed)");
    default:
        return {};
    }
}

QString ChangeListModel::connectionText(int column) const
{
    const Tamarin::ConnectionState &before = m_report.connectionBefore;
    const Tamarin::ConnectionState &after = m_report.connectionAfter;
    switch (column) {
    case PathColumn:
        // When the connection after is none, the path it had before is shown instead.
        return after.isNone() ? before.path : after.path;
    case DescriptionColumn:
        return tr("The connection the client starts with");
    case DefaultColumn:
        return before.text();
    case ValueColumn:
        return after.text();
    default:
        return {};
    }
}

GroupedListModel::Target ChangeListModel::target(int heading, int row) const
{
    const Heading &rows = m_headings.at(heading);
    const int at = rows.rows.at(row);
    switch (rows.area) {
    case Area::Files: {
        const ComparisonReport::FileChange &change = m_report.files.at(at);
        // A file with no state after has nothing to open, so the row leads nowhere.
        return change.after ? Target{TargetKind::File, change.path} : Target{};
    }
    case Area::Connection: {
        // With no path on either side, the row still leads to the default connection's reference
        // key.
        const QString path = connectionText(PathColumn);
        return {TargetKind::Setting,
                path.isEmpty() ? Tamarin::DefaultConnection::referenceKey() : path};
    }
    case Area::RemovedEntries:
        // The entry is gone; its list is where it was.
        return {TargetKind::Setting, parentPath(m_report.settings.at(at).path)};
    default:
        return {TargetKind::Setting, m_report.settings.at(at).path};
    }
}
