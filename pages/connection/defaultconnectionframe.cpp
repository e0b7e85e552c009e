/*
 * Wraps the default-connection editor in a context-info frame. The editor's context infos are
 * forwarded to setContextInfos and appended to the fixed help text.
 */
#include "defaultconnectionframe.h"

#include "defaultconnectioneditor.h"

#include <QVBoxLayout>

DefaultConnectionFrame::DefaultConnectionFrame(EditingSession *session, QWidget *parent)
    : ContextInfoFrame(parent), m_editor(new DefaultConnectionEditor(session, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    connect(m_editor, &DefaultConnectionEditor::newContextInfos, this, &DefaultConnectionFrame::setContextInfos);
    // The first fill runs only after the signal is connected, so the first context info already
    // reaches the frame.
    m_editor->setupDefaultConnection();
}

QString DefaultConnectionFrame::title() const
{
    return tr("Remote Connection Server");
}

QString DefaultConnectionFrame::helpText() const
{
    QString text =
        tr("<p><b>Remote Connection Server</b><p>This enables you to configure the connection launched from the "
           "client.</p>")
        + tr("<p>Select the connection type and enter the server name or address of the remote connection server.</p>")
        + tr("<p>A new connection will be automatically created when required. The former connection is automatically "
             "deleted when only the server setting has been modified.</p></p>");
    // Nothing is appended when the editor has no info for the chosen type.
    if (!contextInfos().isEmpty())
        text += contextInfos();
    return text;
}

QIcon DefaultConnectionFrame::icon() const
{
    return QIcon();
}

void DefaultConnectionFrame::retranslateUi() {}
