#pragma once

#include "shared/vireopage.h"

// The page on which the connection the client starts by itself is chosen.
class DefaultConnectionPage : public VireoPage
{
    Q_OBJECT

public:
    explicit DefaultConnectionPage(EditingSession *session, QWidget *parent = nullptr);

    QString title() const override;
    QString description() const override;
    void retranslateUi() override;

protected:
    ControlFrame *createFrame() override;
};
