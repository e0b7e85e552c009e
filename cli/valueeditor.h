#pragma once

#include <QString>

namespace Tamarin {
class Registry;
}

// Changes a key's value as the registry editor does: a crypt key gets the
// hash of the password given, the key's type and regular expression decide,
// and an accepted value is committed at once.
class ValueEditor final
{
public:
    explicit ValueEditor(Tamarin::Registry *registry) : m_registry(registry) {}

    // A registry result code; error describes anything but Ok for the user.
    int setValue(const QString &path, const QString &text, QString &error);

private:
    Tamarin::Registry *m_registry = nullptr; // not owned
};
