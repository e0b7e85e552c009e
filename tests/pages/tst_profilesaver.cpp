#include "shared/editingsession.h"
#include "shared/profilesaver.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
#include <tamarin.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamarin;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void change(Registry &registry, const QString &hostname = QStringLiteral("changed"))
{
    QCOMPARE(registry.set("root/Network/hostname", hostname, ParamValue), int(Ok));
    QCOMPARE(registry.commit("root/Network/hostname"), int(Ok));
}

} // namespace

// Every case runs twice: without "--outfile", and with one.
class TestProfileSaver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<bool>("withOutFile");
        QTest::newRow("no --outfile") << false;
        QTest::newRow("--outfile") << true;
    }

    void initTestCase()
    {
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    void init()
    {
        QFETCH_GLOBAL(bool, withOutFile);
        m_outFile = withOutFile ? m_outDir.filePath("out.xml") : QString();
        QFile::remove(m_outDir.filePath("out.xml"));
    }

    void savingTwiceWritesOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("site.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/site.xml", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Registry registry;
        registry.loadProfile(path);
        EditingSession session(&registry, options());
        QSignalSpy saved(session.saver(), &ProfileSaver::saved);
        change(registry, "site-43");
        ScopedDialogs dialogs;

        const QString target = m_outFile.isEmpty() ? path : m_outFile;
        QVERIFY(session.saver()->save(nullptr));
        QVERIFY(readAll(target).contains("site-43"));
        QCOMPARE(registry.profilePath(), target);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.last().first().toString(), target);
        const QByteArray written = readAll(target);

        QVERIFY(!session.saver()->save(nullptr));
        QCOMPARE(readAll(target), written);
        QVERIFY(dialogs->asked.isEmpty());
    }

    void saveAsAlwaysWrites()
    {
        QTemporaryDir dir;
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry, options());
        ScopedDialogs dialogs;
        dialogs->answerFile(dir.filePath("copy.xml")).answerFile(dir.filePath("copy.xml")).answerFile(QString());
        QVERIFY(session.saver()->saveAs(nullptr));
        QVERIFY(session.saver()->saveAs(nullptr));
        QVERIFY(readAll(dir.filePath("copy.xml")).contains("<Version>5.0.0</Version>"));
        QCOMPARE(dialogs->asked.first().title, QStringLiteral("Save Profile As ..."));
        QCOMPARE(dialogs->asked.first().filter, QStringLiteral("XML Files(*.xml);;All Files (*)"));
        QVERIFY(!session.saver()->saveAs(nullptr)); // cancelled

        Registry empty;
        EditingSession emptySession(&empty, options());
        dialogs->answerButton(QMessageBox::Ok);
        QVERIFY(!emptySession.saver()->saveAs(nullptr));
        QCOMPARE(dialogs->asked.last().text, QStringLiteral("Please first load or create a new profile."));
    }

    void failedSaveReportsAndKeepsThePath()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry, options());
        ScopedDialogs dialogs;
        dialogs->answerFile("/nonexistent/dir/site.xml").answerButton(QMessageBox::Ok).answerButton(QMessageBox::Ok);
        QVERIFY(!session.saver()->saveAs(nullptr));
        QCOMPARE(dialogs->asked.at(1).text, QStringLiteral("Error while saving the profile"));
        QCOMPARE(dialogs->asked.at(2).text, QStringLiteral("Failed to save the profile: "));
        QCOMPARE(dialogs->asked.at(2).icon, QMessageBox::Critical);
        QVERIFY(registry.profilePath().isEmpty());
    }

    void quitPrompt_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAsFile"); // null: no save dialog expected
        QTest::addColumn<int>("exitCode");       // -1: the process goes on

        QTest::newRow("nothing to save") << false << 0 << QString() << -1;
        QTest::newRow("declined") << true << int(QMessageBox::No) << QString() << 2;
        QTest::newRow("closed") << true << int(QMessageBox::NoButton) << QString() << 2;
        QTest::newRow("save as cancelled") << true << int(QMessageBox::Yes) << QString("") << 2;
        QTest::newRow("saved") << true << int(QMessageBox::Yes) << QString("saved.xml") << -1;
    }

    void quitPrompt()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(QString, saveAsFile);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        if (changed)
            change(registry);
        EditingSession session(&registry, options());
        int exited = -1;
        session.saver()->setProcessExit([&exited](int code) { exited = code; });
        ScopedDialogs dialogs;
        if (changed)
            dialogs->answerButton(QMessageBox::StandardButton(answer));
        // With "--outfile" a Yes saves there; without, a new file is asked for.
        const bool asksForFile = !saveAsFile.isNull() && m_outFile.isEmpty();
        if (asksForFile)
            dialogs->answerFile(saveAsFile.isEmpty() ? QString() : dir.filePath(saveAsFile));
        session.saver()->askBeforeQuitting(nullptr);
        const int expected = !saveAsFile.isNull() && !m_outFile.isEmpty() ? -1 : exitCode;
        QCOMPARE(exited, expected);
        QCOMPARE(dialogs->pendingAnswers(), 0);
        if (changed) {
            QCOMPARE(dialogs->asked.first().text, QStringLiteral("Do you want to save the changes you made?"));
            QCOMPARE(dialogs->asked.first().defaultButton, QMessageBox::No);
        }
    }

private:
    EditorOptions options() const { return EditorOptions{.outFile = m_outFile}; }

    QTemporaryDir m_outDir;
    QString m_outFile; // null in the rows without "--outfile"
};

QTEST_MAIN(TestProfileSaver)

#include "tst_profilesaver.moc"
