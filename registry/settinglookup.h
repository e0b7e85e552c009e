#pragma once

#include <QString>

namespace Tamarin {

class Node;
class Registry;

// Finds what the user names by path, as the registry editor shows it: a node
// inside a hidden directory (a list's "{UUID}" template, "tmp") is not a
// setting of the profile, and a change there would never be saved.
class SettingLookup final
{
public:
    static Node *find(const Registry &registry, const QString &path);
    // Whether a node created at path would lie inside a hidden directory.
    static bool isInsideHidden(const Registry &registry, const QString &path);
};

} // namespace Tamarin
