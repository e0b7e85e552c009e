/*
 * Runs a seeded random walk of user input against the editor's window and stops when a limit is
 * reached or the undo history check fails. start arms a zero-interval timer, and each timeout only
 * queues act. act rolls one action and sends it with Qt Test to the popup, modal widget or window
 * that stage returns. Each action is logged to a rolling list of the last 40 and counted by its
 * first word. act checks the UndoInvariant every checkEvery actions and at the end, and finish
 * keeps only the first failure before emitting finished.
 */
#include "monkey.h"

#include "undoinvariant.h"

#include "shared/editingsession.h"

#include <indexview.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTest>
#include <QTextEdit>

namespace {

// A key and the modifiers held with it; pressKey sends the pair as one click.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Keys a user presses while working, shortcuts of the fields and of the
// window's history among them.
const QList<Key> keys{
    {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier}, {Qt::Key_PageDown, Qt::NoModifier},
    {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_F1, Qt::NoModifier},
    {Qt::Key_F2, Qt::NoModifier}, {Qt::Key_A, Qt::NoModifier}, {Qt::Key_7, Qt::NoModifier},
    {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_F, Qt::ControlModifier}, {Qt::Key_Left, Qt::AltModifier},
    {Qt::Key_Right, Qt::AltModifier}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
};

// Keys that end the work on a profile (save, open, new, quit), pressed less
// often, so that histories grow long enough to check. After Ctrl+Q the
// monkey shows the window again.
const QList<Key> documentKeys{
    {Qt::Key_S, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_O, Qt::ControlModifier}, {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_Q, Qt::ControlModifier},
};

// True for widgets that typing can change: line, plain and rich text edits that are not read-only,
// and editable combo boxes. Every spin box also counts, with no read-only test.
bool isTextField(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    return qobject_cast<const QAbstractSpinBox *>(widget) != nullptr;
}

// Qt Test types ASCII only by key; other characters arrive as text, as an
// input method gives them.
void typeText(QWidget *field, const QString &text)
{
    // Typing a character can delete the field, for example a key that ends an editor. The guarded
    // pointer then turns null and the rest of the text is dropped instead of going to a destroyed
    // widget.
    const QPointer<QWidget> alive = field;
    for (const QChar character : text) {
        if (!alive)
            return;
        // Below 128 the character goes as a Latin-1 key; 'é' takes the other branch and arrives as
        // a text-only event with Key_unknown.
        if (character.unicode() < 128)
            QTest::keyClick(field, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// A label for the log: the class name, then #objectName when it is set, then a button's text in
// quotes.
QString describe(const QWidget *widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char('#') + widget->objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && !button->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(button->text());
    return name;
}

} // namespace

Monkey::Monkey(QWidget *window, EditingSession *session, UndoInvariant *invariant, QRandomGenerator *random,
               Limits limits, QObject *parent)
    : QObject(parent), m_window(window), m_session(session), m_invariant(invariant), m_random(random), m_limits(limits)
{
    // With interval 0 the timer fires whenever the event loop is idle, so actions follow one
    // another as fast as the window handles them.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &Monkey::tick);
}

void Monkey::start()
{
    // The clock starts with the timer, so the time limit in act counts from the first action.
    m_clock.start();
    m_timer.start();
}

void Monkey::finish(const QString &failure)
{
    m_timer.stop();
    // Only the first failure is kept, and an empty failure leaves m_failure empty, which failure()
    // reports as a run that did not stop early.
    if (m_failure.isEmpty())
        m_failure = failure;
    emit finished();
}

void Monkey::log(const QString &action)
{
    // Counted by the first word, so "click QLineEdit at 3,4" and "click QPushButton at 0,0" both
    // add to "click", while double clicks count under "double-click".
    ++m_counts[action.section(QLatin1Char(' '), 0, 0)];
    // Each entry is prefixed with the action number, so a trace lines up with the number in a
    // failure message.
    m_recent.append(QStringLiteral("%1: %2").arg(m_actions).arg(action));
    if (m_limits.trace)
        qInfo().noquote() << m_recent.last();
    // Only the last 40 entries are kept: the oldest is dropped once a 41st arrives.
    if (m_recent.size() > 40)
        m_recent.removeFirst();
}

QWidget *Monkey::stage() const
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_window;
}

QList<QWidget *> Monkey::usableWidgets(QWidget *root) const
{
    QList<QWidget *> usable;
    // findChildren returns descendants at any depth, not only direct children. Zero-sized widgets
    // are skipped because click draws its point with bounded(width) and bounded(height), which
    // needs a positive size.
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isVisible() && widget->isEnabled() && widget->width() > 0 && widget->height() > 0)
            usable.append(widget);
    }
    return usable;
}

void Monkey::tick()
{
    // While an act call is already waiting, further timeouts add nothing, so at most one act is
    // queued at a time.
    if (m_queued)
        return;
    m_queued = true;
    // Queued instead of called, so act runs from the event loop; when an action opens a nested
    // loop, queued calls still reach act inside it.
    QMetaObject::invokeMethod(this, &Monkey::act, Qt::QueuedConnection);
}

void Monkey::act()
{
    // Cleared first so the next timeout can queue another act, even while this call is still
    // running inside a nested loop.
    m_queued = false;
    // An action that opens a nested loop (a menu, a modal dialog) goes on
    // inside it: the next actions happen there.
    if (m_acting && !QApplication::activePopupWidget() && !QApplication::activeModalWidget())
        return;
    // finish stops the timer, so an act that was already queued returns here and does nothing.
    if (!m_timer.isActive())
        return;
    // The window is held by a guarded pointer, so its destruction shows here as null and ends the
    // run as a failure.
    if (!m_window)
        return finish(QStringLiteral("the window is gone"));
    // Either limit ends the run: the action count reaching its limit, or, when time is non-zero,
    // elapsed milliseconds reaching it (60 s gives 60000 ms). A last history check then decides
    // whether the run failed.
    if (m_actions >= m_limits.actions
        || (m_limits.time.count() > 0 && m_clock.elapsed() >= std::chrono::milliseconds(m_limits.time).count())) {
        const QString broken = m_invariant->check();
        return finish(broken.isEmpty() ? QString() : QStringLiteral("at the end: ") + broken);
    }
    // m_acting stays true until this call returns, including any time spent in a nested loop; the
    // rollback resets it on every return path.
    const QScopedValueRollback<bool> acting(m_acting, true);
    ++m_actions;
    // Quitting (Ctrl+Q, Exit) may close the window: the user starts again.
    if (!m_window->isVisible()) {
        log(QStringLiteral("show the window again"));
        m_window->show();
        return;
    }
    QWidget *root = stage();
    // The roll of 0 to 99 splits as 35 click, 25 key, 15 type, 12 choose, 8 setting edit and 5
    // page change; a roll of 80 is not below 75 but is below 87, so it chooses.
    const int dice = m_random->bounded(100);
    if (dice < 35)
        click(root);
    else if (dice < 60)
        pressKey(root);
    else if (dice < 75)
        type(root);
    else if (dice < 87)
        choose(root);
    else if (dice < 95)
        editSetting();
    else
        changePage();

    // With checkEvery 25 the history is checked after actions 25, 50, 75 and so on, but skipped
    // while a popup is open; a broken history ends the run.
    if (m_limits.checkEvery > 0 && m_actions % m_limits.checkEvery == 0 && !QApplication::activePopupWidget()) {
        const QString broken = m_invariant->check();
        if (!broken.isEmpty())
            finish(QStringLiteral("after action %1: %2").arg(m_actions).arg(broken));
    }
}

void Monkey::click(QWidget *root)
{
    const QList<QWidget *> widgets = usableWidgets(root);
    // With no usable descendant, the stage itself is clicked.
    QWidget *target = widgets.isEmpty() ? root : widgets.at(m_random->bounded(int(widgets.size())));
    // The point lies inside the target, from 0 to width-1 and from 0 to height-1.
    const QPoint at(m_random->bounded(target->width()), m_random->bounded(target->height()));
    // One click in eight is a double click.
    const bool twice = m_random->bounded(8) == 0;
    log(QStringLiteral("%1 %2 at %3,%4").arg(twice ? "double-click" : "click", describe(target)).arg(at.x()).arg(at.y()));
    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
    else
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
}

void Monkey::pressKey(QWidget *root)
{
    // One key in ten comes from documentKeys, the rest from keys.
    const QList<Key> &from = m_random->bounded(10) == 0 ? documentKeys : keys;
    const Key key = from.at(m_random->bounded(int(from.size())));
    QWidget *focus = QApplication::focusWidget();
    // The key goes to the focused widget only when that widget is the stage or lies inside it;
    // otherwise it goes to the stage, so it does not reach a window behind a popup or modal.
    QWidget *target = focus && (focus == root || root->isAncestorOf(focus)) ? focus : root;
    // QKeySequence renders the pair as text such as "Ctrl+Shift+Z" for the log.
    log(QStringLiteral("key %1 in %2").arg(QKeySequence(key.modifiers | key.key).toString(), describe(target)));
    QTest::keyClick(target, key.key, key.modifiers);
}

QString Monkey::randomText()
{
    static const QStringList words{QStringLiteral("42"),
                                   QStringLiteral("-1"),
                                   QStringLiteral("99999999999999999999"),
                                   QStringLiteral("rds.example.org"),
                                   QStringLiteral("root/Network"),
                                   QStringLiteral("{5d0c6a3e-8a51-4ad4-9a4e-3f1c2b7d9e10}"),
                                   QStringLiteral("<&>\"'"),
                                   QStringLiteral("é中文ß"),
                                   QStringLiteral("true"),
                                   QStringLiteral("/etc/motd"),
                                   QStringLiteral("0644"),
                                   QStringLiteral(" ")};
    static const QString letters = QStringLiteral("abcxyzABC019 ./-_:{}");
    // Half the time the text is one of the fixed words. Otherwise it is 0 to 11 characters drawn
    // from letters, so a length of 0 gives empty text.
    if (m_random->bounded(2) == 0)
        return words.at(m_random->bounded(int(words.size())));
    QString text;
    const int length = m_random->bounded(12);
    for (int i = 0; i < length; ++i)
        text += letters.at(m_random->bounded(int(letters.size())));
    return text;
}

void Monkey::type(QWidget *root)
{
    QList<QWidget *> fields;
    for (QWidget *widget : usableWidgets(root)) {
        if (isTextField(widget))
            fields.append(widget);
    }
    // With no text field on the stage, this turn becomes a click.
    if (fields.isEmpty())
        return click(root);
    // A field that a key closes (a value editor) goes later; the pointer
    // says so.
    QPointer<QWidget> field = fields.at(m_random->bounded(int(fields.size())));
    const QString text = randomText();
    log(QStringLiteral("type \"%1\" into %2").arg(text, describe(field)));
    field->setFocus(Qt::OtherFocusReason);
    // Half the time Ctrl+A selects the old content first, so the typed text replaces it instead of
    // being inserted.
    if (m_random->bounded(2) == 0)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Checked again because focusing or Ctrl+A may already have removed the field.
    if (field)
        typeText(field, text);
    // Then Return, Tab, Escape or nothing.
    static const QList<Qt::Key> after{Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape};
    // A roll of 0 to 3: 0 sends Return, 1 sends Tab, 2 sends Escape, and 3 sends nothing more.
    const int next = m_random->bounded(4);
    if (field && next < int(after.size()))
        QTest::keyClick(field, after.at(next));
}

void Monkey::choose(QWidget *root)
{
    QList<QWidget *> choices;
    for (QWidget *widget : usableWidgets(root)) {
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        // Combo boxes, spin boxes and checkable buttons count as choices; with none, the turn
        // falls back to a key press.
        if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) || (button && button->isCheckable()))
            choices.append(widget);
    }
    if (choices.isEmpty())
        return pressKey(root);
    QWidget *choice = choices.at(m_random->bounded(int(choices.size())));
    // This local list hides the file-level keys inside choose.
    static const QList<Qt::Key> keys{Qt::Key_Down, Qt::Key_Up, Qt::Key_Space, Qt::Key_End, Qt::Key_Home};
    const Qt::Key key = keys.at(m_random->bounded(int(keys.size())));
    log(QStringLiteral("choose %1 in %2").arg(QKeySequence(key).toString(), describe(choice)));
    choice->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(choice, key);
}

void Monkey::editSetting()
{
    // Found by object name anywhere under the window; when it is absent or hidden, the turn
    // becomes a page change.
    auto *tree = m_window->findChild<QWidget *>(QStringLiteral("registryTree"));
    if (!tree || !tree->isVisible())
        return changePage();
    const int down = m_random->bounded(40);
    log(QStringLiteral("edit setting %1 rows down").arg(down));
    tree->setFocus(Qt::OtherFocusReason);
    // Moves 0 to 39 steps, one in four expanding with Right instead of Down; stops early once
    // focus leaves the tree.
    for (int i = 0; i < down && tree->hasFocus(); ++i)
        QTest::keyClick(tree, m_random->bounded(4) == 0 ? Qt::Key_Right : Qt::Key_Down);
    // F2 opens the editor of the current row. The widget holding focus afterwards is taken as that
    // editor; if focus stayed on the tree, there is nothing to edit.
    QTest::keyClick(tree, Qt::Key_F2);
    QPointer<QWidget> editor = QApplication::focusWidget();
    if (!editor || editor == tree)
        return;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    typeText(editor, randomText());
    // One time in five the edit is cancelled with Escape, otherwise committed with Return; skipped
    // if typing destroyed the editor.
    if (editor)
        QTest::keyClick(editor, m_random->bounded(5) == 0 ? Qt::Key_Escape : Qt::Key_Return);
}

void Monkey::changePage()
{
    // Pages are the visible, enabled push buttons with text inside the first IndexView found; with
    // none, the turn becomes a key press on the window.
    auto *index = m_window->findChild<IndexView *>();
    QList<QPushButton *> pages;
    if (index) {
        for (QPushButton *button : index->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->isEnabled() && !button->text().isEmpty())
                pages.append(button);
        }
    }
    if (pages.isEmpty())
        return pressKey(m_window);
    QPushButton *page = pages.at(m_random->bounded(int(pages.size())));
    log(QStringLiteral("page %1").arg(page->text()));
    // QAbstractButton::click emits the button's signals directly, without mouse events or a
    // position.
    page->click();
}
