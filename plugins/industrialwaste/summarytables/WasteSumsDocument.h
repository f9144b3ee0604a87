#pragma once

#include "Document.h"
#include "FirstWastes.h"

// A document whose page is a table of sums per waste of the register's
// records of a period, in the order of the wastes' ids: it writes the page
// of every waste, or of the register's first wastes, and its head is the
// page of its first wastes (FirstWastes::head). The page reads the period's
// records whole, so a head of the first wastes' records costs a part of it.
class WasteSumsDocument : public Document
{
public:
    // The page; none where the period has no rows.
    PageList prepare(const Values &values) override;
    // The heading and the table's first rows, read through the records of
    // the first wastes rather than the whole period.
    QString headPage(const Values &values, int rows) override;

protected:
    // Writes the page of the wastes, or for first wastes its start (without
    // the rows of totals and what follows the table), and returns its rows.
    virtual int page(const Values &values, const FirstWastes &wastes, QString &markup) const = 0;
};
