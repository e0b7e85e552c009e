#pragma once

#include <QWidget>

class EditingSession;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace Tamarin {
class Platform;
}

// Chooses the OS version and the configuration the profile targets, and lists
// the client kits whose defaults were read. A choice changes nothing at once:
// the platform change is previewed, and its report shown with Apply and
// Cancel; Apply hands the change to the session's edits, Cancel leaves the
// profile and the choice as they were.
class PlatformSelector : public QWidget
{
    Q_OBJECT

public:
    explicit PlatformSelector(EditingSession *session, QWidget *parent = nullptr);

    virtual void retranslateUi();

signals:
    void newContextInfos(const QString &inInfos);

public slots:
    void adjustPlatform();
    void onPlatformVersionsChanged(int inState);
    void onConfigChanged(int inState);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCaptions();
    void fillVersions();
    void showKits();
    void previewChange(const Tamarin::Platform &platform, const QString &config);

    EditingSession *m_session = nullptr; // not owned
    bool m_updating = false;
    QGroupBox *m_versionsBox = nullptr;
    QLabel *m_buildIdCaption = nullptr;
    QComboBox *m_versionCombo = nullptr;
    QLabel *m_platformsCaption = nullptr;
    QLabel *m_platformsValue = nullptr;
    QLabel *m_versionsCaption = nullptr;
    QLabel *m_versionsValue = nullptr;
    QLabel *m_configCaption = nullptr;
    QComboBox *m_configCombo = nullptr;
    QGroupBox *m_kitsBox = nullptr;
    QListWidget *m_kitList = nullptr;
    QLabel *m_kitsHint = nullptr;
};
