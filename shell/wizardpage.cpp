/*
 * Base page with a styled background, retranslation on each language change, and do-nothing
 * defaults for activate and isComplete.
 */
#include "wizardpage.h"

#include <QEvent>

WizardPage::WizardPage(QWidget *parent)
    : QWidget(parent)
{
    // Lets the style sheet paint a page's background.
    setAttribute(Qt::WA_StyledBackground, true);
}

void WizardPage::activate()
{
}

bool WizardPage::isComplete() const
{
    // A page counts as incomplete unless it overrides this.
    return false;
}

void WizardPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
