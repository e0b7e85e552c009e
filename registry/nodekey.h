#pragma once

#include "node.h"

namespace Tamarin {

// A setting: a value with its type, regular expression and default.
class NodeKey : public Node
{
public:
    explicit NodeKey(const QString &name);

    bool hasDefault() const override;
    bool isDefault() const override;
    bool isCustom() const override;
    int markDeleted() override;
    int revert() override;
    int commit() override;
    Node *clone() const override;
    int type() const override;

    virtual QString defaultValue() const;
    virtual int setDefaultValue(const QString &value);
    virtual int valueType() const;
    virtual int setValueType(int type);
    virtual QString regexp() const;
    virtual int setRegexp(const QString &regexp);
    virtual QString value(int mode) const;
    virtual int setValue(const QString &text, int mode);
    virtual int setParam(int param, const QString &text, int mode);
    int setParam(const QString &paramName, const QString &text, int mode);

    // The value set while the key is being edited, not yet committed.
    QString pendingValue() const { return m_pending; }
    // Takes other's value (in its stored form), default, type and regular
    // expression as committed, dropping an edit in progress: what a snapshot
    // of the key puts back.
    void restoreFrom(const NodeKey &other);

private:
    QString m_default;
    QString m_value;
    int m_valueType = TypeString;
    QString m_regexp;
    QString m_pending;
};

} // namespace Tamarin
