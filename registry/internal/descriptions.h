#pragma once

#include "nodevalue.h"

#include <QStringView>

#include <vector>

namespace Tamarin {

// One node's descriptions, one per language (a description that names no
// language counts as en_US). A node holds a few at most: the kept languages
// (DescriptionLanguages), so a short list searched in order.
class Descriptions final
{
public:
    // The description in exactly that language, or null.
    const NodeValue *find(QStringView language) const;
    // Replaces the description of the same language, or adds it.
    void set(const NodeValue &description);

private:
    std::vector<NodeValue> m_entries;
};

} // namespace Tamarin
