/*
 * Builds the record card of municipal sewage sludge, one card for each combination of producer,
 * sludge type, treatment and plant found in the period, or one blank template. entries reads the
 * period once to list the groups and keeps only their keys; card reads a group's records when its
 * page is made. headPage builds just the first group's card, cut to a number of rows, through the
 * same card method. The blank page runs through the same table builders with null values, so both
 * layouts stay alike. The two head builders, compositionHead and applicationHead, leave their
 * table open, and the caller adds the rows and ends it.
 */
#include "SewageCard.h"

#include "IdCondition.h"
#include "PeriodForm.h"
#include "PlantAddress.h"

#include "DatedSource.h"
#include "Logging.h"
#include "CellRow.h"
#include "FormBlocks.h"
#include "OpenedDatabase.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "StoredDate.h"
#include "TableCell.h"
#include "ValuePack.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The composition rows of the card: a property (two for the nitrogen) and a
// heavy metal, with the sludge type's columns that hold their values.
struct CompositionRow
{
    // One label, or two for a stacked row; composition picks the row builder by this count, so
    // columns must hold as many entries as labels.
    QStringList labels;
    QStringList columns;
    // UTF-8 text, since names such as "Miedź" are not ASCII; it has to be read with fromUtf8,
    // while the column name below is plain ASCII.
    const char *metalLabel;
    const char *metalColumn;
};

// The rows in page order, each pairing a property on the left with an unrelated metal on the
// right. The pH is not among them because compositionHead prints it.
const QList<CompositionRow> &compositionRows()
{
    static const QList<CompositionRow> rows{
        { { QStringLiteral("Zawartość suchej masy (s.m.) [%]") }, { QStringLiteral("valueA") }, "Kadm",
          "metalB" },
        { { QStringLiteral("Zawartość substancji organicznych [% s.m.]") }, { QStringLiteral("valueB") },
          "Miedź", "metalD" },
        { { QStringLiteral("Zawartość azotu ogólnego [% s.m.]"),
            QStringLiteral("w tym: azotu amonowego [% s.m.]") },
          { QStringLiteral("valueC"), QStringLiteral("valueD") }, "Nikiel", "metalE" },
        { { QStringLiteral("Zawartość fosforu ogólnego [% s.m.]") }, { QStringLiteral("valueE") }, "Ołów",
          "metalA" },
        { { QStringLiteral("Zawartość wapnia [% s.m.]") }, { QStringLiteral("valueF") }, "Cynk", "metalG" },
        { { QStringLiteral("Zawartość magnezu [% s.m.]") }, { QStringLiteral("valueG") }, "Rtęć", "metalF" },
        { { QStringLiteral("Łączna liczba żywych jaj pasożytów [liczba/ kg s. m. osadu]") },
          { QStringLiteral("valueH") }, "Chrom", "metalC" },
    };
    return rows;
}

const char *const SalmonellaTitle = "Bakterie z rodzaju Salmonella w 100 g osadów przeznaczonych do badań";
const char *const FormTitle = "Postać komunalnych osadów ściekowych:";

// A box ticked by a truth value: 1 or 0.
int tick(const QVariant &flag)
{
    // A null flag, as the blank page passes, gives 0 and leaves the box unticked.
    return flag.toBool() ? 1 : 0;
}

// Texts joined by the separator, each printed as Document::valueText prints it.
QString joined(const QString &separator, const QVariantList &parts)
{
    // The separator is kept beside an empty text too, so the parts keep their positions: "A", ""
    // and "C" joined by "/" give "A//C".
    QStringList texts;
    for (const QVariant &part : parts)
        texts.append(Document::valueText(part));
    return texts.join(separator);
}

// The key of a card, and the groups of the period's records by it; %1 and
// %2 the period.
const char *const GroupKey = "ownerA_id, sewageType_id, treatment_id, sewageTreatmentPlant_id";
// %4 says how the records are found (cardIndex, or nothing for the
// planner's way).
const char *const Groups = "SELECT %3 FROM sewages %4WHERE `date` BETWEEN date('%1') AND date('%2') "
                           "AND sewageType_id IS NOT NULL ";

// After the records' table of a statement of one card's records, or of its
// first in the key's order: "INDEXED BY" the index of the key and the day,
// so that a card's records are read without the period's others (along the
// index of the day, the planner would read every record of the period for
// their order); nothing on a file without it.
QString cardIndex()
{
    return OpenedDatabase::indexedBy(QSqlDatabase::database(),
                                     "i__sewages__ownerA_id_sewageType_id_treatment_id_sewageTreatmentPlant_id_date");
}

// The day as the card's statements compare it.
QString day(const QDate &date)
{
    // Year first and zero-padded, the form that the date() calls in the statements read.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

SewageCard::SewageCard(const bool &blank)
    : m_blank(blank)
{
}

QString SewageCard::name() const
{
    return QStringLiteral("Karta ewidencji osadów");
}

Document::FormGroups SewageCard::formGroups() const
{
    // The blank template reads no records, so it asks for no period.
    return m_blank ? FormGroups() : PeriodForm::Period;
}

// Same order of sections as card, without any query: null values and an empty record stand in for
// the data.
Kestrion::ReportContent SewageCard::blankPage() const
{
    PageContent page;
    headerTable(page, QVariant(), QVariant());
    for (const char *title : { "Adres wytwórcy komunalnych osadów ściekowych", "Oczyszczalnia ścieków" })
        FormBlocks::address(page, QString::fromUtf8(title), QString(), QString(), QString(), QString(), QString(),
                            QString(), QString(), QString(), QString());
    // Looking up a column in an empty record gives a null value, so each value cell gets null and
    // each box stays unticked.
    composition(page, QVariant(), QSqlRecord());
    applicationHead(page);
    // Five empty rows to be filled in by hand. Each needs as many cells as the head has columns,
    // the same twelve that a row in card fills.
    for (int row = 0; row < 5; ++row)
        page.plainRow(QVariantList(ApplicationColumnCount));
    page.endTable();
    return page.takeBody();
}

// entries and headPage both take their period from here, so the head page and the list of cards
// look at the same records.
void SewageCard::period(const Values &values, QDate &from, QDate &to)
{
    from = values.value(QStringLiteral("dateFrom")).toDate();
    to = values.value(QStringLiteral("dateTo")).toDate();
    dateYear(from, to);
}

PageEntries SewageCard::entries(const Values &values)
{
    // The template is built at once rather than kept as a key, as it has no group to be made from
    // later.
    if (m_blank) {
        PageEntries pages;
        pages.append(QStringLiteral("Szablon"), blankPage());
        return pages;
    }

    QDate from;
    QDate to;
    period(values, from, to);
    qCDebug(lcHelper) << "daty" << from << to;

    // An entry keeps its group's producer, type, treatment and plant; its
    // card is made from them when it is shown.
    // The records' index is asked once for every card of the run.
    const QString index = cardIndex();
    // The function runs after entries has returned, so the dates and the index are captured by
    // value, and this report must still exist when a page is made. The ids are taken in the order
    // of GroupKey, the order in which they were packed. They go into named constants first because
    // C++ does not fix the order in which call arguments are evaluated. The 0 for rows asks for
    // the whole card.
    PageEntries pages = PageEntries::typed([this, from, to, index](const QByteArray &kept) {
        ValuePack group(kept);
        const QVariant producer = group.take();
        const QVariant type = group.take();
        const QVariant treatment = group.take();
        const QVariant plant = group.take();
        return card(producer, type, treatment, plant, from, to, 0, index);
    });
    QSqlQuery groups;
    groups.setForwardOnly(true);
    // The index part stays empty here: listing the groups needs every record of the period anyway,
    // so the planner may choose its own way. Records without a sludge type are left out, while a
    // null producer, treatment or plant forms a group of its own.
    const QString statement = filledIn(QLatin1String(Groups), day(from), day(to), QLatin1String(GroupKey), QString())
            + filledIn(QStringLiteral("GROUP BY %1 ORDER BY %1"), QLatin1String(GroupKey));
    // A failed statement leaves the list without pages.
    if (!Sql::exec(groups, statement))
        return pages;
    // When carryOn says to stop, the groups listed so far are still returned.
    while (Sql::next(groups) && pages.carryOn()) {
        ValuePack group;
        // The 4 is the number of columns in GroupKey and must change with it, as must the takes in
        // the page function above.
        group.add(groups, 4);
        // The size is read before the entry is added, so the first group is "Dokument 1".
        pages.appendKept(QStringLiteral("Dokument %1").arg(pages.size() + 1), group.data());
    }
    return pages;
}

// Gives the markup of the first card with at most the given number of rows, or all its rows when
// that is 0. The result is an empty text for the blank template, for a failed statement and for a
// period without records.
QString SewageCard::headPage(const Values &values, int rows)
{
    if (m_blank)
        return QString();

    QDate from;
    QDate to;
    period(values, from, to);
    // The first group in the order of the key's index: it stops at the first
    // record of the period.
    QSqlQuery first;
    // Only one row is read from this query, so nothing has to be kept for going back.
    first.setForwardOnly(true);
    const QString index = cardIndex();
    // Sorting the records by the key puts one from the first group on top, without grouping them.
    // entries sorts its groups by the same columns, so this is the card that it lists as "Dokument
    // 1"; the two orders must stay the same.
    const QString statement = filledIn(QLatin1String(Groups), day(from), day(to), QLatin1String(GroupKey), index)
            + filledIn(QStringLiteral("ORDER BY %1 LIMIT 1"), QLatin1String(GroupKey));
    if (!Sql::exec(first, statement) || !Sql::next(first))
        return QString();
    // A short first card is the head whole: the layout shows it only where
    // it runs past its first sheet, and its first sheet does not wait for the
    // whole list of cards.
    return card(first.value(0), first.value(1), first.value(2), first.value(3), from, to, rows, index)
            .contentMarkup();
}

// Makes the whole page of one group: the four looked-up records fill the head, the addresses and
// the composition, then one query fills the application rows. rows limits those rows, and 0 means
// no limit. The index text is passed in so that a run of many cards asks for it once.
Kestrion::ReportContent SewageCard::card(const QVariant &producerId, const QVariant &typeId,
                         const QVariant &treatmentId, const QVariant &plantId, const QDate &from,
                         const QDate &to, int rows, const QString &index) const
{
    // toInt turns a null id into 0, for these lookups only. The query below gets the ids as they
    // came, so that IdCondition can tell null from 0.
    const QSqlRecord producer = owner(producerId.toInt());
    const QSqlRecord plant = sewageTreatmentPlant(plantId.toInt());
    const QSqlRecord type = sewageType(typeId.toInt());
    const QSqlRecord treatmentRecord = treatment(treatmentId.toInt());

    PageContent page;
    // The calendar year is that of the last day: with a period passed in that runs from July 2023
    // to June 2024, the card prints 2024.
    headerTable(page, producer.value(QStringLiteral("name")).toString(), to.year());
    FormBlocks::address(page, QStringLiteral("Adres wytwórcy komunalnych osadów ściekowych"), QString(), QString(),
                        producer.value(QStringLiteral("city")), producer.value(QStringLiteral("phone")),
                        producer.value(QStringLiteral("fax")), producer.value(QStringLiteral("street")),
                        QString(), QString(), producer.value(QStringLiteral("postalCode")));
    PlantAddress::block(page, QStringLiteral("Oczyszczalnia ścieków"), plant);
    composition(page, treatmentRecord.value(QStringLiteral("name")), type);
    applicationHead(page);

    // Every record of the group (with rows > 0, its first rows), month by
    // month in the order of its dates, with the name of its purpose, its
    // land holder, place and soil. The group's index gives them in that
    // order, so a limit stops the reading, not a sort of the whole group.
    QSqlQuery records;
    // The outer joins keep a record whose purpose, holder, place or soil is not found; its cells
    // are then empty, except that the purpose falls back to the stored target. The type is
    // compared directly, without IdCondition, because the groups never have a null type. The index
    // text stands right before LEFT, so a non-empty one must end with a space. The id in the sort
    // gives records of the same day a fixed order.
    const QString statement =
            QStringLiteral("SELECT s.`date`, s.weightA, s.weightB, s.weightC, s.weightD, s.target, "
                           "s.cardNumber, s.surface, o.name AS holderName, o.street AS holderStreet, "
                           "o.postalCode AS holderCode, o.city AS holderCity, p.province, p.district, "
                           "p.commune, g.name AS soilName, IFNULL(t.name, s.target) AS targetName "
                           "FROM sewages s %4"
                           "LEFT OUTER JOIN sewage_targets t ON t.id=s.target "
                           "LEFT OUTER JOIN owners o ON o.id=s.ownerB_id "
                           "LEFT OUTER JOIN sewage_places p ON p.id=s.sewagePlace_id "
                           "LEFT OUTER JOIN soils g ON g.id=s.soil_id "
                           "WHERE s.`date` BETWEEN date('%1') AND date('%2') AND s.sewageType_id=%3")
                    .arg(day(from), day(to))
                    .arg(typeId.toLongLong())
                    .arg(index)
            + IdCondition::equals(QStringLiteral("s.treatment_id"), treatmentId)
            + IdCondition::equals(QStringLiteral("s.ownerA_id"), producerId)
            + IdCondition::equals(QStringLiteral("s.sewageTreatmentPlant_id"), plantId)
            + QStringLiteral(" ORDER BY s.`date`, s.id")
            + (rows > 0 ? QStringLiteral(" LIMIT %1").arg(rows + 1) : QString());
    records.setForwardOnly(true);
    // If the statement fails, the card still comes out with its head and no rows, since the table
    // is ended outside this block.
    if (Sql::exec(records, statement)) {
        // The columns are found by name once for all the rows.
        const QSqlRecord columns = records.record();
        // Works on the result's column names, which is why the joined tables' name columns carry
        // aliases: holderName, soilName and targetName.
        const auto column = [&columns](const char *name) { return columns.indexOf(QLatin1String(name)); };
        const int date = column("date");
        const int weightA = column("weightA");
        const int weightB = column("weightB");
        const int weightC = column("weightC");
        const int weightD = column("weightD");
        const int targetName = column("targetName");
        const int holderName = column("holderName");
        const int holderStreet = column("holderStreet");
        const int holderCode = column("holderCode");
        const int holderCity = column("holderCity");
        const int cardNumber = column("cardNumber");
        const int province = column("province");
        const int district = column("district");
        const int commune = column("commune");
        const int surface = column("surface");
        const int soilName = column("soilName");
        // Counts the records read, not those printed. With rows at 40, up to 41 records are
        // fetched and the 41st ends the loop before it is printed, which leaves 40. With rows at 0
        // the second half of the test keeps the loop going to the end.
        int count = 0;
        while (Sql::next(records)) {
            // One record more than rows tells a card that goes on.
            if (++count > rows && rows > 0)
                break;
            const auto value = [&records](int position) { return records.value(position); };
            // Only the month is printed; the day shows just in the order of the rows. Records are
            // not summed, so two in one month give two rows with the same month.
            const QDate applied = StoredDate::read(value(date).toString());
            // In the order of the columns.
            page.plainRow({
                    monthName(applied.month()),
                    value(weightA),
                    value(weightB),
                    value(weightC),
                    value(weightD),
                    value(targetName),
                    value(holderName),
                    joined(QStringLiteral(" "), { value(holderStreet), value(holderCode), value(holderCity) }),
                    value(cardNumber),
                    joined(QStringLiteral("/"), { value(province), value(district), value(commune) }),
                    value(surface),
                    value(soilName),
            });
        }
    }
    // Closes the table that applicationHead opened, whether or not any row was written.
    page.endTable();
    return page.takeBody();
}

// Writes the composition table and, below it, the two rows of tick boxes, all from one sludge type
// record. An empty record gives the blank form.
void SewageCard::composition(PageContent &page, const QVariant &treatmentName, const QSqlRecord &type) const
{
    const auto value = [&type](const QString &column) { return type.value(column); };
    // valueI is the pH. It goes into the head because it shares its row with the title over the
    // metals.
    compositionHead(page, treatmentName, value(QStringLiteral("valueI")));
    for (const CompositionRow &row : compositionRows()) {
        const QString metal = QString::fromUtf8(row.metalLabel);
        const QVariant metalValue = value(QString::fromLatin1(row.metalColumn));
        // Only the nitrogen row has two labels: its total and ammonium values are stacked in one
        // row beside a single metal.
        if (row.labels.size() == 2)
            pairRow(page, row.labels.at(0), row.labels.at(1), value(row.columns.at(0)),
                              value(row.columns.at(1)), metal, metalValue);
        else
            propertyRow(page, row.labels.at(0), value(row.columns.at(0)), metal, metalValue);
    }
    // The composition table must end here, as the tick boxes below are blocks of their own.
    page.endTable();
    // Labels and ticks are matched by position. The two flags are read separately, so both boxes
    // or neither can be ticked.
    FormBlocks::activities(page, QString::fromUtf8(SalmonellaTitle),
                         { QStringLiteral("wyizolowano"), QStringLiteral("nie wyizolowano") },
                         { tick(value(QStringLiteral("isolationA"))),
                           tick(value(QStringLiteral("isolationB"))) },
                         false);
    // The flags follow the order of the labels, not of the column names: formC is "Płynna", formA
    // "Ziarnista" and formB "Mazista". A type with only formA set gives 0, 1, 0 and ticks the
    // middle box.
    FormBlocks::activities(page, QString::fromUtf8(FormTitle),
                         { QStringLiteral("Płynna"), QStringLiteral("Ziarnista"), QStringLiteral("Mazista") },
                         { tick(value(QStringLiteral("formC"))), tick(value(QStringLiteral("formA"))),
                           tick(value(QStringLiteral("formB"))) },
                         false);
}

void SewageCard::headerTable(PageContent &page, const QVariant &producer, const QVariant &year)
{
    // Shared by the two narrow cells; with the title's 70 the first row adds up to 100. The card
    // number's cell gets only its label, on filled cards too.
    const TableCell side = TableCell().align(TableCell::Align::Left).width(15);
    page.beginTable();
    page.beginRow();
    page.cell(TableCell().width(70).alignText(TableCell::Align::Center).boldText(),
              QStringLiteral("KARTA EWIDENCJI KOMUNALNYCH OSADÓW ŚCIEKOWYCH"));
    page.cell(side, QStringLiteral("Nr karty"));
    page.captionedCell(side, QStringLiteral("Rok kalendarzowy"), year);
    page.endRow();
    page.beginRow();
    // Spans the three cells of the row above.
    page.captionedCell(TableCell().colSpan(3), QStringLiteral("Wytwórca komunalnych osadów ściekowych"), producer);
    page.endRow();
    page.endTable();
}

// Opens a table of four columns: property, value, metal, metal value. The treatment and the title
// span all four, and the last head row splits them 1, 1 and 2. The table stays open for
// propertyRow and pairRow.
void SewageCard::compositionHead(PageContent &page, const QVariant &treatment, const QVariant &ph)
{
    const TableCell title = TableCell().colSpan(2).alignText(TableCell::Align::Center).boldText();
    page.beginTable();
    page.beginRow();
    page.captionedCell(TableCell().colSpan(4),
                       QStringLiteral("Rodzaj obróbki komunalnych osadów ściekowych przeprowadzonej przez ich "
                                      "wytwórcę"),
                       treatment);
    page.endRow();
    page.cellRow(TableCell().colSpan(4).alignText(TableCell::Align::Center).boldText(),
                 QStringLiteral("Skład i właściwości komunalnych osadów ściekowych"));
    CellRow::write(page, {{TableCell(), QStringLiteral("Odczyn pH")},
                          {number(), ph},
                          {title, QStringLiteral("Zawartość metali ciężkich [mg/kg s.m.]")}});
}

// The look of a cell for a number, aligned right; a width of 0 or less sets none, as for the pH
// cell.
TableCell SewageCard::number(int width)
{
    TableCell cell = TableCell();
    // The call is made for its effect on cell itself; its result is not used.
    if (width > 0)
        cell.width(width);
    return cell.alignText(TableCell::Align::Right);
}

// Widths of 35, 15, 35 and 15 fill the 100 of the table; pairRow uses the same ones, so the
// columns agree from row to row.
void SewageCard::propertyRow(PageContent &page, const QVariant &label, const QVariant &value,
                             const QVariant &metalLabel, const QVariant &metalValue)
{
    page.beginRow();
    page.valueCell(TableCell().width(35), label);
    page.valueCell(number(15), value);
    metalCells(page, metalLabel, metalValue);
    page.endRow();
}

// The right half of a composition row, shared by propertyRow and pairRow. It only writes cells, so
// the caller must have begun the row and written its two left cells, and must end the row
// afterwards.
void SewageCard::metalCells(PageContent &page, const QVariant &metalLabel, const QVariant &metalValue)
{
    page.valueCell(TableCell().width(35), metalLabel);
    page.valueCell(number(15), metalValue);
}

// Puts two properties into one table row, so that seven metals still face seven rows although
// there are eight properties.
void SewageCard::pairRow(PageContent &page, const QVariant &label1, const QVariant &label2,
                         const QVariant &value1, const QVariant &value2, const QVariant &metalLabel,
                         const QVariant &metalValue)
{
    // Writes both texts as paragraphs of one cell. Labels and values go through it in the same
    // order, so the upper value belongs to the upper label.
    const auto pair = [&page](const TableCell &look, const QVariant &upper, const QVariant &lower) {
        page.beginCell(look);
        page.cellParagraph(look, valueText(upper));
        page.cellParagraph(look, valueText(lower));
        page.endCell();
    };
    page.beginRow();
    pair(TableCell().width(35), label1, label2);
    pair(number(15), value1, value2);
    metalCells(page, metalLabel, metalValue);
    page.endRow();
}

// Writes three head rows and leaves the table open for the records. Eight columns have a caption
// that reaches down over the unit row; the four mass columns sit in pairs under two shared
// captions, each with its own unit.
void SewageCard::applicationHead(PageContent &page)
{
    // The row span of 2 covers the unit row, so that row holds only the four mass cells.
    const auto caption = [](int width, const char *text) -> std::pair<TableCell, QVariant> {
        return {TableCell().width(width).rowSpan(2), QString::fromUtf8(text)};
    };
    // The unit cells carry the widths of the mass columns, because their captions span two columns
    // each and set none.
    const auto mass = [](const char *unit) -> std::pair<TableCell, QVariant> {
        return {TableCell().width(8), QString::fromUtf8(unit)};
    };
    page.beginTable();
    // The columns come to 8 + 2 + 2 = 12 and the widths to ten of 8 and two of 10, 100 in all. A
    // column added here also needs a value in card's rows and a place in ApplicationColumnCount.
    CellRow::writeRows(
            page,
            {{{TableCell().colSpan(ApplicationColumnCount).alignText(TableCell::Align::Center).boldText(),
               QStringLiteral("Stosowanie komunalnych osadów ściekowych")}},
             {caption(8, "Miesiąc"),
              {TableCell().colSpan(2), QStringLiteral("Masa wytworzonych osadów")},
              {TableCell().colSpan(2), QStringLiteral("Masa zastosowanych osadów")},
              caption(8, "Cel zastosowania osadów"),
              caption(10, "Podmiot władający nieruchomością gruntową"),
              caption(10, "Adres"),
              caption(8, "Nr karty przekazania odpadu"),
              caption(8, "Miejsce zastosowania osadów"),
              caption(8, "Powierzchnia zastosowania osadów [ha]"),
              caption(8, "Typ gleby")},
             {mass("[Mg]"), mass("[Mg s.m.]"), mass("[Mg]"), mass("[Mg s.m.]")}},
            PageContent::HeadRow);
}

QList<Document::DatedRows> SewageCard::pageSources(const Values &values) const
{
    // The sludge records of the period; none to look for on the blank
    // template.
    if (m_blank)
        return {};
    // Names the same table and date column that the card's statements filter by; they have to
    // change together.
    return DatedSource::of(values, QStringLiteral("sewages"), QStringLiteral("date"));
}
