#pragma once

#include "Document.h"

#include <QString>

class DetailLayouts;

// "Odpady wytworzone szczegółowe dane": every entry of produced waste of a
// period (t__selection_detail_c), one row each, grouped by date, waste code
// or operation (or by holder when asked for), on one portrait page.
class SelectionDetailC : public Document
{
public:
    QString name() const override;
    // Waste list, grouping without "Posiadacze odpadów", period.
    FormGroups formGroups() const override;
    // Logs the owner ids, then fills the source table and lays it out.
    PageEntries entries(const Values &values) override;
    // Grouped by date: the entries of the first days (SelectionSource::headPage).
    QString headPage(const Values &values, int rows) override;

    // The page's title.
    static QString title();
    // The layouts of produced waste.
    static const DetailLayouts &layouts();
};
