#include "xmlevents.h"

#include "xmlattributes.h"

namespace Tamarin {

void XmlEvents::startElement(const QString &qName, const XmlAttributes &attributes)
{
    QList<QString> kept;
    kept.reserve(attributes.size() * 2);
    for (qsizetype i = 0; i < attributes.size(); ++i)
        kept << attributes.qualifiedName(i).toString() << attributes.value(i).toString();
    m_events.append({Kind::Start, qName, std::move(kept)});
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
    XmlAttributes attributes;
    for (const Event &event : m_events) {
        switch (event.kind) {
        case Kind::Start:
            attributes.clear();
            for (qsizetype i = 0; i + 1 < event.attributes.size(); i += 2)
                attributes.append(event.attributes.at(i), event.attributes.at(i + 1));
            handler.startElement(event.text, attributes);
            break;
        case Kind::End:
            handler.endElement(event.text);
            break;
        case Kind::Text:
            if (handler.wantsText())
                handler.characters(event.text);
            break;
        }
    }
    for (const FatalError &error : m_fatalErrors)
        handler.fatalError(error.line, error.column, error.message);
}

} // namespace Tamarin
