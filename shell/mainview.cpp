/*
 * Assembles the window: a title bar over a row of the index, a middle column of pages with the
 * write-filter label and navigation bar beneath, and the help. The constructor wires the parts by
 * signals, so the index and Previous or Next move the content view, and the content view's reports
 * move the index highlight, the help text and the navigation buttons. Finishing the last page or
 * Exit in the title bar only emits quitRequested.
 */
#include "mainview.h"

#include "aboutdialog.h"
#include "contentview.h"
#include "dialogs.h"
#include "helpview.h"
#include "indexview.h"
#include "navigationbar.h"
#include "titlebar.h"
#include "wizardpage.h"
#include "writefilterlabel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

MainView::MainView(QWidget *parent)
    : QFrame(parent)
    , m_index(new IndexView(this))
    , m_content(new ContentView(this))
    , m_help(new HelpView(this))
    , m_titleBar(new TitleBar(this))
    , m_navigation(new NavigationBar(this))
    , m_writeFilter(new WriteFilterLabel(this))
{
    connect(m_index, &IndexView::sectionChange, m_content, &ContentView::setCurrentWidget);
    connect(m_content, &ContentView::helpChanged, m_help, &HelpView::onhelpChanged);
    connect(m_navigation, &NavigationBar::next, m_content, &ContentView::nextPage);
    connect(m_navigation, &NavigationBar::previous, m_content, &ContentView::previousPage);
    connect(m_content, &ContentView::atFirst, this, &MainView::atFirst);
    connect(m_content, &ContentView::atFirst, m_navigation, &NavigationBar::atFirst);
    connect(m_content, &ContentView::atLast, m_navigation, &NavigationBar::atLast);
    // Keeps the index highlight and ticks in step when Next or Previous changes the page.
    connect(m_content, &ContentView::currentPage, m_index, &IndexView::setPage);
    connect(m_titleBar, &TitleBar::about, this, &MainView::showAbout);
    connect(m_titleBar, &TitleBar::exitRequested, this, &MainView::quitRequested);
    connect(m_content, &ContentView::finished, this, &MainView::quitRequested);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The pages take the spare height by their stretch factor; the label and the bar sit below
    // them.
    column->addWidget(m_content, 10);
    column->addStretch();
    column->addWidget(m_writeFilter);
    column->addWidget(m_navigation);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_index);
    row->addLayout(column);
    row->addWidget(m_help);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addLayout(row);
}

void MainView::addTitlePage(WizardPage *page)
{
    // Added to the content view first: the index clicks the first page it gets, which asks the
    // content view to show that page.
    m_content->addPage(page);
    m_index->addPage(page, IndexView::TitleLook);
}

void MainView::addPage(WizardPage *page)
{
    m_content->addPage(page);
    m_index->addPage(page, IndexView::NormalLook);
}

void MainView::showAbout()
{
    // Created for each showing and destroyed when it closes.
    AboutDialog dialog(this);
    // Hands the window's actions to the dialog before it is shown modally.
    dialog.setShortcuts(window()->actions());
    Dialogs::instance()->showModal(&dialog);
}

WizardPage *MainView::currentPage() const
{
    return qobject_cast<WizardPage *>(m_content->currentWidget());
}

void MainView::goBack()
{
    // Checking the button makes disableNavigation block this route as well.
    if (m_navigation->previousButton()->isEnabled())
        m_content->previousPage();
}

void MainView::goForward()
{
    if (m_navigation->nextButton()->isEnabled() && m_content->currentIndex() < m_content->count() - 1)
        m_content->nextPage();
}

void MainView::showPageHelp()
{
    const WizardPage *page = currentPage();
    // Null when the current widget is not a wizard page, or there is none.
    if (!page)
        return;
    Dialogs::instance()->message(this, QMessageBox::Information, tr("Help: %1").arg(page->title()), page->helpText(),
                                 QMessageBox::Ok, QMessageBox::Ok);
}

void MainView::atFirst(bool first)
{
    // The check runs again each time the first page becomes current.
    m_writeFilter->setVisible(first && WriteFilterLabel::isWriteFilterActive());
}

void MainView::disableNavigation(bool off)
{
    m_navigation->enable(!off);
    // The index goes too, so no entry can be clicked to reach another page.
    m_index->setEnabled(!off);
}
