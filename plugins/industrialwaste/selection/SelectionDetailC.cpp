/*
 * Lists one period's produced waste from SelectionSource::Production, with the full page and the
 * head sharing one title and one set of layouts.
 */
#include "SelectionDetailC.h"

#include "documents/WasteForm.h"

#include "PageEntries.h"

#include "DetailLayouts.h"
#include "SelectionParameters.h"
#include "SelectionSource.h"

QString SelectionDetailC::name() const
{
    return QString::fromUtf8("Odpady wytworzone szczegółowe dane");
}

Document::FormGroups SelectionDetailC::formGroups() const
{
    // No owner list is offered, yet SelectionParameters still looks for owners: values without
    // them give an empty ownerFilter and log "() ".
    return WasteForm::Wastes | WasteForm::Grouping | WasteForm::Period;
}

PageEntries SelectionDetailC::entries(const Values &values)
{
    const SelectionParameters parameters(values);
    parameters.logOwners();
    return SelectionSource::listPage(SelectionSource::Production, parameters, title(), layouts());
}

QString SelectionDetailC::headPage(const Values &values, int rows)
{
    return SelectionSource::listHead(SelectionSource::Production, SelectionParameters(values), title(), layouts(), rows);
}

QString SelectionDetailC::title()
{
    return QString::fromUtf8("Szczegółowe zestawienie rodzajów oraz ilości wytworzonych odpadów");
}

const DetailLayouts &SelectionDetailC::layouts()
{
    // True picks the produced-waste layouts; the object is built once, on the first call.
    static const DetailLayouts layouts(true);
    return layouts;
}
