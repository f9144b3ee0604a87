#pragma once

#include "Document.h"

#include <QString>

class SummaryLayouts;

// "Odpady przyjęte/przekazane: dane zbiorcze": the waste accepted from and
// transferred to other holders in a period (t__selection_detail), summed per
// holder handing the waste over or receiving it, date, waste code or kind of
// operation, on one portrait page.
class SelectionAll : public Document
{
public:
    QString name() const override;
    // Waste and owner lists, grouping with "Posiadacze odpadów", period.
    FormGroups formGroups() const override;
    PageEntries entries(const Values &values) override;
    // Grouped by date: the entries of the first days (SelectionSource::headPage).
    QString headPage(const Values &values, int rows) override;

    // The page's title.
    static QString title();
    // The layouts, grouped by the holder in ownerB_id.
    static const SummaryLayouts &layouts();
};
