#pragma once

#include <QDir>
#include <QList>
#include <QPointer>
#include <QStringList>

class QImage;
class QPainter;
class QWidget;

// Takes the guide's pictures of the editor's window as QWidget::grab()
// paints it. What the window alone would not show is drawn over it: the
// popup open at the moment (a drop-down list, a context menu) where it
// stands, or a dialog in the middle with a plain title bar. The controls the
// text talks about can be framed.
class GuideCamera final
{
public:
    GuideCamera(QWidget *window, const QDir &directory);

    // Frames widget in the next picture only.
    void mark(QWidget *widget);
    // Saves "name.png": the window, with overlay drawn over it when given.
    // A popup is drawn where it is, any other window in the middle.
    bool shoot(const QString &name, QWidget *overlay = nullptr);
    // Saves "name.png": widget alone, as large as it is.
    bool shootAlone(const QString &name, QWidget *widget);

    // The files written, in order.
    const QStringList &written() const { return m_written; }
    QString lastError() const { return m_lastError; }

private:
    QPoint placeOf(const QWidget *widget, const QWidget *overlay, const QPoint &overlayAt) const;
    void drawWindow(QPainter &painter, QWidget *overlay, const QPoint &at) const;
    bool save(const QString &name, const QImage &image);

    QWidget *m_window = nullptr; // not owned
    QDir m_directory;
    QList<QPointer<QWidget>> m_marks;
    QStringList m_written;
    QString m_lastError;
};
