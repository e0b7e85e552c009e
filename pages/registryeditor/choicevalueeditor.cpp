/*
 * Offers the setting's allowed values in a combo box. showValue refills the list each time, and
 * value() returns the current item's text as it is.
 */
#include "choicevalueeditor.h"

#include <QComboBox>
#include <QHBoxLayout>

ChoiceValueEditor::ChoiceValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent)
    : ValueEditor(rule, defaultValue, parent), m_combo(new QComboBox(this))
{
    // The wheel turns the list only once it has the focus: scrolling past
    // must not change a setting.
    m_combo->setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_combo, 1);
    setFocusProxy(m_combo);
    watchTyping(m_combo);
    // activated is emitted only for a choice the user makes, so the refill in showValue does not
    // mark the editor edited.
    connect(m_combo, &QComboBox::activated, this, [this] {
        markEdited();
        emit commitRequested();
    });
}

void ChoiceValueEditor::showValue(const QString &value)
{
    m_combo->clear();
    const QStringList choices = rule().choices();
    // An empty value that is not among the choices becomes an empty first item.
    if (!choices.contains(value))
        m_combo->addItem(value);
    m_combo->addItems(choices);
    // Because the value is either among the choices or was just added, this match always finds an
    // item.
    m_combo->setCurrentIndex(m_combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString ChoiceValueEditor::value() const
{
    return m_combo->currentText();
}
