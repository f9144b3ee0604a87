#pragma once

#include "LimitLinks.h"

// The recovery or disposal methods (R and D codes) of the managements a limit counts;
// hidden methods are offered too.
class LimitNeutralizationMethods : public LimitLinks
{
    Q_OBJECT

public:
    // The rows of the current limit.
    explicit LimitNeutralizationMethods(QWidget *parent = nullptr);
};
