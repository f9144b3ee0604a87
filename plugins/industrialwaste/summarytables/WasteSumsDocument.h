#pragma once

#include "Document.h"
#include "FirstWastes.h"

class PageContent;

// A document whose page is a table of sums per waste, in the order of the
// wastes' ids, or several such tables one after another: it writes the
// page of every waste, or of the register's first wastes, and its head is
// the page of its first wastes (FirstWastes::head). A document writes its
// page as typed content (typedPage) or, until it does, as markup (page).
class WasteSumsDocument : public Document
{
public:
    PageEntries entries(const Values &values) override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // The heading and the first table's first rows, read through the
    // records of the first wastes rather than the whole period.
    QString headPage(const Values &values, int rows) override;

protected:
    // Writes the page of the wastes, or for first wastes its start (without
    // the rows of totals and what follows its first table), and returns how
    // many of its rows the page of every waste shows first (FirstWastes::Page).
    virtual int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const = 0;
    // How the page reads its wastes' records: once, unless a document says
    // otherwise.
    virtual FirstWastes::Reads reads() const;
    // Whether a period without rows has a page still: none, unless a
    // document says otherwise.
    virtual bool pageWithoutRows() const;

private:
    // The page typedPage writes, as markup: for the head.
    int page(const Values &values, const FirstWastes &wastes, QString &markup) const;
};
