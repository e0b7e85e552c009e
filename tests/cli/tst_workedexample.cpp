// The worked example of docs/cli.md runs as written, against the built-in
// default sets: each step of its shell block with the exit code the text
// gives, and the outputs the text shows. A change to the tool or to the sets
// that breaks the example fails here, and so does an edit of the example
// that no longer runs.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int code = -1;
    QString output;
    QString errors;
};

// Braced UUIDs name new list entries and differ from run to run.
QString withoutIds(QString text)
{
    static const QRegularExpression id(QStringLiteral("\\{[0-9a-f-]{36}\\}"));
    return text.replace(id, QStringLiteral("{id}"));
}

} // namespace

class TestWorkedExample : public QObject
{
    Q_OBJECT

private:
    // The example's shell block and the indented blocks of the text after it.
    bool readExample()
    {
        QFile file(QStringLiteral(CLI_DOC));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        const QString document = QString::fromUtf8(file.readAll());
        const qsizetype start = document.indexOf(QLatin1String("\n## Worked example"));
        if (start < 0)
            return false;
        const qsizetype end = document.indexOf(QLatin1String("\n## "), start + 1);
        const QStringList lines = document.mid(start, end < 0 ? -1 : end - start).split(QLatin1Char('\n'));

        bool inScript = false;
        QStringList block;
        for (const QString &line : lines) {
            if (line == QLatin1String("```sh")) {
                inScript = true;
            } else if (inScript && line == QLatin1String("```")) {
                inScript = false;
            } else if (inScript) {
                m_script << line;
            } else if (line.startsWith(QLatin1String("    "))) {
                block << line.mid(4);
            } else if (!block.isEmpty()) {
                m_outputs << block;
                block.clear();
            }
        }
        if (!block.isEmpty())
            m_outputs << block;
        return !m_script.isEmpty();
    }

    // The script's steps: each command line, a loop up to its "done". The
    // first line defines rp and comes before every step.
    QStringList steps() const
    {
        QStringList steps;
        QString loop;
        for (const QString &line : m_script.mid(1)) {
            if (!loop.isEmpty()) {
                loop += QLatin1Char('\n') + line;
                if (line.trimmed() == QLatin1String("done")) {
                    steps << loop;
                    loop.clear();
                }
            } else if (line.startsWith(QLatin1String("for "))) {
                loop = line;
            } else if (!line.trimmed().isEmpty()) {
                steps << line;
            }
        }
        return steps;
    }

    Run run(const QString &step, bool withErrors)
    {
        QProcess shell;
        shell.setWorkingDirectory(m_work.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), m_bin.path() + QLatin1Char(':') + environment.value("PATH"));
        shell.setProcessEnvironment(environment);
        if (withErrors)
            shell.setProcessChannelMode(QProcess::MergedChannels);
        shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), m_script.first() + QLatin1Char('\n') + step});
        if (!shell.waitForFinished(60000))
            return {};
        return {shell.exitCode(), QString::fromUtf8(shell.readAllStandardOutput()),
                QString::fromUtf8(shell.readAllStandardError())};
    }

    QStringList m_script;
    QList<QStringList> m_outputs;
    QTemporaryDir m_work;
    QTemporaryDir m_bin;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(m_bin.isValid());
        QVERIFY(QFile::link(QStringLiteral(PROFILE_TOOL), m_bin.filePath(QStringLiteral("rirezav-profile"))));
        QVERIFY2(readExample(), "docs/cli.md has no worked example with a shell block");
        QVERIFY(m_script.first().startsWith(QLatin1String("rp()")));
    }

    void runsAsWritten()
    {
        // The text shows the comparison's output, then the check's.
        const QStringList shown = m_outputs.size() >= 2 ? QStringList{m_outputs[0].join('\n'), m_outputs[1].join('\n')}
                                                        : QStringList();
        QCOMPARE(shown.size(), 2);
        int compared = 0;
        for (const QString &step : steps()) {
            const bool isDiff = step.startsWith(QLatin1String("rp diff "));
            const bool isCheck = step.startsWith(QLatin1String("rp validate "));
            const Run result = run(step, false);
            // A comparison that finds differences ends with 1.
            QVERIFY2(result.code == (isDiff ? 1 : 0), qPrintable(step + ": " + result.output + result.errors));
            if (isDiff || isCheck) {
                QCOMPARE(withoutIds(result.output), withoutIds(shown.at(isDiff ? 0 : 1) + QLatin1Char('\n')));
                ++compared;
            }
        }
        QCOMPARE(compared, 2);
        QVERIFY(QFile::exists(m_work.filePath(QStringLiteral("east.xml"))));
    }

    // Runs after the script: a command shown with "$ " and what it prints.
    void shownCommandsPrintWhatTheTextShows()
    {
        int commands = 0;
        for (const QStringList &block : std::as_const(m_outputs)) {
            if (!block.first().startsWith(QLatin1String("$ ")))
                continue;
            const Run result = run(block.first().mid(2), true);
            QCOMPARE(result.code, 0);
            QCOMPARE(withoutIds(result.output), withoutIds(block.mid(1).join('\n') + QLatin1Char('\n')));
            ++commands;
        }
        QCOMPARE(commands, 1);
    }
};

QTEST_GUILESS_MAIN(TestWorkedExample)
#include "tst_workedexample.moc"
