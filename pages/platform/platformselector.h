#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace Tamarin {
class Registry;
}

// Chooses the OS version and the configuration the profile targets, and lists
// the client kits whose defaults were read. A change of OS version keeps the
// user's work: the profile goes through a memory buffer around the reload.
class PlatformSelector : public QWidget
{
    Q_OBJECT

public:
    explicit PlatformSelector(Tamarin::Registry *registry, QWidget *parent = nullptr);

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

    Tamarin::Registry *m_registry = nullptr; // not owned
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
};
