#pragma once

#include "valueeditor.h"

class RangeSpinBox;

// A spin box over the whole numbers a setting allows. A setting that is
// empty now, or by default, can be left empty: the step below the range.
class NumberValueEditor final : public ValueEditor
{
    Q_OBJECT

public:
    NumberValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent = nullptr);

    Kind kind() const override { return Kind::SpinBox; }
    QString value() const override;

protected:
    void showValue(const QString &value) override;

private:
    RangeSpinBox *m_spinBox = nullptr; // owned through the widget tree
    QString m_shown;
};
