/*
 * Defines lcHelper, whose output Qt's logging rules switch by category name.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcHelper, "vestrano.helper")
