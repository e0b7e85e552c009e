#pragma once

#include <QString>

// Turns the shell's percentage units into pixels: "x25%" is a
// quarter of the main window's width, "y2.5%" 2.5 % of its height, and
// "f120%" 1.2 times the text size: the desktop's, grown with the window's
// width by at most a quarter, so that a larger window shows more rows rather
// than larger letters.
class StyleScaler
{
public:
    void setSource(const QString &source);
    void setSize(int width, int height);
    // The desktop's text size in pixels; 0 until set, and then the f units
    // stay as they are written.
    void setTextSize(int pixels);

    const QString &source() const { return m_source; }
    const QString &scaled() const { return m_scaled; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int textSize() const { return m_textSize; }

    // How much larger than the desktop's the text is in a window this wide:
    // 1 up to growthStartWidth pixels, then growing with the width up to 1.25.
    static double textGrowth(int width);
    static constexpr int growthStartWidth = 1200;

    // Replaces every unit of letter unit ('x' or 'y') in text by pixels of size.
    static QString replaceUnits(const QString &text, QChar unit, int size);
    // Replaces every f unit in text by pixels of textPixels.
    static QString replaceTextUnits(const QString &text, double textPixels);

private:
    void recompute();

    QString m_source;
    QString m_scaled;
    int m_width = -1;
    int m_height = -1;
    int m_textSize = 0;
    // Whether the source has units of each letter: a change of the other
    // dimension leaves the scaled text as it is.
    bool m_usesWidth = false;
    bool m_usesHeight = false;
    bool m_usesText = false;
};
