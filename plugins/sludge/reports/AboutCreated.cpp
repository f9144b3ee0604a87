/*
 * Builds a summary of sludge records with one page for each combination of sludge type, treatment,
 * producer and land holder in a period, or a single empty template when the object is made blank.
 * entries() runs groupQuery() and passes each row as a key to page(), which reads the group's
 * figures, the applications and the places by further statements. page() and blankPage() draw
 * through the same table helpers, so a change to a helper shows in both. compositionLines() steers
 * both the columns that are selected and the rows that are printed.
 */
#include "AboutCreated.h"

#include "IdCondition.h"
#include "PeriodForm.h"
#include "PlantAddress.h"

#include "DatedSource.h"
#include "FormBlocks.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A box ticked by a truth value: 1 or 0.
int flagTick(const QVariant &flag)
{
    // A null flag counts as false, so the blank template gets its boxes unticked.
    return flag.toBool() ? 1 : 0;
}

using Align = TableCell::Align;

// One labelled box of a boxes row: its width, label and tick.
struct Box
{
    // The widths of one row's boxes add up to 100 in both uses: 50 + 50 and 34 + 33 + 33.
    int width;
    const char *label;
    int ticked;
};

// A row of a label and a spanning cell holding a borderless table of boxes.
void boxesRow(PageContent &page, const QString &label, std::initializer_list<Box> boxes)
{
    page.beginRow();
    page.cell(TableCell(), label);
    // The label takes the first of the composition table's four columns and this cell the other
    // three.
    page.beginCell(TableCell().colSpan(3));
    // The inner table lives inside the open cell, so its rows and the table itself have to be
    // closed before endCell() is called for the outer cell.
    page.beginTable(0, 0);
    page.beginRow();
    for (const Box &box : boxes) {
        const TableCell cell = TableCell().align(Align::Center).width(box.width);
        page.beginCell(cell);
        page.cellParagraph(cell, QString::fromUtf8(box.label));
        page.checkBox(box.ticked);
        page.endCell();
    }
    page.endRow();
    page.endTable();
    page.endCell();
    page.endRow();
}

// The day as the summary's statements compare it.
QString isoDay(const QDate &date)
{
    // With year, month and day in fixed width, text order is day order: 2024-03-01 sorts before
    // 2024-04-01.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The conditions on the records of a page's group: its sludge type,
// treatment, producer and land holder.
QString ofGroup(const QSqlRecord &group)
{
    // Treatment, producer and land holder may be null here, because groupQuery() asks only for an
    // existing sludge type.
    const auto id = [&group](const char *column) { return group.value(QString::fromLatin1(column)); };
    // Each condition is joined on without an AND being written here, so the result has to follow
    // another condition, and the statement has to name the table sewages as s.
    return IdCondition::equals(QStringLiteral("s.sewageType_id"), id("sewageType_id"))
            + IdCondition::equals(QStringLiteral("s.treatment_id"), id("treatment_id"))
            + IdCondition::equals(QStringLiteral("s.ownerA_id"), id("ownerA_id"))
            + IdCondition::equals(QStringLiteral("s.ownerB_id"), id("ownerB_id"));
}

// Both headings are used by page() and blankPage(). They are plain UTF-8 bytes, so each use
// converts them with QString::fromUtf8().
const char *const PlantAddressTitle = "Adres oczyszczalni ścieków";
const char *const HolderAddress = "Adres posiadacza odpadów stosującego komunalne osady ściekowe";

} // namespace

AboutCreated::AboutCreated(const bool &blank)
    : m_blank(blank)
{
}

QString AboutCreated::name() const
{
    return QStringLiteral("Zbiorcze zestawienie o komunalnych osadach ściekowych");
}

Document::FormGroups AboutCreated::formGroups() const
{
    // The template needs no input, while the filled summary needs the two dates that entries()
    // reads.
    return m_blank ? FormGroups() : PeriodForm::Period;
}

PageEntries AboutCreated::entries(const Values &values)
{
    // Answered first, so the template needs neither a period nor the database.
    if (m_blank) {
        PageEntries pages;
        pages.append(QStringLiteral("Szablon"), blankPage());
        return pages;
    }

    QDate from = values.value(QStringLiteral("dateFrom")).toDate();
    QDate to = values.value(QStringLiteral("dateTo")).toDate();
    const QSqlRecord preparer = company();
    // Has to come before groupQuery() and the page lambda, which both take the dates as they stand
    // at that point.
    dateLastYear(from, to);

    QSqlQuery groups;
    // Takes effect only when set before the statement runs; the rows can then be read just once,
    // from first to last.
    groups.setForwardOnly(true);
    // A failed statement gives an empty list of pages, not a page with gaps.
    if (!Sql::exec(groups, groupQuery(from, to)))
        return PageEntries();
    // The pages are named by their number, "Dokument 1" being the group with the earliest record.
    // The page lambda copies the dates and the preparer but holds this as a pointer, so the
    // document has to outlive every call of it.
    return PageEntries::typedOfRows(
            groups, [](const QSqlQuery &, int number) { return QStringLiteral("Dokument %1").arg(number); },
            [this, from, to, preparer](const QSqlRecord &group) { return page(group, from, to, preparer); });
}

Kestrion::ReportContent AboutCreated::blankPage() const
{
    // One record without columns serves as plant, land holder and composition group alike.
    const QSqlRecord none;
    PageContent page;
    summaryTitleTable(page, QVariant(), QVariant());
    ownerAddress(page, QString::fromUtf8(PlantAddressTitle), none);
    // Follows the order of a filled page: the plant's address and the first decision table, then
    // the land holder's address and the second.
    for (int table = 0; table < 2; ++table) {
        if (table == 1)
            ownerAddress(page, QString::fromUtf8(HolderAddress), none);
        decisionTableHead(page);
        // The parentheses matter: they make a list of DecisionColumnCount null values, where
        // braces would make a list holding that one number.
        for (int row = 0; row < 3; ++row)
            page.plainRow(QVariantList(DecisionColumnCount));
        page.endTable();
    }
    compositionTable(page, none);
    applicationTableHead(page);
    for (int row = 0; row < 3; ++row)
        page.plainRow(QVariantList(ApplicationColumnCount));
    page.endTable();
    // A single place table without a number, where a filled page prints one for each place found.
    applicationPlaceTable(page, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant());
    preparerTable(page, QVariant(), QVariant(), QVariant(), QVariant(), QVariant());
    return page.takeBody();
}

Kestrion::ReportContent AboutCreated::page(const QSqlRecord &key, const QDate &from, const QDate &to,
                                           const QSqlRecord &preparer) const
{
    PageContent page;
    QSqlQuery composition;
    composition.setForwardOnly(true);
    // The key only picks the records; the ids and figures to print come from this statement. If it
    // fails or finds no record, the page is returned with nothing drawn on it.
    if (!Sql::exec(composition, sludgeCompositionQuery(key, from, to)) || !Sql::next(composition))
        return page.takeBody();
    // The record is a copy with its values, so it stays usable after finish() releases the
    // statement.
    const QSqlRecord group = composition.record();
    composition.finish();
    const auto id = [&group](const char *column) { return group.value(QString::fromLatin1(column)); };
    // A null id becomes 0 in toInt(), so that is the id looked up for a missing plant, decision or
    // land holder.
    const QSqlRecord plant = sewageTreatmentPlant(id("sewageTreatmentPlant_id").toInt());

    // The calendar year is taken from the first day of the period: with from at 2024-01-01 the box
    // reads 2024.
    summaryTitleTable(page, plant.value(QStringLiteral("name")).toString(), from.year());
    PlantAddress::block(page, QString::fromUtf8(PlantAddressTitle), plant);
    decisionTable(page, sewageDecision(id("sewageDecisionA_id").toInt()));
    ownerAddress(page, QString::fromUtf8(HolderAddress), owner(id("ownerB_id").toInt()));
    decisionTable(page, sewageDecision(id("sewageDecisionB_id").toInt()));
    compositionTable(page, group);

    // Every land holder the producer supplied, numbered from 1.
    applicationTableHead(page);
    QSqlQuery applications;
    // The land holder is not passed on, so pages that differ only in their land holder list the
    // same applications. If the statement fails, the table keeps its heading and is still closed
    // below.
    if (Sql::exec(applications, applicationQuery(from, to, id("ownerA_id"), id("treatment_id"),
                                                   id("sewageType_id")))) {
        for (int number = 1; Sql::next(applications); ++number) {
            const auto value = [&applications](const char *column) {
                return applications.value(QString::fromLatin1(column));
            };
            const QString address = QStringList{ valueText(value("ownerStreet")), valueText(value("ownerCode")),
                                                 valueText(value("ownerCity")) }
                                            .join(QLatin1Char(' '));
            // The purpose by its name, as the record card prints it; no purpose (0) prints empty.
            const QString target = value("target").toString();
            // The eight values stand in the order of the columns in applicationTableHead(). The
            // two masses are the sums of weightC and weightD, the sludge applied, not the sludge
            // produced that the composition table shows.
            page.plainRow({ number, value("masas"), value("masad"), value("ownerName"), address,
                             value("surface"), value("name"),
                             target == QLatin1String("0") ? QString() : value("targetName") });
        }
    }
    page.endTable();

    // The places of the page's own group, land holder included.
    QSqlQuery places;
    // The outer join keeps records without a place. Records with places 5, 5 and null give two
    // groups, and so two tables, numbered by their earliest day. The group's conditions are added
    // after arg() has filled in the days, so their text is not searched for markers.
    const QString placeStatement =
            QStringLiteral("SELECT m.province, m.district, m.commune, m.numberA, m.numberB FROM sewages s "
                           "LEFT OUTER JOIN sewage_places m ON m.id=s.sewagePlace_id "
                           "WHERE s.date BETWEEN date('%1') AND date('%2')")
                    .arg(isoDay(from), isoDay(to))
            + ofGroup(group)
            + QStringLiteral(" GROUP BY s.sewagePlace_id ORDER BY MIN(s.date), s.sewagePlace_id");
    if (Sql::exec(places, placeStatement)) {
        // The columns are read by position: 0 to 4 are province, district, commune, numberA and
        // numberB, so the order in the SELECT must not change alone.
        for (int number = 1; Sql::next(places); ++number) {
            applicationPlaceTable(page, number, places.value(0), places.value(1), places.value(2),
                                  places.value(3), places.value(4));
        }
    }

    // The preparer was read once in entries(), so the pages of one run share the same person.
    preparerTable(page, preparer.value(QStringLiteral("personFirstName")),
                  preparer.value(QStringLiteral("personSecondName")), preparer.value(QStringLiteral("personPhone")),
                  preparer.value(QStringLiteral("personFax")), preparer.value(QStringLiteral("personEmail")));
    return page.takeBody();
}

void AboutCreated::ownerAddress(PageContent &page, const QString &title, const QSqlRecord &owner)
{
    // Only city, phone, fax, street and postal code come from the record; the other places of the
    // block get empty text.
    FormBlocks::address(page, title, QString(), QString(), owner.value(QStringLiteral("city")),
                        owner.value(QStringLiteral("phone")), owner.value(QStringLiteral("fax")),
                        owner.value(QStringLiteral("street")), QString(), QString(),
                        owner.value(QStringLiteral("postalCode")));
}

void AboutCreated::decisionTable(PageContent &page, const QSqlRecord &decision)
{
    decisionTableHead(page);
    // isEmpty() asks whether the record has columns, not whether they hold values. Without a
    // decision the table consists of its heading alone.
    if (!decision.isEmpty()) {
        page.plainRow({ decision.value(QStringLiteral("name")), decision.value(QStringLiteral("about")),
                         dateText(decision.value(QStringLiteral("dateFrom"))),
                         dateText(decision.value(QStringLiteral("dateTo"))),
                         decision.value(QStringLiteral("publisher")) });
    }
    page.endTable();
}

void AboutCreated::compositionTable(PageContent &page, const QSqlRecord &group)
{
    // The blank's group has no columns: every value reads as null.
    const auto value = [&group](const QString &name) { return group.value(name); };
    // Puts together the aliases that sludgeCompositionQuery() creates: "valueI" and "min" read the
    // column valueImin. The suffixes have to stay the same in both places.
    const auto aggregate = [&value](const QString &column, const char *which) {
        return value(column + QLatin1String(which));
    };
    compositionTableHead(page);
    for (const CompositionLine &line : compositionLines()) {
        // Each kind reads fixed positions, so its entries must supply them: one label and one
        // column for Values and MassTotal, two of each for ValuePair, and only columns for
        // Salmonella (two) and SludgeForm (three).
        switch (line.kind) {
        case CompositionLine::Values:
            compositionRow(page, line.labels.at(0), aggregate(line.columns.at(0), "min"),
                           aggregate(line.columns.at(0), "max"), aggregate(line.columns.at(0), "avg"));
            break;
        case CompositionLine::ValuePair:
            // Goes by pairs of one measure: both lowest values, both highest, then both averages.
            compositionPairRow(page, line.labels.at(0), line.labels.at(1), aggregate(line.columns.at(0), "min"),
                               aggregate(line.columns.at(1), "min"), aggregate(line.columns.at(0), "max"),
                               aggregate(line.columns.at(1), "max"), aggregate(line.columns.at(0), "avg"),
                               aggregate(line.columns.at(1), "avg"));
            break;
        case CompositionLine::Salmonella:
            salmonellaRow(page, value(line.columns.at(0)), value(line.columns.at(1)));
            break;
        case CompositionLine::SludgeForm:
            // The columns are listed as formC, formA, formB, which matches the order liquid,
            // earthy, pasty of sludgeFormRow().
            sludgeFormRow(page, flagTick(value(line.columns.at(0))), flagTick(value(line.columns.at(1))),
                          flagTick(value(line.columns.at(2))));
            break;
        case CompositionLine::MassTotal:
            massTotalRow(page, line.labels.at(0), value(line.columns.at(0)));
            break;
        }
    }
    page.endTable();
}

QString AboutCreated::groupQuery(const QDate &from, const QDate &to)
{
    // The plain join drops records whose sludge type is null or not in the catalogue, while null
    // treatments, producers and land holders form groups of their own. Groups are ordered by their
    // earliest day: one starting on 2024-01-10 comes before one starting on 2024-02-01. The ids
    // settle ties, so the page numbers stay the same from run to run. NOT INDEXED keeps SQLite
    // from using an index on sewages.
    return QStringLiteral(
                   "SELECT s.sewageType_id AS sewageType_id, s.treatment_id AS treatment_id, "
                   "s.ownerA_id AS ownerA_id, s.ownerB_id AS ownerB_id "
                   "FROM sewages s NOT INDEXED, sewage_types t WHERE s.sewageType_id=t.id "
                   "AND s.date BETWEEN date('%1') AND date('%2') "
                   "GROUP BY s.sewageType_id, s.treatment_id, s.ownerA_id, s.ownerB_id "
                   "ORDER BY MIN(s.date), s.sewageType_id, s.treatment_id, s.ownerA_id, s.ownerB_id")
            .arg(isoDay(from), isoDay(to));
}

QString AboutCreated::sludgeCompositionQuery(const QSqlRecord &group, const QDate &from, const QDate &to)
{
    // Has no AND of its own, because the text it is added to already ends in one.
    const QString period = QStringLiteral(" s.date BETWEEN date('%1') AND date('%2')").arg(isoDay(from), isoDay(to));
    // The ids in which the group's records may differ (the plant, the
    // place, the decisions) are those of its first record: the first of
    // its first day, of the lowest plant (none first), then entered first.
    QString statement = QStringLiteral(
            "SELECT f.ownerA_id AS ownerA_id, f.ownerB_id AS ownerB_id, "
            "f.sewageTreatmentPlant_id AS sewageTreatmentPlant_id, f.treatment_id AS treatment_id, "
            "f.sewagePlace_id AS sewagePlace_id, f.sewageType_id AS sewageType_id, "
            "f.sewageDecisionA_id AS sewageDecisionA_id, f.sewageDecisionB_id AS sewageDecisionB_id, "
            "t.isolationA AS isolationA, t.isolationB AS isolationB, "
            "g.weightA AS weightA, g.weightB AS weightB, "
            "t.formC AS formC, t.formA AS formA, t.formB AS formB");
    // The masses of all the group's records, and the lowest, highest and
    // average value of every measured property, in the order of the
    // composition rows.
    QString aggregates = QStringLiteral("SUM(s.weightA) AS weightA, SUM(s.weightB) AS weightB");
    // A new Values or ValuePair entry in compositionLines() gets its columns here without further
    // change. The flags and masses of the other kinds are written out by hand above, so a new
    // column for those kinds has to be added there.
    for (const CompositionLine &line : compositionLines()) {
        if (line.kind != CompositionLine::Values && line.kind != CompositionLine::ValuePair)
            continue;
        for (const QString &column : line.columns) {
            // arg() replaces every %1 at once: for valueA the text becomes g.valueAmin AS
            // valueAmin and so on. The outer list and the subquery have to grow together, since
            // one reads the aliases of the other.
            statement += QStringLiteral(", g.%1min AS %1min, g.%1max AS %1max, g.%1avg AS %1avg").arg(column);
            aggregates += QStringLiteral(", min(t.%1) AS %1min, max(t.%1) AS %1max, avg(t.%1) AS %1avg")
                                  .arg(column);
        }
    }
    // Used by both subqueries, so the sums and the first record are drawn from the same set of
    // records.
    const QString records = QStringLiteral(" FROM sewages s, sewage_types t WHERE s.sewageType_id=t.id AND")
            + period + ofGroup(group);
    // g is a single row of aggregates, which SQLite returns even when no record matches, and f is
    // one record at most. Without records f is empty, which empties the whole result, and page()
    // relies on that to stop. The outer t supplies the Salmonella and form flags of the type of f.
    return statement + QStringLiteral(" FROM (SELECT ") + aggregates + records
            + QStringLiteral(") g, (SELECT s.*") + records
            + QStringLiteral(" ORDER BY s.date, s.sewageTreatmentPlant_id, s.id LIMIT 1) f, sewage_types t "
                             "WHERE t.id=f.sewageType_id");
}

QString AboutCreated::applicationQuery(const QDate &from, const QDate &to, const QVariant &producer,
                                       const QVariant &treatment, const QVariant &sludgeType)
{
    // A row's surface is that of its first record, the first of its first
    // day, then the one entered first, as the page's plant and decisions
    // are those of the group's first record. The one min() of the statement
    // gives its plain columns from the row where it is reached; its key
    // compares as text, so the entry is written in a fixed width (9 before
    // 10). The records are read in the order of their days and entry,
    // whatever index finds them, so that the masses are summed in one order
    // (the LIMIT keeps the order, which SQLite may leave out of a subquery
    // that an aggregate reads).
    const QString records = QStringLiteral("(SELECT s.* FROM sewages s WHERE 1")
            + IdCondition::equals(QStringLiteral("s.treatment_id"), treatment)
            + IdCondition::equals(QStringLiteral("s.sewageType_id"), sludgeType)
            + IdCondition::equals(QStringLiteral("s.ownerA_id"), producer)
            + QStringLiteral(" AND s.date BETWEEN date('%1') AND date('%2') ORDER BY s.date, s.id LIMIT -1) s")
                      .arg(isoDay(from), isoDay(to));
    // Gives one row for each land holder, place, soil and purpose: one holder with sludge on two
    // places gets two rows, each with its own sums. The outer joins keep records without a holder,
    // purpose, place or soil, but the sludge type has to exist. A purpose missing from the
    // catalogue is named by its stored value through IFNULL.
    return QStringLiteral(
                   "SELECT o.id AS owner_id, o.name AS ownerName, o.street AS ownerStreet, "
                   "o.city AS ownerCity, o.postalCode AS ownerCode, m.id, g.id, s.surface, "
                   "SUM(s.weightA) AS masaw, SUM(s.weightC) AS masas, SUM(s.weightD) AS masad, "
                   "s.target AS target, IFNULL(c.name, s.target) AS targetName, s.treatment_id, "
                   "g.name AS name, min(printf('%s %020d', s.date, s.id)) AS firstRecord FROM ")
            + records
            + QStringLiteral(" LEFT OUTER JOIN owners o ON s.ownerB_id=o.id "
                             "LEFT OUTER JOIN sewage_targets c ON c.id=s.target "
                             "LEFT OUTER JOIN sewage_places m ON s.sewagePlace_id=m.id "
                             "LEFT OUTER JOIN soils g ON s.soil_id=g.id, sewage_types t "
                             "WHERE t.id=s.sewageType_id GROUP BY o.id, m.id, g.id, s.target");
}

void AboutCreated::applicationPlaceTable(PageContent &page, const QVariant &number, const QVariant &province,
                                         const QVariant &district, const QVariant &commune,
                                         const QVariant &plotNumber, const QVariant &surveyNumber)
{
    // Writes two cells only, because the number and the heading to the left reach down over these
    // rows.
    const auto labelled = [&page](const char *label, const QVariant &value) {
        page.beginRow();
        page.cell(TableCell(), QString::fromUtf8(label));
        page.valueCell(TableCell(), value);
        page.endRow();
    };
    page.beginTable();
    page.beginRow();
    // The span of 5 covers the province row and the four labelled rows below, so a row added or
    // removed changes both spans. The widths 7, 23, 35 and 35 make 100.
    page.cell(TableCell().rowSpan(5).width(7), valueText(number));
    page.cell(TableCell().rowSpan(5).width(23), QStringLiteral("Miejsce stosowania komunalnych osadów ściekowych"));
    page.cell(TableCell().width(35), QStringLiteral("województwo"));
    page.valueCell(TableCell().width(35), province);
    page.endRow();
    labelled("powiat", district);
    labelled("gmina", commune);
    labelled("numer działki", plotNumber);
    labelled("numer obrębu geodezyjnego", surveyNumber);
    page.endTable();
}

const QList<AboutCreated::CompositionLine> &AboutCreated::compositionLines()
{
    // Built at the first call and kept, so the returned reference stays valid. The order here is
    // the order of the printed rows. The columns of Values and ValuePair entries go into the SQL
    // text as they are and must be columns of sewage_types; the other kinds name aliases of
    // sludgeCompositionQuery().
    static const QList<CompositionLine> lines{
        { CompositionLine::Values, { QStringLiteral("Odczyn pH") }, { QStringLiteral("valueI") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość suchej masy [%]") },
          { QStringLiteral("valueA") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość substancji organicznych [% s.m.]") },
          { QStringLiteral("valueB") } },
        { CompositionLine::ValuePair,
          { QStringLiteral("Zawartość azotu ogólnego [% s.m.]"),
            QStringLiteral("w tym: azotu amonowego [% s.m.]") },
          { QStringLiteral("valueC"), QStringLiteral("valueD") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość fosforu ogólnego [% s.m.]") },
          { QStringLiteral("valueE") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość wapnia [% s.m.]") },
          { QStringLiteral("valueF") } },
        { CompositionLine::Values, { QStringLiteral("Zawartość magnezu [% s.m.]") },
          { QStringLiteral("valueG") } },
        { CompositionLine::Values, { QStringLiteral("Kadm [mg/kg s.m.]") }, { QStringLiteral("metalB") } },
        { CompositionLine::Values, { QStringLiteral("Miedź [mg/kg s.m.]") }, { QStringLiteral("metalD") } },
        { CompositionLine::Values, { QStringLiteral("Nikiel [mg/kg s.m.]") }, { QStringLiteral("metalE") } },
        { CompositionLine::Values, { QStringLiteral("Ołów [mg/kg s.m.]") }, { QStringLiteral("metalA") } },
        { CompositionLine::Values, { QStringLiteral("Cynk [mg/kg s.m.]") }, { QStringLiteral("metalG") } },
        { CompositionLine::Values, { QStringLiteral("Rtęć [mg/kg s.m.]") }, { QStringLiteral("metalF") } },
        { CompositionLine::Values, { QStringLiteral("Chrom [mg/kg s.m.]") }, { QStringLiteral("metalC") } },
        { CompositionLine::Values,
          { QStringLiteral("Łączna liczba żywych jaj pasożytów [liczba/kg s. m. osadu]") },
          { QStringLiteral("valueH") } },
        { CompositionLine::Salmonella, {}, { QStringLiteral("isolationA"), QStringLiteral("isolationB") } },
        { CompositionLine::SludgeForm, {},
          { QStringLiteral("formC"), QStringLiteral("formA"), QStringLiteral("formB") } },
        { CompositionLine::MassTotal,
          { QStringLiteral("Masa wytworzonych komunalnych osadów ściekowych [Mg]") },
          { QStringLiteral("weightA") } },
        { CompositionLine::MassTotal,
          { QStringLiteral("Sucha masa wytworzonych komunalnych osadów ściekowych [Mg]") },
          { QStringLiteral("weightB") } },
    };
    return lines;
}

void AboutCreated::summaryTitleTable(PageContent &page, const QVariant &plantName, const QVariant &year)
{
    page.beginTable();
    page.beginRow();
    page.cell(TableCell().width(70).alignText(Align::Center).boldText(),
              QStringLiteral("Zbiorcze zestawienie danych o wytworzonych komunalnych osadach ściekowych"));
    // Only the caption is printed, as no card number is passed in; the year and the plant's name
    // are the two values of this table.
    page.cell(TableCell().align(Align::Left).width(15), QStringLiteral("Nr karty"));
    page.captionedCell(TableCell().align(Align::Left).width(15), QStringLiteral("Rok kalendarzowy"), year);
    page.endRow();
    page.beginRow();
    page.captionedCell(TableCell().colSpan(3), QStringLiteral("Nazwa oczyszczalni ścieków"), plantName);
    page.endRow();
    page.endTable();
}

// Leaves the table open: the caller adds its rows and then calls endTable().
void AboutCreated::decisionTableHead(PageContent &page)
{
    const TableCell column = TableCell().width(20);
    FormBlocks::decisionsHead(page, TableCell(), column, column);
}

void AboutCreated::compositionTableHead(PageContent &page)
{
    // Four columns of 25 fill the width of 100, and CompositionColumnCount has to agree with them
    // for the top heading to span the table. compositionTable() adds the rows and closes it.
    const TableCell column = TableCell().width(25);
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell().colSpan(CompositionColumnCount),
              QStringLiteral("Rodzaj obróbki komunalnych osadów ściekowych przeprowadzonej przez ich wytwórcę"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(column, QStringLiteral("Skład i właściwości komunalnych osadów ściekowych"));
    page.cell(column, QStringLiteral("Oznaczona najniższa wartość"));
    page.cell(column, QStringLiteral("Oznaczona najwyższa wartość"));
    page.cell(column, QStringLiteral("Średnia wartość ze wszystkich oznaczeń w ciągu roku"));
    page.endRow();
}

void AboutCreated::compositionRow(PageContent &page, const QVariant &label, const QVariant &lowest,
                                  const QVariant &highest, const QVariant &average)
{
    const TableCell value = TableCell().alignText(Align::Right);
    page.beginRow();
    page.valueCell(TableCell(), label);
    page.valueCell(value, lowest);
    page.valueCell(value, highest);
    page.valueCell(value, average);
    page.endRow();
}

void AboutCreated::compositionPairRow(PageContent &page, const QVariant &label1, const QVariant &label2,
                                      const QVariant &lowest1, const QVariant &lowest2, const QVariant &highest1,
                                      const QVariant &highest2, const QVariant &average1,
                                      const QVariant &average2)
{
    // A cell of two lines, each value on its own.
    const auto pair = [&page](const TableCell &cell, const QVariant &first, const QVariant &second) {
        // Two paragraphs are written even for null values, so the second line of a cell belongs to
        // the second label throughout the row.
        page.beginCell(cell);
        page.cellParagraph(cell, valueText(first));
        page.cellParagraph(cell, valueText(second));
        page.endCell();
    };
    const TableCell values = TableCell().alignText(Align::Right);
    page.beginRow();
    pair(TableCell(), label1, label2);
    pair(values, lowest1, lowest2);
    pair(values, highest1, highest2);
    pair(values, average1, average2);
    page.endRow();
}

void AboutCreated::salmonellaRow(PageContent &page, const QVariant &isolated, const QVariant &notIsolated)
{
    // The two flags are stored apart and neither is derived from the other, so both boxes stay
    // empty when both flags are null.
    boxesRow(page, QStringLiteral("Bakterie z rodzaju Salmonella w 100 g osadów przeznaczonych do badań"),
             {{50, "wyizolowano", flagTick(isolated)}, {50, "nie wyizolowano", flagTick(notIsolated)}});
}

void AboutCreated::sludgeFormRow(PageContent &page, int liquid, int earthy, int pasty)
{
    // The ticks arrive as 1 or 0 already, whereas salmonellaRow() converts its flags itself.
    boxesRow(page, QStringLiteral("Postać komunalnych osadów ściekowych"),
             {{34, "płynna", liquid}, {33, "ziemista", earthy}, {33, "mazista", pasty}});
}

void AboutCreated::massTotalRow(PageContent &page, const QVariant &label, const QVariant &value)
{
    page.beginRow();
    page.valueCell(TableCell(), label);
    // Takes the place of the lowest, highest and average cells, since a mass has one total only.
    page.valueCell(TableCell().colSpan(3), value);
    page.endRow();
}

void AboutCreated::applicationTableHead(PageContent &page)
{
    // Used for the two mass columns, which stand under one shared heading. The full width is 7 + 7
    // + 7 + 13 + 26 + 15 + 10 + 15 = 100.
    const TableCell mass = TableCell().width(7);
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell().width(7).rowSpan(2), QStringLiteral("Lp."));
    page.cell(TableCell().colSpan(2), QStringLiteral("Masa zastosowanych komunalnych osadów ściekowych"));
    page.cell(TableCell().width(13).rowSpan(2), QStringLiteral("Podmiot władający nieruchomością gruntową"));
    page.cell(TableCell().width(26).rowSpan(2), QStringLiteral("Adres"));
    page.cell(TableCell().width(15).rowSpan(2),
              QStringLiteral("Powierzchnia stosowania komunalnych osadów ściekowych [ha]"));
    page.cell(TableCell().width(10).rowSpan(2), QStringLiteral("Typ gleby"));
    page.cell(TableCell().width(15).rowSpan(2), QStringLiteral("Cel stosowania komunalnych osadów ściekowych"));
    page.endRow();
    // The second heading row holds only the two units, because the other headings span both rows.
    // The table stays open for the caller's rows.
    page.beginRow(PageContent::HeadRow);
    page.cell(mass, QStringLiteral("[Mg]"));
    page.cell(mass, QStringLiteral("[Mg] s.m."));
    page.endRow();
}

void AboutCreated::preparerTable(PageContent &page, const QVariant &firstName, const QVariant &surname,
                                 const QVariant &phone, const QVariant &fax, const QVariant &email)
{
    // The space below leaves room to write under the three captions of the last row.
    const TableCell signature = TableCell().spacingBelow(40);
    page.beginTable();
    page.beginRow();
    page.cell(TableCell::label().colSpan(3).alignText(Align::Center).boldText(), QStringLiteral("Dane sporządzającego"));
    page.endRow();
    FormBlocks::preparerRows(page, firstName, surname, phone, fax, email);
    page.beginRow();
    page.cell(signature, QStringLiteral("Data"));
    page.cell(signature, QStringLiteral("Podpis sporządzającego"));
    page.cell(signature, QStringLiteral("Podpis i pieczątka posiadacza odpadów"));
    page.endRow();
    page.endTable();
}

QList<Document::DatedRows> AboutCreated::pageSources(const Values &values) const
{
    // The sludge records of the period; none to look for on the blank
    // template.
    if (m_blank)
        return {};
    // Names the same table and date column that groupQuery() filters by, so a change to either has
    // to be made in both places.
    return DatedSource::of(values, QStringLiteral("sewages"), QStringLiteral("date"));
}
