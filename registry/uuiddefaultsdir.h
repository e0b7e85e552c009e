#pragma once

#include "nodedir.h"

namespace Tamarin {

// The hidden template "{UUID}" of a list directory: every new entry of the
// list starts as a copy of its children.
class UuidDefaultsDir : public NodeDir
{
public:
    UuidDefaultsDir();
    ~UuidDefaultsDir() override;

    bool isVisible() const override;
    NodeDir *emptyCopy() const override;

    static const QString &templateName();
};

} // namespace Tamarin
