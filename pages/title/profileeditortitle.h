#pragma once

#include "shared/vireopage.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

// The first page: what the editor is for, which profile is being edited
// (with a link that opens another one), when and where it was last saved,
// and the profiles last opened or saved, to open one again.
class ProfileEditorTitle : public VireoPage
{
    Q_OBJECT

public:
    explicit ProfileEditorTitle(EditingSession *session, QWidget *parent = nullptr);

    QString title() const override;
    QString description() const override;
    QString helpText() const override;
    void retranslateUi() override;

    QListWidget *recentList() const { return m_recent; }

public slots:
    void loadProfile();
    void updateCurrentProfile();
    void openLink(const QString &inLink);
    void updateRecentProfiles();

private:
    void openRecent(QListWidgetItem *item);
    QString lastSavedText() const;

    QLabel *m_title = nullptr;
    QLabel *m_body = nullptr;
    QLabel *m_lastSaved = nullptr;
    QLabel *m_recentCaption = nullptr;
    QListWidget *m_recent = nullptr;
};
