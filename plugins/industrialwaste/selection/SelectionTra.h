#pragma once

#include "Document.h"

#include <QString>

class SummaryLayouts;

// "Transport odpadów": the entries of SelectionAll summed per holder that
// transported the waste, date, waste code or kind of operation, on one
// portrait page.
class SelectionTra : public Document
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
    // The layouts, grouped by the transporting holder in ownerA_id.
    static const SummaryLayouts &layouts();
};
