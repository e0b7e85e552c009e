#pragma once

#include <QFrame>

class ContentView;
class HelpView;
class IndexView;
class NavigationBar;
class TitleBar;
class WizardPage;
class WriteFilterLabel;

// The whole window content: title bar, index, pages, navigation and help.
class MainView : public QFrame
{
    Q_OBJECT

public:
    explicit MainView(QWidget *parent = nullptr);

    void addTitlePage(WizardPage *page);
    void addPage(WizardPage *page);

    IndexView *index() const { return m_index; }
    ContentView *content() const { return m_content; }
    HelpView *help() const { return m_help; }
    TitleBar *titleBar() const { return m_titleBar; }
    NavigationBar *navigation() const { return m_navigation; }
    WriteFilterLabel *writeFilterLabel() const { return m_writeFilter; }
    // The page on screen, if it is a wizard page.
    WizardPage *currentPage() const;

signals:
    // Exit, or Finish on the last page: the window is asked to close.
    void quitRequested();

public slots:
    void showAbout();
    void atFirst(bool first);
    void disableNavigation(bool off);
    // The page before or after the current one, as Previous and Next go,
    // but never past the last page (Next there finishes).
    void goBack();
    void goForward();
    // The current page's help in a box of its own.
    void showPageHelp();

private:
    IndexView *m_index = nullptr;
    ContentView *m_content = nullptr;
    HelpView *m_help = nullptr;
    TitleBar *m_titleBar = nullptr;
    NavigationBar *m_navigation = nullptr;
    WriteFilterLabel *m_writeFilter = nullptr;
};
