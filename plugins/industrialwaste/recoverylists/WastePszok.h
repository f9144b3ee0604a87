#pragma once

#include "AcceptedWasteList.h"

// The waste accepted at the holder's collection point in a period, per
// waste, with the total mass.
class WastePszok : public AcceptedWasteList
{
public:
    WastePszok();
};
