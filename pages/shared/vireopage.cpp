#include "vireopage.h"

#include "shared/editingsession.h"

#include <accordion.h>
#include <accordionitem.h>
#include <controlframe.h>

#include <QVBoxLayout>

VireoPage::VireoPage(EditingSession *session, QWidget *parent)
    : WizardPage(parent), m_session(session), m_accordion(new Accordion(this))
{
    // Pages without frames (title, finish) never show their accordion.
    m_accordion->hide();
    connect(m_accordion, &Accordion::helpChanged, this, &VireoPage::onHelpChanged);
}

QString VireoPage::helpText() const
{
    const AccordionItem *item = m_accordion->currentItem();
    return item ? item->helpText() : QString();
}

Tamarin::Registry *VireoPage::registry() const
{
    return m_session->registry();
}

void VireoPage::activate()
{
    ensureFrame();
    m_session->setSelectedPage(this);
}

void VireoPage::ensureFrame()
{
    if (m_frameAsked)
        return;
    m_frameAsked = true;
    if (ControlFrame *frame = createFrame())
        addFrame(frame);
}

ControlFrame *VireoPage::createFrame()
{
    return nullptr;
}

void VireoPage::showEvent(QShowEvent *event)
{
    // The stacked view shows a page before it announces it as current.
    ensureFrame();
    WizardPage::showEvent(event);
}

void VireoPage::onHelpChanged()
{
    if (m_session->isSelectedPage(this))
        emit helpChanged(helpText());
}

void VireoPage::addFrame(ControlFrame *frame)
{
    // Each frame class declares its own helpChanged().
    connect(frame, SIGNAL(helpChanged()), this, SLOT(onHelpChanged()));
    auto *item = new AccordionItem(frame);
    m_accordion->addItem(item);
    m_accordion->selectionChanged(item);
    // Shown last: a page being shown shows its accordion with all of it at
    // once, where a child added to a shown widget would appear an event later.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_accordion, 10);
    m_accordion->show();
}
