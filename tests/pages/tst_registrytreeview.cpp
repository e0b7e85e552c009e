/*
 * Drives RegistryTreeView over an EditingSession on a filled registry through its actions, keys,
 * context menus, search field and value panel, and checks the registry, the session's undo stack
 * and what the tree shows. Editor bundles registry, session and view so each test starts from the
 * same screen; ScopedDialogs scripts the answers to the questions, warnings and name prompts the
 * actions raise, and records what was asked. changePlatform repeats what a platform switch does,
 * and viewStateSurvivesResets uses it to check that selection and expansion survive the registry
 * being reset. The last test reads the per-version help text that arrives asynchronously through
 * newContextInfos.
 */
#include "registryeditor/registrytreeview.h"
#include "registryeditor/settingsfilterproxymodel.h"
#include "registryfixture.h"
#include "shared/editingsession.h"

#include <scripteddialogs.h>
#include <tamarin.h>

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>
#include <QUuid>
#include <QXmlStreamWriter>

using namespace Tamarin;
using namespace RegistryFixture;

namespace {

// What the platform page does: keep the profile through a buffer while the
// registry is reset to another platform's defaults.
void changePlatform(Registry &registry, quint32 version)
{
    // Opened for reading and writing, so the same buffer takes the profile and then gives it back.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QXmlStreamWriter writer(&buffer);
    // The profile is written while the old platform is still set, before setPlatform replaces the
    // registry's contents.
    registry.writeProfile(writer, ContentBase64);
    // Rewinds to the start; without it readProfile would begin at the end of what was just
    // written.
    buffer.seek(0);
    registry.setPlatform(Platform(version), QStringLiteral("standard"));
    registry.readProfile(&buffer, true);
}

// A registry with the fixture's settings, its session and the editor on
// screen, every setting shown.
struct FilledRegistry
{
    // A base class is built before the members of the class deriving from it, so the registry is
    // filled before Editor's session and view are built on it.
    FilledRegistry() { fill(registry); }
    Registry registry;
};

// Every test that uses Editor gets its own registry, session and view, destroyed at the end of
// that test.
struct Editor : FilledRegistry
{
    // False leaves the show-all box unchecked, so only favourite settings and their directories
    // are in the tree.
    explicit Editor(bool showAll = true)
    {
        // Showing the view with a fixed size gives the rows real geometry, which visualRect and
        // the menu position check depend on.
        view.resize(700, 600);
        view.show();
        part<QCheckBox>(view, "showAllSettings")->setChecked(showAll);
    }

    // Keyboard focus and the window's shortcuts need the view to be the active window; waiting
    // makes the activation finish before keys are sent.
    void activate()
    {
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }

    // Declared before view, so the session exists when the view is built on it and outlives it on
    // destruction.
    EditingSession session{&registry};
    RegistryTreeView view{&session};
};

} // namespace

// Each slot builds its own editor, so no test depends on another's registry or undo history.
class TestRegistryTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once, before any test builds a registry, so every registry reads its default sets
        // from the test data directory.
        DefaultSets::setLocation(QStringLiteral(TEST_DATA_DIR "/defaultsets/"));
        // Two rules, one per line, hiding warnings of the tamarin.defaults and tamarin.kits
        // categories.
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.defaults.warning=false\ntamarin.kits.warning=false"));
    }

    void selectionShowsItsValue()
    {
        Editor editor(false);
        // Nothing is selected yet, so the value panel holds no editor.
        QVERIFY(!editor.view.valuePanel()->editor());
        QVERIFY(select(editor.view, "root/Display/depth"));
        QCOMPARE(editor.view.valuePanel()->path(), QStringLiteral("root/Display/depth"));
        // The fixture's depth is a combo box whose stored value is 24.
        QCOMPARE(editor.view.valuePanel()->editor()->kind(), ValueEditor::Kind::ComboBox);
        QCOMPARE(editor.view.valuePanel()->editor()->value(), QStringLiteral("24"));
        // Selecting a directory removes the editor: only settings get one.
        QVERIFY(select(editor.view, "root/Display"));
        QVERIFY(!editor.view.valuePanel()->editor());
        // Clearing the selection also clears the panel, not just changing it.
        tree(editor.view)->selectionModel()->clearSelection();
        QVERIFY(!editor.view.valuePanel()->editor());
    }

    // Keyboard alone: F2 or Return on a setting goes to its field, Return
    // keeps the value, Escape leaves it and goes back to the tree; Return on
    // a directory opens or closes it.
    void keyboardEditing()
    {
        Editor editor;
        // Focus checks below need an active window.
        editor.activate();
        QTreeView *treeView = tree(editor.view);
        QVERIFY(select(editor.view, "root/Network/mode"));
        treeView->setFocus();
        QTest::keyClick(treeView, Qt::Key_F2);
        QLineEdit *field = editor.view.valuePanel()->editor()->findChild<QLineEdit *>();
        QVERIFY(field->hasFocus());
        // Selecting all first makes the typed text replace the old value instead of adding to it.
        field->selectAll();
        QTest::keyClicks(field, "static");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(key(editor.registry, "root/Network/mode")->value(ModeUser), QStringLiteral("static"));
        QTest::keyClicks(field, "-not-kept");
        // Escape drops the text not yet entered and hands focus back to the tree.
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(treeView->hasFocus());
        QCOMPARE(key(editor.registry, "root/Network/mode")->value(ModeUser), QStringLiteral("static"));
        // The field shows the stored value again, not the discarded text.
        QCOMPARE(field->text(), QStringLiteral("static"));
        // One step only: the Return that stored "static"; text dropped with Escape leaves no
        // trace.
        QCOMPARE(editor.session.undoStack()->count(), 1);

        // Return on a setting also goes to its field, like F2.
        QTest::keyClick(treeView, Qt::Key_Return);
        QVERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Escape);

        QVERIFY(select(editor.view, "root/Network/Wifi"));
        // Wifi starts collapsed, so the Return below must open it.
        QVERIFY(!treeView->isExpanded(shown(editor.view, "root/Network/Wifi")));
        QTest::keyClick(treeView, Qt::Key_Return);
        QVERIFY(treeView->isExpanded(shown(editor.view, "root/Network/Wifi")));
        QVERIFY(treeView->hasFocus());
    }

    void resetAndDelete()
    {
        Editor editor;
        // Edits made through the session's ProfileEdits, as the view makes them, so the spy sees
        // every one.
        ProfileEdits *edits = editor.session.edits();
        QSignalSpy edited(edits, &ProfileEdits::edited);
        QCOMPARE(edits->setValue("root/Display/depth", "32"), int(Ok));
        QCOMPARE(edits->create("root/Network/mine", TypeString), int(Ok));
        QVERIFY(select(editor.view, "root/Display/depth"));
        // depth was changed from its default, so it can be reset; it comes from the defaults, so
        // it cannot be deleted.
        QVERIFY(action(editor.view, "resetAction")->isEnabled());
        QVERIFY(!action(editor.view, "deleteAction")->isEnabled());

        // Delete does nothing to a setting of the defaults.
        tree(editor.view)->setFocus();
        // Triggered while disabled, so nothing happens and depth is still there.
        action(editor.view, "deleteAction")->trigger();
        QVERIFY(editor.registry.node("root/Display/depth"));
        // Reset to default, from the menu.
        action(editor.view, "resetAction")->trigger();
        QVERIFY(editor.registry.node("root/Display/depth")->isDefault());
        // Once back at its default, nothing remains to reset.
        QVERIFY(!action(editor.view, "resetAction")->isEnabled());
        // The open editor follows the reset and shows the default 24.
        QCOMPARE(editor.view.valuePanel()->editor()->value(), QStringLiteral("24"));

        // The Delete key removes what the user created.
        QVERIFY(select(editor.view, "root/Network/mine"));
        QVERIFY(action(editor.view, "deleteAction")->isEnabled());
        // The standard Delete sequence of the platform.
        QCOMPARE(action(editor.view, "deleteAction")->shortcut(), QKeySequence(QKeySequence::Delete));
        editor.activate();
        tree(editor.view)->setFocus();
        // Delete on a user-created node removes it from the registry and from the tree.
        QTest::keyClick(tree(editor.view), Qt::Key_Delete);
        QVERIFY(!editor.registry.node("root/Network/mine"));
        QVERIFY(!shown(editor.view, "root/Network/mine").isValid());
        QCOMPARE(edited.count(), 4); // set, create, reset, delete: one edit each
    }

    // Every change made here is one step of the session's history; undoing
    // it brings back the value, the default or the node, and the field
    // follows. Ctrl+Z in a field whose value is in the profile is the
    // window's undo; with text typed and not yet entered, the field's own.
    void changesAreStepsOfTheSession()
    {
        Editor editor;
        // Every change checked below is a command on this stack.
        QUndoStack *steps = editor.session.undoStack();
        // The undo action follows the stack, so Ctrl+Z through it undoes the latest session step.
        QAction *undo = steps->createUndoAction(&editor.view);
        undo->setShortcut(QKeySequence::Undo);
        editor.view.addAction(undo); // as the window has it
        editor.activate();
        QVERIFY(select(editor.view, "root/Network/mode"));
        editor.view.valuePanel()->focusEditor();
        auto *field = editor.view.valuePanel()->editor()->findChild<QLineEdit *>();
        QTest::keyClicks(field, "static");
        // Typing alone makes no step; only entering the value does.
        QCOMPARE(steps->count(), 0);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(steps->count(), 1);
        // The step is named after the path and the new value.
        QCOMPARE(steps->undoText(), QStringLiteral("set root/Network/mode to static"));
        QVERIFY(editor.session.isModified());
        QTest::keyClicks(field, "-typed");
        // Text was typed after "static" and not entered, so Ctrl+Z undoes that typing and the
        // registry keeps "static".
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(key(editor.registry, "root/Network/mode")->value(ModeUser), QStringLiteral("static"));
        QTest::keyClick(field, Qt::Key_Escape);
        editor.view.valuePanel()->focusEditor();
        // The field now holds only the value from the profile, so Ctrl+Z is the window's undo:
        // mode goes back to its default, "dhcp", and the session counts as unmodified again.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(editor.registry.node("root/Network/mode")->isDefault());
        QCOMPARE(field->text(), QStringLiteral("dhcp"));
        QVERIFY(!editor.session.isModified());
        // The field follows the redo as it followed the undo.
        steps->redo();
        QCOMPARE(field->text(), QStringLiteral("static"));

        // Reset beside the value, and "Reset all below", each one step.
        editor.view.valuePanel()->findChild<QPushButton *>("resetValue")->click();
        QCOMPARE(steps->undoText(), QStringLiteral("reset root/Network/mode to its default"));
        // Undoing the reset restores "static" in the field.
        steps->undo();
        QCOMPARE(field->text(), QStringLiteral("static"));
        // Pushed right after the undone reset, so it replaces that step: the stack now has the
        // mode change and this ssid change.
        QCOMPARE(editor.session.edits()->setValue("root/Network/Wifi/ssid", "home"), int(Ok));
        QVERIFY(select(editor.view, "root/Network"));
        ScopedDialogs dialogs;
        // Answers the confirmation of "Reset all below" with Reset.
        dialogs->answerButton(QMessageBox::Reset);
        action(editor.view, "resetAllBelowAction")->trigger();
        // Three steps: set mode, set ssid and the whole "Reset all below", counted as one.
        QCOMPARE(steps->count(), 3);
        // One undo restores both mode and ssid, since the reset was a single step.
        steps->undo();
        QCOMPARE(key(editor.registry, "root/Network/mode")->value(ModeUser), QStringLiteral("static"));
        QCOMPARE(key(editor.registry, "root/Network/Wifi/ssid")->value(ModeUser), QStringLiteral("home"));

        // Created, deleted, and both undone.
        dialogs->answerText(QStringLiteral("mine"));
        action(editor.view, "newSettingAction")->trigger();
        QCOMPARE(steps->undoText(), QStringLiteral("create the setting root/Network/mine"));
        // The created setting becomes the selection.
        QCOMPARE(selectedPaths(editor.view), QStringList{"root/Network/mine"});
        action(editor.view, "deleteAction")->trigger();
        QVERIFY(!editor.registry.node("root/Network/mine"));
        // The first undo brings the deleted node back into the tree; the second undoes its
        // creation.
        steps->undo();
        QVERIFY(shown(editor.view, "root/Network/mine").isValid());
        steps->undo();
        QVERIFY(!editor.registry.node("root/Network/mine"));
        QVERIFY(!shown(editor.view, "root/Network/mine").isValid());
    }

    // Shift+F10 opens the current row's menu, as the menu key does; Delete
    // removes what the user created even while the window is not active,
    // when the window's shortcut cannot fire.
    void menuAndDeleteFromTheKeyboard()
    {
        Editor editor;
        QCOMPARE(editor.session.edits()->create("root/Network/mine", TypeString), int(Ok));
        QVERIFY(select(editor.view, "root/Network/mine"));
        QTreeView *treeView = tree(editor.view);
        // No menu is open before the key.
        QVERIFY(!shownMenu(editor.view));
        QTest::keyClick(treeView, Qt::Key_F10, Qt::ShiftModifier);
        QMenu *menu = shownMenu(editor.view);
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("settingMenu"));
        const QRect row = treeView->visualRect(shown(editor.view, "root/Network/mine"));
        // The menu opens at the bottom-left corner of the current row, in global coordinates.
        QCOMPARE(menu->pos(), treeView->viewport()->mapToGlobal(row.bottomLeft()));
        menu->hide();

        // With no active window the window's shortcut cannot fire, so the tree must handle Delete
        // itself.
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!QApplication::activeWindow());
        QTest::keyClick(treeView, Qt::Key_Delete);
        QVERIFY(!editor.registry.node("root/Network/mine"));
        QVERIFY(select(editor.view, "root/Network/mode"));
        // mode comes from the defaults, so Delete leaves it in place.
        QTest::keyClick(treeView, Qt::Key_Delete);
        QVERIFY(editor.registry.node("root/Network/mode"));
    }

    // "Reset all below..." asks first, then brings every setting below the
    // directory back to its default in one edit; what the user made stays.
    void resetAllBelowAfterConfirmation()
    {
        Editor editor;
        ProfileEdits *edits = editor.session.edits();
        // Two changed defaults and one setting of the user's, all below root/Network.
        QCOMPARE(edits->setValue("root/Network/mode", "static"), int(Ok));
        QCOMPARE(edits->setValue("root/Network/Wifi/ssid", "home"), int(Ok));
        QCOMPARE(edits->create("root/Network/Wifi/mine", TypeString), int(Ok));
        QVERIFY(select(editor.view, "root/Network"));
        QAction *resetAll = action(editor.view, "resetAllBelowAction");
        // The ellipsis marks an action that asks before it acts.
        QCOMPARE(resetAll->text(), QStringLiteral("Reset all below…"));
        QVERIFY(resetAll->isEnabled());
        // Connected after the setup, so only edits made by "Reset all below" are counted.
        QSignalSpy edited(edits, &ProfileEdits::edited);
        ScopedDialogs dialogs;

        // Cancel first: the question must be asked and nothing changed.
        dialogs->answerButton(QMessageBox::Cancel);
        resetAll->trigger();
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].title, QStringLiteral("Reset all below"));
        // "2 settings": mode and ssid, the changed defaults; mine is created by the user and not
        // counted.
        QCOMPARE(dialogs->asked[0].text,
                 QStringLiteral("2 settings below root/Network go back to their defaults. What you created stays."));
        // Cancel is the default button, so accepting the dialog by default changes nothing.
        QCOMPARE(dialogs->asked[0].defaultButton, QMessageBox::Cancel);
        QCOMPARE(key(editor.registry, "root/Network/mode")->value(ModeUser), QStringLiteral("static"));

        dialogs->answerButton(QMessageBox::Reset);
        resetAll->trigger();
        // Both resets arrive as one edit.
        QCOMPARE(edited.count(), 1);
        QVERIFY(editor.registry.node("root/Network/mode")->isDefault());
        QVERIFY(editor.registry.node("root/Network/Wifi/ssid")->isDefault());
        QVERIFY(editor.registry.node("root/Network/Wifi/mine"));
        // After the reset nothing below root/Network differs from its default, and mine is not
        // something to reset.
        QVERIFY(!resetAll->isEnabled());
    }

    void contextMenuOffersWhatTheNodeAllows()
    {
        // With show-all off, as in the other menu tests, the rows are the favourite settings and
        // their directories.
        Editor editor(false);
        QAction *remove = action(editor.view, "deleteAction");

        QVERIFY(select(editor.view, "root/Display"));
        QMenu *menu = openContextMenu(editor.view);
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("directoryMenu"));
        // The directory menu holds four actions; the same QAction objects serve every menu and
        // change their text and enabled state by the node.
        QCOMPARE(menu->actions().size(), 4);
        QCOMPARE(remove->text(), QStringLiteral("Delete"));
        QVERIFY(!action(editor.view, "resetAllBelowAction")->isEnabled());
        // root/Display comes from the defaults, so it cannot be deleted.
        QVERIFY(!remove->isEnabled());
        QCOMPARE(action(editor.view, "newDirectoryAction")->text(), QStringLiteral("New directory"));
        QCOMPARE(action(editor.view, "newSettingAction")->text(), QStringLiteral("New setting"));
        menu->hide();

        // root/connections is a list: its new child is a connection, and no plain setting can be
        // added to it.
        QVERIFY(select(editor.view, "root/connections"));
        menu = openContextMenu(editor.view);
        QVERIFY(menu);
        QCOMPARE(action(editor.view, "newDirectoryAction")->text(), QStringLiteral("New connection"));
        QVERIFY(action(editor.view, "newDirectoryAction")->isEnabled());
        QVERIFY(!action(editor.view, "newSettingAction")->isEnabled());
        menu->hide();

        QVERIFY(select(editor.view, "root/Display/depth"));
        menu = openContextMenu(editor.view);
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("settingMenu"));
        // A setting's menu holds exactly reset and delete, in that order.
        QCOMPARE(menu->actions(), (QList<QAction *>{action(editor.view, "resetAction"), remove}));
        QCOMPARE(action(editor.view, "resetAction")->text(), QStringLiteral("Reset to default"));
        // depth is at its default in this test, so reset is disabled.
        QVERIFY(!action(editor.view, "resetAction")->isEnabled());
        menu->hide();
    }

    void createThroughTheMenu()
    {
        Editor editor(false);
        ScopedDialogs dialogs;

        // An empty name is answered with a warning and the question returns.
        QVERIFY(select(editor.view, "root/Display"));
        // Answers in order: an empty name, OK on the warning it brings, then "Extra".
        dialogs->answerText(QString()).answerButton(QMessageBox::Ok).answerText(QStringLiteral("Extra"));
        action(editor.view, "newDirectoryAction")->trigger();
        // Three dialogs: the name prompt, the warning and the prompt again.
        QCOMPARE(dialogs->asked.size(), 3);
        QCOMPARE(dialogs->asked[0].kind, ScriptedDialogs::TextInput);
        QCOMPARE(dialogs->asked[0].title, QStringLiteral("New directory"));
        QCOMPARE(dialogs->asked[0].text, QStringLiteral("Name:"));
        QCOMPARE(dialogs->asked[0].dir, QStringLiteral("new directory"));
        QCOMPARE(dialogs->asked[1].text, QStringLiteral("Please provide a name"));
        QCOMPARE(editor.registry.node("root/Display/Extra")->type(), int(RegDir));
        QCOMPARE(selectedPaths(editor.view), QStringList{"root/Display/Extra"});

        // A setting inside it; a name with a slash brings its directory along.
        dialogs->answerText(QStringLiteral("sub/token"));
        action(editor.view, "newSettingAction")->trigger();
        QCOMPARE(dialogs->asked.last().dir, QStringLiteral("new setting"));
        QCOMPARE(selectedPaths(editor.view), QStringList{"root/Display/Extra/sub/token"});
        // The new directory is opened so the new setting can be seen.
        QVERIFY(tree(editor.view)->isExpanded(shown(editor.view, "root/Display/Extra/sub")));
        QVERIFY(editor.view.valuePanel()->editor());

        // Cancelled, or named like an existing node or a list's template:
        // nothing changes.
        QVERIFY(select(editor.view, "root/Display"));
        // The prompt is answered but cancelled, so nothing is created.
        dialogs->answerText(QStringLiteral("x"), false);
        action(editor.view, "newDirectoryAction")->trigger();
        // "Extra" was just created, and "{UUID}" is the name of a list's template; each is
        // refused.
        for (const QString name : {"Extra", "{UUID}"}) {
            dialogs->answerText(name);
            action(editor.view, "newDirectoryAction")->trigger();
        }
        // Every scripted answer was used once, so none of these refusals asked again as the empty
        // name did.
        QCOMPARE(dialogs->pendingAnswers(), 0);
        // Three children of root/Display: depth, resolution and the Extra made above.
        QCOMPARE(editor.registry.node("root/Display")->children().size(), 3);

        // A list's new entry is proposed a UUID for its name.
        const QString entry = QUuid::createUuid().toString();
        QVERIFY(select(editor.view, "root/connections"));
        dialogs->answerText(entry);
        action(editor.view, "newDirectoryAction")->trigger();
        QCOMPARE(dialogs->asked.last().title, QStringLiteral("New connection"));
        // The proposed name parses as a UUID.
        QVERIFY(!QUuid::fromString(dialogs->asked.last().dir).isNull());
        QCOMPARE(selectedPaths(editor.view), QStringList{"root/connections/" + entry});
        // The new entry comes with the template's settings, so host already exists below it.
        QVERIFY(shown(editor.view, "root/connections/" + entry + "/host").isValid());
    }

    // The tree filters as the user types, counts the matches, steps through
    // them with Return or "Next", and comes back as it was on Escape.
    void searchFiltersAsYouType()
    {
        // Only favourites are shown, so root/Security is in the tree before the search.
        Editor editor(false);
        editor.activate();
        auto *search = part<QLineEdit>(editor.view, "searchField");
        auto *count = part<QLabel>(editor.view, "matchCount");
        QCOMPARE(search->accessibleName(), QStringLiteral("Search"));
        // A selection and a collapsed directory before the search, to check what Escape restores.
        QVERIFY(select(editor.view, "root/Security/vncPassword"));
        tree(editor.view)->collapse(shown(editor.view, "root/Display"));

        search->setFocus();
        QTest::keyClicks(search, "DEP");
        // Gives queued updates a chance to run before the count label is read.
        QApplication::processEvents();
        QCOMPARE(count->text(), QStringLiteral("1 match"));
        QCOMPARE(shownPaths(*tree(editor.view)->model()), (QStringList{"root", "root/Display", "root/Display/depth"}));
        // The search opens directories so the matches can be seen.
        QVERIFY(tree(editor.view)->isExpanded(shown(editor.view, "root/Display")));

        search->clear();
        QTest::keyClicks(search, "display");
        QApplication::processEvents();
        // Three matches: root/Display by name and its two settings, whose paths contain the name.
        QCOMPARE(count->text(), QStringLiteral("3 matches"));
        // Return in the field steps to the next match, as the Next button does, and focus stays in
        // the field.
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(selectedPaths(editor.view), QStringList{"root/Display"});
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(selectedPaths(editor.view), QStringList{"root/Display/depth"});
        QVERIFY(search->hasFocus());
        part<QPushButton>(editor.view, "nextButton")->click();
        QCOMPARE(selectedPaths(editor.view), QStringList{"root/Display/resolution"});
        part<QPushButton>(editor.view, "nextButton")->click(); // wraps
        QCOMPARE(selectedPaths(editor.view), QStringList{"root/Display"});

        search->setText("nowhere");
        QApplication::processEvents();
        QCOMPARE(count->text(), QStringLiteral("No matches"));
        // With no matches, Next has nothing to go to and is disabled.
        QVERIFY(!part<QPushButton>(editor.view, "nextButton")->isEnabled());

        // Escape: the whole tree again, opened as before the search.
        search->setText("display");
        // Escape clears the text, the count and the filter together.
        QTest::keyClick(search, Qt::Key_Escape);
        QCOMPARE(search->text(), QString());
        QCOMPARE(count->text(), QString());
        QVERIFY(shown(editor.view, "root/Security").isValid());
        // root/Display is collapsed again, as it was before the search opened it.
        QVERIFY(!tree(editor.view)->isExpanded(shown(editor.view, "root/Display")));
        // The last match selected stays the selection; the selection from before the search does
        // not return.
        QCOMPARE(selectedPaths(editor.view), QStringList{"root/Display"});
    }

    void showOnlyModified()
    {
        Editor editor;
        QCOMPARE(editor.session.edits()->setValue("root/Display/depth", "32"), int(Ok));
        QCOMPARE(part<QLabel>(editor.view, "modifiedLegend")->text(),
                 QStringLiteral("Bold with a pencil: differs from the default"));
        // The legend is shown once a setting differs from its default.
        QVERIFY(part<QLabel>(editor.view, "modifiedLegend")->isVisible());
        auto *onlyModified = part<QCheckBox>(editor.view, "showOnlyModified");
        QCOMPARE(onlyModified->text(), QStringLiteral("Show only modified"));
        onlyModified->setChecked(true);
        // Only the changed setting and the directories above it remain, and the count label counts
        // it.
        QCOMPARE(shownPaths(*tree(editor.view)->model()), (QStringList{"root", "root/Display", "root/Display/depth"}));
        QCOMPARE(part<QLabel>(editor.view, "matchCount")->text(), QStringLiteral("1 match"));
        // A new setting of the user's is a change too.
        QCOMPARE(editor.session.edits()->create("root/Network/mine", TypeString), int(Ok));
        // A node created while the filter is on appears at once.
        QVERIFY(shown(editor.view, "root/Network/mine").isValid());
        onlyModified->setChecked(false);
        // Unchecking brings back settings at their default.
        QVERIFY(shown(editor.view, "root/Display/resolution").isValid());
    }

    void viewStateSurvivesResets()
    {
        Registry registry;
        // A platform is set before the session and view are built on this registry, which is not
        // filled from the fixture.
        registry.setPlatform(Platform(0x200), QStringLiteral("standard"));
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        view.show();
        auto *showAll = part<QCheckBox>(view, "showAllSettings");
        showAll->setChecked(true);
        // The caption is plural here, and the label lists the hardware string with each slash
        // turned into a comma and a space.
        QCOMPARE(part<QLabel>(view, "platformCaption")->text(), QStringLiteral("Platforms:"));
        QCOMPARE(part<QLabel>(view, "platformLabel")->text(),
                 registry.currentPlatform().hardwareString().replace('/', ", "));

        // Creating a setting inside Mine also creates the Mine directory, a user's node that the
        // profile carries.
        QCOMPARE(session.edits()->create("root/Display/Mine/k", TypeString), int(Ok));
        for (const char *path : {"root/Display/Multihead", "root/Display/Mine"})
            tree(view)->expand(shown(view, path));
        QVERIFY(select(view, "root/Display/Multihead/layout"));

        // 5.0.0 has no Multihead: its nearest ancestor is selected instead;
        // the user's own directory returns with the profile and stays open.
        changePlatform(registry, 0x400);
        QCOMPARE(selectedPaths(view), QStringList{"root/Display"});
        QVERIFY(tree(view)->isExpanded(shown(view, "root/Display/Mine")));
        // Ancestors of the kept expansion stay open too.
        QVERIFY(tree(view)->isExpanded(shown(view, "root")));

        // Back on 4.4.0 the former selection and expansion come back.
        changePlatform(registry, 0x200);
        QCOMPARE(selectedPaths(view), QStringList{"root/Display/Multihead/layout"});
        // The editor is rebuilt for the restored selection and shows its value.
        QCOMPARE(view.valuePanel()->editor()->value(), QStringLiteral("single"));
        QVERIFY(tree(view)->isExpanded(shown(view, "root/Display/Multihead")));
        QVERIFY(tree(view)->isExpanded(shown(view, "root/Display/Mine")));

        // The favourites filter moves a hidden selection up and back too.
        QVERIFY(select(view, "root/Network/mode"));
        showAll->setChecked(false);
        // With show-all off, mode is hidden, so its nearest shown ancestor, root, takes the
        // selection.
        QCOMPARE(selectedPaths(view), QStringList{"root"});
        showAll->setChecked(true);
        QCOMPARE(selectedPaths(view), QStringList{"root/Network/mode"});

        registry.setPlatform(Platform(), QStringLiteral("standard"));
        QCOMPARE(part<QLabel>(view, "platformCaption")->text(), QStringLiteral("Platform:"));
        QCOMPARE(part<QLabel>(view, "platformLabel")->text(), QStringLiteral("<none>"));
        QVERIFY(selectedPaths(view).isEmpty());
        QVERIFY(!view.valuePanel()->editor());
    }

    // Each OS version's own default, side by side, with what it allows when
    // that differs, and the versions without the setting.
    void versionsSideBySide()
    {
        // Called at the start and again at the end, so this test neither sees nor leaves behind
        // any state of VersionDefaults.
        VersionDefaults::forgetAll();
        Registry registry;
        registry.setPlatform(Platform(0x200), QStringLiteral("standard"));
        EditingSession session(&registry);
        RegistryTreeView view(&session);
        // Each help text the view sends arrives here; the latest is at the end of the spy.
        QSignalSpy help(&view, &RegistryTreeView::newContextInfos);
        QVERIFY(select(view, "root/Display/depth"));
        // The first text only says the defaults of every version are being read.
        QVERIFY(help.last().at(0).toString().contains("Reading the defaults of every OS version"));
        // The full text arrives later, so QTRY_VERIFY keeps the event loop running until it shows
        // up or times out.
        QTRY_VERIFY(help.last().at(0).toString().contains("Not in:"));
        const QString text = help.last().at(0).toString();
        // The "allowed" row gives the values the current platform allows.
        QVERIFY2(text.contains("<tr><td>allowed:</td><td>one of: 16, 24, 32</td></tr>"), qPrintable(text));
        QVERIFY2(text.contains("<tr><td>4.4.0</td><td>24</td></tr>"), qPrintable(text));
        // Versions sharing both default and allowed values share one row; the allowed values are
        // shown only where they differ from the row above.
        QVERIFY2(text.contains("<tr><td>4.3.2, 4.3.1, 4.3.0</td><td>24 &mdash; one of: 16, 24</td></tr>"), qPrintable(text));
        // Versions that lack the setting are listed together in one paragraph.
        QVERIFY2(text.contains("<p>Not in: 5.0.0, 4.2.0, 4.1.2, 4.1.1, 4.1.0, 4.0.1, 4.0.0</p>"), qPrintable(text));
        VersionDefaults::forgetAll();
    }
};

// Creates the application the widgets need and runs every private slot of the class.
QTEST_MAIN(TestRegistryTreeView)
#include "tst_registrytreeview.moc"
