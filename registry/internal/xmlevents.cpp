/*
 * Records a read's events as owned copies and hands them to another handler later. Attribute views
 * are valid only during the recording call, so they are flattened into one byte array plus a list
 * of sizes. replay() rebuilds views into that array for each start tag and reuses one
 * XmlAttributes for all of them, so the handler may use those views only during its startElement.
 */
#include "xmlevents.h"

#include "xmlattributes.h"

namespace Tamarin {

void XmlEvents::startElement(const QString &qName, const XmlAttributes &attributes)
{
    Event event{Kind::Start, qName, {}, {}};
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        // Name then value, so sizes alternate with names at even indexes; lang="en_US" adds the
        // sizes 4 and 5.
        for (const QByteArrayView text : {attributes.qualifiedName(i), attributes.value(i)}) {
            event.attributes.append(text.data(), text.size());
            event.sizes.append(text.size());
        }
    }
    m_events.append(std::move(event));
}

void XmlEvents::endElement(const QString &qName)
{
    m_events.append({Kind::End, qName, {}, {}});
}

void XmlEvents::characters(const QString &text)
{
    m_events.append({Kind::Text, text, {}, {}});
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
        {
            attributes.clear();
            const QByteArrayView texts(event.attributes);
            qsizetype at = 0;
            // With sizes 4 and 5 the name is bytes 0–3 and the value bytes 4–8, and at moves on to
            // 9.
            for (qsizetype i = 0; i + 1 < event.sizes.size(); i += 2) {
                const qsizetype nameSize = event.sizes.at(i);
                const qsizetype valueSize = event.sizes.at(i + 1);
                attributes.append(texts.sliced(at, nameSize), texts.sliced(at + nameSize, valueSize));
                at += nameSize + valueSize;
            }
            handler.startElement(event.text, attributes);
            break;
        }
        case Kind::End:
            handler.endElement(event.text);
            break;
        case Kind::Text:
            // Asked again for each text, as the reader would ask, so a handler that ignores text
            // gets no characters() calls from a replay either.
            if (handler.wantsText())
                handler.characters(event.text);
            break;
        }
    }
    for (const FatalError &error : m_fatalErrors)
        handler.fatalError(error.line, error.column, error.message);
}

} // namespace Tamarin
