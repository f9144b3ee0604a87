#pragma once

#include "WasteRecordCard.h"

// The waste record card in the layout used until 31 December 2019.
class WasteCard2019 : public WasteRecordCard
{
public:
    explicit WasteCard2019(const bool &blank);

    QString name() const override;
};
