/*
 * Loads a style file, keeps it raw in m_source, has the colour roles resolve it for the variant in
 * force, and hands the result to the scaler, whose scaled sheet becomes the application's. Variant
 * actions call setChoice, which sets the application palette and re-resolves on a change of
 * variant; style file actions call setStyle through doAction. An event filter on the application
 * follows desktop palette, font and language changes. The constructor picks and loads a style
 * file, but nothing reaches the application until setMainWindow gives the scaler a size.
 */
#include "stylemanager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QWidget>

StyleManager *StyleManager::instance()
{
    // Created on first use and never destroyed: styles outlive every window.
    static StyleManager *manager = new StyleManager(QCoreApplication::applicationDirPath() + QStringLiteral("/styles"));
    return manager;
}

StyleManager::StyleManager(const QString &stylesDirectory, QObject *parent)
    : QObject(parent)
    , m_stylesDirectory(stylesDirectory)
    , m_actionGroup(new QActionGroup(this))
    , m_variantGroup(new QActionGroup(this))
{
    // Created in this order, which retranslateUi relies on by index; m_choice starts as
    // FollowDesktop, so that one is checked.
    for (Choice choice : {Choice::FollowDesktop, Choice::Light, Choice::Dark}) {
        auto *action = new QAction(m_variantGroup);
        action->setCheckable(true);
        action->setData(QVariant::fromValue(choice));
        action->setChecked(choice == m_choice);
    }
    m_variantGroup->setExclusive(true);
    connect(m_variantGroup, &QActionGroup::triggered, this,
            [this](QAction *action) { setChoice(action->data().value<Choice>()); });
    retranslateUi();

    // Qt 6.4 has no query for the desktop's colour scheme: its palette tells,
    // at start and whenever the desktop changes it.
    if (qApp) {
        // Without an application object the desktop's palette is not read and no filter is
        // installed.
        m_desktopDark = ColourRoles::isDark(QGuiApplication::palette());
        qApp->installEventFilter(this);
    }

    // Sorted by name, which the mnemonic numbers follow.
    m_styleFiles = QDir(m_stylesDirectory).entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);

    int n = 0;
    for (const QString &fileName : std::as_const(m_styleFiles)) {
        const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
        // The name filter may match other cases of the suffix; only a real ".qss" suffix, in any
        // case, is kept.
        if (dot < 0 || fileName.mid(dot).compare(QStringLiteral(".qss"), Qt::CaseInsensitive) != 0)
            continue;
        const QString baseName = fileName.left(dot);
        ++n;
        // n counts kept files only: the third, "dark.qss", becomes "&3 dark".
        auto *action = new QAction(tr("&%1 %2").arg(n).arg(baseName), m_actionGroup);
        action->setCheckable(true);
        action->setData(baseName);
    }
    m_actionGroup->setExclusive(true);
    connect(m_actionGroup, &QActionGroup::triggered, this, &StyleManager::doAction);

    const QList<QAction *> actions = m_actionGroup->actions();
    if (!actions.isEmpty()) {
        QAction *preferred = actions.constFirst();
        for (QAction *action : actions) {
            if (action->text().contains(QStringLiteral("brisktools"), Qt::CaseSensitive)) {
                preferred = action;
                break;
            }
        }
        // setChecked does not emit triggered, so the preferred style is loaded by calling doAction
        // directly.
        preferred->setChecked(true);
        doAction(preferred);
    }
}

void StyleManager::retranslateUi()
{
    const QList<QAction *> actions = m_variantGroup->actions();
    actions.at(0)->setText(tr("Follow the &Desktop"));
    actions.at(1)->setText(tr("&Light"));
    actions.at(2)->setText(tr("&Dark"));
}

void StyleManager::setMainWindow(QWidget *window)
{
    m_mainWindow = window;
    setScaledStyle();
}

void StyleManager::setBaseStyleSheet(const QString &text)
{
    setSource(text);
    setScaledStyle();
}

void StyleManager::setColourRoles(const ColourRoles &roles)
{
    m_roles = roles;
    setSource(m_source);
}

void StyleManager::setSource(const QString &source)
{
    m_source = source;
    // The raw sheet is kept so that a change of variant or roles can resolve it again.
    m_scaler.setSource(m_roles.resolve(source, variant()));
}

StyleVariant StyleManager::variant() const
{
    switch (m_choice) {
    case Choice::Light:
        return StyleVariant::Light;
    case Choice::Dark:
        return StyleVariant::Dark;
    case Choice::FollowDesktop:
        break;
    }
    // FollowDesktop on a desktop whose palette reads dark gives Dark.
    return m_desktopDark ? StyleVariant::Dark : StyleVariant::Light;
}

int StyleManager::desktopTextSize()
{
    // QFontInfo gives the resolved pixel size even for a font set in points.
    return QFontInfo(QGuiApplication::font()).pixelSize();
}

void StyleManager::doAction(QAction *action)
{
    if (action)
        setStyle(action->data().toString());
}

void StyleManager::setStyle(const QString &stylename)
{
    QFile file(m_stylesDirectory + QDir::separator() + stylename + QStringLiteral(".qss"));
    if (!file.open(QIODevice::ReadOnly)) {
        // The scaler keeps its source; only the application's sheet is cleared.
        qApp->setStyleSheet(QString());
        return;
    }
    setSource(QString::fromUtf8(file.readAll()));
    setScaledStyle();
}

void StyleManager::setChoice(Choice choice)
{
    // Taken before the change, so the sheet is re-resolved only when the variant in force moves:
    // following a dark desktop, then choosing Dark, sets the palette but keeps the sheet.
    const StyleVariant before = variant();
    const Choice former = m_choice;
    m_choice = choice;
    // Set here too, so a call not from the menu keeps the menu in step.
    for (QAction *action : m_variantGroup->actions())
        action->setChecked(action->data().value<Choice>() == choice);

    // The standard controls (fields, lists, dialogs) take the chosen variant
    // from the palette; following the desktop gives them the desktop's again.
    if (choice != Choice::FollowDesktop)
        setApplicationPalette(m_roles.palette(variant()));
    else if (former != Choice::FollowDesktop)
        followDesktopPalette();

    if (variant() != before) {
        setSource(m_source);
        updateScaledStyle();
    }
    if (choice != former)
        emit choiceChanged(choice);
}

void StyleManager::setApplicationPalette(const QPalette &palette)
{
    // The flag holds only while setPalette runs, so the filter skips the palette change events it
    // sends.
    m_settingPalette = true;
    QApplication::setPalette(palette);
    m_settingPalette = false;
}

void StyleManager::followDesktopPalette()
{
    // A palette that sets no colour leaves every one to the desktop.
    setApplicationPalette(QPalette());
    // Palette events are ignored while a fixed variant is chosen, so the desktop's darkness is
    // read again here.
    m_desktopDark = ColourRoles::isDark(QGuiApplication::palette());
}

bool StyleManager::eventFilter(QObject *watched, QEvent *event)
{
    // Returns false everywhere, so every event still reaches the application.
    if (watched != qApp)
        return false;
    if (event->type() == QEvent::ApplicationPaletteChange && !m_settingPalette && m_choice == Choice::FollowDesktop) {
        const bool dark = ColourRoles::isDark(QGuiApplication::palette());
        if (dark != m_desktopDark) {
            m_desktopDark = dark;
            setSource(m_source);
            updateScaledStyle();
        }
    } else if (event->type() == QEvent::ApplicationFontChange) {
        // A new desktop font can change the pixel size that the f units scale from.
        updateScaledStyle();
    } else if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    return false;
}

void StyleManager::setScaledStyle()
{
    if (!m_mainWindow)
        return;
    m_scaler.setTextSize(desktopTextSize());
    m_scaler.setSize(m_mainWindow->width(), m_mainWindow->height());
    // Sets the sheet even when unchanged, re-polishing every widget.
    qApp->setStyleSheet(m_scaler.scaled());
}

bool StyleManager::updateScaledStyle()
{
    if (!m_mainWindow)
        return false;
    m_scaler.setTextSize(desktopTextSize());
    m_scaler.setSize(m_mainWindow->width(), m_mainWindow->height());
    if (qApp->styleSheet() == m_scaler.scaled())
        return false;
    qApp->setStyleSheet(m_scaler.scaled());
    return true;
}
