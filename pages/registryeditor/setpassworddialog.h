#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asks for a new password twice. OK is offered once both entries agree;
// both left empty remove the password.
class SetPasswordDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit SetPasswordDialog(const QString &settingName, QWidget *parent = nullptr);

    QString password() const;

private:
    void check();

    QLineEdit *m_password = nullptr;     // owned through the widget tree
    QLineEdit *m_confirmation = nullptr; // owned through the widget tree
    QLabel *m_problem = nullptr;         // owned through the widget tree
    QDialogButtonBox *m_buttons = nullptr; // owned through the widget tree
};
