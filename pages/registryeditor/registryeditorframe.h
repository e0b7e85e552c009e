#pragma once

#include "shared/contextinfoframe.h"

class EditingSession;
class RegistryEditor;

// The registry page's one frame. Its help describes what is selected in the
// tree.
class RegistryEditorFrame : public ContextInfoFrame
{
    Q_OBJECT

public:
    explicit RegistryEditorFrame(EditingSession *session, QWidget *parent = nullptr);

    RegistryEditor *editor() const { return m_editor; }

    QString title() const override;
    QString helpText() const override;
    void retranslateUi() override;

private:
    RegistryEditor *m_editor = nullptr; // owned through the widget tree
};
