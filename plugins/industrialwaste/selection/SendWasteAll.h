#pragma once

#include "Document.h"

class PageContent;
class SelectionParameters;

#include <QDate>
#include <QString>

// "Odpady przekazane odbiorcy": the particulars of the holder keeping the
// records (the last row of users) and, per waste code, the mass transferred
// in a period to the receivers chosen in the owner list, on one portrait
// page. Without a chosen receiver it says so and lists all holders.
class SendWasteAll : public Document
{
public:
    // The columns of the head and of the body table, in the order the rows
    // write them.
    enum Column { CodeColumn, KindColumn, MassColumn, ColumnCount };

    QString name() const override;
    // Waste and owner lists, period.
    FormGroups formGroups() const override;
    // The one page, typed (PageContent).
    PageEntries entries(const Values &values) override;

    // The title, the transferring holder's particulars and the period line.
    void receiverHeading(PageContent &page, const QDate &from, const QDate &to) const;
    // The head table and the body table: code, kind and the mass transferred,
    // one row per waste accepted or transferred in the parameters' period
    // (of their wastes and owners), in waste id order. Only the transfers
    // are copied (into t__selection_detail), each waste's summed in the
    // order of their receivers' names and ids and their dates; of the
    // accepted entries only their wastes are read.
    void receiverLayout(PageContent &page, const SelectionParameters &parameters) const;
};
