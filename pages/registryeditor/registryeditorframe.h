#pragma once

#include "shared/contextinfoframe.h"

class RegistryEditor;

namespace Tamarin {
class Registry;
}

// The registry page's one frame. Its help describes what is selected in the
// tree.
class RegistryEditorFrame : public ContextInfoFrame
{
    Q_OBJECT

public:
    explicit RegistryEditorFrame(Tamarin::Registry *registry, QWidget *parent = nullptr);

    QString title() const override;
    QString helpText() const override;
    void retranslateUi() override;

private:
    RegistryEditor *m_editor = nullptr; // owned through the widget tree
};
