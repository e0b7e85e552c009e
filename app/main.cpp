#include "vireo.h"

#include <QApplication>
#include <QMainWindow>
#include <QTextStream>

namespace {

void printUsage(const QString &program)
{
    QTextStream err(stderr);
    err << program << " arguments..." << Qt::endl
        << "  --help" << Qt::endl
        << "  --infile <file>" << Qt::endl
        << "  --outfile <file>" << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--help"))) {
        printUsage(app.arguments().constFirst());
        return 0;
    }

    QApplication::setApplicationName(QStringLiteral("Rirezav Ivuzov"));
    QApplication::setApplicationVersion(QStringLiteral("5.0.0.25013"));

    QMainWindow window;
    window.resize(900, window.minimumSizeHint().height());
    Vireo::instance();
    window.show();
    return app.exec();
}
