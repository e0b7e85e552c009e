/*
 * Sets one registry key from user text and reports the outcome as a registry result code. It
 * refuses a path that is missing or names a directory. It hashes a non-empty value of a crypt key
 * with a fresh salt, then sets the value. A refused value is reverted and described with the key's
 * type and regular expression; an accepted one is committed at once.
 */
#include "valueeditor.h"


#include <tamarin.h>

using namespace Tamarin;

int ValueEditor::setValue(const QString &path, const QString &text, QString &error)
{
    const Node *node = SettingLookup::find(*m_registry, path);
    if (!node) {
        error = QStringLiteral("%1: no such setting").arg(path);
        return NoSuchNode;
    }
    if (node->type() != RegKey) {
        error = QStringLiteral("%1: a directory has no value").arg(path);
        return NoSuchNode;
    }
    const auto *key = static_cast<const NodeKey *>(node);
    QString value = text;
    // An empty text is stored as it is, not hashed.
    if (key->valueType() == TypeCrypt && !value.isEmpty())
        value = ValueCipher::sha256Crypt(value.toUtf8(), ValueCipher::makeCryptSalt());
    const int result = m_registry->set(path, value, ParamValue);
    if (result != Ok) {
        // Rc4 and crypt values show masked in the message, so a refused secret is never echoed
        // back to the user.
        const bool secret = key->valueType() == TypeRc4 || key->valueType() == TypeCrypt;
        const QString regexp = key->regexp().isEmpty() ? QStringLiteral("none") : key->regexp();
        error = QStringLiteral("%1: value \"%2\" refused by its %3 (result %4; type %5, regular expression %6)")
                    .arg(path, secret ? Setting::mask() : text,
                         result == RefusedByType ? QStringLiteral("type") : QStringLiteral("regular expression"))
                    .arg(result)
                    .arg(Vocabulary::valueTypeName(key->valueType()), regexp);
        m_registry->revert(path);
        return result;
    }
    m_registry->commit(path);
    return Ok;
}
