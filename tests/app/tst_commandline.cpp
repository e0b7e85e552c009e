#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the real program: "--help" anywhere prints the usage and quits before
// any window or registry exists.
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
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
