/*
 * Records a document's start elements with their names and attributes, its end elements and its
 * non-whitespace texts, then replays them through a bare QXmlStreamWriter.
 */
#include "documenttokens.h"

#include <QBuffer>
#include <QXmlStreamWriter>

DocumentTokens::DocumentTokens(const QByteArray &document)
{
    // Comments, processing instructions, the DTD and whitespace-only texts are dropped; reading
    // stops at the end or at the first error, keeping the tokens read before it.
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        const auto type = reader.readNext();
        if (type == QXmlStreamReader::StartElement)
            m_tokens.push_back({type, reader.name().toString(), reader.attributes(), {}});
        else if (type == QXmlStreamReader::EndElement)
            m_tokens.push_back({type, {}, {}, {}});
        else if (type == QXmlStreamReader::Characters && !reader.isWhitespace())
            m_tokens.push_back({type, {}, {}, reader.text().toString()});
    }
}

QByteArray DocumentTokens::write(bool indented) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    // indented switches on the writer's own line breaks and indentation.
    writer.setAutoFormatting(indented);
    writer.writeStartDocument();
    for (const Token &token : m_tokens) {
        if (token.type == QXmlStreamReader::StartElement) {
            writer.writeStartElement(token.name);
            writer.writeAttributes(token.attributes);
        } else if (token.type == QXmlStreamReader::EndElement) {
            writer.writeEndElement();
        } else {
            writer.writeCharacters(token.text);
        }
    }
    writer.writeEndDocument();
    return bytes;
}
