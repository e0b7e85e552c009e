/*
 * Edits a whole-number setting through a RangeSpinBox limited to the rule's range. showValue
 * decides whether an empty value is allowed and, if so, adds one step below the minimum that shows
 * "(none)". Typing or stepping marks the editor edited. value() then returns the typed text
 * unchanged when it is out of range, empty text for "(none)", or the number rewritten.
 */
#include "numbervalueeditor.h"

#include "rangespinbox.h"

#include <QHBoxLayout>

#include <limits>

NumberValueEditor::NumberValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent)
    : ValueEditor(rule, defaultValue, parent), m_spinBox(new RangeSpinBox(this))
{
    m_spinBox->setRange(rule.minimum(), rule.maximum());
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_spinBox, 1);
    setFocusProxy(m_spinBox);
    watchTyping(m_spinBox);
    connect(m_spinBox, &RangeSpinBox::changedByUser, this, [this] { markEdited(); });
}

void NumberValueEditor::showValue(const QString &value)
{
    const bool mayBeEmpty = value.isEmpty() || defaultValue().isEmpty();
    const int lowest = rule().minimum();
    // No "(none)" step is added when the minimum is already the smallest int, since lowest - 1
    // would overflow.
    m_spinBox->setSpecialValueText(mayBeEmpty && lowest > std::numeric_limits<int>::min() ? tr("(none)") : QString());
    // For example, the range 1..10 with an empty default becomes 0..10, where 0 reads "(none)".
    m_spinBox->setMinimum(m_spinBox->specialValueText().isEmpty() ? lowest : lowest - 1);
    bool ok = false;
    const int number = value.toInt(&ok);
    // Text that is not a number, including empty text, lands on the minimum, which is "(none)"
    // when that step exists.
    m_spinBox->setValue(ok ? number : m_spinBox->minimum());
    m_shown = value;
}

QString NumberValueEditor::value() const
{
    if (!isEdited())
        return m_shown;
    // A refused entry, such as "12" against a maximum of 10, is handed back as typed rather than
    // replaced.
    if (!m_spinBox->holdsNumberInRange())
        return m_spinBox->typedText();
    if (!m_spinBox->specialValueText().isEmpty() && m_spinBox->typedText() == m_spinBox->specialValueText())
        return QString();
    // toInt drops leading zeros, so "007" is written as "7".
    return QString::number(m_spinBox->typedText().toInt());
}
