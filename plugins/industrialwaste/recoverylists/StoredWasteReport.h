#pragma once

#include "summarytables/WasteSumsDocument.h"

#include <QStringList>

class PageContent;
class TableCell;

// The stock and the dry-mass stock of every stored waste on a day, with the
// purpose it is stored for and the totals.
class StoredWasteReport : public WasteSumsDocument
{
public:
    QString name() const override;
    FormGroups formGroups() const override;

    // The heading naming the day.
    static void storedWasteHeading(PageContent &page, const QDate &day);
    // Begins the table with its head row, repeated on every page.
    static void storedWasteTableHead(PageContent &page);
    // One row: number, code, kind, the ready stock texts and the purpose.
    static void storedWasteRow(PageContent &page, const QVariant &number, const QVariant &code,
                               const QVariant &kind, const QVariant &stock, const QVariant &dryStock,
                               const QVariant &purpose);

private:
    int typedPage(const Values &values, const FirstWastes &wastes, PageContent &content) const override;
    FirstWastes::Reads reads() const override;
    bool pageWithoutRows() const override;
};
