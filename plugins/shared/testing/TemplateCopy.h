#pragma once

#include "TestDatabase.h"

// A private copy of the template database as the default connection while it
// lives: the template's rows, with every column the upgrade steps add to its
// tables, as the manifest of the current version lists them (the one list of
// what the versions add). The editors' tests count the template's catalogue
// rows, which the steps change; ModuleDatabase is the database the chain
// itself makes.
class TemplateCopy : public TestDatabase
{
public:
    TemplateCopy();

    // True when the copy is open and has the columns.
    bool isReady() const { return m_ready; }

private:
    bool m_ready = false;
};
