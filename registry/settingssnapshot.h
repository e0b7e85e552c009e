#pragma once

#include "setting.h"

#include <QList>

namespace Tamarin {

class Node;
class Registry;

// What a profile of a registry carries, in the writer's order: every key
// that differs from its default and every custom directory left empty.
class SettingsSnapshot final
{
public:
    static QList<Setting> changed(const Registry &registry);

private:
    static void collect(const Node *dir, QList<Setting> &settings);
};

} // namespace Tamarin
