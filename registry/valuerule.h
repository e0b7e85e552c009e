#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

namespace Tamarin {

// What a key accepts, worked out from its value type and regular expression
// exactly as the registry checks a value: the kind of field that fits the
// values, and the words that tell a person what to enter. The analysis of a
// type and expression is made once and shared by every rule of that pair.
// GUI thread only.
class ValueRule final
{
    Q_DECLARE_TR_FUNCTIONS(ValueRule)

public:
    // The field that fits what the key accepts.
    enum class Shape {
        Text,         // free text, checked when it is entered
        Checked,      // text of a typed form (address, UUID, ...), checked as it is typed
        Flag,         // on or off
        Choice,       // one of the expression's plain alternatives
        WholeNumber,  // any whole number of a range
        Date,         // a date, year-month-day
        Secret,       // a password the client reads back (rc4)
        PasswordHash, // a password of which only a hash is kept (crypt)
        Nothing,      // no value at all (error)
    };

    // Whole numbers are looked for from 0 up to this one.
    static constexpr int largestWholeNumber = 10'000'000;

    ValueRule(int valueType, const QString &regexp);

    int valueType() const { return m_valueType; }
    QString regexp() const { return m_regexp; }
    Shape shape() const;
    // The alternatives of a Choice, in the expression's order.
    QStringList choices() const;
    // The range of a WholeNumber.
    int minimum() const;
    int maximum() const;

    // As the registry decides: the value type first, then the expression.
    bool accepts(const QString &text) const;
    // What to enter, in words: "a whole number from 0 to 100", "one of:
    // auto, speaker, headphones", "an IPv4 address such as 192.168.0.10".
    QString words() const;
    // The text a Flag writes for on or off: like's own spelling when like
    // already says so, else the pair of literals like belongs to, else the
    // first pair the key accepts.
    QString flagText(bool on, const QString &like = QString()) const;

    // Whether a value looks like the dates of the built-in defaults
    // (year-month-day) or is empty; anything else is kept as plain text.
    static bool isDateText(const QString &text);
    static QString dateFormat() { return QStringLiteral("yyyy-MM-dd"); }

    struct Analysis;

private:
    QString wordsForShape() const;

    int m_valueType = 0;
    QString m_regexp;
    std::shared_ptr<const Analysis> m_analysis; // shared by every rule of the same type and expression
};

} // namespace Tamarin
