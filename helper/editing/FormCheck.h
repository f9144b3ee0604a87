#pragma once

#include "helper_global.h"

#include "Identifiers.h"

#include <QList>
#include <QString>

class DateEdit;
class NumberEdit;
class QWidget;
class TableEditor;

// The checks a record form passes before it is saved, and a parameter form
// before its document is made. Every number field must hold a plain number
// the forms can print within the field's range, every date field a date
// that exists, every text field with a rule or a mask what they allow, every
// field the form requires something, and every pair of dates the form
// orders its dates in that order. A refusal names each field by the caption
// the form shows for it, in one "Uwaga" box, and brings the first such field
// into view with the focus on it. Nothing is changed in the fields.
// A field that holds an identifier (a tax number, a postal code) of the
// wrong form is no refusal: once nothing is refused, one question names
// each such field the user filled or changed, with its expected form, and
// "Nie" (the default) keeps the form unsaved.
class HELPER_EXPORT FormCheck
{
public:
    // True when every enabled field of the editor's own form (not those of
    // its detail editors) can be saved; otherwise tells the user why and
    // returns false.
    static bool fieldsAcceptable(TableEditor *editor);
    // The same for any form (a dialog, a document's parameters): its enabled
    // fields, not those of record editors inside it; the message has the
    // parent and begins with the refusal ("Nie zapisano zmian." unless given).
    static bool fieldsAcceptable(QWidget *form, QWidget *parent,
                                 const QString &refusal = QString());
    // Makes the later date field refuse a date before the earlier one's
    // (the end of a period and its start); either may be empty.
    static void orderDates(DateEdit *earlier, DateEdit *later);
    // Makes the parts refuse to add up to more than the whole (a dry mass
    // and its mass, the quarters in use and closed and all quarters); an
    // empty field counts as nothing, and an empty whole bounds nothing.
    static void notAbove(const QList<NumberEdit *> &parts, NumberEdit *whole);
    // Makes the field refuse to stay empty (a register entry's waste and
    // date), or lets it be empty again.
    static void setRequired(QWidget *field, bool required = true);
    // Makes a filled field of a form that does not match the kind of
    // identifier questioned before it is saved (Identifiers).
    static void setIdentifier(QWidget *field, Identifiers::Kind kind);
    // Why the field's identifier looks mistyped ("NIP „12-34” nie ma
    // postaci numeru NIP (10 cyfr z cyfrą kontrolną)."); empty when it is
    // empty, has its form or the field holds no identifier.
    static QString doubt(QWidget *field, const QString &fallback = QString());

    // Why the field's text cannot be saved; empty when it can or the field
    // is of no kind that is checked.
    static QString problem(QWidget *field);
    // True when the field holds nothing (no number, date, record, text or
    // choice).
    static bool isEmpty(QWidget *field);
    // The caption of a field as its form shows it: the text of its label
    // without the colon, else the fallback, else its placeholder text, else
    // its object name.
    static QString fieldName(QWidget *field, const QString &fallback = QString());
    // Makes the field visible (the tab that holds it current) and focuses it.
    static void showField(QWidget *field);
};
