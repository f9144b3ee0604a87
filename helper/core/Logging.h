#pragma once

#include "helper_global.h"

#include <QLoggingCategory>

// Debug lines of the shared library ("brak tabeli", "execute error", ...).
HELPER_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcHelper)
