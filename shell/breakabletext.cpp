/*
 * Inserts zero-width spaces into long words so that a wrapping label can break them.
 */
#include "breakabletext.h"

QString breakableAnywhere(const QString &text, int longWord)
{
    constexpr QChar zeroWidthSpace(0x200B);
    QString result;
    result.reserve(text.size() * 2);
    qsizetype wordStart = 0;
    // The extra pass at i == size ends the last word. For example, with longWord 3, "abcd" becomes
    // a, b, c and d with a zero-width space between each pair and none after d.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        const QStringView word = QStringView(text).mid(wordStart, i - wordStart);
        if (word.size() > longWord) {
            for (qsizetype c = 0; c < word.size(); ++c) {
                result += word.at(c);
                // Never between the two halves of a surrogate pair.
                if (c + 1 < word.size() && !word.at(c).isHighSurrogate())
                    result += zeroWidthSpace;
            }
        } else {
            result += word;
        }
        // Keeps each separating whitespace character as it was.
        if (i < text.size())
            result += text.at(i);
        wordStart = i + 1;
    }
    return result;
}
