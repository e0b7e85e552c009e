#include "uuiddefaultsdir.h"

namespace Tamarin {

UuidDefaultsDir::UuidDefaultsDir() : NodeDir(templateName()) {}

UuidDefaultsDir::~UuidDefaultsDir() = default;

bool UuidDefaultsDir::isVisible() const
{
    return false;
}

const QString &UuidDefaultsDir::templateName()
{
    static const QString name = QStringLiteral("{UUID}");
    return name;
}

} // namespace Tamarin
