#pragma once

#include "LimitLinks.h"

// The places of recovery or disposal of the managements a limit counts.
class LimitPlaces : public LimitLinks
{
    Q_OBJECT

public:
    // The rows of the current limit.
    explicit LimitPlaces(QWidget *parent = nullptr);
};
