/*
 * Prints the header and rows in columns as wide as their widest cell plus two spaces, with no
 * padding on the last cell of a row.
 */
#include "texttable.h"

#include <QTextStream>

void TextTable::print(QTextStream &stream, const QString &indent) const
{
    QList<QStringList> lines = m_rows;
    if (!m_header.isEmpty())
        lines.prepend(m_header);
    QList<qsizetype> widths;
    for (const QStringList &line : std::as_const(lines)) {
        for (qsizetype column = 0; column < line.size(); ++column) {
            // Rows can differ in length, and a column's width comes only from the rows that reach
            // it.
            if (widths.size() <= column)
                widths.append(0);
            widths[column] = std::max(widths[column], line.at(column).size());
        }
    }
    for (const QStringList &line : std::as_const(lines)) {
        QString text;
        for (qsizetype column = 0; column < line.size(); ++column) {
            const bool last = column == line.size() - 1;
            text += last ? line.at(column) : line.at(column).leftJustified(widths.at(column) + 2);
        }
        // Padding left before an empty last cell is cut, so no line ends in spaces.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        stream << indent << text << '\n';
    }
}
