// The write-filter notice asks "wf_control.exe activetype" found on the PATH
//. A fake tool stands in for the Windows one.

#include "writefilterlabel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test writes a shell script named wf_control.exe into a temporary directory placed first on
// PATH, so the label's lookup of that name finds the script.
class TestWriteFilterLabel : public QObject
{
    Q_OBJECT

private:
    // Holds PATH as it was before initTestCase, so cleanupTestCase can put it back.
    QByteArray m_path;
    QTemporaryDir m_dir;

    // Truncate keeps a shorter script from leaving the tail of a longer earlier one. Without the
    // owner execute permission the script could not be started.
    void writeTool(const QByteArray &script)
    {
        QFile tool(m_dir.filePath(QStringLiteral("wf_control.exe")));
        QVERIFY(tool.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tool.write("#!/bin/sh\n" + script + "\n");
        tool.close();
        QVERIFY(tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = qgetenv("PATH");
        // ':' is the POSIX PATH separator, and putting the directory first means its script is
        // found before any other wf_control.exe on PATH.
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
    }

    void cleanupTestCase()
    {
        qputenv("PATH", m_path);
    }

    void check_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("active");
        // The rows expect a filter to count only when the tool is given "activetype" and writes
        // FBWF or EWF to standard error, anywhere in a line. The same word on standard output does
        // not count, and the last row answers only to another argument, so it prints nothing.
        QTest::newRow("FBWF on standard error") << QByteArray("[ \"$1\" = activetype ] && echo FBWF >&2") << true;
        QTest::newRow("EWF on standard error") << QByteArray("echo 'Active: EWF' >&2") << true;
        QTest::newRow("FBWF on standard output") << QByteArray("echo FBWF") << false;
        QTest::newRow("nothing") << QByteArray("exit 0") << false;
        QTest::newRow("wrong argument") << QByteArray("[ \"$1\" = other ] && echo FBWF >&2") << false;
    }

    void check()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, active);
        // The label is built after the script is in place. The test expects the label hidden
        // exactly when the tool reports a filter, with the same text either way.
        writeTool(script);
        QCOMPARE(WriteFilterLabel::isWriteFilterActive(), active);
        WriteFilterLabel label;
        QCOMPARE(label.objectName(), QStringLiteral("Warning"));
        QCOMPARE(label.isHidden(), !active);
        QCOMPARE(label.text(), QStringLiteral("A Write Filter is enabled on this device. You will not be able to apply "
                                              "a new configuration unless you disable it."));
    }

    void missingTool()
    {
        // Qt Test runs slots in declaration order, so this removes the script left by the last row
        // of check(). A name found nowhere on PATH must read as no filter.
        QFile::remove(m_dir.filePath(QStringLiteral("wf_control.exe")));
        QVERIFY(!WriteFilterLabel::isWriteFilterActive());
    }

    void neverFromTheWorkingDirectory()
    {
        // A tool in the working directory but not on the PATH is not run.
        QTemporaryDir cwd;
        QFile tool(cwd.filePath(QStringLiteral("wf_control.exe")));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\necho FBWF >&2\n");
        tool.close();
        QVERIFY(tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString previous = QDir::currentPath();
        // The PATH directory holds no tool after missingTool, so only the working directory could
        // make the result true.
        QVERIFY(QDir::setCurrent(cwd.path()));
        const bool active = WriteFilterLabel::isWriteFilterActive();
        // The old directory is restored before the check, so a failure does not leave later tests
        // running in the temporary one.
        QDir::setCurrent(previous);
        QVERIFY(!active);
    }
};

QTEST_MAIN(TestWriteFilterLabel)
#include "tst_writefilterlabel.moc"
