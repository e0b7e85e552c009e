/*
 * Builds the user-facing Setting from a registry node: fromNode reads a key's user, stored and
 * default values, and defaultOf reuses it but swaps in the default as both value and stored form.
 * shownValue, shownDefault and toJson then render it, masking secret values unless reveal is set
 * and marking keys with a null default as custom.
 */
#include "setting.h"

#include "node.h"
#include "nodekey.h"
#include "vocabulary.h"

#include <QJsonObject>

namespace Tamarin {

Setting Setting::fromNode(const Node *node)
{
    Setting setting;
    setting.path = node->path();
    // Paths read as "root/...": "/root/a" becomes "root/a".
    if (setting.path.startsWith(QLatin1Char('/')))
        setting.path.remove(0, 1);
    setting.description = node->description();
    // Any node that is not a key counts as a directory; its value, stored, default and secret
    // fields stay empty.
    if (node->type() != RegKey) {
        setting.isDirectory = true;
        setting.type = QStringLiteral("dir");
        return setting;
    }
    // type() is RegKey here, so the node is a NodeKey.
    const auto *key = static_cast<const NodeKey *>(node);
    setting.value = key->value(ModeUser);
    setting.stored = key->value(ModeStored);
    setting.defaultValue = key->defaultValue();
    setting.type = Vocabulary::valueTypeName(key->valueType());
    setting.regexp = key->regexp();
    // Only the rc4 and crypt value types are secret, which drives the masking in shownValue and
    // toJson.
    setting.secret = key->valueType() == TypeRc4 || key->valueType() == TypeCrypt;
    return setting;
}

Setting Setting::defaultOf(const Node *node)
{
    Setting setting = fromNode(node);
    if (!setting.isDirectory) {
        const auto *key = static_cast<const NodeKey *>(node);
        // The value comes from ModeDefault and the stored form is the raw default, so the setting
        // looks as if the profile never changed the key.
        setting.value = key->value(ModeDefault);
        setting.stored = key->defaultValue();
    }
    return setting;
}

QString Setting::mask()
{
    return QStringLiteral("********");
}

QString Setting::shownValue(bool reveal) const
{
    if (isDirectory)
        return QString();
    // An empty secret is shown empty rather than masked, so an unset secret still reads as unset.
    return secret && !reveal && !value.isEmpty() ? mask() : value;
}

QString Setting::shownDefault() const
{
    if (isDirectory)
        return QString();
    // Only a null default means the platform lacks the key; an empty but non-null default is shown
    // empty.
    return defaultValue.isNull() ? QStringLiteral("(custom)") : defaultValue;
}

QJsonObject Setting::toJson(bool reveal) const
{
    QJsonObject object{{QStringLiteral("path"), path}, {QStringLiteral("type"), type}};
    if (!isDirectory) {
        object.insert(QStringLiteral("value"), shownValue(reveal));
        // A custom key gets a JSON null default and "custom" true; directories carry only path and
        // type.
        object.insert(QStringLiteral("default"), defaultValue.isNull() ? QJsonValue() : QJsonValue(defaultValue));
        object.insert(QStringLiteral("custom"), defaultValue.isNull());
        object.insert(QStringLiteral("secret"), secret);
    }
    return object;
}

} // namespace Tamarin
