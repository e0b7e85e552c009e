#pragma once

#include <QLoggingCategory>

// One category per area, so that a user can filter the diagnostics, for
// instance QT_LOGGING_RULES="tamarin.kits.debug=false".
Q_DECLARE_LOGGING_CATEGORY(lcRegistry)
Q_DECLARE_LOGGING_CATEGORY(lcDefaults)
Q_DECLARE_LOGGING_CATEGORY(lcKits)
Q_DECLARE_LOGGING_CATEGORY(lcProfile)
