#include "xmltext.h"

namespace Tamarin {

bool XmlText::isValid(const QString &text)
{
    // Nearly every value is printable text of the basic plane below the
    // surrogates; one pass without early exit tells so (and compilers make
    // it a vector loop), the exact rules below only when it does not.
    // constData(), not utf16(): that would make a null text empty.
    const char16_t *const units = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    unsigned outside = 0;
    for (qsizetype i = 0; i < size; ++i)
        outside |= unsigned(units[i] - 0x20u) >= unsigned(0xD800u - 0x20u);
    if (!outside)
        return true;

    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 == size || !QChar::isLowSurrogate(units[i + 1]))
                return false;
            ++i; // every supplementary character is allowed
            continue;
        }
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
            || (c >= 0xE000 && c <= 0xFFFD);
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace Tamarin
