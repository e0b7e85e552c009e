#pragma once

#include "shared/vireopage.h"

class RegistryEditorFrame;

// The wizard's "Registry" page: the registry editor in one accordion item.
class RegistryEditorPage : public VireoPage
{
    Q_OBJECT

public:
    explicit RegistryEditorPage(EditingSession *session, QWidget *parent = nullptr);

    // Ctrl+F: the cursor in the search field (the frame is built first).
    void focusSearch();
    // Comes forward with the setting or directory at path selected.
    void showSetting(const QString &path);

    QString title() const override;
    QString description() const override;
    QString helpText() const override;
    void retranslateUi() override;

protected:
    ControlFrame *createFrame() override;

private:
    RegistryEditorFrame *m_frame = nullptr; // owned through the widget tree; built with the page's frame
};
