/*
 * Checks candidate values for registry keys in two stages. acceptsType requires valid XML text and
 * then tests the form the value type asks for, such as an address, a UUID, a single non-digit,
 * digits, a boolean literal or crypt text. acceptsRegexp then tests the key's expression. Both
 * stages use matchesWhole, which compiles each pattern once and matches it against the whole text.
 * Expressions written as a parenthesised list go through choicePattern first, and an empty text
 * skips the expression for the address, number, float and boolean types.
 */
#include "valuevalidator.h"

#include "vocabulary.h"
#include "xmltext.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QUuid>

namespace Tamarin {

namespace {

// Patterns repeat a lot (every key of a list shares its expression), and
// compiling one costs far more than matching it.
bool matchesWhole(const QString &pattern, const QString &text)
{
    // A static hash with no locking, so calls must come from one thread. Past 4096 patterns it is
    // emptied rather than trimmed.
    static QHash<QString, QRegularExpression> cache;
    auto it = cache.constFind(pattern);
    if (it == cache.constEnd()) {
        if (cache.size() > 4096)
            cache.clear();
        // Invalid patterns are cached too and then match nothing, so a broken expression refuses
        // every text.
        it = cache.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    }
    return it->isValid() && it->match(text).hasMatch();
}

bool isUuid(const QString &text)
{
    // Empty text counts as a UUID; otherwise QUuid must parse it to a non-null value.
    return text.isEmpty() || !QUuid::fromString(text).isNull();
}

bool isChar(const QString &text)
{
    // QChar::isNumber covers every Unicode number, not only ASCII digits.
    return text.size() == 1 && !text.at(0).isNumber();
}

bool isIpAddr(const QString &text)
{
    if (text.isEmpty())
        return true;
    // A colon sends the text to isIpv6 before any dot is looked at, so an IPv6 address with a
    // dotted IPv4 tail is still checked as IPv6.
    if (text.contains(QLatin1Char(':')))
        return ValueValidator::isIpv6(text);
    if (text.contains(QLatin1Char('.')))
        return ValueValidator::isIpv4(text);
    return false;
}

bool isCryptText(const QString &text)
{
    // Accepts the empty text, text shaped like a dollar sign, a digit, a dollar sign and two more
    // dollar-separated parts, or text starting with the literal prefix shown.
    return matchesWhole(QStringLiteral("^((\\$\\d\\$.*\\$.*)?)$"), text) || text.startsWith(QLatin1String("VUVI.1"));
}

} // namespace

bool ValueValidator::isIpv4(const QString &text)
{
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const uint number = part.toUInt(&ok, 10);
        if (!ok || number > 255)
            return false;
    }
    return true;
}

bool ValueValidator::isIpv6(const QString &text)
{
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char(':'));
    // Three to eight colon-separated parts; "fe80::1" splits into three.
    if (parts.size() < 3 || parts.size() > 8)
        return false;
    const qsizetype doubleColons = text.count(QLatin1String("::"));
    if (doubleColons > 1)
        return false;
    if (doubleColons == 0) {
        // Without "::" every group must be written out: eight groups, or seven when the last part
        // is a dotted IPv4 tail.
        const qsizetype needed = text.contains(QLatin1Char('.')) ? 7 : 8;
        if (parts.size() < needed)
            return false;
    }
    const qsizetype last = parts.size() - 1;
    // Empty parts come only from "::". An empty first part needs an empty second part and an empty
    // last part needs an empty one before it, as in "::1" or "fe80::".
    for (qsizetype i = last; i >= 0; --i) {
        const QString &part = parts.at(i);
        if (part.isEmpty()) {
            if (i == 0 && !parts.at(1).isEmpty())
                return false;
            if (i == last && !parts.at(i - 1).isEmpty())
                return false;
            continue;
        }
        bool ok = false;
        const uint group = part.toUInt(&ok, 16);
        if (ok && group <= 0xFFFF)
            continue;
        // Only the last part may be a dotted IPv4 address.
        if (i == last && isIpv4(part))
            continue;
        return false;
    }
    return true;
}

bool ValueValidator::acceptsType(int valueType, const QString &text)
{
    // Whatever its type, a value must survive being saved in a profile.
    if (!XmlText::isValid(text))
        return false;
    switch (valueType) {
    case TypeString:
    case TypeRc4:
    case TypeDate:
        return true;
    case TypeUuid:
        return isUuid(text);
    case TypeChar:
        return isChar(text);
    case TypeIpv4:
        return isIpv4(text);
    case TypeIpv6:
        return isIpv6(text);
    case TypeIpAddr:
        return isIpAddr(text);
    case TypeNumber:
        return text.isEmpty() || matchesWhole(QStringLiteral("\\d+"), text);
    case TypeFloat:
        return text.isEmpty() || matchesWhole(QStringLiteral("\\d+\\.\\d+"), text);
    case TypeBool:
        return text.isEmpty() || Vocabulary::isBooleanLiteral(text);
    case TypeCrypt:
        return isCryptText(text);
    // Unknown types, TypeError included, accept nothing.
    default:
        return false;
    }
}

QString ValueValidator::choicePattern(const QString &regexp)
{
    QString inner = regexp;
    // Every parenthesis is removed, not just the outer pair, and empty alternatives are dropped.
    // "(a||+)" becomes "(a|\+)", with the bare plus escaped so that it matches literally.
    inner.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    QStringList choices = inner.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (QString &choice : choices) {
        if (choice == QLatin1String("+"))
            choice = QStringLiteral("\\+");
    }
    return QLatin1Char('(') + choices.join(QLatin1Char('|')) + QLatin1Char(')');
}

bool ValueValidator::acceptsRegexp(int valueType, const QString &regexp, const QString &text)
{
    if (regexp.isEmpty())
        return true;
    // For these types an empty text skips the expression, just as acceptsType lets them be empty.
    if (text.isEmpty()) {
        switch (valueType) {
        case TypeIpv4:
        case TypeIpv6:
        case TypeIpAddr:
        case TypeNumber:
        case TypeFloat:
        case TypeBool:
            return true;
        default:
            break;
        }
    }
    QString pattern = regexp;
    if (pattern.startsWith(QLatin1Char('(')) && pattern.endsWith(QLatin1Char(')')))
        pattern = choicePattern(pattern);
    return matchesWhole(pattern, text);
}

} // namespace Tamarin
