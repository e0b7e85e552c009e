/*
 * Puts the files editor in a frame with no margins and builds the page's help. The editor is
 * created with the frame as its parent and reports context text through newContextInfos, which
 * lands in setContextInfos. helpText reads that text back on each call, so the help shows the
 * fixed paragraphs followed by the editor's latest context. An empty context adds nothing.
 */
#include "filesframe.h"

#include "fileseditor.h"

#include <QVBoxLayout>

FilesFrame::FilesFrame(EditingSession *session, QWidget *parent)
    : ContextInfoFrame(parent), m_editor(new FilesEditor(session, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);
    // Without this connection the frame's context stays as it was, and the help never shows what
    // the editor reports.
    connect(m_editor, &FilesEditor::newContextInfos, this, &FilesFrame::setContextInfos);
}

QString FilesFrame::title() const
{
    return tr("Additional Configuration Files");
}

QString FilesFrame::helpText() const
{
    QString text = tr("<p><b>Additional Configuration Files</b></p>")
        + tr("<p>From this dialog additional configuration files can be attached to the profile. These files will be "
             "placed on the client filesystem at the location specified by 'Path'.</p>")
        + tr("<p>To add a file specify the client path, then import the file using the 'Import File' button. Files can "
             "also be exported from the profile and saved via the 'Export File' button if further details about the "
             "file are required.</p>")
        + tr("<p>File permissions use standard Linux file permission notation. The default is read permission for all "
             "accounts and write permission for root. To give execute permission to the file, permissions should be "
             "set to '755'. To give full read/write/execute permissions for all accounts on the client, set "
             "permissions to '777'.</p>")
        + tr("<p>Note: Files that have been added or modified on the client will not be restored to their original "
             "contents if a new profile is installed.</p>");
    if (!contextInfos().isEmpty())
        text += contextInfos();
    return text;
}

// The title and the help are read from their functions each time they are
// shown, so there is nothing to set again.
void FilesFrame::retranslateUi() {}
