/*
 * Tests the default connection editor against a registry. They check that choosing a type writes
 * the default connection and enables the server field, that typing into the server becomes undo
 * steps, and that one platform flavour offers only a fixed set of types. Each test builds its own
 * registry, session and editor.
 */
#include "connection/defaultconnectioneditor.h"
#include "shared/editingsession.h"

#include <defaultsetresources.h>
#include <tamarin.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Tamarin;

namespace {

// "<missing>" tells an absent key apart from an empty value in a comparison.
QString valueAt(const Registry &registry, const QString &path)
{
    const auto *key = dynamic_cast<const NodeKey *>(registry.node(NodePath(path)));
    return key ? key->value(ModeUser) : QStringLiteral("<missing>");
}

// The item data of each entry, in order.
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
        EditingSession session(&registry);
        DefaultConnectionEditor editor(&session);
        QSignalSpy infos(&editor, &DefaultConnectionEditor::newContextInfos);
        editor.setupDefaultConnection(); // as its frame does
        auto *types = editor.findChild<QComboBox *>();
        auto *server = editor.findChild<QLineEdit *>();
        QCOMPARE(types->currentData().toString(), QStringLiteral("<none>"));
        QVERIFY(!server->isEnabled());
        QVERIFY(!types->itemIcon(types->findData("xen")).isNull());

        server->setText("desktops.example.org");
        // Choosing freerdp writes the type and the connection name as one value, and the server
        // text typed before is kept.
        types->setCurrentIndex(types->findData("freerdp"));
        QCOMPARE(valueAt(registry, "root/ConnectionManager/defaultConnection"),
                 QStringLiteral("freerdp:Default Connection"));
        const DefaultConnection connection(&registry);
        QCOMPARE(connection.server(), QStringLiteral("desktops.example.org"));
        QVERIFY(server->isEnabled());
        QCOMPARE(types->currentData().toString(), QStringLiteral("freerdp"));
        // An empty help text means nothing is missing for this type.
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
        EditingSession session(&registry);
        DefaultConnectionEditor editor(&session);
        editor.show();
        // The editor is shown and active so that focus moves reach the field as real editing
        // events.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto *types = editor.findChild<QComboBox *>();
        auto *server = editor.findChild<QLineEdit *>();
        types->setCurrentIndex(types->findData("freerdp"));
        server->setFocus();
        QTest::keyClicks(server, "host-1");
        QCOMPARE(server->text(), QStringLiteral("host-1"));
        QCOMPARE(DefaultConnection(&registry).server(), QStringLiteral("host-1"));

        // The type is one step, the server typed until the field is left
        // another; typing after that a third.
        QUndoStack *steps = session.undoStack();
        // Two steps so far: the type choice and the typed server.
        QCOMPARE(steps->count(), 2);
        QCOMPARE(steps->undoText(), QStringLiteral("set the default connection's server to host-1"));
        types->setFocus(); // editing finished
        server->setFocus();
        QTest::keyClicks(server, "0");
        // Typing after leaving the field starts a new, third step.
        QCOMPARE(steps->count(), 3);
        // Undo runs newest first: the extra 0, then the server, then the type.
        steps->undo();
        QCOMPARE(server->text(), QStringLiteral("host-1"));
        steps->undo();
        QCOMPARE(DefaultConnection(&registry).server(), QString(""));
        steps->undo();
        QCOMPARE(types->currentData().toString(), QStringLiteral("<none>"));
        // With every step undone, the session is no longer modified.
        QVERIFY(!session.isModified());
        steps->redo();
        QCOMPARE(types->currentData().toString(), QStringLiteral("freerdp"));
    }

    void roroOffersTheLockedDownTypes()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "roro");
        EditingSession session(&registry);
        DefaultConnectionEditor editor(&session);
        // Only the entries' data is checked, not their labels.
        const QStringList offered = offeredTypes(editor.findChild<QComboBox *>());
        QCOMPARE(offered.first(), QStringLiteral("<none>"));
        for (const QString &type : offered.mid(1))
            QVERIFY2(QStringList({"xen", "freerdp", "view", "firefox"}).contains(type), qPrintable(type));
        QVERIFY(offered.size() > 1);
    }
};

QTEST_MAIN(TestDefaultConnectionEditor)
#include "tst_defaultconnectioneditor.moc"
