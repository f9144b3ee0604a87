/*
 * Builds one page per landfill listing the wastes placed there in a period and the fees due for
 * them. entries turns the form values into an SQL condition, and stagePlacements copies the
 * matching placements, with their rates, into the temporary table t__dumping_ground_waste. The
 * places, fee tables and commune table of each page then read that table by landfill id, so
 * staging has to succeed before any of them runs. Both kinds of fee table take their figures from
 * feeFigures, which keeps the arithmetic the same in each. A placement without a rate turns its
 * own fee and the totals that include it into a text instead of an amount.
 */
#include "DumpingGroundWaste.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "Paragraph.h"
#include "storagebalance/CompanyHolder.h"

#include "CellRow.h"
#include "DatedSource.h"
#include "Message.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "PrintedSum.h"
#include "Sql.h"
#include "TableCell.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include "RegisterKinds.h"

namespace {

// The placement records that count, of every landfill: no templates, disposal
// or storage by a landfill method, within the period. They are found along
// the index of their method (the landfill methods are a few of every kind's
// managements), not along the index of the day of placement (which tells
// whether the period holds any); stagePlacements() orders them as the
// register gives them.
QString placements()
{
    // The unary plus before a column keeps SQLite from using an index on it, which steers the
    // search to the method's index. The aliases p and g are those of the FROM clause in
    // stagePlacements, %1 and %2 take the period's first and last day, both included, and the
    // closing space lets entries append its "AND waste_id IN(...)" condition.
    return QStringLiteral(
        "ifnull(p.template,0)=0 and g.industrialWaste_id=p.id and (+g.industrialWasteManagementType_id=")
                + sqlId(Register::ManagementType::Disposal)
                + QStringLiteral(" or "
        "+g.industrialWasteManagementType_id=")
                + sqlId(Register::ManagementType::Storage)
                + QStringLiteral(") and g.neutralizationMethod_id in (select id from "
        "neutralization_methods where dump=1) and +g.recoveryDate between date('%1') and date('%2') ");
}

using Align = TableCell::Align;

// A shaded head cell of the width and caption.
std::pair<TableCell, QVariant> grey(int width, const char *caption)
{
    // Captions are decoded as UTF-8 because some of them hold Polish letters.
    return {TableCell().width(width).shaded(), QString::fromUtf8(caption)};
}

// The cell of a number, a code or a period, centred.
TableCell centred()
{
    return TableCell().alignText(Align::Center);
}

// The cell of a mass, a rate or a fee.
TableCell rightAligned()
{
    return TableCell().alignText(Align::Right);
}

// The cells of a place of environment use: its number, address, commune
// and district, each over the rows given.
void placeCells(PageContent &page, int number, const QString &address, const QString &commune,
                const QString &district, int rows = 0)
{
    // With rows left at 0 no row span is set. The cell is shared by the address, commune and
    // district, so what is set here applies to all three.
    TableCell cell = TableCell();
    if (rows > 0)
        cell.rowSpan(rows);
    // A copy, so that centring the number does not centre the three cells that follow.
    TableCell numberCell = cell;
    page.cell(numberCell.alignText(Align::Center), QString::number(number));
    page.cell(cell, address);
    page.cell(cell, commune);
    page.cell(cell, district);
}

// What a fee cell or a total prints when a rate is missing.
const char *const NoRate = "brak stawki";
const char *const NotComputed = "nie obliczono";

// True when the grouped row has no rate: the database holds none for its
// waste in the year of its placement.
bool unpriced(const QSqlQuery &row)
{
    // Only NULL counts as missing; a stored rate of 0 is a rate and gives a computed fee of 0.
    return row.value(QStringLiteral("price")).isNull();
}

// What the list says when some of its placements have no rate: the years
// for which the database holds no rate at all, and that their fees were not
// computed.
QString missingRatesText(const QStringList &years)
{
    // One year gives "za rok 2020", several give "za lata 2019, 2020". The list is empty when
    // rates are missing only for some wastes of a year that has rates for others, and then the
    // general wording is used.
    QString text;
    if (years.size() == 1)
        text = QStringLiteral("Baza danych nie zawiera stawek opłat za składowanie odpadów za rok %1. ")
                       .arg(years.first());
    else if (!years.isEmpty())
        text = QStringLiteral("Baza danych nie zawiera stawek opłat za składowanie odpadów za lata %1. ")
                       .arg(years.join(QStringLiteral(", ")));
    else
        text = QStringLiteral("Baza danych nie zawiera stawek opłat za składowanie niektórych odpadów "
                              "za rok ich umieszczenia na składowisku. ");
    return text + QStringLiteral("Opłat za odpady bez stawki („brak stawki”) nie obliczono.");
}

// The years of the working table's placements without a rate, each with
// whether the database holds no rate at all for it: every year once, so
// that the rates are searched once per year, not once per placement.
QHash<QString, bool> yearsWithoutAnyRate()
{
    // The value is true when no waste at all has a rate for that year, false when only some lack
    // one. If the query fails the hash stays empty, missingRates then finds no such year, and the
    // page falls back to the general wording.
    QHash<QString, bool> years;
    QSqlQuery missing;
    if (Sql::exec(missing, QStringLiteral("SELECT placed, NOT EXISTS (SELECT 1 FROM waste_prices w WHERE "
                                          "w.year=placed AND w.price IS NOT NULL) FROM (SELECT DISTINCT "
                                          "strftime('%Y', t.date) AS placed FROM t__dumping_ground_waste t WHERE "
                                          "t.price IS NULL)"))) {
        while (Sql::next(missing))
            years.insert(missing.value(0).toString(), missing.value(1).toBool());
    }
    return years;
}

// The figures of a grouped row's fee as the row prints them: the mass with
// every decimal it has (Document::factor), the rate in złoty and grosze,
// the water content with every decimal it has, and the coefficient of that
// water content, which counts only for wastes whose catalogue index is 1.
struct FeeFigures
{
    // Worked example: a mass of 10, a rate of 100 and a water content of 80 for a waste of index 1
    // give a coefficient of 0.32 and a fee of 10 * 100 * 0.32 = 320. Without the coefficient the
    // fee would be 1000.
    Decimal mass;
    Decimal rate;
    Decimal water;
    // Keeps an unrecorded water content, which prints an empty cell, apart from a recorded 0,
    // which prints as a figure.
    bool hasWater = false;
    Decimal coefficient;
    // While this is false the coefficient is not used: the fee is mass times rate and the
    // coefficient's cell stays empty.
    bool hasCoefficient = false;

    // The fee: the product of the printed figures, rounded to the grosz
    // once, where it prints.
    Decimal fee() const { return hasCoefficient ? mass * rate * coefficient : mass * rate; }
};

// The row must have columns named weight, price, water and index, so a grouped query that feeds
// this function has to select all four under these names. Whether a rate exists is not recorded
// here; callers ask unpriced about the same row.
FeeFigures feeFigures(const QSqlQuery &row)
{
    FeeFigures figures;
    figures.mass = Document::factor(Decimal::fromVariant(row.value(QStringLiteral("weight"))));
    // The rate is rounded before it is multiplied, so that a reader can recompute the fee from the
    // page: 74.256 becomes 74.26, and a mass of 10 costs 742.60, not 742.56.
    figures.rate = Decimal::fromVariant(row.value(QStringLiteral("price"))).rounded(2);
    const QVariant water = row.value(QStringLiteral("water"));
    figures.hasWater = !water.isNull();
    figures.water = Document::factor(Decimal::fromVariant(water), 2);
    // Both conditions are needed: a water content on a waste of another index is printed but
    // leaves the fee alone.
    figures.hasCoefficient = figures.hasWater && row.value(QStringLiteral("index")).toInt() == 1;
    // The coefficient is worked out from the water content already brought to its printed form,
    // not from the raw value, so the two printed cells agree.
    if (figures.hasCoefficient)
        figures.coefficient = Document::factor(DumpingGroundWaste::hydration(figures.water), 2);
    return figures;
}

} // namespace

QString DumpingGroundWaste::name() const
{
    return QStringLiteral("Wykaz odpadów umieszczonych na składowisku");
}

Document::FormGroups DumpingGroundWaste::formGroups() const
{
    return WasteForm::Period;
}

// A float front for hydration, so both use the same bands: 80 gives 0.32 here too, within the
// precision of a float.
float DumpingGroundWaste::hydrationFactor(float water)
{
    return float(hydration(Decimal::fromDouble(double(water))).toDouble());
}

// The result is the dry share of the waste times the multiplier of its band. For 80 the first
// bound not above it is 80 itself, with 1.6, so the result is 20 % * 1.6 = 0.32. For 50 no band
// applies and the result is 50 % * 1 = 0.5.
Decimal DumpingGroundWaste::hydration(const Decimal &water)
{
    // The bands from the wettest down: their lower bounds and multipliers.
    static const std::pair<int, const char *> Bands[] = {
        {92, "2.4"}, {88, "2"}, {84, "1.8"}, {80, "1.6"}, {75, "1.4"}, {70, "1.2"}, {60, "1.1"}};
    // The multiplier for a water content below the lowest bound, 60.
    Decimal k = Decimal::fromInteger(1);
    // The first band that fits ends the search, so the bounds must stay in descending order; with
    // 60 at the front, a content of 95 would get 1.1 instead of 2.4.
    for (const auto &[bound, multiplier] : Bands) {
        // Not below the bound means the bound itself belongs to its band: 80 takes 1.6, while 79.9
        // falls through to 1.4.
        if (!(water < Decimal::fromInteger(bound))) {
            // The multipliers are kept as text so that they become decimals as written, without
            // passing through a binary fraction.
            k = Decimal::fromVariant(QString::fromLatin1(multiplier));
            break;
        }
    }
    return (Decimal::fromInteger(100) - water).percent() * k;
}

// Prints the holder on the left and the places on the right of a six-column table. The three lists
// run in parallel, entry k of each describing place k, and must be equally long, since they are
// consumed together while only the addresses are tested for being empty.
void DumpingGroundWaste::environmentUsePlacesTable(PageContent &page, const QVariant &from, const QVariant &to,
                                                   const QVariant &regon, const QVariant &phone,
                                                   const QVariant &name, const QVariant &address,
                                                   QStringList addresses, QStringList communes,
                                                   QStringList districts)
{
    // Without places one blank entry is added, so the takeFirst calls below have something to take
    // and the form still shows a place numbered 1.
    if (addresses.isEmpty()) {
        addresses.append(QString());
        communes.append(QString());
        districts.append(QString());
    }
    // Four columns have this width: Regon, phone, commune and district. With 6 for the number and
    // 22 for the address, the six columns make up 100.
    const TableCell labelled = TableCell().width(18);
    page.beginTable();
    page.beginRow();
    page.cell(TableCell::label().colSpan(4).boldText(), QStringLiteral("ODPADY UMIESZCZONE NA SKŁADOWISKU"));
    page.beginCell(TableCell().colSpan(2));
    page.cellParagraph(TableCell(), QStringLiteral("półrocze/rok"));
    page.cellParagraph(TableCell(), filledIn(QStringLiteral("%1 %2"), from, to));
    page.endCell();
    page.endRow();
    // The first cell covers two columns and two rows, which is why the row after it writes only
    // the four captions of the place columns.
    CellRow::write(page, {{TableCell().colSpan(2).rowSpan(2), QStringLiteral("Podmiot korzystający ze środowiska")},
                          {TableCell().colSpan(4), QStringLiteral("Miejsce/miejsca korzystania ze środowiska")}});
    CellRow::write(page, {{TableCell().width(6).alignText(Align::Center), QStringLiteral("Lp")},
                          {TableCell().width(22), QStringLiteral("Adres")},
                          {labelled, QStringLiteral("Gmina")},
                          {labelled, QStringLiteral("Powiat")}});
    // The first place shares its row with the Regon and phone. From here on the lists hold only
    // the further places, so an empty list means there was just one.
    const QString first = addresses.takeFirst(), firstCommune = communes.takeFirst(),
                  firstDistrict = districts.takeFirst();
    page.beginRow();
    page.captionedCell(labelled, QStringLiteral("Regon"), regon);
    page.captionedCell(labelled, QStringLiteral("Telefon / Fax"), phone);
    // A single place stretches over two rows to stand beside the holder's name and address as
    // well; otherwise each place has a row of its own.
    placeCells(page, 1, first, firstCommune, firstDistrict, addresses.isEmpty() ? 2 : 1);
    page.endRow();
    // The holder's name and address run down beside the further places,
    // the second on their row.
    const TableCell holder = TableCell().rowSpan(qMax(1, int(addresses.size())));
    // Called once per table, either on a row of its own or on the row of the second place. With
    // three places the lists still hold two entries here, so these cells span the two rows of
    // places 2 and 3.
    const auto holderCells = [&]() {
        page.captionedCell(holder, QStringLiteral("Nazwa"), name);
        page.captionedCell(holder, QStringLiteral("Adres"), address);
    };
    // The row has only the holder's two cells, because the single place's cells reach down into it
    // from the row above.
    if (addresses.isEmpty()) {
        page.beginRow();
        holderCells();
        page.endRow();
    }
    // Numbering goes on from the first place. Only row 2 writes the holder's cells; repeating them
    // on later rows would add cells to columns their row span already fills.
    for (int number = 2; !addresses.isEmpty(); ++number) {
        page.beginRow();
        if (number == 2)
            holderCells();
        placeCells(page, number, addresses.takeFirst(), communes.takeFirst(), districts.takeFirst());
        page.endRow();
    }
    page.endTable();
}

// Leaves the table open for landfillDecisionsRow; decisionsTable ends it after the last row.
void DumpingGroundWaste::landfillDecisionsTableHead(PageContent &page)
{
    const TableCell quarter = TableCell().width(25);
    page.beginTable();
    page.cellRow(TableCell::label().colSpan(4), QStringLiteral("UMIESZCZENIE ODPADÓW NA SKŁADOWISKU"));
    CellRow::write(page, {{TableCell().colSpan(2), QStringLiteral("Decyzja zatwierdzająca instrukcję eksploatacji "
                                                                  "składowiska")},
                          {TableCell().colSpan(2),
                           QStringLiteral("Zezwolenie na prowadzenie działalności w zakresie odzysku lub "
                                          "unieszkodliwiania odpadów/ pozwolenie zintegrowane/inna decyzja w "
                                          "zakresie gospodarki odpadami")}});
    CellRow::write(page, {{quarter, QStringLiteral("Nr i data wydania oraz organ, który wydał")},
                          {quarter, QStringLiteral("Termin obowiązywania")},
                          {quarter, QStringLiteral("Nr i data wydania oraz organ, który wydał")},
                          {quarter, QStringLiteral("Termin obowiązywania")}});
}

// The left pair is a decision of the landfill and the right pair a permit. The two are unrelated
// records that merely share a row, and either pair may be empty.
void DumpingGroundWaste::landfillDecisionsRow(PageContent &page, const QVariant &decision,
                                              const QVariant &decisionPeriod, const QVariant &permit,
                                              const QVariant &permitPeriod)
{
    CellRow::write(page, {{TableCell(), decision}, {centred(), decisionPeriod}, {TableCell(), permit},
                          {centred(), permitPeriod}});
}

// Opens a table that feeTotalRow ends, so every call needs its total row even when there are no
// wastes. The nine widths add up to 100; a change to one has to be made up in another.
void DumpingGroundWaste::feeTableHead(PageContent &page, const QString &title)
{
    page.paragraph(Paragraph(), QString());
    page.paragraph(Paragraph().heading(2), title);
    page.beginTable();
    CellRow::write(page,
                   {{TableCell().width(6).shaded().alignText(Align::Center), QStringLiteral("Lp.")},
                    grey(9, "Kod odpadów"), grey(23, "Rodzaj odpadów"), grey(10, "Masa [Mg]"),
                    grey(10, "Stan uwodnienia [%]"), grey(12, "Współczynnik"), grey(9, "Liczba dób"),
                    grey(11, "Jednostkowa stawka opłaty [zł/Mg]"), grey(10, "Wysokość opłaty [zł]")},
                   PageContent::HeadRow);
}

// Writes the values as they come: units, empty cells and the texts for a missing rate are chosen
// by the caller. The order of the cells must follow the captions of feeTableHead.
void DumpingGroundWaste::feeRow(PageContent &page, const QVariant &number, const QVariant &code,
                                const QVariant &wasteName, const QVariant &mass, const QVariant &water,
                                const QVariant &coefficient, const QVariant &days, const QVariant &rate,
                                const QVariant &fee)
{
    const TableCell right = rightAligned();
    CellRow::write(page, {{centred(), number}, {centred(), code}, {TableCell(), wasteName}, {right, mass},
                          {right, water}, {right, coefficient}, {right, days}, {right, rate}, {right, fee}});
}

// The type of the total decides the unit: a number gets " zł" after it, a string such as "nie
// obliczono" does not. The call also ends the table begun by feeTableHead.
void DumpingGroundWaste::feeTotalRow(PageContent &page, const QVariant &total)
{
    // An amount in złoty; a text (a total that could not be computed) as it stands.
    const QString amount = total.typeId() == QMetaType::QString ? valueText(total) : valueText(total) + QStringLiteral(" zł");
    // The caption spans eight of the nine columns, leaving the last, the fee column, for the
    // total.
    CellRow::write(page, {{TableCell().colSpan(8), QStringLiteral("Wysokość opłaty ogółem [zł]")},
                          {rightAligned(), amount}});
    page.endTable();
}

// Leaves the table open for communeFeeRow; communeFeeTotalRow ends it.
void DumpingGroundWaste::communeFeeTableHead(PageContent &page)
{
    page.beginTable();
    CellRow::write(page, {grey(8, "Lp"), grey(52, "Gmina"),
                          grey(40, "Suma opłat za składowanie odpadów w poszczególnych gminach [zł]")});
}

void DumpingGroundWaste::communeFeeRow(PageContent &page, const QVariant &number, const QVariant &commune,
                                       const QVariant &sum)
{
    CellRow::write(page, {{centred(), number}, {TableCell(), commune}, {rightAligned(), sum}});
}

// Unlike feeTotalRow it adds no unit to the amount, since the column's caption already names
// złoty. It also ends the table.
void DumpingGroundWaste::communeFeeTotalRow(PageContent &page, const QVariant &total)
{
    CellRow::write(page, {{TableCell().colSpan(2), QStringLiteral("Wysokość opłaty ogółem [zł]")},
                          {rightAligned(), total}});
    page.endTable();
}

void DumpingGroundWaste::feeListSignatures(PageContent &page)
{
    const QString dots(57, QLatin1Char('.'));
    const TableCell half = TableCell().width(50).alignText(Align::Center);
    page.paragraph(Paragraph(), QString());
    page.paragraph(Paragraph(), QString());
    page.beginTable(0, 0);
    CellRow::write(page, {{half, dots}, {half, dots}});
    CellRow::write(page, {{centred(), QStringLiteral("(data)")},
                          {centred(), QStringLiteral("(podpis osoby wypełniającej)")}});
    page.endTable();
}

PageEntries DumpingGroundWaste::entries(const Values &values)
{
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);
    // The ISO form is what SQLite's date() reads, and it sorts as text in the order of the days.
    const QString start = from.toString(QStringLiteral("yyyy-MM-dd"));
    const QString end = to.toString(QStringLiteral("yyyy-MM-dd"));
    const QList<int> wastes = ParameterKeys::idsOf(values, ParameterKeys::Wastes);
    // No chosen wastes means no condition, so the list then covers every waste rather than none.
    const QString filter
            = wastes.isEmpty() ? QString() : filledIn(QStringLiteral("AND waste_id IN(%1) "), Sql::idList(wastes));
    const QSqlRecord holder = Document::company();
    const QString holderAddress = CompanyHolder::address(holder);

    PageEntries pages;
    // The placements of every landfill are read from the register once; each
    // page reads its own from the working table.
    if (!stagePlacements(filledIn(placements(), start, end) + filter))
        return pages;
    // Looked up once for all landfills; each page only picks its own years from it.
    const QHash<QString, bool> yearsWithoutAny = yearsWithoutAnyRate();
    // The years without any rate, and whether any placement had no rate, over all pages.
    QStringList yearsWithoutRates;
    // Kept apart from the list of years, which can stay empty although some placements have no
    // rate.
    bool anyUnpriced = false;
    QSqlQuery landfills;
    // A landfill gets a page only if at least one of its placements has both a mass and a waste.
    // Id 0 stands for placements that name no landfill, as stagePlacements stores them, and they
    // share one page.
    if (!Sql::exec(landfills, QStringLiteral("SELECT DISTINCT landfill FROM t__dumping_ground_waste WHERE weight IS "
                                             "NOT NULL AND waste_id IS NOT NULL ORDER BY 1")))
        return pages;
    while (Sql::next(landfills)) {
        const int landfill = landfills.value(0).toInt();

        // Placements without a rate: their fees are not computed, and the
        // page says for which years the database holds no rate at all.
        QStringList pageYears;
        // Fills pageYears as well as returning whether this page has unpriced placements at all.
        const bool pageUnpriced = missingRates(landfill, yearsWithoutAny, pageYears);
        anyUnpriced = anyUnpriced || pageUnpriced;
        // Each year is named once in the closing message, in the order the pages bring it up: 2021
        // from the first page, then 2020 and 2021 from the second, give "2021, 2020".
        for (const QString &year : std::as_const(pageYears)) {
            if (!yearsWithoutRates.contains(year))
                yearsWithoutRates.append(year);
        }

        // A fresh page for every landfill. The calls below write into it in the order in which the
        // parts print.
        PageContent page;
        page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                       QStringLiteral("Wykaz zawierający informacje o umieszczonych odpadach na składowisku"));
        if (pageUnpriced)
            page.paragraph(Paragraph().bold(), missingRatesText(pageYears));
        usePlaces(page, from, to, holder, holderAddress, landfill);
        page.paragraph(Paragraph(), QString());
        decisionsTable(page, landfill, start, end);
        feeTables(page, landfill);
        communeFeeTable(page, landfill);
        feeListSignatures(page);
        // The size is taken before the page is added, so the first page is titled "Dokument 1".
        pages.append(filledIn(QStringLiteral("Dokument %1"), pages.size() + 1), page.takeBody());
    }
    // One message after all pages are built, rather than one for each landfill.
    if (anyUnpriced) {
        Message::warning(nullptr, missingRatesText(yearsWithoutRates)
                                          + QStringLiteral(" Stawki można uzupełnić w katalogu "
                                                           "„Stawki za składowanie odpadów”."));
    }
    return pages;
}

// Takes the WHERE condition and runs four steps, each only if the one before succeeded: renew the
// table, insert, index, set the rates. The insert leaves price out, so it is NULL until the last
// step looks up the waste's rate for the year of its placement, and it stays NULL where none is
// found; that NULL is what the other methods take for a missing rate. Because g.id is among the
// selected columns, DISTINCT does not merge two equal placements.
bool DumpingGroundWaste::stagePlacements(const QString &placements)
{
    // A row per placement, in the order the register gives them, of their
    // kind and then entered: a page's sums add its rows in that order.
    return renewTable(QStringLiteral("t__dumping_ground_waste"),
                      QStringLiteral("CREATE TEMP TABLE t__dumping_ground_waste ('waste_id' INTEGER,'weight' REAL,"
                                     "'weight2' REAL,'water' REAL,'price' REAL,'nonselective' INTEGER,"
                                     "'recoveryPlace' INTEGER,'date' DATE,'iwm_id' INTEGER,'dryWeight' REAL,"
                                     "'landfill' INTEGER)"))
            && execute(QStringLiteral("INSERT INTO t__dumping_ground_waste(`waste_id`,`weight`,`weight2`,`water`,"
                                      "`nonselective`,`date`,`recoveryPlace`,`iwm_id`, `dryWeight`,`landfill`)"
                                      "SELECT distinct p.waste_id, g.weight, p.originDumping, p.water, "
                                      "CAST(nonselective AS int), recoveryDate,recoveryPlace,g.id, g.dryWeight, "
                                      "ifnull(g.dumpingGround_id,0) FROM industrial_wastes p, "
                                      "industrial_waste_managements g WHERE ")
                       + placements + QStringLiteral(" ORDER BY g.industrialWasteManagementType_id, g.id"))
            // A working table renamed aside may still hold the index's name:
            // the pages are then read without it, alike.
            && execute(QStringLiteral("CREATE INDEX IF NOT EXISTS temp.i__t__dumping_ground_waste__landfill ON "
                                      "t__dumping_ground_waste (landfill)"))
            && execute(QStringLiteral("UPDATE t__dumping_ground_waste SET price=(SELECT w.price FROM waste_prices w "
                                      "WHERE w.waste_id=t__dumping_ground_waste.waste_id AND "
                                      "w.year=strftime('%Y', date))"));
}

// The result and the list answer different questions. If the year 2020 has rates, but not for this
// landfill's waste, the result is true and nothing is appended. The list is added to, not cleared,
// so the caller passes an empty one.
bool DumpingGroundWaste::missingRates(int landfill, const QHash<QString, bool> &yearsWithoutAny,
                                      QStringList &yearsWithoutRates)
{
    bool unpricedRows = false;
    QSqlQuery missing;
    if (Sql::exec(missing, filledIn(QStringLiteral("SELECT DISTINCT strftime('%Y', date) FROM t__dumping_ground_waste "
                                                   "WHERE landfill=%1 AND price IS NULL ORDER BY 1"),
                                    landfill))) {
        while (Sql::next(missing)) {
            unpricedRows = true;
            const QString year = missing.value(0).toString();
            // A year absent from the hash reads as false and is not named.
            if (yearsWithoutAny.value(year))
                yearsWithoutRates.append(year);
        }
    }
    return unpricedRows;
}

// Collects the places where this landfill's placements with a mass were made, each distinct
// address once, sorted by district, commune and address. The lists are filled in step, as
// environmentUsePlacesTable requires, and may be empty.
void DumpingGroundWaste::usePlaces(PageContent &page, const QDate &from, const QDate &to,
                                   const QSqlRecord &holder, const QString &holderAddress, int landfill) const
{
    QStringList addresses, communes, districts;
    QSqlQuery places;
    if (Sql::exec(places, filledIn(QStringLiteral("SELECT DISTINCT m.address, m.commune, m.district FROM "
                                                  "t__dumping_ground_waste t, places m WHERE t.landfill=%1 AND t.weight IS "
                                                  "NOT NULL AND t.recoveryPlace=m.id AND m.id<>0 ORDER BY m.district, "
                                                  "m.commune, m.address"),
                                   landfill))) {
        while (Sql::next(places)) {
            addresses.append(places.value(0).toString());
            communes.append(places.value(1).toString());
            districts.append(places.value(2).toString());
        }
    }
    environmentUsePlacesTable(page, from, to, holder.value(QStringLiteral("baseRegon")),
                              holder.value(QStringLiteral("basePhone")), holder.value(QStringLiteral("baseName")),
                              holderAddress, addresses, communes, districts);
}

// Reads two independent lists and prints them side by side: the decisions of this landfill, and
// the permits marked ownerPermission, which are not tied to a landfill and so repeat on every
// page.
void DumpingGroundWaste::decisionsTable(PageContent &page, int landfill, const QString &start, const QString &end) const
{
    QStringList decisions, decisionPeriods, permits, permitPeriods;
    QSqlQuery decision;
    // Keeps decisions whose term overlaps the period. Both comparisons are strict, so for a period
    // from 2023-01-01 one that ends on that very day is left out, as is one that begins on the
    // period's last day.
    if (Sql::exec(decision, filledIn(QStringLiteral("select * from dumping_ground_decisions where dumpingGround_id=%1 "
                                                    "and dateB>date('%2') and dateA< date('%3')"),
                                     landfill, start, end))) {
        while (Sql::next(decision)) {
            // All values at once, so that a "%2" in a record's text stays as it is.
            decisions.append(QStringLiteral("%1 z dnia %3\n%2")
                                     .arg(valueText(decision.value(QStringLiteral("aboutA"))),
                                          valueText(decision.value(QStringLiteral("publisherA"))),
                                          dateText(decision.value(QStringLiteral("dateC")))));
            decisionPeriods.append(filledIn(QStringLiteral("%1 - %2"), dateText(decision.value(QStringLiteral("dateA"))),
                                            dateText(decision.value(QStringLiteral("dateB")))));
        }
    }
    QSqlQuery permit;
    // The same strict overlap as for the decisions, on the permit's own dates.
    if (Sql::exec(permit, filledIn(QStringLiteral("select * from permissions where ownerPermission=1 and "
                                                  "dateTo>date('%1') and dateFrom< date('%2')"),
                                   start, end))) {
        while (Sql::next(permit)) {
            permits.append(QStringLiteral("%1\n%2").arg(valueText(permit.value(QStringLiteral("aboutDecision"))),
                                                        valueText(permit.value(QStringLiteral("publisherName")))));
            permitPeriods.append(filledIn(QStringLiteral("%1 - %2"), dateText(permit.value(QStringLiteral("dateFrom"))),
                                          dateText(permit.value(QStringLiteral("dateTo")))));
        }
    }

    landfillDecisionsTableHead(page);
    // value(i) gives an empty text once the permits run out, where at(i) would read past the end
    // of the list.
    for (int i = 0; i < decisions.size(); ++i)
        landfillDecisionsRow(page, decisions.at(i), decisionPeriods.at(i), permits.value(i), permitPeriods.value(i));
    // Prints the permits left over: with two decisions and three permits, the third goes on a row
    // whose left half is blank. With no more permits than decisions the loop does not run.
    for (int i = decisions.size(); i < permits.size(); ++i)
        landfillDecisionsRow(page, QString(), QString(), permits.at(i), permitPeriods.at(i));
    page.endTable();
}

// Writes the selective table and then the nonselective one, each with its own numbering and total,
// even when it has no rows.
void DumpingGroundWaste::feeTables(PageContent &page, int landfill) const
{
    for (const int nonselective : {0, 1}) {
        feeTableHead(page, nonselective ? QStringLiteral("Odpady składowane nieselektywnie")
                                            : QStringLiteral("Odpady składowane selektywnie"));
        // The total of the fees as their rows print them.
        PrintedSum total;
        // A single unpriced row clears this, because a sum that leaves out a fee would pass for
        // the whole amount.
        bool totalComplete = true;
        int number = 1;
        QSqlQuery fees;
        // A row stands for one waste at one water content and one rate, since the coefficient and
        // the fee hold only for such a group; a waste placed in two years with different rates
        // takes two rows. A placement with no nonselective mark counts as selective.
        if (Sql::exec(fees, filledIn(QStringLiteral("SELECT SUM(t.weight) as weight, SUM(t.weight2) as weight2, "
                                                    "t.price, w.code, w.name, t.water, `index` FROM "
                                                    "t__dumping_ground_waste t,wastes w WHERE t.landfill=%1 AND "
                                                    "w.id=t.waste_id AND ifnull(t.nonselective,0)=%2 GROUP BY t.waste_id, "
                                                    "t.water, price ORDER BY t.waste_id ASC"),
                                     landfill, nonselective))) {
            while (Sql::next(fees)) {
                const bool priced = !unpriced(fees);
                const FeeFigures figures = feeFigures(fees);
                // The fee is added even for an unpriced row; that does no harm to the printed
                // total, which is then replaced by a text. Summing the fees as printed keeps the
                // column consistent: two fees of 1.004 print as 1.00 each and total 2.00, not
                // 2.01.
                const Decimal rowFee = total.add(figures.fee());
                totalComplete = totalComplete && priced;
                // The sum is NULL only if no placement in the group has a mass; the cell then
                // stays empty instead of showing a figure.
                const bool massPrinted = !fees.value(QStringLiteral("weight")).isNull();
                // The number of days is passed as an empty text, so that column prints blank.
                feeRow(page, number++, fees.value(QStringLiteral("code")), fees.value(QStringLiteral("name")),
                       massPrinted ? factorText(figures.mass) : QString(),
                       figures.hasWater ? factorText(figures.water, 2) : QString(),
                       figures.hasCoefficient ? factorText(figures.coefficient, 2) : QString(), QString(),
                       priced ? filledIn(QStringLiteral("%1 zł"), figures.rate.variant()) : QString::fromUtf8(NoRate),
                       priced ? filledIn(QStringLiteral("%1 zł"), rowFee.variant()) : QString::fromUtf8(NotComputed));
            }
        }
        feeTotalRow(page, totalComplete ? total.value().variant() : QVariant(QString::fromUtf8(NotComputed)));
        // The break separates the two tables; after the second one the page simply runs on to the
        // commune table.
        if (!nonselective)
            page.pageBreak();
    }
    page.paragraph(Paragraph(), QString());
}

// Works in two passes. The first computes the fee of each group of waste, water content, rate and
// place and adds it to its place; the second lists the places with their communes. The fee cannot
// be taken from one sum of masses per place, because rates and coefficients differ between its
// groups.
void DumpingGroundWaste::communeFeeTable(PageContent &page, int landfill) const
{
    // Every place is credited with the fees of its own placements.
    QHash<int, Decimal> placeFees;
    // Places with at least one unpriced group; their sums print as a text.
    QSet<int> unpricedPlaces;
    QSqlQuery split;
    if (Sql::exec(split, filledIn(QStringLiteral("SELECT SUM(t.weight) as weight, t.price, t.water, `index`, "
                                                 "t.recoveryPlace FROM t__dumping_ground_waste t,wastes w WHERE "
                                                 "t.landfill=%1 AND w.id=t.waste_id AND ifnull(t.nonselective,0) IN (0,1) "
                                                 "GROUP BY t.waste_id, t.water, price, t.recoveryPlace"),
                                  landfill))) {
        while (Sql::next(split)) {
            const int place = split.value(QStringLiteral("recoveryPlace")).toInt();
            // The first use of a place inserts a default Decimal, to which its fees are then added
            // without rounding; the rounding waits until the place's sum prints.
            placeFees[place] += feeFigures(split).fee();
            if (unpriced(split))
                unpricedPlaces.insert(place);
        }
    }
    communeFeeTableHead(page);
    PrintedSum grandTotal;
    bool grandTotalComplete = true;
    int number = 1;
    QSqlQuery sums;
    if (Sql::exec(sums, filledIn(QStringLiteral("SELECT r.commune, t.recoveryPlace FROM t__dumping_ground_waste t,places r "
                                                "WHERE t.landfill=%1 AND r.id=t.recoveryPlace GROUP BY recoveryPlace "),
                                 landfill))) {
        while (Sql::next(sums)) {
            const int place = sums.value(1).toInt();
            // A place without an entry in placeFees reads as a default Decimal, and the lookup
            // adds nothing to the hash.
            const Decimal sum = grandTotal.add(placeFees.value(place));
            const bool complete = !unpricedPlaces.contains(place);
            // Once a place is incomplete this stays false, whatever the places after it bring.
            grandTotalComplete = grandTotalComplete && complete;
            communeFeeRow(page, number++, sums.value(0),
                          complete ? sum.variant() : QVariant(QString::fromUtf8(NotComputed)));
        }
    }
    // The same rule as in feeTables: an amount only if every sum listed above it is complete.
    communeFeeTotalRow(page, grandTotalComplete ? grandTotal.value().variant()
                                                : QVariant(QString::fromUtf8(NotComputed)));
}

// The column must stay the one that placements() bounds the period by, or the days reported here
// would not match the placements on the pages.
QList<Document::DatedRows> DumpingGroundWaste::pageSources(const Values &values) const
{
    // The placements of the period, by their day of placement.
    return DatedSource::of(values, QStringLiteral("industrial_waste_managements"), QStringLiteral("recoveryDate"));
}
