#pragma once

#include <valuerule.h>

#include <QWidget>

// The field for the value of one setting, of the kind that fits what the
// setting accepts (see ValueEditorFactory). It asks for a commit on Return,
// on being left after a change, or on a choice, and to leave the value as it
// was on Escape; the value panel decides whether the value is taken.
class ValueEditor : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { CheckBox, ComboBox, SpinBox, DateEdit, LineEdit, Password, PasswordHash };

    // defaultValue: the setting's default, which some fields go by (the
    // spelling of a flag, whether a number may be left empty).
    ValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent = nullptr);

    virtual Kind kind() const = 0;
    const Tamarin::ValueRule &rule() const { return m_rule; }
    QString defaultValue() const { return m_defaultValue; }

    // Shows the setting's value as it is now and forgets what was entered.
    void setValue(const QString &value);
    // What the field holds, as the setting would keep it.
    virtual QString value() const = 0;
    // Whether the user changed the field since the value was last shown.
    bool isEdited() const { return m_edited; }

signals:
    void commitRequested();
    void cancelRequested();
    // The user changed what the field holds.
    void edited();

protected:
    virtual void showValue(const QString &value) = 0;
    void markEdited();
    // Return and Enter ask for a commit, Escape to leave the value as it
    // was, and leaving the control after a change asks for a commit: for the
    // controls that take typing. The keys do not reach the control, which
    // keeps what was typed. Undo and redo there are the window's while
    // nothing uncommitted is typed.
    void watchTyping(QWidget *control);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Tamarin::ValueRule m_rule;
    QString m_defaultValue;
    bool m_edited = false;
};
