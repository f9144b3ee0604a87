#pragma once

#include "ModuleDatabase.h"

// A private copy of the template database brought up to the current schema
// by the upgrade chain itself (ModuleDatabase), as the default connection
// while it lives: what a step adds, the editors' tests see.
class TemplateCopy : public ModuleDatabase
{
public:
    // True when the copy is open.
    bool isReady() const { return isOpen(); }
};
