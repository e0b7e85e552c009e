/*
 * Declares a default-connection frame that is built on a registry rather than a session. It keeps
 * its own context-info text, with a setContextInfos slot and a helpChanged signal.
 */
#pragma once

#include <controlframe.h>

class DefaultConnectionEditor;

namespace Tamarin {
class Registry;
}

// The default-connection page's frame: the editor and its help.
class DefaultConnectionFrame : public ControlFrame
{
    Q_OBJECT

public:
    explicit DefaultConnectionFrame(Tamarin::Registry *registry, QWidget *parent = nullptr);

    QString title() const override;
    QString helpText() const override;
    QIcon icon() const override;
    void retranslateUi() override;

    DefaultConnectionEditor *editor() const { return m_editor; }

signals:
    void helpChanged();

public slots:
    void setContextInfos(const QString &inContectInfos);

private:
    Tamarin::Registry *m_registry = nullptr; // not owned
    // The text last given to setContextInfos.
    QString m_contextInfos;
    DefaultConnectionEditor *m_editor = nullptr;
};
