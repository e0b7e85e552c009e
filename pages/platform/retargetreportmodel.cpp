/*
 * Turns a RetargetReport into grouped rows for GroupedListModel. setReport() sorts the settings'
 * indexes into areas by fate, adds the attached files and the connection, and keeps only the areas
 * that have rows. Every text() lookup then maps a heading and row through m_headings to an entry
 * of the stored report copy.
 */
#include "retargetreportmodel.h"

#include "files/filesummary.h"

using Tamarin::RetargetReport;
using Fate = RetargetReport::SettingFate;

namespace {

// Directories show as "directory" and empty values as "(empty)", so no cell is left blank.
QString shown(const Tamarin::Setting &setting)
{
    if (setting.isDirectory)
        return RetargetReportModel::tr("directory");
    const QString value = setting.shownValue(false);
    return value.isEmpty() ? RetargetReportModel::tr("(empty)") : value;
}

} // namespace

RetargetReportModel::RetargetReportModel(QObject *parent) : GroupedListModel(ColumnCount, parent) {}

void RetargetReportModel::setReport(const RetargetReport &report)
{
    beginResetModel();
    m_report = report;
    m_headings.clear();
    // This list's order must match the order of the Area enum, because the Files and Connection
    // lists are reached by indexing with int(Area) below. It is also the order in which the
    // headings appear.
    QList<Heading> areas{{Area::Reset, {}},   {Area::Dropped, {}}, {Area::Custom, {}},
                         {Area::Default, {}}, {Area::Files, {}},   {Area::Connection, {}}, {Area::Kept, {}}};
    // Kept and any unlisted fate map to Area::Kept.
    const auto areaOf = [](Fate fate) {
        switch (fate) {
        case Fate::Reset:
            return Area::Reset;
        case Fate::Dropped:
            return Area::Dropped;
        case Fate::Custom:
            return Area::Custom;
        case Fate::Default:
            return Area::Default;
        case Fate::Kept:
            break;
        }
        return Area::Kept;
    };
    // Each setting index goes under its fate's area. For example, fates Reset, Kept, Reset give
    // Reset rows {0, 2} and Kept rows {1}.
    for (int i = 0; i < m_report.settings.size(); ++i) {
        const Area area = areaOf(m_report.settings.at(i).fate);
        for (Heading &heading : areas) {
            if (heading.area == area)
                heading.rows.append(i);
        }
    }
    for (int i = 0; i < m_report.files.size(); ++i)
        areas[int(Area::Files)].rows.append(i);
    if (m_report.connection.fate != RetargetReport::ConnectionFate::None)
        areas[int(Area::Connection)].rows.append(0);
    // Empty areas are dropped, so a heading's index is not its Area value; every lookup switches
    // on the stored area instead.
    for (Heading &heading : areas) {
        if (!heading.rows.isEmpty())
            m_headings.append(std::move(heading));
    }
    endResetModel();
}

QString RetargetReportModel::headingTitle(int heading) const
{
    switch (m_headings.at(heading).area) {
    case Area::Reset:
        return tr("Refused by the new platform: reset to its default");
    case Area::Dropped:
        return tr("Dropped");
    case Area::Custom:
        return tr("Lacking on the new platform: kept as custom settings");
    case Area::Default:
        return tr("Now the new platform's default: no longer carried");
    case Area::Files:
        return tr("Attached files");
    case Area::Connection:
        return tr("Default connection");
    case Area::Kept:
        return tr("Kept");
    }
    return {};
}

int RetargetReportModel::rowsUnder(int heading) const
{
    return int(m_headings.at(heading).rows.size());
}

bool RetargetReportModel::startsCollapsed(int heading) const
{
    // Only the Kept heading starts collapsed.
    return m_headings.at(heading).area == Area::Kept;
}

QString RetargetReportModel::header(int column) const
{
    switch (column) {
    case PathColumn:
        return tr("Path");
    case BeforeColumn:
        return tr("Now");
    case AfterColumn:
        return tr("After the change");
    case DetailsColumn:
        return tr("Why");
    default:
        return {};
    }
}

QString RetargetReportModel::text(int heading, int row, int column) const
{
    const Heading &rows = m_headings.at(heading);
    // Converts the visible row into an index into the report's settings or files.
    const int at = rows.rows.at(row);
    switch (rows.area) {
    case Area::Files:
        return fileText(m_report.files.at(at), column);
    case Area::Connection:
        return connectionText(column);
    default:
        return settingText(m_report.settings.at(at), column);
    }
}

QString RetargetReportModel::settingText(const RetargetReport::SettingOutcome &outcome, int column) const
{
    switch (column) {
    case PathColumn:
        return outcome.before.path;
    case BeforeColumn:
        return shown(outcome.before);
    case AfterColumn:
        // A Dropped fate, or a missing after value, shows as "(dropped)" rather than a value.
        if (outcome.fate == Fate::Dropped || !outcome.after)
            return tr("(dropped)");
        return shown(*outcome.after);
    case DetailsColumn:
        return outcome.details;
    default:
        return {};
    }
}

QString RetargetReportModel::fileText(const RetargetReport::FileOutcome &outcome, int column) const
{
    const bool kept = outcome.fate == RetargetReport::FileFate::Kept;
    switch (column) {
    case PathColumn:
        return outcome.file.path;
    case BeforeColumn:
        return FileSummary::state(outcome.file);
    case AfterColumn:
        return kept ? tr("kept") : tr("(dropped)");
    // Files have no details, so that column stays empty.
    default:
        return {};
    }
}

QString RetargetReportModel::connectionText(int column) const
{
    const RetargetReport::ConnectionOutcome &connection = m_report.connection;
    switch (column) {
    case PathColumn:
        return connection.before.path;
    case BeforeColumn:
        return connection.before.text();
    case AfterColumn:
        return connection.fate == RetargetReport::ConnectionFate::Dropped ? tr("(dropped)")
                                                                          : connection.after.text();
    case DetailsColumn:
        return connection.details;
    default:
        return {};
    }
}

GroupedListModel::Target RetargetReportModel::target(int, int) const
{
    // Nothing has changed yet: there is no place to go to.
    return {};
}
