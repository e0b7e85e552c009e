/*
 * Tests XmlEvents, a record of the events a parse produces that can be written to bytes, read back
 * and replayed into any XmlHandler. EventLog turns each handler call into a line. Each document is
 * read once directly into an EventLog and once into a record; the record goes through toBytes and
 * fromBytes, is replayed into a second log, and the two logs must match. Other tests check that
 * cut or altered records are refused whole, and that DefaultSets prefers a readable .events file
 * to the .xml beside it.
 */
#include <tamarin.h>

#include <QBuffer>
#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

namespace {

// Writes each event as a line, so that two reads can be compared whole.
class EventLog : public XmlHandler
{
public:
    // Attributes are appended as name=value in the order given, so a replay must keep their order
    // as well as their values.
    void startElement(const QString &qName, const QXmlStreamAttributes &attributes) override
    {
        QString line = QStringLiteral("start ") + qName;
        for (const QXmlStreamAttribute &attribute : attributes)
            line += QStringLiteral(" %1=%2").arg(attribute.qualifiedName(), attribute.value());
        lines << line;
    }
    void endElement(const QString &qName) override { lines << QStringLiteral("end ") + qName; }
    void characters(const QString &text) override { lines << QStringLiteral("text [") + text + QLatin1Char(']'); }
    // The line carries the error's line and column, so a replayed failure must report the same
    // position as the direct read.
    void fatalError(qint64 line, qint64 column, const QString &message) override
    {
        lines << QStringLiteral("error %1:%2 %3").arg(line).arg(column).arg(message);
    }

    QStringList lines;
};

// XmlEvents is the handler here, so the returned object holds every event of the document, a
// failure included.
XmlEvents read(const QByteArray &document)
{
    XmlEvents events;
    XmlReader::read(document, events);
    return events;
}

// Holds an entity and a CDATA section inside one text, several attributes and whitespace between
// tags, all of which the record must reproduce.
const QByteArray sample = "<TamarinReg>\n  <Namespace name=\"Display\">\n    <NodeDir name=\"root\">"
                          "<NodeKey name=\"depth\" favorite=\"true\" config=\"roro\">"
                          "<NodeParam name=\"value\">24 &amp; <![CDATA[<32>]]></NodeParam>"
                          "<NodeDescription lang=\"fr_FR\">Profondeur</NodeDescription>"
                          "</NodeKey></NodeDir>\n  </Namespace>\n</TamarinReg>\n";

// Its only key is root/Display/resolution. The set test writes two versions with different values,
// so the value read shows which file was loaded.
QByteArray defaultsFile(const QString &resolution)
{
    return "<TamarinReg><Namespace name=\"Display\"><NodeDir name=\"root\"><NodeDir name=\"Display\">"
           "<NodeKey name=\"resolution\"><NodeParam name=\"value\">"
        + resolution.toUtf8() + "</NodeParam></NodeKey></NodeDir></NodeDir></Namespace></TamarinReg>";
}

// mkpath comes first so the nested set directory exists; the result is false if the open fails or
// fewer bytes are written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The events of a document, stored as bytes, which the editor keeps for its
// built-in defaults instead of reading their XML at run time.
class TestXmlEvents : public QObject
{
    Q_OBJECT

private slots:
    void recordReplaysLikeTheDocument_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addRow("defaults with entities, CDATA and attributes") << sample;
        // Breaks off with a mismatched end tag inside an open NodeKey, so the record must keep the
        // partial events followed by the error.
        QTest::addRow("malformed midway") << QByteArray("<TamarinReg><NodeDir name=\"a\"><NodeKey></NodeDir>");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("non-Latin text") << QByteArray("<a b=\"\xC3\xA9\">\xE2\x82\xAC \xF0\x9F\x98\x80</a>");
    }

    void recordReplaysLikeTheDocument()
    {
        QFETCH(QByteArray, document);
        EventLog direct;
        try {
            XmlReader::read(document, direct);
        } catch (...) {
            QFAIL("the log handler throws nothing");
        }
        // The record goes to bytes and back before it is replayed, so the comparison covers its
        // serialization as well as the recording.
        const QByteArray bytes = read(document).toBytes();
        const std::optional<XmlEvents> record = XmlEvents::fromBytes(bytes);
        QVERIFY(record);
        EventLog replayed;
        record->replay(replayed);
        QCOMPARE(replayed.lines, direct.lines);
        QCOMPARE(record->toBytes(), bytes);
    }

    // Every cut of a record, and a few damaged ones, is refused whole.
    void damagedRecordsAreRefused()
    {
        const QByteArray bytes = read(sample).toBytes();
        // Every prefix, from zero bytes up to one byte short of the whole, must be refused.
        for (qsizetype size = 0; size < bytes.size(); ++size)
            QVERIFY2(!XmlEvents::fromBytes(bytes.left(size)), qPrintable(QString::number(size)));
        // One trailing byte is refused as well, so fromBytes must use up exactly the record and
        // nothing more.
        QVERIFY(!XmlEvents::fromBytes(bytes + '\0'));

        // The bytes at offset 4, at offsets 6 to 9 and at offset 10 are changed separately; each
        // change alone must make fromBytes return nothing.
        QByteArray otherVersion = bytes;
        otherVersion[4] = char(otherVersion[4] + 1);
        QVERIFY(!XmlEvents::fromBytes(otherVersion));
        QByteArray hugeCount = bytes;
        hugeCount.replace(6, 4, QByteArray(4, '\xFF'));
        QVERIFY(!XmlEvents::fromBytes(hugeCount));
        QByteArray unknownKind = bytes;
        unknownKind[10] = char(7);
        QVERIFY(!XmlEvents::fromBytes(unknownKind));
    }

    // A set's file is loaded from its record when there is a readable one,
    // from its XML otherwise.
    void setsLoadTheirRecordsElseTheirXml()
    {
        // Keeps warnings from these two categories out of the output, because an unreadable record
        // is loaded on purpose below.
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.defaults.warning=false\ntamarin.kits.warning=false"));
        QTemporaryDir location;
        QVERIFY(location.isValid());
        const QString previous = DefaultSets::location();
        DefaultSets::setLocation(location.path() + QLatin1Char('/'));
        const QString base = location.path() + QStringLiteral("/defaults_tessera500/Display/default.");
        QVERIFY(writeFile(base + "xml", defaultsFile("1920x1080")));
        // The record holds 1280x1024 and the XML holds 1920x1080, so the value read names the file
        // that was used.
        QVERIFY(writeFile(base + "events", read(defaultsFile("1280x1024")).toBytes()));

        // Each call builds a new registry, so each comparison loads the files as they are on disk
        // at that moment.
        const auto resolution = [] {
            Registry registry;
            registry.setPlatform(Platform(0x400), QStringLiteral("standard"));
            const auto *key = dynamic_cast<const NodeKey *>(registry.node(NodePath("root/Display/resolution")));
            return key ? key->defaultValue() : QStringLiteral("(missing)");
        };
        QCOMPARE(resolution(), QStringLiteral("1280x1024"));
        QVERIFY(writeFile(base + "events", QByteArray("not a record")));
        // The unreadable record is passed over and the XML beside it is loaded.
        QCOMPARE(resolution(), QStringLiteral("1920x1080"));
        QVERIFY(QFile::remove(base + "events"));
        QCOMPARE(resolution(), QStringLiteral("1920x1080"));
        // Restores the location for the tests that follow.
        DefaultSets::setLocation(previous);
    }
};

QTEST_GUILESS_MAIN(TestXmlEvents)
#include "tst_xmlevents.moc"
