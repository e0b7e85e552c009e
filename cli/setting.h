#pragma once

#include <QString>

class QJsonObject;

namespace Tamarin {
class Node;
}

// One setting as the tool shows it: a key with its value and default, or a
// directory (a custom one a profile carries even when empty).
struct Setting
{
    static Setting fromNode(const Tamarin::Node *node);

    // What stands for a secret unless the user asks to see it.
    static QString mask();

    // The value as the user reads it; secrets (rc4, crypt) masked unless
    // revealed, and a missing default shown as such.
    QString shownValue(bool reveal) const;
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
