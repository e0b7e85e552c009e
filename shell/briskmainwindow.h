#pragma once

#include <QMainWindow>

class MainView;
class QAction;
class QMenu;
class QUndoStack;
class WizardPage;

// The top-level window of a Brisk tool. Options in the argument
// list: "-stylemenu" adds the style files beside the program to the "&Style"
// menu, "-fullscreen" shows the window full-screen at once, "-screenshot" adds
// the "S&creenshot" menu.
// The window never grows past its screen by itself: a text too wide for it is
// cut rather than widening the window.
//
// Every way out (Exit, Finish on the last page, Ctrl+Q, the window's close
// button) closes the window, and a tool can refuse while the window is still
// on screen (confirmClose()). Keys: Alt+Left and Alt+Right go to the previous
// and next page, F1 shows the page's help, Ctrl+Q quits; with an undo stack,
// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y undo and redo, and the title bar shows
// Undo and Redo. The about box lists every key the window's actions have.
class BriskMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // translatorNames: ";"-separated names of translations ("wren" loads
    // "translations/wren_<locale>.qm" beside the program).
    // The window opens where the user left it, when that is on a screen that
    // exists, else at a size suited to the primary screen, and remembers its
    // place and the chosen style for the next run (the application's settings).
    explicit BriskMainWindow(const QString &translatorNames, QWidget *parent = nullptr);
    // A window of the given width from the start, remembering nothing: the
    // style is scaled to it at once. Applying the style again to another
    // width re-polishes every widget, so the pages are best made under the
    // sizes they are shown with.
    BriskMainWindow(const QString &translatorNames, int initialWidth, QWidget *parent = nullptr);

    // The translations and the language a remembering window loads. A tool
    // whose texts are made before its window (a message of its start-up)
    // calls it first; the window then finds them loaded.
    static void loadTranslations(const QString &translatorNames);

    void addTitlePage(WizardPage *page);
    void addPage(WizardPage *page);
    // Before the window is shown: the given width and the least height the
    // pages need under the style scaled to that size.
    void fitHeight(int width);

    MainView *view() const { return m_view; }
    QMenu *styleMenu() const { return m_styleMenu; }
    QMenu *screenshotMenu() const { return m_screenshotMenu; }
    QAction *screenshotAction() const { return m_screenshotAction; }

    // The document the tool edits, named in the window title as
    // "name* — title" while it has unsaved changes (setWindowModified).
    void setDocumentName(const QString &name);
    QString documentName() const { return m_documentName; }
    // Undo and Redo for the stack (not owned): keys, title-bar buttons.
    void setUndoStack(QUndoStack *stack);
    QAction *undoAction() const { return m_undoAction; }
    QAction *redoAction() const { return m_redoAction; }
    // A line under the help that says what was last done.
    void showStatus(const QString &text);

    virtual void retranslateUi();

signals:
    void scale();
    void usbChanged();

public slots:
    void onScale();
    void takeScreenShot();
    void disableNavigation(bool off);

protected:
    // Asked before the window closes, whatever closes it; false keeps it
    // open. By default it closes.
    virtual bool confirmClose();
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    static void addTranslations(const QString &translatorNames);
    // The undo and redo actions' texts and states, from the stack.
    void nameUndoSteps();
    // Whether the application's style sheet changed.
    bool applyScaledStyleAndCentreOnce();
    // The remembered place and style, or a size suited to the screen.
    void restorePlaceAndStyle();
    void rememberPlace() const;
    // The view may ask for no more than the screen holds.
    void boundViewByScreen();
    void addNavigationKeys();
    void updateTitle();

    QString m_translatorNames;
    QMenu *m_styleMenu = nullptr;
    QMenu *m_screenshotMenu = nullptr;
    QAction *m_screenshotAction = nullptr;
    MainView *m_view = nullptr;
    QString m_documentName;
    QUndoStack *m_undoStack = nullptr; // not owned
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QAction *m_quitAction = nullptr;
    QAction *m_backAction = nullptr;
    QAction *m_forwardAction = nullptr;
    QAction *m_helpAction = nullptr;
    bool m_styleMenuWanted = false;
    bool m_screenshotWanted = false;
    bool m_remembers = false; // place and style are kept between runs
    int m_deviceNotifications = 0; // device-change messages are ignored while 0
};
