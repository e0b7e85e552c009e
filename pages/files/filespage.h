#pragma once

#include "shared/vireopage.h"

class FilesFrame;

// The wizard page of the files attached to the profile.
class FilesPage final : public VireoPage
{
    Q_OBJECT

public:
    explicit FilesPage(EditingSession *session, QWidget *parent = nullptr);

    QString title() const override;
    QString description() const override;
    void retranslateUi() override;

    // Builds the frame if the page was not shown yet.
    FilesFrame *frame();

public slots:
    // Comes forward with the details of the attached file at path.
    void showFile(const QString &path);

protected:
    ControlFrame *createFrame() override;

private:
    FilesFrame *m_frame = nullptr; // owned through the widget tree, once built
};
