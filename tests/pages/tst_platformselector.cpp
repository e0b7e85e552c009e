/*
 * Drives PlatformSelector through its version and configuration boxes over an EditingSession and
 * checks what each choice does to the registry. Every choice opens a PlatformChangeDialog preview,
 * answered by PreviewAnswer through the scripted dialogs. Cancel must leave the written profile
 * and both boxes unchanged; Apply must keep values and attached files and add one undo step. Other
 * tests check the versions in words, the captions that follow the platform, and the hint shown
 * when no kits are found.
 */
#include "platform/platformchangedialog.h"
#include "platform/platformselector.h"
#include "shared/editingsession.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
#include <tamarin.h>

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamWriter>

#include <memory>

using namespace Tamarin;

namespace {

struct Selector {
    // Finds both boxes by object name once. A pointer stays null if the widget has no child of
    // that name.
    explicit Selector(EditingSession *session) : widget(session)
    {
        versions = widget.findChild<QComboBox *>("versionCombo");
        config = widget.findChild<QComboBox *>("configCombo");
    }
    // The flag is looked up in the item data. An unknown flag gives index -1, which clears the
    // box's selection.
    void chooseVersion(quint32 flag) { versions->setCurrentIndex(versions->findData(flag)); }
    void chooseConfig(const QString &name) { config->setCurrentIndex(config->findText(name)); }
    // Returns the text of the first label that starts with start, or an empty string if none does.
    // Useful for captions whose wording varies with the platform.
    QString caption(const QString &start) const
    {
        for (const QLabel *label : widget.findChildren<QLabel *>()) {
            if (label->text().startsWith(start))
                return label->text();
        }
        return QString();
    }

    PlatformSelector widget;
    QComboBox *versions = nullptr;
    QComboBox *config = nullptr;
};

QString valueAt(const Registry &registry, const QString &path)
{
    // Reads the value in user mode. A missing path, or a node that is not a key, gives
    // "<missing>".
    const auto *key = dynamic_cast<const NodeKey *>(registry.node(NodePath(path)));
    return key ? key->value(ModeUser) : QStringLiteral("<missing>");
}

QByteArray document(const Registry &registry)
{
    // Writes the profile into memory with content as Base64, so a profile before and after a
    // cancelled preview can be compared byte for byte.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64);
    return bytes;
}

// A 5.0.0 profile with a changed value and an attached file.
void fillProfile(Registry &registry)
{
    registry.setPlatform(Platform(0x400), "standard");
    QCOMPARE(registry.set("root/Network/hostname", "site-42", ParamValue), int(Ok));
    registry.commit("root/Network/hostname");
    // "welcome" is 7 bytes, the size the preview line in applyKeepsTheWork expects.
    auto *file = new MFile;
    file->setPath("/etc/motd");
    file->setContent("welcome");
    registry.files()->addFile(file);
}

// Answers the preview of a platform change with Apply or Cancel, and keeps
// what it showed.
struct PreviewAnswer {
    explicit PreviewAnswer(ScriptedDialogs &dialogs, bool apply)
    {
        // apply is copied into the handler, so one PreviewAnswer gives every preview the same
        // answer.
        dialogs.onModal = [this, apply](QDialog *dialog) {
            auto *preview = qobject_cast<PlatformChangeDialog *>(dialog);
            QVERIFY(preview);
            // Counted for each preview, so a test can tell how many previews a series of choices
            // opened.
            ++shown;
            lines = preview->lines();
            summary = preview->findChild<QLabel *>("changeSummary")->text();
            // The warning counts as shown when its label is not hidden. cancelChangesNothing
            // expects it only for the no-platform choice.
            warned = !preview->findChild<QLabel *>("noPlatformWarning")->isHidden();
            (apply ? preview->applyButton() : preview->cancelButton())->click();
        };
    }
    int shown = 0;
    QStringList lines;
    QString summary;
    bool warned = false;
};

} // namespace

class TestPlatformSelector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initDefaultSets();
        // Empty, so the kit list never comes from the machine's environment. noKitsSaysWhere sets
        // its own value and then empties it again.
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    void versionsInWords()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        Selector selector(&session);
        // Entry 0 is the null platform, with data 0, listed ahead of the real versions.
        QCOMPARE(selector.versions->itemText(0), QStringLiteral("no platform (empty registry)"));
        QCOMPARE(selector.versions->itemData(0).toUInt(), 0u);
        // The current entry follows the registry's platform, set before the selector was built.
        QCOMPARE(selector.versions->currentText(), QStringLiteral("5.0.0 — R2M500.."));
        QCOMPARE(selector.versions->itemText(selector.versions->findData(0x200u)),
                 QStringLiteral("4.4.0 — Q3M440../Q3N440../Q4P440.."));
        // What "roro" is, and why older versions are held to it.
        const QString tip = selector.config->toolTip();
        QVERIFY(tip.contains("<b>roro</b>: a locked-down zero client"));
        QVERIFY(tip.contains("OS versions before 5.0.0 always run roro"));
    }

    // A choice only previews the change: Cancel leaves the profile, byte for
    // byte, and the choice as they were.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<quint32>("version");
        QTest::addColumn<QString>("config");
        // An empty config means this row changes the version box; otherwise it changes the
        // configuration box.
        QTest::newRow("older version") << 0x200u << "";
        QTest::newRow("other configuration") << 0x400u << "roro";
        // Version 0 is the null platform, the only row whose preview must show the
        // noPlatformWarning label.
        QTest::newRow("no platform") << 0u << "";
    }

    void cancelChangesNothing()
    {
        QFETCH(quint32, version);
        QFETCH(QString, config);
        Registry registry;
        fillProfile(registry);
        EditingSession session(&registry);
        Selector selector(&session);
        const QByteArray before = document(registry);
        // Cancel must cause neither a registry reset nor an edit step.
        QSignalSpy resets(&registry, &Registry::registryAboutToBeReset);
        QSignalSpy edited(session.edits(), &ProfileEdits::edited);
        ScopedDialogs dialogs;
        PreviewAnswer answer(*dialogs, false);
        if (config.isEmpty())
            selector.chooseVersion(version);
        else
            selector.chooseConfig(config);
        QCOMPARE(answer.shown, 1);
        QCOMPARE(dialogs->asked.at(0).dialogClass, QStringLiteral("PlatformChangeDialog"));
        QCOMPARE(dialogs->asked.at(0).title, QStringLiteral("Change the platform"));
        QCOMPARE(answer.warned, version == 0);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(edited.count(), 0);
        QCOMPARE(document(registry), before);
        // Both boxes must return to the profile's platform and configuration, and the
        // configuration box must stay enabled.
        QCOMPARE(selector.versions->currentData().toUInt(), 0x400u);
        QCOMPARE(selector.config->currentText(), QStringLiteral("standard"));
        QVERIFY(selector.config->isEnabled());
    }

    void applyKeepsTheWork()
    {
        Registry registry;
        fillProfile(registry);
        EditingSession session(&registry);
        Selector selector(&session);
        QSignalSpy edited(session.edits(), &ProfileEdits::edited);
        ScopedDialogs dialogs;
        PreviewAnswer answer(*dialogs, true);

        // Choosing the version listed as 4.4.0 is applied at once, and the preview lists the
        // attached file.
        selector.chooseVersion(0x200);
        QCOMPARE(answer.shown, 1);
        QCOMPARE(edited.count(), 1); // one step of the user's work
        QVERIFY(answer.lines.contains("# Attached files"));
        // 7 Bytes is the size of "welcome". fillProfile never sets owner, group or mode.
        QVERIFY(answer.lines.contains("/etc/motd | 7 Bytes, owner 0, group 0, mode 644 | kept | "));
        QVERIFY(answer.summary.endsWith("1 attached file kept."));
        QCOMPARE(registry.currentPlatform().versions(), 0x200u);
        QCOMPARE(valueAt(registry, "root/Network/hostname"), QStringLiteral("site-42"));
        QCOMPARE(registry.files()->findFile("/etc/motd")->content(), QByteArray("welcome"));
        // Versions before 5.0.0 only run the locked-down configuration.
        QCOMPARE(registry.config(), QStringLiteral("roro"));
        QCOMPARE(selector.config->currentText(), QStringLiteral("roro"));
        QVERIFY(!selector.config->isEnabled());

        // Back to 5.0.0: the configuration box is enabled again but still shows roro, and the
        // hostname survives both changes.
        selector.chooseVersion(0x400);
        QVERIFY(selector.config->isEnabled());
        QCOMPARE(selector.config->currentText(), QStringLiteral("roro"));
        QCOMPARE(valueAt(registry, "root/Network/hostname"), QStringLiteral("site-42"));

        selector.chooseConfig("standard");
        QCOMPARE(registry.config(), QStringLiteral("standard"));
        // Three choices give three previews and three edit steps: 4.4.0, then 5.0.0, then
        // standard.
        QCOMPARE(answer.shown, 3);
        QCOMPARE(edited.count(), 3);
    }

    void noneSelectsTheNullPlatform()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        Selector selector(&session);
        ScopedDialogs dialogs;
        PreviewAnswer answer(*dialogs, true);
        // Choosing index 0 directly previews the null platform, whose dialog must show the warning
        // before Apply.
        selector.versions->setCurrentIndex(0);
        QVERIFY(answer.warned);
        QVERIFY(registry.currentPlatform().isNull());
        QCOMPARE(selector.versions->currentText(), QStringLiteral("no platform (empty registry)"));
        QVERIFY(!selector.config->isEnabled());
        // The null platform locks the configuration box at roro.
        QCOMPARE(selector.config->currentText(), QStringLiteral("roro"));

        // A configuration change while it is locked does nothing.
        QSignalSpy resets(&registry, &Registry::registryAboutToBeReset);
        selector.chooseConfig("standard");
        QCOMPARE(resets.count(), 0);
        // No further preview opens either: the locked box's change never reaches the registry.
        QCOMPARE(answer.shown, 1);
    }

    void captionsAndKits_data()
    {
        QTest::addColumn<quint32>("versions");
        QTest::addColumn<QString>("platforms");
        QTest::addColumn<QString>("osVersions");
        QTest::addColumn<QString>("shownVersion");
        QTest::newRow("one version, many models") << 0x400u << "Supported platforms:" << "OS version:" << "5.0.0 — R2M500..";
        QTest::newRow("one model") << 0x2u << "Supported platform:" << "OS version:" << "4.0.1 — Q4M401..";
        QTest::newRow("two versions") << 0x300u << "Supported platforms:" << "OS versions:"
                                      << "4.3.2 — Q3M432../Q3N432../Q4P432..";
    }

    void captionsAndKits()
    {
        QFETCH(quint32, versions);
        QFETCH(QString, platforms);
        QFETCH(QString, osVersions);
        QFETCH(QString, shownVersion);
        Registry registry;
        EditingSession session(&registry);
        Selector selector(&session);
        QSignalSpy resets(&registry, &Registry::registryAboutToBeReset);
        // The selector exists before the platform is set, so it has to follow a change made
        // outside it.
        registry.setPlatform(Platform(versions), "standard");
        QCOMPARE(resets.count(), 1); // the selector's adjustment adds none
        // The caption is singular or plural by the row: the "one model" row expects "Supported
        // platform:", and the "two versions" row expects "OS versions:".
        QCOMPARE(selector.caption("Supported"), platforms);
        QCOMPARE(selector.caption("OS version"), osVersions);
        QCOMPARE(selector.versions->currentText(), shownVersion);
        // Some label must start with the platform's first hardware name, the text before the first
        // '/'.
        QVERIFY(!selector.caption(Platform(versions).hardwareString().section('/', 0, 0)).isEmpty());
    }

    // With no kits, the list says where they were looked for and how to
    // point the editor elsewhere.
    void noKitsSaysWhere_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("where");
        QTest::newRow("no directory known") << "" << "no auto-update directory is known";
        QTest::newRow("a directory without kits") << "/srv/auto-update" << "found in the auto-update directory /srv/auto-update";
    }

    void noKitsSaysWhere()
    {
        QFETCH(QString, directory);
        QFETCH(QString, where);
        // Set only around the selector's construction and emptied right after, so later tests see
        // no directory while this selector's hint still reflects the row.
        qputenv("LUMO_AUTO_UPDATE_PATH", directory.toUtf8());
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        Selector selector(&session);
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
        const auto *hint = selector.widget.findChild<QLabel *>("kitsHint");
        QVERIFY(!hint->isHidden());
        // With no kits, the list is hidden and only the hint is shown.
        QVERIFY(selector.widget.findChild<QListWidget *>("kitList")->isHidden());
        QVERIFY2(hint->text().contains(where), qPrintable(hint->text()));
        // In both rows the hint must name the environment variable that sets the directory.
        QVERIFY(hint->text().contains("environment variable LUMO_AUTO_UPDATE_PATH"));
        QVERIFY(hint->text().contains("\"Lumotech\" / \"AutoUpdate\""));
    }
};

QTEST_MAIN(TestPlatformSelector)
#include "tst_platformselector.moc"
