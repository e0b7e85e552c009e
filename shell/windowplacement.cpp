/*
 * Reads and writes the main window's position, size and maximised state under the "MainWindow"
 * settings group, and fits a kept place back onto a screen. remembered() reads what remember()
 * writes; of() takes the place from a live window, and applyTo() puts it back before the window is
 * shown.
 */
#include "windowplacement.h"

#include "storedsetting.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace {

const QString group = QStringLiteral("MainWindow");

} // namespace

WindowPlacement WindowPlacement::remembered()
{
    QSettings settings;
    settings.beginGroup(group);
    // When nothing is stored, the size read back is invalid, so isValid() is false.
    return WindowPlacement(settings.value(QStringLiteral("position")).toPoint(),
                           settings.value(QStringLiteral("size")).toSize(),
                           settings.value(QStringLiteral("maximized"), false).toBool());
}

WindowPlacement WindowPlacement::of(const QWidget *window)
{
    return WindowPlacement(window->pos(), window->size(), window->isMaximized());
}

void WindowPlacement::remember() const
{
    StoredSetting::store(group + QStringLiteral("/maximized"), m_maximized);
    // A maximised window keeps the place it had before, to go back to.
    if (m_maximized)
        return;
    StoredSetting::store(group + QStringLiteral("/position"), m_position);
    StoredSetting::store(group + QStringLiteral("/size"), m_size);
}

bool WindowPlacement::applyTo(QWidget *window) const
{
    if (!isValid())
        return false;
    const QScreen *screen = QGuiApplication::screenAt(QRect(m_position, m_size).center());
    if (!screen)
        return false;
    const QRect available = screen->availableGeometry();
    // The size is shrunk to the screen first, so neither clamp range below is empty: with left 0,
    // right 1919 and width 1000, an x of 1500 becomes 920.
    const QSize size = m_size.boundedTo(available.size());
    const QPoint position(std::clamp(m_position.x(), available.left(), available.right() - size.width() + 1),
                          std::clamp(m_position.y(), available.top(), available.bottom() - size.height() + 1));
    window->resize(size);
    window->move(position);
    if (m_maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
}

QSize WindowPlacement::defaultSize(const QScreen *screen)
{
    if (!screen)
        return {1024, 680};
    const QSize available = screen->availableGeometry().size();
    // Integer arithmetic: an available area of 1920 by 1080 gives min(1536, 1200) by min(918,
    // 1000), that is 1200 by 918.
    return {std::min(available.width() * 4 / 5, 1200), std::min(available.height() * 17 / 20, 1000)};
}
