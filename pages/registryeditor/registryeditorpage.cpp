#include "registryeditorpage.h"

#include "registryeditorframe.h"

#include <accordion.h>
#include <indexview.h>

#include <QAction>
#include <QEvent>
#include <QStackedWidget>

RegistryEditorPage::RegistryEditorPage(EditingSession *session, QWidget *parent)
    : VireoPage(session, parent), m_findAction(new QAction(this))
{
    m_findAction->setObjectName(QStringLiteral("findSettingAction"));
    m_findAction->setShortcut(QKeySequence::Find);
    m_findAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_findAction);
    connect(m_findAction, &QAction::triggered, this, &RegistryEditorPage::findSetting);
    offerFindToWindow();
    retranslateUi();
}

ControlFrame *RegistryEditorPage::createFrame()
{
    m_frame = new RegistryEditorFrame(session());
    return m_frame;
}

bool RegistryEditorPage::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        offerFindToWindow();
    return VireoPage::event(event);
}

void RegistryEditorPage::offerFindToWindow()
{
    QWidget *host = window();
    if (host == m_findHost)
        return;
    if (m_findHost && m_findHost != this)
        m_findHost->removeAction(m_findAction);
    m_findHost = host;
    if (m_findHost != this)
        m_findHost->addAction(m_findAction);
}

void RegistryEditorPage::showThisPage()
{
    // Through the window's index when there is one, so that it marks the
    // page as current too.
    if (auto *index = window()->findChild<IndexView *>()) {
        index->setPage(this);
        return;
    }
    if (auto *pages = qobject_cast<QStackedWidget *>(parentWidget()))
        pages->setCurrentWidget(this);
}

void RegistryEditorPage::findSetting()
{
    showThisPage();
    ensureFrame();
    if (m_frame)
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
    return accordion()->currentItem() ? VireoPage::helpText() + QStringLiteral("<br>") : QString();
}

void RegistryEditorPage::retranslateUi()
{
    m_findAction->setText(tr("Find a setting"));
}
