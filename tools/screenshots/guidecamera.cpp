/*
 * Makes annotated screenshots of a window. mark() collects widgets to frame. shoot() grabs the
 * window, paints an optional overlay, draws a rounded frame around each marked widget that still
 * exists, clears the marks and saves a PNG. A popup overlay is drawn at its on-screen place; any
 * other overlay is centred with a drawn shadow and title bar. shootAlone() grabs a single widget
 * without frames. save() writes through QSaveFile, then adds the path to m_written or sets
 * m_lastError.
 */
#include "guidecamera.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

namespace {

// The frame around a control the text talks about, and its width.
const QColor markColour(0xd0, 0x3a, 0x1b);
// The pen width of a frame, which is drawn 3 pixels outside the widget's rectangle.
constexpr int markWidth = 3;
// The title bar drawn over a dialog, which the offscreen platform leaves out.
constexpr int titleHeight = 28;

} // namespace

GuideCamera::GuideCamera(QWidget *window, const QDir &directory) : m_window(window), m_directory(directory) {}

void GuideCamera::mark(QWidget *widget)
{
    m_marks.append(widget);
}

// The overlay is painted at a chosen place rather than where it sits on screen, so a widget inside
// it is placed relative to overlayAt. Other widgets are mapped through global coordinates into the
// window.
QPoint GuideCamera::placeOf(const QWidget *widget, const QWidget *overlay, const QPoint &overlayAt) const
{
    if (overlay && (overlay == widget || overlay->isAncestorOf(widget)))
        return overlayAt + widget->mapTo(overlay, QPoint(0, 0));
    return m_window->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0)));
}

void GuideCamera::drawWindow(QPainter &painter, QWidget *overlay, const QPoint &at) const
{
    const QPixmap picture = overlay->grab();
    // A popup is drawn as grabbed, without decoration.
    if (overlay->windowType() == Qt::Popup) {
        painter.drawPixmap(at, picture);
        return;
    }
    // A shadow, a title bar and a frame, so that the dialog stands out from
    // the window below.
    const QRect body(at, picture.size());
    // For a 300×200 body at (250,214) the decorated area runs from (249,186) and is 302×229, with
    // the title strip above the body.
    const QRect whole = body.adjusted(-1, -titleHeight, 1, 1);
    // The shadow is offset by 6 pixels, so the fill that follows leaves only its bottom and right
    // edges visible.
    painter.fillRect(whole.translated(6, 6), QColor(0, 0, 0, 60));
    const QPalette palette = overlay->palette();
    painter.fillRect(whole, palette.color(QPalette::Window).darker(115));
    QFont title = painter.font();
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(QRect(whole.left(), whole.top(), whole.width(), titleHeight), Qt::AlignCenter,
                     overlay->windowTitle());
    // The grabbed picture goes last and covers the fill, except for the 1-pixel border and the
    // title strip.
    painter.drawPixmap(at, picture);
}

bool GuideCamera::shoot(const QString &name, QWidget *overlay)
{
    // Pending events are handled first so that layouts and repaints are finished before the grab.
    QCoreApplication::processEvents();
    QImage image = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    QPoint overlayAt;
    if (overlay) {
        overlay->ensurePolished();
        // In an 800×600 image, a 300×200 dialog goes to (250,214). Its title bar starts at 186,
        // leaving a margin of about 186 above and 185 below.
        if (overlay->windowType() == Qt::Popup)
            overlayAt = m_window->mapFromGlobal(overlay->mapToGlobal(QPoint(0, 0)));
        else
            overlayAt = QPoint((image.width() - overlay->width()) / 2,
                               (image.height() - overlay->height() + titleHeight) / 2);
        drawWindow(painter, overlay, overlayAt);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(markColour, markWidth));
    painter.setBrush(Qt::NoBrush);
    // QPointer turns widgets deleted since mark() into null, and those are skipped.
    for (const QPointer<QWidget> &widget : std::as_const(m_marks)) {
        if (!widget)
            continue;
        const QRect area(placeOf(widget, overlay, overlayAt), widget->size());
        painter.drawRoundedRect(QRectF(area).adjusted(-3, -3, 3, 3), 4, 4);
    }
    painter.end();
    // Marks apply to one picture only, so the next shot starts without them.
    m_marks.clear();
    return save(name, image);
}

bool GuideCamera::shootAlone(const QString &name, QWidget *widget)
{
    QCoreApplication::processEvents();
    m_marks.clear();
    // Marks are dropped without being drawn.
    return save(name, widget->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

bool GuideCamera::save(const QString &name, const QImage &image)
{
    const QString file = m_directory.filePath(name + QStringLiteral(".png"));
    QSaveFile out(file);
    // Evaluation stops at the first failure, and commit() is reached only after a complete image.
    // Without a commit, QSaveFile leaves any existing file untouched.
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "png") || !out.commit()) {
        m_lastError = QStringLiteral("cannot write %1").arg(file);
        return false;
    }
    m_written << file;
    return true;
}
