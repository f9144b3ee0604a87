#pragma once

#include <QLoggingCategory>

// Debug lines of the invoice module ("e1", "e2", ...).
Q_DECLARE_LOGGING_CATEGORY(lcInvoice)
