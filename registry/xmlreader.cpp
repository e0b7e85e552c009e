#include "xmlreader.h"

#include "error.h"
#include "xmlhandler.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace Tamarin {

void XmlHandler::fatalError(qint64 line, qint64 column, const QString &message)
{
    throw Error(QCoreApplication::translate("Tamarin::XmlReader", "Parse error at line %1, column %2:\n%3")
                    .arg(line)
                    .arg(column)
                    .arg(message));
}

namespace {

void run(QXmlStreamReader &reader, XmlHandler &handler)
{
    // The reader may hand one element's text over in pieces (CDATA sections,
    // entity references); the handler sees it joined.
    QString text;
    const auto flushText = [&] {
        if (!text.isEmpty())
            handler.characters(std::exchange(text, QString()));
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            flushText();
            handler.startElement(reader.qualifiedName().toString(), reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            flushText();
            handler.endElement(reader.qualifiedName().toString());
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

} // namespace

void XmlReader::read(QIODevice *device, XmlHandler &handler)
{
    QXmlStreamReader reader(device);
    run(reader, handler);
}

void XmlReader::read(const QByteArray &document, XmlHandler &handler)
{
    QXmlStreamReader reader(document);
    run(reader, handler);
}

} // namespace Tamarin
