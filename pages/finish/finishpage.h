#pragma once

#include "shared/vireopage.h"

class QLabel;
class QPushButton;
class QTextBrowser;

// The last page: a preview of the profile and the ways to save it, to the
// session's output file, to the profile file or to a file the user chooses.
// Saving itself is the session's (ProfileSaver).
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
    QTextBrowser *m_preview = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_saveAs = nullptr;
    bool m_previewFontChosen = false;
};
