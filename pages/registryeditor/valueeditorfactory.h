#pragma once

#include <QString>

class QWidget;
class ValueEditor;

namespace Tamarin {
class ValueRule;
}

// Picks the field for a setting from what it accepts, the way a delegate's
// createEditor picks a widget: on or off, a check box; a plain list of
// alternatives, a list to choose from; a bounded whole number, a spin box; a
// date written as the defaults write dates, a date field (other text stays
// text); a typed form, a checked line; an rc4 password, a masked line; a
// crypt password, "Set password..."; anything else, a line of text.
class ValueEditorFactory final
{
public:
    static ValueEditor *create(const Tamarin::ValueRule &rule, const QString &value, const QString &defaultValue,
                               const QString &settingName, QWidget *parent = nullptr);
};
