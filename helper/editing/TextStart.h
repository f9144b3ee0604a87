#pragma once

#include "helper_global.h"

#include <QObject>

class QWidget;

// A one-line field that is not being edited shows the start of its text: a
// long value loaded into it (a record shown, a picked name) shows its
// beginning, not its end, and so does a field the user leaves.
class HELPER_EXPORT TextStart : public QObject
{
    Q_OBJECT

public:
    // Every line edit of the form shows its start when the user leaves it
    // (for fields made since too; a field is prepared once).
    static void install(QWidget *form);
    // Every line edit of the form without the focus shows its start now.
    static void showStarts(QWidget *form);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
