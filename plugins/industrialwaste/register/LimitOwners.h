#pragma once

#include "LimitLinks.h"

// The waste holders a limit is restricted to: type 0 the holder who hands the
// waste over, type 1 the holder who accepts it.
class LimitOwners : public LimitLinks
{
    Q_OBJECT

public:
    // The rows of the current limit of the type.
    LimitOwners(int type, QWidget *parent = nullptr);
};
