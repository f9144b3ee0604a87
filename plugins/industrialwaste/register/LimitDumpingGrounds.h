#pragma once

#include "LimitLinks.h"

// The landfills of the managements a limit counts.
class LimitDumpingGrounds : public LimitLinks
{
    Q_OBJECT

public:
    // The rows of the current limit.
    explicit LimitDumpingGrounds(QWidget *parent = nullptr);
};
