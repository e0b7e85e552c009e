#pragma once

#include "shared/vireopage.h"

class QLabel;

// The first page: what the editor is for, which profile is being edited, and
// a link that opens another one.
class ProfileEditorTitle : public VireoPage
{
    Q_OBJECT

public:
    explicit ProfileEditorTitle(EditingSession *session, QWidget *parent = nullptr);

    QString title() const override;
    QString description() const override;
    QString helpText() const override;
    void retranslateUi() override;

public slots:
    void loadProfile();
    void updateCurrentProfile();
    void openLink(const QString &inLink);

private:
    QLabel *m_title = nullptr;
    QLabel *m_body = nullptr;
};
