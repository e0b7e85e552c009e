/*
 * Names each comparison status in lowercase English for reports.
 */
#include "comparisonreport.h"

namespace Tamarin {

QString ComparisonReport::statusName(Status status)
{
    switch (status) {
    case Status::Added:
        return QStringLiteral("added");
    case Status::Removed:
        return QStringLiteral("removed");
    case Status::Changed:
        return QStringLiteral("changed");
    }
    // A value outside the three statuses yields a null text.
    return QString();
}

} // namespace Tamarin
