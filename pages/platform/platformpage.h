#pragma once

#include "shared/vireopage.h"

// The page on which the profile's OS version and configuration are chosen.
class PlatformPage : public VireoPage
{
    Q_OBJECT

public:
    explicit PlatformPage(EditingSession *session, QWidget *parent = nullptr);

    QString title() const override;
    QString description() const override;
    void retranslateUi() override;

protected:
    ControlFrame *createFrame() override;
};
