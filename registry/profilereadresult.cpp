/*
 * Builds failed read results, from a reason alone or from an Error that may carry a line and
 * column.
 */
#include "profilereadresult.h"

#include "error.h"

namespace Tamarin {

ProfileReadResult ProfileReadResult::failure(const QString &reason)
{
    ProfileReadResult result;
    result.m_ok = false;
    result.m_reason = reason;
    return result;
}

ProfileReadResult ProfileReadResult::failure(const Error &error)
{
    ProfileReadResult result = failure(error.reason());
    if (error.hasPosition()) {
        result.m_line = error.line();
        result.m_column = error.column();
    }
    return result;
}

QString ProfileReadResult::message() const
{
    return m_line > 0 ? Error::parseErrorText(m_line, m_column, m_reason) : m_reason;
}

} // namespace Tamarin
