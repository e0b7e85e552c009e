/*
 * Checks an attached file's path against a fixed sequence of rules, where the first rule that
 * fails decides. Checks the permissions text against a pattern of octal digits. Gives the reason
 * for each refusal in words.
 */
#include "attachedfilerules.h"

#include <profilefiles.h>

#include <QRegularExpression>

AttachedFileRules::PathVerdict AttachedFileRules::checkPath(const QString &path, bool takenByAnother)
{
    if (path.isEmpty())
        return PathVerdict::Empty;
    if (!path.startsWith(QLatin1Char('/')))
        return PathVerdict::NotAbsolute;
    if (path.endsWith(QLatin1Char('/')))
        return PathVerdict::NoFileName;
    // The leading "/" is dropped before splitting. So "/etc//x" gives the parts "etc", "" and "x"
    // and is refused, while "/etc/x" gives "etc" and "x".
    const QStringList parts = path.mid(1).split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return PathVerdict::DotParts;
    }
    if (path == Tamarin::ProfileFiles::indexPath())
        return PathVerdict::Reserved;
    // The clash with another entry is checked last, so a path that breaks a rule reports that rule
    // rather than the clash.
    return takenByAnother ? PathVerdict::ReplacesAnother : PathVerdict::Fine;
}

QString AttachedFileRules::reason(PathVerdict verdict)
{
    switch (verdict) {
    case PathVerdict::Fine:
    // An empty path shows no reason while nothing is typed yet, yet accepts() still refuses it.
    case PathVerdict::Empty:
        return {};
    case PathVerdict::NotAbsolute:
        return tr("The path must be absolute: the client places the file where the path says, from \"/\" on.");
    case PathVerdict::NoFileName:
        return tr("The path ends with \"/\": add the name the file is to have on the client.");
    case PathVerdict::DotParts:
        return tr("The path must not have empty, \".\" or \"..\" parts: write it as the client is to find it.");
    case PathVerdict::Reserved:
        return tr("The profile writes its own list of attached files at this path; choose another one.");
    case PathVerdict::ReplacesAnother:
        return tr("Another attached file has this path: applying replaces it.");
    }
    return {};
}

bool AttachedFileRules::acceptsPermissions(const QString &text)
{
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-7]{1,4}")));
    return digits.match(text).hasMatch();
}

QString AttachedFileRules::permissionsReason()
{
    return tr("Permissions are one to four digits from 0 to 7, such as 644 or 0755: read (4), write (2) and "
              "execute (1) added up for the owner, the group and all others.");
}
