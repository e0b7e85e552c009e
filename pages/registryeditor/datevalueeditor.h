#pragma once

#include "valueeditor.h"

class QDateEdit;

// A date, written year-month-day as the built-in defaults write dates, with
// a calendar; its first step, "(none)", leaves the setting empty.
class DateValueEditor final : public ValueEditor
{
    Q_OBJECT

public:
    DateValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent = nullptr);

    Kind kind() const override { return Kind::DateEdit; }
    QString value() const override;

protected:
    void showValue(const QString &value) override;

private:
    QDateEdit *m_dateEdit = nullptr; // owned through the widget tree
    QString m_shown;
};
