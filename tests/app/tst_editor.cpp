#include "connection/defaultconnectioneditor.h"
#include "platform/platformselector.h"
#include "vireo.h"
#include "vireomainwindow.h"

#include <briskshell.h>
#include <defaultsetresources.h>
#include <indexview.h>
#include <scripteddialogs.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The date of writing and the new connection's random name vary by run.
QString comparable(QString profile)
{
    static const QRegularExpression name(QStringLiteral("<Name>[^<]*</Name>"));
    static const QRegularExpression uuid(QStringLiteral("\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}"));
    return profile.replace(name, QStringLiteral("<Name/>")).replace(uuid, QStringLiteral("{UUID}"));
}

void openPage(QWidget &window, const QString &title)
{
    for (QPushButton *entry : window.findChild<IndexView *>()->findChildren<QPushButton *>()) {
        if (entry->text() == title)
            entry->click();
    }
}

} // namespace

// The editor as its main function builds it, driven like a user would: open
// a profile, move it to another OS version, choose the default connection
// and its server, and save to the output file.
class TestEditor : public QObject
{
    Q_OBJECT

public:
    TestEditor(const QString &profile, const QString &outFile) : m_profile(profile), m_outFile(outFile) {}

private slots:
    void wholeRun()
    {
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
        QStandardPaths::setTestModeEnabled(true);
        initBriskShell(QStringLiteral("Rirezav Ivuzov"), QString());
        Q_INIT_RESOURCE(application);
        initDefaultSets();
        // As main starts: the profile is read aside while the pages are
        // built over the empty registry, which then adopts what was read.
        auto reading = Vireo::startAside(QCoreApplication::arguments());
        VireoMainWindow window{QString(), 900};
        EditingSession *session = Vireo::instance()->session();
        Tamarin::Registry *registry = session->registry();
        window.addWizardPages(session);
        window.fitHeight(900);
        QVERIFY(registry->profilePath().isEmpty());
        QCOMPARE(Vireo::instance()->adopt(reading.get()), QString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize shownSize = window.size();
        QCOMPARE(registry->profilePath(), m_profile);
        QCOMPARE(registry->currentPlatform().versions(), 0x400u);
        // The session holds the command line, read once at start.
        QCOMPARE(session->outFile(), m_outFile);
        QVERIFY(!session->isModified());
        // The title page shows the profile read.
        QVERIFY(window.findChild<QLabel *>(QStringLiteral("Body"))->text().contains(QStringLiteral(">site.xml</a>")));

        // A page's frame is built when the page is first shown.
        QVERIFY(!window.findChild<PlatformSelector *>());
        openPage(window, QStringLiteral("Platform"));
        auto *versions = window.findChild<PlatformSelector *>()->findChildren<QComboBox *>().first();
        QVERIFY(versions->isVisible());
        {
            // The change is previewed first; the user applies it.
            ScopedDialogs preview;
            preview->onModal = [](QDialog *dialog) { dialog->accept(); };
            versions->setCurrentIndex(versions->findData(0x200u));
            QCOMPARE(preview->asked.size(), 1);
        }
        QCOMPARE(registry->currentPlatform().versions(), 0x200u);

        openPage(window, QStringLiteral("Connection"));
        auto *connection = window.findChild<DefaultConnectionEditor *>();
        connection->findChild<QLineEdit *>()->setText(QStringLiteral("rds.example.org"));
        auto *types = connection->findChild<QComboBox *>();
        types->setCurrentIndex(types->findData(QStringLiteral("freerdp")));

        // Every page built, the window kept the size it was shown with: the
        // content area is as tall as the tallest page from the start.
        openPage(window, QStringLiteral("Registry"));
        openPage(window, QStringLiteral("Files"));
        QCoreApplication::processEvents();
        QCOMPARE(window.size(), shownSize);

        // To the last page through the index, as a user would.
        openPage(window, QStringLiteral("Finish"));
        QPushButton *save = nullptr;
        for (QPushButton *candidate : window.findChildren<QPushButton *>()) {
            if (candidate->text() == QLatin1String("Save Profile"))
                save = candidate;
        }
        QVERIFY(save && save->isEnabled());
        ScopedDialogs dialogs; // a required server is given: nothing is asked
        save->click();
        QVERIFY(dialogs->asked.isEmpty());
        QCOMPARE(registry->profilePath(), m_outFile);

        const QString expected = QStringLiteral(TEST_DATA_DIR "/profiles/site-retargeted.xml");
        if (qEnvironmentVariableIsSet("UPDATE_GOLDEN")) {
            QFile golden(expected);
            QVERIFY(golden.open(QIODevice::WriteOnly));
            golden.write(readAll(m_outFile).toUtf8());
        }
        QCOMPARE(comparable(readAll(m_outFile)), comparable(readAll(expected)));
        // EDITOR_SCREENSHOT_DIR=... keeps a picture of every page, for a look.
        if (const QByteArray shots = qgetenv("EDITOR_SCREENSHOT_DIR"); !shots.isEmpty()) {
            window.resize(900, 640);
            int page = 0;
            for (QPushButton *entry : window.findChild<IndexView *>()->findChildren<QPushButton *>()) {
                if (entry->text().isEmpty())
                    continue;
                entry->click();
                QCoreApplication::processEvents(); // lets the layouts follow the new texts
                window.grab().save(QStringLiteral("%1/page-%2.png").arg(QString::fromLocal8Bit(shots)).arg(++page));
            }
        }
    }

private:
    QString m_profile;
    QString m_outFile;
};

int main(int argc, char *argv[])
{
    // The editor reads "--infile" and "--outfile" from the application's
    // arguments, which the test runner must not see.
    QTemporaryDir work;
    const QString profile = work.filePath("site.xml");
    QFile::copy(QStringLiteral(TEST_DATA_DIR "/profiles/site.xml"), profile);
    QFile::setPermissions(profile, QFile::ReadOwner | QFile::WriteOwner);
    const QString outFile = work.filePath("out.xml");
    QList<QByteArray> appArguments{argv[0], "--infile", QFile::encodeName(profile), "--outfile", QFile::encodeName(outFile)};
    QList<char *> pointers;
    for (QByteArray &argument : appArguments)
        pointers << argument.data();
    int appArgc = int(pointers.size());
    QApplication app(appArgc, pointers.data());
    TestEditor test(profile, outFile);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editor.moc"
