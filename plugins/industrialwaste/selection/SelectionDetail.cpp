/*
 * Lists one period's accepted and transferred waste from SelectionSource::Transfers, the full page
 * and the head both handing over the same title and layouts so that they match in form.
 */
#include "SelectionDetail.h"

#include "documents/WasteForm.h"

#include "PageEntries.h"

#include "DetailLayouts.h"
#include "SelectionParameters.h"
#include "SelectionSource.h"

QString SelectionDetail::name() const
{
    return QString::fromUtf8("Odpady przyjęte/przekazane: dane szczegółowe");
}

Document::FormGroups SelectionDetail::formGroups() const
{
    return WasteForm::Wastes | WasteForm::Owners | WasteForm::Grouping | WasteForm::Period |
            WasteForm::HoldersGrouping;
}

PageEntries SelectionDetail::entries(const Values &values)
{
    const SelectionParameters parameters(values);
    parameters.logOwners();
    return SelectionSource::listPage(SelectionSource::Transfers, parameters, title(), layouts());
}

QString SelectionDetail::headPage(const Values &values, int rows)
{
    // The owner ids are not logged here; entries does that.
    return SelectionSource::listHead(SelectionSource::Transfers, SelectionParameters(values), title(), layouts(), rows);
}

QString SelectionDetail::title()
{
    return QString::fromUtf8("Szczegółowe zestawienie rodzajów oraz ilości przyjętych/przekazanych odpadów");
}

const DetailLayouts &SelectionDetail::layouts()
{
    // Built on the first call and kept for the program's run, so the reference returned stays
    // valid.
    static const DetailLayouts layouts(false);
    return layouts;
}
