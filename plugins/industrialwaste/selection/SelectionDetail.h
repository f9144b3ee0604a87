#pragma once

#include "Document.h"

#include <QString>

class DetailLayouts;

// "Odpady przyjęte/przekazane: dane szczegółowe": every acceptance and
// transfer of a period (t__selection_detail), one row each, grouped by
// holder, date, waste code or operation, on one portrait page.
class SelectionDetail : public Document
{
public:
    QString name() const override;
    // Waste and owner lists, grouping with "Posiadacze odpadów", period.
    FormGroups formGroups() const override;
    // Logs the owner ids, then fills the source table and lays it out.
    PageEntries entries(const Values &values) override;
    // Grouped by date: the entries of the first days (SelectionSource::headPage).
    QString headPage(const Values &values, int rows) override;

    // The page's title.
    static QString title();
    // The layouts of accepted and transferred waste.
    static const DetailLayouts &layouts();
};
