#include "finish/finishpage.h"
#include "shared/editingsession.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
#include <tamarin.h>

#include <QPushButton>
#include <QStandardPaths>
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

void change(EditingSession &session)
{
    QCOMPARE(session.edits()->setValue("root/Network/hostname", "changed"), int(Ok));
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
        QStandardPaths::setTestModeEnabled(true);
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    void init()
    {
        QFETCH_GLOBAL(bool, withOutFile);
        m_outFile = withOutFile ? m_outDir.filePath("out.xml") : QString();
        QFile::remove(m_outDir.filePath("out.xml"));
    }

    // The button is enabled while there is something to write: unsaved
    // changes, or a file to save to that does not exist yet. It follows
    // each change at once, without the page being shown again.
    void saveButtonFollowsTheWork_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("new profile") << false;
        QTest::newRow("opened profile") << true;
    }

    void saveButtonFollowsTheWork()
    {
        QFETCH(bool, opened);
        QTemporaryDir dir;
        const QString path = dir.filePath("site.xml");
        QVERIFY(QFile::copy(TEST_DATA_DIR "/profiles/site.xml", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Registry registry;
        if (opened)
            QCOMPARE(registry.loadProfile(path), int(Ok));
        else
            registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry, options());
        FinishPage page(&session);
        page.refresh(); // as each time the page becomes current
        QPushButton *save = button(page, "Save Profile");
        QCOMPARE(save->isEnabled(), !m_outFile.isEmpty());
        change(session);
        QVERIFY(save->isEnabled());
        session.undoStack()->undo();
        QCOMPARE(save->isEnabled(), !m_outFile.isEmpty());
        session.undoStack()->redo();

        // Saved, there is nothing left to write.
        ScopedDialogs dialogs;
        if (!opened && m_outFile.isEmpty())
            dialogs->answerFile(dir.filePath("new.xml"));
        save->click();
        QCOMPARE(dialogs->pendingAnswers(), 0);
        QVERIFY(!session.isModified());
        QVERIFY(!save->isEnabled());
        const QString target = !m_outFile.isEmpty() ? m_outFile : opened ? path : dir.filePath("new.xml");
        QVERIFY(readAll(target).contains("changed"));
    }

private:
    EditorOptions options() const { return EditorOptions{.outFile = m_outFile}; }

    QTemporaryDir m_outDir;
    QString m_outFile; // null in the rows without "--outfile"
};

QTEST_MAIN(TestFinishPage)

#include "tst_finishpage.moc"
