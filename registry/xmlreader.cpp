/*
 * Parses XML from a device or a byte array with QXmlStreamReader and passes start tags, end tags
 * and text to an XmlHandler. Both read overloads build a reader and run the same loop, so the same
 * rules apply to either source. Text is collected and handed over only at the next start or end
 * tag. A parse error, or nesting past XmlReader::maxDepth, goes to the handler's fatalError, whose
 * base version throws an Error.
 */
#include "xmlreader.h"

#include "error.h"
#include "xmlhandler.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace Tamarin {

// Throws and never returns; the message carries the reader's line and column.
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
    int depth = 0;
    while (!reader.atEnd()) {
        // Comments, processing instructions, the document type and the document start and end fall
        // to the default case and are dropped.
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Text before a child element reaches the handler ahead of that child's startElement,
            // so mixed content keeps its order.
            flushText();
            // Depth is raised before the check, so only an element at level maxDepth + 1 or deeper
            // is refused.
            if (++depth > XmlReader::maxDepth) {
                handler.fatalError(reader.lineNumber(), reader.columnNumber(),
                                   QCoreApplication::translate("Tamarin::XmlReader",
                                                               "Elements nested deeper than %1 levels.")
                                       .arg(XmlReader::maxDepth));
                // Ends the loop if a handler's fatalError returns instead of throwing.
                return;
            }
            handler.startElement(reader.qualifiedName().toString(), reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            flushText();
            --depth;
            handler.endElement(reader.qualifiedName().toString());
            break;
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        default:
            break;
        }
    }
    // An error also ends the loop, because atEnd() turns true; a document cut off before its last
    // end tag is reported here.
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
