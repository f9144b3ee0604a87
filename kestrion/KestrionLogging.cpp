/*
 * Defines the logging category whose debug lines Qt's filter rules switch by name.
 */
#include "KestrionLogging_p.h"

Q_LOGGING_CATEGORY(lcKestrion, "vestrano.kestrion")
