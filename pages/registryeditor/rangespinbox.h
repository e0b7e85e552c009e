#pragma once

#include <QSpinBox>

// A spin box that keeps whatever was typed, out of its range too, so that a
// refused number stays to be corrected: nothing it holds is replaced behind
// the user's back, not even when it loses the focus.
class RangeSpinBox final : public QSpinBox
{
    Q_OBJECT

public:
    explicit RangeSpinBox(QWidget *parent = nullptr);

    // The number typed, when it lies in the range.
    bool holdsNumberInRange() const;
    QString typedText() const;

signals:
    // The user typed or stepped.
    void changedByUser();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    void stepBy(int steps) override;
    void focusOutEvent(QFocusEvent *event) override;
};
