#pragma once

#include "shared/vireopage.h"

class ProfileReviewView;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The last page: the last look before the profile goes to the clients (a
// ProfileReviewView: the differences from the platform's defaults, the
// problems, the XML) and the ways to save it, to the session's output file,
// to the profile file or to a file the user chooses. Saving itself is the
// session's (ProfileSaver).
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

public slots:
    void refresh();

private slots:
    bool saveProfile();
    bool saveProfileAs();

private:
    QLabel *m_caption = nullptr;
    QVBoxLayout *m_layout = nullptr;
    // Built when the page is first refreshed: its lists and tabs would only
    // slow the editor's start-up.
    ProfileReviewView *m_review = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_saveAs = nullptr;
};
