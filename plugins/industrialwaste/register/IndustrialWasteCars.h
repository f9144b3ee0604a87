#pragma once

#include "ProcessingWastes.h"

// The wastes produced by dismantling end-of-life vehicles, recorded under
// one register entry, each with its managements.
class IndustrialWasteCars : public ProcessingWastes
{
    Q_OBJECT

public:
    // The vehicle rows of the current register entry.
    explicit IndustrialWasteCars(QWidget *parent = nullptr);
};
