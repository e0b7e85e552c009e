// Saving survives the machine's faults: a directory that takes no file, a
// full disk and a process killed in the middle of writing all leave the
// previous profile byte for byte. The tool saves through the same atomic
// export as the editor, and a child process can be given a file-size limit
// or be killed without taking the test with it.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString fixtures = QStringLiteral(TEST_DATA_DIR "/cli/");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeRandomFile(const QString &path, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(7);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == size;
}

// Bytes the process has written so far, from the kernel's own count.
qint64 bytesWritten(qint64 pid)
{
    QFile io(QStringLiteral("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

class TestSaveFaults : public QObject
{
    Q_OBJECT

private:
    QStringList toolArguments(const QStringList &arguments) const
    {
        return QStringList{QStringLiteral("--defaults"), fixtures + QStringLiteral("defaultsets")} + arguments;
    }

    QString path(const QString &name) const { return m_work->filePath(name); }

    // The directory's entries: a failed save leaves no temporary file behind.
    QStringList entries() const { return QDir(m_work->path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    QScopedPointer<QTemporaryDir> m_work;
    QByteArray m_previous;

private slots:
    void init()
    {
        m_work.reset(new QTemporaryDir);
        QVERIFY(m_work->isValid());
        QProcess tool;
        tool.start(QStringLiteral(PROFILE_TOOL),
                   toolArguments({"new", "--version", "5.0.0", "-o", path("site.xml")}));
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        m_previous = readFile(path("site.xml"));
        QVERIFY(m_previous.contains("<Profile>"));
    }

    void unwritableTargetFails_data()
    {
        QTest::addColumn<QString>("target");
        // As root no permission bit stops a write; these fail for everyone.
        QTest::newRow("directory missing") << QStringLiteral("missing/site.xml");
        QTest::newRow("directory is a file") << QStringLiteral("site.xml/site.xml");
        // The longest name the file system takes: the temporary file that the
        // save writes beside it cannot be named.
        QTest::newRow("no room for a temporary name") << QString(255, u'p');
    }

    void unwritableTargetFails()
    {
        QFETCH(QString, target);
        const bool replacesAFile = !target.contains(u'/');
        if (replacesAFile)
            QVERIFY(QFile::copy(path("site.xml"), path(target)));
        const QStringList before = entries();

        QProcess tool;
        tool.start(QStringLiteral(PROFILE_TOOL),
                   toolArguments({"set", path("site.xml"), "root/Display/depth=16", "-o", path(target)}));
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 3);
        QVERIFY(tool.readAllStandardError().contains("cannot write"));
        QCOMPARE(readFile(path("site.xml")), m_previous);
        if (replacesAFile)
            QCOMPARE(readFile(path(target)), m_previous);
        QCOMPARE(entries(), before);
    }

    void fullDiskFails_data()
    {
        QTest::addColumn<qsizetype>("payload");
        QTest::addColumn<rlim_t>("limit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("fails while writing") << qsizetype(1024 * 1024) << rlim_t(64 * 1024) << QString();
        // The document fits the save's buffer: only the flush at the end
        // meets the limit, and a save that committed then would leave a
        // truncated profile behind.
        QTest::newRow("fails at the last flush") << qsizetype(8 * 1024) << rlim_t(4 * 1024)
                                                 << QStringLiteral("File too large");
    }

    void fullDiskFails()
    {
        QFETCH(qsizetype, payload);
        QFETCH(rlim_t, limit);
        QFETCH(QString, reason);
        QVERIFY(writeRandomFile(path("payload.bin"), payload));
        const QStringList before = entries();
        QProcess tool;
        // The limit applies to the child alone; without the signal ignored the
        // kernel would kill it instead of failing the write.
        tool.setChildProcessModifier([limit] {
            const rlimit fileSize{limit, limit};
            setrlimit(RLIMIT_FSIZE, &fileSize);
            std::signal(SIGXFSZ, SIG_IGN);
        });
        tool.start(QStringLiteral(PROFILE_TOOL),
                   toolArguments({"attach", path("site.xml"), "--path", "/opt/payload.bin", "--from",
                                  path("payload.bin"), "-i"}));
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 3);
        const QByteArray error = tool.readAllStandardError();
        QVERIFY2(error.contains("cannot write: " + reason.toUtf8()), error.constData());
        QVERIFY(!error.contains("canceled"));
        QCOMPARE(readFile(path("site.xml")), m_previous);
        QCOMPARE(entries(), before);
    }

    void fullDiskOnStandardOutputFails()
    {
        // "-o - > out.xml" on a full disk: the shell's file is cut short, and
        // the tool must say so.
        QVERIFY(writeRandomFile(path("payload.bin"), 1024 * 1024));
        QProcess tool;
        tool.setChildProcessModifier([] {
            const rlimit limit{64 * 1024, 64 * 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        });
        tool.setStandardOutputFile(path("out.xml"));
        tool.start(QStringLiteral(PROFILE_TOOL),
                   toolArguments({"attach", path("site.xml"), "--path", "/opt/payload.bin", "--from",
                                  path("payload.bin"), "-o", "-"}));
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 3);
        const QByteArray error = tool.readAllStandardError();
        QVERIFY2(error.contains("<stdout>: cannot write: File too large"), error.constData());
        QCOMPARE(readFile(path("site.xml")), m_previous);
    }

    void killedWhileWritingKeepsThePreviousProfile()
    {
        // About 85 MB of Base64: long enough to be caught writing.
        QVERIFY(writeRandomFile(path("payload.bin"), 64 * 1024 * 1024));
        const QStringList before = entries();
        QProcess tool;
        tool.start(QStringLiteral(PROFILE_TOOL),
                   toolArguments({"attach", path("site.xml"), "--path", "/opt/payload.bin", "--from",
                                  path("payload.bin"), "-i"}));
        QVERIFY(tool.waitForStarted(30000));
        // Reading the payload writes nothing; the first megabyte written is
        // the new profile on its way out.
        QElapsedTimer waited;
        waited.start();
        qint64 written = 0;
        while (tool.state() == QProcess::Running && written < 1024 * 1024 && waited.elapsed() < 60000) {
            written = bytesWritten(tool.processId());
            QThread::usleep(200);
        }
        if (tool.state() != QProcess::Running)
            QSKIP("The save finished before it could be interrupted");
        QVERIFY2(written >= 1024 * 1024, "The tool never started writing");
        tool.kill();
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitStatus(), QProcess::CrashExit);
        QCOMPARE(readFile(path("site.xml")), m_previous);
        // The new profile was written to an unnamed file, which the kernel
        // drops with the process.
        QCOMPARE(entries(), before);

        // The previous profile still opens.
        QProcess show;
        show.start(QStringLiteral(PROFILE_TOOL), toolArguments({"show", path("site.xml")}));
        QVERIFY(show.waitForFinished(30000));
        QCOMPARE(show.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
