#pragma once

#include "valueeditor.h"

class QCheckBox;

// A check box for a setting that is on or off. A click commits; the value is
// written in the spelling the setting already uses.
class BoolValueEditor final : public ValueEditor
{
    Q_OBJECT

public:
    BoolValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent = nullptr);

    Kind kind() const override { return Kind::CheckBox; }
    QString value() const override;

protected:
    void showValue(const QString &value) override;

private:
    QCheckBox *m_checkBox = nullptr; // owned through the widget tree
    QString m_shown;
};
