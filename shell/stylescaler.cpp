#include "stylescaler.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QRegularExpression makeUnitPattern(QChar unit)
{
    // The "." of the pattern stands for any one character: style files written
    // for that reading keep their sizes.
    return QRegularExpression(QStringLiteral("(") + unit + QStringLiteral(")([0-9]{1,3}.{0,1}[0-9]{0,4})(%)"));
}

// The two units' patterns are compiled once (copies share the compiled
// pattern): the sheet is scaled anew at every change of the window's size.
QRegularExpression unitPattern(QChar unit)
{
    static const QRegularExpression width = makeUnitPattern(QLatin1Char('x'));
    static const QRegularExpression height = makeUnitPattern(QLatin1Char('y'));
    if (unit == QLatin1Char('x'))
        return width;
    if (unit == QLatin1Char('y'))
        return height;
    return makeUnitPattern(unit);
}

// "f" after a letter, a digit or "#" belongs to a word or a colour, not a unit.
const QRegularExpression &textUnitPattern()
{
    static const QRegularExpression pattern(QStringLiteral("(?<![\\w#-])f([0-9]{1,4}(?:\\.[0-9]{1,4})?)%"));
    return pattern;
}

} // namespace

double StyleScaler::textGrowth(int width)
{
    return std::clamp(double(width) / growthStartWidth, 1.0, 1.25);
}

void StyleScaler::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    m_usesWidth = unitPattern(QLatin1Char('x')).match(m_source).hasMatch();
    m_usesHeight = unitPattern(QLatin1Char('y')).match(m_source).hasMatch();
    m_usesText = textUnitPattern().match(m_source).hasMatch();
    recompute();
}

void StyleScaler::setSize(int width, int height)
{
    if (width == m_width && height == m_height)
        return;
    // Re-scaling the whole sheet is not free, and the window's height changes
    // often while the built-in sheet follows the width only.
    const bool sameValidity = (width < 0 || height < 0) == (m_width < 0 || m_height < 0);
    const bool sameText = !m_usesText || m_textSize <= 0 || textGrowth(width) == textGrowth(m_width);
    const bool unchanged = sameValidity && sameText && (width == m_width || !m_usesWidth) && (height == m_height || !m_usesHeight);
    m_width = width;
    m_height = height;
    if (!unchanged)
        recompute();
}

void StyleScaler::setTextSize(int pixels)
{
    if (pixels == m_textSize)
        return;
    m_textSize = pixels;
    if (m_usesText)
        recompute();
}

void StyleScaler::recompute()
{
    if (m_source.isEmpty() || m_width < 0 || m_height < 0) {
        m_scaled.clear();
        return;
    }
    // A unit the sheet does not use would only be searched for in vain.
    m_scaled = m_usesWidth ? replaceUnits(m_source, QLatin1Char('x'), m_width) : m_source;
    if (m_usesHeight)
        m_scaled = replaceUnits(m_scaled, QLatin1Char('y'), m_height);
    if (m_usesText && m_textSize > 0)
        m_scaled = replaceTextUnits(m_scaled, m_textSize * textGrowth(m_width));
}

QString StyleScaler::replaceTextUnits(const QString &text, double textPixels)
{
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = textUnitPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const double percent = match.capturedView(1).toDouble();
        result += QStringView(text).mid(copied, match.capturedStart(0) - copied);
        result += QString::number(qRound(percent * textPixels / 100.0));
        result += QLatin1String("px");
        copied = match.capturedEnd(0);
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString StyleScaler::replaceUnits(const QString &text, QChar unit, int size)
{
    // One pass that copies the text between the units: replacing in place
    // moved the rest of the sheet at every unit.
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = unitPattern(unit).globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const double value = match.capturedView(2).toDouble();
        const int pixels = static_cast<int>(value * (size / 100.0));
        result += QStringView(text).mid(copied, match.capturedStart(0) - copied);
        result += QString::number(pixels);
        result += QLatin1String("px");
        copied = match.capturedEnd(0);
    }
    result += QStringView(text).mid(copied);
    return result;
}
