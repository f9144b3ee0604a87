#pragma once

#include "helper_global.h"

class QLabel;
class QString;
class QWidget;

// The labels of a form show stored and typed text as it stands. A label
// whose text, as the form was built, holds no markup of its own is set to
// plain text, so that what a record or a setting later puts into it (a
// user's name "<b>x</b>") is never drawn as markup. Labels built with markup
// keep it.
class HELPER_EXPORT PlainLabels
{
public:
    // Sets every such label of the form, at any depth, to plain text.
    static void apply(QWidget *form);
    // Shows stored or typed text in the label as plain text, also while the
    // form is being built.
    static void show(QLabel *label, const QString &text);
};
