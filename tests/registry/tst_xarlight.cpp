/*
 * Checks XarLight, which opens an archive file, reads its compressed table of contents and
 * extracts named subdocuments as XML text. Archives are built with XarWriter, written into a
 * temporary directory, then opened. open must succeed only when the header, the compressed stream
 * with its checksum and the whole XML document are sound. Extracted text is compared through
 * compact, which reduces XML to one line so rows state structure, not layout. Further tests check
 * that entities and DTDs are not loaded, that kept data is capped, and that extraction works only
 * between a successful open and close.
 */
#include "xarwriter.h"

#include <internal/xarlight.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

using Tamarin::XarLight;

namespace {

// The extracted text on one line: tags with their attributes in order and
// the text that is not only white space, so that a row states the structure
// and not the indentation. Parsed inside a wrapper, because a subdocument may
// hold several elements; an XML declaration would then be an error.
QString compact(const QString &xml)
{
    // The wrapping lets several top-level elements parse as one document; the wrapper's own tags
    // are skipped below.
    QXmlStreamReader reader(QStringLiteral("<wrapper>") + xml + QStringLiteral("</wrapper>"));
    reader.setNamespaceProcessing(false);
    QString out;
    // Stays true from an element's start tag until real content follows, so an element with
    // nothing but whitespace or skipped tokens inside prints as <e/>.
    bool justOpened = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (reader.qualifiedName() == QLatin1String("wrapper"))
                break;
            out += u'<';
            out += reader.qualifiedName();
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                out += u' ';
                out += attribute.qualifiedName();
                out += QLatin1String("=\"");
                out += attribute.value();
                out += u'"';
            }
            out += u'>';
            // continue skips the reset at the end of the loop, keeping justOpened set.
            justOpened = true;
            continue;
        case QXmlStreamReader::EndElement:
            if (reader.qualifiedName() == QLatin1String("wrapper"))
                break;
            // Nothing came since the start tag, so the '>' already written becomes '/>': '<e
            // a="1">' turns into '<e a="1"/>'.
            if (justOpened)
                out.insert(out.size() - 1, u'/');
            else {
                out += QLatin1String("</");
                out += reader.qualifiedName();
                out += u'>';
            }
            break;
        case QXmlStreamReader::Characters:
            // Whitespace-only text is dropped and does not count as content.
            if (reader.isWhitespace())
                continue;
            out += reader.text();
            break;
        // Comments, processing instructions and other tokens are ignored and leave justOpened as
        // it was.
        default:
            continue;
        }
        justOpened = false;
    }
    // A parse error becomes the result, so the comparison fails and shows why.
    if (reader.hasError())
        return QStringLiteral("not XML: ") + reader.errorString();
    return out;
}

QByteArray base64(const QByteArray &bytes)
{
    return bytes.toBase64();
}

// Text that compresses poorly, so that the compressed table spans several
// input blocks.
QByteArray scrambledText(int size)
{
    QByteArray text;
    quint32 state = 1;
    while (text.size() < size) {
        // A linear congruential step; bits 16 and up pick one letter from a to z, giving text with
        // little repetition to compress.
        state = state * 1103515245u + 12345u;
        text += char('a' + (state >> 16) % 26);
    }
    return text;
}

// The smallest table used here, whose 'defaults' subdocument holds an empty Defaults element;
// several tests share it.
const QByteArray defaultsKit = XarWriter::toc("<defaults><Defaults/></defaults>");

// A subdocument `name` of `count` elements with 1000 characters of text each.
XarWriter &appendLargeSubdocument(XarWriter &writer, const QByteArray &name, qint64 count)
{
    writer.appendToc('<' + name + '>');
    // The Key element is appended count times, so one call yields count × 1000 characters of text.
    writer.appendToc("<Key>" + QByteArray(1000, 'x') + "</Key>", count);
    return writer.appendToc("</" + name + '>');
}

// An archive that opened holds the subdocument "defaults" with an empty
// "Defaults" element; one that did not gives nothing.
void expectEmptyDefaults(XarLight &archive, bool opens)
{
    QString text;
    // Extraction succeeds exactly when the archive opened.
    QCOMPARE(archive.extractSubdocument(QStringLiteral("defaults"), text), opens);
    if (opens)
        QCOMPARE(compact(text), QStringLiteral("<Defaults/>"));
    archive.close();
}

} // namespace

class TestXarLight : public QObject
{
    Q_OBJECT

private slots:
    void extract_data();
    void extract();
    void extractedTextIsIndentedWithoutDeclaration();
    void open_data();
    void open();
    void entitiesAreNotLoaded_data();
    void entitiesAreNotLoaded();
    void keptDataIsCapped_data();
    void keptDataIsCapped();
    void lifecycle();

private:
    QString writeArchive(const XarWriter &writer);

    // Holds every written archive and the files of the entity test; it is removed with the test
    // object.
    QTemporaryDir m_dir;
    // Counter that gives each written archive its own name, kit1.xar, kit2.xar and so on, so rows
    // never overwrite each other's files.
    int m_archives = 0;
};

QString TestXarLight::writeArchive(const XarWriter &writer)
{
    const QString path = m_dir.filePath(QStringLiteral("kit%1.xar").arg(++m_archives));
    // A file that cannot be written stops the whole run rather than failing one row.
    if (!writer.write(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestXarLight::extract_data()
{
    QTest::addColumn<QByteArray>("subdocuments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // null: no such subdocument

    // Extraction writes siblings and attributes in reverse order, decodes entities such as &amp;
    // and drops indentation, as the expected text shows.
    QTest::newRow("defaults kit, children and attributes reversed")
        << QByteArray("<defaults>\n"
                      "  <Defaults>\n"
                      "    <Hardware>v820/v9135z</Hardware>\n"
                      "    <Version>4.4.0</Version>\n"
                      "    <TamarinReg>\n"
                      "      <Namespace name=\"Display\">\n"
                      "        <NodeDir name=\"root\" favorite=\"true\">\n"
                      "          <NodeKey name=\"useSplash\">\n"
                      "            <NodeParam name=\"value\">1</NodeParam>\n"
                      "            <NodeParam name=\"type\">bool</NodeParam>\n"
                      "          </NodeKey>\n"
                      "          <NodeDescription lang=\"en_US\">Screen &amp; splash</NodeDescription>\n"
                      "        </NodeDir>\n"
                      "      </Namespace>\n"
                      "    </TamarinReg>\n"
                      "  </Defaults>\n"
                      "</defaults>\n")
        << "defaults"
        << "<Defaults><TamarinReg><Namespace name=\"Display\"><NodeDir favorite=\"true\" name=\"root\">"
           "<NodeDescription lang=\"en_US\">Screen & splash</NodeDescription>"
           "<NodeKey name=\"useSplash\"><NodeParam name=\"type\">bool</NodeParam>"
           "<NodeParam name=\"value\">1</NodeParam></NodeKey></NodeDir></Namespace></TamarinReg>"
           "<Version>4.4.0</Version><Hardware>v820/v9135z</Hardware></Defaults>";
    QTest::newRow("siblings A then B come out B then A")
        << QByteArray("<defaults><A/><B/></defaults>") << "defaults" << "<B/><A/>";
    QTest::newRow("attributes reversed")
        << QByteArray("<defaults><e a=\"1\" b=\"2\" c=\"3\"/></defaults>") << "defaults" << "<e c=\"3\" b=\"2\" a=\"1\"/>";
    // A subdocument may be named by its subdoc_name attribute instead of its tag. That attribute
    // is not written out, and the tag name then no longer finds the subdocument.
    QTest::newRow("named by subdoc_name")
        << QByteArray("<subdoc subdoc_name=\"defaults\" other=\"x\"><A/></subdoc>") << "defaults" << "<A/>";
    QTest::newRow("subdoc_name hides the element name")
        << QByteArray("<subdoc subdoc_name=\"defaults\"><A/></subdoc>") << "subdoc" << QString();
    QTest::newRow("name matched exactly")
        << QByteArray("<defaults><A/></defaults>") << "Defaults" << QString();
    // Only the first subdocument of a name is kept. A later one is skipped, and subdocuments after
    // it are still found.
    QTest::newRow("second subdocument of a name read past, first kept")
        << QByteArray("<defaults><First/></defaults><defaults><Second><Deep/></Second></defaults>") << "defaults"
        << "<First/>";
    QTest::newRow("subdocument after a duplicate still kept")
        << QByteArray("<defaults><First/></defaults><defaults><Second/></defaults><other><O/></other>") << "other"
        << "<O/>";
    QTest::newRow("empty subdocument")
        << QByteArray("<defaults/>") << "defaults" << "";
    QTest::newRow("no subdocuments")
        << QByteArray() << "defaults" << QString();
    // Only the last run of text in an element is kept; the comment splits 'one' from 'two'.
    QTest::newRow("last text node wins")
        << QByteArray("<defaults><e>one<!-- c -->two</e></defaults>") << "defaults" << "<e>two</e>";
    // Text before the first child stays before the children, which are reversed like all siblings.
    QTest::newRow("text before children kept exactly")
        << QByteArray("<defaults><m>text<e>inner<c/></e><d/></m><after><a/></after></defaults>") << "defaults"
        << "<after><a/></after><m>text<d/><e>inner<c/></e></m>";
    // Text directly inside the subdocument element is dropped, and only its children are written.
    QTest::newRow("own text of the subdocument not written")
        << QByteArray("<defaults>loose<e/></defaults>") << "defaults" << "<e/>";
    QTest::newRow("escaped text and attributes round trip")
        << QByteArray("<defaults><e a=\"&lt;&amp;&quot;\">1 &lt; 2 &amp;&amp; 3 &gt; 2</e></defaults>") << "defaults"
        << "<e a=\"<&\"\">1 < 2 && 3 > 2</e>";
    QTest::newRow("CDATA and character references are text")
        << QByteArray("<defaults><c><![CDATA[<raw>]]></c><r>caf&#233;</r></defaults>") << "defaults"
        << "<r>caf\u00e9</r><c><raw></c>";
    QTest::newRow("prefixes kept")
        << QByteArray("<defaults><p:e xmlns:p=\"urn:p\" p:a=\"1\"/></defaults>") << "defaults"
        << "<p:e p:a=\"1\" xmlns:p=\"urn:p\"/>";
    QTest::newRow("non-Latin-1 text of other elements stays text")
        << QByteArray("<defaults><value>\xe6\x97\xa5\xe6\x9c\xac</value></defaults>") << "defaults"
        << "<value>\u65e5\u672c</value>";
    // A name element with enctype base64 is written decoded when its bytes are UTF-8 text within
    // printable Latin-1, and enctype is then dropped.
    QTest::newRow("Base64 name decoded")
        << "<defaults><name enctype=\"base64\">" + base64("plain.txt") + "</name></defaults>" << "defaults"
        << "<name>plain.txt</name>";
    // Only name elements that carry enctype are decoded: the later name directly under defaults
    // keeps its Base64 text.
    QTest::newRow("Base64 name after closed siblings and inside another element")
        << "<defaults><a/><file><b><c/></b><name enctype=\"base64\">" + base64("plain.txt")
               + "</name></file><name>" + base64("plain.txt") + "</name></defaults>"
        << "defaults" << "<name>" + QString::fromLatin1(base64("plain.txt")) + "</name><file><name>plain.txt</name><b><c/></b></file><a/>";
    // Line breaks inside Base64 text are ignored when decoding.
    QTest::newRow("Base64 name wrapped over lines")
        << QByteArray("<defaults><name enctype=\"base64\">cGxh\naW4u\ndHh0</name></defaults>") << "defaults"
        << "<name>plain.txt</name>";
    QTest::newRow("Base64 name of Latin-1 text decoded")
        << "<defaults><name enctype=\"base64\">" + base64("caf\xc3\xa9") + "</name></defaults>" << "defaults"
        << "<name>caf\u00e9</name>";
    QTest::newRow("Base64 name beyond Latin-1 stays Base64")
        << "<defaults><name enctype=\"base64\">" + base64("\xe6\x97\xa5.txt") + "</name></defaults>" << "defaults"
        << QString::fromLatin1("<name enctype=\"base64\">" + base64("\xe6\x97\xa5.txt") + "</name>");
    // A plain name with characters beyond Latin-1 is re-encoded as Base64 and gains enctype after
    // its existing attribute.
    QTest::newRow("plain name beyond Latin-1 becomes Base64")
        << QByteArray("<defaults><name id=\"1\">\xe6\x97\xa5</name></defaults>") << "defaults"
        << QString::fromLatin1("<name id=\"1\" enctype=\"base64\">" + base64("\xe6\x97\xa5") + "</name>");
    QTest::newRow("Base64 name of invalid UTF-8 keeps its bytes")
        << "<defaults><name enctype=\"base64\">" + base64("\xff\xfe.bin") + "</name></defaults>" << "defaults"
        << QString::fromLatin1("<name enctype=\"base64\">" + base64("\xff\xfe.bin") + "</name>");
    QTest::newRow("Base64 name of a control character stays Base64")
        << "<defaults><name enctype=\"base64\">" + base64("a\x01z") + "</name></defaults>" << "defaults"
        << QString::fromLatin1("<name enctype=\"base64\">" + base64("a\x01z") + "</name>");
    // A name with any other enctype has it replaced, so exactly one enctype attribute remains.
    QTest::newRow("name with another enctype gets one enctype")
        << QByteArray("<defaults><name enctype=\"hex\">\xe6\x97\xa5</name></defaults>") << "defaults"
        << QString::fromLatin1("<name enctype=\"base64\">" + base64("\xe6\x97\xa5") + "</name>");
    QTest::newRow("enctype of other elements kept as it is")
        << QByteArray("<defaults><value enctype=\"base64\">aGk=</value></defaults>") << "defaults"
        << "<value enctype=\"base64\">aGk=</value>";
}

void TestXarLight::extract()
{
    QFETCH(QByteArray, subdocuments);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    // Each row's subdocuments go into one table next to a single file entry.
    XarLight archive(writeArchive(XarWriter(XarWriter::toc(subdocuments, "<file id=\"1\"><name>a</name></file>"))));
    QVERIFY(archive.open());
    // The preset value checks that a failed extraction leaves the text untouched.
    QString text = QStringLiteral("untouched");
    QCOMPARE(archive.extractSubdocument(name, text), !expected.isNull());
    if (expected.isNull())
        QCOMPARE(text, QStringLiteral("untouched"));
    else
        QCOMPARE(compact(text), expected);
    archive.close();
}

void TestXarLight::extractedTextIsIndentedWithoutDeclaration()
{
    XarLight archive(writeArchive(XarWriter(XarWriter::toc("<defaults><A><B>t</B></A></defaults>"))));
    QVERIFY(archive.open());
    QString text;
    QVERIFY(archive.extractSubdocument(QStringLiteral("defaults"), text));
    QVERIFY2(!text.contains(QLatin1String("<?xml")), qPrintable(text));
    // Children are indented: the line after <A> starts with at least one space.
    QVERIFY2(text.contains(QLatin1String("<A>\n ")), qPrintable(text));
}

void TestXarLight::open_data()
{
    QTest::addColumn<XarWriter>("writer");
    QTest::addColumn<bool>("opens");

    const XarWriter kit(defaultsKit);
    // The length of the compressed table, used to aim a corruption at its middle and to set a
    // length one byte short.
    const qint64 compressedLength = kit.compressedToc().size();

    QTest::newRow("kit") << kit << true;
    // Accepted variations are extra bytes after the table, a longer header, a header size field
    // below 28, and a compressed length beyond the file when the table itself is whole.
    QTest::newRow("heap after the table") << XarWriter(kit).setHeap(QByteArray(5000, '\x5a')) << true;
    QTest::newRow("header longer than 28 bytes") << XarWriter(kit).setHeaderSize(64) << true;
    QTest::newRow("header size field below 28") << XarWriter(kit).setHeaderSizeField(4) << true;
    QTest::newRow("compressed length past end of file, table complete")
        << XarWriter(kit).setCompressedLengthField(quint64(1) << 62) << true;
    QTest::newRow("table larger than one input block")
        << XarWriter(XarWriter::toc("<defaults><Defaults/></defaults>", scrambledText(100000))) << true;

    // Refused are a missing header, a wrong magic number, a header one byte short of 28, and
    // header sizes that point past the file or into the table.
    QTest::newRow("empty file") << XarWriter(kit).truncate(0) << false;
    QTest::newRow("wrong magic") << XarWriter(kit).setMagic(0x78617222) << false;
    QTest::newRow("header cut short") << XarWriter(kit).truncate(27) << false;
    QTest::newRow("header size past end of file") << XarWriter(kit).setHeaderSizeField(60000) << false;
    QTest::newRow("header size past the table") << XarWriter(kit).setHeaderSizeField(40) << false;
    // Reading one compressed byte more than the header allows would let the
    // stream finish.
    QTest::newRow("compressed length one byte short")
        << XarWriter(kit).setCompressedLengthField(quint64(compressedLength - 1)) << false;
    // A zero compressed length gives the decompressor no input.
    QTest::newRow("compressed length zero") << XarWriter(kit).setCompressedLengthField(0) << false;
    QTest::newRow("table cut short") << XarWriter(kit).truncate(-20) << false;
    QTest::newRow("table cut short, compressed length past end of file")
        << XarWriter(kit).truncate(-20).setCompressedLengthField(quint64(1) << 62) << false;
    // The whole document comes out before the stream's checksum is read: the
    // checksum still has to match.
    QTest::newRow("stream checksum cut off") << XarWriter(kit).truncate(-4) << false;
    // Corrupting the zlib header, a byte in the middle, or the last byte (part of the stream
    // checksum) each makes open fail.
    QTest::newRow("corrupt zlib header") << XarWriter(kit).corruptCompressedByte(0) << false;
    QTest::newRow("corrupt deflate data") << XarWriter(kit).corruptCompressedByte(compressedLength / 2) << false;
    QTest::newRow("corrupt stream checksum") << XarWriter(kit).corruptCompressedByte(-1) << false;
    // Tables that are empty, not XML, not well-formed, followed by more content, or using an
    // undeclared prefix are refused.
    QTest::newRow("empty table of contents") << XarWriter(QByteArray()) << false;
    QTest::newRow("table of contents not XML") << XarWriter("xar!xar!") << false;
    QTest::newRow("table of contents not well-formed")
        << XarWriter("<xar><defaults><Defaults></defaults><toc/></xar>") << false;
    QTest::newRow("malformed inside the toc element")
        << XarWriter("<xar><defaults><Defaults/></defaults><toc><file></toc></xar>") << false;
    QTest::newRow("content after the document") << XarWriter(defaultsKit + "<xar/>") << false;
    QTest::newRow("undeclared namespace prefix")
        << XarWriter("<xar><defaults><p:Defaults/></defaults><toc/></xar>") << false;
}

void TestXarLight::open()
{
    QFETCH(XarWriter, writer);
    QFETCH(bool, opens);

    XarLight archive(writeArchive(writer));
    // isOpen must agree with open's result.
    QCOMPARE(archive.open(), opens);
    QCOMPARE(archive.isOpen(), opens);
    expectEmptyDefaults(archive, opens);
}

void TestXarLight::entitiesAreNotLoaded_data()
{
    // @TEXT@ and @DTD@ stand for the URLs of two local files.
    QTest::addColumn<QByteArray>("toc");
    QTest::addColumn<bool>("opens");

    // External entities, external parameter entities and external DTDs leave the archive openable.
    // None of their text reaches Defaults, which must still compact to <Defaults/>.
    QTest::newRow("external entity")
        << QByteArray("<!DOCTYPE xar [<!ENTITY secret SYSTEM \"@TEXT@\">]>"
                      "<xar><defaults><Defaults>&secret;</Defaults></defaults><toc/></xar>")
        << true;
    QTest::newRow("external parameter entity")
        << QByteArray("<!DOCTYPE xar [<!ENTITY % secret SYSTEM \"@DTD@\"> %secret;]>"
                      "<xar><defaults><Defaults/></defaults><toc/></xar>")
        << true;
    QTest::newRow("external DTD")
        << QByteArray("<!DOCTYPE xar SYSTEM \"@DTD@\">"
                      "<xar><defaults><Defaults/></defaults><toc/></xar>")
        << true;
    // An internal entity is not expanded either, so the reference leaves no text.
    QTest::newRow("internal entity not expanded")
        << QByteArray("<!DOCTYPE xar [<!ENTITY a \"leaked\">]>"
                      "<xar><defaults><Defaults>&a;</Defaults></defaults><toc/></xar>")
        << true;
    // Entities nesting eight to a level, 8 × 8 × 8 = 512 references to 'a' at the fourth level,
    // make open fail.
    QTest::newRow("nested entities refused")
        << QByteArray("<!DOCTYPE xar [<!ENTITY a \"leaked\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                      "<xar><defaults><Defaults>&d;</Defaults></defaults><toc/></xar>")
        << false;
}

void TestXarLight::entitiesAreNotLoaded()
{
    QFETCH(QByteArray, toc);
    QFETCH(bool, opens);

    // Read, either file would show in the extracted text.
    const auto secretUrl = [this](const QString &name, const QByteArray &content) {
        QFile secret(m_dir.filePath(name));
        // A file that cannot be written stops the run, since the row would otherwise prove
        // nothing.
        if (!secret.open(QIODevice::WriteOnly) || secret.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(secret.fileName()));
        // The file's URL, percent-encoded, replaces the marker in the DOCTYPE.
        return QUrl::fromLocalFile(secret.fileName()).toEncoded();
    };
    toc.replace("@TEXT@", secretUrl(QStringLiteral("secret.txt"), "leaked"));
    toc.replace("@DTD@", secretUrl(QStringLiteral("secret.dtd"),
                                   "<!ENTITY a \"leaked\"><!ATTLIST Defaults leak CDATA \"leaked\">"));

    XarLight archive(writeArchive(XarWriter(toc)));
    QCOMPARE(archive.open(), opens);
    expectEmptyDefaults(archive, opens);
}

void TestXarLight::keptDataIsCapped_data()
{
    QTest::addColumn<XarWriter>("writer");
    QTest::addColumn<bool>("opens");

    // 70 000 elements of 1000 characters: more than 64 MiB of text, yet a
    // small archive.
    XarWriter oneOver;
    oneOver.appendToc("<xar>");
    // 70 000 × 1000 = 70 000 000 characters, above 64 MiB (67 108 864).
    appendLargeSubdocument(oneOver, "defaults", 70000).appendToc("<toc/></xar>");
    QTest::newRow("one subdocument over the cap") << oneOver << false;

    XarWriter togetherOver;
    togetherOver.appendToc("<xar>");
    // Each subdocument of 35 000 elements is under the cap alone, but together their 70 000 000
    // characters exceed it, so the cap counts all kept subdocuments.
    appendLargeSubdocument(togetherOver, "defaults", 35000);
    appendLargeSubdocument(togetherOver, "more", 35000).appendToc("<toc/></xar>");
    QTest::newRow("subdocuments over the cap together") << togetherOver << false;

    // Four bytes of XML each, yet every element kept costs far more memory.
    XarWriter manyElements;
    // A million empty elements, about 4 MB of XML, refused for what keeping them would cost.
    manyElements.appendToc("<xar><defaults>").appendToc("<e/>", 1000000).appendToc("</defaults><toc/></xar>");
    QTest::newRow("many empty elements over the cap") << manyElements << false;

    // A duplicate is read past, so it costs nothing.
    XarWriter duplicateOver;
    // The first defaults is kept, and the large one after it is a duplicate.
    duplicateOver.appendToc("<xar><defaults><Defaults/></defaults>");
    appendLargeSubdocument(duplicateOver, "defaults", 70000).appendToc("<toc/></xar>");
    QTest::newRow("duplicate subdocument over the cap") << duplicateOver << true;

    // About 100 MB inflated: the table is read past, not kept.
    XarWriter largeToc;
    // 1 500 000 file entries in the table; open still succeeds because the toc element is read
    // past, not kept.
    largeToc.appendToc("<xar><defaults><Defaults/></defaults><toc>")
        .appendToc("<file id=\"1\"><name>kit.bin</name><data><length>1</length></data></file>", 1500000)
        .appendToc("</toc></xar>");
    QTest::newRow("large toc after the subdocuments") << largeToc << true;
}

void TestXarLight::keptDataIsCapped()
{
    QFETCH(XarWriter, writer);
    QFETCH(bool, opens);

    XarLight archive(writeArchive(writer));
    // Each row's archive either opens with an empty Defaults, or fails to open and then extracts
    // nothing.
    QCOMPARE(archive.open(), opens);
    expectEmptyDefaults(archive, opens);
}

void TestXarLight::lifecycle()
{
    const QString path = writeArchive(XarWriter(defaultsKit));
    XarLight archive(path);
    QString text;
    // Extraction before open fails.
    QVERIFY(!archive.extractSubdocument(QStringLiteral("defaults"), text));

    QVERIFY(archive.open());
    QVERIFY(archive.extractSubdocument(QStringLiteral("defaults"), text));
    archive.close();
    QVERIFY(!archive.isOpen());
    QVERIFY(!archive.extractSubdocument(QStringLiteral("defaults"), text));

    // A failed open leaves nothing of the archive read before.
    QVERIFY(archive.open());
    // While the archive is still open, its file is overwritten with a wrong magic number and then
    // reopened.
    QVERIFY(XarWriter(defaultsKit).setMagic(0).write(path));
    QVERIFY(!archive.open());
    QVERIFY(!archive.isOpen());
    QVERIFY(!archive.extractSubdocument(QStringLiteral("defaults"), text));

    // A file that does not exist neither opens nor counts as open.
    XarLight missing(m_dir.filePath(QStringLiteral("missing.xar")));
    QVERIFY(!missing.open());
    QVERIFY(!missing.isOpen());
}

QTEST_GUILESS_MAIN(TestXarLight)
#include "tst_xarlight.moc"
