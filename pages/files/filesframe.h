#pragma once

#include "shared/contextinfoframe.h"

class EditingSession;
class FilesEditor;

// The frame of the files page; its help explains how files are attached.
class FilesFrame final : public ContextInfoFrame
{
    Q_OBJECT

public:
    explicit FilesFrame(EditingSession *session, QWidget *parent = nullptr);

    QString title() const override;
    QString helpText() const override;
    void retranslateUi() override;

    FilesEditor *editor() const { return m_editor; }

private:
    FilesEditor *m_editor = nullptr;
};
