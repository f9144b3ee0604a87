#pragma once

#include "InfoPage.h"

// The help page of the backup program: what it does, how to keep backup
// copies and what an import replaces.
InfoPage::Contents helpPage();
