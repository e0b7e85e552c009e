// Records the built-in defaults files of one set for the settings library to
// replay: recorddefaults SOURCE_DIR OUTPUT_DIR COMPONENT...
// reads SOURCE_DIR/COMPONENT/default.xml and writes
// OUTPUT_DIR/COMPONENT/default.record for each component. A file that is not
// well formed gets an empty record, which is refused at run time: the XML is
// then read and its error reported where it is loaded.

#include <internal/xmlrecord.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream err(stderr);
    if (arguments.size() < 4) {
        err << "usage: recorddefaults SOURCE_DIR OUTPUT_DIR COMPONENT..." << Qt::endl;
        return 2;
    }
    const QDir source(arguments.at(1));
    const QDir output(arguments.at(2));
    for (const QString &component : arguments.mid(3)) {
        QFile in(source.filePath(component + QStringLiteral("/default.xml")));
        if (!in.open(QIODevice::ReadOnly)) {
            err << "cannot read " << in.fileName() << ": " << in.errorString() << Qt::endl;
            return 1;
        }
        const QByteArray record = Tamarin::XmlRecord::record(&in);
        if (record.isEmpty())
            err << "warning: " << in.fileName() << " is not well formed; it is read as XML at run time" << Qt::endl;
        output.mkpath(component);
        QSaveFile out(output.filePath(component + QStringLiteral("/default.record")));
        if (!out.open(QIODevice::WriteOnly) || out.write(record) != record.size() || !out.commit()) {
            err << "cannot write " << out.fileName() << ": " << out.errorString() << Qt::endl;
            return 1;
        }
    }
    return 0;
}
