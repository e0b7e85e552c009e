#pragma once

#include <QString>

// Turns the shell's percentage units into pixels: "x25%" is a
// quarter of the main window's width, "y2.5%" 2.5 % of its height.
class StyleScaler
{
public:
    void setSource(const QString &source);
    void setSize(int width, int height);

    const QString &source() const { return m_source; }
    const QString &scaled() const { return m_scaled; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Replaces every unit of letter unit ('x' or 'y') in text by pixels of size.
    static QString replaceUnits(const QString &text, QChar unit, int size);

private:
    void recompute();

    QString m_source;
    QString m_scaled;
    int m_width = -1;
    int m_height = -1;
    // Whether the source has units of each letter: a change of the other
    // dimension leaves the scaled text as it is.
    bool m_usesWidth = false;
    bool m_usesHeight = false;
};
