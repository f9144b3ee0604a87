#pragma once

#include "helper_global.h"

#include <QObject>

class QTabWidget;

// Every tab of a tab bar along the top or the bottom is in view without
// the scroll arrows: where the labels need more width than the tab widget
// has, the longest labels give up their last words first, down to their
// first word. A label is shortened only at the end of a word, never cut
// within one: labels still too wide at their first words are scrolled by
// the bar's arrows. A shortened label shows its whole as its tool tip, and
// has it back once the tab widget is wide enough again.
class HELPER_EXPORT TabBarFit : public QObject
{
    Q_OBJECT

public:
    // Fits the tabs of every tab widget of the program as it shows and
    // whenever it is resized.
    static void installEverywhere();
    // Fits the tab widget's tabs to its width now.
    static void fit(QTabWidget *tabs);
    // The whole label of the tab, however the fit shows it.
    static QString title(const QTabWidget *tabs, int index);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
