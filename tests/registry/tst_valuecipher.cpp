/*
 * Checks Tamarin::ValueCipher through its static functions only. It covers the stored form of text
 * (a fixed prefix followed by enciphered text), the raw RC4 transform under the fixed key, SHA-256
 * crypt hashing of a key under a salt, and the making of random crypt salts. No state is shared
 * between the slots. The last test feeds makeCryptSalt into sha256Crypt to check the shape of
 * hashes built on generated salts.
 */
#include <tamarin.h>

#include <QTest>

using Tamarin::ValueCipher;

class TestValueCipher : public QObject
{
    Q_OBJECT

private slots:
    // Rows cover the null string, plain ASCII, and text mixing Latin, CJK and a character outside
    // the Basic Multilingual Plane. QString holds that last character as a surrogate pair, so a
    // conversion that split pairs would show here.
    void storedFormRoundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("Admin#2026");
        QTest::newRow("non-ascii") << QStringLiteral("Passw\u00f6rt \u00e9t\u00e9 \u5bc6\u7801 \U0001F510");
    }

    void storedFormRoundTrip()
    {
        QFETCH(QString, plain);
        const QString stored = ValueCipher::encodeStoredForm(plain);
        // Every stored form begins with this prefix, and decodeStoredForm must then return exactly
        // the input.
        QVERIFY(stored.startsWith("VUVI.1"));
        QCOMPARE(ValueCipher::decodeStoredForm(stored), plain);
        // Encoding twice gives the same text, so the stored form has no random part and equal
        // values store alike.
        QCOMPARE(ValueCipher::encodeStoredForm(plain), stored);
    }

    // The null string encodes to the prefix with nothing after it, and the bare prefix decodes to
    // empty text.
    void storedFormOfEmptyTextIsThePrefix()
    {
        QCOMPARE(ValueCipher::encodeStoredForm(QString()), QStringLiteral("VUVI.1"));
        QCOMPARE(ValueCipher::decodeStoredForm("VUVI.1"), QString());
    }

    // Fixed output of RC4 under the clients' key, so a change of key or of the
    // key schedule cannot pass unnoticed: profiles must stay readable.
    void rc4IsTheStandardCipher()
    {
        QCOMPARE(ValueCipher::rc4Transform(QByteArray(8, '\0')).toHex(), QByteArray("9a412769a731cd74"));
        const QByteArray data("thin client");
        // RC4 XORs the data with a keystream that starts afresh on each call, so applying it twice
        // gives back the input.
        QCOMPARE(ValueCipher::rc4Transform(ValueCipher::rc4Transform(data)), data);
    }

    // Each row pairs a salt setting with a key and the full expected hash. Together they show that
    // the output begins with '$5$', that 'rounds=' appears only when given, that the salt is cut
    // to 16 characters, and that a salt without the '$5$' prefix hashes as if it had it.
    void sha256CryptVectors_data()
    {
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("hash");

        QTest::newRow("default rounds") << "$5$saltstring" << QByteArray("Hello world!")
                                        << "$5$saltstring$5B8vYYiY.CVt1RlTTf8KbXBH3hsxY/GNooZaBBGWEc5";
        QTest::newRow("10000 rounds, long salt")
            << "$5$rounds=10000$saltstringsaltstring" << QByteArray("Hello world!")
            << "$5$rounds=10000$saltstringsaltst$3xv.VbSHBb41AL9AvLeujZkZRBAwqFMz2.opqey6IcA";
        QTest::newRow("salt cut at 16") << "$5$rounds=5000$toolongsaltstring" << QByteArray("This is just a test")
                                        << "$5$rounds=5000$toolongsaltstrin$Un/5jzAHMgOGZ5.mWJpuVolil07guHPvOW8mGRcvxa5";
        QTest::newRow("long key") << "$5$rounds=1400$anotherlongsaltstring"
                                  << QByteArray("a very much longer text to encrypt.  This one even stretches over more"
                                                "than one line.")
                                  << "$5$rounds=1400$anotherlongsalts$Rx.j8H.h8HjEDGomFU8bDkXm3XIUnzyxf12oP84Bnq1";
        QTest::newRow("short salt") << "$5$rounds=77777$short"
                                    << QByteArray("we have a short salt string but not a short password")
                                    << "$5$rounds=77777$short$JiO1O3ZpDAxGJeaDIuqCoEFysAe1mZNJRs3pw0KQRd/";
        QTest::newRow("16 character salt") << "$5$rounds=123456$asaltof16chars.." << QByteArray("a short string")
                                           << "$5$rounds=123456$asaltof16chars..$gP3VQ/6X7UUEW3HkBn2w1/Ptq2jxPyzV/cZKmF/wJvD";
        // rounds=10 is raised to the minimum: the expected output reads rounds=1000, not 10.
        QTest::newRow("rounds clamped") << "$5$rounds=10$roundstoolow" << QByteArray("the minimum number is still observed")
                                        << "$5$rounds=1000$roundstoolow$yfvwcWrQ8l/K0DAWyuPMDNHpIVlTQebY9l/gL972bIC";
        QTest::newRow("salt without prefix") << "saltstring" << QByteArray("Hello world!")
                                             << "$5$saltstring$5B8vYYiY.CVt1RlTTf8KbXBH3hsxY/GNooZaBBGWEc5";
    }

    void sha256CryptVectors()
    {
        QFETCH(QString, salt);
        QFETCH(QByteArray, key);
        QFETCH(QString, hash);
        QCOMPARE(ValueCipher::sha256Crypt(key, salt), hash);
    }

    void saltsAreWellFormedAndVary()
    {
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString salt = ValueCipher::makeCryptSalt();
            // Generated salts are 8 to 16 characters of letters, digits, '.' and '/', with no '$',
            // so a salt never splits the '$'-separated hash.
            QVERIFY2(salt.size() >= 8 && salt.size() <= 16, qPrintable(salt));
            for (QChar c : salt)
                QVERIFY(c.isLetterOrNumber() || c == u'.' || c == u'/');
            seen.insert(salt);
            const QString hash = ValueCipher::sha256Crypt("pw", salt);
            QVERIFY(hash.startsWith("$5$" + salt + "$"));
            // With no rounds setting the hash has exactly three '$': '$5$', the salt, then '$'
            // before the digest.
            QCOMPARE(hash.count(u'$'), 3);
            // The length is '$5$' (3) plus the salt, plus one '$', plus 43 digest characters; an
            // 8-character salt gives 3 + 8 + 1 + 43 = 55.
            QCOMPARE(hash.size(), 3 + salt.size() + 1 + 43);
        }
        // Drawn from the system's generator: two salts alike would be a fault.
        QCOMPARE(seen.size(), 200);
    }
};

QTEST_GUILESS_MAIN(TestValueCipher)
#include "tst_valuecipher.moc"
