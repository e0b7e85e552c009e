/*
 * Builds the registry frame on demand and routes requests to it. The session's showSetting signal
 * and focusSearch both call ensureFrame before they use m_frame, which only createFrame sets.
 */
#include "registryeditorpage.h"

#include "registryeditorframe.h"
#include "shared/editingsession.h"

#include <accordion.h>

RegistryEditorPage::RegistryEditorPage(EditingSession *session, QWidget *parent) : VireoPage(session, parent)
{
    connect(session, &EditingSession::showSetting, this, &RegistryEditorPage::showSetting);
    retranslateUi();
}

ControlFrame *RegistryEditorPage::createFrame()
{
    m_frame = new RegistryEditorFrame(session());
    return m_frame;
}

void RegistryEditorPage::showSetting(const QString &path)
{
    // The page asks to come forward first; then the frame is made sure of and the path selected.
    emit showRequested();
    ensureFrame();
    m_frame->showSetting(path);
}

void RegistryEditorPage::focusSearch()
{
    ensureFrame();
    m_frame->focusSearch();
}

QString RegistryEditorPage::title() const
{
    return tr("Registry");
}

QString RegistryEditorPage::description() const
{
    return QString();
}

QString RegistryEditorPage::helpText() const
{
    // Help is given only while an accordion item is current; the base help then gets a line break
    // after it.
    return accordion()->currentItem() ? VireoPage::helpText() + QStringLiteral("<br>") : QString();
}

void RegistryEditorPage::retranslateUi() {}
