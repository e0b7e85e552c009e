#pragma once

#include "vireopage.h"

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

    FilesFrame *frame() const { return m_frame; }

private:
    FilesFrame *m_frame = nullptr;
};
