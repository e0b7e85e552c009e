#pragma once

#include "comparisonreport.h"

namespace Tamarin {

class Node;
class Registry;

// Compares a profile with its platform's defaults, or two profiles.
class ProfileComparison final
{
public:
    // Everything the profile changes, in the order of its tree: keys whose
    // value differs from the default (Changed; before: the platform's
    // default), directories, keys and list entries the platform lacks (Added)
    // and those of the platform that the profile lacks (Removed, as when a
    // key of the profile replaced a directory of the platform); every
    // attached file (Added); the platform's and the profile's default
    // connection. defaults: a registry holding only the defaults of the
    // profile's platform and configuration (DefaultsBaseline::of); loaded
    // here when null.
    static ComparisonReport againstDefaults(const Registry &profile, const Registry *defaults = nullptr);
    // What two profiles carry, path by path in the order of the paths: Added
    // when only b carries a setting, Removed when only a does, Changed when
    // both carry other values. before and after are the settings at the path
    // in a and b, carried or not (a default), and absent only where a
    // registry has no such setting. Files are compared by path.
    static ComparisonReport between(const Registry &a, const Registry &b);

private:
    static void compareDirectories(const Node *profile, const Node *defaults, ComparisonReport &report);
    static void addCreated(const Node *node, ComparisonReport &report);
};

} // namespace Tamarin
