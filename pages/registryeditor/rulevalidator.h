#pragma once

#include <valuerule.h>

#include <QValidator>

// Tells a field whether its text is a value the setting accepts. A refused
// text is kept (intermediate), never swallowed: the value panel says why it
// is refused.
class RuleValidator final : public QValidator
{
    Q_OBJECT

public:
    explicit RuleValidator(const Tamarin::ValueRule &rule, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    Tamarin::ValueRule m_rule;
};
