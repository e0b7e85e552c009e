/*
 * Declares a platform frame built on ControlFrame from a Tamarin registry, holding a
 * PlatformSelector and the context text it reports, with a signal for when the help changes.
 */
#pragma once

#include <controlframe.h>

class PlatformSelector;

namespace Tamarin {
class Registry;
}

// The platform page's frame: the selector and its help.
class PlatformFrame : public ControlFrame
{
    Q_OBJECT

public:
    explicit PlatformFrame(Tamarin::Registry *registry, QWidget *parent = nullptr);

    QString title() const override;
    QString helpText() const override;
    QIcon icon() const override;
    void retranslateUi() override;

signals:
    void helpChanged();

public slots:
    void setContextInfos(const QString &inContectInfos);

private:
    Tamarin::Registry *m_registry = nullptr; // not owned
    QString m_contextInfos;
    PlatformSelector *m_selector = nullptr;
};
