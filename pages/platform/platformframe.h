#pragma once

#include "shared/contextinfoframe.h"

class EditingSession;
class PlatformSelector;

// The platform page's frame: the selector and its help.
class PlatformFrame : public ContextInfoFrame
{
    Q_OBJECT

public:
    explicit PlatformFrame(EditingSession *session, QWidget *parent = nullptr);

    QString title() const override;
    QString helpText() const override;
    QIcon icon() const override;
    void retranslateUi() override;

private:
    PlatformSelector *m_selector = nullptr;
};
