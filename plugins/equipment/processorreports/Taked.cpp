/*
 * Builds the report on waste equipment taken in and processed in a period. entries() gives
 * framedPage() a callback that adds section II through equipmentSection() and sections III to V
 * through wasteSection(), once per operation type. Both follow the same path: a head method opens
 * the table, a query gives one row per group or waste, and the table is closed. The queries are
 * built by static methods from the dates alone, and no results are kept between reports.
 */
#include "Taked.h"

#include "PeriodForm.h"
#include "Sql.h"
#include "TableCell.h"
#include "frame/EquipmentOperations.h"

#include <QSqlQuery>

Taked::Taked() = default;

QString Taked::name() const
{
    return QStringLiteral("Przetworzony zużyty sprzęt");
}

Document::FormGroups Taked::formGroups() const
{
    return PeriodForm::Period;
}

PageEntries Taked::entries(const Values &values)
{
    // The section numbers are part of the texts. The person's section is VI because the callback
    // adds sections II to V, so a section added or removed there means renumbering here as well.
    const Frame frame{ QStringLiteral("SPRAWOZDANIE O PRZETWORZONYM ZUŻYTYM SPRZĘCIE OD %1 DO %2"),
                       QString(), QStringLiteral("I. DANE PROWADZĄCEGO ZAKŁAD PRZETWARZANIA"),
                       QStringLiteral("VI. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE") };
    return framedPage(values, frame, [](PageContent &page, const QDate &from, const QDate &to) {
        // Sections III to V read the waste operation types 7 to 9 (the
        // acceptances for recycling, other recovery and disposal), as this
        // report always has.
        equipmentSection(page, from, to);
        wasteSection(page, QStringLiteral("III. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z "
                                              "PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
                                              "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE RECYKLINGU"),
                               7, from, to);
        wasteSection(page, QStringLiteral("IV. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z "
                                              "PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
                                              "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE INNYCH NIŻ "
                                              "RECYKLING PROCESÓW ODZYSKU"),
                               8, from, to);
        wasteSection(page, QStringLiteral("V. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z "
                                              "PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
                                              "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE "
                                              "UNIESZKODLIWIANIA ODPADÓW"),
                               9, from, to);
    });
}

void Taked::equipmentSection(PageContent &page, const QDate &from, const QDate &to)
{
    processedEquipmentTableHead(page);
    // The kinds of all groups are read once, before the rows, so the loop looks them up without
    // running a further statement for each group.
    const QHash<qint64, QString> kinds = processedKinds(from, to);
    QSqlQuery query;
    // A failed statement leaves the table with its head and no rows; it is closed either way.
    if (Sql::exec(query, equipmentQuery(from, to))) {
        while (Sql::next(query)) {
            const QVariant group = query.value("electronicProduct_id");
            // The five values follow the order of the captions in processedEquipmentTableHead(). A
            // null group is tested first because toLongLong() would make it 0, a key that could
            // belong to a real group. A group without kinds in the hash gets an empty text.
            page.plainRow({ productText(group), group.isNull() ? QString() : kinds.value(group.toLongLong()),
                            quantityText(query.value("weightA"), true), quantityText(query.value("weightB"), true),
                            quantityText(query.value("weightC"), true) });
        }
    }
    page.endTable();
}

// The type selects the operations to sum and the title names them, so the caller must pass a
// matching pair. The three values of a row stand in the order of the captions in
// transferredWasteTableHead().
void Taked::wasteSection(PageContent &page, const QString &title, const int &type, const QDate &from,
                         const QDate &to)
{
    transferredWasteTableHead(page, title);
    QSqlQuery query;
    if (Sql::exec(query, wasteQuery(type, from, to))) {
        while (Sql::next(query)) {
            page.plainRow({ query.value("code"), query.value("name"), quantityText(query.value("weight"), true) });
        }
    }
    page.endTable();
}

// Each branch puts the weight of one operation in its own column and zeros in the other two, and
// the outer sums fold them into one row per group. An entry accepted with 120 and processed in
// parts of 50 and 70 gives 120, 120 and 0. UNION ALL matters, as UNION would drop one of two equal
// weights in a group. The first branch names the columns for the outer statement. The period is
// tested against the date of the operation, not that of the entry.
QString Taked::equipmentQuery(const QDate &from, const QDate &to)
{
    // Operation 13 (reuse) is not in the shipped catalogue of management
    // operations; the column prints zero for every group until it is.
    return filledIn(QStringLiteral(
                            "SELECT electronicProduct_id, SUM(weightA) as weightA, SUM(weightB) as weightB, "
                            "SUM(weightC) as weightC FROM ( SELECT w.electronicProduct_id as "
                            "electronicProduct_id, go.weight as weightA, 0 as weightB, 0 as weightC "
                            "FROM electronics w, electronic_managements go WHERE go.electronic_id=w.id "
                            "AND go.electronicManagementOperation_id=")
                            + sqlId(Equipment::ManagementOperation::AcceptedForProcessing)
                            + QStringLiteral(" "
                            "AND go.date BETWEEN date('%1') AND date('%2') "
                            "UNION ALL SELECT w.electronicProduct_id, 0, go.weight, 0 "
                            "FROM electronics w, electronic_managements go WHERE go.electronic_id=w.id "
                            "AND go.electronicManagementOperation_id=")
                            + sqlId(Equipment::ManagementOperation::Processed)
                            + QStringLiteral(" "
                            "AND go.date BETWEEN date('%1') AND date('%2') "
                            "UNION ALL SELECT w.electronicProduct_id, 0, 0, go.weight "
                            "FROM electronics w, electronic_managements go WHERE go.electronic_id=w.id "
                            "AND go.electronicManagementOperation_id=")
                            + sqlId(Equipment::ManagementOperation::PassedOnForReuse)
                            + QStringLiteral(" "
                            "AND go.date BETWEEN date('%1') AND date('%2') ) "
                            "GROUP BY electronicProduct_id"),
                    sqlDate(from), sqlDate(to));
}

QString Taked::kindsQuery(const QDate &from, const QDate &to)
{
    // Each row of the inner statement is a kind met by a management; the
    // kinds of one index and name count once per group, where they are met
    // first: acceptances (2) before processings (3) before handovers for
    // reuse (13), then by entry, management and link.
    const QString step = QStringLiteral(
            "CASE go.electronicManagementOperation_id WHEN 2 THEN 0 WHEN 3 THEN 1 ELSE 2 END");
    // The CASE is used twice: inside ROW_NUMBER() it decides which meeting of a kind counts as the
    // first, and as a column it sorts the kept rows. A kind processed with entry 4 and accepted
    // with entry 9 has steps 1 and 0, so the acceptance gets met=1 and the kind is listed among
    // the acceptances. The CASE writes 2 and 3 as numbers and leaves 13 to ELSE; an operation
    // added to the IN list would share that last step. The dates are filled into the last piece
    // alone, so the earlier ones can hold no placeholders.
    return QStringLiteral("SELECT electronicProduct_id, `index`, name FROM ("
                          "SELECT w.electronicProduct_id AS electronicProduct_id, p.`index` AS `index`, "
                          "p.name AS name, ")
            + step
            + QStringLiteral(" AS step, w.id AS entry, go.id AS management, ep.id AS link, "
                             "ROW_NUMBER() OVER (PARTITION BY w.electronicProduct_id, p.`index`, p.name ORDER BY ")
            + step
            + filledIn(QStringLiteral(
                               ", w.id, go.id, ep.id) AS met "
                               "FROM electronic_managements go CROSS JOIN electronics w ON w.id=go.electronic_id "
                               "CROSS JOIN electronics_products ep ON ep.electronic_id=w.id "
                               "CROSS JOIN electronic_products p ON p.id=ep.electronicProduct_id "
                               "WHERE go.electronicManagementOperation_id IN (")
                               + sqlIds({Equipment::ManagementOperation::AcceptedForProcessing,
                                         Equipment::ManagementOperation::Processed,
                                         Equipment::ManagementOperation::PassedOnForReuse})
                               + QStringLiteral(") "
                               "AND go.date BETWEEN date('%1') AND date('%2') "
                               "AND w.electronicProduct_id IS NOT NULL) "
                               "WHERE met=1 ORDER BY electronicProduct_id, step, entry, management, link"),
                       sqlDate(from), sqlDate(to));
}

// Joins the kinds of each group into one text, a line per kind, keyed by the group's id. The lines
// keep the order of kindsQuery(), and a failed statement gives an empty hash, so the report then
// prints its rows without kinds.
QHash<qint64, QString> Taked::processedKinds(const QDate &from, const QDate &to)
{
    QHash<qint64, QString> lines;
    QSqlQuery query;
    // Rows are read once from first to last, so the driver need not keep earlier ones; Qt requires
    // this to be set before the statement runs.
    query.setForwardOnly(true);
    if (!Sql::exec(query, kindsQuery(from, to)))
        return lines;
    while (Sql::next(query)) {
        // The [] operator adds an empty text when a group is first met, and the reference lets
        // later rows extend it. The columns are read by position: 0 is the group, 1 the index, 2
        // the name, as kindsQuery() selects them.
        QString &text = lines[query.value(0).toLongLong()];
        // The break goes before every kind but the first, so "1 A" and "2 B" become two lines with
        // no empty one at the end.
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += filledIn(QStringLiteral("%1 %2"), query.value(1), query.value(2));
    }
    return lines;
}

// Sums one operation type per waste. Grouping by the waste's id keeps two wastes with the same
// code or name on separate rows, and a waste without such an operation in the period has no row at
// all.
QString Taked::wasteQuery(const int &type, const QDate &from, const QDate &to)
{
    return filledIn(QStringLiteral(
                            "SELECT r.code, r.name,SUM(oo.weight) AS weight FROM electronic_wastes o,"
                            "electronic_waste_operations oo,wastes r WHERE o.id=oo.electronicWaste_id "
                            "AND oo.electronicWasteOperationType_id=%1 AND o.waste_id=r.id "
                            "AND oo.date BETWEEN date('%2') AND date('%3') GROUP BY r.id"),
                    type, sqlDate(from), sqlDate(to));
}

void Taked::processedEquipmentTableHead(PageContent &page)
{
    // The caption and the column heads head every sheet the table runs over.
    headedTable(page, 5, QStringLiteral("II. DANE DOTYCZĄCE PRZYJĘTEGO I PRZETWORZONEGO ZUŻYTEGO SPRZĘTU"));
    // The widths 30, 25 and three times 15 make 100, for the five columns the title row spans.
    page.beginRow(PageContent::HeadRow);
    columnCaption(page, 30, "Numer i nazwa grupy wprowadzonego sprzętu, z którego powstał zużyty sprzęt");
    columnCaption(page, 25, "Numer i nazwa rodzaju wprowadzonego sprzętu, z którego powstał zużyty sprzęt");
    columnCaption(page, 15, "Masa zużytego sprzętu przyjętego do zakładu przetwarzania [kg]");
    columnCaption(page, 15, "Masa przetworzonego zużytego sprzętu [kg]");
    columnCaption(page, 15, "Masa zużytego sprzętu lub części składowych pochodzących ze zużytego sprzętu "
                            "przekazanych do ponownego użycia [kg]");
    page.endRow();
}

void Taked::transferredWasteTableHead(PageContent &page, const QString &title)
{
    headedTable(page, 3, title);
    // Three columns of 20, 60 and 20 make 100; the widest is for the name of the waste.
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell().width(20), QStringLiteral("Kod odpadu"));
    page.cell(TableCell().width(60), QStringLiteral("Nazwa rodzaju odpadu"));
    page.cell(TableCell().width(20), QStringLiteral("Masa przekazanych odpadów [kg]"));
    page.endRow();
}
