/*
 * Builds and formats the errors the XML handlers throw; only an error made by malformed renders
 * with its place.
 */
#include "error.h"

#include <QCoreApplication>

namespace Tamarin {

Error Error::malformed(qint64 line, qint64 column, const QString &reason)
{
    Error error(reason);
    error.setPosition(line, column);
    // setPosition alone leaves this flag unset, so such an error keeps its bare reason in
    // message().
    error.m_malformed = true;
    return error;
}

QString Error::parseErrorText(qint64 line, qint64 column, const QString &reason)
{
    return QCoreApplication::translate("Tamarin::XmlReader", "Parse error at line %1, column %2:\n%3")
        .arg(line)
        .arg(column)
        .arg(reason);
}

QString Error::message() const
{
    return m_malformed ? parseErrorText(m_line, m_column, m_reason) : m_reason;
}

void Error::setPosition(qint64 line, qint64 column)
{
    m_line = line;
    m_column = column;
}

} // namespace Tamarin
