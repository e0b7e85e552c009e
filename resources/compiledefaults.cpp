// Reads one built-in defaults file and writes its events beside it, as the
// editor will replay them: compiledefaults IN.xml OUT.events
//
// The file is read with the same loop and rules as at run time, so a
// malformed file keeps its error, which the editor reports on loading it.

#include <xmlevents.h>
#include <xmlreader.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "usage: compiledefaults IN.xml OUT.events" << Qt::endl;
        return 2;
    }
    QFile in(arguments.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        err << "cannot read " << in.fileName() << ": " << in.errorString() << Qt::endl;
        return 1;
    }
    Tamarin::XmlEvents events;
    Tamarin::XmlReader::read(&in, events);

    const QString outPath = arguments.at(2);
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(events.toBytes()) < 0 || !out.commit()) {
        err << "cannot write " << outPath << ": " << out.errorString() << Qt::endl;
        return 1;
    }
    return 0;
}
