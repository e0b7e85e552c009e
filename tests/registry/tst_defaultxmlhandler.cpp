/*
 * Tests DefaultXmlHandler reading defaults XML into a Registry. load feeds a document through
 * XmlReader::read into a handler bound to the registry, and defaults wraps a body in the
 * TamarinReg, Namespace and root NodeDir envelope. The cases check config filtering against
 * registry.config(), parameter parsing and text assembly, favourite flags, and description choice
 * by config and language. They also cover merging two files through loadDefaults, errors that keep
 * nodes built before them, replay of recorded XmlEvents and "{UUID}" template dirs. Some cases set
 * the static kept-languages list and reset it afterwards.
 */
#include <internal/defaultxmlhandler.h>
#include <internal/xmlevents.h>
#include <internal/xmlreader.h>
#include <tamarin.h>

#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

namespace {

QByteArray defaults(const QByteArray &body)
{
    // Every body lands under the dir root, so test paths start with "root/".
    return "<TamarinReg><Namespace name=\"test\"><NodeDir name=\"root\">" + body + "</NodeDir></Namespace></TamarinReg>";
}

void load(Registry &registry, const QByteArray &document)
{
    // The handler lives only for this call; the nodes it builds stay in the registry.
    DefaultXmlHandler handler(&registry);
    XmlReader::read(document, handler);
}

NodeKey *keyAt(const Registry &registry, const QString &path)
{
    // Gives null both for a missing node and for a node that is not a key, so tests can check
    // presence with bool(key).
    return dynamic_cast<NodeKey *>(registry.node(NodePath(path)));
}

} // namespace

class TestDefaultXmlHandler : public QObject
{
    Q_OBJECT

private slots:
    void configFiltering_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expectedDefault"); // null: the key does not exist

        // Two value parameters: the later one, marked roro, overrides the first only when the
        // registry's config is roro.
        const QByteArray overriding = "<NodeKey name=\"splash\"><NodeParam name=\"value\">1</NodeParam>"
                                      "<NodeParam name=\"value\" config=\"roro\">0</NodeParam></NodeKey>";
        QTest::newRow("later roro value, standard") << overriding << "standard" << "root/splash" << "1";
        QTest::newRow("later roro value, roro") << overriding << "roro" << "root/splash" << "0";

        // A key marked standard is left out in roro, and its later sibling must still land in the
        // same dir.
        const QByteArray standardOnly = "<NodeDir name=\"d\"><NodeKey name=\"k\" config=\"standard\">"
                                        "<NodeParam name=\"value\">s</NodeParam></NodeKey>"
                                        "<NodeKey name=\"after\"><NodeParam name=\"value\">a</NodeParam></NodeKey></NodeDir>";
        QTest::newRow("standard key skipped in roro") << standardOnly << "roro" << "root/d/k" << QString();
        QTest::newRow("sibling after a skipped key stays in place") << standardOnly << "roro" << "root/d/after" << "a";
        QTest::newRow("standard key kept in standard") << standardOnly << "standard" << "root/d/k" << "s";

        // The dir's roro config is inherited by everything inside it; an empty config on the
        // parameter does not undo that.
        const QByteArray inherited = "<NodeDir name=\"Locked\" config=\"roro\"><NodeKey name=\"k\">"
                                     "<NodeParam name=\"value\" config=\"\">inner</NodeParam></NodeKey></NodeDir>";
        QTest::newRow("inherited config applies") << inherited << "roro" << "root/Locked/k" << "inner";
        QTest::newRow("inherited config filters") << inherited << "standard" << "root/Locked/k" << QString();

        // A config on an element the handler ignores still filters its content, while the element
        // adds no node, so k lands directly under root.
        const QByteArray unknownElement = "<Group config=\"roro\"><NodeKey name=\"k\"><NodeParam name=\"value\">x"
                                          "</NodeParam></NodeKey></Group>";
        QTest::newRow("config of an ignored element counts") << unknownElement << "standard" << "root/k" << QString();
        QTest::newRow("ignored element itself is transparent") << unknownElement << "roro" << "root/k" << "x";
    }

    void configFiltering()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, config);
        QFETCH(QString, path);
        QFETCH(QString, expectedDefault);

        Registry registry;
        // The second argument sets the config that elements are filtered against.
        registry.setPlatform(Platform(), config);
        QCOMPARE(registry.config(), config);
        load(registry, defaults(body));
        NodeKey *key = keyAt(registry, path);
        // The key exists exactly when a default is expected; a null expectedDefault means it was
        // filtered out.
        QCOMPARE(bool(key), !expectedDefault.isNull());
        if (key)
            QCOMPARE(key->defaultValue(), expectedDefault);
    }

    void parametersAndTexts()
    {
        Registry registry;
        // Covers a key with no parameters, an empty regexp element, padded default text, entities,
        // and text split by CDATA.
        load(registry, defaults("<NodeKey name=\"plain\"/>"
                                "<NodeKey name=\"k\"><NodeParam name=\"regexp\"/><NodeParam name=\"type\">String"
                                "</NodeParam><NodeParam name=\"default\">  spaced\n </NodeParam></NodeKey>"
                                "<NodeKey name=\"none\"><NodeParam name=\"value\">&lt;None&gt;</NodeParam></NodeKey>"
                                "<NodeKey name=\"pieces\"><NodeParam name=\"value\">a<![CDATA[<b>]]>&amp;c</NodeParam>"
                                "</NodeKey>"));
        NodeKey *plain = keyAt(registry, "root/plain");
        // A key with no value parameter still has a default, the empty string.
        QVERIFY(plain->hasDefault());
        QCOMPARE(plain->defaultValue(), QStringLiteral(""));
        NodeKey *k = keyAt(registry, "root/k");
        // An empty regexp element gives a null regexp, not an empty one.
        QVERIFY(k->regexp().isNull());
        QCOMPARE(k->valueType(), int(TypeString));
        // Leading and trailing whitespace, including the newline, is trimmed from "  spaced\n ".
        QCOMPARE(k->defaultValue(), QStringLiteral("spaced"));
        // With no value set, the key counts as default.
        QVERIFY(k->isDefault());
        QCOMPARE(keyAt(registry, "root/none")->defaultValue(), QStringLiteral("<None>"));
        // Text, CDATA and entity pieces are joined in order: "a", "<b>", "&c".
        QCOMPARE(keyAt(registry, "root/pieces")->defaultValue(), QStringLiteral("a<b>&c"));
        // Dirs built from defaults are marked as such.
        QVERIFY(static_cast<NodeDir *>(registry.node("root"))->isFromDefaults());
    }

    void unknownParameterNameWarns()
    {
        Registry registry;
        // ignoreMessage must come before the load that warns. The unknown parameter is skipped and
        // the default stays empty.
        QTest::ignoreMessage(QtWarningMsg, "unknown NodeParam name: \"colour\" for value: \"red\"");
        load(registry, defaults("<NodeKey name=\"k\"><NodeParam name=\"colour\">red</NodeParam></NodeKey>"));
        QCOMPARE(keyAt(registry, "root/k")->defaultValue(), QStringLiteral(""));
    }

    void favouriteMarks_data()
    {
        QTest::addColumn<QByteArray>("attribute");
        QTest::addColumn<QVariant>("flag");
        // Only the exact lowercase "true" gives true; any other text, even "TRUE", gives false,
        // and no attribute gives an invalid QVariant.
        QTest::newRow("true") << QByteArray(" favorite=\"true\"") << QVariant(true);
        QTest::newRow("false") << QByteArray(" favorite=\"false\"") << QVariant(false);
        QTest::newRow("capitals") << QByteArray(" favorite=\"TRUE\"") << QVariant(false);
        QTest::newRow("absent") << QByteArray() << QVariant();
    }

    void favouriteMarks()
    {
        QFETCH(QByteArray, attribute);
        QFETCH(QVariant, flag);
        Registry registry;
        // The same attribute goes on a dir and on a key inside it, so both node kinds are checked.
        load(registry, defaults("<NodeDir name=\"d\"" + attribute + "><NodeKey name=\"k\"" + attribute + "/></NodeDir>"));
        QCOMPARE(registry.node("root/d")->favoriteFlag(), flag);
        QCOMPARE(registry.node("root/d/k")->favoriteFlag(), flag);
    }

    void descriptions_data()
    {
        QTest::addColumn<QByteArray>("descriptions");
        QTest::addColumn<QString>("expected");

        // In roro a later plain description replaces a plain one. One marked standard is filtered
        // out, and a roro one beats a plain one whichever comes first. Descriptions with a lang
        // never serve as the plain description.
        QTest::newRow("first plain") << QByteArray("<NodeDescription>one</NodeDescription>") << "one";
        QTest::newRow("later plain replaces plain")
            << QByteArray("<NodeDescription>one</NodeDescription><NodeDescription>two</NodeDescription>") << "two";
        QTest::newRow("french never replaces")
            << QByteArray("<NodeDescription>one</NodeDescription><NodeDescription lang=\"fr_FR\">un</NodeDescription>")
            << "one";
        QTest::newRow("german alone is never taken")
            << QByteArray("<NodeDescription lang=\"de_DE\">eins</NodeDescription>") << "";
        QTest::newRow("standard never taken")
            << QByteArray("<NodeDescription>one</NodeDescription><NodeDescription config=\"standard\">s</NodeDescription>")
            << "one";
        QTest::newRow("roro replaces plain")
            << QByteArray("<NodeDescription>one</NodeDescription><NodeDescription config=\"roro\">r</NodeDescription>")
            << "r";
        QTest::newRow("plain keeps roro")
            << QByteArray("<NodeDescription config=\"roro\">r</NodeDescription><NodeDescription>one</NodeDescription>")
            << "r";
    }

    void descriptions()
    {
        QFETCH(QByteArray, descriptions);
        QFETCH(QString, expected);
        // In "roro" every description element applies; the choice is the table's.
        Registry registry;
        // roro lets roro-marked descriptions in and filters standard ones out.
        registry.setPlatform(Platform(), "roro");
        load(registry, defaults("<NodeKey name=\"k\">" + descriptions + "</NodeKey>"));
        QCOMPARE(QString(registry.node("root/k")->description()), expected);
    }

    // Descriptions follow the language asked for, else fall back to en_US;
    // only the kept languages are read at all.
    void descriptionLanguages_data()
    {
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QByteArray>("descriptions");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");

        // The unlabelled description sits between two languages, so order alone cannot pick it.
        const QByteArray three = "<NodeDescription lang=\"de_DE\">eins</NodeDescription>"
                                 "<NodeDescription>one</NodeDescription>"
                                 "<NodeDescription lang=\"fr_FR\">un</NodeDescription>";
        const QStringList both{"de_DE", "fr_FR"};
        QTest::newRow("german kept") << both << three << "de_DE" << "eins";
        QTest::newRow("french kept") << both << three << "fr_FR" << "un";
        QTest::newRow("english asked") << both << three << "en_US" << "one";
        QTest::newRow("no language asked") << both << three << "" << "one";
        QTest::newRow("language without descriptions falls back") << both << three << "it_IT" << "one";
        // de_DE is not kept, so its description is never read and the lookup falls back to the
        // unlabelled one.
        QTest::newRow("language not kept falls back") << QStringList{"fr_FR"} << three << "de_DE" << "one";
        QTest::newRow("nothing kept besides english") << QStringList() << three << "fr_FR" << "one";
        QTest::newRow("missing translation falls back")
            << both << QByteArray("<NodeDescription>one</NodeDescription><NodeDescription lang=\"fr_FR\">un</NodeDescription>")
            << "de_DE" << "one";
        // With no unlabelled description there is nothing to fall back to, and the result is
        // empty.
        QTest::newRow("no english to fall back to")
            << both << QByteArray("<NodeDescription lang=\"de_DE\">eins</NodeDescription>") << "fr_FR" << "";
        // A roro description in de_DE replaces the plain de_DE one and leaves the unlabelled text
        // for en_US.
        QTest::newRow("roro replaces plain in its language")
            << both
            << QByteArray("<NodeDescription>one</NodeDescription><NodeDescription lang=\"de_DE\">eins</NodeDescription>"
                          "<NodeDescription lang=\"de_DE\" config=\"roro\">gesperrt</NodeDescription>")
            << "de_DE" << "gesperrt";
        QTest::newRow("roro in one language leaves the other")
            << both
            << QByteArray("<NodeDescription>one</NodeDescription><NodeDescription lang=\"de_DE\">eins</NodeDescription>"
                          "<NodeDescription lang=\"de_DE\" config=\"roro\">gesperrt</NodeDescription>")
            << "en_US" << "one";
    }

    void descriptionLanguages()
    {
        QFETCH(QStringList, kept);
        QFETCH(QByteArray, descriptions);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // The kept list is static state: it must be set before the load, which is when it applies,
        // and reset so later tests start with nothing kept.
        DescriptionLanguages::setKept(kept);
        Registry registry;
        registry.setPlatform(Platform(), "roro");
        load(registry, defaults("<NodeKey name=\"k\">" + descriptions + "</NodeKey>"));
        DescriptionLanguages::setKept({});
        const NodeValue description = registry.node("root/k")->description(language);
        QCOMPARE(QString(description), expected);
        // A found description is either in the language asked for or the en_US fallback, which the
        // unlabelled description counts as.
        if (!expected.isEmpty())
            QVERIFY(description.lang() == language || description.lang() == QLatin1String("en_US"));
    }

    // The second file replaces the type and regexp. The default restarts empty because that
    // declaration has no value. The roro description from the first file survives, since a plain
    // description never replaces a roro one.
    void secondFileWinsButKeepsRoroDescription()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath("first.xml"), second = dir.filePath("second.xml");
        QFile a(first), b(second);
        QVERIFY(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
        a.write(defaults("<NodeKey name=\"k\"><NodeParam name=\"type\">number</NodeParam><NodeParam name=\"regexp\">"
                         "[0-9]</NodeParam><NodeParam name=\"value\">1</NodeParam>"
                         "<NodeDescription config=\"roro\">locked</NodeDescription></NodeKey>"));
        b.write(defaults("<NodeKey name=\"k\"><NodeParam name=\"type\">bool</NodeParam><NodeParam name=\"regexp\">"
                         "(0|1)</NodeParam><NodeDescription>plain</NodeDescription></NodeKey>"));
        a.close();
        b.close();

        Registry registry;
        registry.setPlatform(Platform(), "roro");
        // The empty first argument is passed the same way in every loadDefaults call here.
        registry.loadDefaults(QString(), first, Platform());
        registry.loadDefaults(QString(), second, Platform());
        NodeKey *key = keyAt(registry, "root/k");
        QCOMPARE(key->valueType(), int(TypeBool));
        QCOMPARE(key->regexp(), QStringLiteral("(0|1)"));
        QCOMPARE(key->defaultValue(), QStringLiteral("")); // restarts empty at each declaration
        QCOMPARE(QString(key->description()), QStringLiteral("locked"));
    }

    void errorsKeepWhatWasBuilt_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("message");

        // Each row has a node named "before" ahead of the fault, so tests can check that it
        // survives. The message names the enclosing node by its slash-prefixed path.
        QTest::newRow("dir without name") << defaults("<NodeKey name=\"before\"/><NodeDir><NodeKey name=\"x\"/></NodeDir>")
                                          << "in NodeDir /root, NodeDir without name!";
        QTest::newRow("key without name") << defaults("<NodeKey name=\"before\"/><NodeKey/>")
                                          << "in NodeDir /root, NodeKey without name!";
        QTest::newRow("param without name")
            << defaults("<NodeKey name=\"before\"/><NodeKey name=\"k\"><NodeParam>1</NodeParam></NodeKey>")
            << "in NodeKey /root/k, NodeParam without name!";
        // A tag left open makes the reader fail; the message gives the line and column on two
        // lines.
        QTest::newRow("not well formed")
            << QByteArray("<TamarinReg><Namespace name=\"t\"><NodeDir name=\"root\"><NodeKey name=\"before\"/>\n<oops>"
                          "</NodeDir>")
            << "Parse error at line 2, column 16:\nOpening and ending tag mismatch.";
    }

    void errorsKeepWhatWasBuilt()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QFile file(dir.filePath("broken.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
        file.close();

        Registry registry;
        // loadDefaults reports the error as a critical message quoting the file name and the
        // message, with the newline shown as a literal \n, which replace builds here.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Error with \"%1\" \"%2\"")
                                                           .arg(file.fileName(), QString(message).replace("\n", "\\n"))));
        registry.loadDefaults(QString(), file.fileName(), Platform());
        // What was built before the error stays in the registry.
        QCOMPARE(registry.exists("root/before"), int(Ok));
    }

    // Kept events replayed into a handler end as the read itself did: the
    // same error, after the same part of the document was applied.
    void replayedEventsEndAsTheRead_data() { errorsKeepWhatWasBuilt_data(); }

    void replayedEventsEndAsTheRead()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, message);
        XmlEvents events;
        // The events are recorded with no registry involved, so a parse error ends the record
        // where reading stopped.
        XmlReader::read(document, events);

        Registry registry;
        DefaultXmlHandler handler(&registry);
        QString thrown;
        // If replay throws nothing, thrown stays null and the comparison with the expected message
        // fails.
        try {
            events.replay(handler);
        } catch (const Error &error) {
            thrown = error.message();
        }
        QCOMPARE(thrown, message);
        QCOMPARE(registry.exists("root/before"), int(Ok));
    }

    void missingFileWarns()
    {
        Registry registry;
        QTest::ignoreMessage(QtWarningMsg, "Impossible to open /nonexistent/default.xml");
        // A missing file only warns; nothing is loaded.
        registry.loadDefaults(QString(), "/nonexistent/default.xml", Platform());
        QVERIFY(registry.isEmpty());
    }

    void templatesAndRefusedKeys()
    {
        Registry registry;
        // A "{UUID}" dir turns printers into a UuidDir whose template holds queue. A key that
        // contains a NodeDir is refused, and the key after printers must still load.
        load(registry, defaults("<NodeDir name=\"printers\"><NodeDir name=\"{UUID}\"><NodeKey name=\"queue\">"
                                "<NodeParam name=\"value\">lp</NodeParam></NodeKey></NodeDir>"
                                "<NodeKey name=\"stray\"><NodeParam name=\"value\">x</NodeParam><NodeDir name=\"in\"/>"
                                "</NodeKey></NodeDir><NodeKey name=\"after\"/>"));
        auto *printers = dynamic_cast<UuidDir *>(registry.node("root/printers"));
        QVERIFY(printers);
        QVERIFY(printers->isFromDefaults());
        QCOMPARE(printers->templateDir()->children().size(), 1);
        // The key holding a dir is not added.
        QVERIFY(!printers->child("stray"));
        QCOMPARE(registry.exists("root/after"), int(Ok));
    }
};

QTEST_GUILESS_MAIN(TestDefaultXmlHandler)
#include "tst_defaultxmlhandler.moc"
