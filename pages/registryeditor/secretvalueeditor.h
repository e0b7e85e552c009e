#pragma once

#include "valueeditor.h"

class QLineEdit;
class QToolButton;

// A password the client reads back (rc4): masked as it is typed, shown on
// demand.
class SecretValueEditor final : public ValueEditor
{
    Q_OBJECT

public:
    SecretValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent = nullptr);

    Kind kind() const override { return Kind::Password; }
    QString value() const override;
    QLineEdit *lineEdit() const { return m_lineEdit; }

protected:
    void showValue(const QString &value) override;

private:
    QLineEdit *m_lineEdit = nullptr;  // owned through the widget tree
    QToolButton *m_reveal = nullptr;  // owned through the widget tree
};
