#pragma once

class QByteArray;
class QIODevice;

namespace Tamarin {

class XmlHandler;

// The one reader of defaults files, client-kit defaults and profiles:
// libxml2's SAX2 parser, whose events it hands to a handler. Errors are
// thrown as Tamarin::Error, by the handler or for a malformed document, and
// carry the line and column where the reader was: for an event, the end of
// the tag that gave it.
//
// Nothing outside the document is ever read: no network, no DTD, and an
// external entity reads as nothing. Entities the document declares for
// itself are expanded, within libxml2's limits on expansion.
class XmlReader final
{
public:
    // Deepest element nesting accepted. The settings tree follows the
    // document's nesting, and walking a tree thousands of levels deep would
    // overflow the stack; real files stay below twenty levels.
    static constexpr int maxDepth = 256;

    static void read(QIODevice *device, XmlHandler &handler);
    static void read(const QByteArray &document, XmlHandler &handler);
};

} // namespace Tamarin
