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
    static QString storedWasteHeading(const QDate &day);
    // Opens the table with its head row, repeated on every page.
    static QString storedWasteTableHead();
    // One row: number, code, kind, the ready stock texts and the purpose.
    static QString storedWasteRow(const QVariant &number, const QVariant &code,
                                  const QVariant &kind, const QVariant &stock,
                                  const QVariant &dryStock, const QVariant &purpose);
    // The cells of a "Razem:" row: the label over three columns, then a
    // right-aligned cell of each total (markup); the row is left open.
    static QString totalCells(const QStringList &totals);
    // The same cells written into a typed page's open row.
    static void totalCells(PageContent &page, const QStringList &totals);

private:
    static TableCell totalLabel();
    int page(const Values &values, const FirstWastes &wastes, QString &markup) const override;
    FirstWastes::Reads reads() const override;
    bool pageWithoutRows() const override;
};
