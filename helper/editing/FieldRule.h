#pragma once

#include "helper_global.h"

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// What a text field of a form may hold beyond its kind: a rule that says
// why a typed text cannot be saved (a time of day, a tax rate). The text
// stays as typed; while it breaks the rule the field shows it in red with
// the reason in its tool tip, and the record editor refuses to save it,
// naming the field (FormCheck). A field with an input mask that is only
// partly filled breaks its mask, with or without a rule. A rule may give the
// form a text the rule takes is stored in (a tax rate's own text, "23", of
// " 23 %"): a text the user typed is stored in that form, and the field
// shows it once saved; a stored text nobody typed anew stays as it is.
class HELPER_EXPORT FieldRule
{
public:
    // Why a text cannot be saved; empty when it can.
    using Check = std::function<QString(const QString &text)>;
    // The form a text the rule takes is stored in.
    using Stored = std::function<QString(const QString &text)>;

    // Gives the line edit its rule (and the form its texts are stored in),
    // replacing an earlier one.
    static void attach(QLineEdit *field, const Check &check, const Stored &stored = {});
    // The form a text typed into the field is stored in: as its rule
    // stores it, as typed where the field has no such rule.
    static QString stored(const QWidget *field, const QString &text);
    // True when the field's rule stores its texts in a form of its own.
    static bool storesOwnForm(const QWidget *field);
    // Why the field's text cannot be saved by its rule or its mask; empty
    // when it can, and for a widget that is no line edit.
    static QString problem(const QWidget *field);

    // Shows a field's problem: its text in red and the reason as its tool
    // tip; an empty problem gives the field back its own colour and tip.
    static void mark(QWidget *field, const QString &problem);

    // The rule of a time of day typed "gg-mm": hours 00 to 23, minutes 00
    // to 59; an empty field ("-" of the mask) is no time and passes.
    static QString timeOfDay(const QString &text);
};
