#pragma once

#include "shared/groupedlistmodel.h"

#include <retargetreport.h>

#include <QList>

// What a platform change does to the profile, by outcome: settings reset to
// the new default, dropped, kept as custom settings, now at the new default,
// kept; the attached files; the default connection. Kept settings, the
// common case, start closed. Secret values show masked.
class RetargetReportModel final : public GroupedListModel
{
    Q_OBJECT

public:
    enum Column { PathColumn, BeforeColumn, AfterColumn, DetailsColumn, ColumnCount };

    explicit RetargetReportModel(QObject *parent = nullptr);

    void setReport(const Tamarin::RetargetReport &report);
    const Tamarin::RetargetReport &report() const { return m_report; }

protected:
    int headingCount() const override { return int(m_headings.size()); }
    QString headingTitle(int heading) const override;
    int rowsUnder(int heading) const override;
    QString header(int column) const override;
    QString text(int heading, int row, int column) const override;
    Target target(int heading, int row) const override;
    bool startsCollapsed(int heading) const override;

private:
    enum class Area { Reset, Dropped, Custom, Default, Files, Connection, Kept };
    struct Heading
    {
        Area area = Area::Kept;
        QList<int> rows; // indexes into the report's settings or files
    };

    QString settingText(const Tamarin::RetargetReport::SettingOutcome &outcome, int column) const;
    QString fileText(const Tamarin::RetargetReport::FileOutcome &outcome, int column) const;
    QString connectionText(int column) const;

    Tamarin::RetargetReport m_report;
    QList<Heading> m_headings;
};
