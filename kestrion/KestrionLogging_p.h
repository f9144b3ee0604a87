#pragma once

#include "kestrion_global.h"

#include <QLoggingCategory>

// Debug lines of the report renderer ("one of the block part was ignored - not enough space").
KESTRION_AUTOTEST_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcKestrion)
