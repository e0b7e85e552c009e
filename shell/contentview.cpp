#include "contentview.h"

#include "wizardpage.h"

#include <QCoreApplication>
#include <QEvent>

ContentView::ContentView(QWidget *parent)
    : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, &ContentView::pageChanged);
}

void ContentView::addPage(WizardPage *page)
{
    addWidget(page);
    // helpChanged(QString) is not declared on WizardPage: only pages that
    // declare it are connected, by name.
    if (page->metaObject()->indexOfSignal("helpChanged(QString)") >= 0)
        connect(page, SIGNAL(helpChanged(QString)), this, SIGNAL(helpChanged(QString)));
    connect(page, &WizardPage::showRequested, this, [this, page] { showPage(page); });
    emitPosition();
}

bool ContentView::hasHeightForWidth() const
{
    // The pages share one height, the style's least height of the content
    // area. Passing their word-wrapped texts' height-for-width up to the
    // window made it lay those texts out again for every width it tried.
    return false;
}

void ContentView::nextPage()
{
    if (currentIndex() < count() - 1) {
        setCurrentIndex(currentIndex() + 1);
        emit currentPage(qobject_cast<WizardPage *>(currentWidget()));
    } else {
        emit finished();
    }
    emitPosition();
}

void ContentView::previousPage()
{
    if (currentIndex() > 0) {
        setCurrentIndex(currentIndex() - 1);
        emit currentPage(qobject_cast<WizardPage *>(currentWidget()));
    }
    emitPosition();
}

void ContentView::showPage(WizardPage *page)
{
    if (indexOf(page) < 0)
        return;
    setCurrentWidget(page);
    emit currentPage(page);
    emitPosition();
}

void ContentView::pageChanged(int index)
{
    if (auto *page = qobject_cast<WizardPage *>(widget(index))) {
        page->activate();
        emit helpChanged(page->helpText());
    }
    emitPosition();
}

void ContentView::changeEvent(QEvent *event)
{
    // Shows the help text in the new language.
    if (event->type() == QEvent::LanguageChange && count() > 0)
        pageChanged(currentIndex());
    QStackedWidget::changeEvent(event);
}

void ContentView::emitPosition()
{
    emit atFirst(currentIndex() == 0);
    emit atLast(currentIndex() == count() - 1);
}
