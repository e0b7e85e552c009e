#pragma once

#include <QStringList>

namespace Tamarin {

// Node kinds as listed by Registry::list; directories and keys are the only
// kinds a node can have, "value" and "default" label a key's listed value.
enum _RegNodeType { RegDir = 0, RegKey = 1, RegValue = 2, RegDefault = 3 };

enum NodeState { StateModified = 0, StateCreated = 1, StateDeleted = 2, StateNothing = 3 };

enum KeyParam { ParamValue = 0, ParamType = 1, ParamRegexp = 2, ParamDefault = 3 };

enum ValueType {
    TypeString = 0,
    TypeRc4,
    TypeUuid,
    TypeChar,
    TypeIpv4,
    TypeIpv6,
    TypeIpAddr,
    TypeNumber,
    TypeFloat,
    TypeDate,
    TypeBool,
    TypeCrypt,
    TypeError
};

// How a key's value is read or written: the default instead of the value,
// the stored (enciphered) form as it is, or the plain text the user sees.
enum ValueMode { ModePlain = 0, ModeDefault = 1, ModeUser = 2, ModeStored = 3 };

// Result codes of the registry's path-based operations.
enum Result { Ok = 0, NoSuchNode = 1, RefusedByType = 2, RefusedByRegexp = 3, Unusable = 6 };

// The registry's fixed vocabularies. An entry's position is its numeric value.
class Vocabulary final
{
public:
    static const QStringList &nodeTypes();
    static const QStringList &keyParams();
    static const QStringList &valueTypes();
    static const QStringList &nodeStates();
    static const QStringList &trueLiterals();
    static const QStringList &falseLiterals();

    // Exact, case-sensitive position of a name; -1 when absent.
    static int keyParamIndex(const QString &name);
    static int valueTypeIndex(const QString &name);
    static QString valueTypeName(int type);

    // The boolean literals are compared ignoring case.
    static bool isBooleanLiteral(const QString &text);
};

} // namespace Tamarin
