#include "OtherRecycling.h"

#include "PeriodForm.h"
namespace {

// Section II: acceptances for other recovery (type 8) and other recovery (type 11).
const WasteProcessingReport::Section Recovered{
    QStringLiteral("II. DANE DOTYCZĄCE ODPADÓW POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU PODDANYCH INNYM "
                   "NIŻ RECYKLING PROCESOM ODZYSKU"),
    QStringLiteral("Masa odpadów przyjmowanych do innych niż recykling procesów odzysku (w kg)"),
    QStringLiteral("Masa odpadów poddanych innym niż recykling procesom odzysku (w kg)"), 8, 11
};

} // namespace

OtherRecycling::OtherRecycling() = default;

QString OtherRecycling::name() const
{
    return QStringLiteral("Masa przyjętych oraz poddanych innym niż recykling procesom odzysku "
                          "odpadów pochodzących ze zużytego sprzętu");
}

Document::FormGroups OtherRecycling::formGroups() const
{
    return PeriodForm::Period;
}

PageEntries OtherRecycling::entries(const Values &values)
{
    const Frame frame{
        QStringLiteral("SPRAWOZDANIE O MASIE PRZYJĘTYCH ORAZ PODDANYCH INNYM NIŻ RECYKLING "
                       "PROCESOM ODZYSKU ODPADÓW POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU OD %1 DO %2"),
        QString(),
        QStringLiteral("I. DANE PROWADZĄCEGO DZIAŁALNOŚĆ W ZAKRESIE INNYCH NIŻ RECYKLING "
                       "PROCESÓW ODZYSKU"),
        QStringLiteral("III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    // The callback needs no capture: Recovered has namespace scope, and the page and dates come in
    // as arguments.
    return framedPage(values, frame, [](PageContent &page, const QDate &from, const QDate &to) {
        wasteSection(page, Recovered, from, to);
    });
}

// Taking the captions from Recovered keeps this head the same as the one described for the
// report's own section.
void OtherRecycling::wasteTableHead(PageContent &page)
{
    wasteMassTableHead(page, Recovered.title, Recovered.acceptedCaption, Recovered.processedCaption);
}
