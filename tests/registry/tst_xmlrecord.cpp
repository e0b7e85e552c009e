// Records of XML documents, the form in which the built-in defaults are
// kept: a replay builds the registry that reading the XML builds, for every
// built-in file and the records the build made of them; a damaged record is
// refused before a handler sees anything; the loader prefers a record and
// reads the XML when there is none or it is refused.
#include <defaultsetresources.h>
#include <internal/defaultxmlhandler.h>
#include <internal/xmlattributes.h>
#include <internal/xmlhandler.h>
#include <internal/xmlreader.h>
#include <internal/xmlrecord.h>
#include <tamarin.h>

#include "registrydump.h"

#include <QBuffer>
#include <QDirIterator>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

namespace {

constexpr quint32 version500 = 0x400;

// Counts every event it is handed.
class EventCount final : public XmlHandler
{
public:
    void startElement(const QString &, const XmlAttributes &) override { ++events; }
    void endElement(const QString &) override { ++events; }
    void characters(const QString &) override { ++events; }
    int events = 0;
};

QByteArray recordOf(const QByteArray &document)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    return XmlRecord::record(&buffer);
}

// The registry a document builds in a configuration, read as XML or replayed
// from a record.
QStringList built(const QByteArray &document, const QByteArray &record, const QString &config)
{
    Registry registry;
    registry.setPlatform(Platform(), config);
    DefaultXmlHandler handler(&registry);
    try {
        if (record.isNull())
            XmlReader::read(document, handler);
        else if (!XmlRecord::replay(record, handler))
            return {QStringLiteral("refused")};
    } catch (const Error &error) {
        return {QStringLiteral("error ") + error.message()};
    }
    QStringList lines;
    dump(registry.top(), lines);
    return lines;
}

const QByteArray smallDocument = R"(<TamarinReg><Namespace name="t"><NodeDir name="root" favorite="true">
  <NodeDescription>Top &amp; more</NodeDescription><NodeDescription lang="de_DE">Oben</NodeDescription>
  <NodeKey name="mode"><NodeParam name="value"> dhcp </NodeParam><NodeParam name="regexp">(dhcp|static)</NodeParam></NodeKey>
  <NodeKey name="roro" config="roro"><NodeParam name="value">1</NodeParam></NodeKey>
</NodeDir></Namespace></TamarinReg>)";

} // namespace

class TestXmlRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initDefaultSets();
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.*.warning=false"));
    }

    void cleanup() { DescriptionLanguages::setKept({}); }

    // Every built-in file, recorded here and as the build recorded it, in
    // both configurations, with the editor's languages kept and without.
    void builtInFilesReplayAsTheyRead_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("en_US alone") << QStringList{};
        QTest::newRow("the editor's languages") << QStringList{"de_DE", "fr_FR"};
    }

    void builtInFilesReplayAsTheyRead()
    {
        QFETCH(QStringList, languages);
        DescriptionLanguages::setKept(languages);
        int compared = 0;
        QDirIterator files(QStringLiteral(":/"), {QStringLiteral("default.xml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile xml(path);
            QVERIFY(xml.open(QIODevice::ReadOnly));
            const QByteArray document = xml.readAll();
            QFile recorded(path.chopped(3) + QStringLiteral("record"));
            QVERIFY2(recorded.open(QIODevice::ReadOnly), qPrintable(recorded.fileName()));
            const QByteArray buildRecord = recorded.readAll();
            QCOMPARE(buildRecord, recordOf(document));
            for (const QString &config : {QStringLiteral("standard"), QStringLiteral("roro")}) {
                const QStringList read = built(document, QByteArray(), config);
                QVERIFY(read.size() > 1);
                QCOMPARE(built(document, buildRecord, config), read);
            }
            ++compared;
        }
        QVERIFY(compared > 250);
    }

    void documentsReplayAsTheyRead_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("descriptions, parameters, configurations") << smallDocument;
        QTest::newRow("entities, CDATA, character references")
            << QByteArray("<!DOCTYPE t [<!ENTITY e \"entity text\">]><TamarinReg><Namespace name=\"t\">"
                          "<NodeDir name=\"root\"><NodeKey name=\"k\"><NodeParam name=\"value\">&e;<![CDATA[<raw>]]>&#233;"
                          "</NodeParam></NodeKey></NodeDir></Namespace></TamarinReg>");
        QTest::newRow("a refusal from the handler: a directory without a name")
            << QByteArray("<TamarinReg><Namespace name=\"t\"><NodeDir name=\"root\"><NodeDir/></NodeDir></Namespace></TamarinReg>");
    }

    void documentsReplayAsTheyRead()
    {
        QFETCH(QByteArray, document);
        DescriptionLanguages::setKept({QStringLiteral("de_DE")});
        const QByteArray record = recordOf(document);
        QVERIFY(!record.isEmpty());
        QCOMPARE(built(document, record, QStringLiteral("standard")), built(document, QByteArray(), QStringLiteral("standard")));
    }

    void malformedDocumentsHaveNoRecord()
    {
        QVERIFY(recordOf("<a><b></a>").isEmpty());
        QVERIFY(recordOf("").isEmpty());
    }

    // Every cut of a record, and a record changed in the places that hold
    // indexes and lengths, is refused whole.
    void damagedRecordsAreRefusedWhole()
    {
        const QByteArray record = recordOf(smallDocument);
        QVERIFY(!record.isEmpty());
        const auto refused = [](const QByteArray &damaged) {
            EventCount count;
            const bool replayed = XmlRecord::replay(damaged, count);
            return !replayed && count.events == 0;
        };
        for (qsizetype size = 0; size < record.size(); ++size)
            QVERIFY2(refused(record.left(size)), qPrintable(QString::number(size)));
        QVERIFY(refused(record + '\0'));
        QByteArray otherVersion = record;
        otherVersion[4] = '\x7f';
        QVERIFY(refused(otherVersion));
        // Each byte in turn set to 0xff: an index past the names, a length
        // past the end, an unknown kind; or, where it is text, a record
        // that still replays.
        int refusals = 0;
        for (qsizetype at = 0; at < record.size(); ++at) {
            QByteArray damaged = record;
            if (damaged[at] == '\xff')
                continue;
            damaged[at] = '\xff';
            EventCount count;
            if (!XmlRecord::replay(damaged, count)) {
                QCOMPARE(count.events, 0);
                ++refusals;
            }
        }
        QVERIFY(refusals > 0);
    }

    // The loader replays a set's record when there is one, and reads the XML
    // when there is none or it is refused.
    void loaderPrefersTheRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("expected");
        const QByteArray recorded = recordOf(R"(<TamarinReg><Namespace name="t"><NodeDir name="root"><NodeDir name="Display">
            <NodeKey name="depth"><NodeParam name="value">32</NodeParam></NodeKey></NodeDir></NodeDir></Namespace></TamarinReg>)");
        QTest::newRow("record") << recorded << "32";
        QTest::newRow("no record") << QByteArray() << "16";
        QTest::newRow("damaged record") << recorded.chopped(1) << "16";
    }

    void loaderPrefersTheRecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, expected);
        QTemporaryDir directory;
        const QString component = directory.filePath(QStringLiteral("defaults_tessera500/Display/"));
        QVERIFY(QDir().mkpath(component));
        QFile xml(component + QStringLiteral("default.xml"));
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write(R"(<TamarinReg><Namespace name="t"><NodeDir name="root"><NodeDir name="Display">
            <NodeKey name="depth"><NodeParam name="value">16</NodeParam></NodeKey></NodeDir></NodeDir></Namespace></TamarinReg>)");
        xml.close();
        if (!record.isNull()) {
            QFile recordFile(component + QStringLiteral("default.record"));
            QVERIFY(recordFile.open(QIODevice::WriteOnly));
            recordFile.write(record);
        }
        const QString builtIn = DefaultSets::location();
        DefaultSets::setLocation(directory.path() + QLatin1Char('/'));
        Registry registry;
        registry.setPlatform(Platform(version500), QStringLiteral("standard"));
        DefaultSets::setLocation(builtIn);
        const auto *depth = dynamic_cast<const NodeKey *>(registry.node(NodePath(QStringLiteral("root/Display/depth"))));
        QVERIFY(depth);
        QCOMPARE(depth->defaultValue(), expected);
    }
};

QTEST_GUILESS_MAIN(TestXmlRecord)
#include "tst_xmlrecord.moc"
