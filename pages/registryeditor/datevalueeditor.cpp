/*
 * Edits a date setting with a QDateEdit whose lowest date stands for an empty value. showValue
 * loads the text without signals and records it. Any later date change marks the editor edited,
 * and a day picked in the calendar popup asks for a commit. Until the editor is edited, value()
 * returns the recorded text, whatever its form.
 */
#include "datevalueeditor.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace {

// Stands for "no date": the step below every date worth entering.
const QDate noDate(1900, 1, 1);

} // namespace

DateValueEditor::DateValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent)
    : ValueEditor(rule, defaultValue, parent), m_dateEdit(new QDateEdit(this))
{
    // The same format parses in showValue and writes in value(), so text read in this format comes
    // back in the same form.
    m_dateEdit->setDisplayFormat(Tamarin::ValueRule::dateFormat());
    m_dateEdit->setMinimumDate(noDate);
    // The special text shows whenever the date equals the minimum, noDate.
    m_dateEdit->setSpecialValueText(tr("(none)"));
    m_dateEdit->setCalendarPopup(true);
    m_dateEdit->setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dateEdit, 1);
    setFocusProxy(m_dateEdit);
    watchTyping(m_dateEdit);
    connect(m_dateEdit, &QDateEdit::dateChanged, this, [this] { markEdited(); });
    // A day picked in the calendar is a choice.
    connect(m_dateEdit->calendarWidget(), &QCalendarWidget::clicked, this, &ValueEditor::commitRequested);
    connect(m_dateEdit->calendarWidget(), &QCalendarWidget::activated, this, &ValueEditor::commitRequested);
}

void DateValueEditor::showValue(const QString &value)
{
    // Blocked so that loading a value does not emit dateChanged and mark the editor edited.
    const QSignalBlocker blocker(m_dateEdit);
    const QDate date = QDate::fromString(value, Tamarin::ValueRule::dateFormat());
    // Empty or unparsable text falls to noDate, which shows "(none)".
    m_dateEdit->setDate(date.isValid() ? date : noDate);
    m_shown = value;
}

QString DateValueEditor::value() const
{
    // Text that did not parse is still returned as it was, so opening the editor alone changes
    // nothing.
    if (!isEdited())
        return m_shown;
    return m_dateEdit->date() == noDate ? QString() : m_dateEdit->date().toString(Tamarin::ValueRule::dateFormat());
}
