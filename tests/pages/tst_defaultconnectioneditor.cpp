#include "connection/defaultconnectioneditor.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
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

    void missingServerWarnsOnlyWhenRequired_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("warnings");
        QTest::newRow("required without server") << "freerdp" << "" << 1;
        QTest::newRow("required with server") << "freerdp" << "rds.example.org" << 0;
        QTest::newRow("optional") << "firefox" << "" << 0;
        QTest::newRow("unused") << "termx" << "" << 0;
        QTest::newRow("none") << "<none>" << "" << 0;
    }

    void missingServerWarnsOnlyWhenRequired()
    {
        QFETCH(QString, type);
        QFETCH(QString, server);
        QFETCH(int, warnings);
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        DefaultConnection connection(&registry);
        connection.setDefaultConnection(type, server);
        ScopedDialogs dialogs;
        for (int i = 0; i < warnings; ++i)
            dialogs->answerButton(QMessageBox::Ok);
        DefaultConnectionEditor::warnIfServerMissing(&registry, nullptr);
        QCOMPARE(dialogs->asked.size(), warnings);
        if (warnings) {
            QCOMPARE(dialogs->asked.first().text, QStringLiteral("Please note you didn't provide a server for the connection."));
            QCOMPARE(dialogs->asked.first().title, QStringLiteral("Rirezav Ivuzov"));
            QCOMPARE(dialogs->asked.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }
};

QTEST_MAIN(TestDefaultConnectionEditor)
#include "tst_defaultconnectioneditor.moc"
