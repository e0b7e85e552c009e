#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the real program: "--help" anywhere prints the usage and quits before
// any window or registry exists; otherwise it starts and can quit once shown.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void helpPrintsUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("alone") << QStringList{"--help"};
        QTest::newRow("after other options") << QStringList{"--infile", "missing.xml", "--help"};
    }

    void helpPrintsUsage()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        // Keeps the platform plugin's note about a missing runtime folder out
        // of the output under test.
        QTemporaryDir runtimeDir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(EDITOR_PATH), arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString expected = QStringLiteral(EDITOR_PATH " arguments...\n"
                                                "  --help\n"
                                                "  --infile <file>\n"
                                                "  --outfile <file>\n");
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), expected);
    }

    // The profile or the start-up defaults are read on a thread of their own
    // while the window is built; the pages get a registry that is whole and
    // belongs to the GUI thread.
    void startsAndQuitsOnceShown_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("start-up platform") << QStringList{};
        QTest::newRow("profile") << QStringList{"--infile", TEST_DATA_DIR "/profiles/site.xml"};
        QTest::newRow("missing profile") << QStringList{"--infile", "missing.xml"};
    }

    void startsAndQuitsOnceShown()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir workingDir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), workingDir.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("RIREZAV_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(workingDir.path());
        program.start(QStringLiteral(EDITOR_PATH), arguments);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        // Qt's complaints about objects used across threads all start so.
        QVERIFY2(!errors.contains(QLatin1String("QObject")), qPrintable(errors));
        QVERIFY2(!errors.contains(QLatin1String("QThread")), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
