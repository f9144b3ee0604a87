/*
 * Prints the collective list of transported waste by joining shared parts: the form values become
 * SelectionParameters, SelectionSource takes the entries of its Transfers source, and one
 * SummaryLayouts writes the table of the chosen grouping. The whole page and its head use the same
 * source, title and layouts, so both are written alike.
 */
#include "SelectionTra.h"

#include "documents/WasteForm.h"

#include "PageEntries.h"

#include "Paragraph.h"
#include "SelectionParameters.h"
#include "SelectionSource.h"
#include "SummaryLayouts.h"

QString SelectionTra::name() const
{
    return QStringLiteral("Transport odpadów");
}

Document::FormGroups SelectionTra::formGroups() const
{
    return WasteForm::Wastes | WasteForm::Owners | WasteForm::Grouping | WasteForm::Period |
            WasteForm::HoldersGrouping;
}

PageEntries SelectionTra::entries(const Values &values)
{
    const SelectionParameters parameters(values);
    return SelectionSource::listPage(SelectionSource::Transfers, parameters, title(), layouts());
}

QString SelectionTra::headPage(const Values &values, int rows)
{
    return SelectionSource::listHead(SelectionSource::Transfers, SelectionParameters(values), title(), layouts(), rows);
}

QString SelectionTra::title()
{
    return QString::fromUtf8("Zbiorcze zestawienie rodzajów oraz ilości transportowanych odpadów");
}

const SummaryLayouts &SelectionTra::layouts()
{
    // Built on the first call and kept until the program ends, so the reference that the layout
    // lambdas capture stays valid.
    static const SummaryLayouts layouts(
            QStringLiteral("ownerA_id"), QString::fromUtf8("Posiadacz transportujący odpad: "), Paragraph().bold(),
            QString::fromUtf8("Nie przypisano posiadacza transportującego odpad!"));
    return layouts;
}
