#pragma once

#include <QLoggingCategory>

// Debug lines of the equipment module, such as the statements its reports run.
Q_DECLARE_LOGGING_CATEGORY(lcEquipment)
