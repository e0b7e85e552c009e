// Renders an SVG picture as square PNG files, one per size, for icon themes:
//   svgtopng INPUT.svg OUTDIR NAME SIZE...
// writes OUTDIR/SIZExSIZE/NAME.png for each size.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream err(stderr);
    // Needs the program name, input, output directory, name and at least one size, so at least
    // five arguments.
    if (arguments.size() < 5) {
        err << "usage: svgtopng INPUT.svg OUTDIR NAME SIZE...\n";
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        err << "svgtopng: cannot read " << arguments.at(1) << '\n';
        return 1;
    }
    // Sizes are handled in the order given. A bad size stops the run, but the images written for
    // earlier sizes stay on disk.
    for (const QString &argument : arguments.mid(4)) {
        bool ok = false;
        const int size = argument.toInt(&ok);
        // Accepts only 1 to 4096 pixels a side.
        if (!ok || size <= 0 || size > 4096) {
            err << "svgtopng: not a size: " << argument << '\n';
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds no set pixels; the fill gives the icon a transparent background.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The picture is drawn to fill the whole square image.
        renderer.render(&painter);
        // Ends painting before the image is saved.
        painter.end();
        // For example, OUTDIR icons and size 48 give icons/48x48.
        const QString dir = QStringLiteral("%1/%2x%2").arg(arguments.at(2)).arg(size);
        if (!QDir().mkpath(dir) || !image.save(QStringLiteral("%1/%2.png").arg(dir, arguments.at(3)), "png")) {
            err << "svgtopng: cannot write " << dir << '\n';
            return 1;
        }
    }
    return 0;
}
