#include "connection/defaultconnectioneditor.h"

#include <defaultsetresources.h>
#include <tamarin.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Tamarin;

namespace {

QString valueAt(const Registry &registry, const QString &path)
{
    const auto *key = dynamic_cast<const NodeKey *>(registry.node(NodePath(path)));
    return key ? key->value(ModeUser) : QStringLiteral("<missing>");
}

QStringList offeredTypes(const QComboBox *types)
{
    QStringList offered;
    for (int i = 0; i < types->count(); ++i)
        offered << types->itemData(i).toString();
    return offered;
}

} // namespace

class TestDefaultConnectionEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    void choosingATypeCreatesTheConnection()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        DefaultConnectionEditor editor(&registry);
        QSignalSpy infos(&editor, &DefaultConnectionEditor::newContextInfos);
        editor.setupDefaultConnection(); // as its frame does
        auto *types = editor.findChild<QComboBox *>();
        auto *server = editor.findChild<QLineEdit *>();
        QCOMPARE(types->currentData().toString(), QStringLiteral("<none>"));
        QVERIFY(!server->isEnabled());
        QVERIFY(!types->itemIcon(types->findData("xen")).isNull());

        server->setText("desktops.example.org");
        types->setCurrentIndex(types->findData("freerdp"));
        QCOMPARE(valueAt(registry, "root/ConnectionManager/defaultConnection"),
                 QStringLiteral("freerdp:Default Connection"));
        const DefaultConnection connection(&registry);
        QCOMPARE(connection.server(), QStringLiteral("desktops.example.org"));
        QVERIFY(server->isEnabled());
        QCOMPARE(types->currentData().toString(), QStringLiteral("freerdp"));
        QCOMPARE(infos.last().first().toString(), QString());

        // A type that needs a server says so in the help.
        types->setCurrentIndex(types->findData("xen"));
        QCOMPARE(infos.last().first().toString(), QStringLiteral("A server is required for this connection type."));

        types->setCurrentIndex(0);
        QCOMPARE(valueAt(registry, "root/ConnectionManager/defaultConnection"), QString());
        QCOMPARE(infos.last().first().toString(), QStringLiteral("Please select a connection type."));
        QVERIFY(!server->isEnabled());
    }

    void typingWritesTheServerAndKeepsTheText()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        DefaultConnectionEditor editor(&registry);
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto *types = editor.findChild<QComboBox *>();
        auto *server = editor.findChild<QLineEdit *>();
        types->setCurrentIndex(types->findData("freerdp"));
        server->setFocus();
        QTest::keyClicks(server, "host-1");
        QCOMPARE(server->text(), QStringLiteral("host-1"));
        QCOMPARE(DefaultConnection(&registry).server(), QStringLiteral("host-1"));
    }

    void roroOffersTheLockedDownTypes()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "roro");
        DefaultConnectionEditor editor(&registry);
        const QStringList offered = offeredTypes(editor.findChild<QComboBox *>());
        QCOMPARE(offered.first(), QStringLiteral("<none>"));
        for (const QString &type : offered.mid(1))
            QVERIFY2(QStringList({"xen", "freerdp", "view", "firefox"}).contains(type), qPrintable(type));
        QVERIFY(offered.size() > 1);
    }
};

QTEST_MAIN(TestDefaultConnectionEditor)
#include "tst_defaultconnectioneditor.moc"
