#include "WasteCard.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "transfercards/Consignments.h"
#include "transfercards/TransferCard.h"
#include "wastecards/CardLineSource.h"
#include "wastecards/CardLines.h"
#include "wastecards/IdRows.h"
#include "wastecards/ManagementFields.h"
#include "wastecards/RecordFields.h"
#include "wastecards/WasteRecordCard.h"

#include "ColumnTable.h"
#include "FormBlocks.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "UserSettings.h"
#include "ValuePack.h"
#include "Variants.h"
#include "frame/SourceText.h"
#include "RegisterKinds.h"

#include <QSqlQuery>
#include <QHash>
#include <QStringList>

#include <memory>

namespace {

const int BlankRows = 10;

// The working table of the lines.
const char *const LinesTable = "t__waste_card";

// One card per waste and stored PCB content, NULL before the numbers; the
// earliest line names the year of the waste's name.
const char *const Cards =
        "SELECT waste_id, pcb, MIN(`date`) AS `date` FROM `%1` "
        "GROUP BY waste_id, pcb ORDER BY waste_id ASC, pcb ASC";

// What the lines print of their register records and of their managements,
// each read with one statement for the whole card and by the names of its columns.
const char *const RecordLines =
        "SELECT id, industrialWasteOperationType_id, originWeight, numberA, numberB, extraA, extraB, extraC "
        "FROM industrial_wastes WHERE id IN (SELECT value FROM json_each(?))";
const char *const ManagementLines =
        "SELECT g.id, g.industrialWasteManagementType_id, g.weight, g.otherNumberA, g.otherNumberB, g.extraA, "
        "g.extraB, g.extraC, t.name AS methodName FROM industrial_waste_managements g "
        "LEFT JOIN neutralization_methods t ON t.id=g.neutralizationMethod_id "
        "WHERE g.id IN (SELECT value FROM json_each(?))";

// The parts that are not empty, one per line.
QString lineByLine(QStringList parts)
{
    parts.removeAll(QString());
    return parts.join(QLatin1Char('\n'));
}

// The cells of a row, by column.
QVariantList rowOf(const WasteCard::Cells &cells)
{
    return QVariantList(cells.cbegin(), cells.cend());
}

} // namespace

// What one run of prepare shares between its cards.
struct WasteCard::Run
{
    QDate dateFrom;
    QDate dateTo;
    bool sum = false;
    bool byMonth = false;
    // The filters of the lines: "AND … IN(…) " or empty.
    QString wastes;
    QString places;
    QString regions;
    // The places and regions printed after each card's table: the chosen
    // ones where the filters are shown.
    QList<int> placeIds;
    QList<int> regionIds;
    // The business that keeps the register: the row of users with the highest id.
    QSqlRecord holder;
    // The columns of a card's row in the lines' table, for its entries to
    // read it back; those of the first card listed.
    std::shared_ptr<QSqlRecord> shape = std::make_shared<QSqlRecord>();

    // The lines of the period that pass the filters, into the table.
    CardLineSource lines(const char *table) const
    {
        CardLineSource source(dateFrom, dateTo, false, wastes, places, regions);
        source.setTable(QLatin1String(table));
        return source;
    }
};

WasteCard::WasteCard(const bool &blank)
    : m_blank(blank)
{
}

QString WasteCard::name() const
{
    return QStringLiteral("Karta ewidencji odpadu");
}

int WasteCard::orientation() const
{
    return 1;
}

Document::FormGroups WasteCard::formGroups() const
{
    // Wastes, period, the other options with "sum" and "filters", regions, places.
    return m_blank ? FormGroups() : WasteForm::Wastes | WasteForm::Period | WasteForm::Options |
            WasteForm::SumOption | WasteForm::Regions | WasteForm::Places |
            WasteForm::FiltersOption;
}

WasteCard::Run WasteCard::runOf(const Values &values) const
{
    Run run;
    run.byMonth = UserSettings::current().flag(UserSettings::WasteCardAlternative);
    run.dateFrom = values.value(ParameterKeys::DateFrom).toDate();
    run.dateTo = values.value(ParameterKeys::DateTo).toDate();
    run.sum = values.value(ParameterKeys::Sum).toBool();
    const bool filters = values.value(ParameterKeys::ShowFilters).toBool();

    run.wastes = Consignments::idFilter(values, ParameterKeys::Wastes, "waste_id");
    run.places = Consignments::idFilter(values, ParameterKeys::Places, "p.place_id");
    run.regions = Consignments::idFilter(values, ParameterKeys::Regions, "p.region_id");
    if (filters && !run.places.isEmpty())
        run.placeIds = ParameterKeys::idsOf(values, ParameterKeys::Places);
    if (filters && !run.regions.isEmpty())
        run.regionIds = ParameterKeys::idsOf(values, ParameterKeys::Regions);

    dateYear(run.dateFrom, run.dateTo);
    return run;
}

PageEntries WasteCard::entries(const Values &values)
{
    if (m_blank) {
        PageEntries pages;
        pages.append(QStringLiteral("Szablon"), blankPage());
        return pages;
    }

    Run run = runOf(values);
    run.holder = company();
    PageEntries pages = cardList(run);
    // The cards come in the order of their wastes' ids: those of the lowest
    // waste of the period are listed first from its own lines, read along
    // the index of the wastes, so that the first card is made before the
    // whole period is read and sorted; then the cards of the other wastes.
    // Where a line of no waste comes first, the whole period gives them all.
    CardLineSource first = run.lines(LinesTable);
    QString others;
    if (first.fillFirstWaste(others)) {
        appendCards(run, pages);
        if (!pages.carryOn())
            return pages;
    }
    WasteRecordCard::fillCardTable(run.dateFrom, run.dateTo, false, run.wastes + others, run.places, run.regions);
    appendCards(run, pages);
    return pages;
}

PageEntries WasteCard::cardList(const Run &run) const
{
    // An entry keeps its card's row, the number of its lines and their keys
    // in order; the card reads what each line prints by its id when it is made.
    return PageEntries::typed([this, run](const QByteArray &kept) { return card(run, *run.shape, kept); });
}

void WasteCard::appendCards(const Run &run, PageEntries &pages)
{
    const QList<QSqlRecord> groups = cards(LinesTable);
    if (groups.isEmpty())
        return;
    // One statement reads the lines of every card.
    const QHash<QString, CardLines::Card> lines = CardLines::read(run.byMonth);
    for (const QSqlRecord &group : groups) {
        if (!pages.carryOn())
            break;
        if (run.shape->isEmpty())
            *run.shape = group;
        const CardLines::Card own = lines.value(
                CardLines::key(group.value(QStringLiteral("waste_id")).toInt(), group.value(QStringLiteral("pcb"))));
        ValuePack kept;
        kept.add(group);
        kept.add(own.count);
        const QSqlRecord waste = Document::waste(group.value(QStringLiteral("waste_id")).toInt());
        pages.appendKept(filledIn(QStringLiteral("Dokument %1: %2"), pages.size() + 1,
                                  waste.value(QStringLiteral("code")).toString()),
                         kept.data() + own.keys);
    }
}

QList<QSqlRecord> WasteCard::cards(const char *table)
{
    QList<QSqlRecord> groups;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (Sql::exec(query, QString::fromLatin1(Cards).arg(QLatin1String(table)))) {
        while (Sql::next(query))
            groups.append(query.record());
    }
    return groups;
}

// --- The blank card ---

Kestrion::ReportContent WasteCard::blankPage() const
{
    const QString empty;
    PageContent page;
    archiveWasteCardHeader(page, QDate(), QDate(), empty, empty, QVariant(), empty);
    holderBlocks(page, QSqlRecord());
    const ColumnTable columns = WasteCard::columns();
    columns.writeHead(page.writer());
    ColumnTable::Rows rows = columns.rows(page.writer());
    for (int i = 0; i < BlankRows; ++i)
        rows.write(QVariantList());
    page.endTable();
    return page.takeBody();
}

// --- One card of the register ---

Kestrion::ReportContent WasteCard::card(const Run &run, const QSqlRecord &shape, const QByteArray &kept) const
{
    ValuePack lines(kept);
    const QSqlRecord group = lines.takeRecord(shape);
    const QSqlRecord waste = Document::waste(group.value(QStringLiteral("waste_id")).toInt());
    const int year = group.value(QStringLiteral("date")).toDate().year();
    PageContent page;
    archiveWasteCardHeader(page, run.dateFrom, run.dateTo, waste.value(QStringLiteral("code")),
                           oldWasteNameHelper(year, waste), group.value(QStringLiteral("pcb")),
                           run.holder.value(QStringLiteral("baseName")));
    holderBlocks(page, run.holder);
    const ColumnTable columns = WasteCard::columns();
    columns.writeHead(page.writer());
    ColumnTable::Rows rows = columns.rows(page.writer());
    appendLines(page, run, lines, lines.take().toInt(), rows);
    page.endTable();
    WasteRecordCard::writeFilters(page.writer(), run.placeIds, run.regionIds);
    return page.takeBody();
}

// The holder's address, its place of business and its scope of activities;
// an empty record gives the empty blocks of the blank card.
void WasteCard::holderBlocks(PageContent &page, const QSqlRecord &holder)
{
    const auto value = [&holder](const char *column) { return holder.value(QLatin1String(column)); };
    const auto tick = [&value](const char *column) { return value(column).toBool() ? 1 : 0; };
    FormBlocks::address(page, text("Adres posiadacza odpadów"), value("baseProvince"), value("baseCommune"),
                        value("baseCity"), value("basePhone"), value("baseFax"), value("baseStreet"),
                        value("baseLocaleNumberA"), value("baseLocaleNumberB"), value("baseCode"));
    FormBlocks::address(page, text("Miejsce prowadzenia działalności"), value("placeProvince"),
                        value("placeCommune"), value("placeCity"), value("placePhone"), value("placeFax"),
                        value("placeStreet"), value("placeLocaleNumberA"), value("placeLocaleNumberB"),
                        value("placeCode"));
    FormBlocks::activities(page, text("Działalność w zakresie:"),
                           {QStringLiteral("W"), QStringLiteral("Zb"), QStringLiteral("Od"),
                            QStringLiteral("Un"), QStringLiteral("Ok")},
                           {tick("baseProduction"), tick("basePicking"), tick("baseRecycling"),
                            tick("baseDisposal"), tick("baseCommunal")},
                           false);
}

// The rows of the card's count lines in the order the user chose, offering
// the page's start between them, and the SUMA row when asked for.
void WasteCard::appendLines(PageContent &page, const Run &run, ValuePack &lines, int count,
                            ColumnTable::Rows &table) const
{
    const QString person = filledIn(QStringLiteral("%1 %2"),
                                    run.holder.value(QStringLiteral("personFirstName")).toString(),
                                    run.holder.value(QStringLiteral("personSecondName")).toString());

    // The keys of the lines in order, then what the lines print, read with
    // one statement per part of the card (the first sheet's part first).
    CardLines::unpackInParts(lines, count, [&](const CardLines::Lines &keys) {
        const IdRows records(QLatin1String(RecordLines), keys.records);
        const IdRows managements(QLatin1String(ManagementLines), keys.managements);
        // Each statement's names found once, its rows read by position; a
        // line whose row is not found reads every value null.
        const RecordFields recordFields(records.valueShape());
        const ManagementFields managementFields(managements.valueShape());
        const QVariantList none;
        for (const CardLines::Line &key : keys.lines) {
            Cells cells;
            cells[Month] = monthName(key.date.month());
            if (key.record != 0) {
                const QVariantList *found = records.find(key.record);
                recordCells(found ? *found : none, recordFields, cells);
            } else if (key.management != 0) {
                const QVariantList *found = managements.find(key.management);
                managementCells(found ? *found : none, managementFields, cells);
            }
            cells[Author] = person;
            table.write(rowOf(cells));
            page.offerStart();
        }
    });

    // The sums add what the rows print, as rounded to the user's precision.
    if (run.sum)
        table.writeSums(QStringLiteral("SUMA"));
}

// A register record: its mass in the column of its operation type, and its
// card number with the acceptance remarks.
void WasteCard::recordCells(const QVariantList &line, const RecordFields &fields, Cells &cells) const
{
    const auto value = [&line](int field) -> const QVariant & { return IdRows::valueAt(line, field); };
    const QVariant &mass = value(fields.weight);
    switch (static_cast<Register::OperationType>(value(fields.type).toInt())) {
    case Register::OperationType::Produced:
        cells[ProducedMass] = mass;
        break;
    case Register::OperationType::MunicipalCollection:
        cells[CommunalMass] = mass;
        break;
    default:  // accepted
        cells[AcceptedMass] = mass;
        break;
    }
    // The card number, then the remark, imported, from a natural person.
    cells[AcceptanceCard] = lineByLine({TransferCard::cardNumber(value(fields.numberA).toString(),
                                                    value(fields.numberB).toString()),
                           value(fields.note).toString(),
                           value(fields.imported).toBool() ? text("Przywóz do RP") : QString(),
                           value(fields.fromPerson).toBool() ? text("Przyjęcie od os. fiz.") : QString()});
}

// A management: a transfer's mass with its card number and remarks, or the
// mass managed in the holder's own scope with its recovery or disposal method.
void WasteCard::managementCells(const QVariantList &line, const ManagementFields &fields, Cells &cells) const
{
    const auto value = [&line](int field) -> const QVariant & { return IdRows::valueAt(line, field); };
    const QString number = TransferCard::cardNumber(value(fields.numberA).toString(),
                                                    value(fields.numberB).toString());
    const auto type = static_cast<Register::ManagementType>(value(fields.type).toInt());
    if (type == Register::ManagementType::Transfer) {
        // The card number, then the remark, exported, to a natural person.
        cells[TransferredMass] = value(fields.weight);
        cells[TransferCardNumber] = lineByLine({number, value(fields.note).toString(),
                               value(fields.exported).toBool() ? text("Wywóz poza RP") : QString(),
                               value(fields.toPerson).toBool() ? text("Przekazane os. fiz.") : QString()});
        return;
    }
    cells[OwnMass] = value(fields.weight);
    cells[TransferCardNumber] = number;
    // Disposal, recovery and storage name their method, by its capital R or D.
    if (type == Register::ManagementType::Disposal || type == Register::ManagementType::Recovery
        || type == Register::ManagementType::Storage) {
        const QString method = value(fields.method).toString();
        if (method.contains(QLatin1Char('R')))
            cells[RecoveryMethod] = method;
        if (method.contains(QLatin1Char('D')))
            cells[DisposalMethod] = method;
    }
}

// --- Pieces of the card ---

void WasteCard::archiveWasteCardHeader(PageContent &page, const QDate &dateFrom, const QDate &dateTo,
                                       const QVariant &wasteCode, const QVariant &wasteName,
                                       const QVariant &pcb, const QVariant &holderName) const
{
    const TableCell quarter = TableCell().width(25);
    page.beginTable();
    page.beginRow();
    page.cell(TableCell().width(50).boldText().alignText(TableCell::Align::Center),
              QStringLiteral("KARTA EWIDENCJI ODPADU"));
    page.cell(quarter, QStringLiteral("Nr karty"));
    if (dateFrom.isValid() && dateTo.isValid())
        page.cell(TableCell(quarter).alignText(TableCell::Align::Center),
                  filledIn(QStringLiteral("od %1 do %2"), dateFrom, dateTo));
    else
        page.cell(quarter, QStringLiteral("Rok kalendarzowy"));
    page.endRow();
    // A caption and its value in one paragraph across the table.
    const auto line = [&page](const QString &caption, const QVariant &value) {
        page.cellRow(TableCell().colSpan(3), caption + valueText(value));
    };
    line(QStringLiteral("Kod odpadu: "), wasteCode);
    line(QStringLiteral("Rodzaj odpadu: "), wasteName);
    // A null content passes on as null: nothing after the colon.
    line(text("Procentowa zawartość PCB w odpadzie: "),
         Variants::isNull(pcb) ? pcb : QVariant(filledIn(QStringLiteral("%1%"), pcb)));
    line(text("Posiadacz odpadów: "), holderName);
    page.endTable();
}

ColumnTable WasteCard::columns()
{
    using Align = ColumnTable::Align;
    using Caption = ColumnTable::Caption;
    const Caption managed("Gospodarowanie odpadami");
    const Caption own("We własnym zakresie");
    const Caption transferred("Odpady przekazane");
    const auto sums = ColumnTable::Sums;
    const auto plain = ColumnTable::NotSummed;
    ColumnTable columns({
        {{"Miesiąc"}, 10, Align::Center, plain, "month"},
        {{"Masa wytworzonych odpadów [Mg]"}, 9, Align::Right, sums, "producedMass"},
        {{"Masa odebranych odpadów komunalnych [Mg]"}, 9, Align::Right, sums, "communalMass"},
        {{"Masa przyjętych odpadów [Mg]"}, 9, Align::Right, sums, "acceptedMass"},
        {{"Nr karty przekazania odpadu"}, 9, Align::Center, plain, "acceptanceCard"},
        {{managed, own, "Masa [Mg]"}, 9, Align::Right, sums, "ownMass"},
        {{managed, own, "Metoda odzysku R"}, 9, Align::Center, plain, "recoveryMethod"},
        {{managed, own, "Metoda unieszkodliwiania D"}, 9, Align::Center, plain, "disposalMethod"},
        {{managed, transferred, "Masa [Mg]"}, 9, Align::Right, sums, "transferredMass"},
        {{managed, transferred, "Nr karty przekazania odpadu"}, 9, Align::Center, plain, "transferCardNumber"},
        {{managed, "Imię i nazwisko osoby sporządzającej"}, 9, Align::Center, plain, "author"},
    });
    Q_ASSERT(columns.columnCount() == ColumnCount);
    columns.setHeadLook(ColumnTable::PlainHead);
    // A mass prints with the user's decimals, nothing for none.
    columns.setSumFormat([](const QVariant &value) { return quantityText(value, true); });
    return columns;
}

QList<Document::DatedRows> WasteCard::pageSources(const Values &values) const
{
    // The lines of the cards, the period's records and managements.
    if (m_blank)
        return {};
    return RegisterPeriod::rows(values);
}
