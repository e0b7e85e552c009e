#pragma once

#include <QColor>
#include <QMap>
#include <QPalette>
#include <QString>
#include <QStringList>

// The two looks of the built-in style sheets.
enum class StyleVariant { Light, Dark };

// The named colours of the built-in style sheets, each with a light and a dark
// value. A sheet writes "@name" where it means a role's colour, so that both
// variants come from one sheet and stay consistent. The table is text, one
// role a line: "name #light #dark"; a line starting with "#" is a comment.
class ColourRoles
{
public:
    static ColourRoles fromTable(const QString &table);

    bool isEmpty() const { return m_roles.isEmpty(); }
    QStringList names() const { return m_roles.keys(); }
    // An invalid colour for a name the table lacks.
    QColor colour(const QString &name, StyleVariant variant) const;

    // The sheet with every "@name" of a known role replaced by its colour.
    QString resolve(const QString &sheet, StyleVariant variant) const;
    // The "@name"s of sheet that name no role.
    QStringList unknownNames(const QString &sheet) const;

    // A palette for the standard controls (fields, lists, dialogs) in the
    // variant's colours, from the roles "window", "surface", "text", "muted-text",
    // "selection", "selection-text", "link", "tooltip", "tooltip-text" and
    // "disabled-text".
    QPalette palette(StyleVariant variant) const;

    // Whether a palette is dark: its window colour darker than its text.
    static bool isDark(const QPalette &palette);
    // Contrast ratio of two colours as accessibility guidelines define it,
    // from 1 (equal) to 21 (black on white).
    static double contrast(const QColor &a, const QColor &b);

private:
    struct Pair {
        QColor light;
        QColor dark;
    };
    QMap<QString, Pair> m_roles;
};
