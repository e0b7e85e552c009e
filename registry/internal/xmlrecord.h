#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

namespace Tamarin {

class XmlHandler;

// The events of one well-formed XML document in a compact binary form: the
// built-in defaults files are recorded when the program is built, and a
// platform change replays the records instead of parsing the XML. A replay
// hands a handler exactly what a read of the document would: the same
// elements and attributes (UTF-8 views), the same text runs, through the
// handler's text sink when it offers one, and only the texts it wants.
class XmlRecord final
{
public:
    // The record of a document; empty when the document is not well formed
    // (its read then reports the error where it is loaded).
    static QByteArray record(QIODevice *document);

    // Replays a record into the handler. A record that is damaged, of
    // another layout or empty is refused as a whole before the handler sees
    // anything: false, and the caller reads the XML instead. What the handler
    // throws ends the replay.
    static bool replay(QByteArrayView record, XmlHandler &handler);
};

} // namespace Tamarin
