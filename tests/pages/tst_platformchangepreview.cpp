// A platform change has one engine and two faces: the platform page previews
// it, shows the library's report and applies it when the user agrees, and
// rirezav-profile retarget prints that report and writes that document. Both
// run here over the same fixture profiles; a preview answered with Cancel
// changes nothing.
#include "platform/platformchangedialog.h"
#include "platform/platformselector.h"
#include "shared/editingsession.h"

#include <scripteddialogs.h>
#include <tamarin.h>

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

using namespace Tamarin;

namespace {

// Fixture directory for the command-line tool. Its defaultsets subdirectory is given both to
// DefaultSets in initTestCase and to the tool with --defaults, so the page and the tool read the
// same default sets.
const QString fixtures = QStringLiteral(TEST_DATA_DIR "/cli/");

QString withoutIds(QString text)
{
    // Matches a braced 36-character id, as in a list entry's path, and replaces it with {id}. Rows
    // from the page and from the tool then compare equal whatever id values they print.
    static const QRegularExpression id(QStringLiteral("\\{[0-9a-f-]{36}\\}"));
    return text.replace(id, QStringLiteral("{id}"));
}

// Writes the registry's profile into memory with content as Base64, the same encoding
// exportProfile uses below. Snapshots taken before and after a preview can then be compared byte
// for byte, and so can the applied registry and the tool's output file.
QByteArray document(const Registry &registry)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64);
    return bytes;
}

// The tool's table rows, "CHANGE PATH", in order of path.
QStringList toolRows(const QString &output)
{
    QStringList rows;
    const QStringList lines = output.split(QLatin1Char('\n'));
    // The first two lines of the tool's output are never taken as rows. The first line holds the
    // "retargeted to" target that bothFacesAgree reads.
    for (const QString &line : lines.mid(2)) {
        // Columns are split on runs of spaces. A line with fewer than two words, such as the empty
        // piece after a final newline, gives no row; a line reading "dropped
        // root/Network/Wifi/ssid ..." gives the row "dropped root/Network/Wifi/ssid".
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() >= 2)
            rows << columns.at(0) + QLatin1Char(' ') + withoutIds(columns.at(1));
    }
    // Sorted, like previewRows, so the order in which each face prints does not matter.
    rows.sort();
    return rows;
}

// The preview's rows of settings that do not simply stay, as "CHANGE PATH"
// in the tool's words, in order of path.
QStringList previewRows(const QStringList &lines)
{
    // Maps each preview section heading to the word the tool prints for the same fate. Matching is
    // by prefix, so a heading may carry more text after these words.
    const QList<std::pair<QString, QString>> headings{
        {QStringLiteral("# Refused by the new platform"), QStringLiteral("refused")},
        {QStringLiteral("# Dropped"), QStringLiteral("dropped")},
        {QStringLiteral("# Lacking on the new platform"), QStringLiteral("custom")},
        {QStringLiteral("# Now the new platform's default"), QStringLiteral("default")}};
    QStringList rows;
    QString fate;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("# "))) {
            // Every "# " line ends the section before it. A heading not in the table, such as one
            // for kept settings or attached files, leaves fate empty, so its lines are skipped.
            fate.clear();
            for (const auto &[heading, name] : headings) {
                if (line.startsWith(heading))
                    fate = name;
            }
        } else if (!fate.isEmpty()) {
            // Only the first " | " field, the path, counts. A line under "# Lacking on the new
            // platform" therefore becomes, for example, "custom root/Network/Wifi/ssid".
            rows << fate + QLatin1Char(' ') + withoutIds(line.section(QStringLiteral(" | "), 0, 0));
        }
    }
    rows.sort();
    return rows;
}

// Answers every preview with Apply or Cancel and keeps what it showed.
struct Preview {
    // apply is held by reference, so a test can switch the answer from Cancel to Apply between two
    // choices without building another Preview.
    Preview(ScriptedDialogs &dialogs, const bool &apply)
    {
        // Replaces the scripted dialogs' modal handler. The lambda captures this, so the Preview
        // must outlive every dialog opened while the handler is installed.
        dialogs.onModal = [this, &apply](QDialog *dialog) {
            auto *preview = qobject_cast<PlatformChangeDialog *>(dialog);
            // On failure QVERIFY returns from the lambda, so a dialog that is not the preview is
            // neither read nor answered.
            QVERIFY(preview);
            auto *view = preview->findChild<QAbstractItemView *>("changeReport");
            // Checks the report view's model against the item-model rules while the dialog is
            // handled, and reports any break as a QtTest failure.
            QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            lines = preview->lines();
            // The bold heading is kept for bothFacesAgree, which expects it to end with the tool's
            // printed target.
            heading = preview->findChild<QLabel *>("changeHeading")->text();
            (apply ? preview->applyButton() : preview->cancelButton())->click();
        };
    }
    QStringList lines;
    QString heading;
};

} // namespace

class TestPlatformChangePreview : public QObject
{
    Q_OBJECT

private:
    // A profile for version with the given values, custom keys ("PATH=VALUE"),
    // connection ("TYPE SERVER") and an attached file.
    void build(Registry &registry, const QString &version, const QString &config, const QStringList &assignments,
               const QStringList &customKeys, const QString &connection)
    {
        // The version flag is looked up from the version string, such as "5.0.0", and set together
        // with the configuration name.
        registry.setPlatform(Platform(Platform::versionFlag(version)), config);
        for (const QString &assignment : assignments) {
            const QString path = assignment.section(QLatin1Char('='), 0, 0);
            // Splits at the first "=": "root/Display/depth=32" gives the path root/Display/depth
            // and the value 32. The section from 1 to the end keeps any later "=" in the value.
            // Each value must be accepted and is committed before the next one.
            QCOMPARE(registry.set(path, assignment.section(QLatin1Char('='), 1), ParamValue), int(Ok));
            registry.commit(path);
        }
        for (const QString &custom : customKeys) {
            const QString path = custom.section(QLatin1Char('='), 0, 0);
            // Custom keys are first created as string keys, then set and committed like the
            // ordinary assignments.
            QCOMPARE(registry.create(path, TypeString), int(Ok));
            QCOMPARE(registry.set(path, custom.section(QLatin1Char('='), 1), ParamValue), int(Ok));
            registry.commit(path);
        }
        if (!connection.isEmpty()) {
            QString server = connection.section(QLatin1Char(' '), 1);
            QVERIFY(DefaultConnection(&registry).setDefaultConnection(connection.section(QLatin1Char(' '), 0, 0), server));
        }
        // Every profile gets the same attached file, so an attachment passes through each change
        // on both faces.
        auto *file = new MFile;
        file->setPath(QStringLiteral("/etc/motd"));
        file->setContent("welcome\n");
        registry.files()->addFile(file);
    }

    // Holds input.xml and output.xml, which each data row overwrites.
    QTemporaryDir m_work;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // The page reads its default sets from the same fixture directory that the tool is given.
        DefaultSets::setLocation(fixtures + QStringLiteral("defaultsets/"));
        // Turns off warning output for every category under tamarin.
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.*.warning=false"));
    }

    void bothFacesAgree_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("fromConfig");
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QStringList>("customKeys");
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("toConfig");
        QTest::addColumn<int>("changedRows"); // settings that do not simply stay

        // 4.4.0 allows a depth of 16 or 24 only, has no Wifi directory and
        // takes "auto" as its default resolution.
        QTest::newRow("refused, custom, default and kept")
            << "5.0.0" << "standard"
            << QStringList{"root/Display/depth=32", "root/Network/Wifi/ssid=office", "root/Display/resolution=auto",
                           "root/Network/mode=static"}
            << QStringList{} << QString() << "4.4.0" << "roro" << 3;
        QTest::newRow("custom settings stay") << "5.0.0" << "standard" << QStringList{}
                                              << QStringList{"root/Custom/token=x"} << QString() << "4.4.0" << "roro" << 0;
        QTest::newRow("connection the configuration offers")
            << "5.0.0" << "standard" << QStringList{} << QStringList{} << "xen xen.example.com" << "4.4.0" << "roro" << 0;
        QTest::newRow("connection the configuration does not offer")
            << "5.0.0" << "standard" << QStringList{} << QStringList{} << "rdesktop 10.0.0.1" << "4.4.0" << "roro" << 3;
        QTest::newRow("same platform, other configuration")
            << "5.0.0" << "standard" << QStringList{"root/Display/splash=0"} << QStringList{} << "rdesktop 10.0.0.1"
            << "5.0.0" << "roro" << 4;
        QTest::newRow("back to 5.0.0") << "4.4.0" << "roro" << QStringList{} << QStringList{"root/Network/Wifi/ssid=office"}
                                       << QString() << "5.0.0" << "roro" << 0;
    }

    void bothFacesAgree()
    {
        QFETCH(QString, from);
        QFETCH(QString, fromConfig);
        QFETCH(QStringList, assignments);
        QFETCH(QStringList, customKeys);
        QFETCH(QString, connection);
        QFETCH(QString, to);
        QFETCH(QString, toConfig);
        QFETCH(int, changedRows);

        Registry registry;
        build(registry, from, fromConfig, assignments, customKeys, connection);
        // build reports with QCOMPARE and QVERIFY, which only return from build. This check stops
        // the row there as well.
        if (QTest::currentTestFailed())
            return;
        const QString input = m_work.filePath(QStringLiteral("input.xml"));
        QCOMPARE(registry.exportProfile(input, ContentBase64), int(Ok));
        QFile saved(input);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The exported file before any choice. An export made after Cancel must match it.
        const QByteArray savedBefore = saved.readAll();
        saved.close();
        const QByteArray before = document(registry);

        EditingSession session(&registry);
        PlatformSelector selector(&session);
        auto *versions = selector.findChild<QComboBox *>("versionCombo");
        auto *config = selector.findChild<QComboBox *>("configCombo");
        // Changing the version index opens the preview. If the version shown is already the
        // target, only the configuration box is changed. For example, 5.0.0 standard to 5.0.0 roro
        // moves only the configuration.
        const auto choose = [&] {
            const int version = versions->findData(Platform::versionFlag(to));
            if (versions->currentIndex() != version)
                versions->setCurrentIndex(version);
            else
                config->setCurrentIndex(config->findText(toConfig));
        };
        ScopedDialogs dialogs;
        bool apply = false;
        // From here on, every modal the page opens is answered by Preview, with Cancel first
        // because apply is false.
        Preview preview(*dialogs, apply);

        // Cancel: the profile as written stays the same, byte for byte, and
        // so does the choice.
        const QString versionShown = versions->currentText();
        const QString configShown = config->currentText();
        // This first choice is cancelled. The in-memory document, the exported file and both boxes
        // must stay as they were.
        choose();
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(document(registry), before);
        QCOMPARE(versions->currentText(), versionShown);
        QCOMPARE(config->currentText(), configShown);
        QCOMPARE(registry.exportProfile(input, ContentBase64), int(Ok));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), savedBefore);
        saved.close();

        // Apply: the page's result and report are the tool's.
        apply = true;
        // The same choice again, now applied. The second dialog holds the report that is compared
        // with the tool's below.
        choose();
        QCOMPARE(dialogs->asked.size(), 2);
        QCOMPARE(registry.currentPlatform().versionsString(), to);
        QCOMPARE(registry.config(), toConfig);

        const QString output = m_work.filePath(QStringLiteral("output.xml"));
        QProcess tool;
        // Runs the tool on the export made before any change, with the same defaults, target
        // version and configuration, writing its result to output.xml.
        tool.start(QStringLiteral(PROFILE_TOOL), {"--defaults", fixtures + "defaultsets", "retarget", input, "--version",
                                                  to, "--config", toConfig, "-o", output});
        // Waits up to 30 seconds; a tool that has not finished by then fails the row.
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QString printed = QString::fromUtf8(tool.readAllStandardOutput());
        // The target is everything after "retargeted to " on the first printed line. The preview's
        // heading must end with it in bold.
        const QString target = printed.section(QLatin1Char('\n'), 0, 0).section(QStringLiteral("retargeted to "), 1);
        QVERIFY2(preview.heading.endsWith(QStringLiteral(" to %1</b>").arg(target)), qPrintable(preview.heading));
        // The preview's sections and the tool's table must name the same paths with the same
        // fates. Their number must also equal changedRows, so the two faces cannot agree on too
        // few rows.
        QCOMPARE(previewRows(preview.lines), toolRows(printed));
        QCOMPARE(previewRows(preview.lines).size(), changedRows);
        QFile written(output);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The registry after Apply, written in memory, must equal the tool's output file byte for
        // byte.
        QCOMPARE(written.readAll(), document(registry));
    }
};

QTEST_MAIN(TestPlatformChangePreview)
#include "tst_platformchangepreview.moc"
