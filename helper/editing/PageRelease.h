#pragma once

#include "helper_global.h"

class QWidget;

// A page or an editor that goes while the window runs: the main window's
// page when another item is chosen, the editor of a page of catalogues when
// another catalogue is, a page of documents left by "Wróć". What it runs
// stops first (its lists leave their reading, a document page's work ends
// as cancelled; a document page writing a file asks whether to stop that),
// it leaves its layout and the screen at once, and it is deleted once the
// event loop is back where none of its functions runs (deleteLater), never
// under a function of its own still on the stack; a page whose export goes
// on, or is stopping, once that export has ended.
namespace PageRelease {

HELPER_EXPORT void release(QWidget *page);

} // namespace PageRelease
