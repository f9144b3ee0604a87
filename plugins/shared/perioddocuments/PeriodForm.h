#pragma once

#include "Document.h"

// The one group of the period document page's parameter form
// (DocumentEditor): a document asking for it gets the period form.
namespace PeriodForm {

constexpr Document::FormGroup Period{0x1};  // "dateFrom" and "dateTo"

} // namespace PeriodForm
