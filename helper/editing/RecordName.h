#pragma once

#include "helper_global.h"

#include <QCoreApplication>
#include <QString>

class QTableView;

// How a question names a row of a list (the delete question's "Usunąć wpis
// …?"): the texts of its first two shown columns, its date, and further
// columns until no other listed row reads the same ("„Transport Nowak,
// Łódź”", "„Osad płynny, gleba ciężka, 2024-03-01”"), each as the list shows
// it, in the list's order; "bez nazwy" where it shows nothing.
class HELPER_EXPORT RecordName
{
    Q_DECLARE_TR_FUNCTIONS(RecordName)

public:
    // The name of the list's row (-1: none, "bez nazwy").
    static QString of(const QTableView *list, int row);
};
