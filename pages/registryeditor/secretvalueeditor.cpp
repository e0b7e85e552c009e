/*
 * A value editor for a password: one field masked by default, and a checkable button that switches
 * the mask off and on and renames itself to match.
 */
#include "secretvalueeditor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

SecretValueEditor::SecretValueEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, QWidget *parent)
    : ValueEditor(rule, defaultValue, parent), m_lineEdit(new QLineEdit(this)), m_reveal(new QToolButton(this))
{
    m_lineEdit->setEchoMode(QLineEdit::Password);
    m_reveal->setObjectName(QStringLiteral("showPassword"));
    m_reveal->setText(tr("Show"));
    m_reveal->setAccessibleName(tr("Show password"));
    m_reveal->setCheckable(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lineEdit, 1);
    layout->addWidget(m_reveal);
    // Focusing the editor puts the focus in the field.
    setFocusProxy(m_lineEdit);
    watchTyping(m_lineEdit);
    // textEdited is sent only for the user's typing, not for setText, so showing a stored value
    // does not count as an edit.
    connect(m_lineEdit, &QLineEdit::textEdited, this, [this] { markEdited(); });
    connect(m_reveal, &QToolButton::toggled, this, [this](bool shown) {
        m_lineEdit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        m_reveal->setText(shown ? tr("Hide") : tr("Show"));
        m_reveal->setAccessibleName(shown ? tr("Hide password") : tr("Show password"));
    });
}

void SecretValueEditor::showValue(const QString &value)
{
    m_lineEdit->setText(value);
}

QString SecretValueEditor::value() const
{
    return m_lineEdit->text();
}
