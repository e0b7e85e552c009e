#pragma once

#include <QByteArrayView>

namespace Tamarin {

// Takes one element's text in pieces as a reader reads it, instead of the
// joined text: what may be too large to hold twice, such as the Base64
// content of an attached file.
class XmlTextSink
{
public:
    virtual ~XmlTextSink() = default;

    // The next piece of the text, in UTF-8 (whole characters).
    virtual void append(QByteArrayView utf8) = 0;
    // The text ended where characters() would have been called with it whole.
    virtual void finish() = 0;
};

} // namespace Tamarin
