#pragma once

#include "shared/groupedlistmodel.h"

#include <validationfinding.h>

#include <QList>

// What the validation of the profile found, by area: values, settings the
// platform lacks, the default connection, attached files, the target.
// Columns: where, what is wrong (in words), details.
class ProblemListModel final : public GroupedListModel
{
    Q_OBJECT

public:
    enum Column { PathColumn, ProblemColumn, DetailsColumn, ColumnCount };

    explicit ProblemListModel(QObject *parent = nullptr);

    void setFindings(const QList<Tamarin::ValidationFinding> &findings);
    int problemCount() const { return int(m_findings.size()); }

    // What a finding of kind means, in words: "Value refused by its type".
    static QString problemText(Tamarin::ValidationFinding::Kind kind);

protected:
    int headingCount() const override { return int(m_headings.size()); }
    QString headingTitle(int heading) const override;
    int rowsUnder(int heading) const override;
    QString header(int column) const override;
    QString text(int heading, int row, int column) const override;
    Target target(int heading, int row) const override;

private:
    enum class Area { Target, Values, Settings, Connection, Files };
    struct Heading
    {
        Area area = Area::Values;
        QList<int> rows; // indexes into m_findings
    };
    static Area areaOf(Tamarin::ValidationFinding::Kind kind);

    QList<Tamarin::ValidationFinding> m_findings;
    QList<Heading> m_headings;
};
