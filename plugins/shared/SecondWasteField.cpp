/*
 * Hands the parent to WasteField; everything else is inherited.
 */
#include "SecondWasteField.h"

SecondWasteField::SecondWasteField(QWidget *parent)
    : WasteField(parent)
{
}
