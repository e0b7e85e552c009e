#pragma once

#include <QMainWindow>

class MainView;
class QAction;
class QMenu;
class WizardPage;

// The top-level window of a Brisk tool. Options in the argument
// list: "-stylemenu" adds the "&Style" menu, "-fullscreen" shows the window
// full-screen at once, "-screenshot" adds the "S&creenshot" menu.
class BriskMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // translatorNames: ";"-separated names of translations ("wren" loads
    // "translations/wren_<locale>.qm" beside the program).
    explicit BriskMainWindow(const QString &translatorNames, QWidget *parent = nullptr);
    // A window of the given width from the start: the style is scaled to it
    // at once. Applying the style again to another width re-polishes every
    // widget, so the pages are best made under the sizes they are shown with.
    BriskMainWindow(const QString &translatorNames, int initialWidth, QWidget *parent = nullptr);

    void addTitlePage(WizardPage *page);
    void addPage(WizardPage *page);
    // Before the window is shown: the given width and the least height the
    // pages need under the style scaled to that size.
    void fitHeight(int width);

    MainView *view() const { return m_view; }
    QMenu *styleMenu() const { return m_styleMenu; }
    QMenu *screenshotMenu() const { return m_screenshotMenu; }
    QAction *screenshotAction() const { return m_screenshotAction; }

    virtual void retranslateUi();

signals:
    void scale();
    void usbChanged();

public slots:
    void onScale();
    void takeScreenShot();
    void disableNavigation(bool off);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    // Whether the application's style sheet changed.
    bool applyScaledStyleAndCentreOnce();

    QString m_translatorNames;
    QMenu *m_styleMenu = nullptr;
    QMenu *m_screenshotMenu = nullptr;
    QAction *m_screenshotAction = nullptr;
    MainView *m_view = nullptr;
    bool m_styleMenuWanted = false;
    bool m_screenshotWanted = false;
    int m_deviceNotifications = 0; // device-change messages are ignored while 0
};
