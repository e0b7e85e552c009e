/*
 * Turns a key's value type and regular expression into the kind of field an editor should show and
 * a sentence saying what to enter. analyse picks a Shape: bool, rc4, crypt and error keys get
 * fixed shapes, a plain list of literal alternatives gives Choice, and a number expression that
 * accepts one unbroken range gives WholeNumber, found by WholeNumbers' digit-by-digit search.
 * sharedAnalysis caches each result by type and expression, and every ValueRule holds that shared
 * result. Deciding whether a value is accepted is left to ValueValidator, and WholeNumbers builds
 * its pattern the same way so that both read an expression alike.
 */
#include "valuerule.h"

#include "valuevalidator.h"
#include "vocabulary.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace Tamarin {

// The part of a rule computed once per type and expression; choices only has meaning for Choice,
// and minimum and maximum only for WholeNumber.
struct ValueRule::Analysis
{
    Shape shape = Shape::Text;
    QStringList choices;
    int minimum = 0;
    int maximum = 0;
};

namespace {

// "(44100|48000)" or "(auto|speaker|headphones)": alternatives of literal
// text in one pair of parentheses; empty when the expression is anything
// else. A bare "+" is literal, as the registry reads it.
QStringList plainAlternatives(int valueType, const QString &regexp)
{
    // Only an expression wrapped in one outer pair of parentheses is considered: "(a|b)"
    // qualifies, "a|b" does not.
    if (regexp.size() < 2 || !regexp.startsWith(QLatin1Char('(')) || !regexp.endsWith(QLatin1Char(')')))
        return {};
    const QString inner = regexp.mid(1, regexp.size() - 2);
    // Nested groups mean the alternatives are not plain text, so "((a|b)|c)" gives no choices.
    if (inner.contains(QLatin1Char('(')) || inner.contains(QLatin1Char(')')))
        return {};
    static const QString special = QStringLiteral("\\^$.*+?[]{}");
    QStringList choices;
    // Empty alternatives are dropped, so "(a||b)" yields a and b.
    const QStringList parts = inner.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // A regex metacharacter in an alternative makes it a pattern rather than a literal. Only
        // the lone "+" is exempt, because ValueValidator::choicePattern escapes it.
        if (part != QLatin1String("+") && std::any_of(part.cbegin(), part.cend(), [](QChar c) { return special.contains(c); }))
            return {};
        // An alternative the type refuses can never be chosen.
        if (ValueValidator::acceptsType(valueType, part) && !choices.contains(part))
            choices.append(part);
    }
    // Empty when every alternative was refused by the type, which makes analyse fall through to
    // the type's own shape.
    return choices;
}

// The whole numbers of 0 ... largestWholeNumber an expression accepts,
// found without trying every one of them where it can be helped: a
// digit-by-digit search that drops every prefix no match can start with.
class WholeNumbers final
{
public:
    // Parenthesised expressions go through choicePattern, as ValueValidator::acceptsRegexp does,
    // so the numbers found are the ones the registry would accept. anchoredPattern makes a match
    // cover the whole text.
    explicit WholeNumbers(const QString &regexp)
        : m_pattern(QRegularExpression::anchoredPattern(
            regexp.startsWith(QLatin1Char('(')) && regexp.endsWith(QLatin1Char(')')) ? ValueValidator::choicePattern(regexp)
                                                                                     : regexp))
    {
    }

    // The range, when the expression accepts every whole number of it and
    // none larger than the largest looked for.
    std::optional<std::pair<int, int>> contiguousRange()
    {
        // An invalid pattern gets no range, and so does one that accepts either of these two
        // numbers above the search range.
        if (!m_pattern.isValid() || accepts(QStringLiteral("10000001")) || accepts(QStringLiteral("99999999")))
            return std::nullopt;
        // No accepted number from 0 to largestWholeNumber means no range.
        const std::optional<int> low = smallest();
        if (!low)
            return std::nullopt;
        // For "[1-9][0-9]?" the search gives low 1 and high 99.
        const int high = *largest();
        // Each number tried costs a match: a range too wide to try gets a
        // plain field, which checks what is entered all the same.
        if (high - *low > numbersTriedAtMost)
            return std::nullopt;
        QString text;
        // Only the numbers strictly between the two ends still need trying, which for 1 and 99
        // means 2 to 98. A single refused number makes the whole range fail.
        for (int number = *low + 1; number < high; ++number) {
            text.setNum(number);
            if (!accepts(text))
                return std::nullopt;
        }
        return std::make_pair(*low, high);
    }

private:
    bool accepts(QStringView text) const { return m_pattern.match(text).hasMatch(); }

    // True when prefix is itself accepted or could still grow into an accepted text; either result
    // keeps the search going deeper.
    bool mayStart(QStringView prefix) const
    {
        const QRegularExpressionMatch match = m_pattern.match(prefix, 0, QRegularExpression::PartialPreferCompleteMatch);
        return match.hasMatch() || match.hasPartialMatch();
    }

    // The first accepted number of `length` digits, in ascending or
    // descending order; numbers are written without leading zeros.
    std::optional<int> firstOfLength(QString &prefix, int length, bool ascending) const
    {
        // A prefix of the full length counts only if the whole pattern accepts it.
        if (prefix.size() == length)
            return accepts(prefix) ? std::optional<int>(prefix.toInt()) : std::nullopt;
        // Leading zeros are excluded: the first digit of a longer number starts at 1, while a
        // single digit may be 0.
        const int lowest = prefix.isEmpty() && length > 1 ? 1 : 0;
        // Ascending tries lowest up to 9 and descending tries 9 down to lowest, so the first hit
        // is the smallest or the largest number of this length.
        for (int step = 0; step <= 9 - lowest; ++step) {
            const int digit = ascending ? lowest + step : 9 - step;
            prefix.append(QChar(u'0' + digit));
            std::optional<int> found;
            // A digit that no accepted text can start with cuts off everything below it, which
            // keeps the search far cheaper than trying every number. For "[1-9][0-9]?" the prefix
            // "999" is dropped at once.
            if (mayStart(prefix))
                found = firstOfLength(prefix, length, ascending);
            // prefix is shared across the recursion, so each appended digit is removed before the
            // next digit is tried or a result is returned.
            prefix.chop(1);
            if (found)
                return found;
        }
        return std::nullopt;
    }

    std::optional<int> smallest() const
    {
        QString prefix;
        // Shorter numbers are smaller, so lengths go up from one digit to seven, covering 0 to
        // 9999999.
        for (int length = 1; length <= 7; ++length) {
            if (const std::optional<int> found = firstOfLength(prefix, length, true))
                return found;
        }
        // largestWholeNumber is the only eight-digit number in the search.
        return accepts(QStringLiteral("10000000")) ? std::optional<int>(ValueRule::largestWholeNumber) : std::nullopt;
    }

    // Called once a smallest number exists, so there is a largest too.
    std::optional<int> largest() const
    {
        // Checked first because it is larger than every seven-digit number.
        if (accepts(QStringLiteral("10000000")))
            return ValueRule::largestWholeNumber;
        QString prefix;
        // Longer numbers are larger, so lengths go down from seven digits.
        for (int length = 7; length >= 1; --length) {
            if (const std::optional<int> found = firstOfLength(prefix, length, false))
                return found;
        }
        return std::nullopt;
    }

    // The cap applies to high minus low; a wider range leaves a number key with the Text shape.
    static constexpr int numbersTriedAtMost = 1'100'000;

    QRegularExpression m_pattern;
};

// Order matters. The fixed shapes ignore the expression entirely, and plain alternatives then win
// over the type's own shape, so a date or number key with "(1|2)" becomes a Choice.
ValueRule::Analysis analyse(int valueType, const QString &regexp)
{
    using Shape = ValueRule::Shape;
    ValueRule::Analysis analysis;
    switch (valueType) {
    case TypeBool:
        analysis.shape = Shape::Flag;
        return analysis;
    case TypeRc4:
        analysis.shape = Shape::Secret;
        return analysis;
    case TypeCrypt:
        analysis.shape = Shape::PasswordHash;
        return analysis;
    case TypeError:
        analysis.shape = Shape::Nothing;
        return analysis;
    default:
        break;
    }
    analysis.choices = plainAlternatives(valueType, regexp);
    if (!analysis.choices.isEmpty()) {
        analysis.shape = Shape::Choice;
        return analysis;
    }
    switch (valueType) {
    case TypeNumber:
        // A number key stays Text when its expression is empty or its numbers do not form one
        // range small enough to try.
        if (!regexp.isEmpty()) {
            if (const auto range = WholeNumbers(regexp).contiguousRange()) {
                analysis.shape = Shape::WholeNumber;
                analysis.minimum = range->first;
                analysis.maximum = range->second;
            }
        }
        break;
    case TypeDate:
        analysis.shape = Shape::Date;
        break;
    // These types have a fixed form that the validator checks; string keys and unknown types stay
    // Text.
    case TypeIpv4:
    case TypeIpv6:
    case TypeIpAddr:
    case TypeUuid:
    case TypeChar:
    case TypeFloat:
        analysis.shape = Shape::Checked;
        break;
    default:
        break;
    }
    return analysis;
}

// The cache is a static hash without locking, lives as long as the program and is never cleared,
// so it serves one thread only.
std::shared_ptr<const ValueRule::Analysis> sharedAnalysis(int valueType, const QString &regexp)
{
    // Analysing a range can try many numbers; every key of a list, and many
    // keys besides, share their expression.
    static QHash<QString, std::shared_ptr<const ValueRule::Analysis>> cache;
    // The newline separates type and expression, so type 7 with "(1|2)" is stored under
    // "7\n(1|2)".
    const QString key = QString::number(valueType) + QLatin1Char('\n') + regexp;
    auto known = cache.constFind(key);
    if (known == cache.constEnd())
        known = cache.insert(key, std::make_shared<const ValueRule::Analysis>(analyse(valueType, regexp)));
    return *known;
}

// The spelling of like applied to word: all capitals, a capital first, or
// as the table writes it.
QString spelledLike(const QString &word, const QString &like)
{
    // All capitals needs at least two characters and some letter: spelledLike("no", "YES") gives
    // "NO". "1" has no case, and "Y" falls to the next rule.
    if (like.size() > 1 && like == like.toUpper() && like != like.toLower())
        return word.toUpper();
    // A capital first letter carries over: spelledLike("false", "True") gives "False".
    if (!like.isEmpty() && like.at(0).isUpper())
        return word.at(0).toUpper() + word.mid(1);
    return word;
}

} // namespace

// The analysis is looked up or made here, once per rule; the accessors below only read it.
ValueRule::ValueRule(int valueType, const QString &regexp)
    : m_valueType(valueType), m_regexp(regexp), m_analysis(sharedAnalysis(valueType, regexp))
{
}

ValueRule::Shape ValueRule::shape() const
{
    return m_analysis->shape;
}

QStringList ValueRule::choices() const
{
    return m_analysis->choices;
}

int ValueRule::minimum() const
{
    return m_analysis->minimum;
}

int ValueRule::maximum() const
{
    return m_analysis->maximum;
}

bool ValueRule::accepts(const QString &text) const
{
    return ValueValidator::acceptsType(m_valueType, text) && ValueValidator::acceptsRegexp(m_valueType, m_regexp, text);
}

bool ValueRule::isDateText(const QString &text)
{
    // Empty counts as date text. Otherwise the text needs exactly ten characters that parse as a
    // valid date in dateFormat, so "2024-05-31" passes and "2024-02-30" does not.
    return text.isEmpty() || (text.size() == 10 && QDate::fromString(text, dateFormat()).isValid());
}

QString ValueRule::flagText(bool on, const QString &like) const
{
    const QStringList &ons = Vocabulary::trueLiterals();
    const QStringList &offs = Vocabulary::falseLiterals();
    // The literal tables are lower case, so like is folded before the lookup. A like that is not a
    // boolean literal gives pair -1 and goes to the fallback.
    const QString folded = like.toLower();
    const bool likeOn = ons.contains(folded);
    // The true and false tables pair up by position, so the index found in one names the partner
    // in the other.
    const qsizetype pair = likeOn ? ons.indexOf(folded) : offs.indexOf(folded);
    if (pair >= 0) {
        // When like already means the wanted state it is kept as written; otherwise its partner is
        // spelled like it, so like "Yes" with on false gives "No".
        const QString text = likeOn == on ? like : spelledLike((on ? ons : offs).at(pair), like);
        // The chosen text must still pass the key's expression, or the fallback below is used.
        if (accepts(text))
            return text;
    }
    // "1" and "0" first: what the built-in defaults write.
    const qsizetype numeric = ons.indexOf(QStringLiteral("1"));
    // With the current tables "1" is at index 3, so pairs are tried in the order 3, 0, 1, 2, 4.
    // For the expression "(on|off)" the first pair that passes on both sides is on and off.
    QList<qsizetype> order{numeric};
    for (qsizetype i = 0; i < ons.size(); ++i) {
        if (i != numeric)
            order.append(i);
    }
    for (const qsizetype i : std::as_const(order)) {
        // A pair counts only if both of its texts are accepted, so on and off always come from the
        // same pair.
        if (accepts(ons.at(i)) && accepts(offs.at(i)))
            return on ? ons.at(i) : offs.at(i);
    }
    // When no pair passes, "1" or "0" is returned even though the key refuses it.
    return on ? ons.at(numeric) : offs.at(numeric);
}

QString ValueRule::wordsForShape() const
{
    // Shapes with their own wording return here; Checked and Text fall through to wording chosen
    // by value type.
    switch (shape()) {
    case Shape::Flag:
        return tr("on (%1) or off (%2)").arg(flagText(true), flagText(false));
    case Shape::Choice:
        return tr("one of: %1").arg(choices().join(QStringLiteral(", ")));
    case Shape::WholeNumber:
        return minimum() == maximum() ? tr("the number %1").arg(minimum())
                                      : tr("a whole number from %1 to %2").arg(minimum()).arg(maximum());
    case Shape::Date:
        return tr("a date written year-month-day, such as 2024-05-31");
    case Shape::Secret:
        return tr("a password");
    case Shape::PasswordHash:
        return tr("a password, of which only a hash is kept");
    case Shape::Nothing:
        return tr("nothing: this setting takes no value");
    case Shape::Checked:
    case Shape::Text:
        break;
    }
    switch (m_valueType) {
    case TypeIpv4:
        return tr("an IPv4 address such as 192.168.0.10");
    case TypeIpv6:
        return tr("an IPv6 address such as fe80::1");
    case TypeIpAddr:
        return tr("an IPv4 or IPv6 address such as 192.168.0.10 or fe80::1");
    case TypeUuid:
        return tr("a UUID such as {6fe6a723-55a1-5801-ad2e-7c2738993e0a}");
    case TypeChar:
        return tr("one character that is not a digit");
    case TypeFloat:
        return tr("a decimal number with a point, such as 1.5");
    // Reached only by a number key without a range, since ranged ones returned above.
    case TypeNumber:
        return tr("a whole number");
    default:
        // String keys and every other type end here. "text" is followed in words() by the pattern.
        return m_regexp.isEmpty() ? tr("any text") : tr("text");
    }
}

QString ValueRule::words() const
{
    QString words = wordsForShape();
    // The pattern is added only for Text and Checked. Choice and WholeNumber already spell out
    // what the expression allows, and the other shapes are not described by it.
    const bool typed = shape() == Shape::Text || shape() == Shape::Checked;
    if (typed && !m_regexp.isEmpty())
        words = tr("%1 matching the pattern %2").arg(words, m_regexp);
    return words;
}

} // namespace Tamarin
