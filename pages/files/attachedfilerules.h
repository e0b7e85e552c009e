#pragma once

#include <QCoreApplication>
#include <QString>

// What the files form accepts for an attached file, each refusal with its
// reason in words, checked as the user types.
class AttachedFileRules final
{
    Q_DECLARE_TR_FUNCTIONS(AttachedFileRules)

public:
    enum class PathVerdict {
        Fine,
        Empty,
        NotAbsolute,
        NoFileName, // ends with "/"
        DotParts, // "//", "." or ".." parts
        Reserved, // the profile's own index of attached files
        ReplacesAnother, // allowed: another entry has the path and is replaced
    };

    // takenByAnother: an entry other than the one edited has this path.
    static PathVerdict checkPath(const QString &path, bool takenByAnother);
    // Whether the form may be applied with this verdict.
    static bool accepts(PathVerdict verdict) { return verdict == PathVerdict::Fine || verdict == PathVerdict::ReplacesAnother; }
    // In words; empty for Fine and Empty.
    static QString reason(PathVerdict verdict);

    // One to four digits from 0 to 7, as the user writes permissions: 644,
    // 0755, 4755. A digit above 7 means nothing on the client.
    static bool acceptsPermissions(const QString &text);
    // The stored form: the digits read in base 16, so 644 is held as 0x644.
    static quint32 storedPermissions(const QString &text) { return text.toUInt(nullptr, 16); }
    static QString permissionsReason();
};
