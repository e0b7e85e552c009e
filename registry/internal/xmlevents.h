#pragma once

#include "xmlhandler.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Tamarin {

// The events of one XML read, kept so that they can be handed to other
// handlers later without reading the document again: a client kit's defaults
// are read once per platform change and loaded for every hardware model.
class XmlEvents final : public XmlHandler
{
public:
    void startElement(const QString &qName, const XmlAttributes &attributes) override;
    void endElement(const QString &qName) override;
    void characters(const QString &text) override;
    // Kept, not thrown: a replay ends with it.
    void fatalError(qint64 line, qint64 column, const QString &message) override;

    // Hands the events to handler in document order, then the fatal error of
    // a document that was not well formed, exactly as a read would. What the
    // handler throws ends the replay.
    void replay(XmlHandler &handler) const;

private:
    enum class Kind : quint8 { Start, End, Text };

    struct Event
    {
        Kind kind = Kind::Text;
        QString text; // the element's name, or the text
        QByteArray attributes; // names and values, UTF-8, one after the other
        QList<qsizetype> sizes; // the size of each name and value, in order
    };

    struct FatalError
    {
        qint64 line = 0;
        qint64 column = 0;
        QString message;
    };

    QList<Event> m_events;
    QList<FatalError> m_fatalErrors; // at most one
};

} // namespace Tamarin
