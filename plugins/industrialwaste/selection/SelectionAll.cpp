/*
 * Names the summary list of accepted and transferred waste, states which form groups it needs and
 * leaves the building to SelectionSource. The full list and the head page pass the same source,
 * title and layouts, so a change to one of these reaches both.
 */
#include "SelectionAll.h"

#include "documents/WasteForm.h"

#include "PageEntries.h"

#include "Paragraph.h"
#include "SelectionParameters.h"
#include "SelectionSource.h"
#include "SummaryLayouts.h"

QString SelectionAll::name() const
{
    return QString::fromUtf8("Odpady przyjęte/przekazane: dane zbiorcze");
}

Document::FormGroups SelectionAll::formGroups() const
{
    return WasteForm::Wastes | WasteForm::Owners | WasteForm::Grouping | WasteForm::Period |
            WasteForm::HoldersGrouping;
}

PageEntries SelectionAll::entries(const Values &values)
{
    const SelectionParameters parameters(values);
    return SelectionSource::listPage(SelectionSource::Transfers, parameters, title(), layouts());
}

QString SelectionAll::headPage(const Values &values, int rows)
{
    return SelectionSource::listHead(SelectionSource::Transfers, SelectionParameters(values), title(), layouts(), rows);
}

QString SelectionAll::title()
{
    return QString::fromUtf8("Zbiorcze zestawienie rodzajów oraz ilości przyjętych/przekazanych odpadów");
}

const SummaryLayouts &SelectionAll::layouts()
{
    // Built on the first call and shared by later ones; the returned reference stays valid until
    // the program ends.
    static const SummaryLayouts layouts(QStringLiteral("ownerB_id"), QString(), Paragraph(), QStringLiteral("..."));
    return layouts;
}
