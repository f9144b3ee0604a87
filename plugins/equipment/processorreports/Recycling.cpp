#include "Recycling.h"

#include "PeriodForm.h"
namespace {

// Section II: acceptances for recycling (type 7) and recycling (type 10).
const WasteProcessingReport::Section Recycled{
    QStringLiteral("II. DANE DOTYCZĄCE ODPADÓW POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU PODDANYCH "
                   "RECYKLINGOWI"),
    QStringLiteral("Masa odpadów przyjętych do recyklingu [kg]"),
    QStringLiteral("Masa odpadów poddanych recyklingowi [kg]"), 7, 10
};

} // namespace

Recycling::Recycling() = default;

QString Recycling::name() const
{
    return QStringLiteral("Masa przyjętych oraz poddanych recyklingowi odpadów pochodzących ze "
                          "zużytego sprzętu");
}

Document::FormGroups Recycling::formGroups() const
{
    return PeriodForm::Period;
}

PageEntries Recycling::entries(const Values &values)
{
    const Frame frame{
        QStringLiteral("SPRAWOZDANIE O MASIE PRZYJĘTYCH ORAZ PODDANYCH RECYKLINGOWI ODPADÓW "
                       "POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU OD %1 DO %2"),
        QString(), QStringLiteral("I. DANE PROWADZĄCEGO DZIAŁALNOŚĆ W ZAKRESIE RECYKLINGU"),
        QStringLiteral("III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    // The callback captures nothing, as Recycled has namespace scope and the rest arrives as
    // arguments.
    return framedPage(values, frame, [](PageContent &page, const QDate &from, const QDate &to) {
        wasteSection(page, Recycled, from, to);
    });
}

// Uses the captions of Recycled, so a changed text reaches the report and this head alike.
void Recycling::recyclingWasteTableHead(PageContent &page)
{
    wasteMassTableHead(page, Recycled.title, Recycled.acceptedCaption, Recycled.processedCaption);
}
