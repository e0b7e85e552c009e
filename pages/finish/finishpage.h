#pragma once

#include "shared/groupedlistmodel.h"
#include "shared/vireopage.h"

#include <functional>
#include <memory>

class ChangeListModel;
class GroupedListView;
class ProblemListModel;
class ProfileReview;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QWidget;

// The last page: the last look before the profile goes to the clients, and
// the ways to save it. Its main view lists every difference from the
// platform's defaults; above it, the problems the validation finds; the
// profile's XML is a second tab, written only when opened. Activating a row
// goes to that setting or file on its page. Whether there is anything to
// save is the session's answer.
class FinishPage : public VireoPage
{
    Q_OBJECT

public:
    explicit FinishPage(EditingSession *session, QWidget *parent = nullptr);
    ~FinishPage() override;

    QString title() const override;
    QString description() const override;
    QString helpText() const override;
    void activate() override;
    void retranslateUi() override;

    // How the quit prompt ends the process when the user's changes are not
    // saved; tests replace it.
    void setProcessExit(std::function<void(int)> exit) { m_exit = std::move(exit); }

public slots:
    void refresh();

private slots:
    bool saveProfile();
    bool saveProfileAs();
    void saveProfileBeforeQuitting();

private:
    bool saveTo(const QString &fileName, bool force);
    void review();
    void showSummary();
    void fillPreviewIfShown();
    void goTo(GroupedListModel::TargetKind kind, const QString &path);

    QLabel *m_caption = nullptr;
    QLabel *m_summary = nullptr;
    QWidget *m_problemsPane = nullptr;
    QLabel *m_problemsCaption = nullptr;
    GroupedListView *m_problems = nullptr;
    QTabWidget *m_tabs = nullptr;
    GroupedListView *m_changes = nullptr;
    QTextBrowser *m_preview = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_saveAs = nullptr;
    ChangeListModel *m_changeModel = nullptr;   // owned by the page
    ProblemListModel *m_problemModel = nullptr; // owned by the page
    std::unique_ptr<ProfileReview> m_review;
    std::function<void(int)> m_exit;
    bool m_reviewed = false;
    bool m_previewStale = true;
    bool m_previewFontChosen = false;
};
