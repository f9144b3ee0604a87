/*
 * Defines lcEquipment under the name "vestrano.equipment", which Qt's logging rules match.
 */
#include "EquipmentLogging.h"

Q_LOGGING_CATEGORY(lcEquipment, "vestrano.equipment")
