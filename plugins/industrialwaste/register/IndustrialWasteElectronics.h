#pragma once

#include "ProcessingWastes.h"

// The wastes produced by processing used electrical and electronic
// equipment, recorded under one register entry, each with its managements.
class IndustrialWasteElectronics : public ProcessingWastes
{
    Q_OBJECT

public:
    // The equipment rows of the current register entry.
    explicit IndustrialWasteElectronics(QWidget *parent = nullptr);
};
