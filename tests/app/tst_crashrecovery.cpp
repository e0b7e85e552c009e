// The real program, killed while it holds unsaved work, and started again:
// the work comes back, modified, with its file name, before anything else.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as an empty array instead of failing here; the comparisons
// that use the result decide what that means.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The questions AnsweringDialogs printed: each with the window's title and
// unsaved mark.
struct Asked {
    QString question;
    QString window;
    bool modified = false;
};

// Parses the child's standard error. Each "question: " line starts a new entry, and the "window: "
// and "modified: " lines after it fill in that latest entry; such lines before any question are
// dropped. The offsets 10 and 8 are the lengths of "question: " or "modified: " and of "window: ".
// For example, "question: Save?", "window: site.xml[*]", "modified: yes" gives one Asked whose
// window is "site.xml[*]" and whose modified is true.
QList<Asked> askedIn(const QString &errors)
{
    QList<Asked> asked;
    for (const QString &line : errors.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("question: ")))
            asked.append({line.mid(10), QString(), false});
        else if (line.startsWith(QLatin1String("window: ")) && !asked.isEmpty())
            asked.last().window = line.mid(8);
        else if (line.startsWith(QLatin1String("modified: ")) && !asked.isEmpty())
            asked.last().modified = line.mid(10) == QLatin1String("yes");
    }
    return asked;
}

} // namespace

class TestCrashRecovery : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row, so every row gets a fresh home and two writable copies of the test
    // profile, whatever the source file's permissions. The recovery path follows from
    // XDG_DATA_HOME, which environment() points into this home.
    void init()
    {
        m_home.reset(new QTemporaryDir);
        m_profile = m_home->filePath("site.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/site.xml", m_profile));
        QFile::setPermissions(m_profile, QFile::ReadOwner | QFile::WriteOwner);
        m_other = m_home->filePath("other.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/site.xml", m_other));
        QFile::setPermissions(m_other, QFile::ReadOwner | QFile::WriteOwner);
        // The data location, where recovery files live, is the test's own.
        m_recovery = m_home->filePath("data/Lumotech/Rirezav Ivuzov/recovery");
    }

    // Each row gives the arguments for the second start and the first scripted answer; "Save" is
    // added after it for the quit question.
    void restartAfterKill_data()
    {
        QTest::addColumn<QStringList>("restartArguments");
        QTest::addColumn<QString>("answer");
        QTest::newRow("restore") << QStringList{} << "Restore";
        // Asked first; the restored work wins over the profile asked for.
        QTest::newRow("restore over --infile") << QStringList{"--infile", "other.xml"} << "Restore";
        QTest::newRow("discard") << QStringList{} << "Discard";
    }

    void restartAfterKill()
    {
        QFETCH(QStringList, restartArguments);
        QFETCH(QString, answer);
        const QByteArray saved = readAll(m_profile);

        // Edited, and killed once the work is in its recovery file.
        QProcess editor;
        // The edit comes from RIREZAV_TEST_EDIT, and no answers are scripted for the first run.
        editor.setProcessEnvironment(environment({{"RIREZAV_TEST_EDIT", "root/Network/hostname=after-the-crash"},
                                                  {"RIREZAV_TEST_ANSWERS", ""}}));
        editor.setWorkingDirectory(m_home->path());
        editor.start(QStringLiteral(EDITOR_PATH), {"--infile", m_profile});
        QVERIFY(editor.waitForStarted());
        // Waits up to 60 seconds for exactly one recovery file to appear. The kill only counts as
        // losing unsaved work once that file exists.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(m_recovery).entryList({"*.recovery"}).size(), 1, 60000);
        const QString recoveryFile = QDir(m_recovery).entryInfoList({"*.recovery"}).first().absoluteFilePath();
        // With the user bits masked away, the recovery file must be readable and writable by its
        // owner, with no other permission bits set.
        QCOMPARE(QFile::permissions(recoveryFile) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        // A kill ends the process as CrashExit. The profile must still hold its saved bytes,
        // because the edit lived only in the recovery file.
        editor.kill();
        QVERIFY(editor.waitForFinished());
        QCOMPARE(editor.exitStatus(), QProcess::CrashExit);
        QVERIFY2(askedIn(QString::fromLocal8Bit(editor.readAllStandardError())).isEmpty(), "asked nothing");
        QCOMPARE(readAll(m_profile), saved);

        // Started again, it asks first; then it quits and asks to save.
        QProcess again;
        // Answers are used in order: the first goes to the recovery question, and "Save" goes to
        // the question asked at quit.
        again.setProcessEnvironment(environment({{"RIREZAV_TEST_ANSWERS", answer + ",Save"},
                                                 {"RIREZAV_QUIT_WHEN_SHOWN", "1"}}));
        again.setWorkingDirectory(m_home->path()); // where other.xml is
        again.start(QStringLiteral(EDITOR_PATH), restartArguments);
        QVERIFY(again.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(again.readAllStandardError());
        QCOMPARE(again.exitStatus(), QProcess::NormalExit);
        QCOMPARE(again.exitCode(), 0);
        const QList<Asked> asked = askedIn(errors);
        QVERIFY2(!asked.isEmpty(), qPrintable(errors));
        QVERIFY2(asked.first().question.contains("ended unexpectedly"), qPrintable(errors));
        QVERIFY2(asked.first().question.contains(QDir::toNativeSeparators(m_profile)), qPrintable(errors));
        // Only a restore leaves unsaved work, so only it brings a second question. Saving it
        // writes the crash-time hostname into the original profile.
        if (answer == QLatin1String("Restore")) {
            // Modified, with its file name: quitting asks to save it there.
            QCOMPARE(asked.size(), 2);
            QVERIFY2(asked[1].question.contains("Do you want to save the changes you made?"), qPrintable(errors));
            QVERIFY2(asked[1].question.contains(QDir::toNativeSeparators(m_profile)), qPrintable(errors));
            QVERIFY2(asked[1].window.startsWith("site.xml[*]"), qPrintable(asked[1].window));
            QVERIFY(asked[1].modified);
            QVERIFY(readAll(m_profile).contains("<NodeParam name=\"value\">after-the-crash</NodeParam>"));
        } else {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(readAll(m_profile), saved);
        }
        // In the "--infile other.xml" row too, that file must stay byte-equal to the source
        // profile.
        QCOMPARE(readAll(m_other), readAll(TEST_DATA_DIR "/profiles/site.xml"));
        // Saved or discarded: nothing is left to offer.
        QCOMPARE(QDir(m_recovery).entryList(QDir::Files), QStringList());
    }

private:
    // Keeps the child's data, config, runtime folder and HOME inside the temporary home, and runs
    // it offscreen. The per-call settings are inserted last, so they override these values.
    QProcessEnvironment environment(const QList<std::pair<QString, QString>> &settings) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", m_home->path());
        environment.insert("XDG_DATA_HOME", m_home->filePath("data"));
        environment.insert("XDG_CONFIG_HOME", m_home->filePath("config"));
        environment.insert("HOME", m_home->path());
        for (const auto &[name, value] : settings)
            environment.insert(name, value);
        return environment;
    }

    // Replaced in init(); the previous directory is deleted along with its recovery files.
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_profile;
    QString m_other;
    QString m_recovery;
};

QTEST_GUILESS_MAIN(TestCrashRecovery)
#include "tst_crashrecovery.moc"
