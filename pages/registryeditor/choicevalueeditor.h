#pragma once

#include "valueeditor.h"

class QComboBox;

// A list of the values a setting allows. A choice commits; a value the list
// does not hold (kept from an older profile) is shown first, as it is.
class ChoiceValueEditor final : public ValueEditor
{
    Q_OBJECT

public:
    ChoiceValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent = nullptr);

    Kind kind() const override { return Kind::ComboBox; }
    QString value() const override;

protected:
    void showValue(const QString &value) override;

private:
    QComboBox *m_combo = nullptr; // owned through the widget tree
};
