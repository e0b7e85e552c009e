/*
 * Shows and edits the value of one setting, which it looks up by path in the session's registry
 * each time it needs it instead of keeping a node. showSetting builds a fitting field through
 * ValueEditorFactory and puts it in the grid cell where a disabled placeholder otherwise sits. The
 * field's commit, cancel and edited signals come back to commit, cancel and
 * clearRefusalOnceAccepted. A commit checks the text against the field's rule before passing it to
 * the session's edits. The registry's commited signal, through followCommit, brings the stored
 * value back into the field and refreshes the reset button.
 */
#include "settingvaluepanel.h"

#include "valueeditor.h"
#include "valueeditorfactory.h"

#include "shared/editingsession.h"

#include <tamarin.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Tamarin;

SettingValuePanel::SettingValuePanel(EditingSession *session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_caption(new QLabel(this))
    , m_emptyField(new QLineEdit(this))
    , m_reset(new QPushButton(this))
    , m_refusalIcon(new QLabel(this))
    , m_refusal(new QLabel(this))
{
    m_caption->setObjectName(QStringLiteral("valueCaption"));
    m_emptyField->setObjectName(QStringLiteral("noValue"));
    m_reset->setObjectName(QStringLiteral("resetValue"));
    m_refusal->setObjectName(QStringLiteral("refusal"));
    m_refusal->setWordWrap(true);
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusalIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    m_refusalIcon->setAccessibleName(tr("Not accepted"));
    // The reason's line keeps its place, so that the tree above does not
    // move when a value is refused.
    for (QWidget *widget : {static_cast<QWidget *>(m_refusalIcon), static_cast<QWidget *>(m_refusal)}) {
        // Keeping the size while hidden holds row 1 at the same height whether a refusal shows or
        // not.
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_caption, 0, 0);
    grid->addWidget(m_emptyField, 0, 1);
    grid->addWidget(m_reset, 0, 2);
    auto *refusalRow = new QHBoxLayout;
    refusalRow->addWidget(m_refusalIcon);
    refusalRow->addWidget(m_refusal, 1);
    // The refusal row spans columns 1 and 2, so the reason lines up under the field and the button
    // rather than under the caption.
    grid->addLayout(refusalRow, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(m_reset, &QPushButton::clicked, this, &SettingValuePanel::resetToDefault);
    connect(m_session->registry(), &Registry::commited, this, &SettingValuePanel::followCommit);
    retranslateUi();
    // Starts with the placeholder and a disabled caption and reset button, because an empty path
    // names no setting.
    showSetting(QString());
}

SettingValuePanel::~SettingValuePanel()
{
    // The field goes after this panel and may lose the focus as it goes:
    // nothing it asks for then is this panel's to do.
    if (m_editor)
        m_editor->disconnect(this);
}

void SettingValuePanel::retranslateUi()
{
    m_caption->setText(tr("Value:"));
    m_reset->setText(tr("Reset to default"));
    m_emptyField->setAccessibleName(tr("Value"));
    // A field made in another language is made again.
    if (m_editor)
        showSetting(m_path);
}

NodeKey *SettingValuePanel::key() const
{
    if (m_path.isEmpty())
        return nullptr;
    // Looking the node up on each call means a setting removed since it was shown simply yields
    // null here.
    Node *node = SettingLookup::find(*m_session->registry(), m_path);
    // A path naming a directory, or any node not of type RegKey, counts as no setting.
    return node && node->type() == RegKey ? static_cast<NodeKey *>(node) : nullptr;
}

void SettingValuePanel::showSetting(const QString &path)
{
    m_path = path;
    // A refusal belongs to the setting it was shown for, so it is cleared before anything else is
    // shown.
    showRefusal(QString());
    const NodeKey *shown = key();
    if (!shown) {
        // With the path cleared, commit, cancel, resetToDefault and followCommit do nothing until
        // another setting is shown.
        m_path.clear();
        replaceEditor(nullptr);
        m_caption->setEnabled(false);
        updateResetButton();
        return;
    }
    // The field fits the setting's value type and expression, starts with its user-mode value, and
    // also gets the default and name for fields that go by them.
    const ValueRule rule(shown->valueType(), shown->regexp());
    ValueEditor *editor =
        ValueEditorFactory::create(rule, shown->value(ModeUser), shown->defaultValue(), shown->name(), this);
    editor->setObjectName(QStringLiteral("valueEditor"));
    editor->focusProxy()->setAccessibleName(tr("Value of %1").arg(shown->name()));
    replaceEditor(editor);
    m_caption->setEnabled(true);
    updateResetButton();
}

void SettingValuePanel::replaceEditor(ValueEditor *editor)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    // With no editor, the placeholder is what occupies the grid cell, so it is the widget to
    // replace.
    QWidget *old = m_editor ? static_cast<QWidget *>(m_editor) : m_emptyField;
    QWidget *next = editor ? static_cast<QWidget *>(editor) : m_emptyField;
    if (m_editor) {
        // Leaving the old field must not commit it to the new setting.
        m_editor->disconnect(this);
        m_editor->blockSignals(true);
    }
    QWidget *focused = QApplication::focusWidget();
    // Focus inside the old field is noted before that field is deleted, so the new field can take
    // it over when the shown setting changes under a focused field.
    const bool hadFocus = focused && (focused == old || old->isAncestorOf(focused));
    // The layout hands back the old field's item, which is ours to delete.
    delete grid->replaceWidget(old, next);
    // The placeholder is kept for later reuse, and only a real field is deleted.
    if (old != m_emptyField)
        delete old;
    m_editor = editor;
    m_emptyField->setVisible(!editor);
    // The placeholder stays disabled even when shown, because it only marks the place and carries
    // an accessible name.
    m_emptyField->setEnabled(false);
    // The caption's buddy follows whatever widget is in the cell.
    m_caption->setBuddy(next);
    if (editor) {
        editor->show();
        connect(editor, &ValueEditor::commitRequested, this, &SettingValuePanel::commit);
        connect(editor, &ValueEditor::cancelRequested, this, &SettingValuePanel::cancel);
        connect(editor, &ValueEditor::edited, this, &SettingValuePanel::clearRefusalOnceAccepted);
        // Tab goes from the tree to the field, then to "Reset to default":
        // the field takes the place of the one it replaces.
        QWidget *previous = m_emptyField;
        // Only direct children that accept Tab are chained, starting after the placeholder. A
        // field with a line edit and a button thus gives placeholder, line edit, button, then
        // reset.
        const QList<QWidget *> controls = editor->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *control : controls) {
            if (control->focusPolicy() & Qt::TabFocus) {
                setTabOrder(previous, control);
                previous = control;
            }
        }
        setTabOrder(previous, m_reset);
        if (hadFocus)
            editor->setFocus();
    }
}

void SettingValuePanel::focusEditor()
{
    if (m_editor)
        m_editor->setFocus(Qt::ShortcutFocusReason);
}

QString SettingValuePanel::refusal() const
{
    return m_refusal->text();
}

void SettingValuePanel::showRefusal(const QString &words)
{
    // The words say what is expected, e.g. "a number" gives "Not accepted: enter a number."; empty
    // words clear the text and hide the row.
    m_refusal->setText(words.isEmpty() ? QString() : tr("Not accepted: enter %1.").arg(words));
    m_refusal->setVisible(!words.isEmpty());
    m_refusalIcon->setVisible(!words.isEmpty());
}

void SettingValuePanel::clearRefusalOnceAccepted()
{
    // The refusal disappears as soon as the current text would pass the rule; nothing is stored
    // here.
    if (m_editor && !m_refusal->text().isEmpty() && m_editor->rule().accepts(m_editor->value()))
        showRefusal(QString());
}

void SettingValuePanel::commit()
{
    const NodeKey *shown = key();
    if (!shown || !m_editor)
        return;
    const QString value = m_editor->value();
    // An unchanged value records no edit, and a refusal left from earlier text goes away.
    if (value == shown->value(ModeUser)) {
        showRefusal(QString());
        return;
    }
    // A refused value stays in the field so the user can correct what was typed.
    if (!m_editor->rule().accepts(value)) {
        showRefusal(m_editor->rule().words());
        return;
    }
    showRefusal(QString());
    // The edits can still refuse a value the rule passed, and the same words are shown then.
    if (m_session->edits()->setValue(m_path, value) != Ok)
        showRefusal(m_editor->rule().words());
}

void SettingValuePanel::cancel()
{
    // The field goes back to the stored value, so refused or unfinished text is not left in it.
    if (const NodeKey *shown = key(); shown && m_editor)
        m_editor->setValue(shown->value(ModeUser));
    showRefusal(QString());
    // Emitted even when no setting is shown.
    emit leaveRequested();
}

void SettingValuePanel::resetToDefault()
{
    // The field and the button are refreshed by followCommit when the registry reports the commit,
    // not here.
    if (!m_path.isEmpty())
        m_session->edits()->resetToDefault(m_path);
}

void SettingValuePanel::followCommit(const QString &inKey)
{
    // A commit above the setting (a reset of its directory) changes it too.
    if (m_path.isEmpty() || !NodePath(inKey).isAncestorOf(NodePath(m_path)))
        return;
    // The commit may have removed the setting or replaced it with another kind of node, and the
    // panel then empties itself.
    const NodeKey *shown = key();
    if (!shown) {
        showSetting(QString());
        return;
    }
    if (m_editor) {
        // setValue also clears the field's edited flag, so a later loss of focus does not commit
        // the old text again.
        m_editor->setValue(shown->value(ModeUser));
        showRefusal(QString());
    }
    updateResetButton();
}

void SettingValuePanel::updateResetButton()
{
    const NodeKey *shown = key();
    // Enabled only for a shown setting that has a default and differs from it now.
    m_reset->setEnabled(shown && shown->hasDefault() && !shown->isDefault());
}
