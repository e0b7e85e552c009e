#pragma once

#include <QString>

namespace Tamarin {

// Thrown by the XML handlers to end a parse; the operation that started the
// parse catches it and reports the message. Nothing else throws. The reader
// gives every error that leaves it the place in the document where it arose.
class Error
{
public:
    explicit Error(const QString &message) : m_reason(message) {}
    virtual ~Error() = default;

    // A document that is not well formed, or nested too deeply, at a place
    // the reader names: its message says where.
    static Error malformed(qint64 line, qint64 column, const QString &reason);
    // "Parse error at line %1, column %2:\n%3", as people are shown it.
    static QString parseErrorText(qint64 line, qint64 column, const QString &reason);

    // What the diagnostics write: the reason, or the parse error text for a
    // malformed document.
    QString message() const;
    // What went wrong, without the place.
    QString reason() const { return m_reason; }

    bool hasPosition() const { return m_line > 0; }
    // Lines count from 1, columns from 0; both are 0 when the place is unknown.
    qint64 line() const { return m_line; }
    qint64 column() const { return m_column; }
    void setPosition(qint64 line, qint64 column);

private:
    QString m_reason;
    qint64 m_line = 0;
    qint64 m_column = 0;
    bool m_malformed = false;
};

} // namespace Tamarin
