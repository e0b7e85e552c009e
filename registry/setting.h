#pragma once

#include <QString>

class QJsonObject;

namespace Tamarin {

class Node;

// One setting as a user reads it: a key with its value and default, or a
// directory (a custom one a profile carries even when empty).
struct Setting
{
    static Setting fromNode(const Node *node);
    // The key's default as a setting of its own: what the key holds when the
    // profile does not change it.
    static Setting defaultOf(const Node *node);

    // What stands for a secret unless the user asks to see it.
    static QString mask();

    // The value as the user reads it; secrets (rc4, crypt) masked unless
    // revealed.
    QString shownValue(bool reveal) const;
    // The default, or "(custom)" when the platform has no such key.
    QString shownDefault() const;
    QJsonObject toJson(bool reveal) const;

    QString path; // "root/..."
    bool isDirectory = false;
    QString value; // plain: rc4 deciphered, crypt as its hash
    QString stored; // as a profile holds it
    QString defaultValue; // null when the platform has no such key
    QString type;
    QString regexp;
    QString description;
    bool secret = false;
};

} // namespace Tamarin
