#pragma once

#include <QDialog>

class GroupedListView;
class QDialogButtonBox;
class QLabel;
class RetargetReportModel;

namespace Tamarin {
struct RetargetReport;
}

// Shows, before anything changes, what moving the profile to another
// platform does to it, and asks to apply or cancel. Accepted means apply.
class PlatformChangeDialog final : public QDialog
{
    Q_OBJECT

public:
    PlatformChangeDialog(const Tamarin::RetargetReport &report, QWidget *parent = nullptr);

    QPushButton *applyButton() const;
    QPushButton *cancelButton() const;
    // The report's rows as text, for tests.
    QStringList lines() const;

    // The counts of the report in one sentence.
    static QString summary(const Tamarin::RetargetReport &report);

private:
    QLabel *m_heading = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_warning = nullptr;
    RetargetReportModel *m_model = nullptr; // owned by the dialog
    GroupedListView *m_view = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
