#include "briskmainwindow.h"

#include "dialogs.h"
#include "helpview.h"
#include "mainview.h"
#include "storedsetting.h"
#include "stylemanager.h"
#include "titlebar.h"
#include "translationmanager.h"
#include "windowplacement.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QCloseEvent>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QUndoStack>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// One flag for the whole process, shared by onScale() and the resize event.
bool centred = false;

const QString styleKey = QStringLiteral("MainWindow/style");
const QString languageKey = QStringLiteral("MainWindow/language");
} // namespace

BriskMainWindow::BriskMainWindow(const QString &translatorNames, QWidget *parent)
    : BriskMainWindow(translatorNames, -1, parent)
{
}

BriskMainWindow::BriskMainWindow(const QString &translatorNames, int initialWidth, QWidget *parent)
    : QMainWindow(parent)
    , m_translatorNames(translatorNames)
{
    m_remembers = initialWidth <= 0;
    if (m_remembers)
        restorePlaceAndStyle();
    else
        resize(initialWidth, height());
    const QStringList arguments = QCoreApplication::arguments();
    m_styleMenuWanted = arguments.contains(QStringLiteral("-stylemenu"));
    if (arguments.contains(QStringLiteral("-fullscreen")))
        showFullScreen();
    m_screenshotWanted = arguments.contains(QStringLiteral("-screenshot"));

    connect(this, &BriskMainWindow::scale, this, &BriskMainWindow::onScale);

    // The pages are made in the language chosen last time.
    if (m_remembers) {
        loadTranslations(m_translatorNames);
        connect(TranslationManager::instance(), &TranslationManager::languageChanged, this,
                [](const QString &locale) { StoredSetting::store(languageKey, locale); });
    } else {
        addTranslations(m_translatorNames);
    }

    // Styled before the view is built: its widgets are then polished under
    // the style as they are made, and not made first and polished again.
    StyleManager::instance()->setMainWindow(this);
    m_view = new MainView(this);
    setCentralWidget(m_view);
    boundViewByScreen();
    connect(m_view, &MainView::quitRequested, this, &QWidget::close);
    addNavigationKeys();

    // The title bar carries the "&Style" menu; the style files join it on
    // request.
    m_styleMenu = m_view->titleBar()->styleMenu();
    if (m_styleMenuWanted && !StyleManager::instance()->actionGroup()->actions().isEmpty()) {
        m_styleMenu->addSeparator();
        m_styleMenu->addActions(StyleManager::instance()->actionGroup()->actions());
    }
    if (m_remembers) {
        connect(StyleManager::instance(), &StyleManager::choiceChanged, this, [](StyleManager::Choice choice) {
            StoredSetting::store(styleKey, QString::fromLatin1(QMetaEnum::fromType<StyleManager::Choice>().valueToKey(int(choice))));
        });
        // A quit that closes no window (QCoreApplication::quit(), the end of
        // the desktop session) still remembers the place.
        connect(qApp, &QCoreApplication::aboutToQuit, this, &BriskMainWindow::rememberPlace);
    }

    if (m_screenshotWanted) {
        m_screenshotAction = new QAction(this);
        connect(m_screenshotAction, &QAction::triggered, this, &BriskMainWindow::takeScreenShot);
        m_screenshotMenu = new QMenu(this);
        m_screenshotMenu->addAction(m_screenshotAction);
        menuBar()->addMenu(m_screenshotMenu);
    }

    retranslateUi();
    m_deviceNotifications = 0;
}

void BriskMainWindow::addTranslations(const QString &translatorNames)
{
    TranslationManager *translations = TranslationManager::instance();
    const QStringList names = translatorNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        if (!translations->hasTranslator(name))
            translations->addTranslator(name);
    }
}

void BriskMainWindow::loadTranslations(const QString &translatorNames)
{
    addTranslations(translatorNames);
    // Else the system's language, the manager's own choice at its start.
    TranslationManager::instance()->setLanguage(QSettings().value(languageKey).toString());
}

void BriskMainWindow::addTitlePage(WizardPage *page)
{
    m_view->addTitlePage(page);
}

void BriskMainWindow::addPage(WizardPage *page)
{
    m_view->addPage(page);
}

void BriskMainWindow::restorePlaceAndStyle()
{
    // Moved where the user left it, it is not centred.
    if (WindowPlacement::remembered().applyTo(this))
        centred = true;
    else
        resize(WindowPlacement::defaultSize(QGuiApplication::primaryScreen()));

    const QByteArray style = QSettings().value(styleKey).toString().toLatin1();
    bool known = false;
    const int choice = QMetaEnum::fromType<StyleManager::Choice>().keyToValue(style.constData(), &known);
    if (known)
        StyleManager::instance()->setChoice(StyleManager::Choice(choice));
}

void BriskMainWindow::rememberPlace() const
{
    if (m_remembers && !isFullScreen())
        WindowPlacement::of(this).remember();
}

bool BriskMainWindow::confirmClose()
{
    return true;
}

void BriskMainWindow::closeEvent(QCloseEvent *event)
{
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    rememberPlace();
    QMainWindow::closeEvent(event);
}

void BriskMainWindow::addNavigationKeys()
{
    // Window-wide, and no key a page's own controls need (Return, Escape,
    // Ctrl+F, F2 stay theirs).
    const auto addKey = [this](QKeySequence key, const std::function<void()> &run) {
        auto *action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
        return action;
    };
    m_quitAction = addKey(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    m_backAction = addKey(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { m_view->goBack(); });
    m_forwardAction = addKey(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { m_view->goForward(); });
    m_helpAction = addKey(QKeySequence(Qt::Key_F1), [this] { m_view->showPageHelp(); });
}

void BriskMainWindow::setUndoStack(QUndoStack *stack)
{
    if (m_undoStack)
        disconnect(m_undoStack, nullptr, this, nullptr);
    m_undoStack = stack;
    delete std::exchange(m_undoAction, nullptr);
    delete std::exchange(m_redoAction, nullptr);
    if (stack) {
        // The actions' text names the step ("Undo set ..."): the buttons show
        // their short name and the text as tool tip. Made here rather than by
        // the stack, whose actions keep the words they were made with at a
        // change of language.
        m_undoAction = new QAction(this);
        m_undoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
        m_redoAction = new QAction(this);
        m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
        connect(m_undoAction, &QAction::triggered, stack, &QUndoStack::undo);
        connect(m_redoAction, &QAction::triggered, stack, &QUndoStack::redo);
        for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
            connect(stack, signal, this, &BriskMainWindow::nameUndoSteps);
        for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
            connect(stack, signal, this, &BriskMainWindow::nameUndoSteps);
        addAction(m_undoAction);
        addAction(m_redoAction);
    }
    m_view->titleBar()->setUndoActions(m_undoAction, m_redoAction);
    retranslateUi();
}

void BriskMainWindow::nameUndoSteps()
{
    if (!m_undoStack || !m_undoAction)
        return;
    const QString undo = m_undoStack->undoText();
    const QString redo = m_undoStack->redoText();
    m_undoAction->setText(undo.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undo));
    m_redoAction->setText(redo.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redo));
    m_undoAction->setEnabled(m_undoStack->canUndo());
    m_redoAction->setEnabled(m_undoStack->canRedo());
}

void BriskMainWindow::setDocumentName(const QString &name)
{
    m_documentName = name;
    updateTitle();
}

void BriskMainWindow::updateTitle()
{
    const QVariant appTitle = qApp->property("app-title");
    const QString title = appTitle.isValid() ? appTitle.toString() : tr("Brisk Tools");
    // "[*]" is where the modified mark goes.
    setWindowTitle(m_documentName.isEmpty() ? title : tr("%1[*] — %2").arg(m_documentName, title));
}

void BriskMainWindow::showStatus(const QString &text)
{
    m_view->help()->showStatus(text);
}

void BriskMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    boundViewByScreen();
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &BriskMainWindow::boundViewByScreen, Qt::UniqueConnection);
}

void BriskMainWindow::boundViewByScreen()
{
    // A layout whose least size exceeds the window makes the window grow:
    // with a word too long to wrap that grew it past the screen, and with
    // text sized by the window, without end. The least size is bounded by
    // the most.
    const QScreen *screen = this->screen();
    if (!m_view || !screen)
        return;
    QSize room = screen->geometry().size();
    if (const QWindow *window = windowHandle()) {
        const QMargins frame = window->frameMargins();
        room -= QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    if (const QWidget *menus = menuWidget(); menus && !menus->isHidden())
        room.rheight() -= menus->sizeHint().height();
    m_view->setMaximumSize(room);
    // Before the window is shown its frame is not known, and it may have
    // grown by that much.
    const QSize fitting = size().boundedTo(screen->geometry().size() - (frameGeometry().size() - size()));
    if (isVisible() && fitting != size() && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        layout()->activate(); // the least size follows the new bound first
        resize(fitting);
    }
}

void BriskMainWindow::retranslateUi()
{
    if (m_screenshotMenu)
        m_screenshotMenu->setTitle(tr("S&creenshot"));
    if (m_screenshotAction)
        m_screenshotAction->setText(tr("Take Screenshot ..."));
    m_quitAction->setText(tr("Quit"));
    m_backAction->setText(tr("Previous page"));
    m_forwardAction->setText(tr("Next page"));
    m_helpAction->setText(tr("Help of the page"));
    if (m_undoAction) {
        m_undoAction->setIconText(tr("Undo"));
        m_redoAction->setIconText(tr("Redo"));
        nameUndoSteps();
    }
    updateTitle();
}

void BriskMainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

void BriskMainWindow::fitHeight(int width)
{
    resize(width, minimumSizeHint().height());
    // A sheet sized by the height changes with it, and the least height with
    // the sheet: take the height once more under the sheet of the first one.
    // The pixel to spare covers the one that the shown window's layout may
    // add, which would restyle it again. The built-in sheet follows the width
    // only and is not applied again here.
    if (StyleManager::instance()->updateScaledStyle())
        resize(width, minimumSizeHint().height() + 1);
}

bool BriskMainWindow::applyScaledStyleAndCentreOnce()
{
    const bool restyled = StyleManager::instance()->updateScaledStyle();
    if (centred)
        return restyled;
    centred = true;
    // Moving a full-screen or maximised window would take it out of that state.
    if (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))
        return restyled;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return restyled;
    const QRect desktop = screen->geometry();
    const QRect frame = frameGeometry();
    int x = desktop.width() / 2 - frame.width() / 2;
    int y = desktop.height() / 2 - frame.height() / 2;
    if (x < 1)
        x = 0;
    if (y < 1)
        y = 0;
    move(x, y);
    return restyled;
}

void BriskMainWindow::onScale()
{
    applyScaledStyleAndCentreOnce();
}

void BriskMainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Lays the view out anew with the sizes of a new style.
    if (!applyScaledStyleAndCentreOnce())
        return;
    if (QWidget *view = centralWidget()) {
        // Hiding the view takes the focus away: give it back afterwards.
        QWidget *focus = QApplication::focusWidget();
        const bool focusInView = focus && view->isAncestorOf(focus);
        view->hide();
        view->show();
        if (focusInView)
            focus->setFocus(Qt::OtherFocusReason);
    }
}

void BriskMainWindow::takeScreenShot()
{
    const QPixmap pixmap = m_view->grab();
    const QString format = QStringLiteral("png");
    const QString proposed = QDir::currentPath() + tr("/untitled.") + format;
    const QString filter = tr("%1 Files (*.%2)").arg(format.toUpper(), format);
    const QString fileName = Dialogs::instance()->saveFileName(this, tr("Save As"), proposed, filter);
    if (fileName.isEmpty())
        return;
    // A failed save is passed over without a message.
    if (!pixmap.save(fileName, "png")) {
    }
}

void BriskMainWindow::disableNavigation(bool off)
{
    m_view->disableNavigation(off);
}

#ifdef Q_OS_WIN
bool BriskMainWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    constexpr UINT DeviceChange = 0x219;      // WM_DEVICECHANGE
    constexpr WPARAM DeviceArrival = 0x8000;  // DBT_DEVICEARRIVAL
    constexpr WPARAM DeviceRemoved = 0x8004;  // DBT_DEVICEREMOVECOMPLETE
    if (m_deviceNotifications != 0 && eventType == "windows_generic_MSG") {
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == DeviceChange && (msg->wParam == DeviceArrival || msg->wParam == DeviceRemoved)) {
            emit usbChanged();
            if (result)
                *result = TRUE;
            return true;
        }
    }
    return QMainWindow::nativeEvent(eventType, message, result);
}
#endif
