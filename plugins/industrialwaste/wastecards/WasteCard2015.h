#pragma once

#include "WasteRecordCard.h"

// The waste record card in the layout used before 1 May 2019: the holder
// table carries the REGON.
class WasteCard2015 : public WasteRecordCard
{
public:
    explicit WasteCard2015(const bool &blank);

    QString name() const override;

protected:
    bool printsRegon() const override;
};
