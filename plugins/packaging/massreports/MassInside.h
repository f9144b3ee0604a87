#pragma once

#include "MassCreated.h"

// "Masa opakowań przywiezionych z zagranicy" (form OPAK - 2): the report of
// MassCreated over the packaging brought in from abroad (operation 2).
class MassInside : public MassCreated
{
public:
    // The report, or its blank form.
    explicit MassInside(const bool &blank);
};
