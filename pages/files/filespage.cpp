#include "filespage.h"

#include "filesframe.h"

FilesPage::FilesPage(EditingSession *session, QWidget *parent)
    : VireoPage(session, parent)
{
    retranslateUi();
}

FilesFrame *FilesPage::frame()
{
    ensureFrame();
    return m_frame;
}

ControlFrame *FilesPage::createFrame()
{
    m_frame = new FilesFrame(registry());
    return m_frame;
}

QString FilesPage::title() const
{
    return tr("Files");
}

QString FilesPage::description() const
{
    return {};
}

// The index and the help sidebar read title() and helpText() anew on each
// change of language.
void FilesPage::retranslateUi() {}
