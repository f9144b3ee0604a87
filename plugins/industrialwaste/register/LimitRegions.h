#pragma once

#include "LimitLinks.h"

// The areas of activity a limit is restricted to (type 0).
class LimitRegions : public LimitLinks
{
    Q_OBJECT

public:
    // The rows of the current limit of the type.
    LimitRegions(int type, QWidget *parent = nullptr);
};
