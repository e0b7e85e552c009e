#pragma once

#include <QPoint>
#include <QSize>

class QScreen;
class QWidget;

// Where the main window opens: where the user left it, when that place is on
// a screen that still exists, else at a size suited to the primary screen.
// Kept in the application's settings, group "MainWindow".
class WindowPlacement
{
public:
    // The place last remembered, and whether there is one.
    static WindowPlacement remembered();
    // The window's present place.
    static WindowPlacement of(const QWidget *window);

    // Keeps this place in the settings.
    void remember() const;
    // Puts a window that is not shown yet at this place, fitted into the
    // screen that holds its centre. False, and nothing changed, when no
    // screen does (a monitor since unplugged, a changed layout).
    bool applyTo(QWidget *window) const;

    // A size for a window on screen: large enough for many rows of a list,
    // with room left around it.
    static QSize defaultSize(const QScreen *screen);

    bool isValid() const { return m_size.isValid(); }
    QPoint position() const { return m_position; }
    QSize size() const { return m_size; }
    bool isMaximized() const { return m_maximized; }

    WindowPlacement() = default;
    WindowPlacement(QPoint position, QSize size, bool maximized)
        : m_position(position)
        , m_size(size)
        , m_maximized(maximized)
    {
    }

private:
    QPoint m_position; // of the frame
    QSize m_size;      // of the window without its frame
    bool m_maximized = false;
};
