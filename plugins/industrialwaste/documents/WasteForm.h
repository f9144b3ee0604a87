#pragma once

#include "Document.h"

// The parts of the industrial-waste parameter form (DocumentEditor) a
// document asks for: Document::formGroups() returns a set of them, and the
// form shows the parts it holds and hides the rest.
namespace WasteForm {

using Group = Document::FormGroup;

constexpr Group Wastes{0x1};                     // "Kod i rodzaj odpadów"
constexpr Group Owners{0x2};                     // "Posiadacz odpadów"
constexpr Group DumpingGrounds{0x4};             // "Składowisko odpadów"
constexpr Group Grouping{0x8};                   // "Grupuj według"
constexpr Group Date{0x10};                      // "Data": one day
constexpr Group Period{0x20};                    // "Data operacji": from and to
constexpr Group CardNumber{0x40};                // "Numer karty przekazania odpadu"
constexpr Group Options{0x80};                   // "Pozostałe"
constexpr Group SumOption{0x100};                // "Pokaż sumę mas odpadów …"
constexpr Group TwoCardsOption{0x200};           // "Dwie karty na jednej stronie"
constexpr Group AboutUser{0x400};                // the chapters of the annual report
constexpr Group CardNumbering{0x800};            // "Numeracja karty ewidencji odpadów"
constexpr Group Regions{0x1000};                 // "Obszar działalności"
constexpr Group Places{0x2000};                  // "Miejsce przeznaczenia"
constexpr Group YearQuarter{0x4000};             // "Rok oraz kwartał"
constexpr Group Installations{0x8000};           // "Instalacje wytwarzające …"
constexpr Group FiltersOption{0x10000};          // "Pokaż filtry na wydruku …"
constexpr Group PeriodOption{0x20000};           // "Pokaż przedział dat …"
constexpr Group CollectiveCardNote{0x40000};     // what a collective transfer card holds
constexpr Group WholeMonthNote{0x80000};         // an official document takes a whole month
constexpr Group AnnualReportNote{0x100000};      // the legal ground of the annual report
constexpr Group PreviousYearNote{0x200000};      // "(Domyślnie poprzedni rok kalendarzowy)"
constexpr Group YearStartNote{0x400000};         // "(Domyślnie od początku roku)"
constexpr Group HoldersGrouping{0x800000};       // "Posiadacze odpadów" among the groupings
constexpr Group PreviousYearChoice{0x1000000};   // "Poprzedni rok"
constexpr Group YearToDateChoice{0x2000000};     // "Od początku roku"
constexpr Group MonthToDateChoice{0x4000000};    // "Od początku miesiąca"
constexpr Group PreviousMonthChoice{0x8000000};  // "Poprzedni miesiąc"
constexpr Group TodayChoice{0x10000000};         // "Dzisiaj"
constexpr Group CardCommentOption{0x20000000};   // "Pokaż dodatkowy komentarz na karcie KPO"
constexpr Group PaperRecordsNote{0x40000000};    // paper records outside the BDO system

// The quick choices of a period, all five.
constexpr Document::FormGroups PeriodChoices =
        PreviousYearChoice | YearToDateChoice | MonthToDateChoice | PreviousMonthChoice | TodayChoice;

} // namespace WasteForm
