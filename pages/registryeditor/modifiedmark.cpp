/*
 * Draws the modified mark, a pencil filled with the mark's colour and a white tip, and gives the
 * tree and its legend a shared icon and legend text. icon() builds its pixmaps once and returns
 * copies of the same icon.
 */
#include "modifiedmark.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A pencil drawn at the size asked, so that it stays sharp at every scale.
QPixmap pencil(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawing uses a 16-unit square: scale first, then move to its centre and turn 45 degrees. At
    // size 32, for example, one unit is two pixels and the centre is pixel 16.
    painter.scale(size / 16.0, size / 16.0);
    painter.translate(8, 8);
    painter.rotate(45);
    const QColor ink = ModifiedMark::colour().darker(120);
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(ModifiedMark::colour());
    painter.drawRect(QRectF(-2.2, -7.0, 4.4, 9.5)); // the body
    QPainterPath tip;
    tip.moveTo(-2.2, 2.5);
    tip.lineTo(2.2, 2.5);
    tip.lineTo(0, 7.0);
    tip.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(tip);
    return pixmap;
}

} // namespace

QIcon ModifiedMark::icon()
{
    // A function-local static is built on first use only, with one pixmap each at 16, 24, 32 and
    // 48 pixels.
    static const QIcon mark = [] {
        QIcon icon;
        for (int size : {16, 24, 32, 48})
            icon.addPixmap(pencil(size));
        return icon;
    }();
    return mark;
}

QString ModifiedMark::legend()
{
    return tr("Bold with a pencil: differs from the default");
}
