#pragma once

#include "shared/groupedlistmodel.h"

#include <comparisonreport.h>

#include <QList>

// The profile's differences from its platform's defaults, by area: changed
// settings, settings created and removed, list entries created and
// removed, attached files and the default connection. Columns: path,
// description, default (or before), value in the profile (or after).
// Secret values show masked.
class ChangeListModel final : public GroupedListModel
{
    Q_OBJECT

public:
    enum Column { PathColumn, DescriptionColumn, DefaultColumn, ValueColumn, ColumnCount };

    explicit ChangeListModel(QObject *parent = nullptr);

    void setReport(Tamarin::ComparisonReport report);
    const Tamarin::ComparisonReport &report() const { return m_report; }

    // Changed, created and removed settings and entries.
    int settingRows() const;

protected:
    int headingCount() const override { return int(m_headings.size()); }
    QString headingTitle(int heading) const override;
    int rowsUnder(int heading) const override;
    QString header(int column) const override;
    QString text(int heading, int row, int column) const override;
    Target target(int heading, int row) const override;

private:
    enum class Area { ChangedSettings, CreatedSettings, RemovedSettings, CreatedEntries, RemovedEntries, Files, Connection };
    struct Heading
    {
        Area area = Area::ChangedSettings;
        QList<int> rows; // indexes into the report's settings or files
    };

    QString settingText(Area area, const Tamarin::ComparisonReport::SettingChange &change, int column) const;
    QString fileText(const Tamarin::ComparisonReport::FileChange &change, int column) const;
    QString connectionText(int column) const;

    Tamarin::ComparisonReport m_report;
    QList<Heading> m_headings; // only areas with rows
};
