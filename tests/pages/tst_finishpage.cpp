#include "finish/finishpage.h"
#include "shared/editingsession.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
#include <tamarin.h>

#include <QPushButton>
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

QPushButton *button(const FinishPage &page, const QString &text)
{
    for (QPushButton *candidate : page.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void change(Registry &registry, const QString &hostname = QStringLiteral("changed"))
{
    QCOMPARE(registry.set("root/Network/hostname", hostname, ParamValue), int(Ok));
    QCOMPARE(registry.commit("root/Network/hostname"), int(Ok));
}

bool invoke(FinishPage &page, const char *slot)
{
    bool result = false;
    if (QByteArray(slot) == "saveProfileBeforeQuitting")
        QMetaObject::invokeMethod(&page, slot);
    else
        QMetaObject::invokeMethod(&page, slot, Q_RETURN_ARG(bool, result));
    return result;
}

} // namespace

// Every case runs twice: without "--outfile", and with one.
class TestFinishPage : public QObject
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

    // Whether there is anything to save is the session's answer
    // (tst_editingsession); the button follows it.
    void saveButtonWithoutAProfileFile()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry, options());
        FinishPage page(&session);
        page.refresh(); // as each time the page becomes current
        // With "--outfile" and no profile file, saving is offered at once.
        QCOMPARE(button(page, "Save Profile")->isEnabled(), !m_outFile.isEmpty());
        change(registry);
        page.refresh();
        QCOMPARE(button(page, "Save Profile")->isEnabled(), !m_outFile.isEmpty());
    }

    void saveButtonAgainstTheOpenedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("site.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/site.xml", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Registry registry;
        QCOMPARE(registry.loadProfile(path), int(Ok));
        EditingSession session(&registry, options());
        FinishPage page(&session);
        page.refresh();
        QVERIFY(!button(page, "Save Profile")->isEnabled());
        change(registry);
        page.refresh();
        QVERIFY(button(page, "Save Profile")->isEnabled());

        // A deleted file counts as modified, but there is no file to save to.
        QFile::remove(path);
        page.refresh();
        QVERIFY(session.isModified());
        QVERIFY(!button(page, "Save Profile")->isEnabled());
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
        FinishPage page(&session);
        QSignalSpy help(&page, &VireoPage::helpChanged);
        change(registry, "site-43");
        ScopedDialogs dialogs;

        const QString target = m_outFile.isEmpty() ? path : m_outFile;
        QVERIFY(invoke(page, "saveProfile"));
        QVERIFY(readAll(target).contains("site-43"));
        QCOMPARE(registry.profilePath(), target);
        QVERIFY(help.last().first().toString().endsWith("<b>Profile successfully saved: " + QFileInfo(target).fileName()));
        const QByteArray saved = readAll(target);

        QVERIFY(!invoke(page, "saveProfile"));
        QCOMPARE(readAll(target), saved);
        QVERIFY(dialogs->asked.isEmpty());
    }

    void saveAsAlwaysWrites()
    {
        QTemporaryDir dir;
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry, options());
        FinishPage page(&session);
        ScopedDialogs dialogs;
        dialogs->answerFile(dir.filePath("copy.xml")).answerFile(dir.filePath("copy.xml")).answerFile(QString());
        QVERIFY(invoke(page, "saveProfileAs"));
        QVERIFY(invoke(page, "saveProfileAs"));
        QVERIFY(readAll(dir.filePath("copy.xml")).contains("<Version>5.0.0</Version>"));
        QCOMPARE(dialogs->asked.first().title, QStringLiteral("Save Profile As ..."));
        QCOMPARE(dialogs->asked.first().filter, QStringLiteral("XML Files(*.xml);;All Files (*)"));
        QVERIFY(!invoke(page, "saveProfileAs")); // cancelled

        Registry empty;
        EditingSession emptySession(&empty, options());
        FinishPage emptyPage(&emptySession);
        dialogs->answerButton(QMessageBox::Ok);
        QVERIFY(!invoke(emptyPage, "saveProfileAs"));
        QCOMPARE(dialogs->asked.last().text, QStringLiteral("Please first load or create a new profile."));
    }

    void failedSaveReportsAndKeepsThePath()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry, options());
        FinishPage page(&session);
        ScopedDialogs dialogs;
        dialogs->answerFile("/nonexistent/dir/site.xml").answerButton(QMessageBox::Ok).answerButton(QMessageBox::Ok);
        QVERIFY(!invoke(page, "saveProfileAs"));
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
        FinishPage page(&session);
        int exited = -1;
        page.setProcessExit([&exited](int code) { exited = code; });
        ScopedDialogs dialogs;
        if (changed)
            dialogs->answerButton(QMessageBox::StandardButton(answer));
        // With "--outfile" a Yes saves there; without, a new file is asked for.
        const bool asksForFile = !saveAsFile.isNull() && m_outFile.isEmpty();
        if (asksForFile)
            dialogs->answerFile(saveAsFile.isEmpty() ? QString() : dir.filePath(saveAsFile));
        invoke(page, "saveProfileBeforeQuitting");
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

QTEST_MAIN(TestFinishPage)

#include "tst_finishpage.moc"
