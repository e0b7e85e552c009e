/*
 * Lets the user set a password setting whose stored value is only a crypt-style hash. The label
 * tells whether the shown value is empty. The button opens SetPasswordDialog modally; acceptance
 * replaces the value with the new hash, marks the editor edited and asks for a commit. showValue
 * discards any earlier hash, and value() returns the hash only once the editor is edited.
 */
#include "passwordhasheditor.h"

#include "setpassworddialog.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

PasswordHashEditor::PasswordHashEditor(const Tamarin::ValueRule &rule, const QString &defaultValue,
                                       const QString &settingName, QWidget *parent)
    : ValueEditor(rule, defaultValue, parent)
    , m_settingName(settingName)
    , m_state(new QLabel(this))
    , m_set(new QPushButton(tr("Set password…"), this))
{
    m_set->setObjectName(QStringLiteral("setPassword"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_state, 1);
    layout->addWidget(m_set);
    setFocusProxy(m_set);
    watchTyping(m_set);
    connect(m_set, &QPushButton::clicked, this, &PasswordHashEditor::askPassword);
}

void PasswordHashEditor::showValue(const QString &value)
{
    m_shown = value;
    m_hash.clear();
    m_state->setText(value.isEmpty() ? tr("No password") : tr("A password is set"));
}

QString PasswordHashEditor::value() const
{
    // Unedited, the shown hash is returned as it was, since the editor cannot rebuild it.
    return isEdited() ? m_hash : m_shown;
}

void PasswordHashEditor::askPassword()
{
    SetPasswordDialog dialog(m_settingName, this);
    Dialogs::instance()->showModal(&dialog);
    // Cancelling leaves the editor unedited and the value as shown.
    if (dialog.result() != QDialog::Accepted)
        return;
    const QString password = dialog.password();
    // An empty confirmed password gives an empty value, not a hash of empty text. Any other
    // password gets a fresh salt on each confirmation, so the same password gives a different hash
    // each time.
    m_hash = password.isEmpty()
        ? QString()
        : Tamarin::ValueCipher::sha256Crypt(password.toUtf8(), Tamarin::ValueCipher::makeCryptSalt());
    markEdited();
    emit commitRequested();
}
