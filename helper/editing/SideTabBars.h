#pragma once

#include "helper_global.h"

class QWidget;

// Tab bars down the side of a form show all their tabs at once or are moved
// to the top: a tab widget whose side tabs need more height than the view
// the form is seen in shows its tabs on top instead, where the bar scrolls
// them, and goes back to the side once the view is high enough.
class HELPER_EXPORT SideTabBars
{
public:
    // Places the tabs of every tab widget of the form for a view of the height.
    static void fit(QWidget *form, int height);
};
