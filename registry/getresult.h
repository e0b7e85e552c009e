#pragma once

#include "vocabulary.h"

#include <QMap>
#include <QString>

namespace Tamarin {

// Receives what Registry::list gives. For a key read with the value
// parameter the map holds exactly one entry, whose key is the value.
class GetResult : public QMap<QString, _RegNodeType>
{
public:
    // The first key in the map's order; a null string when the map is empty.
    QString firstResult() const { return isEmpty() ? QString() : constBegin().key(); }
};

} // namespace Tamarin
