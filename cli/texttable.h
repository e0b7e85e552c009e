#pragma once

#include <QList>
#include <QStringList>

class QTextStream;

// Rows of text printed in aligned columns; the last column is not padded.
class TextTable final
{
public:
    explicit TextTable(const QStringList &header = {}) : m_header(header) {}

    void addRow(const QStringList &row) { m_rows.append(row); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    void print(QTextStream &stream, const QString &indent = QString()) const;

private:
    QStringList m_header;
    QList<QStringList> m_rows;
};
