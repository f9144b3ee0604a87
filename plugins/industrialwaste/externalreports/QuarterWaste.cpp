/*
 * Builds a report on collected municipal waste, one page per commune, from the collection records
 * of a period. The entries method copies the matching record ids into a temporary table, then for
 * each commune writes the heading, the management rows, the summed masses and the fixed closing
 * sections into one PageContent. Several builders leave their table open, so the caller has to add
 * the rows and close it before the next builder starts. The headPage method writes only the
 * beginning of the first page and reads the register directly, but shares the conditions, the
 * opening and the row writer with entries, so both show the same rows.
 */
#include "QuarterWaste.h"

#include <cmath>

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "storagebalance/CompanyHolder.h"
#include "transfercards/Consignments.h"

#include "Clock.h"
#include "Decimal.h"
#include "FormBlocks.h"
#include "CellRow.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "frame/SourceText.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include "RegisterKinds.h"

namespace {

using Align = TableCell::Align;

// The records of the report, on the table named iw: the collection records
// of the period (%1 to %2) that are no templates and name their commune, of
// the regions and places asked for (%3 and %4).
QString recordsOfPeriod()
{
    // The two dates are inclusive at both ends, and a record whose template field is null counts
    // as no template. Places %3 and %4 follow a finished condition, so the text put there must
    // either be empty or begin with its own "and". The operation type is joined in as an id and
    // takes no placeholder, which leaves the numbering %1 to %4 to the caller.
    return QStringLiteral(
        "ifnull(iw.template,0)=0 and iw.originCommune IS NOT NULL and iw.industrialWasteOperationType_id=")
                + sqlId(Register::OperationType::MunicipalCollection)
                + QStringLiteral(" "
        "and iw.originDate between date('%1') and date('%2') %3 %4");
}

// The records of the report with their commune, which every statement of a
// commune finds through the table's index, then their managements through
// theirs ("CROSS JOIN" keeps that order, which a sort by management would
// otherwise turn round): the cost of a commune follows its own records, not
// the whole register's. Each commune's records are kept in the order of
// their dates, the order its sums add their masses in; the index of the
// collection records by commune gives that order without a sort.
const char *const FillRecords =
        "INSERT INTO `t__quarter_waste`(id, originCommune) select iw.id, iw.originCommune from "
        "industrial_wastes iw WHERE %1 ORDER BY iw.originCommune, iw.originDate, iw.id";

// The commune of the first page, found along the index of the collection
// records by commune: the walk stops at its first record.
const char *const FirstCommune =
        "SELECT iw.originCommune FROM industrial_wastes iw WHERE %1 ORDER BY iw.originCommune LIMIT 1";

// Section II: every management of the commune's records, with the
// installation it went to (none when it names none), in the order they
// were entered; %1 what finds them.
const char *const Managements =
        "SELECT iwm.weight, w.code, w.name, nm.name as neutralization, ni.name AS installationName, "
        "ni.street, ni.postalCode, ni.city FROM %1 "
        "JOIN neutralization_methods nm ON nm.id=iwm.neutralizationMethod_id "
        "JOIN wastes w ON iw.waste_id=w.id "
        "LEFT JOIN neutralization_installations ni ON ni.id=iwm.neutralizationInstallation "
        "WHERE %2 ORDER BY iwm.id %3";
// The whole page's: the commune's records of the report, then their
// managements.
const char *const CommuneManagements =
        "t__quarter_waste t CROSS JOIN industrial_wastes iw ON iw.id=t.id "
        "CROSS JOIN industrial_waste_managements iwm ON iw.id=iwm.industrialWaste_id";
// The head's: the managements in the order they were entered, each with its
// record, until the section's first rows are found; what it reads follows
// the share of the commune's records among all, not the register's size.
const char *const ManagementsInOrder =
        "industrial_waste_managements iwm CROSS JOIN industrial_wastes iw ON iw.id=iwm.industrialWaste_id";
// The head's where the commune has few records in the period (of many
// years, or of many communes): its records along the index of the
// collection records by commune, then their managements, sorted.
const char *const ManagementsOfRecords =
        "industrial_wastes iw CROSS JOIN industrial_waste_managements iwm ON iw.id=iwm.industrialWaste_id";
// Collected mixed municipal waste (20 03 01).
const char *const MixedCollected =
        "SELECT iw.originWeight, iw.agglomeration FROM t__quarter_waste t CROSS JOIN industrial_wastes iw "
        "ON iw.id=t.id WHERE iw.waste_id=914 AND t.originCommune=?";
// The masses of the managements are summed in the order of the managements,
// whatever plan the statement gets.
// Mixed municipal waste landfilled (D1, D5 as disposal).
QString mixedLandfilled()
{
    // Each management contributes its own weight, so a record split over two landfill managements
    // gives two rows here. The flag of the area comes from the record and sits in the second
    // column, where sumByArea looks for it. The single question mark is the commune bound by
    // runForCommune.
    return QStringLiteral(
        "SELECT iwm.weight, iw.agglomeration FROM t__quarter_waste t CROSS JOIN industrial_wastes iw "
        "ON iw.id=t.id CROSS JOIN industrial_waste_managements iwm ON iw.id=iwm.industrialWaste_id WHERE "
        "iw.waste_id=914 AND iwm.neutralizationMethod_id IN (15,19) AND "
        "iwm.industrialWasteManagementType_id=")
                + sqlId(Register::ManagementType::Disposal)
                + QStringLiteral(" AND t.originCommune=? ORDER BY iwm.id");
}
// Mixed municipal waste treated otherwise than by landfill or storage.
QString mixedOther()
{
    // The columns and the one placeholder match those of mixedLandfilled, because sumByArea reads
    // both statements. Two management types are admitted here instead of one, and the methods
    // counted as landfill there (15 and 19) are excluded here, so no management is counted in both
    // columns of the table.
    return QStringLiteral(
        "SELECT iwm.weight, iw.agglomeration FROM t__quarter_waste t CROSS JOIN industrial_wastes iw "
        "ON iw.id=t.id CROSS JOIN industrial_waste_managements iwm ON iw.id=iwm.industrialWaste_id WHERE "
        "iw.waste_id=914 AND iwm.neutralizationMethod_id NOT IN (13,15,19,29) AND "
        "iwm.industrialWasteManagementType_id IN (")
                + sqlIds({Register::ManagementType::Disposal, Register::ManagementType::Recovery})
                + QStringLiteral(") AND t.originCommune=? "
        "ORDER BY iwm.industrialWasteManagementType_id, iwm.id");
}
// Selectively collected biodegradable fractions.
const char *const Fractions =
        "SELECT iw.originWeight FROM t__quarter_waste t CROSS JOIN industrial_wastes iw ON iw.id=t.id WHERE "
        "iw.waste_id IN (632,634,637,639,880,882,883,884,892,905,911,915) AND t.originCommune=?";

// Runs a query of one commune; false (logged) when it fails.
bool runForCommune(QSqlQuery &query, const QString &statement, const QString &commune)
{
    // Forward-only has to be set before the query is prepared to take effect; the rows are then
    // read once from start to end and need not be kept.
    query.setForwardOnly(true);
    query.prepare(statement);
    // The commune is bound by position, so the statement must hold exactly one question mark.
    // Binding also means that a quotation mark in a commune's name needs no escaping.
    query.addBindValue(commune);
    return Sql::exec(query);
}

// Adds the first column of every row to the urban sum when the second (the
// agglomeration flag) is non-zero, else to the rural one.
// Both sums are exact sums of the masses typed.
void sumByArea(const QString &statement, const QString &commune, Decimal &urban, Decimal &rural)
{
    // The masses are added to whatever the two sums already hold, so the caller passes sums that
    // start at zero. When the query fails both are left as they were. Rows (1.5, 1), (0.25, 0) and
    // (2, 1) give 3.5 urban and 0.25 rural.
    QSqlQuery query;
    if (!runForCommune(query, statement, commune))
        return;
    while (Sql::next(query)) {
        // The value is turned into a Decimal before it is added, which keeps binary rounding out
        // of the running sum. A null flag in the second column reads as 0, so such a mass goes to
        // the rural sum.
        const Decimal mass = Decimal::fromVariant(query.value(0));
        if (query.value(1).toInt() != 0)
            urban += mass;
        else
            rural += mass;
    }
}

} // namespace

QString QuarterWaste::name() const
{
    return text("Kwartalne sprawozdanie w zakresie odpadów komunalnych");
}

int QuarterWaste::orientation() const
{
    return 0;
}

// These groups correspond to what records() reads from the values: the two dates, and the ids
// under "regions" and "places". A further group would have no effect until records() also turns it
// into a condition.
Document::FormGroups QuarterWaste::formGroups() const
{
    return WasteForm::Period | WasteForm::Regions | WasteForm::Places;
}

void QuarterWaste::quarterReportHead(PageContent &page, const QDate &periodStart, const QDate &periodEnd,
                                     const QVariant &commune, const QVariant &registerNumber,
                                     const QVariant &entityName) const
{
    // The end month must be the start month plus 2 within one year, so the start month is at most
    // 10 and the index below at most 3. From 1 April to 30 June, 6 equals 4 + 2 and (4 - 1) / 3 is
    // 1, which picks "II". If the period ends on 29 June the last-day test fails and the title
    // names both dates instead.
    const bool quarter = periodStart.year() == periodEnd.year() && periodEnd.month() == periodStart.month() + 2
            && periodStart.day() == 1 && periodEnd.day() == periodEnd.daysInMonth();
    QString title;
    if (quarter) {
        static const char *const Numerals[] = {"I", "II", "III", "IV"};
        title = filledIn(text("SPRAWOZDANIE PODMIOTU ODBIERAJĄCEGO ODPADY KOMUNALNE OD WŁAŚCICIELI NIERUCHOMOŚCI ZA %1 "
                              "KWARTAŁ %2 ROKU"),
                         QString::fromLatin1(Numerals[(periodStart.month() - 1) / 3]), periodEnd.year());
    } else {
        title = filledIn(text("SPRAWOZDANIE PODMIOTU ODBIERAJĄCEGO ODPADY KOMUNALNE OD WŁAŚCICIELI NIERUCHOMOŚCI ZA OKRES "
                              "OD %1 DO %2"),
                         periodStart, periodEnd);
    }
    // The table has two columns, 60 and 40 wide, set by the cells of its first row. The later rows
    // are single cells, so each must span both columns.
    const TableCell wide = TableCell().colSpan(2);
    page.beginTable();
    page.beginRow();
    page.cell(TableCell::label().align(Align::Left).width(60).boldText(), title);
    const TableCell addressee = TableCell::label().align(Align::Left).width(40);
    // The addressee's cell holds two paragraphs, a bold caption and the commune's office, so it is
    // opened and closed by hand instead of being written in one call.
    page.beginCell(addressee);
    page.cellParagraph(TableCell().boldText(), QStringLiteral("ADRESAT"));
    page.cellParagraph(TableCell(), filledIn(text("URZĄD GMINY %1"), valueText(commune)));
    page.endCell();
    page.endRow();
    page.cellRow(TableCell::label().colSpan(2).boldText(),
                 text("I. DANE PODMIOTU ODBIERAJĄCEGO ODPADY KOMUNALNE OD WŁAŚCICIELI NIERUCHOMOŚCI"));
    page.cellRow(wide, filledIn(QStringLiteral("Numer rejestrowy %1"), valueText(registerNumber)));
    page.cellRow(wide, filledIn(text("Imię i nazwisko lub nazwa podmiotu %1"), valueText(entityName)));
    page.endTable();
}

// Writes a complete table of four columns. The shared address block supplies the middle rows, and
// the rows added here span four cells to line up with it.
void QuarterWaste::entityAddressTable(PageContent &page, const QVariant &province, const QVariant &city,
                                      const QVariant &postalCode, const QVariant &street,
                                      const QVariant &houseNumber, const QVariant &flatNumber,
                                      const QVariant &nip, const QVariant &regon) const
{
    const TableCell whole = TableCell().colSpan(4);
    page.beginTable();
    page.cellRow(TableCell::label().colSpan(4).boldText(), text("Oznaczenie siedziby i adres"));
    FormBlocks::seatAddressRows(page, province, city, postalCode, street, houseNumber, flatNumber);
    page.cellRow(whole, filledIn(QStringLiteral("NIP %1"), valueText(nip)));
    page.cellRow(whole, filledIn(QStringLiteral("REGON %1"), valueText(regon)));
    page.endTable();
}

// Leaves the table open for installationRow. The title's span comes from the column enumeration
// while the column heads are listed one by one, so a column added or removed has to change the
// enumeration, this list, the widths (five times 20) and installationRow together.
void QuarterWaste::installationTableHead(PageContent &page) const
{
    const TableCell head = TableCell().width(20);
    page.beginTable();
    page.cellRow(TableCell::label().colSpan(InstallationColumnCount).boldText(),
                 text("II. INFORMACJA O MASIE POSZCZEGÓLNYCH RODZAJÓW ODEBRANYCH ODPADÓW KOMUNALNYCH "
                      "ORAZ SPOSOBIE ICH ZAGOSPODAROWANIA"),
                 PageContent::HeadRow);
    CellRow::write(page,
                   {{head, text("Nazwa i adres instalacji, do której zostały przekazane odpady komunalne")},
                    {head, text("Kod odebranych odpadów komunalnych")},
                    {head, text("Rodzaj odebranych odpadów komunalnych")},
                    {head, text("Masa odebranych odpadów komunalnych [Mg]")},
                    {head, text("Sposób zagospodarowania odebranych odpadów komunalnych")}},
                   PageContent::HeadRow);
}

void QuarterWaste::installationRow(PageContent &page, const QVariant &installation, const QVariant &wasteCode,
                                   const QVariant &wasteKind, const QVariant &mass, const QVariant &method) const
{
    // The cells go out in the order of the column heads, which differs from the order in which the
    // statement selects them: the mass is the first column read but the fourth cell written.
    page.beginRow();
    page.valueCell(TableCell(), installation);
    page.valueCell(TableCell().alignText(Align::Center), wasteCode);
    page.valueCell(TableCell(), wasteKind);
    page.cell(TableCell().alignText(Align::Right), quantityText(mass, true));
    page.valueCell(TableCell().alignText(Align::Center), method);
    page.endRow();
}

// Writes a whole table with one row per kind of area. The six masses come in pairs, urban before
// rural, and all have the same type, so the compiler does not notice two swapped arguments.
void QuarterWaste::mixedWasteTable(PageContent &page, const QVariant &collectedUrban,
                                   const QVariant &collectedRural, const QVariant &landfilledUrban,
                                   const QVariant &landfilledRural, const QVariant &otherUrban,
                                   const QVariant &otherRural) const
{
    const TableCell head = TableCell::label().width(25);
    // Both area rows go through this one function, which keeps their cells in the order of the
    // head: collected, landfilled, treated otherwise. The area's name is passed as a plain literal
    // and put through text() here.
    const auto masses = [&page](const char *area, const QVariant &collected, const QVariant &landfilled,
                                const QVariant &other) {
        const TableCell mass = TableCell().alignText(Align::Right);
        CellRow::write(page, {{TableCell(), text(area)},
                              {mass, quantityText(collected, true)},
                              {mass, quantityText(landfilled, true)},
                              {mass, quantityText(other, true)}});
    };
    page.beginTable();
    CellRow::write(page,
                   {{head, QString()},
                    {head, text("Masa odebranych odpadów o kodzie 20 03 01 [Mg]")},
                    {head, text("Masa odpadów o kodzie 20 03 01 poddanych składowaniu")},
                    {head, text("Masa odpadów o kodzie 20 03 01 poddanych innym niż składowanie procesom "
                                "przetwarzania [Mg]")}},
                   PageContent::HeadRow);
    masses("Zebranych z obszarów miejskich", collectedUrban, landfilledUrban, otherUrban);
    masses("Zebranych z obszarów wiejskich", collectedRural, landfilledRural, otherRural);
    page.endTable();
}

// Writes four head rows and leaves the table open for rows of four cells. Every row must add up to
// four columns: the title and the heading of part a) span 4, the total is 2 + 2, and the column
// heads are four cells of width 25. The total of the selective collection is thus printed inside
// the head, so it must be known before this call.
void QuarterWaste::biodegradableTableHead(PageContent &page, const QVariant &selectiveMass) const
{
    const TableCell head = TableCell().width(25);
    page.beginTable();
    CellRow::writeRows(
            page,
            {{{TableCell::label().colSpan(4).boldText(),
               text("III. INFORMACJA O MASIE ODPADÓW KOMUNALNYCH ULEGAJĄCYCH BIODEGRADACJI")}},
             {{TableCell::label().colSpan(2).boldText(),
               text("Łączna masa selektywnie zebranych odpadów komunalnych ulegających biodegradacji [Mg]")},
              {TableCell::label().colSpan(2).alignText(Align::Center), quantityText(selectiveMass, true)}},
             {{TableCell().colSpan(4).boldText(), text("a) przekazanych do składowania na składowisku odpadów")}},
             {{head, text("Nazwa i adres składowiska, na które przekazano odpady komunalne ulegające "
                          "biodegradacji")},
              {head, text("Kod odebranych odpadów komunalnych ulegających biodegradacji")},
              {head, text("Rodzaj odebranych odpadów komunalnych ulegających biodegradacji")},
              {head, text("Masa odpadów komunalnych ulegających biodegradacji przekazanych do "
                          "składowania na składowisku odpadów [Mg]")}}},
            PageContent::HeadRow);
}

// Part b) is a table of its own because it has five columns where part a) has four. It is left
// open, and part a) must be closed before this call.
void QuarterWaste::biodegradableOtherTableHead(PageContent &page) const
{
    const TableCell head = TableCell().width(20);
    page.beginTable();
    CellRow::writeRows(
            page,
            {{{TableCell().colSpan(5).boldText(), text("b) nieprzekazanych do składowania na składowisku odpadów")}},
             {{head, text("Nazwa i adres instalacji, do której przekazano odpady komunalne ulegające biodegradacji")},
              {head, text("Kod odebranych odpadów komunalnych ulegających biodegradacji")},
              {head, text("Rodzaj odebranych odpadów komunalnych ulegających biodegradacji")},
              {head, text("Masa odpadów komunalnych ulegających biodegradacji "
                          "nieprzekazanych do składowania na składowiska odpadów [Mg]")},
              {head, text("Sposób zagospodarowania odpadów komunalnych ulegających "
                          "biodegradacji nieprzekazanych do składowania na składowiska odpadów")}}},
            PageContent::HeadRow);
}

// Fills a row with the numbers of its columns, so five cells hold 1 to 5. A row of two cells is
// the exception and holds 1 in both. The count passed must equal the number of columns of the
// table that is open.
void QuarterWaste::numberRow(PageContent &page, int cells) const
{
    QVariantList numbers;
    for (int number = 1; number <= cells; ++number)
        numbers.append(cells == 2 ? 1 : number);
    page.plainRow(numbers);
}

// Writes a whole table and reads nothing from the register: the value cell prints a fixed text.
void QuarterWaste::reductionLevelTable(PageContent &page) const
{
    page.beginTable();
    page.cellRow(TableCell::label().colSpan(2).boldText(),
                 text("IV. OGRANICZENIE MASY ODPADÓW KOMUNALNYCH ULEGAJĄCYCH BIODEGRADACJI PRZEKAZYWANYCH DO "
                      "SKŁADOWANIA"));
    CellRow::write(page, {{TableCell().width(50).shaded(),
                           text("Osiągnięty poziom redukcji masy odpadów komunalnych ulegających "
                                "biodegradacji kierowanych do składowania")},
                          {TableCell().width(50), QStringLiteral("xxx")}});
    page.endTable();
}

// Leaves the table open for rows of five cells. It is closed by fractionsLevelRow, not by the
// caller, so the rows have to be written between these two calls.
void QuarterWaste::fractionsTableHead(PageContent &page) const
{
    const TableCell head = TableCell::label().width(20);
    page.beginTable();
    CellRow::writeRows(
            page,
            {{{TableCell::label().colSpan(5).boldText(),
               text("V. POZIOM RECYKLINGU I PRZYGOTOWANIA DO PONOWNEGO UŻYCIA NASTĘPUJĄCYCH FRAKCJI "
                    "ODPADÓW KOMUNALNYCH: PAPIERU, METALI, TWORZYW SZTUCZNYCH I SZKŁA ODEBRANYCH Z "
                    "OBSZARU GMINY")}},
             {{head, text("Kod odebranych odpadów komunalnych")},
              {head, text("Rodzaj odebranych odpadów komunalnych")},
              {head, text("Łączna masa odebranych odpadów komunalnych [Mg]")},
              {head, text("Masa odpadów poddanych recyklingowi [Mg]")},
              {head, text("Masa odpadów przygotowanych do ponownego użycia [Mg]")}}},
            PageContent::HeadRow);
}

// Writes the last row of the fractions table and closes it. The spans 2 and 3 make up its five
// columns. A caller that closed the table as well would end a table that is no longer open.
void QuarterWaste::fractionsLevelRow(PageContent &page) const
{
    CellRow::write(page, {{TableCell::label().colSpan(2),
                           text("Osiągnięty poziom recyklingu, przygotowania do ponownego użycia "
                                "następujących frakcji odpadów komunalnych: papieru, metali, tworzyw "
                                "sztucznych i szkła [%]")},
                          {TableCell().colSpan(3), QStringLiteral("...")}});
    page.endTable();
}

// Six columns that together are 100 wide: five of 16 and the one for the kind of waste of 20. The
// table stays open for rows of six cells until constructionLevelRow ends it.
void QuarterWaste::constructionTableHead(PageContent &page) const
{
    const TableCell head = TableCell::label().width(16);
    page.beginTable();
    CellRow::writeRows(
            page,
            {{{TableCell::label().colSpan(6).boldText(),
               text("VI. POZIOM RECYKLINGU, PRZYGOTOWANIA DO PONOWNEGO UŻYCIA I ODZYSKU INNYMI "
                    "METODAMI INNYCH NIŻ NIEBEZPIECZNE ODPADÓW BUDOWLANYCH I ROZBIÓRKOWYCH16) Z "
                    "ODEBRANYCH Z OBSZARU GMINY ODPADÓW KOMUNALNYCH")}},
             {{head, text("Kod odebranych odpadów")},
              {TableCell::label().width(20), text("Rodzaj odebranych odpadów")},
              {head, text("Łączna masa odebranych odpadów [Mg]")},
              {head, text("Masa odpadów poddanych recyklingowi [Mg]")},
              {head, text("Masa odpadów przygotowanych do ponownego użycia [Mg]")},
              {head, text("Masa odpadów poddanych odzyskowi innymi metodami niż recykling i ponowne użycie [Mg]")}}},
            PageContent::HeadRow);
}

// Closing counterpart of constructionTableHead: the spans 2 and 4 fill the six columns, and the
// table ends here.
void QuarterWaste::constructionLevelRow(PageContent &page) const
{
    CellRow::write(page, {{TableCell::label().colSpan(2),
                           text("Osiągnięty poziom recyklingu, przygotowania do ponownego użycia i "
                                "odzysku innymi metodami innych niż niebezpieczne odpadów budowlanych i "
                                "rozbiórkowych [%]")},
                          {TableCell().colSpan(4), QStringLiteral("...")}});
    page.endTable();
}

// Writes a whole table of two rows. The widths are given in the first of them only, as 50 and 50,
// and both value cells print a fixed text.
void QuarterWaste::ownersCountTable(PageContent &page) const
{
    page.beginTable();
    page.cellRow(TableCell::label().colSpan(2).boldText(),
                 text("VII. WŁAŚCICIELE NIERUCHOMOŚCI, OD KTÓRYCH ZOSTAŁY ODEBRANE ODPADY KOMUNALNE"));
    CellRow::writeRows(
            page,
            {{{TableCell().width(50).shaded(),
               text("Liczba właścicieli nieruchomości, od których zostały odebrane odpady komunalne")},
              {TableCell().width(50), QStringLiteral("xxx")}},
             {{TableCell::label(),
               text("Do sprawozdania dołączono wykaz właścicieli nieruchomości, z którymi "
                    "podmiot w okresie objętym sprawozdaniem zawarł umowy na odbieranie "
                    "odpadów komunalnych oraz wykaz właścicieli nieruchomości, z którymi "
                    "umowy te uległy rozwiązaniu lub wygasły. Liczba stron załączników")},
              {TableCell(), QStringLiteral("xxx")}}});
    page.endTable();
}

// Unlike the two level tables before it, this one has no closing row of its own, so the caller
// writes the rows of two cells and then ends the table.
void QuarterWaste::irregularOwnersTableHead(PageContent &page) const
{
    const TableCell head = TableCell::label().width(50);
    page.beginTable();
    CellRow::writeRows(
            page,
            {{{TableCell::label().colSpan(2).boldText(),
               text("VIII. WSKAZANIE WŁAŚCICIELI NIERUCHOMOŚCI, KTÓRZY ZBIERAJĄ ODPADY KOMUNALNE W "
                    "SPOSÓB NIEZGODNY Z REGULAMINEM UTRZYMANIA CZYSTOŚCI I PORZĄDKU NA TERENIE GMINY")}},
             {{head, text("Imię i nazwisko lub nazwa właściciela nieruchomości")},
              {head, text("Adres nieruchomości")}}},
            PageContent::HeadRow);
}

// Three columns of 34, 33 and 33, with widths set in the row of the telephone, fax and e-mail. The
// rows with only two cells give the second a span of 2 to fill the table.
void QuarterWaste::fillingPersonTable(PageContent &page, const QVariant &firstName, const QVariant &surname,
                                      const QVariant &phone, const QVariant &fax, const QVariant &email) const
{
    page.beginTable();
    page.cellRow(TableCell::label().colSpan(3).boldText(), text("IX. DANE OSOBY WYPEŁNIAJĄCEJ SPRAWOZDANIE"));
    page.beginRow();
    page.captionedCell(TableCell(), text("Imię"), firstName);
    page.captionedCell(TableCell().colSpan(2), QStringLiteral("Nazwisko"), surname);
    page.endRow();
    page.beginRow();
    page.captionedCell(TableCell().width(34), text("Telefon służbowy"), phone);
    page.captionedCell(TableCell().width(33), text("Faks służbowy"), fax);
    page.captionedCell(TableCell().width(33), text("E-mail służbowy"), email);
    page.endRow();
    page.beginRow();
    // The date is the day on which the page is made, not the end of the period, so the same report
    // made on another day differs here.
    page.captionedCell(TableCell().align(Align::Left).height(90), QStringLiteral("Data"), Clock::today());
    page.cell(TableCell().align(Align::Left).colSpan(2),
              text("Podpis i pieczątka odbierającego odpady komunalne od właścicieli nieruchomości"));
    page.endRow();
    page.endTable();
}

// Turns the values into the conditions on the table named iw and hands back the two dates through
// from and to. Both entries and headPage take their conditions from here, which is what keeps the
// head and the full report on the same set of records.
QString QuarterWaste::records(const Values &values, QDate &from, QDate &to)
{
    from = values.value(ParameterKeys::DateFrom).toDate();
    to = values.value(ParameterKeys::DateTo).toDate();
    // This has to come before the dates are written into the text, so that the conditions and the
    // heading the caller prints use the same from and to.
    dateYear(from, to);
    // The dates are written as year, month and day, the form SQLite's date() reads; 5 March 2024
    // becomes '2024-03-05'. The filters for regions and places fill %3 and %4 in that order.
    return filledIn(recordsOfPeriod(), from.toString(QStringLiteral("yyyy-MM-dd")),
                    to.toString(QStringLiteral("yyyy-MM-dd")),
                    Consignments::idFilter(values, QStringLiteral("regions"), "iw.region_id"),
                    Consignments::idFilter(values, QStringLiteral("places"), "iw.place_id"));
}

// Writes all that precedes the first management row and returns with the table of section II open.
// The caller adds the rows with installationRows and then ends the table.
void QuarterWaste::opening(PageContent &page, const QDate &from, const QDate &to, const QString &commune,
                           const QSqlRecord &firm) const
{
    // Looks a column of the company's record up by name. A name the record does not have gives an
    // invalid value, not an error, so a misspelt one shows up only on the page.
    const auto field = [&firm](const char *name) { return firm.value(QLatin1String(name)); };
    quarterReportHead(page, from, to, commune, field("baseNumber"), field("baseName"));
    entityAddressTable(page, field("baseProvince"), field("baseCity"), field("baseCode"), field("baseStreet"),
                       field("baseLocaleNumberA"), field("baseLocaleNumberB"), field("baseNip"), field("baseRegon"));
    installationTableHead(page);
}

// Writes the rows of a query built from Managements, whose column order the numbers below depend
// on. With rows above 0 at most that many are written; with 0 there is no limit. If read is given
// it receives the count: with rows = 20 and 21 managements found, 20 are written and read becomes
// 21.
void QuarterWaste::installationRows(PageContent &page, QSqlQuery &managements, int rows, int *read) const
{
    int count = 0;
    while (Sql::next(managements)) {
        // One row more than rows tells a section that goes on.
        if (++count > rows && rows > 0)
            break;
        // All values at once, so that a "%2" in a name stays as it is.
        const QString place = QStringLiteral("%1 %2 %3 %4")
                                      .arg(valueText(managements.value(4)), valueText(managements.value(5)),
                                           valueText(managements.value(6)), valueText(managements.value(7)));
        installationRow(page, place, managements.value(1), managements.value(2), managements.value(0),
                                  managements.value(3));
    }
    if (read)
        *read = count;
}

// Gives the markup of the first page up to the row limit in section II, without filling the
// temporary table. The result is empty when rows is not positive, when a query fails, when no
// record matches, or when section II does not go on beyond the limit.
QString QuarterWaste::headPage(const Values &values, int rows)
{
    if (rows <= 0)
        return QString();
    QDate from;
    QDate to;
    const QString conditions = records(values, from, to);
    // The conditions are those entries uses, and the lowest commune in order is taken. A head
    // belongs to the first page only as long as entries goes through the communes in the same
    // order.
    QSqlQuery first;
    first.setForwardOnly(true);
    if (!Sql::exec(first, filledIn(QLatin1String(FirstCommune), conditions)) || !Sql::next(first))
        return QString();
    const QString commune = first.value(0).toString();
    // Ends the read as soon as the one value is copied, so that no statement stays open while the
    // next ones run. The count query below is finished twice for the same reason, and because it
    // is used again for a second statement.
    first.finish();

    // Read in order of entry, the managements cost the register's over the
    // commune's share of them, each with its record; read through the
    // commune's records, those records and a sort of their managements. The
    // fewer: the records of the commune against the register's over them.
    // Both counts are bounded: the register's size is its largest rowid,
    // and the commune's records are counted no further than the number at
    // which the order of entry wins.
    QSqlQuery count;
    count.setForwardOnly(true);
    // The largest rowid is found at the end of the table without walking it. It can exceed the
    // number of records once some were deleted, which is acceptable because it only steers the
    // choice of plan and never the rows shown.
    if (!Sql::exec(count, QStringLiteral("SELECT max(rowid) FROM industrial_wastes")) || !Sql::next(count))
        return QString();
    const qint64 allRecords = count.value(0).toLongLong();
    count.finish();
    // The smallest count sure to settle the comparison below. With rows = 40 and 100000 records
    // the product is 41 * 100000 = 4100000, its root rounds up to 2025, and the limit is 2026. The
    // multiplication is done in double, so it cannot overflow an integer.
    const qint64 enough = qint64(std::ceil(std::sqrt(double(rows + 1) * double(allRecords)))) + 1;
    // Adds the one question mark that runForCommune binds. The same text serves the count and the
    // managements, so the records counted are those whose managements are then read.
    const QString ofCommune = conditions + QStringLiteral(" AND iw.originCommune=?");
    if (!runForCommune(count,
                       filledIn(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM industrial_wastes iw WHERE %1 "
                                               "LIMIT %2)"),
                                ofCommune, enough),
                       commune)
        || !Sql::next(count))
        return QString();
    const qint64 communeRecords = count.value(0).toLongLong();
    count.finish();
    // Compares squares, which avoids a second root. With the limit of 2026 from the example, a
    // commune with 500 records gives 250000 < 4100000 and is read through its records; one that
    // reaches the limit gives 4104676 and is read in order of entry.
    const bool fewRecords = communeRecords * communeRecords < qint64(rows + 1) * allRecords;

    QSqlQuery managements;
    // Both sources name their tables iw and iwm, so either fits the same statement, and the order
    // by iwm.id gives the same rows whichever is chosen. One row more than asked for is fetched,
    // since that extra row is how installationRows learns that the section goes on.
    const QString statement = QString::fromLatin1(Managements)
                                      .arg(QLatin1String(fewRecords ? ManagementsOfRecords : ManagementsInOrder),
                                           ofCommune, QStringLiteral("LIMIT %1").arg(rows + 1));
    if (!runForCommune(managements, statement, commune))
        return QString();
    int read = 0;
    PageContent page;
    opening(page, from, to, commune, Document::company());
    installationRows(page, managements, rows, &read);
    // The table is closed although the section is cut here, so that the markup handed out is
    // complete in itself.
    page.endTable();
    // A section II that ends within the head is followed on the first sheet
    // by the sums over all the commune's records: no head then.
    if (read <= rows)
        return QString();
    return page.takeBody().contentMarkup();
}

// Makes one page per commune. No matching record gives an empty list, and so does a failure to
// read the communes. If a single statement of a commune fails, its page is still made, without
// those rows or with the affected sums at zero.
PageEntries QuarterWaste::entries(const Values &values)
{
    QDate from;
    QDate to;
    const QString conditions = records(values, from, to);

    // The commune as the register holds it, with no affinity to change it.
    execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS 't__quarter_waste' ('id' INTEGER, 'originCommune')"));
    // Each commune runs several statements that look up t.originCommune; the index lets each find
    // its own rows without going through those of the other communes.
    execute(QStringLiteral("CREATE INDEX IF NOT EXISTS 't__quarter_waste__originCommune' ON 't__quarter_waste' "
                           "(originCommune)"));
    // A temporary table lasts as long as the connection, and creating it "if not exists" keeps the
    // rows of an earlier report. They must go before the fill, or records of another period would
    // be counted too.
    execute(QStringLiteral("DELETE FROM 't__quarter_waste'"));
    execute(filledIn(QLatin1String(FillRecords), conditions));

    const QSqlRecord firm = Document::company();
    const auto field = [&firm](const char *name) { return firm.value(QLatin1String(name)); };
    // The text is the same for every commune and only the bound value changes, so it is built once
    // before the loop. The last part is empty because the full page takes every management.
    const QString communeManagements = QString::fromLatin1(Managements)
                                               .arg(QLatin1String(CommuneManagements),
                                                    QStringLiteral("t.originCommune=?"), QString());

    PageEntries pages;
    QSqlQuery communes;
    // The grouping gives one row per distinct commune. This query stays open while the loop runs,
    // so nothing inside the loop may change the temporary table.
    if (!Sql::exec(communes, QStringLiteral("SELECT originCommune FROM t__quarter_waste GROUP BY originCommune")))
        return pages;
    while (Sql::next(communes)) {
        const QString commune = communes.value(0).toString();
        PageContent page;
        opening(page, from, to, commune, firm);
        QSqlQuery managements;
        // The 0 lifts the row limit and no count is asked for. The table was opened by opening()
        // and is ended below whether or not the query succeeds.
        if (runForCommune(managements, communeManagements, commune))
            installationRows(page, managements, 0, nullptr);
        page.endTable();

        // Declared inside the loop so that each commune starts from zero, which sumByArea relies
        // on.
        Decimal collectedUrban, collectedRural, landfilledUrban, landfilledRural;
        Decimal otherUrban, otherRural, fractions;
        sumByArea(QLatin1String(MixedCollected), commune, collectedUrban, collectedRural);
        sumByArea(mixedLandfilled(), commune, landfilledUrban, landfilledRural);
        sumByArea(mixedOther(), commune, otherUrban, otherRural);
        QSqlQuery fractionRows;
        // This sum is not split by area and its statement selects the mass alone, so it has its
        // own loop instead of going through sumByArea.
        if (runForCommune(fractionRows, QLatin1String(Fractions), commune)) {
            while (Sql::next(fractionRows))
                fractions += Decimal::fromVariant(fractionRows.value(0));
        }

        mixedWasteTable(page, collectedUrban.variant(), collectedRural.variant(), landfilledUrban.variant(),
                        landfilledRural.variant(), otherUrban.variant(), otherRural.variant());
        biodegradableTableHead(page, fractions.variant());
        // Four cells, as the table left open by biodegradableTableHead requires; only the first
        // holds a text.
        page.plainRow({QStringLiteral("XXXXXXXX"), QVariant(), QVariant(), QVariant()});
        page.endTable();
        biodegradableOtherTableHead(page);
        numberRow(page, 5);
        page.endTable();
        reductionLevelTable(page);
        // From here the calls come in sets of head, number row and closing. The level rows end the
        // tables of sections V and VI themselves, while section VIII needs its own endTable.
        fractionsTableHead(page);
        numberRow(page, 5);
        fractionsLevelRow(page);
        constructionTableHead(page);
        numberRow(page, 6);
        constructionLevelRow(page);
        ownersCountTable(page);
        irregularOwnersTableHead(page);
        numberRow(page, 2);
        page.endTable();
        fillingPersonTable(page, field("personFirstName"), field("personSecondName"), field("personPhone"),
                           field("personFax"), field("personEmail"));
        // The title's number is the count of pages so far plus one, so the first page is "Dokument
        // 1". The body is taken out of the page last, after every table has been closed.
        pages.append(filledIn(QStringLiteral("Dokument %1"), pages.size() + 1), page.takeBody());
    }
    return pages;
}

QList<Document::DatedRows> QuarterWaste::pageSources(const Values &values) const
{
    // The collection records of the period.
    return RegisterPeriod::rows(values);
}
