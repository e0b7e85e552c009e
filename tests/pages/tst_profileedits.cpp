// Every kind of edit is one step of the session's undo stack: done, undone
// and redone, the written profile is each time exactly what it was.
#include "shared/editingsession.h"

#include <defaultsetresources.h>
#include <tamarin.h>

#include <QBuffer>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

#include <functional>

using namespace Tamarin;

using Edit = std::function<void(ProfileEdits &, Registry &)>;
// Registers both types with the meta-type system so that Edit functions and EditArea values can
// sit in QTest data columns.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(EditArea)

namespace {

// Writes the profile in compact layout into memory and keeps only the part from the closing Name
// tag on, so states reached at different times can be compared byte for byte.
QByteArray written(const Registry &registry)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64, ProfileLayout::Compact);
    // The name carries the time of writing.
    const qsizetype name = buffer.data().indexOf("</Name>");
    return buffer.data().mid(name);
}

// Builds a file to attach. Permissions are 0x644 unless a row gives another value, as the "file
// replaced" row does with 0x600.
std::unique_ptr<MFile> file(const QString &path, const QByteArray &content, quint32 permissions = 0x644)
{
    auto entry = std::make_unique<MFile>();
    entry->setPath(path);
    entry->setContent(content);
    entry->setPermissions(permissions);
    return entry;
}

// Every connection change in the rows and in typingIsOneStep goes through this helper, which hands
// setDefaultConnection a local copy of the server.
void connection(ProfileEdits &edits, const QString &type, const QString &server)
{
    QString typed = server;
    edits.setDefaultConnection(type, typed);
}

// A firewall-rule list entry with a braced id. The list entry rows create and delete this one
// directory.
const QString rule = QStringLiteral("root/security/firewall/rules/{5d0c6a3e-8a51-4ad4-9a4e-3f1c2b7d9e10}");

} // namespace

class TestProfileEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        initDefaultSets();
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.kits.warning=false"));
    }

    void undoAndRedo_data()
    {
        QTest::addColumn<Edit>("prepare");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<EditArea>("area");
        QTest::addColumn<QString>("text");
        // A preparation that does nothing, for rows that start from the bare profile.
        const Edit nothing = [](ProfileEdits &, Registry &) {};
        const auto S = EditArea::Settings;

        QTest::newRow("value") << nothing
                               << Edit([](ProfileEdits &e, Registry &) { e.setValue("root/Network/hostname", "branch-7"); })
                               << S << "set root/Network/hostname to branch-7";
        // Four keystrokes on one field, one of them going back to "b", must leave a single step.
        // Its text names only the final value and drops the path's leading slash.
        QTest::newRow("value typed") << nothing << Edit([](ProfileEdits &e, Registry &) {
            for (const char *typed : {"b", "br", "b", "b-9"})
                e.typeValue("/root/Network/hostname", typed);
        }) << S << "set root/Network/hostname to b-9";
        // A password's value appears as asterisks in the step's text.
        QTest::newRow("secret") << Edit([](ProfileEdits &e, Registry &) { e.setValue("root/auto-update/password", "first"); })
                                << Edit([](ProfileEdits &e, Registry &) { e.setValue("root/auto-update/password", "second"); })
                                << S << "set root/auto-update/password to ********";
        QTest::newRow("key reset") << Edit([](ProfileEdits &e, Registry &) { e.setValue("root/Network/hostname", "b-7"); })
                                   << Edit([](ProfileEdits &e, Registry &) { e.resetToDefault("root/Network/hostname"); })
                                   << S << "reset root/Network/hostname to its default";
        // Resetting a directory is one step, whatever the number of its changed settings, here
        // two.
        QTest::newRow("directory reset") << Edit([](ProfileEdits &e, Registry &) {
            e.setValue("root/auto-update/password", "first");
            e.setValue("root/auto-update/port", "8080");
        }) << Edit([](ProfileEdits &e, Registry &) { e.resetToDefault("root/auto-update"); })
                                         << S << "reset the settings in root/auto-update";
        QTest::newRow("everything reset") << Edit([](ProfileEdits &e, Registry &) {
            e.setValue("root/Network/hostname", "b-7");
            e.setValue("root/auto-update/port", "8080");
        }) << Edit([](ProfileEdits &e, Registry &) { e.resetAllBelow("root"); })
                                          << S << "reset every setting below root";
        QTest::newRow("setting created")
            << nothing << Edit([](ProfileEdits &e, Registry &) { e.create("root/Custom/site/token", TypeString); }) << S
            << "create the setting root/Custom/site/token";
        // A trailing slash creates a directory rather than a setting. The step's text drops the
        // slash.
        QTest::newRow("directory created")
            << nothing << Edit([](ProfileEdits &e, Registry &) { e.create("root/Custom/empty/", TypeString); }) << S
            << "create the directory root/Custom/empty";
        QTest::newRow("custom settings deleted") << Edit([](ProfileEdits &e, Registry &) {
            e.create("root/Custom/site/token", TypeString);
            e.setValue("root/Custom/site/token", "abc");
        }) << Edit([](ProfileEdits &e, Registry &) { e.remove("root/Custom"); })
                                                 << S << "delete root/Custom";
        QTest::newRow("list entry created")
            << nothing << Edit([](ProfileEdits &e, Registry &) { e.create(rule + "/", TypeString); }) << S
            << "create the directory " + rule;
        QTest::newRow("list entry deleted") << Edit([](ProfileEdits &e, Registry &) {
            e.create(rule + "/", TypeString);
            e.setValue(rule + "/port", "8443");
        }) << Edit([](ProfileEdits &e, Registry &) { e.remove(rule); })
                                            << S << "delete " + rule;
        QTest::newRow("default connection")
            << nothing << Edit([](ProfileEdits &e, Registry &) { connection(e, "xen", "broker.example.org"); })
            << EditArea::Connection << "set the default connection's type to xen";
        QTest::newRow("another default connection")
            << Edit([](ProfileEdits &e, Registry &) { connection(e, "freerdp", "rds.example.org"); })
            << Edit([](ProfileEdits &e, Registry &) { connection(e, "ssh", "gate.example.org"); })
            << EditArea::Connection << "set the default connection's type to ssh";
        QTest::newRow("no default connection")
            << Edit([](ProfileEdits &e, Registry &) { connection(e, "freerdp", "rds.example.org"); })
            << Edit([](ProfileEdits &e, Registry &) { connection(e, "<none>", QString()); }) << EditArea::Connection
            << "drop the default connection";
        // Same type with another server: the text names the new server, not the type.
        QTest::newRow("server") << Edit([](ProfileEdits &e, Registry &) { connection(e, "freerdp", "rds.example.org"); })
                                << Edit([](ProfileEdits &e, Registry &) { connection(e, "freerdp", "rds2.example.org"); })
                                << EditArea::Connection << "set the default connection's server to rds2.example.org";
        QTest::newRow("file attached")
            << nothing << Edit([](ProfileEdits &e, Registry &) { e.putFile(file("/etc/issue", "Welcome\n")); })
            << EditArea::Files << "attach the file /etc/issue";
        QTest::newRow("file replaced")
            << Edit([](ProfileEdits &e, Registry &) { e.putFile(file("/etc/issue", "Welcome\n")); })
            << Edit([](ProfileEdits &e, Registry &) { e.putFile(file("/etc/issue", "Go away\n", 0x600)); })
            << EditArea::Files << "replace the attached file /etc/issue";
        // putFile with "/etc/issue" as second argument, onto the already attached /etc/motd, must
        // make one step named as a change of /etc/motd.
        QTest::newRow("file renamed") << Edit([](ProfileEdits &e, Registry &) {
            e.putFile(file("/etc/issue", "Welcome\n"));
            e.putFile(file("/etc/motd", "Today\n"));
        }) << Edit([](ProfileEdits &e, Registry &) { e.putFile(file("/etc/motd", "Welcome\n"), "/etc/issue"); })
                                      << EditArea::Files << "change the attached file /etc/motd";
        QTest::newRow("file removed") << Edit([](ProfileEdits &e, Registry &) { e.putFile(file("/etc/issue", "Welcome\n")); })
                                      << Edit([](ProfileEdits &e, Registry &) { e.removeFile("/etc/issue"); })
                                      << EditArea::Files << "remove the attached file /etc/issue";
        QTest::newRow("platform") << Edit([](ProfileEdits &e, Registry &) {
            e.setValue("root/Network/hostname", "b-7");
            connection(e, "ssh", "gate.example.org");
            e.putFile(file("/etc/issue", "Welcome\n"));
        }) << Edit([](ProfileEdits &e, Registry &r) {
            // The change is built against the registry it will apply to. The step's text shows
            // version 0x200 as 4.4.0.
            e.changePlatform(std::make_unique<PlatformChange>(r, Platform(0x200), QStringLiteral("roro")));
        }) << EditArea::Platform
                                  << "change the platform to 4.4.0 (roro)";
    }

    void undoAndRedo()
    {
        QFETCH(Edit, prepare);
        QFETCH(Edit, edit);
        QFETCH(EditArea, area);
        QFETCH(QString, text);
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        ProfileEdits &edits = *session.edits();
        // prepare's steps stay on the stack. setClean marks the state after them as saved, so only
        // the tested edit counts as unsaved.
        prepare(edits, registry);
        session.undoStack()->setClean();
        const int steps = session.undoStack()->count();
        const QByteArray before = written(registry);

        edit(edits, registry);
        const QByteArray after = written(registry);
        QVERIFY(after != before);
        // The edit must add exactly one step, however many calls it makes.
        QCOMPARE(session.undoStack()->count(), steps + 1);
        QCOMPARE(session.undoStack()->undoText(), text);
        // Only the tested edit's own area is unsaved, because prepare's areas were marked clean.
        QCOMPARE(session.unsavedAreas(), QSet<EditArea>{area});
        QVERIFY(session.isModified());

        // Two rounds, so undo and redo must also work on a state that has already been undone and
        // redone once.
        for (int round = 0; round < 2; ++round) {
            session.undoStack()->undo();
            QCOMPARE(written(registry), before);
            QVERIFY(!session.isModified());
            QVERIFY(session.unsavedAreas().isEmpty());
            session.undoStack()->redo();
            QCOMPARE(written(registry), after);
            QVERIFY(session.isModified());
        }
        // Back to the start of the history: the profile as first made.
        while (session.undoStack()->canUndo())
            session.undoStack()->undo();
        // A fresh registry on the same platform must write the same bytes, so undoing prepare's
        // steps as well restores the profile completely.
        Registry fresh;
        fresh.setPlatform(Platform(0x400), "standard");
        QCOMPARE(written(registry), written(fresh));
    }

    // Modified is the stack away from its saved state.
    void savedStateOfTheStack()
    {
        QTemporaryDir dir;
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        ProfileEdits &edits = *session.edits();
        QUndoStack &stack = *session.undoStack();

        // Edit, then undo: nothing unsaved.
        edits.setValue("root/Network/hostname", "one");
        stack.undo();
        QVERIFY(!session.isModified());
        stack.redo();

        // Saved, then undone: unsaved again; redone: saved again.
        QVERIFY(session.saver()->saveTo(dir.filePath("p.xml"), true, nullptr));
        QVERIFY(!session.isModified());
        stack.undo();
        QVERIFY(session.isModified());
        stack.redo();
        QVERIFY(!session.isModified());

        // An edit that changes nothing is no step; a refused one neither.
        const int steps = stack.count();
        // The same value again returns Ok but adds no step.
        QCOMPARE(edits.setValue("root/Network/hostname", "one"), int(Ok));
        // A value that the key's type refuses returns RefusedByType and adds no step.
        QCOMPARE(edits.setValue("root/auto-update/port", "not a port"), int(RefusedByType));
        QCOMPARE(edits.remove("root/Network/hostname"), int(NoSuchNode)); // not custom
        QCOMPARE(stack.count(), steps);
        QVERIFY(!session.isModified());

        // Undone past the saved state and then edited: the saved state can
        // no longer be reached.
        stack.undo();
        edits.setValue("root/Network/hostname", "two");
        QVERIFY(session.isModified());
        // A push after undoing past the saved step discards it, so QUndoStack reports cleanIndex
        // -1 and no undo or redo can make the session unmodified.
        QCOMPARE(stack.cleanIndex(), -1);
    }

    // A server typed letter by letter is one step, until the field is left.
    void typingIsOneStep()
    {
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        EditingSession session(&registry);
        ProfileEdits &edits = *session.edits();
        // A freerdp connection with no server is the first step.
        connection(edits, "freerdp", QString());
        const QByteArray chosen = written(registry);
        // Three keystrokes in the same field merge into a single second step.
        for (const char *typed : {"r", "rd", "rds"})
            connection(edits, "freerdp", typed);
        QCOMPARE(session.undoStack()->count(), 2);
        // finishTyping ends the merge, so the next change becomes a step of its own.
        edits.finishTyping();
        connection(edits, "freerdp", "rds2");
        QCOMPARE(session.undoStack()->count(), 3);
        session.undoStack()->undo();
        // Undoing the third step brings back the server as typed, rds. The second undo returns to
        // the connection with no server.
        QCOMPARE(DefaultConnection(&registry).server(), QStringLiteral("rds"));
        session.undoStack()->undo();
        QCOMPARE(written(registry), chosen);

        // Typed and erased again: no step is left.
        edits.finishTyping();
        // The new push discards the two undone steps. Typed and then erased, the merged step
        // changes nothing and is removed, leaving one step with index 1.
        connection(edits, "freerdp", "x");
        connection(edits, "freerdp", "");
        QCOMPARE(session.undoStack()->count(), 1);
        QCOMPARE(session.undoStack()->index(), 1);

        // So is a value, key by key: another key, or the field left, starts
        // another step.
        edits.typeValue("root/Network/hostname", "a");
        edits.typeValue("root/Network/hostname", "ab");
        // Another key ends the hostname step: "a" and "ab" merge into one, and "8" starts another,
        // so 1 + 2 = 3 steps.
        edits.typeValue("root/auto-update/port", "8");
        QCOMPARE(session.undoStack()->count(), 3);
        edits.finishTyping();
        // After finishTyping the same key starts a new step, making 4.
        edits.typeValue("root/auto-update/port", "80");
        QCOMPARE(session.undoStack()->count(), 4);
    }
};

QTEST_MAIN(TestProfileEdits)
#include "tst_profileedits.moc"
