#pragma once

#include "Document.h"

// The groups of the packaging documents' parameter form (DocumentEditor) a
// document asks for.
namespace PackagingForm {

constexpr Document::FormGroup Year{0x1};   // "Rok": the year dateYear
constexpr Document::FormGroup Dates{0x2};  // "Data operacji:": dateFrom and dateTo

} // namespace PackagingForm
