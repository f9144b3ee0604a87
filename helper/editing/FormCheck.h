#pragma once

#include "helper_global.h"

#include <QList>
#include <QString>

class DateEdit;
class QWidget;
class TableEditor;

// The checks a record form passes before it is saved. Every number field
// must hold a plain number the forms can print and every date field a date
// that exists; a refusal names each field by the caption the form shows for
// it, in one "Uwaga" box, and brings the first such field into view with
// the focus on it. Nothing is changed in the fields.
class HELPER_EXPORT FormCheck
{
public:
    // True when every enabled number and date field of the editor's own form
    // (not those of its detail editors) can be saved; otherwise tells the
    // user why and returns false.
    static bool fieldsAcceptable(TableEditor *editor);
    // The same for any form (a dialog): its enabled number and date fields,
    // not those of record editors inside it; the message has the parent.
    static bool fieldsAcceptable(QWidget *form, QWidget *parent);
    // True when either date is empty or the later one is not before the
    // earlier one (an expiry date and its issue date); otherwise tells the
    // user, naming both fields, and returns false.
    static bool datesInOrder(QWidget *parent, DateEdit *earlier, DateEdit *later);

    // Why the field's text cannot be saved; empty when it can or the field
    // is of no kind that is checked.
    static QString problem(QWidget *field);
    // The caption of a field as its form shows it: the text of its label
    // without the colon, else the fallback, else its object name.
    static QString fieldName(QWidget *field, const QString &fallback = QString());
    // Makes the field visible (the tab that holds it current) and focuses it.
    static void showField(QWidget *field);
};
