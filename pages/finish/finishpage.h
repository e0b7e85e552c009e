#pragma once

#include "shared/vireopage.h"

#include <functional>

class QLabel;
class QPushButton;
class QTextBrowser;

// The last page: a preview of the profile and the ways to save it, to the
// session's output file, to the profile file or to a file the user chooses.
// Whether there is anything to save is the session's answer.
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
    QTextBrowser *m_preview = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_saveAs = nullptr;
    std::function<void(int)> m_exit;
    bool m_previewFontChosen = false;
};
