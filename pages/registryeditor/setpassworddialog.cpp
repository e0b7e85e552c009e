/*
 * A dialog asking for a password twice; OK is enabled only while the two entries are the same.
 * Both empty are the same too, which the hint offers as the way to remove the password. The caller
 * reads password() after the dialog is accepted.
 */
#include "setpassworddialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SetPasswordDialog::SetPasswordDialog(const QString &settingName, QWidget *parent)
    : QDialog(parent)
    , m_password(new QLineEdit(this))
    , m_confirmation(new QLineEdit(this))
    , m_problem(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Set password of %1").arg(settingName));
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_confirmation->setObjectName(QStringLiteral("confirmation"));
    m_confirmation->setEchoMode(QLineEdit::Password);
    m_problem->setObjectName(QStringLiteral("problem"));
    auto *form = new QFormLayout;
    form->addRow(tr("&Password:"), m_password);
    form->addRow(tr("&Confirm:"), m_confirmation);
    auto *hint = new QLabel(tr("Only a hash of the password is kept. Leave both empty to remove the password."), this);
    hint->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);
    // About fifty average characters wide, so the window title and the hint have room.
    setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    connect(m_password, &QLineEdit::textChanged, this, &SetPasswordDialog::check);
    connect(m_confirmation, &QLineEdit::textChanged, this, &SetPasswordDialog::check);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Run once at the start: both fields are empty and agree, so OK is enabled and no problem is
    // shown.
    check();
}

QString SetPasswordDialog::password() const
{
    return m_password->text();
}

void SetPasswordDialog::check()
{
    const bool agree = m_password->text() == m_confirmation->text();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(agree);
    // The mismatch is not reported while the confirmation is still empty, so typing the first
    // entry alone shows no error, though OK stays disabled.
    m_problem->setText(agree || m_confirmation->text().isEmpty() ? QString() : tr("The two entries differ."));
}
