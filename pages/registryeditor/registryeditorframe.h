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

    QString title() const override;
    QString helpText() const override;
    void retranslateUi() override;
    // The cursor in the search field.
    void focusSearch();
    // Selects the setting or directory at path; false when the tree has none.
    bool showSetting(const QString &path);

private:
    RegistryEditor *m_editor = nullptr; // owned through the widget tree
};
