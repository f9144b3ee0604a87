#pragma once

#include "LimitLinks.h"

// The wastes (waste codes) a limit is restricted to.
class LimitWastes : public LimitLinks
{
    Q_OBJECT

public:
    // The rows of the current limit.
    explicit LimitWastes(QWidget *parent = nullptr);
};
