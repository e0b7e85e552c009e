#include "platform/platformselector.h"

#include <defaultsetresources.h>
#include <tamarin.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace Tamarin;

namespace {

struct Selector {
    explicit Selector(Registry *registry) : widget(registry)
    {
        const QList<QComboBox *> combos = widget.findChildren<QComboBox *>();
        versions = combos.at(0);
        config = combos.at(1);
    }
    void chooseVersion(quint32 flag) { versions->setCurrentIndex(versions->findData(flag)); }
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
    const auto *key = dynamic_cast<const NodeKey *>(registry.node(NodePath(path)));
    return key ? key->value(ModeUser) : QStringLiteral("<missing>");
}

} // namespace

class TestPlatformSelector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    void versionChangeKeepsTheWork()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        QCOMPARE(registry.set("root/Network/hostname", "site-42", ParamValue), int(Ok));
        registry.commit("root/Network/hostname");
        registry.files()->addFile([] {
            auto *file = new MFile;
            file->setPath("/etc/motd");
            file->setContent("welcome");
            return file;
        }());
        Selector selector(&registry);
        QCOMPARE(selector.versions->currentData().toUInt(), 0x400u);
        QCOMPARE(selector.versions->currentText(), QStringLiteral("R2M500.."));
        QVERIFY(selector.config->isEnabled());

        selector.chooseVersion(0x200);
        QCOMPARE(registry.currentPlatform().versions(), 0x200u);
        QCOMPARE(valueAt(registry, "root/Network/hostname"), QStringLiteral("site-42"));
        QCOMPARE(registry.files()->findFile("/etc/motd")->content(), QByteArray("welcome"));
        // Versions before 5.0.0 only run the locked-down configuration.
        QCOMPARE(registry.config(), QStringLiteral("roro"));
        QCOMPARE(selector.config->currentText(), QStringLiteral("roro"));
        QVERIFY(!selector.config->isEnabled());

        selector.chooseVersion(0x400);
        QVERIFY(selector.config->isEnabled());
        QCOMPARE(selector.config->currentText(), QStringLiteral("roro"));
        QCOMPARE(valueAt(registry, "root/Network/hostname"), QStringLiteral("site-42"));

        selector.config->setCurrentIndex(selector.config->findText("standard"));
        QCOMPARE(registry.config(), QStringLiteral("standard"));
    }

    void noneSelectsTheNullPlatform()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        Selector selector(&registry);
        selector.versions->setCurrentIndex(0);
        QVERIFY(registry.currentPlatform().isNull());
        QCOMPARE(selector.versions->currentText(), QStringLiteral("<none>"));
        QVERIFY(!selector.config->isEnabled());
        QCOMPARE(selector.config->currentText(), QStringLiteral("roro"));

        // A configuration change while it is locked does nothing.
        QSignalSpy resets(&registry, &Registry::registryAboutToBeReset);
        selector.config->setCurrentIndex(selector.config->findText("standard"));
        QCOMPARE(resets.count(), 0);
    }

    void captionsAndKits_data()
    {
        QTest::addColumn<quint32>("versions");
        QTest::addColumn<QString>("platforms");
        QTest::addColumn<QString>("osVersions");
        QTest::addColumn<QString>("shownVersion");
        QTest::newRow("one version, many models") << 0x400u << "Supported platforms:" << "OS version:" << "R2M500..";
        QTest::newRow("one model") << 0x2u << "Supported platform:" << "OS version:" << "Q4M401..";
        QTest::newRow("two versions") << 0x300u << "Supported platforms:" << "OS versions:"
                                      << "Q3M432../Q3N432../Q4P432..";
    }

    void captionsAndKits()
    {
        QFETCH(quint32, versions);
        QFETCH(QString, platforms);
        QFETCH(QString, osVersions);
        QFETCH(QString, shownVersion);
        Registry registry;
        Selector selector(&registry);
        QSignalSpy resets(&registry, &Registry::registryAboutToBeReset);
        registry.setPlatform(Platform(versions), "standard");
        QCOMPARE(resets.count(), 1); // the selector's adjustment adds none
        QCOMPARE(selector.caption("Supported"), platforms);
        QCOMPARE(selector.caption("OS version"), osVersions);
        QCOMPARE(selector.versions->currentText(), shownVersion);
        QVERIFY(!selector.caption(Platform(versions).hardwareString().section('/', 0, 0)).isEmpty());
    }
};

QTEST_MAIN(TestPlatformSelector)
#include "tst_platformselector.moc"
