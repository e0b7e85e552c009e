/*
 * A one-line field for settings kept as text. Only the Checked shape gets a RuleValidator, so any
 * other text is checked only when the panel commits it.
 */
#include "textvalueeditor.h"

#include "rulevalidator.h"

#include <QHBoxLayout>
#include <QLineEdit>

TextValueEditor::TextValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent)
    : ValueEditor(rule, defaultValue, parent), m_lineEdit(new QLineEdit(this))
{
    if (rule.shape() == Tamarin::ValueRule::Shape::Checked)
        m_lineEdit->setValidator(new RuleValidator(rule, m_lineEdit));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lineEdit, 1);
    setFocusProxy(m_lineEdit);
    watchTyping(m_lineEdit);
    // Only textEdited, which typing emits, marks the field edited; setText in showValue does not,
    // so showing a value never leads to a commit.
    connect(m_lineEdit, &QLineEdit::textEdited, this, [this] { markEdited(); });
}

void TextValueEditor::showValue(const QString &value)
{
    m_lineEdit->setText(value);
}

QString TextValueEditor::value() const
{
    return m_lineEdit->text();
}
