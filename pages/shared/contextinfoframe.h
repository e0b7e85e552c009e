#pragma once

#include <controlframe.h>

// A page's frame whose help ends with what its editor reports about the
// current selection ("context infos").
class ContextInfoFrame : public ControlFrame
{
    Q_OBJECT

public:
    using ControlFrame::ControlFrame;

    QString contextInfos() const { return m_contextInfos; }

signals:
    void helpChanged();

public slots:
    void setContextInfos(const QString &inContectInfos)
    {
        m_contextInfos = inContectInfos;
        emit helpChanged();
    }

private:
    QString m_contextInfos;
};
