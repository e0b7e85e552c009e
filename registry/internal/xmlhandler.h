#pragma once

#include <QString>

namespace Tamarin {

class XmlAttributes;
class XmlTextSink;

// Receives the events of one XML read, in document order. The text of an
// element between two of its tags arrives whole, with its references
// resolved.
class XmlHandler
{
public:
    virtual ~XmlHandler() = default;

    virtual void startElement(const QString &qName, const XmlAttributes &attributes) = 0;
    virtual void endElement(const QString &qName) = 0;
    virtual void characters(const QString &text) = 0;
    // Whether characters() would do anything with text that starts here: a
    // reader need not build the texts a handler throws away (indentation,
    // descriptions in other languages). True unless a handler knows better.
    virtual bool wantsText() const { return true; }
    // A handler that takes the text that starts here in pieces, as it is
    // read, gives the sink that takes them instead of characters(); null for
    // the usual whole text. Only readers that read a document offer pieces.
    virtual XmlTextSink *textSink() { return nullptr; }
    // A document that is not well formed: throws the Error that ends the read.
    virtual void fatalError(qint64 line, qint64 column, const QString &message);
};

} // namespace Tamarin
