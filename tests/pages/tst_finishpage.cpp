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

    // The page's buttons save through the session's saver and say so in the
    // help sidebar.
    void saveButtonSavesAndSaysSo()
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
        button(page, "Save Profile")->click();
        const QString target = m_outFile.isEmpty() ? path : m_outFile;
        QVERIFY(readAll(target).contains("site-43"));
        QVERIFY(help.last().first().toString().endsWith("<b>Profile successfully saved: " + QFileInfo(target).fileName()));
    }

private:
    EditorOptions options() const { return EditorOptions{.outFile = m_outFile}; }

    QTemporaryDir m_outDir;
    QString m_outFile; // null in the rows without "--outfile"
};

QTEST_MAIN(TestFinishPage)

#include "tst_finishpage.moc"
