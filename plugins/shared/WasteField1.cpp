/*
 * The constructor hands its parent to WasteField and adds nothing.
 */
#include "WasteField1.h"

WasteField1::WasteField1(QWidget *parent)
    : WasteField(parent)
{
}
