/*
 * Parses a text table of named colours, each with a light and a dark value, into one map that
 * every other method only reads. resolve() rewrites a style sheet's "@name" references into hex
 * colours for one variant, and unknownNames() lists the references the table cannot fill, both
 * through one shared pattern. palette() maps fixed role names onto a QPalette. isDark() and
 * contrast() compare colours by relative luminance.
 */
#include "colourroles.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QRegularExpression &roleReference()
{
    // A name starts with a lowercase letter and goes on with lowercase letters, digits or hyphens,
    // so "@Window" and "@2x" never match; the pattern is compiled once and shared.
    static const QRegularExpression pattern(QStringLiteral("@([a-z][a-z0-9-]*)"));
    return pattern;
}

// Relative luminance of an sRGB colour.
double luminance(const QColor &colour)
{
    auto linear = [](double channel) {
        // Undoes the sRGB gamma curve; for example, a channel of 0.5 gives ((0.5 + 0.055) /
        // 1.055)^2.4, about 0.214.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

ColourRoles ColourRoles::fromTable(const QString &table)
{
    ColourRoles roles;
    const QStringList lines = table.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Trimming first means an indented "#" also marks a comment.
        if (line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        // simplified() turns runs of blanks and tabs into one space; blank lines and lines with
        // more or fewer than three fields are dropped without notice.
        const QStringList fields = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() != 3)
            continue;
        const QColor light = QColor::fromString(fields.at(1));
        const QColor dark = QColor::fromString(fields.at(2));
        // A line with either colour unparsable is skipped; a name given twice keeps the later
        // line's colours.
        if (light.isValid() && dark.isValid())
            roles.m_roles.insert(fields.at(0), Pair{light, dark});
    }
    return roles;
}

QColor ColourRoles::colour(const QString &name, StyleVariant variant) const
{
    const auto role = m_roles.constFind(name);
    if (role == m_roles.cend())
        return {};
    return variant == StyleVariant::Dark ? role->dark : role->light;
}

QString ColourRoles::resolve(const QString &sheet, StyleVariant variant) const
{
    QString result;
    result.reserve(sheet.size());
    qsizetype copied = 0;
    QRegularExpressionMatchIterator references = roleReference().globalMatch(sheet);
    while (references.hasNext()) {
        const QRegularExpressionMatch reference = references.next();
        const QColor value = colour(reference.captured(1), variant);
        // An unknown name is left as written: copied does not move, so its "@name" text is copied
        // along with the next piece.
        if (!value.isValid())
            continue;
        result += QStringView(sheet).mid(copied, reference.capturedStart(0) - copied);
        // name() writes "#rrggbb", so any alpha in the table is dropped.
        result += value.name();
        copied = reference.capturedEnd(0);
    }
    // Copies whatever follows the last replaced reference, or the whole sheet when nothing was
    // replaced.
    result += QStringView(sheet).mid(copied);
    return result;
}

QStringList ColourRoles::unknownNames(const QString &sheet) const
{
    QStringList unknown;
    QRegularExpressionMatchIterator references = roleReference().globalMatch(sheet);
    while (references.hasNext()) {
        const QString name = references.next().captured(1);
        // Each unknown name is listed once, in the order it first appears.
        if (!m_roles.contains(name) && !unknown.contains(name))
            unknown.append(name);
    }
    return unknown;
}

QPalette ColourRoles::palette(StyleVariant variant) const
{
    auto role = [&](const char *name) { return colour(QString::fromLatin1(name), variant); };
    const QColor window = role("window");
    const QColor surface = role("surface");
    const QColor text = role("text");
    const QColor disabled = role("disabled-text");

    // The colours set below replace those the constructor derives; roles not set keep the derived
    // ones.
    QPalette palette(text, window);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Button, surface);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::BrightText, surface);
    palette.setColor(QPalette::PlaceholderText, role("muted-text"));
    palette.setColor(QPalette::Highlight, role("selection"));
    palette.setColor(QPalette::HighlightedText, role("selection-text"));
    palette.setColor(QPalette::Link, role("link"));
    palette.setColor(QPalette::LinkVisited, role("link"));
    palette.setColor(QPalette::ToolTipBase, role("tooltip"));
    palette.setColor(QPalette::ToolTipText, role("tooltip-text"));
    // Only the Disabled group is changed; active and inactive texts keep the "text" colour.
    for (QPalette::ColorRole textRole : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, textRole, disabled);
    return palette;
}

bool ColourRoles::isDark(const QPalette &palette)
{
    // White on black: window luminance 0 is below text luminance 1, so the palette is dark.
    return luminance(palette.color(QPalette::Window)) < luminance(palette.color(QPalette::WindowText));
}

double ColourRoles::contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    // Black and white give (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}
