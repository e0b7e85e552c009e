#pragma once

#include <QString>

namespace Tamarin {

// Whether a text can be carried by a profile: XML 1.0 has no form at all for
// most control characters, the non-characters U+FFFE and U+FFFF and unpaired
// surrogates, so a value holding one could be written but never read back.
class XmlText final
{
public:
    static bool isValid(const QString &text);
};

} // namespace Tamarin
