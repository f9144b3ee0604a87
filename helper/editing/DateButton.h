#pragma once

#include "helper_global.h"

#include <QToolButton>

// The calendar button inside a date field's right edge: a filled dot.
class HELPER_EXPORT DateButton : public QToolButton
{
    Q_OBJECT

public:
    // A tool button with the arrow cursor. It is part of the date field,
    // whose keys open the calendar (F4, Alt+Down): it takes no focus of its
    // own, and a screen reader hears it as the calendar.
    explicit DateButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
