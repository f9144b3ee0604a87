#pragma once

#include "helper_global.h"

#include <QObject>

class QTabWidget;

// Every tab of a tab bar along the top or the bottom is in view without
// the scroll arrows: where the labels need more width than the tab widget
// has, they are shortened (elided) to share it, each showing its whole
// label as its tool tip.
class HELPER_EXPORT TabBarFit : public QObject
{
    Q_OBJECT

public:
    // Fits the tabs of every tab widget of the program as it shows and
    // whenever it is resized.
    static void installEverywhere();
    // Fits the tab widget's tabs to its width now.
    static void fit(QTabWidget *tabs);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
