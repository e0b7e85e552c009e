/*
 * Overrides QSpinBox's checks so that out-of-range or half-typed text stays Intermediate instead
 * of being corrected. validate accepts only digits inside the range, plus the special text. fixup
 * does nothing, and focusOutEvent puts refused text back after the base class has handled the
 * focus loss. changedByUser fires for typing and stepping, not for setValue.
 */
#include "rangespinbox.h"

#include <QLineEdit>

RangeSpinBox::RangeSpinBox(QWidget *parent) : QSpinBox(parent)
{
    // The wheel turns it only once it has the focus.
    setFocusPolicy(Qt::StrongFocus);
    // textEdited fires only for edits by the user, not for setText.
    connect(lineEdit(), &QLineEdit::textEdited, this, &RangeSpinBox::changedByUser);
}

QString RangeSpinBox::typedText() const
{
    return lineEdit()->text().trimmed();
}

bool RangeSpinBox::holdsNumberInRange() const
{
    QString text = lineEdit()->text();
    int pos = 0;
    return validate(text, pos) == QValidator::Acceptable;
}

QValidator::State RangeSpinBox::validate(QString &input, int &) const
{
    const QString text = input.trimmed();
    if (!specialValueText().isEmpty() && text == specialValueText())
        return QValidator::Acceptable;
    bool ok = false;
    const int number = text.toInt(&ok);
    // Digits only: a sign is never accepted, so "-3" or "+5" stays Intermediate even inside the
    // range. Empty text fails toInt.
    const bool digitsOnly = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    // With a special text, the minimum is the "(none)" step, so numbers start one above it; for
    // example, minimum 0 accepts 1 and up.
    const int lowest = specialValueText().isEmpty() ? minimum() : minimum() + 1;
    return ok && digitsOnly && number >= lowest && number <= maximum() ? QValidator::Acceptable
                                                                       : QValidator::Intermediate;
}

void RangeSpinBox::fixup(QString &) const {}

void RangeSpinBox::stepBy(int steps)
{
    QSpinBox::stepBy(steps);
    emit changedByUser();
}

void RangeSpinBox::focusOutEvent(QFocusEvent *event)
{
    const QString typed = lineEdit()->text();
    // The text and the verdict are taken before the base class may rewrite the text on focus loss.
    const bool refused = !holdsNumberInRange();
    QSpinBox::focusOutEvent(event);
    if (refused)
        lineEdit()->setText(typed);
}
