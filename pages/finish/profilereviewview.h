#pragma once

#include "shared/groupedlistmodel.h"

#include <QWidget>

class ChangeListModel;
class EditingSession;
class GroupedListView;
class ProblemListModel;
class QLabel;
class QTabWidget;
class QTextBrowser;

// The last look at a profile before it goes to the clients: a summary, the
// problems the validation finds, and in two tabs every difference from the
// platform's defaults and the profile's XML, written only when its tab is
// shown. Activating a row asks the session to go to that setting or file.
class ProfileReviewView final : public QWidget
{
    Q_OBJECT

public:
    explicit ProfileReviewView(EditingSession *session, QWidget *parent = nullptr);
    ~ProfileReviewView() override;

    // Compares and checks the profile as it is now.
    void refresh();
    void retranslateUi();

private:
    void showSummary();
    void fillPreviewIfShown();
    void goTo(GroupedListModel::TargetKind kind, const QString &path);

    EditingSession *m_session = nullptr; // not owned
    QLabel *m_summary = nullptr;
    QWidget *m_problemsPane = nullptr;
    QLabel *m_problemsCaption = nullptr;
    GroupedListView *m_problems = nullptr;
    QTabWidget *m_tabs = nullptr;
    GroupedListView *m_changes = nullptr;
    QTextBrowser *m_preview = nullptr;
    ChangeListModel *m_changeModel = nullptr;   // owned by the view
    ProblemListModel *m_problemModel = nullptr; // owned by the view
    bool m_reviewed = false;
    bool m_previewStale = true;
};
