/*
 * Builds the field for a setting from its rule's shape, falls back to a TextValueEditor when no
 * other kind applies, and fills the field with the current value before returning it.
 */
#include "valueeditorfactory.h"

#include "boolvalueeditor.h"
#include "choicevalueeditor.h"
#include "datevalueeditor.h"
#include "numbervalueeditor.h"
#include "passwordhasheditor.h"
#include "secretvalueeditor.h"
#include "textvalueeditor.h"

#include <valuerule.h>

using Shape = Tamarin::ValueRule::Shape;

ValueEditor *ValueEditorFactory::create(const Tamarin::ValueRule &rule, const QString &value,
                                        const QString &defaultValue, const QString &settingName, QWidget *parent)
{
    ValueEditor *editor = nullptr;
    switch (rule.shape()) {
    case Shape::Flag:
        editor = new BoolValueEditor(rule, defaultValue, parent);
        break;
    case Shape::Choice:
        editor = new ChoiceValueEditor(rule, defaultValue, parent);
        break;
    case Shape::WholeNumber:
        editor = new NumberValueEditor(rule, defaultValue, parent);
        break;
    case Shape::Date:
        // A Date setting gets the date field only when its current value is date text; otherwise
        // it gets the text field, which shows the value as written.
        if (Tamarin::ValueRule::isDateText(value))
            editor = new DateValueEditor(rule, defaultValue, parent);
        break;
    case Shape::Secret:
        editor = new SecretValueEditor(rule, defaultValue, parent);
        break;
    case Shape::PasswordHash:
        editor = new PasswordHashEditor(rule, defaultValue, settingName, parent);
        break;
    case Shape::Checked:
    case Shape::Text:
    case Shape::Nothing:
        break;
    }
    if (!editor)
        editor = new TextValueEditor(rule, defaultValue, parent);
    // setValue also clears the edited flag, so a new field asks for no commit until the user
    // changes it.
    editor->setValue(value);
    return editor;
}
