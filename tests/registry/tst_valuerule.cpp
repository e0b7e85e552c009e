/*
 * Checks ValueRule, which turns a value type and an optional regular expression into the kind of
 * field a key gets (its Shape), a description in words, and a test of whether a text is accepted.
 * The table-driven test builds each rule from a type name looked up with
 * Vocabulary::valueTypeIndex. It checks shape, words, one accepted text and one refused text
 * together, so the words are held against the rule's own acceptance. Further slots check the
 * derived choice list and numeric bounds, the texts a flag writes for on and off, and the static
 * date check.
 */
#include <tamarin.h>

#include <QTest>

using namespace Tamarin;
using Shape = ValueRule::Shape;

// Registered so that Shape can serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(ValueRule::Shape)

class TestValueRule : public QObject
{
    Q_OBJECT

private slots:
    // The field a key gets, what it says in words and, as a check that the
    // words agree with the registry, one text it accepts and one it refuses.
    void shapesAndWords_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("regexp");
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("refused");

        // With (0|1) on a bool, the flag's words name its two literals, and 'yes' is refused
        // because the expression allows only 0 and 1.
        QTest::newRow("bool") << "bool" << "(0|1)" << Shape::Flag << "on (1) or off (0)" << "1" << "yes";
        QTest::newRow("bool without expression, literals of its own")
            << "bool" << "" << Shape::Flag << "on (1) or off (0)" << "True" << "2";
        // The expression picks the flag's literals, here 'true' and 'false', so '0' is refused.
        QTest::newRow("bool limited to words") << "bool" << "(true|false)" << Shape::Flag << "on (true) or off (false)"
                                               << "false" << "0";
        // Choices match case-sensitively: 'Speaker' is refused though 'speaker' is a choice.
        QTest::newRow("plain alternatives") << "string" << "(auto|speaker|headphones)" << Shape::Choice
                                            << "one of: auto, speaker, headphones" << "speaker" << "Speaker";
        QTest::newRow("numbers as alternatives") << "number" << "(44100|48000)" << Shape::Choice
                                                 << "one of: 44100, 48000" << "48000" << "44000";
        // A lone '+' is taken as a literal alternative, not a quantifier, so '+' is accepted and
        // 'aa' refused.
        QTest::newRow("a bare plus is literal") << "string" << "(a|+)" << Shape::Choice << "one of: a, +" << "+" << "aa";
        // 'x' cannot be a number, so it leaves the choice list and is refused.
        QTest::newRow("alternatives the type refuses are dropped")
            << "number" << "(1|2|x)" << Shape::Choice << "one of: 1, 2" << "2" << "x";
        // The '.' makes an alternative a pattern rather than a literal. The rule then falls back
        // to a text field matched against the whole expression: 'ax' passes and 'bb' fails.
        QTest::newRow("alternatives with a pattern inside are not plain")
            << "string" << "(a.|b)" << Shape::Text << "text matching the pattern (a.|b)" << "ax" << "bb";
        QTest::newRow("a repeated group is not plain")
            << "string" << "(mon|tue)(,(mon|tue))*" << Shape::Text
            << "text matching the pattern (mon|tue)(,(mon|tue))*" << "mon,tue" << "wed";
        // An expression whose matches form one unbroken run of numbers becomes a bounded field:
        // every number from 0 to 100 matches and 101 does not.
        QTest::newRow("bounded number") << "number" << "[0-9]|[1-9][0-9]|100" << Shape::WholeNumber
                                        << "a whole number from 0 to 100" << "100" << "101";
        // The bounds 16 and 65536 are found from the numbers the expression matches, not written
        // in it.
        QTest::newRow("bounded number, not from zero")
            << "number" << "1[6-9]|[2-9][0-9]|[1-9][0-9]{2}|[1-9][0-9]{3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-6]"
            << Shape::WholeNumber << "a whole number from 16 to 65536" << "16" << "15";
        QTest::newRow("one number") << "number" << "1048576" << Shape::WholeNumber << "the number 1048576" << "1048576"
                                    << "1048577";
        // 5 is missing from the matches, so no single range describes them and the rule stays a
        // text field.
        QTest::newRow("number with a gap") << "number" << "[0-4]|[6-9]" << Shape::Text
                                           << "a whole number matching the pattern [0-4]|[6-9]" << "9" << "5";
        // [0-9]+ matches numbers past the largest one looked at, so no upper bound can be found.
        QTest::newRow("number beyond the range looked in") << "number" << "[0-9]+" << Shape::Text
                                                           << "a whole number matching the pattern [0-9]+" << "123456789" << "1a";
        QTest::newRow("number without expression") << "number" << "" << Shape::Text << "a whole number" << "0042" << "-1";
        // An expression that no number matches still gives a text field; the empty text is
        // accepted and '1' refused.
        QTest::newRow("number, expression matching none") << "number" << "x" << Shape::Text
                                                          << "a whole number matching the pattern x" << "" << "1";
        // Date rows leave 'refused' null, so no refusal is checked; 2024-02-29 is a real leap day.
        QTest::newRow("date") << "date" << "" << Shape::Date << "a date written year-month-day, such as 2024-05-31"
                              << "2024-02-29" << QString();
        QTest::newRow("ipv4") << "ipv4" << "" << Shape::Checked << "an IPv4 address such as 192.168.0.10" << "10.0.0.1"
                              << "10.0.0";
        QTest::newRow("ipv6") << "ipv6" << "" << Shape::Checked << "an IPv6 address such as fe80::1" << "::1" << "1::2::3";
        QTest::newRow("ipaddr") << "ipaddr" << "" << Shape::Checked
                                << "an IPv4 or IPv6 address such as 192.168.0.10 or fe80::1" << "fe80::1" << "localhost";
        QTest::newRow("uuid") << "uuid" << "" << Shape::Checked << "a UUID such as {6fe6a723-55a1-5801-ad2e-7c2738993e0a}"
                              << "{6fe6a723-55a1-5801-ad2e-7c2738993e0a}" << "6fe6a723";
        // A char is exactly one character that is not a digit: ';' passes, '7' fails.
        QTest::newRow("char") << "char" << "" << Shape::Checked << "one character that is not a digit" << ";" << "7";
        QTest::newRow("float") << "float" << "" << Shape::Checked << "a decimal number with a point, such as 1.5" << "1.0"
                               << "1";
        QTest::newRow("ipv4 with an expression") << "ipv4" << "10\\..*" << Shape::Checked
                                                 << "an IPv4 address such as 192.168.0.10 matching the pattern 10\\..*"
                                                 << "10.1.2.3" << "192.168.0.1";
        QTest::newRow("rc4") << "rc4" << "" << Shape::Secret << "a password" << "s3cret" << QString();
        // A crypt key takes a '$5$' hash and refuses plain text.
        QTest::newRow("crypt") << "crypt" << "" << Shape::PasswordHash << "a password, of which only a hash is kept"
                               << "$5$salt$hash" << "plain";
        // An error key refuses even the empty text.
        QTest::newRow("error") << "error" << "" << Shape::Nothing << "nothing: this setting takes no value" << QString()
                               << "";
        QTest::newRow("string") << "string" << "" << Shape::Text << "any text" << "anything" << QString();
        QTest::newRow("string with an expression")
            << "string" << "([01][0-9]|2[0-3]):[0-5][0-9]" << Shape::Text
            << "text matching the pattern ([01][0-9]|2[0-3]):[0-5][0-9]" << "23:59" << "24:00";
    }

    void shapesAndWords()
    {
        QFETCH(QString, type);
        QFETCH(QString, regexp);
        QFETCH(Shape, shape);
        QFETCH(QString, words);
        QFETCH(QString, accepted);
        QFETCH(QString, refused);
        const ValueRule rule(Vocabulary::valueTypeIndex(type), regexp);
        QCOMPARE(rule.shape(), shape);
        QCOMPARE(rule.words(), words);
        // A null column means no case of that kind, while an empty but non-null string is still
        // tried, as in the 'error' row.
        if (!accepted.isNull())
            QVERIFY(rule.accepts(accepted));
        if (!refused.isNull())
            QVERIFY(!rule.accepts(refused));
    }

    void choicesAndRange()
    {
        // Duplicates are dropped and first appearances keep their order: (b|a|b) gives b, a.
        const ValueRule choice(TypeString, QStringLiteral("(b|a|b)"));
        QCOMPARE(choice.choices(), (QStringList{"b", "a"}));
        // The bounds come from the numbers the expression matches, 5 up to 600.
        const ValueRule range(TypeNumber, QStringLiteral("[5-9]|[1-9][0-9]|[1-5][0-9]{2}|600"));
        QCOMPARE(range.minimum(), 5);
        QCOMPARE(range.maximum(), 600);
        // Numbers up to the largest looked for, too many to try one by one:
        // a plain field, which checks each value entered.
        const ValueRule wide(TypeNumber, QStringLiteral("[1-9][0-9]{0,6}|10000000"));
        QCOMPARE(wide.shape(), Shape::Text);
        // Only eleven numbers match here, 9999990 to 9999999 and 10000000, so the rule stays a
        // bounded field. Its maximum is reported as ValueRule::largestWholeNumber.
        const ValueRule top(TypeNumber, QStringLiteral("999999[0-9]|10000000"));
        QCOMPARE(top.shape(), Shape::WholeNumber);
        QCOMPARE(top.minimum(), 9999990);
        QCOMPARE(top.maximum(), ValueRule::largestWholeNumber);
    }

    // A flag writes what the key already says, in its own spelling, and
    // falls back to the literals the key accepts.
    void flagTexts_data()
    {
        QTest::addColumn<QString>("regexp");
        QTest::addColumn<QString>("like");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        // Each row gives the key's expression, the text the key holds now, and the texts expected
        // for on and off.
        QTest::newRow("digits") << "(0|1)" << "0" << "1" << "0";
        QTest::newRow("words") << "" << "true" << "true" << "false";
        // The spelling of the present text decides: all capitals give YES and NO, and a capital
        // first gives On and Off.
        QTest::newRow("capitals kept") << "" << "YES" << "YES" << "NO";
        QTest::newRow("a capital first") << "" << "Off" << "On" << "Off";
        // With no expression and no present text the flag writes 1 and 0.
        QTest::newRow("nothing to go by") << "" << "" << "1" << "0";
        // The expression's literals win over the present text, giving 'on' and 'off' though the
        // key says '1'.
        QTest::newRow("the expression decides") << "(on|off)" << "1" << "on" << "off";
    }

    void flagTexts()
    {
        QFETCH(QString, regexp);
        QFETCH(QString, like);
        QFETCH(QString, on);
        QFETCH(QString, off);
        const ValueRule rule(TypeBool, regexp);
        QCOMPARE(rule.flagText(true, like), on);
        QCOMPARE(rule.flagText(false, like), off);
    }

    void dateTexts()
    {
        // Empty text counts as a date. Otherwise only year-month-day of a real calendar day
        // passes, so 2023-02-29 (not a leap year) and the day-first 31/05/2024 fail.
        QVERIFY(ValueRule::isDateText(QString()));
        QVERIFY(ValueRule::isDateText(QStringLiteral("2024-02-29")));
        QVERIFY(!ValueRule::isDateText(QStringLiteral("2023-02-29")));
        QVERIFY(!ValueRule::isDateText(QStringLiteral("31/05/2024")));
    }
};

QTEST_GUILESS_MAIN(TestValueRule)
#include "tst_valuerule.moc"
