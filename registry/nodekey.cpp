/*
 * Keeps one setting's committed value beside a pending edit, with its default, type and regular
 * expression. setValue writes straight into the value while the key is unchanged and into the
 * pending slot otherwise. commit then moves the pending value in, clears the value of a deleted
 * key that keeps a default, or destroys a key that has none. revert drops the pending value. A
 * null value means the default shows through.
 */
#include "nodekey.h"

#include "valuecipher.h"
#include "valuevalidator.h"

namespace Tamarin {

NodeKey::NodeKey(const QString &name) : Node(name) {}

bool NodeKey::hasDefault() const
{
    return !m_default.isNull();
}

bool NodeKey::isDefault() const
{
    if (!hasDefault())
        return false;
    // A null value means nothing was set, so the default applies; a value equal to the default
    // counts as default too.
    return m_value.isNull() || m_value == m_default;
}

bool NodeKey::isCustom() const
{
    return !hasDefault();
}

int NodeKey::markDeleted()
{
    // The first change wins until the next commit or revert: a key modified
    // or created before stays so.
    setState(StateDeleted);
    return Ok;
}

int NodeKey::revert()
{
    m_pending = QString();
    putState(StateNothing);
    return Ok;
}

int NodeKey::commit()
{
    switch (storedState()) {
    case StateModified:
    case StateCreated:
        // The pending value moves in and pending is left null; a key marked modified with nothing
        // pending ends with a null value, showing its default.
        m_value = std::exchange(m_pending, QString());
        break;
    case StateDeleted:
        if (!hasDefault()) {
            // With no default to fall back to, the key destroys itself; the caller must not touch
            // it after this returns.
            delete this;
            return Ok;
        }
        m_value = QString();
        break;
    default:
        return Ok;
    }
    putState(StateNothing);
    return Ok;
}

void NodeKey::restoreFrom(const NodeKey &other)
{
    m_default = other.m_default;
    m_value = other.m_value;
    m_valueType = other.m_valueType;
    m_regexp = other.m_regexp;
    m_pending = QString();
    putState(StateNothing);
}

Node *NodeKey::clone() const
{
    auto *copy = new NodeKey(name());
    copyCommonFieldsTo(copy);
    copy->m_default = m_default;
    copy->m_value = m_value;
    copy->m_valueType = m_valueType;
    copy->m_regexp = m_regexp;
    copy->m_pending = m_pending;
    return copy;
}

int NodeKey::type() const
{
    return RegKey;
}

QString NodeKey::defaultValue() const
{
    return m_default;
}

int NodeKey::setDefaultValue(const QString &value)
{
    m_default = value;
    return Ok;
}

int NodeKey::valueType() const
{
    return m_valueType;
}

int NodeKey::setValueType(int type)
{
    m_valueType = type;
    return Ok;
}

QString NodeKey::regexp() const
{
    return m_regexp;
}

int NodeKey::setRegexp(const QString &regexp)
{
    m_regexp = regexp;
    return Ok;
}

QString NodeKey::value(int mode) const
{
    // A null value falls back to the default, so value(ModeUser) of an unset key is the default.
    QString text = mode == ModeDefault ? m_default : m_value;
    if (text.isNull())
        text = m_default;
    // Stored mode returns the text as kept, still in cipher form for cipher types.
    if (mode == ModeStored)
        return text;
    if (m_valueType == TypeRc4 || m_valueType == TypeCrypt)
        return ValueCipher::decodeStoredForm(text);
    return text;
}

int NodeKey::setValue(const QString &text, int mode)
{
    if (!ValueValidator::acceptsType(m_valueType, text))
        return RefusedByType;
    if (!ValueValidator::acceptsRegexp(m_valueType, m_regexp, text))
        return RefusedByRegexp;
    QString stored = text;
    if (mode != ModeStored && (m_valueType == TypeRc4 || m_valueType == TypeCrypt))
        stored = ValueCipher::encodeStoredForm(text);
    // An unchanged key takes the value at once; in any other state it waits in m_pending for
    // commit.
    if (storedState() == StateNothing)
        m_value = stored;
    else
        m_pending = stored;
    return Ok;
}

int NodeKey::setParam(int param, const QString &text, int mode)
{
    switch (param) {
    case ParamValue:
        return setValue(text, mode);
    case ParamType: {
        // An unknown type name gives a negative index and leaves the key's type as it was.
        const int type = Vocabulary::valueTypeIndex(text);
        if (type < 0)
            return Unusable;
        return setValueType(type);
    }
    case ParamRegexp:
        return setRegexp(text);
    case ParamDefault:
        return setDefaultValue(text);
    default:
        return Unusable;
    }
}

int NodeKey::setParam(const QString &paramName, const QString &text, int mode)
{
    const int param = Vocabulary::keyParamIndex(paramName);
    if (param < 0)
        return Unusable;
    return setParam(param, text, mode);
}

} // namespace Tamarin
