#include "filespage.h"

#include "filesframe.h"
#include "fileseditor.h"
#include "shared/editingsession.h"

FilesPage::FilesPage(EditingSession *session, QWidget *parent)
    : VireoPage(session, parent)
{
    connect(session, &EditingSession::showFile, this, &FilesPage::showFile);
    retranslateUi();
}

void FilesPage::showFile(const QString &path)
{
    emit showRequested();
    frame()->editor()->openFileDetails(path);
}

FilesFrame *FilesPage::frame()
{
    ensureFrame();
    return m_frame;
}

ControlFrame *FilesPage::createFrame()
{
    m_frame = new FilesFrame(session());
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
