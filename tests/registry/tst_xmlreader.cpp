// The reader of defaults files, kit defaults and profiles (libxml2's SAX2
// parser) against a plain QXmlStreamReader loop, the reference: the same
// events for every well-formed document, the same registries from every
// built-in defaults file, a refusal for every malformed one; and what it
// adds: content decoded as it is read, a bound on entity expansion.
#include <defaultsetresources.h>
#include <internal/base64contentsink.h>
#include <internal/defaultxmlhandler.h>
#include <internal/xmlattributes.h>
#include <internal/xmlhandler.h>
#include <internal/xmlreader.h>
#include <tamarin.h>

#include "registrydump.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QTest>
#include <QXmlStreamReader>

using namespace Tamarin;

namespace {

// Writes every event as a line.
class EventLog : public XmlHandler
{
public:
    // Attributes arrive as UTF-8 bytes and are decoded for the line; the brackets make an empty
    // value visible.
    void startElement(const QString &qName, const XmlAttributes &attributes) override
    {
        QString line = QStringLiteral("start ") + qName;
        for (qsizetype i = 0; i < attributes.size(); ++i)
            line += QStringLiteral(" [%1=%2]")
                        .arg(QString::fromUtf8(attributes.qualifiedName(i)), QString::fromUtf8(attributes.value(i)));
        lines << line;
    }
    void endElement(const QString &qName) override { lines << QStringLiteral("end ") + qName; }
    void characters(const QString &text) override { lines << QStringLiteral("text [") + text + QLatin1Char(']'); }
    // Only the word "error" is logged, with no position or message, so the two readers need only
    // agree that they failed. The throw stops reading at the first error, and events() and
    // loaded() catch it.
    void fatalError(qint64, qint64, const QString &message) override
    {
        lines << QStringLiteral("error");
        throw Error(message);
    }

    QStringList lines;
};

// Takes every event and does nothing with it.
class Ignore final : public XmlHandler
{
public:
    // Used where only the Error that read throws matters.
    void startElement(const QString &, const XmlAttributes &) override {}
    void endElement(const QString &) override {}
    void characters(const QString &) override {}
};

// The reference: one QXmlStreamReader loop, the text between two tags joined,
// and the same bound on nesting.
void referenceRead(const QByteArray &document, XmlHandler &handler)
{
    // QXmlStreamReader handles the encoding, declaration and byte-order mark by itself, so it
    // serves as an independent decoder.
    QXmlStreamReader reader(document);
    QString text;
    XmlAttributes attributes;
    // attributes holds views into these arrays, so they must stay alive until startElement
    // returns. They are cleared only at the next start tag.
    QList<QByteArray> kept; // what the attributes' views show
    int depth = 0;
    // Text is joined until the next tag, so "1 &amp; 2" followed by a CDATA section reaches the
    // handler as one characters call, which is the form the reader under test must give.
    const auto flush = [&] {
        if (!text.isEmpty())
            handler.characters(std::exchange(text, QString()));
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            flush();
            // Depth is counted before the element is reported. With a bound of 256, the 257th
            // nested start tag is refused and never reaches the handler.
            if (++depth > XmlReader::maxDepth) {
                handler.fatalError(reader.lineNumber(), reader.columnNumber(), QStringLiteral("too deep"));
                // The return stops the loop even when the handler does not throw.
                return;
            }
            attributes.clear();
            kept.clear();
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                kept << attribute.qualifiedName().toUtf8() << attribute.value().toUtf8();
                attributes.append(kept.at(kept.size() - 2), kept.last());
            }
            handler.startElement(reader.qualifiedName().toString(), attributes);
            break;
        case QXmlStreamReader::EndElement:
            flush();
            // Each end tag lowers the depth, so siblings do not add up toward the bound.
            --depth;
            handler.endElement(reader.qualifiedName().toString());
            break;
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        // Comments, processing instructions, the declaration and the DTD produce no event here.
        default:
            break;
        }
    }
    // atEnd also turns true after an error, so the error is reported after the loop ends.
    if (reader.hasError())
        handler.fatalError(reader.lineNumber(), reader.columnNumber(), reader.errorString());
}

// Returns the lines up to and including any "error", so a refusal shows as the last line.
QStringList events(const QByteArray &document, bool reference)
{
    EventLog log;
    try {
        if (reference)
            referenceRead(document, log);
        else
            XmlReader::read(document, log);
    } catch (const Error &) {
    }
    return log.lines;
}

// Hands every text on, whatever the handler says it wants: the registry that
// a reader which builds every text would give.
class EveryText final : public XmlHandler
{
public:
    explicit EveryText(XmlHandler &handler) : m_handler(handler) {}
    void startElement(const QString &qName, const XmlAttributes &attributes) override
    {
        m_handler.startElement(qName, attributes);
    }
    void endElement(const QString &qName) override { m_handler.endElement(qName); }
    void characters(const QString &text) override { m_handler.characters(text); }
    void fatalError(qint64 line, qint64 column, const QString &message) override
    {
        m_handler.fatalError(line, column, message);
    }

private:
    XmlHandler &m_handler;
};

QStringList loaded(const QByteArray &document, const QString &config, bool reference)
{
    Registry registry;
    // The config decides which config-tagged keys apply; each built-in file is loaded under two
    // configs below.
    registry.setPlatform(Platform(), config);
    DefaultXmlHandler handler(&registry);
    EveryText everyText(handler);
    try {
        // The reference goes through EveryText, so DefaultXmlHandler receives every text. The
        // reader under test gets the handler directly and may hand it fewer texts.
        if (reference)
            referenceRead(document, everyText);
        else
            XmlReader::read(document, handler);
    } catch (const Error &) {
    }
    QStringList lines;
    // dump flattens the registry into lines, so two registries can be compared as string lists.
    dump(registry.top(), lines);
    return lines;
}

QByteArray utf16WithBom(const QString &text)
{
    // FF FE marks UTF-16 little-endian; the code units follow in host byte order, two bytes each.
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

} // namespace

class TestXmlReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Called before the resource scan below, which expects more than 250 default.xml files
        // under ":/".
        initDefaultSets();
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.*.warning=false"));
    }

    void sameEventsAsTheReference_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("defaults") << QByteArray("<TamarinReg>\n  <Namespace name=\"Display\">\n    <NodeDir name=\"root\">"
                                                "<NodeKey name=\"depth\" favorite=\"true\" config=\"roro\">"
                                                "<NodeParam name=\"value\"> 24 </NodeParam></NodeKey></NodeDir>\n"
                                                "  </Namespace>\n</TamarinReg>\n");
        QTest::newRow("declaration and empty elements")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a><b/><c x=\"1\"/></a>");
        QTest::newRow("text joined across references, CDATA and comments")
            << QByteArray("<a>1 &amp; 2 &lt;<![CDATA[<3>]]>&#65;&#x42;<!-- c -->four<?pi x?>five</a>");
        QTest::newRow("mixed content") << QByteArray("<a>one<b>two</b>three<c/>four</a>");
        // XML turns a literal tab or newline in an attribute into a space but keeps the newline
        // written as &#10;, and both readers must agree on this.
        QTest::newRow("attribute values normalized")
            << QByteArray("<a v=\"x&#10;y\tz\n w\" q='&quot;&apos;&amp;'/>");
        QTest::newRow("namespaces") << QByteArray("<p:a xmlns:p=\"urn:x\" xmlns=\"urn:y\" p:b=\"1\" c=\"2\"><d/></p:a>");
        QTest::newRow("internal entities")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"expanded &amp; text\"><!ENTITY f \"&e; twice\">]><a v=\"&e;\">&f;</a>");
        QTest::newRow("non-Latin text") << QByteArray("<a b=\"\xC3\xA9\">\xE2\x82\xAC \xF0\x9F\x98\x80 \xE6\x97\xA5</a>");
        QTest::newRow("UTF-16 with a byte-order mark") << utf16WithBom(QStringLiteral("<a b=\"\u00e9\">\u20ac text</a>"));
        QTest::newRow("Latin-1 declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"\xE9\">\xE9t\xE9</a>");
        // A literal CR LF or a lone CR becomes LF under XML's end-of-line rule, while &#13; keeps
        // its CR.
        QTest::newRow("carriage returns") << QByteArray("<a>one\r\ntwo\rthree&#13;four</a>");
        QTest::newRow("whitespace only") << QByteArray("<a>\n  <b>  </b>\n</a>\n");

        QDirIterator files(QStringLiteral(TEST_DATA_DIR), {QStringLiteral("*.xml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // sizeof a string literal counts its terminating null, so mid skips the directory plus
            // one character, the separator. For a directory "/data", sizeof is 6 and "/data/x.xml"
            // becomes "x.xml".
            QTest::newRow(qPrintable(file.fileName().mid(qsizetype(sizeof(TEST_DATA_DIR))))) << file.readAll();
        }
    }

    void sameEventsAsTheReference()
    {
        QFETCH(QByteArray, document);
        QCOMPARE(events(document, false), events(document, true));
    }

    // The reader hands a handler only the texts it wants; the registries
    // built are those of a handler given every text.
    void builtInDefaultsLoadAsWithTheReference()
    {
        int compared = 0;
        QDirIterator files(QStringLiteral(":/"), {QStringLiteral("default.xml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray document = file.readAll();
            for (const QString &config : {QStringLiteral("standard"), QStringLiteral("roro")})
                QCOMPARE(loaded(document, config, false), loaded(document, config, true));
            ++compared;
        }
        // Stops the test from passing with no files, for instance if no resources were found.
        QVERIFY(compared > 250);
    }

    // Both refuse. The events before the refusal may differ: the reference
    // decodes the whole document before it reads the first tag.
    void refusesWhatTheReferenceRefuses_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("tag mismatch") << QByteArray("<a><b>text</a>");
        QTest::newRow("cut short") << QByteArray("<a><b>text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text only") << QByteArray("text");
        QTest::newRow("two roots") << QByteArray("<a/><b/>");
        QTest::newRow("attribute twice") << QByteArray("<a x=\"1\" x=\"2\"/>");
        QTest::newRow("undeclared entity") << QByteArray("<a>&nope;</a>");
        QTest::newRow("undeclared prefix") << QByteArray("<a><p:b/></a>");
        QTest::newRow("invalid UTF-8") << QByteArray("<a>\xC3\x28</a>");
        QTest::newRow("control character") << QByteArray("<a>&#1;</a>");
        QTest::newRow("unquoted attribute") << QByteArray("<a x=1/>");
        QTest::newRow("less-than in attribute") << QByteArray("<a x=\"<\"/>");
    }

    void refusesWhatTheReferenceRefuses()
    {
        QFETCH(QByteArray, document);
        const QStringList ours = events(document, false);
        const QStringList reference = events(document, true);
        // value() returns an empty string for an empty list, so a reader that logged nothing fails
        // the comparison instead of going out of range.
        QCOMPARE(ours.value(ours.size() - 1), QStringLiteral("error"));
        QCOMPARE(reference.value(reference.size() - 1), QStringLiteral("error"));
    }

    // The reader's messages for what people meet most, in the reference's
    // words. A mismatch is placed where the reference places it, at the end
    // of the refused tag; extra content at its start.
    void errorPlaces_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("message");
        QTest::newRow("mismatch") << QByteArray("<a>\n<b></a>")
                                  << "Parse error at line 2, column 7:\nOpening and ending tag mismatch.";
        QTest::newRow("extra content") << QByteArray("<a/><b/>")
                                       << "Parse error at line 1, column 4:\nExtra content at end of document.";
        QTest::newRow("cut short") << QByteArray("<a><b>text")
                                   << "Parse error at line 1, column 10:\nPremature end of document.";
        QTest::newRow("empty") << QByteArray() << "Parse error at line 1, column 0:\nPremature end of document.";
        QTest::newRow("text only") << QByteArray("text") << "Parse error at line 1, column 0:\nStart tag expected.";
        // Each "<a>" is three characters long. With the 256 of the message, 257 tags end at column
        // 771, where the last tag is refused.
        QTest::newRow("too deep") << (QByteArray("<a>").repeated(XmlReader::maxDepth + 1))
                                  << QStringLiteral("Parse error at line 1, column %1:\nElements nested deeper than 256 levels.")
                                         .arg(3 * (XmlReader::maxDepth + 1));
    }

    void errorPlaces()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, message);
        Ignore handler;
        try {
            XmlReader::read(document, handler);
            QFAIL("not refused");
        } catch (const Error &error) {
            QCOMPARE(error.message(), message);
        }
    }

    // A few entities that refer to each other ten times over would expand
    // into gigabytes: refused once they pass the bound, at once.
    void entityExpansionIsBounded()
    {
        // e0 is ten characters, and each level holds ten references to the level below, so e9
        // would expand to ten billion characters. The bound of 1048576 is already passed at e6,
        // which expands to ten million.
        QByteArray document = "<!DOCTYPE a [<!ENTITY e0 \"0123456789\">";
        for (int level = 1; level <= 9; ++level) {
            document += "<!ENTITY e" + QByteArray::number(level) + " \"";
            document += ("&e" + QByteArray::number(level - 1) + ";").repeated(10);
            document += "\">";
        }
        document += "]><a>&e9;</a>";
        EventLog log;
        QString message;
        try {
            XmlReader::read(document, log);
        } catch (const Error &error) {
            message = error.reason();
        }
        QCOMPARE(message, QStringLiteral("Entities expand to more than 1048576 characters."));
    }

    // An attached file's content is decoded piece by piece as it is read,
    // exactly as a whole text given to QByteArray::fromBase64.
    void contentDecodesInPieces_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("padded") << QByteArray("AAECAwQFBgcICQ==");
        QTest::newRow("lines and spaces") << QByteArray(" AAEC\nAwQF\r\n BgcI CQ== \n");
        // fromBase64 with its default options skips characters outside the alphabet, so the sink
        // must skip the same ones.
        QTest::newRow("characters outside the alphabet") << QByteArray("AA*EC=Aw-QF_Bg\xC3\xA9" "cI.CQ");
        QTest::newRow("padding in the middle") << QByteArray("AA==AAEC");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("one character") << QByteArray("Q");
    }

    void contentDecodesInPieces()
    {
        QFETCH(QByteArray, text);
        const QByteArray expected = QByteArray::fromBase64(text);
        // Every cut is tried, including 0 and the full size, where one piece is empty. The sink
        // must therefore carry an incomplete group of characters from one append to the next.
        for (qsizetype cut = 0; cut <= text.size(); ++cut) {
            MFile file;
            Base64ContentSink sink;
            sink.start(&file);
            sink.append(QByteArrayView(text).first(cut));
            sink.append(QByteArrayView(text).sliced(cut));
            // finish follows the last piece, and only then is the content compared.
            sink.finish();
            QCOMPARE(file.content(), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestXmlReader)
#include "tst_xmlreader.moc"
