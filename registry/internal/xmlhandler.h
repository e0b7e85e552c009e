#pragma once

#include <QString>

class QXmlStreamAttributes;

namespace Tamarin {

// Receives the events of one XML read, in document order. The text of one
// element arrives whole, with its references resolved.
class XmlHandler
{
public:
    virtual ~XmlHandler() = default;

    virtual void startElement(const QString &qName, const QXmlStreamAttributes &attributes) = 0;
    virtual void endElement(const QString &qName) = 0;
    virtual void characters(const QString &text) = 0;
    // A document that is not well formed: throws the Error that ends the read.
    virtual void fatalError(qint64 line, qint64 column, const QString &message);
};

} // namespace Tamarin
