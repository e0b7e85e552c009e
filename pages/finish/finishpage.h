#pragma once

#include "shared/vireopage.h"

#include <functional>

class ProfileReviewView;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The last page: the last look before the profile goes to the clients (a
// ProfileReviewView: the differences from the platform's defaults, the
// problems, the XML) and the ways to save it. Whether there is anything to
// save is the session's answer.
class FinishPage : public VireoPage
{
    Q_OBJECT

public:
    explicit FinishPage(EditingSession *session, QWidget *parent = nullptr);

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

    QLabel *m_caption = nullptr;
    QVBoxLayout *m_layout = nullptr;
    // Built when the page is first refreshed: its lists and tabs would only
    // slow the editor's start-up.
    ProfileReviewView *m_review = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_saveAs = nullptr;
    std::function<void(int)> m_exit;
};
