// Words too long for a line get a break opportunity after every character.

#include "breakabletext.h"

#include <QTest>

// Each data row gives a text, the longest word length left alone, and the expected result.
class TestBreakableText : public QObject
{
    Q_OBJECT

private slots:
    void breaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("longWord");
        QTest::addColumn<QString>("expected");

        // U+200B is a zero-width space: it adds a break opportunity without showing anything.
        const QString zw(QChar(0x200B));
        QTest::newRow("short words") << "site profile.xml" << 24 << "site profile.xml";
        // A 6-character word with a limit of 4 gets a zero-width space between each pair of
        // characters.
        QTest::newRow("a long word") << "abcdef" << 4 << QStringList{"a", "b", "c", "d", "e", "f"}.join(zw);
        QTest::newRow("only the long word") << "saved: abcdefg ok" << 6
                                            << "saved: " + QStringList{"a", "b", "c", "d", "e", "f", "g"}.join(zw) + " ok";
        // A word exactly at the limit is left unchanged; only longer words are broken.
        QTest::newRow("exactly the limit") << "abcd" << 4 << "abcd";
        // The breaks go between the surrogate pairs and never inside one of them.
        QTest::newRow("surrogate pairs stay whole")
            << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80") << 4
            << QString::fromUtf8("\xF0\x9F\x98\x80") + zw + QString::fromUtf8("\xF0\x9F\x98\x80") + zw
                   + QString::fromUtf8("\xF0\x9F\x98\x80");
        // Empty text comes back empty.
        QTest::newRow("empty") << "" << 4 << "";
    }

    void breaks()
    {
        QFETCH(QString, text);
        QFETCH(int, longWord);
        QFETCH(QString, expected);
        QCOMPARE(breakableAnywhere(text, longWord), expected);
    }
};

QTEST_MAIN(TestBreakableText)
#include "tst_breakabletext.moc"
