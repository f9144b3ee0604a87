#pragma once

#include <QLoggingCategory>

// Debug lines of the packaging module, such as the rates its product fee report reads.
Q_DECLARE_LOGGING_CATEGORY(lcPackaging)
