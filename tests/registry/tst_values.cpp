/*
 * Checks NodeKey, a single registry key with a type, an optional regular expression, a default and
 * a value, through setParam, setValue and value. setValue returns a result code (Ok,
 * RefusedByType, RefusedByRegexp, Unusable) as an int, and the type is checked before the
 * expression. For rc4 and crypt keys the value is kept enciphered in stored form. The mode passed
 * to setValue and value decides whether a text is taken or given as the user sees it, in stored
 * form, in plain, or as the default.
 */
#include <tamarin.h>

#include <QTest>

using namespace Tamarin;

class TestValues : public QObject
{
    Q_OBJECT

private slots:
    // One table for the type checks and the regular-expression checks.
    void acceptance_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("regexp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");

        // Result codes are kept as int so the column compares directly with setValue's int result.
        const int ok = Ok, byType = RefusedByType, byRegexp = RefusedByRegexp;
        QTest::newRow("string anything") << "string" << "" << "any text" << ok;
        QTest::newRow("number leading zeros") << "number" << "" << "0042" << ok;
        QTest::newRow("number negative") << "number" << "" << "-1" << byType;
        QTest::newRow("number decimal") << "number" << "" << "4.2" << byType;
        QTest::newRow("number with space") << "number" << "" << "4 2" << byType;
        // An empty text passes the number type. The bool, ipaddr, uuid and crypt rows show the
        // same, while char and error refuse it.
        QTest::newRow("number empty") << "number" << "" << "" << ok;
        // Only ASCII digits count, so Arabic-Indic digits are refused.
        QTest::newRow("number non-ascii digits") << "number" << "" << QString::fromUtf8("٤٢") << byType;
        QTest::newRow("float") << "float" << "" << "1.0" << ok;
        // A float needs digits on both sides of a point and no exponent.
        QTest::newRow("float without fraction") << "float" << "" << "1" << byType;
        QTest::newRow("float without integer") << "float" << "" << ".5" << byType;
        QTest::newRow("float exponent") << "float" << "" << "1e3" << byType;
        QTest::newRow("bool Yes") << "bool" << "" << "Yes" << ok;
        QTest::newRow("bool OFF") << "bool" << "" << "OFF" << ok;
        QTest::newRow("bool Ko") << "bool" << "" << "Ko" << ok;
        QTest::newRow("bool empty") << "bool" << "" << "" << ok;
        QTest::newRow("bool 2") << "bool" << "" << "2" << byType;
        QTest::newRow("ipaddr v4") << "ipaddr" << "" << "10.0.0.1" << ok;
        QTest::newRow("ipaddr v6") << "ipaddr" << "" << "fe80::1" << ok;
        QTest::newRow("ipaddr empty") << "ipaddr" << "" << "" << ok;
        QTest::newRow("ipaddr name") << "ipaddr" << "" << "localhost" << byType;
        QTest::newRow("ipv4") << "ipv4" << "" << "192.168.0.255" << ok;
        QTest::newRow("ipv4 three parts") << "ipv4" << "" << "10.0.1" << byType;
        // Each of the four IPv4 parts must be a number from 0 to 255, and none may be empty.
        QTest::newRow("ipv4 part of 256") << "ipv4" << "" << "10.0.0.256" << byType;
        QTest::newRow("ipv4 empty part") << "ipv4" << "" << "10..0.1" << byType;
        QTest::newRow("ipv6 loopback") << "ipv6" << "" << "::1" << ok;
        QTest::newRow("ipv6 trailing") << "ipv6" << "" << "1::" << ok;
        QTest::newRow("ipv6 mapped v4") << "ipv6" << "" << "::ffff:10.0.0.1" << ok;
        QTest::newRow("ipv6 full") << "ipv6" << "" << "2001:db8:0:0:0:0:2:1" << ok;
        // Without '::' an IPv6 address needs all eight groups. At most one '::' is allowed, groups
        // hold at most four hex digits, and an embedded IPv4 address must come last.
        QTest::newRow("ipv6 seven groups") << "ipv6" << "" << "2001:db8:0:0:0:2:1" << byType;
        QTest::newRow("ipv6 two double colons") << "ipv6" << "" << "1::2::3" << byType;
        QTest::newRow("ipv6 five hex digits") << "ipv6" << "" << "2001:db8::12345" << byType;
        QTest::newRow("ipv6 single leading colon") << "ipv6" << "" << ":1:2:3:4:5:6:7" << byType;
        QTest::newRow("ipv6 v4 not last") << "ipv6" << "" << "::10.0.0.1:1" << byType;
        QTest::newRow("char") << "char" << "" << "x" << ok;
        QTest::newRow("char digit") << "char" << "" << "7" << byType;
        QTest::newRow("char two") << "char" << "" << "ab" << byType;
        QTest::newRow("char empty") << "char" << "" << "" << byType;
        QTest::newRow("uuid braced") << "uuid" << "" << "{6f1c3a2e-9b4d-4c8e-a1f0-2b3c4d5e6f70}" << ok;
        QTest::newRow("uuid bare") << "uuid" << "" << "6f1c3a2e-9b4d-4c8e-a1f0-2b3c4d5e6f70" << ok;
        QTest::newRow("uuid empty") << "uuid" << "" << "" << ok;
        // A UUID whose digits are all zero is refused though well-formed; braces are optional.
        QTest::newRow("uuid null") << "uuid" << "" << "{00000000-0000-0000-0000-000000000000}" << byType;
        QTest::newRow("uuid garbage") << "uuid" << "" << "not-a-uuid" << byType;
        // A crypt key takes a '$5$' hash, empty text or a text already in stored form, and refuses
        // a plain password.
        QTest::newRow("crypt hash") << "crypt" << "" << "$5$salt$hash" << ok;
        QTest::newRow("crypt empty") << "crypt" << "" << "" << ok;
        QTest::newRow("crypt stored form") << "crypt" << "" << "VUVI.1abcd" << ok;
        QTest::newRow("crypt plain password") << "crypt" << "" << "secret" << byType;
        QTest::newRow("error refuses all") << "error" << "" << "" << byType;
        QTest::newRow("date anything") << "date" << "" << "2026-12-12" << ok;
        QTest::newRow("choice list") << "string" << "(0|1)" << "1" << ok;
        // With a string type the empty text must match the expression, but a bool key accepts it
        // whatever the expression, as the next row shows.
        QTest::newRow("choice list refuses empty string") << "string" << "(0|1)" << "" << byRegexp;
        QTest::newRow("choice list takes empty bool") << "bool" << "(0|1)" << "" << ok;
        QTest::newRow("choice list with plus") << "string" << "(a|+)" << "+" << ok;
        // Inner groups are flattened into the choice list, so 'dhcp' matches.
        QTest::newRow("choice list nested groups flattened") << "string" << "(none|(dhcp)|static)" << "dhcp" << ok;
        QTest::newRow("choice outside list") << "string" << "(none|dhcp|static)" << "ppp" << byRegexp;
        QTest::newRow("range pattern") << "number" << "[1-9][0-9]{0,2}" << "250" << ok;
        // The expression must match the whole text: '2500' has four digits where at most three are
        // allowed.
        QTest::newRow("range pattern whole match") << "number" << "[1-9][0-9]{0,2}" << "2500" << byRegexp;
        QTest::newRow("case-sensitive") << "string" << "(on|off)" << "ON" << byRegexp;
        // A pattern that does not compile refuses every text by expression.
        QTest::newRow("invalid pattern matches nothing") << "string" << "[a-" << "a" << byRegexp;
        // The type check runs first, so 'a' is refused by type though the expression would match
        // it.
        QTest::newRow("type before regexp") << "number" << "(a|b)" << "a" << byType;
    }

    void acceptance()
    {
        QFETCH(QString, type);
        QFETCH(QString, regexp);
        QFETCH(QString, text);
        QFETCH(int, result);

        // The type is set by name through setParam and the expression directly, then the text is
        // given as a user would give it.
        NodeKey key("k");
        QCOMPARE(key.setParam(ParamType, type, ModeUser), int(Ok));
        key.setRegexp(regexp);
        QCOMPARE(key.setValue(text, ModeUser), result);
        // Accepted texts must read back unchanged in user mode; crypt rows are left out of this
        // check.
        if (result == Ok && type != "crypt")
            QCOMPARE(key.value(ModeUser), text);
    }

    void modes()
    {
        NodeKey key("password");
        key.setDefaultValue(QString());
        // With type rc4 the value is enciphered on the way in. User mode takes plain text, stored
        // mode gives the prefixed form, and plain mode gives the text back.
        key.setValueType(TypeRc4);
        QCOMPARE(key.setValue(QStringLiteral("p\u00e4ss"), ModeUser), int(Ok));
        const QString stored = key.value(ModeStored);
        QVERIFY(stored.startsWith("VUVI.1"));
        QCOMPARE(key.value(ModePlain), QStringLiteral("p\u00e4ss"));

        // Mode 3 stores the text as it is: it is already in stored form.
        NodeKey copy("copy");
        copy.setValueType(TypeRc4);
        QCOMPARE(copy.setValue(stored, ModeStored), int(Ok));
        QCOMPARE(copy.value(ModeStored), stored);
        // Reading in user mode deciphers the copied stored form back to the original text.
        QCOMPARE(copy.value(ModeUser), QStringLiteral("p\u00e4ss"));

        NodeKey plain("plain");
        plain.setDefaultValue("def");
        // With no value set, user mode gives the default; once a value is set, ModeDefault still
        // gives the default.
        QCOMPARE(plain.value(ModeUser), QStringLiteral("def"));
        plain.setValue("val", ModeUser);
        QCOMPARE(plain.value(ModeUser), QStringLiteral("val"));
        QCOMPARE(plain.value(ModeDefault), QStringLiteral("def"));
    }

    void cryptValuesAreStoredEnciphered()
    {
        NodeKey key("adminPassword");
        key.setValueType(TypeCrypt);
        // A hash made under a fixed salt, in the '$5$' form the crypt type accepts.
        const QString hash = ValueCipher::sha256Crypt("secret", "abcdefgh");
        QCOMPARE(key.setValue(hash, ModeUser), int(Ok));
        // The hash is enciphered into stored form like an rc4 value, and user mode gives back the
        // hash, not the password.
        QVERIFY(key.value(ModeStored).startsWith("VUVI.1"));
        QCOMPARE(key.value(ModeUser), hash);
    }

    void parametersByIndexAndName()
    {
        NodeKey key("k");
        QCOMPARE(key.setParam(ParamType, "bool", ModeUser), int(Ok));
        // Type names match in case: 'String' is Unusable and the type stays bool.
        QCOMPARE(key.setParam(ParamType, "String", ModeUser), int(Unusable));
        QCOMPARE(key.valueType(), int(TypeBool));
        // Parameters can also be named, but 'Value' with a capital is Unusable, and index 7 names
        // no parameter.
        QCOMPARE(key.setParam(QStringLiteral("regexp"), "(yes|no)", ModeUser), int(Ok));
        QCOMPARE(key.regexp(), QStringLiteral("(yes|no)"));
        QCOMPARE(key.setParam(QStringLiteral("default"), "no", ModeUser), int(Ok));
        QCOMPARE(key.defaultValue(), QStringLiteral("no"));
        QCOMPARE(key.setParam(QStringLiteral("Value"), "yes", ModeUser), int(Unusable));
        QCOMPARE(key.setParam(7, "x", ModeUser), int(Unusable));
        // Neither default nor expression is validated when set.
        QCOMPARE(key.setParam(ParamDefault, "maybe", ModeUser), int(Ok));
        // Unlike the default, the value is checked against the bool type, so 'maybe' is refused.
        QCOMPARE(key.setParam(ParamValue, "maybe", ModeUser), int(RefusedByType));
    }
};

QTEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"
