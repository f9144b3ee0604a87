#pragma once

#include "WasteField.h"

// The waste field under a second class name, for forms that tell two waste
// fields apart by their class.
class SecondWasteField : public WasteField
{
    Q_OBJECT

public:
    // An empty field (value 0).
    explicit SecondWasteField(QWidget *parent = nullptr);
};
