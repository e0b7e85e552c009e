/*
 * Implements the hidden "{UUID}" template of a list directory: it is never visible, and its empty
 * copies stay templates with the same defaults flag.
 */
#include "uuiddefaultsdir.h"

namespace Tamarin {

UuidDefaultsDir::UuidDefaultsDir() : NodeDir(templateName()) {}

UuidDefaultsDir::~UuidDefaultsDir() = default;

bool UuidDefaultsDir::isVisible() const
{
    // Hidden always, so SettingLookup rejects any path through it.
    return false;
}

NodeDir *UuidDefaultsDir::emptyCopy() const
{
    // The copy keeps the template's own type, so a copied tree still holds a template.
    auto *copy = new UuidDefaultsDir;
    copyCommonFieldsTo(copy);
    copy->setFromDefaults(isFromDefaults());
    return copy;
}

const QString &UuidDefaultsDir::templateName()
{
    static const QString name = QStringLiteral("{UUID}");
    return name;
}

} // namespace Tamarin
