#pragma once

#include <QString>

namespace Tamarin {

class Error;

// What reading a profile came to: success, or why and where it failed.
class ProfileReadResult final
{
public:
    // Success.
    ProfileReadResult() = default;
    static ProfileReadResult failure(const QString &reason);
    static ProfileReadResult failure(const Error &error);

    bool ok() const { return m_ok; }
    // Where in the document it failed (lines from 1, columns from 0); 0 when
    // unknown, as for a file that could not be opened.
    qint64 line() const { return m_line; }
    qint64 column() const { return m_column; }
    // What went wrong, without the place.
    QString reason() const { return m_reason; }
    // For people: "Parse error at line %1, column %2:\n%3" when the place is
    // known, else the reason.
    QString message() const;

private:
    bool m_ok = true;
    qint64 m_line = 0;
    qint64 m_column = 0;
    QString m_reason;
};

} // namespace Tamarin
