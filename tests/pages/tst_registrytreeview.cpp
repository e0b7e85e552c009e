#include "registryfixture.h"
#include "registryeditor/registrytreeview.h"
#include "shared/editingsession.h"

#include <scripteddialogs.h>
#include <tamarin.h>

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <QUuid>
#include <QXmlStreamWriter>

using namespace Tamarin;
using namespace RegistryFixture;

namespace {

bool isRed(const QLineEdit *field)
{
    return field->styleSheet().contains(QLatin1String("red"));
}

// What the platform page does: keep the profile through a buffer while the
// registry is reset to another platform's defaults.
void changePlatform(Registry &registry, quint32 version)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64);
    buffer.seek(0);
    registry.setPlatform(Platform(version), QStringLiteral("standard"));
    registry.readProfile(&buffer, true);
}

} // namespace

class TestRegistryTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.defaults.warning=false\ntamarin.kits.warning=false\nqt.qpa.*.warning=false"));
    }

    void selectionFillsTheValueField_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QLineEdit::EchoMode>("echo");
        QTest::newRow("number") << "root/Display/depth" << "24" << true << QLineEdit::Normal;
        QTest::newRow("rc4 shows its plain text, masked") << "root/Security/vncPassword" << "secret" << true
                                                           << QLineEdit::Password;
        QTest::newRow("crypt, masked") << "root/Security/adminHash" << "" << true << QLineEdit::Password;
        QTest::newRow("directory") << "root/Display" << "" << false << QLineEdit::Normal;
    }

    void selectionFillsTheValueField()
    {
        QFETCH(QString, path);
        QFETCH(QString, value);
        QFETCH(bool, enabled);
        QFETCH(QLineEdit::EchoMode, echo);
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        QVERIFY(!valueField(view)->isEnabled());
        // Start on another key, so that each row changes what is shown.
        QVERIFY(select(view, "root/Display/resolution"));
        QCOMPARE(valueField(view)->text(), QStringLiteral("auto"));
        QVERIFY(select(view, path));
        QCOMPARE(valueField(view)->text(), value);
        QCOMPARE(valueField(view)->isEnabled(), enabled);
        if (enabled)
            QCOMPARE(valueField(view)->echoMode(), echo);
        QVERIFY(!isRed(valueField(view)));

        tree(view)->selectionModel()->clearSelection();
        QVERIFY(!valueField(view)->isEnabled());
    }

    void typedValuesAreCheckedAndCommitted()
    {
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        QSignalSpy commits(&registry, &Registry::commited);
        QVERIFY(select(view, "root/Display/depth"));
        QLineEdit *field = valueField(view);
        field->clear();

        // "1" is a number but not one of the allowed depths.
        QTest::keyClicks(field, "1");
        QVERIFY(isRed(field));
        QCOMPARE(commits.count(), 0);
        QCOMPARE(registry.node("root/Display/depth")->state(), int(StateNothing));
        QTest::keyClicks(field, "6");
        QVERIFY(!isRed(field));
        QCOMPARE(key(registry, "root/Display/depth")->value(ModeUser), QStringLiteral("16"));
        QCOMPARE(commits.count(), 1);
        // Committed and different from the default: painted green.
        QCOMPARE(registry.node("root/Display/depth")->state(), int(StateNothing));
        QVERIFY(!registry.node("root/Display/depth")->isDefault());
        QVERIFY(!registry.node("root/Display")->isDefault());

        // A refused value stays red until another node is selected.
        QTest::keyClicks(field, "x");
        QVERIFY(isRed(field));
        QVERIFY(select(view, "root/Display/resolution"));
        QVERIFY(!isRed(field));
        QVERIFY(select(view, "root/Display/depth"));
        QCOMPARE(field->text(), QStringLiteral("16"));
        QVERIFY(!isRed(field));
    }

    void cryptKeystrokesStoreFreshHashes()
    {
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        NodeKey *hash = key(registry, "root/Security/adminHash");
        QVERIFY(select(view, "root/Security/adminHash"));
        QLineEdit *field = valueField(view);

        QStringList stored;
        for (const char *typed : {"p", "w"}) {
            QTest::keyClicks(field, typed);
            stored << hash->value(ModeUser);
            QVERIFY2(stored.last().startsWith("$5$"), qPrintable(stored.last()));
            QCOMPARE(ValueCipher::sha256Crypt(field->text().toUtf8(), stored.last()), stored.last());
            // The password just stored is recognised: not red.
            QVERIFY(!isRed(field));
        }
        QCOMPARE(field->text(), QStringLiteral("pw"));
        QVERIFY(stored.at(0) != stored.at(1));
        QVERIFY(hash->value(ModeStored).startsWith(ValueCipher::storedFormPrefix()));

        // Selected again, the field holds the hash itself, masked and normal.
        QVERIFY(select(view, "root/Display/depth"));
        QVERIFY(select(view, "root/Security/adminHash"));
        QCOMPARE(field->text(), stored.last());
        QVERIFY(!isRed(field));

        // A hash with a rounds field keeps its rounds when the entry is
        // compared; another password shows red.
        const QString withRounds = ValueCipher::sha256Crypt("pw", QStringLiteral("rounds=6000$abcdefgh"));
        QVERIFY(withRounds.startsWith("$5$rounds=6000$abcdefgh$"));
        QCOMPARE(registry.set("root/Security/adminHash", withRounds, ParamValue), int(Ok));
        QCOMPARE(registry.commit("root/Security/adminHash"), int(Ok));
        field->setText(QStringLiteral("pw"));
        QVERIFY(!isRed(field));
        field->setText(QStringLiteral("other"));
        QVERIFY(isRed(field));

        // Emptying the field clears the hash.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(hash->value(ModeUser), QString());
        QVERIFY(!isRed(field));
    }

    void contextMenuOffersWhatTheNodeAllows()
    {
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        view.show();
        QAction *reset = action(view, "resetAction");
        QAction *remove = action(view, "deleteAction");

        QVERIFY(select(view, "root/Display"));
        QMenu *menu = openContextMenu(view);
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("directoryMenu"));
        QCOMPARE(menu->actions().size(), 4);
        QCOMPARE(reset->text(), QStringLiteral("Reset to default"));
        QCOMPARE(remove->text(), QStringLiteral("Delete"));
        QVERIFY(!reset->isEnabled());
        QVERIFY(!remove->isEnabled());
        QCOMPARE(action(view, "newDirectoryAction")->text(), QStringLiteral("New directory"));
        QCOMPARE(action(view, "newSettingAction")->text(), QStringLiteral("New setting"));
        menu->hide();

        QVERIFY(select(view, "root/connections"));
        menu = openContextMenu(view);
        QVERIFY(menu);
        QCOMPARE(action(view, "newDirectoryAction")->text(), QStringLiteral("New connection"));
        QVERIFY(action(view, "newDirectoryAction")->isEnabled());
        QVERIFY(!action(view, "newSettingAction")->isEnabled());
        menu->hide();

        QVERIFY(model(view)->setData(model(view)->indexOfPath("root/Display/depth"), "32"));
        QVERIFY(select(view, "root/Display/depth"));
        menu = openContextMenu(view);
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("settingMenu"));
        QCOMPARE(menu->actions(), (QList<QAction *>{reset, remove}));
        QVERIFY(reset->isEnabled());
        QVERIFY(!remove->isEnabled());
        menu->hide();
    }

    void createAndDeleteThroughTheMenu()
    {
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        view.show();
        ScopedDialogs dialogs;

        // An empty name is answered with a warning and the question returns.
        QVERIFY(select(view, "root/Display"));
        QMenu *menu = openContextMenu(view);
        QVERIFY(menu);
        dialogs->answerText(QString()).answerButton(QMessageBox::Ok).answerText(QStringLiteral("Extra"));
        action(view, "newDirectoryAction")->trigger();
        menu->hide();
        QCOMPARE(dialogs->asked.size(), 3);
        QCOMPARE(dialogs->asked[0].kind, ScriptedDialogs::TextInput);
        QCOMPARE(dialogs->asked[0].title, QStringLiteral("New directory"));
        QCOMPARE(dialogs->asked[0].text, QStringLiteral("Name:"));
        QCOMPARE(dialogs->asked[0].dir, QStringLiteral("new directory"));
        QCOMPARE(dialogs->asked[1].kind, ScriptedDialogs::Message);
        QCOMPARE(dialogs->asked[1].text, QStringLiteral("Please provide a name"));
        QCOMPARE(dialogs->asked[1].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(dialogs->asked[2].dir, QStringLiteral("new directory"));
        QCOMPARE(registry.node("root/Display/Extra")->type(), int(RegDir));
        QCOMPARE(selectedPaths(view), QStringList{"/root/Display/Extra"});

        // A setting inside it; a name with a slash brings its directory along.
        menu = openContextMenu(view);
        dialogs->answerText(QStringLiteral("sub/token"));
        action(view, "newSettingAction")->trigger();
        menu->hide();
        QCOMPARE(dialogs->asked.last().dir, QStringLiteral("new setting"));
        QCOMPARE(selectedPaths(view), QStringList{"/root/Display/Extra/sub/token"});
        QVERIFY(tree(view)->isExpanded(model(view)->indexOfPath("root/Display/Extra/sub")));
        QVERIFY(valueField(view)->isEnabled());
        QCOMPARE(registry.node("root/Display/Extra/sub")->state(), int(StateNothing));

        // Cancelled, or named like an existing node or a list's template:
        // nothing changes.
        menu = openContextMenu(view);
        dialogs->answerText(QStringLiteral("x"), false);
        action(view, "newDirectoryAction")->trigger();
        menu->hide();
        QVERIFY(select(view, "root/Display"));
        for (const QString name : {"Extra", "{UUID}"}) {
            menu = openContextMenu(view);
            dialogs->answerText(name);
            action(view, "newDirectoryAction")->trigger();
            menu->hide();
        }
        QCOMPARE(dialogs->pendingAnswers(), 0);
        QCOMPARE(dialogs->asked.size(), 7);
        QVERIFY(model(view)->indexOfPath("root/Display/depth").isValid());
        QCOMPARE(registry.node("root/Display")->children().size(), 3);

        // Only what the user created can be deleted.
        QVERIFY(select(view, "root/Display/Extra/sub/token"));
        menu = openContextMenu(view);
        QVERIFY(action(view, "deleteAction")->isEnabled());
        action(view, "deleteAction")->trigger();
        menu->hide();
        QVERIFY(!registry.node("root/Display/Extra/sub/token"));
        QVERIFY(!valueField(view)->isEnabled());
        QVERIFY(select(view, "root/Display/Extra"));
        menu = openContextMenu(view);
        action(view, "deleteAction")->trigger();
        menu->hide();
        QVERIFY(!registry.node("root/Display/Extra"));
        QVERIFY(!model(view)->indexOfPath("root/Display/Extra").isValid());
    }

    void newListEntryIsNamedByAUuid()
    {
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        view.show();
        ScopedDialogs dialogs;
        const QString entry = QUuid::createUuid().toString();
        QVERIFY(select(view, "root/connections"));
        QMenu *menu = openContextMenu(view);
        dialogs->answerText(entry);
        action(view, "newDirectoryAction")->trigger();
        menu->hide();
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].title, QStringLiteral("New connection"));
        const QString proposed = dialogs->asked[0].dir;
        QVERIFY2(proposed.startsWith('{') && !QUuid::fromString(proposed).isNull(), qPrintable(proposed));
        QCOMPARE(selectedPaths(view), QStringList{"/root/connections/" + entry});
        QCOMPARE(key(registry, "root/connections/" + entry + "/host")->value(ModeUser), QStringLiteral("server"));
        QVERIFY(model(view)->indexOfPath("root/connections/" + entry + "/host").isValid());
    }

    void resetToDefault()
    {
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        view.show();
        QVERIFY(select(view, "root/Display/depth"));
        QLineEdit *field = valueField(view);
        field->clear();
        QTest::keyClicks(field, "32");
        QCOMPARE(key(registry, "root/Display/depth")->value(ModeUser), QStringLiteral("32"));

        // A key: back to its default, shown in the field at once.
        QMenu *menu = openContextMenu(view);
        action(view, "resetAction")->trigger();
        menu->hide();
        QVERIFY(registry.node("root/Display/depth")->isDefault());
        QCOMPARE(field->text(), QStringLiteral("24"));

        // A directory: values return to their defaults, what the user created
        // goes; the selected key's field follows.
        field->setText(QString());
        QTest::keyClicks(field, "16");
        QCOMPARE(registry.create("root/Display/mine", TypeString), int(Ok));
        QCOMPARE(registry.commit("root/Display/mine"), int(Ok));
        QVERIFY(model(view)->indexOfPath("root/Display/mine").isValid());
        QVERIFY(select(view, "root/Display"));
        menu = openContextMenu(view);
        QVERIFY(action(view, "resetAction")->isEnabled());
        action(view, "resetAction")->trigger();
        menu->hide();
        QVERIFY(registry.node("root/Display")->isDefault());
        QVERIFY(!registry.node("root/Display/mine"));
        QVERIFY(!model(view)->indexOfPath("root/Display/mine").isValid());
        QCOMPARE(key(registry, "root/Display/depth")->value(ModeUser), QStringLiteral("24"));
    }

    // Every change made here is a step of the session's history: a value
    // typed is one step until the field is left, and undoing a step brings
    // back the value, the default or the node, with the field following.
    void changesAreStepsOfTheSession()
    {
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QUndoStack *steps = session.undoStack();
        QVERIFY(select(view, "root/Display/depth"));
        QLineEdit *field = valueField(view);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, "16");
        QTest::keyClicks(field, "x"); // refused: no change, no step
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(steps->count(), 1);
        QCOMPARE(steps->undoText(), QStringLiteral("set root/Display/depth to 16"));
        QVERIFY(session.isModified());
        QTest::keyClick(field, Qt::Key_Return); // ends the edit
        field->selectAll();
        QTest::keyClicks(field, "32");
        QCOMPARE(steps->count(), 2);

        steps->undo();
        QCOMPARE(key(registry, "root/Display/depth")->value(ModeUser), QStringLiteral("16"));
        QCOMPARE(field->text(), QStringLiteral("16"));
        steps->undo();
        QVERIFY(registry.node("root/Display/depth")->isDefault());
        QCOMPARE(field->text(), QStringLiteral("24"));
        QVERIFY(!session.isModified());
        steps->redo();

        // Reset through the menu, then undone.
        QMenu *menu = openContextMenu(view);
        action(view, "resetAction")->trigger();
        menu->hide();
        QVERIFY(registry.node("root/Display/depth")->isDefault());
        QCOMPARE(steps->undoText(), QStringLiteral("reset root/Display/depth to its default"));
        steps->undo();
        QCOMPARE(key(registry, "root/Display/depth")->value(ModeUser), QStringLiteral("16"));

        // Created, deleted, and both undone.
        ScopedDialogs dialogs;
        QVERIFY(select(view, "root/Display"));
        menu = openContextMenu(view);
        dialogs->answerText(QStringLiteral("mine"));
        action(view, "newSettingAction")->trigger();
        menu->hide();
        QCOMPARE(steps->undoText(), QStringLiteral("create the setting root/Display/mine"));
        QVERIFY(select(view, "root/Display/mine"));
        menu = openContextMenu(view);
        action(view, "deleteAction")->trigger();
        menu->hide();
        QVERIFY(!registry.node("root/Display/mine"));
        steps->undo();
        QVERIFY(registry.node("root/Display/mine"));
        steps->undo();
        QVERIFY(!registry.node("root/Display/mine"));
        QVERIFY(!model(view)->indexOfPath("root/Display/mine").isValid());
    }

    // F2, or Return on a setting, moves to its value; Escape there puts back
    // the value the edit began with and leaves no step; Return ends the edit.
    void valueFieldKeys()
    {
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTreeView *treeView = tree(view);
        treeView->expandAll();
        QVERIFY(select(view, "root/Display"));
        treeView->setFocus();
        QTest::keyClick(treeView, Qt::Key_Down);
        QVERIFY(treeView->hasFocus());
        QLineEdit *field = valueField(view);
        QTest::keyClick(treeView, Qt::Key_F2);
        QVERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), QStringLiteral("24"));

        QTest::keyClicks(field, "16");
        QCOMPARE(key(registry, "root/Display/depth")->value(ModeUser), QStringLiteral("16"));
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(field->text(), QStringLiteral("24"));
        QVERIFY(registry.node("root/Display/depth")->isDefault());
        QCOMPARE(session.undoStack()->count(), 0);
        QVERIFY(!session.isModified());

        // Return there ends the edit: Escape after it keeps what was typed.
        treeView->setFocus();
        QTest::keyClick(treeView, Qt::Key_Return);
        QVERIFY(field->hasFocus());
        QTest::keyClicks(field, "32");
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(key(registry, "root/Display/depth")->value(ModeUser), QStringLiteral("32"));
        QCOMPARE(session.undoStack()->count(), 1);

        // On a directory Return stays in the tree.
        QVERIFY(select(view, "root/Display"));
        treeView->setFocus();
        QTest::keyClick(treeView, Qt::Key_F2);
        QVERIFY(!field->hasFocus());
    }

    void searchWrapsOnce_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::newRow("nothing selected") << "" << "depth" << "/root/Display/depth";
        QTest::newRow("letter case ignored") << "" << "RESOL" << "/root/Display/resolution";
        QTest::newRow("below the selection") << "/root/Display" << "ssid" << "/root/Network/Wifi/ssid";
        QTest::newRow("above the selection, by wrapping") << "/root/Network/mode" << "depth" << "/root/Display/depth";
        QTest::newRow("the next of several") << "/root/Display/depth" << "o" << "/root/Display/resolution";
        QTest::newRow("the start never matches") << "/root/Display/depth" << "depth" << "/root/Display/depth";
        QTest::newRow("missing name") << "/root/Network/mode" << "nowhere" << "/root/Network/mode";
    }

    void searchWrapsOnce()
    {
        QFETCH(QString, selected);
        QFETCH(QString, text);
        QFETCH(QString, found);
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        part<QCheckBox>(view, "showAllSettings")->setChecked(true);
        if (!selected.isEmpty())
            QVERIFY(select(view, selected));
        auto *search = part<QLineEdit>(view, "searchField");
        search->setText(text);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(selectedPaths(view), QStringList{found});
        if (found != selected)
            QVERIFY(tree(view)->isExpanded(model(view)->indexOfPath(found).parent()));

        // "&Next" searches the same way.
        part<QPushButton>(view, "nextButton")->click();
        QCOMPARE(selectedPaths(view).size(), 1);
    }

    // The keyboard keeps the focus in the tree; a click hands it to the value
    // field; a search keeps it in the search field for the next Return.
    void focusFollowsHowTheSelectionWasMade()
    {
        Registry registry;
        fill(registry);
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTreeView *treeView = tree(view);
        treeView->expandAll();
        QVERIFY(select(view, "root/Display"));
        treeView->setFocus();
        QTest::keyClick(treeView, Qt::Key_Down);
        QCOMPARE(selectedPaths(view), QStringList{"/root/Display/depth"});
        QVERIFY(treeView->hasFocus());

        const QRect row = treeView->visualRect(model(view)->indexOfPath("root/Display/resolution"));
        QTest::mouseClick(treeView->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(selectedPaths(view), QStringList{"/root/Display/resolution"});
        QVERIFY(valueField(view)->hasFocus());

        auto *search = part<QLineEdit>(view, "searchField");
        search->setFocus();
        search->setText(QStringLiteral("depth"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(selectedPaths(view), QStringList{"/root/Display/depth"});
        QVERIFY(search->hasFocus());
    }

    void viewStateSurvivesResets()
    {
        Registry registry;
        registry.setPlatform(Platform(0x200), QStringLiteral("standard"));
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        view.show();
        auto *showAll = part<QCheckBox>(view, "showAllSettings");
        showAll->setChecked(true);
        QCOMPARE(part<QLabel>(view, "platformCaption")->text(), QStringLiteral("Platforms:"));
        QCOMPARE(part<QLabel>(view, "platformLabel")->text(),
                 registry.currentPlatform().hardwareString().replace('/', ", "));
        QVERIFY(part<QLabel>(view, "platformLabel")->text().contains(", "));

        QCOMPARE(registry.create("root/Display/Mine/k", TypeString), int(Ok));
        QCOMPARE(registry.commit("root/Display/Mine"), int(Ok));
        for (const char *path : {"root/Display/Multihead", "root/Display/Mine"})
            tree(view)->expand(model(view)->indexOfPath(path));
        QVERIFY(select(view, "root/Display/Multihead/layout"));

        // 5.0.0 has no Multihead: its nearest ancestor is selected instead;
        // the user's own directory returns with the profile and stays open.
        changePlatform(registry, 0x400);
        QCOMPARE(selectedPaths(view), QStringList{"/root/Display"});
        QVERIFY(tree(view)->isExpanded(model(view)->indexOfPath("root/Display/Mine")));
        QVERIFY(tree(view)->isExpanded(model(view)->indexOfPath("root")));

        // Back on 4.4.0 the former selection and expansion come back.
        changePlatform(registry, 0x200);
        QCOMPARE(selectedPaths(view), QStringList{"/root/Display/Multihead/layout"});
        QCOMPARE(valueField(view)->text(), QStringLiteral("single"));
        QVERIFY(tree(view)->isExpanded(model(view)->indexOfPath("root/Display/Multihead")));
        QVERIFY(tree(view)->isExpanded(model(view)->indexOfPath("root/Display/Mine")));

        // The favourites filter moves a hidden selection up and back too.
        QVERIFY(select(view, "root/Network/mode"));
        showAll->setChecked(false);
        QCOMPARE(selectedPaths(view), QStringList{"/root"});
        showAll->setChecked(true);
        QCOMPARE(selectedPaths(view), QStringList{"/root/Network/mode"});

        registry.setPlatform(Platform(), QStringLiteral("standard"));
        QCOMPARE(part<QLabel>(view, "platformCaption")->text(), QStringLiteral("Platform:"));
        QCOMPARE(part<QLabel>(view, "platformLabel")->text(), QStringLiteral("<none>"));
        QVERIFY(selectedPaths(view).isEmpty());
        QVERIFY(!valueField(view)->isEnabled());
    }
};

QTEST_MAIN(TestRegistryTreeView)
#include "tst_registrytreeview.moc"
