#pragma once

#include "shared/vireopage.h"

// The wizard's "Registry" page: the registry editor in one accordion item.
class RegistryEditorPage : public VireoPage
{
    Q_OBJECT

public:
    explicit RegistryEditorPage(EditingSession *session, QWidget *parent = nullptr);

    QString title() const override;
    QString description() const override;
    QString helpText() const override;
    void retranslateUi() override;

protected:
    ControlFrame *createFrame() override;
};
