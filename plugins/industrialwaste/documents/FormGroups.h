#pragma once

#include <QFlags>

// The parts of the industrial-waste parameter form (DocumentEditor) a
// document asks for: Document::formGroups() returns them as one number, and
// the form shows the parts it holds and hides the rest.
namespace FormGroups {

enum Group : int {
    Wastes = 0x1,                    // "Kod i rodzaj odpadów"
    Owners = 0x2,                    // "Posiadacz odpadów"
    DumpingGrounds = 0x4,            // "Składowisko odpadów"
    Grouping = 0x8,                  // "Grupuj według"
    Date = 0x10,                     // "Data": one day
    Period = 0x20,                   // "Data operacji": from and to
    CardNumber = 0x40,               // "Numer karty przekazania odpadu"
    Options = 0x80,                  // "Pozostałe"
    SumOption = 0x100,               // "Pokaż sumę mas odpadów …"
    TwoCardsOption = 0x200,          // "Dwie karty na jednej stronie"
    AboutUser = 0x400,               // the chapters of the annual report
    CardNumbering = 0x800,           // "Numeracja karty ewidencji odpadów"
    Regions = 0x1000,                // "Obszar działalności"
    Places = 0x2000,                 // "Miejsce przeznaczenia"
    YearQuarter = 0x4000,            // "Rok oraz kwartał"
    Installations = 0x8000,          // "Instalacje wytwarzające …"
    FiltersOption = 0x10000,         // "Pokaż filtry na wydruku …"
    PeriodOption = 0x20000,          // "Pokaż przedział dat …"
    CollectiveCardNote = 0x40000,    // what a collective transfer card holds
    WholeMonthNote = 0x80000,        // an official document takes a whole month
    AnnualReportNote = 0x100000,     // the legal ground of the annual report
    PreviousYearNote = 0x200000,     // "(Domyślnie poprzedni rok kalendarzowy)"
    YearStartNote = 0x400000,        // "(Domyślnie od początku roku)"
    HoldersGrouping = 0x800000,      // "Posiadacze odpadów" among the groupings
    PreviousYearChoice = 0x1000000,  // "Poprzedni rok"
    YearToDateChoice = 0x2000000,     // "Od początku roku"
    MonthToDateChoice = 0x4000000,    // "Od początku miesiąca"
    PreviousMonthChoice = 0x8000000, // "Poprzedni miesiąc"
    TodayChoice = 0x10000000,        // "Dzisiaj"
    CardCommentOption = 0x20000000,  // "Pokaż dodatkowy komentarz na karcie KPO"
    PaperRecordsNote = 0x40000000,   // paper records outside the BDO system
};
Q_DECLARE_FLAGS(Groups, Group)

} // namespace FormGroups

Q_DECLARE_OPERATORS_FOR_FLAGS(FormGroups::Groups)

namespace FormGroups {

// The quick choices of a period, all five.
constexpr Groups PeriodChoices =
        PreviousYearChoice | YearToDateChoice | MonthToDateChoice | PreviousMonthChoice | TodayChoice;

} // namespace FormGroups
