#pragma once

#include "valueeditor.h"

class QLabel;
class QPushButton;

// A password of which only a hash is kept (crypt): "Set password..." asks
// for it twice and, once confirmed, hashes it once with one new salt. The
// password itself is never shown nor kept.
class PasswordHashEditor final : public ValueEditor
{
    Q_OBJECT

public:
    PasswordHashEditor(const Tamarin::ValueRule &rule, const QString &defaultValue, const QString &settingName,
                       QWidget *parent = nullptr);

    Kind kind() const override { return Kind::PasswordHash; }
    QString value() const override;

protected:
    void showValue(const QString &value) override;

private:
    void askPassword();

    QString m_settingName;
    QLabel *m_state = nullptr;       // owned through the widget tree
    QPushButton *m_set = nullptr;    // owned through the widget tree
    QString m_shown;
    QString m_hash; // the hash of the password just confirmed
};
