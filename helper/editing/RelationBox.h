#pragma once

#include "helper_global.h"

#include <QString>

class QComboBox;
class QSqlTableModel;

// A combo box offering the rows of a small related table (a catalogue of
// kinds), read whole so that no statement stays open behind it. A box whose
// rows could not be read whole offers none of them and says why (ListFailure).
class HELPER_EXPORT RelationBox
{
public:
    // Offers every row of the related model, its display column shown.
    static void offer(QComboBox *box, QSqlTableModel *related, const QString &display);
    // Refills the box from a statement: value 1 as the text, value 0 as the id.
    static void fill(QComboBox *box, const QString &statement);
};
