#include "xmlevents.h"

namespace Tamarin {

void XmlEvents::startElement(const QString &qName, const QXmlStreamAttributes &attributes)
{
    m_events.append({Kind::Start, qName, attributes});
}

void XmlEvents::endElement(const QString &qName)
{
    m_events.append({Kind::End, qName, {}});
}

void XmlEvents::characters(const QString &text)
{
    m_events.append({Kind::Text, text, {}});
}

void XmlEvents::fatalError(qint64 line, qint64 column, const QString &message)
{
    m_fatalErrors.append({line, column, message});
}

void XmlEvents::replay(XmlHandler &handler) const
{
    for (const Event &event : m_events) {
        switch (event.kind) {
        case Kind::Start:
            handler.startElement(event.text, event.attributes);
            break;
        case Kind::End:
            handler.endElement(event.text);
            break;
        case Kind::Text:
            handler.characters(event.text);
            break;
        }
    }
    for (const FatalError &error : m_fatalErrors)
        handler.fatalError(error.line, error.column, error.message);
}

} // namespace Tamarin
