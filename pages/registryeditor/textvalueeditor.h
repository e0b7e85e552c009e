#pragma once

#include "valueeditor.h"

class QLineEdit;

// A line of text: free text, or text of a typed form (an address, a UUID,
// a decimal number...) that a validator checks as it is typed.
class TextValueEditor final : public ValueEditor
{
    Q_OBJECT

public:
    TextValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent = nullptr);

    Kind kind() const override { return Kind::LineEdit; }
    QString value() const override;
    QLineEdit *lineEdit() const { return m_lineEdit; }

protected:
    void showValue(const QString &value) override;

private:
    QLineEdit *m_lineEdit = nullptr; // owned through the widget tree
};
