#pragma once

#include <QString>

namespace Tamarin {

// One problem of a profile: what kind it is, where (a setting's path, a
// file's path, or nothing for the profile as a whole) and what is wrong, in
// words. Secret values never appear in the message.
struct ValidationFinding
{
    enum class Kind {
        Target, // the profile names no known OS version
        Type, // a value refused by its key's type
        Regexp, // a value refused by its key's regular expression
        Secret, // an rc4 or crypt value stored in plain text
        Custom, // a setting the platform lacks
        KindMismatch, // a key where the platform has a directory, or the reverse
        Unplaced, // a setting the platform's tree cannot hold
        Server, // the default connection's type requires a server; none is set
        Path, // an attached file whose path is not absolute
        Number, // a file's permissions, owner or group that is not a number
        Owner, // an unknown owner id
        Group, // an unknown group id
    };

    // The kind's name as the command-line tool prints it ("type", "kind", ...).
    static QString kindName(Kind kind);

    Kind kind = Kind::Target;
    QString path;
    QString message;
};

} // namespace Tamarin
