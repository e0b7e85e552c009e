#pragma once

class QByteArray;
class QIODevice;

namespace Tamarin {

class XmlHandler;

// The one loop that reads defaults files, client-kit defaults and profiles:
// it turns a QXmlStreamReader's tokens into the handler's events. Errors are
// thrown as Tamarin::Error, by the handler or for a malformed document, and
// carry the line and column where the reader was.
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
