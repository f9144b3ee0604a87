/*
 * Defines the logging category, which logging rules address as vestrano.invoice.
 */
#include "InvoiceLogging.h"

Q_LOGGING_CATEGORY(lcInvoice, "vestrano.invoice")
