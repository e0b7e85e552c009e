/*
 * Shows an on/off setting as one check box and turns the box back into text. showValue records the
 * shown text and ticks the box when that text is a true literal. A click marks the editor edited
 * and asks for a commit at once. value() prefers the shown text, then the default's text, and only
 * then text built by the rule.
 */
#include "boolvalueeditor.h"

#include <tamarin.h>

#include <QCheckBox>
#include <QHBoxLayout>

BoolValueEditor::BoolValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent)
    : ValueEditor(rule, defaultValue, parent), m_checkBox(new QCheckBox(tr("On"), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_checkBox);
    setFocusProxy(m_checkBox);
    watchTyping(m_checkBox);
    // clicked comes only from the user, so the setChecked in showValue neither marks the editor
    // edited nor commits.
    connect(m_checkBox, &QCheckBox::clicked, this, [this] {
        markEdited();
        emit commitRequested();
    });
}

namespace {

bool isOn(const QString &text)
{
    // The text is compared lower-cased; any text not in the list, including empty text, leaves the
    // box unticked.
    return Tamarin::Vocabulary::trueLiterals().contains(text.toLower());
}

} // namespace

void BoolValueEditor::showValue(const QString &value)
{
    m_shown = value;
    m_checkBox->setChecked(isOn(value));
}

QString BoolValueEditor::value() const
{
    const bool on = m_checkBox->isChecked();
    const bool shownIsFlag = Tamarin::Vocabulary::isBooleanLiteral(m_shown);
    // Clicking twice brings the box back to the shown state, for example to "true" ticked; the
    // text "true" then returns unchanged although the editor counts as edited.
    if (!isEdited() || (shownIsFlag && isOn(m_shown) == on))
        return m_shown;
    // Back to the default's state: the default's own text, so that the
    // setting is unchanged again.
    if (Tamarin::Vocabulary::isBooleanLiteral(defaultValue()) && isOn(defaultValue()) == on)
        return defaultValue();
    // The shown text serves as the spelling sample when it was a flag; otherwise the default's
    // text does.
    return rule().flagText(on, shownIsFlag ? m_shown : defaultValue());
}
