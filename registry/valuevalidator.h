#pragma once

#include <QString>

namespace Tamarin {

// Decides whether a text may become a key's value: first by the key's value
// type, then by its regular expression.
class ValueValidator final
{
public:
    static bool acceptsType(int valueType, const QString &text);
    static bool acceptsRegexp(int valueType, const QString &regexp, const QString &text);

    static bool isIpv4(const QString &text);
    static bool isIpv6(const QString &text);

    // A regular expression written as a list of literal choices, such as
    // "(0|1)" or "(a|+)", made usable as a pattern.
    static QString choicePattern(const QString &regexp);
};

} // namespace Tamarin
