#include "xmlreader.h"

#include "error.h"
#include "xmlhandler.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace Tamarin {

void XmlHandler::fatalError(qint64 line, qint64 column, const QString &message)
{
    throw Error::malformed(line, column, message);
}

namespace {

// The names that defaults files and profiles are made of, shared instead of
// allocated anew at every element start and end.
const QString &elementName(QStringView name, QString &other)
{
    static const QString known[] = {
        QStringLiteral("NodeKey"),    QStringLiteral("NodeParam"), QStringLiteral("NodeDescription"),
        QStringLiteral("NodeDir"),    QStringLiteral("Namespace"), QStringLiteral("TamarinReg"),
        QStringLiteral("File"),       QStringLiteral("Directory"), QStringLiteral("Content"),
        QStringLiteral("Permissions"), QStringLiteral("Owner"),     QStringLiteral("Group"),
        QStringLiteral("Path"),
    };
    for (const QString &candidate : known) {
        if (candidate == name)
            return candidate;
    }
    other = name.toString();
    return other;
}

void run(QXmlStreamReader &reader, XmlHandler &handler)
{
    // The reader may hand one element's text over in pieces (CDATA sections,
    // entity references); the handler sees it joined. The buffer is reused:
    // most texts are the short indentation between elements.
    QString text;
    QString otherName;
    const auto flushText = [&] {
        if (!text.isEmpty()) {
            handler.characters(text);
            text.resize(0);
        }
    };
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            flushText();
            if (++depth > XmlReader::maxDepth) {
                handler.fatalError(reader.lineNumber(), reader.columnNumber(),
                                   QCoreApplication::translate("Tamarin::XmlReader",
                                                               "Elements nested deeper than %1 levels.")
                                       .arg(XmlReader::maxDepth));
                return;
            }
            handler.startElement(elementName(reader.qualifiedName(), otherName), reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            flushText();
            --depth;
            handler.endElement(elementName(reader.qualifiedName(), otherName));
            break;
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        handler.fatalError(reader.lineNumber(), reader.columnNumber(), reader.errorString());
}

// An error a handler throws learns where the reader was.
void runPlaced(QXmlStreamReader &reader, XmlHandler &handler)
{
    try {
        run(reader, handler);
    } catch (Error &error) {
        if (!error.hasPosition())
            error.setPosition(reader.lineNumber(), reader.columnNumber());
        throw;
    }
}

} // namespace

void XmlReader::read(QIODevice *device, XmlHandler &handler)
{
    QXmlStreamReader reader(device);
    runPlaced(reader, handler);
}

void XmlReader::read(const QByteArray &document, XmlHandler &handler)
{
    QXmlStreamReader reader(document);
    runPlaced(reader, handler);
}

} // namespace Tamarin
