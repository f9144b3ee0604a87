/*
 * Defines the logging category whose name, vestrano.packaging, logging rules refer to.
 */
#include "PackagingLogging.h"

Q_LOGGING_CATEGORY(lcPackaging, "vestrano.packaging")
