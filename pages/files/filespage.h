#pragma once

#include "shared/vireopage.h"

class FilesFrame;

namespace Tamarin {
class Registry;
}

// The wizard page of the files attached to the profile.
class FilesPage final : public VireoPage
{
    Q_OBJECT

public:
    explicit FilesPage(Tamarin::Registry *registry, QWidget *parent = nullptr);

    QString title() const override;
    QString description() const override;
    void retranslateUi() override;

    // Builds the frame if the page was not shown yet.
    FilesFrame *frame();

protected:
    ControlFrame *createFrame(Tamarin::Registry *registry) override;

private:
    FilesFrame *m_frame = nullptr; // owned through the widget tree, once built
};
