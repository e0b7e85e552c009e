// The floor of the editor's start-up: a minimal Qt Widgets program showing an
// empty main window, plus a raw pass over 5.0.0's built-in defaults with the
// reader given ("--reader qt" or "--reader libxml2"; startup_bench keeps the
// faster). It quits once the window is shown, as the editor does under
// RIREZAV_QUIT_WHEN_SHOWN.

#include "benchdata.h"
#include "floors.h"

#include <defaultsetresources.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    initDefaultSets();
    const Floors::Reader reader = app.arguments().contains(QStringLiteral("libxml2")) ? Floors::Reader::Libxml2
                                                                                      : Floors::Reader::Qt;
    const qint64 seen = Floors::xmlPass(BenchData::defaultFiles(0x400), reader);
    QMainWindow window;
    window.resize(900, 600);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int exitCode = app.exec();
    return seen > 0 ? exitCode : 1;
}
