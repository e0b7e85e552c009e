/*
 * Stacks AccordionItems in a vertical layout and keeps at most one of them open. Each item's
 * selected signal lands in selectionChanged. That slot gives the chosen item the layout's stretch,
 * then closes the former item and opens the new one. It does so at once, or with the two items'
 * height animations run in parallel when animate is set.
 */
#include "accordion.h"

#include "accordionitem.h"

#include <QParallelAnimationGroup>
#include <QVBoxLayout>

Accordion::Accordion(QWidget *parent)
    : QFrame(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Keeps closed items at the top; the open item takes the room (stretch 1).
    m_layout->addStretch(0);
}

void Accordion::addItem(AccordionItem *item)
{
    connect(item, &AccordionItem::selected, this, &Accordion::selectionChanged);
    // Inserts before the closing stretch, which stays the last entry of the layout.
    m_layout->insertWidget(m_layout->count() - 1, item);
    m_items.append(item);
}

void Accordion::selectionChanged(AccordionItem *item)
{
    AccordionItem *former = m_currentItem;
    m_currentItem = item;
    for (AccordionItem *each : std::as_const(m_items))
        m_layout->setStretchFactor(each, each == m_currentItem ? 1 : 0);

    if (m_animate) {
        // Parented to the accordion, and deleted once it has finished.
        auto *group = new QParallelAnimationGroup(this);
        // Reselecting the open item leaves it alone instead of closing it. Passing null closes the
        // open item and opens none.
        if (former && former != item)
            group->addAnimation(former->collapseAnimation());
        if (item)
            group->addAnimation(item->expandAnimation());
        // The group owns its animations: both go with it.
        connect(group, &QParallelAnimationGroup::finished, group, &QObject::deleteLater);
        group->start();
    } else {
        if (former && former != item)
            former->hideContents();
        if (item)
            item->showContents();
    }
    emit helpChanged();
}
