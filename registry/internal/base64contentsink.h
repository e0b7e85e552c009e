#pragma once

#include "xmltextsink.h"

#include <QByteArray>

namespace Tamarin {

class MFile;

// Decodes an attached file's Base64 content as the reader reads it, so that
// the text is never held whole: a large file would take its size in bytes
// plus twice its text in memory. Decodes exactly as QByteArray::fromBase64
// does (characters outside the alphabet, "=" included, are skipped) and
// gives the entry its content when the text ends.
class Base64ContentSink final : public XmlTextSink
{
public:
    // The next text goes to file (not owned).
    void start(MFile *file);

    void append(QByteArrayView utf8) override;
    void finish() override;

private:
    MFile *m_file = nullptr;
    QByteArray m_content;
    quint32 m_bits = 0; // bits decoded but not yet a whole byte
    int m_bitCount = 0;
};

} // namespace Tamarin
