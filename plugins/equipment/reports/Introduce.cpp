/*
 * Builds the page that sums the counts and weights of `electronics` entries dated within a chosen
 * period. `entries` gives `framedPage` the fixed texts and a callback, which receives the two
 * dates and draws sections II, III and IV in turn. Each section takes the same path:
 * `equipmentTableHead` opens the table, one SQL statement groups the entries, `equipmentRow`
 * writes a line per result row, and `endTable` closes the table. The sections share only the page
 * they write to, so their order in the callback is their order in the report.
 */
#include "Introduce.h"

#include "PeriodForm.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>

namespace {

// The battery kind's name; empty for none or an unknown id.
QVariant batteryName(const QVariant &battery)
{
    // `toInt` turns a null battery into 0, so an entry without a battery kind is looked up under
    // id 0 rather than skipped.
    return Document::packagingProduct(battery.toInt()).value(QStringLiteral("name"));
}

} // namespace

Introduce::Introduce() = default;

QString Introduce::name() const
{
    return QStringLiteral("Ilość i masa wprowadzonego sprzętu");
}

Document::FormGroups Introduce::formGroups() const
{
    return PeriodForm::Period;
}

PageEntries Introduce::entries(const Values &values)
{
    const Frame frame{
        QStringLiteral("SPRAWOZDANIE O ILOŚCI I MASIE SPRZĘTU WPROWADZONEGO DO OBROTU NA "
                       "TERYTORIUM KRAJU OD %1 DO %2"),
        QString(), QStringLiteral("I. DANE WPROWADZAJĄCEGO SPRZĘT"),
        QStringLiteral("V. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    return framedPage(values, frame, [](PageContent &page, const QDate &from, const QDate &to) {
        // Group 205 is kept out of this table because `lightingSection` reports its household
        // entries by kind; without the exclusion they would appear in both II and III.
        groupSection(page, QStringLiteral("II. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA "
                                           "TERYTORIUM KRAJU SPRZĘTU PRZEZNACZONEGO DLA "
                                           "GOSPODARSTW DOMOWYCH W GRUPACH 1-4 ORAZ 6-10"),
                     QStringLiteral("target=0 AND electronicProduct_id<>205"), from, to);
        lightingSection(page, from, to);
        // Group 205 is not excluded here: section III takes target 0 alone, so lighting for other
        // users appears in this table as an ordinary group.
        groupSection(page, QStringLiteral("IV. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU NA "
                                              "TERYTORIUM KRAJU SPRZĘTU INNEGO NIŻ PRZEZNACZONY "
                                              "DLA GOSPODARSTW DOMOWYCH"),
                               QStringLiteral("target=1"), from, to);
    });
}

// The condition is pasted into the outer WHERE, so it can name only columns that the inner SELECT
// passes on; that is why `target` is listed there although it is not summed. The inner SELECT has
// already cut the entries down to the period, with both end days included.
void Introduce::groupSection(PageContent &page, const QString &title, const QString &condition,
                             const QDate &from, const QDate &to)
{
    equipmentTableHead(page, title, false);
    QSqlQuery query;
    const QString statement =
            filledIn(QStringLiteral("SELECT electronicProduct_id, battery, "
                                    "SUM(hardwareWeight) AS hardwareWeight, "
                                    "SUM(hardwareCount) AS hardwareCount, "
                                    "SUM(batteryCount) AS batteryCount, "
                                    "SUM(batteryWeight) AS batteryWeight, "
                                    "SUM(lightWeight) AS lightWeight FROM ("
                                    "SELECT electronicProduct_id, battery, hardwareWeight, hardwareCount, "
                                    "batteryCount, batteryWeight, lightWeight, target FROM electronics w "
                                    "WHERE `date` BETWEEN date('%1') AND date('%2')) WHERE "),
                     sqlDate(from), sqlDate(to))
            + condition + QStringLiteral(" GROUP BY electronicProduct_id");
    // A failed statement and an empty period both leave the table with its head and no rows;
    // `endTable` stands outside this block so that the open table is closed in either case.
    if (Sql::exec(query, statement)) {
        while (Sql::next(query)) {
            const QVariant group = query.value("electronicProduct_id");
            equipmentRow(page, productText(group), groupKinds(group),
                                 quantityText(query.value("hardwareCount"), true),
                                 quantityText(query.value("hardwareWeight"), true),
                                 batteryName(query.value("battery")),
                                 quantityText(query.value("batteryCount"), true),
                         quantityText(query.value("batteryWeight"), true), false);
        }
    }
    page.endTable();
}

void Introduce::lightingSection(PageContent &page, const QDate &from, const QDate &to)
{
    equipmentTableHead(page, QStringLiteral("III. DANE DOTYCZĄCE WPROWADZONEGO DO OBROTU "
                                                     "NA TERYTORIUM KRAJU SPRZĘTU OŚWIETLENIOWEGO "
                                                     "PRZEZNACZONEGO DLA GOSPODARSTW DOMOWYCH"),
                                      true);
    // An entry counts in full in the row of each kind it lists.
    QSqlQuery query;
    // Two different product ids meet here: `w.electronicProduct_id=205` picks the lighting
    // entries, while the grouping uses the kind ids from `electronics_products`. An entry of 10
    // pieces and 100 kg that lists two kinds adds 10 and 100 to both rows, so the rows can add up
    // to more than was entered. An entry that lists no kind has no match in the join and adds
    // nothing.
    const QString statement = filledIn(QStringLiteral(
            "SELECT wr.electronicProduct_id as electronicProduct_id, "
            "SUM(w.hardwareWeight) as hardwareWeight, SUM(w.hardwareCount) as hardwareCount, "
            "SUM(w.batteryCount) as batteryCount, SUM(w.batteryWeight) as batteryWeight, "
            "SUM(w.lightWeight) as lightWeight, w.battery FROM electronics w, "
            "electronics_products wr WHERE w.date BETWEEN date('%1') and date('%2') "
            "AND w.electronicProduct_id=205 AND w.target=0 AND wr.electronic_id=w.id "
            "GROUP BY wr.electronicProduct_id"), sqlDate(from), sqlDate(to));
    if (Sql::exec(query, statement)) {
        while (Sql::next(query)) {
            // The order differs from `groupSection`: the count moves up to the second cell and
            // `lightWeight` takes the third, matching the lighting captions.
            equipmentRow(page, productText(query.value("electronicProduct_id")),
                                 quantityText(query.value("hardwareCount"), true),
                                 quantityText(query.value("lightWeight"), true),
                                 quantityText(query.value("hardwareWeight"), true),
                                 batteryName(query.value("battery")),
                                 quantityText(query.value("batteryCount"), true),
                         quantityText(query.value("batteryWeight"), true), true);
        }
    }
    page.endTable();
}

// Either layout gives three captions before the shared equipment mass, so four columns precede the
// batteries. The widths add up to 100 in both: 16 + 3 × 14 + 3 × 14. A column added to one branch
// alone would shift the battery captions away from their values.
void Introduce::equipmentTableHead(PageContent &page, const QString &title, const bool &lighting)
{
    // The columns before the batteries' run down both caption rows.
    const auto caption = [&page](int width, const char *text) {
        page.cell(TableCell().width(width).rowSpan(2), QString::fromUtf8(text));
    };
    // The caption and the column heads head every sheet the table runs over.
    headedTable(page, ColumnCount, title);
    page.beginRow(PageContent::HeadRow);
    if (lighting) {
        caption(16, "Numer i nazwa rodzaju sprzętu oświetleniowego");
        caption(14, "Ilość sprzętu [szt]");
        caption(14, "Masa opraw oświetleniowych, w których łączna masa metali, minerałów, szkła "
                    "oraz drewna przekracza 90 % masy wyrobu [kg]");
    } else {
        caption(16, "Numer i nazwa grupy sprzętu");
        caption(14, "Numer i nazwa rodzaju sprzętu");
        caption(14, "Ilość sprzętu [szt]");
    }
    caption(14, "Masa sprzętu [kg]");
    // Spans 7 - 4 = 3 columns, exactly the three battery cells of the second caption row; the
    // columns before them already reach into that row through `rowSpan(2)`.
    page.cell(TableCell().colSpan(ColumnCount - BatteryKindColumn),
              QStringLiteral("Baterie i akumulatory stosowane na potrzeby działania sprzętu"));
    page.endRow();
    const TableCell battery = TableCell().width(14);
    page.beginRow(PageContent::HeadRow);
    page.cell(battery, QStringLiteral("Rodzaj"));
    page.cell(battery, QStringLiteral("ilość [szt]"));
    page.cell(battery, QStringLiteral("masa [kg]"));
    page.endRow();
}

// The cells go out in argument order, and since all are QVariants, a swapped pair compiles without
// complaint. The second cell is a list of kinds in the group layout but a count in the lighting
// one, hence the switch of cell style.
void Introduce::equipmentRow(PageContent &page, const QVariant &cell1, const QVariant &cell2,
                             const QVariant &cell3, const QVariant &cell4, const QVariant &cell5,
                             const QVariant &cell6, const QVariant &cell7, const bool &lighting)
{
    page.beginRow();
    page.valueCell(textCell(), cell1);
    page.valueCell(lighting ? valueCell() : textCell(), cell2);
    page.valueCell(valueCell(), cell3);
    page.valueCell(valueCell(), cell4);
    page.valueCell(textCell(), cell5);
    page.valueCell(valueCell(), cell6);
    page.valueCell(valueCell(), cell7);
    page.endRow();
}
