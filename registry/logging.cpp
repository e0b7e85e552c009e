/*
 * Defines the logging categories logging.h declares, one per area.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcRegistry, "tamarin.registry")
Q_LOGGING_CATEGORY(lcDefaults, "tamarin.defaults")
Q_LOGGING_CATEGORY(lcKits, "tamarin.kits")
Q_LOGGING_CATEGORY(lcProfile, "tamarin.profile")
