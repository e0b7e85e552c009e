#pragma once

#include <controlframe.h>

class FilesEditor;

namespace Tamarin {
class Registry;
}

// The frame of the files page; its help explains how files are attached.
class FilesFrame final : public ControlFrame
{
    Q_OBJECT

public:
    explicit FilesFrame(Tamarin::Registry *registry, QWidget *parent = nullptr);

    QString title() const override;
    QString helpText() const override;
    void retranslateUi() override;

    FilesEditor *editor() const { return m_editor; }

signals:
    void helpChanged();

public slots:
    void setContextInfos(const QString &inContectInfos);

private:
    QString m_contextInfos;
    FilesEditor *m_editor = nullptr;
};
