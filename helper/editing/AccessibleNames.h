#pragma once

#include "helper_global.h"

#include <QObject>
#include <QString>

class QWidget;

// What a screen reader hears of a form: every control the user reaches
// named by what it is. A field takes the text of its own label (the label
// whose buddy it is, or the label beside it in its layout: the label column
// of its row, the cell left of it or above it, the label before it in a
// row of widgets), never the title of the box around it, which the toolkit
// would give every unlabelled field of the box alike; a button without a
// text (a picture button, "+" under a list) what its tool tip says it does;
// a list the title of its editor or its label. A name is plain text on one
// line: a label's markup ("Współspalanie<sup>1</sup>:") and mnemonic, a
// line break FormFit put into a long text and the colon after a label are
// not part of it. A name the form set itself stays.
class HELPER_EXPORT AccessibleNames : public QObject
{
    Q_OBJECT

public:
    // Names the controls of every window, page and record editor of the
    // program as it shows.
    static void installEverywhere();
    // Names the controls under the widget, at any depth, now.
    static void apply(QWidget *widget);
    // The name the control is given now: its own, or one found as above;
    // empty where none is found.
    static QString nameOf(const QWidget *control);
    // The text as a name: plain, on one line, no mnemonic, no colon at its end.
    static QString plain(const QString &text);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
