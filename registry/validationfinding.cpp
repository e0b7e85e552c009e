/*
 * Gives each kind of validation finding the word the command-line tool prints for it.
 */
#include "validationfinding.h"

namespace Tamarin {

QString ValidationFinding::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Target:
        return QStringLiteral("target");
    case Kind::Type:
        return QStringLiteral("type");
    case Kind::Regexp:
        return QStringLiteral("regexp");
    case Kind::Secret:
        return QStringLiteral("secret");
    case Kind::Custom:
        return QStringLiteral("custom");
    case Kind::KindMismatch:
        // KindMismatch prints as "kind", not as its enumerator's own name.
        return QStringLiteral("kind");
    case Kind::Unplaced:
        return QStringLiteral("unplaced");
    case Kind::Server:
        return QStringLiteral("server");
    case Kind::Path:
        return QStringLiteral("path");
    case Kind::Number:
        return QStringLiteral("number");
    case Kind::Owner:
        return QStringLiteral("owner");
    case Kind::Group:
        return QStringLiteral("group");
    }
    // Reached only for a value outside the enumeration: an empty string.
    return QString();
}

} // namespace Tamarin
