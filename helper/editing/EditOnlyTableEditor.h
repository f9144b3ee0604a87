#pragma once

#include "helper_global.h"

#include "TableEditor.h"

// The record editor for tables whose rows the user may change but neither add
// nor delete: a TableEditor without New and Remove. Its form panel is at most
// 590 pixels wide and its Save button never shows an icon.
class HELPER_EXPORT EditOnlyTableEditor : public TableEditor
{
    Q_OBJECT

public:
    // An edit-only editor still to be built: the derived constructor calls init().
    explicit EditOnlyTableEditor(QWidget *parent = nullptr);
};
