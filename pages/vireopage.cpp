/*
 * Base of the wizard pages: an accordion that stays hidden until a frame is added, and help text
 * passed to the sidebar only while Vireo::instance() holds this page as the selected one.
 */
#include "vireopage.h"

#include "vireo.h"

#include <accordion.h>
#include <accordionitem.h>
#include <controlframe.h>

#include <QVBoxLayout>

VireoPage::VireoPage(QWidget *parent) : WizardPage(parent), m_accordion(new Accordion(this))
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

void VireoPage::activate()
{
    // Registering the page as selected is what lets onHelpChanged pass the help on.
    Vireo::instance()->setSelectedPage(this);
}

void VireoPage::onHelpChanged()
{
    // Pages that are not selected stay quiet, so their frames cannot overwrite the sidebar.
    if (Vireo::instance()->isSelectedPage(this))
        emit helpChanged(helpText());
}

void VireoPage::addFrame(ControlFrame *frame)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_accordion, 10);
    // The accordion is shown before it holds its item; selectionChanged below then opens that
    // item.
    m_accordion->show();
    // Each frame class declares its own helpChanged().
    connect(frame, SIGNAL(helpChanged()), this, SLOT(onHelpChanged()));
    auto *item = new AccordionItem(frame);
    m_accordion->addItem(item);
    m_accordion->selectionChanged(item);
}
