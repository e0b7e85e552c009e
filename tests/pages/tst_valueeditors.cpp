/*
 * Drives SettingValuePanel through real widget input to check which ValueEditor kind each key type
 * and expression gets, when a typed value is committed, refused or reverted, and how password keys
 * are set. Every test loads one key at root/T/k into a fresh Registry, wraps it in an
 * EditingSession and a panel, and then reads back both the stored user value and the count of
 * ProfileEdits::edited signals. The helpers in the anonymous namespace hide how each editor kind
 * is operated, so the data-driven test can treat all kinds alike. Focus tests put the panel in an
 * active window beside a second line edit, because committing on leaving needs real focus changes.
 */
#include "registryeditor/settingvaluepanel.h"
#include "registryeditor/setpassworddialog.h"
#include "registryeditor/valueeditor.h"
#include "shared/editingsession.h"

#include <scripteddialogs.h>
#include <tamarin.h>

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Tamarin;
using Kind = ValueEditor::Kind;

// Lets QTest keep ValueEditor::Kind in a data column; without it addColumn<Kind> and QFETCH(Kind,
// kind) do not compile.
Q_DECLARE_METATYPE(ValueEditor::Kind)

namespace {

// Must match the directory and key names written into the XML that loadKey builds, since
// storedValue and every showSetting call look the key up by this path.
constexpr auto path = "root/T/k";

// One key, root/T/k, of the type, expression and default given.
void loadKey(Registry &registry, const QString &type, const QString &regexp, const QString &defaultValue)
{
    // The type parameter is always written; the expression and the default are added only when
    // given, HTML-escaped so that characters such as < or & in a pattern survive inside the XML.
    QString params = QStringLiteral("<NodeParam name=\"type\">%1</NodeParam>").arg(type);
    if (!regexp.isEmpty())
        params += QStringLiteral("<NodeParam name=\"regexp\">%1</NodeParam>").arg(regexp.toHtmlEscaped());
    // isNull, not isEmpty: a row that passes an empty but non-null default, such as the date row,
    // still gets a value parameter holding empty text, while QString() gets none at all.
    if (!defaultValue.isNull())
        params += QStringLiteral("<NodeParam name=\"value\">%1</NodeParam>").arg(defaultValue.toHtmlEscaped());
    QByteArray document = QStringLiteral("<TamarinReg><Namespace name=\"t\"><NodeDir name=\"root\"><NodeDir name=\"T\">"
                                         "<NodeKey name=\"k\">%1</NodeKey></NodeDir></NodeDir></Namespace></TamarinReg>")
                              .arg(params)
                              .toUtf8();
    // The buffer reads the local byte array, so it only has to live for the loadDefaults call
    // below.
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    registry.loadDefaults(&buffer, QStringLiteral("row"));
}

QString storedValue(const Registry &registry)
{
    // Assumes the node at path exists and is a NodeKey, because static_cast checks nothing, so
    // call it only after loadKey. It reads back the default until the panel stores a value, as the
    // refused branch of editorChoice expects.
    return static_cast<const NodeKey *>(registry.node(NodePath(path)))->value(ModeUser);
}

// Enters text the way a user does with the field of each kind, and asks for
// the commit: Return, or the choice itself.
void enter(ValueEditor *editor, const QString &text)
{
    // Each case ends with the action that commits, so callers can check the stored value right
    // after the call.
    switch (editor->kind()) {
    case Kind::CheckBox: {
        auto *box = editor->findChild<QCheckBox *>();
        // Space is pressed only when the box differs from the wanted state, since pressing it on a
        // box that is already right would flip it away; any text other than on means unchecked.
        if (box->isChecked() != (text == QLatin1String("on")))
            QTest::keyClick(box, Qt::Key_Space);
        break;
    }
    case Kind::ComboBox: {
        auto *combo = editor->findChild<QComboBox *>();
        const int index = combo->findText(text);
        // QVERIFY returns from this helper only: the test is still marked failed, but the caller
        // goes on running.
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the signal is raised by hand to reach the editor's commit.
        emit combo->activated(index);
        break;
    }
    case Kind::DateEdit: {
        auto *date = editor->findChild<QDateEdit *>();
        // The text is read as an ISO date, year-month-day; Return then commits it.
        date->setDate(QDate::fromString(text, Qt::ISODate));
        QTest::keyClick(date, Qt::Key_Return);
        break;
    }
    case Kind::SpinBox: {
        auto *spin = editor->findChild<QSpinBox *>();
        // Selecting the inner line edit first makes the typed digits replace the shown number
        // instead of being inserted into it.
        spin->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(spin, text);
        QTest::keyClick(spin, Qt::Key_Return);
        break;
    }
    case Kind::LineEdit:
    case Kind::Password: {
        auto *line = editor->findChild<QLineEdit *>();
        // Password fields are QLineEdits too, so one select, type and Return path serves both
        // kinds.
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        break;
    }
    case Kind::PasswordHash: {
        // The handler must be in place before the click: the button opens a modal dialog, and the
        // click returns only after the callback has put the same text in both fields and accepted.
        // The dialogs object ends with this case, so its handler covers just this one click.
        ScopedDialogs dialogs;
        dialogs->onModal = [&](QDialog *dialog) {
            dialog->findChild<QLineEdit *>("password")->setText(text);
            dialog->findChild<QLineEdit *>("confirmation")->setText(text);
            dialog->accept();
        };
        editor->findChild<QPushButton *>("setPassword")->click();
        break;
    }
    }
}

// What the field shows as typed text, for the kinds that keep it.
QString typedText(ValueEditor *editor)
{
    // A spin box keeps its text in an inner QLineEdit; every other kind checked here is found as a
    // line edit. Only refused rows call this, and those are all spin box or line edit rows.
    if (editor->kind() == Kind::SpinBox)
        return editor->findChild<QSpinBox *>()->findChild<QLineEdit *>()->text();
    return editor->findChild<QLineEdit *>()->text();
}

} // namespace

// Each slot builds its own Registry, session and panel, so no value or signal carries over from
// one test to the next.
class TestValueEditors : public QObject
{
    Q_OBJECT

private slots:
    // The field each setting gets from its type and expression, a value it
    // takes and stores, and a value it refuses with the reason in words.
    void editorChoice_data()
    {
        // accepted is what the user enters and stored is what the registry must then hold, which
        // may differ as the bool rows show. refused and words stay null for kinds that cannot be
        // given a bad value.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("regexp");
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("words");

        // For bool the stored spelling follows the key: with a (0|1) expression on stores 1, while
        // the next row, whose default is false, stores true.
        QTest::newRow("bool: check box") << "bool" << "(0|1)" << "0" << Kind::CheckBox << "on" << "1" << QString()
                                         << QString();
        QTest::newRow("bool spelled in words") << "bool" << "" << "false" << Kind::CheckBox << "on" << "true"
                                               << QString() << QString();
        QTest::newRow("plain alternatives: a list")
            << "string" << "(auto|speaker|headphones)" << "auto" << Kind::ComboBox << "headphones" << "headphones"
            << QString() << QString();
        // Alternatives in parentheses give a combo box whatever the type, numbers included.
        QTest::newRow("numbers as alternatives") << "number" << "(44100|48000)" << "44100" << Kind::ComboBox << "48000"
                                                 << "48000" << QString() << QString();
        // This expression spans exactly 0 to 100, so a spin box with those bounds is offered, and
        // 150 is refused with the range given in words.
        QTest::newRow("bounded number: spin box")
            << "number" << "[0-9]|[1-9][0-9]|100" << "50" << Kind::SpinBox << "42" << "42" << "150"
            << "a whole number from 0 to 100";
        // The gap at 5 leaves no single range to bound a spin box, so the field falls back to a
        // line edit and the refusal quotes the pattern.
        QTest::newRow("number with a gap: line")
            << "number" << "[0-4]|[6-9]" << "1" << Kind::LineEdit << "7" << "7" << "5"
            << "a whole number matching the pattern [0-4]|[6-9]";
        // Leading zeros are kept, so 0042 is stored as typed; a minus sign is refused.
        QTest::newRow("number without expression") << "number" << "" << "1" << Kind::LineEdit << "0042" << "0042"
                                                   << "-1" << "a whole number";
        QTest::newRow("date: date field") << "date" << "" << "" << Kind::DateEdit << "2024-05-31" << "2024-05-31"
                                          << QString() << QString();
        // A date key whose default is not a date gets a line edit and accepts any text.
        QTest::newRow("other text of a date: line") << "date" << "" << "next monday" << Kind::LineEdit << "soon"
                                                    << "soon" << QString() << QString();
        // Each typed format without an expression has its own wording, checked word for word by
        // editorChoice after the words Not accepted: enter.
        QTest::newRow("ipv4") << "ipv4" << "" << "" << Kind::LineEdit << "192.168.0.10" << "192.168.0.10" << "10.0.0"
                              << "an IPv4 address such as 192.168.0.10";
        QTest::newRow("ipv6") << "ipv6" << "" << "" << Kind::LineEdit << "fe80::1" << "fe80::1" << "1::2::3"
                              << "an IPv6 address such as fe80::1";
        QTest::newRow("ipaddr") << "ipaddr" << "" << "" << Kind::LineEdit << "::1" << "::1" << "localhost"
                                << "an IPv4 or IPv6 address such as 192.168.0.10 or fe80::1";
        QTest::newRow("uuid") << "uuid" << "" << "" << Kind::LineEdit << "{6fe6a723-55a1-5801-ad2e-7c2738993e0a}"
                              << "{6fe6a723-55a1-5801-ad2e-7c2738993e0a}" << "6fe6a723"
                              << "a UUID such as {6fe6a723-55a1-5801-ad2e-7c2738993e0a}";
        QTest::newRow("char") << "char" << "" << ";" << Kind::LineEdit << "," << "," << "7"
                              << "one character that is not a digit";
        QTest::newRow("float") << "float" << "" << "1.0" << Kind::LineEdit << "2.5" << "2.5" << "2"
                               << "a decimal number with a point, such as 1.5";
        // rc4 keys get a password field and store the entered text as given.
        QTest::newRow("rc4: password field") << "rc4" << "" << "" << Kind::Password << "s3cret" << "s3cret" << QString()
                                             << QString();
        QTest::newRow("string") << "string" << "" << "x" << Kind::LineEdit << "any text" << "any text" << QString()
                                << QString();
        // With a pattern the refusal quotes it; 24:00 fails because the hour alternatives stop at
        // 23.
        QTest::newRow("string with an expression")
            << "string" << "([01][0-9]|2[0-3]):[0-5][0-9]" << "08:00" << Kind::LineEdit << "23:59" << "23:59" << "24:00"
            << "text matching the pattern ([01][0-9]|2[0-3]):[0-5][0-9]";
    }

    void editorChoice()
    {
        QFETCH(QString, type);
        QFETCH(QString, regexp);
        QFETCH(QString, defaultValue);
        QFETCH(Kind, kind);
        QFETCH(QString, accepted);
        QFETCH(QString, stored);
        QFETCH(QString, refused);
        QFETCH(QString, words);
        Registry registry;
        loadKey(registry, type, regexp, defaultValue);
        EditingSession session(&registry);
        SettingValuePanel panel(&session);
        panel.show();
        panel.showSetting(path);
        ValueEditor *editor = panel.editor();
        QVERIFY(editor);
        QCOMPARE(editor->kind(), kind);
        // The spy starts after the setting is shown, so loading the value into the editor never
        // counts as an edit.
        QSignalSpy edits(session.edits(), &ProfileEdits::edited);

        // A refused value must leave the reason in the panel's visible label, the typed text still
        // in the field for correction, and the registry at its default with no edit sent.
        if (!refused.isNull()) {
            enter(editor, refused);
            QCOMPARE(panel.refusal(), QStringLiteral("Not accepted: enter %1.").arg(words));
            QVERIFY(panel.findChild<QLabel *>("refusal")->isVisibleTo(&panel));
            QCOMPARE(typedText(editor), refused);
            QCOMPARE(storedValue(registry), defaultValue);
            QCOMPARE(edits.count(), 0);
        }
        // The accepted value follows right after a refusal, so this also checks that a commit
        // clears the reason.
        enter(editor, accepted);
        QCOMPARE(panel.refusal(), QString());
        QCOMPARE(storedValue(registry), stored);
        // One value entered is one edit of the profile.
        QCOMPARE(edits.count(), 1);
    }

    // The field commits on Return, on being left after a change, or on a
    // choice; Escape leaves the value unchanged.
    void commitsAndEscape()
    {
        Registry registry;
        loadKey(registry, "string", "", "start");
        EditingSession session(&registry);
        // The second line edit gives focus somewhere to go, so leaving the field can be done with
        // setFocus.
        QWidget window;
        auto *panel = new SettingValuePanel(&session, &window);
        auto *elsewhere = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(panel);
        layout->addWidget(elsewhere);
        window.show();
        // Focus moves and focus-out events need an active window; the wait fails the test if the
        // window never becomes active.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        panel->showSetting(path);
        QSignalSpy edits(session.edits(), &ProfileEdits::edited);
        // leaveRequested is counted to check that Escape also asks to leave the field.
        QSignalSpy left(panel, &SettingValuePanel::leaveRequested);
        auto *line = panel->editor()->findChild<QLineEdit *>();

        panel->focusEditor();
        QVERIFY(line->hasFocus());
        // Keystrokes change only the field's text; nothing reaches the registry until a commit.
        QTest::keyClicks(line, "-typed");
        QCOMPARE(edits.count(), 0); // not one per keystroke
        // Escape puts back the stored text and sends exactly one leave request.
        QTest::keyClick(line, Qt::Key_Escape);
        QCOMPARE(line->text(), QStringLiteral("start"));
        QCOMPARE(storedValue(registry), QStringLiteral("start"));
        QCOMPARE(left.count(), 1);

        // The expected start-left shows this text is added to the restored value; moving focus
        // away then commits it as the first edit.
        QTest::keyClicks(line, "-left");
        elsewhere->setFocus();
        QCOMPARE(storedValue(registry), QStringLiteral("start-left"));
        QCOMPARE(edits.count(), 1);
        // Leaving without a change stores nothing.
        panel->focusEditor();
        elsewhere->setFocus();
        QCOMPARE(edits.count(), 1);

        // Reset beside the value: back to the default, one edit.
        auto *reset = panel->findChild<QPushButton *>("resetValue");
        QCOMPARE(reset->text(), QStringLiteral("Reset to default"));
        QVERIFY(reset->isEnabled());
        // Reset stores the default, refreshes the field and disables itself because the value now
        // equals the default; it counts as one more edit, two in all.
        reset->click();
        QCOMPARE(storedValue(registry), QStringLiteral("start"));
        QCOMPARE(line->text(), QStringLiteral("start"));
        QVERIFY(!reset->isEnabled());
        QCOMPARE(edits.count(), 2);
    }

    // A window closed while its field holds typed text: the field is left as
    // the window goes, which commits it while the panel is still whole.
    void closedWithTypedText()
    {
        Registry registry;
        loadKey(registry, "string", "", "start");
        EditingSession session(&registry);
        // Heap-allocated so it can be deleted in the middle of the test; the panel is its child
        // and is destroyed with it.
        auto *window = new QWidget;
        auto *panel = new SettingValuePanel(&session, window);
        (new QVBoxLayout(window))->addWidget(panel);
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        panel->showSetting(path);
        panel->focusEditor();
        QTest::keyClicks(panel->editor()->findChild<QLineEdit *>(), "-typed");
        // No Return or focus move comes before this, so the only commit that can store the text is
        // the one made while the window is destroyed.
        delete window;
        QCOMPARE(storedValue(registry), QStringLiteral("-typed")); // F2 selects the value: typing replaces it
    }

    // A refused number stays as typed when the field is left.
    void refusedNumberKeptOnLeaving()
    {
        Registry registry;
        loadKey(registry, "number", "[0-9]|[1-9][0-9]|100", "50");
        EditingSession session(&registry);
        QWidget window;
        auto *panel = new SettingValuePanel(&session, &window);
        auto *elsewhere = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(panel);
        layout->addWidget(elsewhere);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        panel->showSetting(path);
        auto *spin = panel->editor()->findChild<QSpinBox *>();
        // The bounds come from the expression: 0 through 100.
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 100);
        panel->focusEditor();
        spin->findChild<QLineEdit *>()->selectAll();
        // Typed after selecting the spin box's text, so 123 replaces 50.
        QTest::keyClicks(spin, "123");
        // Leaving with an out-of-range number keeps 123 in the field, shows the range in the
        // reason and leaves 50 stored.
        elsewhere->setFocus();
        QCOMPARE(spin->findChild<QLineEdit *>()->text(), QStringLiteral("123"));
        QCOMPARE(panel->refusal(), QStringLiteral("Not accepted: enter a whole number from 0 to 100."));
        QCOMPARE(storedValue(registry), QStringLiteral("50"));
        // Corrected, the reason goes as soon as the number fits.
        panel->focusEditor();
        // Backspace turns 123 into 12, which lies inside 0 to 100, so the reason goes while still
        // editing, before any Return or leave.
        QTest::keyClick(spin, Qt::Key_Backspace);
        QCOMPARE(panel->refusal(), QString());
    }

    // "Set password..." asks twice and hashes once, with one salt, when the
    // entries agree; the password is never shown.
    void passwordHashedOnceWhenConfirmed()
    {
        Registry registry;
        // A crypt key with an empty default gives the PasswordHash kind checked below.
        loadKey(registry, "crypt", "", "");
        EditingSession session(&registry);
        SettingValuePanel panel(&session);
        panel.showSetting(path);
        QCOMPARE(panel.editor()->kind(), Kind::PasswordHash);
        QSignalSpy edits(session.edits(), &ProfileEdits::edited);
        ScopedDialogs dialogs;
        // Starts true so the later check fails if the callback never reaches the point where it
        // reads the OK button.
        bool okWhileDiffering = true;
        dialogs->onModal = [&](QDialog *dialog) {
            auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            dialog->findChild<QLineEdit *>("password")->setText("pw");
            // Different entries must disable OK and explain why; matching them again must enable
            // it.
            dialog->findChild<QLineEdit *>("confirmation")->setText("pv");
            okWhileDiffering = ok->isEnabled();
            // A failing QCOMPARE here returns from the callback only, but still fails the test.
            QCOMPARE(dialog->findChild<QLabel *>("problem")->text(), QStringLiteral("The two entries differ."));
            dialog->findChild<QLineEdit *>("confirmation")->setText("pw");
            QVERIFY(ok->isEnabled());
            dialog->accept();
        };
        panel.findChild<QPushButton *>("setPassword")->click();
        // Exactly one dialog was opened, of class SetPasswordDialog, so both entries were asked in
        // one dialog.
        QCOMPARE(dialogs->asked.size(), 1);
        QCOMPARE(dialogs->asked[0].dialogClass, QStringLiteral("SetPasswordDialog"));
        QVERIFY(!okWhileDiffering);
        QCOMPARE(edits.count(), 1);
        const QString hash = storedValue(registry);
        // $5$ marks a SHA-256 crypt string; on failure the stored text is printed.
        QVERIFY2(hash.startsWith("$5$"), qPrintable(hash));
        // Hashing the same password with the stored string as its setting must give that string
        // back, which holds only if the salt kept in the hash was the one used to make it.
        QCOMPARE(ValueCipher::sha256Crypt("pw", hash), hash);
        QVERIFY(!panel.findChildren<QLabel *>().isEmpty());
        // The editor shows a label saying a password is set, not the password or its hash.
        QCOMPARE(panel.editor()->findChild<QLabel *>()->text(), QStringLiteral("A password is set"));

        // Cancelled: nothing changes.
        dialogs->onModal = [](QDialog *dialog) { dialog->reject(); };
        // A rejected dialog changes neither the hash nor the edit count.
        panel.findChild<QPushButton *>("setPassword")->click();
        QCOMPARE(storedValue(registry), hash);
        QCOMPARE(edits.count(), 1);
    }

    // The showPassword tool button switches the rc4 field between hidden and plain echo, one mode
    // per click; its accessible name is checked before the first click.
    void passwordShownOnDemand()
    {
        Registry registry;
        loadKey(registry, "rc4", "", "");
        EditingSession session(&registry);
        SettingValuePanel panel(&session);
        panel.showSetting(path);
        auto *line = panel.editor()->findChild<QLineEdit *>();
        auto *show = panel.editor()->findChild<QToolButton *>("showPassword");
        QCOMPARE(line->echoMode(), QLineEdit::Password);
        QCOMPARE(show->accessibleName(), QStringLiteral("Show password"));
        show->click();
        QCOMPARE(line->echoMode(), QLineEdit::Normal);
        show->click();
        QCOMPARE(line->echoMode(), QLineEdit::Password);
    }

    // A directory path gives no editor and a disabled reset button; a key path then gives an
    // editor whose focus proxy is named after the key.
    void noSettingNoField()
    {
        Registry registry;
        loadKey(registry, "string", "", "x");
        EditingSession session(&registry);
        SettingValuePanel panel(&session);
        // root/T is the directory that holds k, not a setting.
        panel.showSetting("root/T");
        QVERIFY(!panel.editor());
        QVERIFY(!panel.findChild<QPushButton *>("resetValue")->isEnabled());
        panel.showSetting(path);
        QCOMPARE(panel.editor()->focusProxy()->accessibleName(), QStringLiteral("Value of k"));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets under test need.
QTEST_MAIN(TestValueEditors)
#include "tst_valueeditors.moc"
