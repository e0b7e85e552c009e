/*
 * Tests for the command-line helpers and the start-up of Vireo. optionValue, editorOptions and
 * autoUpdateAncestor are checked as pure functions over argument lists and paths. The start-up
 * test works in a temporary current directory. It reads a profile aside, adopts the result into
 * the instance's registry, and then calls start() on that same registry many times. Each call
 * replaces the platform, the profile path and the static auto-update path, so the later checks
 * depend on the order of the earlier calls.
 */
#include "vireo.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

using namespace Tamarin;

class TestVireo : public QObject
{
    Q_OBJECT

private slots:
    // Test mode keeps standard paths apart from the user's. The default sets come from the test
    // data, and the two warning categories are muted. The auto-update variable is unset before any
    // test, so the environment does not feed into the auto-update path checks.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.defaults.warning=false\ntamarin.kits.warning=false"));
        qunsetenv("LUMO_AUTO_UPDATE_PATH");
    }

    void optionValue_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("value");
        // An option given as the last argument yields a null string, not an empty one. "-infile"
        // and "--INFILE" do not match, because names compare exactly.
        QTest::newRow("first occurrence wins") << QStringList{"prog", "--infile", "a.xml", "--infile", "b.xml"} << "a.xml";
        QTest::newRow("last argument") << QStringList{"prog", "--infile"} << QString();
        QTest::newRow("absent") << QStringList{"prog", "-infile", "a.xml"} << QString();
        QTest::newRow("case-sensitive") << QStringList{"prog", "--INFILE", "a.xml"} << QString();
    }

    void optionValue()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, value);
        QCOMPARE(Vireo::optionValue(arguments, "--infile"), value);
        // QCOMPARE treats a null and an empty QString as equal, so nullness is checked on its own.
        QCOMPARE(Vireo::optionValue(arguments, "--infile").isNull(), value.isNull());
    }

    void editorOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("inFile");
        QTest::addColumn<QString>("outFile");
        // The order of the options does not matter, and each is read independently of the other.
        QTest::newRow("both") << QStringList{"prog", "--outfile", "o.xml", "--infile", "i.xml"} << "i.xml" << "o.xml";
        QTest::newRow("first --outfile wins") << QStringList{"prog", "--outfile", "a.xml", "--outfile", "b.xml"}
                                              << QString() << "a.xml";
        QTest::newRow("--outfile last") << QStringList{"prog", "--infile", "i.xml", "--outfile"} << "i.xml" << QString();
        QTest::newRow("neither") << QStringList{"prog", "-stylemenu"} << QString() << QString();
    }

    void editorOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, inFile);
        QFETCH(QString, outFile);
        const EditorOptions options = Vireo::editorOptions(arguments);
        QCOMPARE(options.inFile, inFile);
        QCOMPARE(options.outFile, outFile);
        // The same null check applies here, because "--outfile" with nothing after it must give a
        // null string.
        QCOMPARE(options.outFile.isNull(), outFile.isNull());
    }

    void autoUpdateAncestor_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("ancestor");
        // The ancestor may be several levels up, and the deepest "auto-update" component wins. A
        // component like "auto-update-old" does not count, since only whole names match.
        QTest::newRow("parent of a parent") << "/x/auto-update/sub/p.xml" << "/x/auto-update";
        QTest::newRow("nearest wins") << "/auto-update/a/auto-update/p.xml" << "/auto-update/a/auto-update";
        QTest::newRow("whole components only") << "/x/auto-update-old/p.xml" << QString();
        QTest::newRow("none") << "/x/y/p.xml" << QString();
    }

    void autoUpdateAncestor()
    {
        QFETCH(QString, profile);
        QFETCH(QString, ancestor);
        QCOMPARE(Vireo::autoUpdateAncestor(profile), ancestor);
    }

    void startsWithTheProfileOrTheStartupPlatform()
    {
        QTemporaryDir work;
        QVERIFY(QDir(work.path()).mkpath("auto-update"));
        // The current directory now holds ./auto-update, which becomes the auto-update path when
        // no profile decides otherwise.
        QVERIFY(QDir::setCurrent(work.path()));
        // As the editor starts: read aside while the instance keeps an empty
        // registry, then handed over whole to this thread and adopted.
        auto reading = Vireo::startAside({"prog"});
        Vireo *vireo = Vireo::instance();
        Registry *registry = vireo->registry();
        // The session shares the instance's registry, and that registry stays empty until adopt()
        // is called.
        QCOMPARE(vireo->session()->registry(), registry);
        Vireo::Reading read = reading.get();
        QVERIFY(registry->currentPlatform().isNull());
        // The registry read aside, and its files object, must already belong to this thread before
        // they are adopted.
        QCOMPARE(read.registry->thread(), QThread::currentThread());
        QCOMPARE(read.registry->files()->thread(), QThread::currentThread());
        QVERIFY(read.failure.isEmpty());
        QSignalSpy resets(registry, &Registry::registryReset);
        // adopt() returns an empty string on success and emits registryReset exactly once. It
        // leaves the session unmodified.
        QCOMPARE(vireo->adopt(std::move(read)), QString());
        QCOMPARE(resets.count(), 1);
        QVERIFY(!vireo->session()->isModified());

        // Without "--infile": the start-up platform, and ./auto-update.
        QCOMPARE(registry->currentPlatform().versions(), 0x400u);
        QCOMPARE(registry->config(), QStringLiteral("standard"));
        QCOMPARE(Registry::autoUpdatePath(), QDir(work.path()).absoluteFilePath("auto-update"));

        // The path is cleared so that this start() has to set it again: the profile lies outside
        // any "auto-update" folder, so the result falls back to the working directory's folder.
        Registry::setAutoUpdatePath(QString());
        vireo->start({"prog", "--infile", TEST_DATA_DIR "/profiles/edited.xml"});
        QCOMPARE(registry->profilePath(), QStringLiteral(TEST_DATA_DIR "/profiles/edited.xml"));
        QCOMPARE(registry->currentPlatform().versions(), 0x200u);
        QCOMPARE(registry->exists("root/Custom/token"), int(Ok));
        QCOMPARE(Registry::autoUpdatePath(), QDir(work.path()).absoluteFilePath("auto-update"));

        // "--infile" with no name after it is not an error. It warns and falls back to the
        // start-up platform.
        QTest::ignoreMessage(QtWarningMsg, "--infile needs a file name; starting with the default platform");
        vireo->start({"prog", "--infile"});
        QCOMPARE(registry->currentPlatform().versions(), 0x400u);

        // A profile below an "auto-update" folder names the kits' folder.
        QVERIFY(QDir(work.path()).mkpath("site/auto-update/profiles"));
        // The profile sits two levels below site/auto-update, so that folder becomes the
        // auto-update path.
        const QString profile = work.filePath("site/auto-update/profiles/p.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/edited.xml", profile));
        vireo->start({"prog", "--infile", profile});
        QCOMPARE(Registry::autoUpdatePath(), work.filePath("site/auto-update"));

        // An unreadable profile starts on the start-up platform, with no
        // profile file, and says why.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Impossible to open " + work.filePath("missing.xml")));
        const QString failure = vireo->start({"prog", "--infile", work.filePath("missing.xml")});
        QVERIFY(failure.contains(work.filePath("missing.xml")));
        QVERIFY(failure.contains("cannot be opened"));
        QCOMPARE(registry->currentPlatform().versions(), 0x400u);
        QCOMPARE(registry->config(), QStringLiteral("standard"));
        QVERIFY(registry->profilePath().isEmpty());
        QVERIFY(!vireo->session()->isModified());

        // So does a malformed one, with the place of the fault.
        const QString broken = work.filePath("broken.xml");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Profile>\n<ProfileSettings>\n</Profile>\n");
        file.close();
        QVERIFY(vireo->start({"prog", "--infile", broken}).contains("Parse error at line 3, column "));
        QVERIFY(registry->profilePath().isEmpty());

        // Another XML document is no profile of nothing, which Save would
        // then write over it.
        const QString other = work.filePath("other.xml");
        QFile otherFile(other);
        QVERIFY(otherFile.open(QIODevice::WriteOnly));
        otherFile.write("<TamarinReg><Namespace name=\"root\"/></TamarinReg>\n");
        otherFile.close();
        QVERIFY(vireo->start({"prog", "--infile", other}).contains("The file holds no profile."));
        QVERIFY(registry->profilePath().isEmpty());
        QCOMPARE(registry->currentPlatform().versions(), 0x400u);
        // The auto-update path is static, so it is reset to keep it from carrying into later
        // tests.
        Registry::setAutoUpdatePath(QString());
    }
};

// This uses a QCoreApplication with no GUI, which is enough because none of these tests make
// widgets.
QTEST_GUILESS_MAIN(TestVireo)
#include "tst_vireo.moc"
