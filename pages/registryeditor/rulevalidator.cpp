/*
 * Answers each check from the rule alone, ignoring the cursor position.
 */
#include "rulevalidator.h"

RuleValidator::RuleValidator(const Tamarin::ValueRule &rule, QObject *parent) : QValidator(parent), m_rule(rule) {}

QValidator::State RuleValidator::validate(QString &input, int &) const
{
    return m_rule.accepts(input) ? Acceptable : Intermediate;
}
