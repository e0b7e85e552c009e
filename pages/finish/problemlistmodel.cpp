/*
 * Sorts validation findings into five headed areas for a grouped list. setFindings keeps a copy of
 * the findings and, through areaOf, files the index of each under its area. Headings with no
 * findings are dropped. text and target follow a heading and row through those indexes back to one
 * finding. target also calls areaOf to decide where the row leads.
 */
#include "problemlistmodel.h"

using Tamarin::ValidationFinding;
using Kind = ValidationFinding::Kind;

ProblemListModel::ProblemListModel(QObject *parent) : GroupedListModel(ColumnCount, parent) {}

// Each kind belongs to one area. The grouping here decides both the heading a finding appears
// under and where target sends it.
ProblemListModel::Area ProblemListModel::areaOf(Kind kind)
{
    switch (kind) {
    case Kind::Target:
        return Area::Target;
    case Kind::Type:
    case Kind::Regexp:
    case Kind::Secret:
        return Area::Values;
    case Kind::Custom:
    case Kind::KindMismatch:
    case Kind::Unplaced:
        return Area::Settings;
    case Kind::Server:
        return Area::Connection;
    case Kind::Path:
    case Kind::Number:
    case Kind::Owner:
    case Kind::Group:
        return Area::Files;
    }
    // A value outside the listed kinds falls under Settings.
    return Area::Settings;
}

void ProblemListModel::setFindings(const QList<ValidationFinding> &findings)
{
    beginResetModel();
    m_findings = findings;
    m_headings.clear();
    // Listed in the order of Area, so areas[int(...)] below finds the matching heading. The
    // headings show in this order, the platform first.
    QList<Heading> areas{{Area::Target, {}}, {Area::Values, {}}, {Area::Settings, {}}, {Area::Connection, {}}, {Area::Files, {}}};
    // Example: findings of kinds Type, Owner, Type give Values the rows 0 and 2 and Files the row
    // 1.
    for (int i = 0; i < m_findings.size(); ++i)
        areas[int(areaOf(m_findings.at(i).kind))].rows.append(i);
    // Only areas with findings become headings.
    for (Heading &heading : areas) {
        if (!heading.rows.isEmpty())
            m_headings.append(std::move(heading));
    }
    endResetModel();
}

QString ProblemListModel::headingTitle(int heading) const
{
    switch (m_headings.at(heading).area) {
    case Area::Target:
        return tr("Platform");
    case Area::Values:
        return tr("Values the platform refuses");
    case Area::Settings:
        return tr("Settings the platform lacks");
    case Area::Connection:
        return tr("Default connection");
    case Area::Files:
        return tr("Attached files");
    }
    return {};
}

int ProblemListModel::rowsUnder(int heading) const
{
    return int(m_headings.at(heading).rows.size());
}

QString ProblemListModel::header(int column) const
{
    switch (column) {
    case PathColumn:
        return tr("Where");
    case ProblemColumn:
        return tr("Problem");
    case DetailsColumn:
        return tr("Details");
    default:
        return {};
    }
}

QString ProblemListModel::problemText(Kind kind)
{
    switch (kind) {
    case Kind::Target:
        return tr("The profile names no known OS version");
    case Kind::Type:
        return tr("Value refused by its type");
    case Kind::Regexp:
        return tr("Value outside the allowed values");
    case Kind::Secret:
        return tr("Password stored in plain text");
    case Kind::Custom:
        return tr("The platform has no such setting");
    case Kind::KindMismatch:
        return tr("A key where the platform has a directory, or the reverse");
    case Kind::Unplaced:
        return tr("The platform's tree cannot hold it");
    case Kind::Server:
        return tr("The connection needs a server; none is set");
    case Kind::Path:
        return tr("Not an absolute path");
    case Kind::Number:
        return tr("A number that is not a number");
    case Kind::Owner:
        return tr("Unknown owner");
    case Kind::Group:
        return tr("Unknown group");
    }
    return {};
}

QString ProblemListModel::text(int heading, int row, int column) const
{
    const ValidationFinding &finding = m_findings.at(m_headings.at(heading).rows.at(row));
    switch (column) {
    case PathColumn:
        // A finding with no path concerns the profile as a whole.
        return finding.path.isEmpty() ? tr("the whole profile") : finding.path;
    case ProblemColumn:
        return problemText(finding.kind);
    case DetailsColumn:
        return finding.message;
    default:
        return {};
    }
}

GroupedListModel::Target ProblemListModel::target(int heading, int row) const
{
    const ValidationFinding &finding = m_findings.at(m_headings.at(heading).rows.at(row));
    // Platform findings open the platform whatever their path, and file findings lead to a file
    // even with an empty path. Any other finding without a path leads nowhere.
    switch (areaOf(finding.kind)) {
    case Area::Target:
        return {TargetKind::Platform, QString()};
    case Area::Files:
        return {TargetKind::File, finding.path};
    default:
        return finding.path.isEmpty() ? Target{} : Target{TargetKind::Setting, finding.path};
    }
}
