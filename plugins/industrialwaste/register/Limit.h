#pragma once

#include "Document.h"

// The document "Wykorzystane limity" and the limit check behind it. The check
// measures every limit of the page "Limity" against the register, writes one
// row per limit into the temporary table t__limit (in the order of the
// limits' names) and keeps each limit's notice flag; the document prints
// that table: limit, mass recorded within it, usage in per cent.
class Limit : public Document
{
public:
    // The columns of the printed table, in their order: the limit's name,
    // the waste codes, the limit's mass, the mass recorded within it and
    // the usage in per cent.
    enum Column { Name, Codes, Amount, Recorded, Usage, ColumnCount };

    // "Wykorzystane limity".
    QString name() const override;
    // No parameters.
    FormGroups formGroups() const override;
    // Runs the check without notices and prints t__limit: one page, or none
    // without limits; typed (PageContent).
    PageEntries entries(const Values &values) override;

    // Measures every limit; with notify, tells the user of each limit newly
    // exceeded. A limit stays marked as announced while it stays exceeded.
    void check(const bool &notify);
};
