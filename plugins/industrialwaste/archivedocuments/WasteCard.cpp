#include "WasteCard.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "Paragraph.h"
#include "transfercards/Consignments.h"
#include "transfercards/TransferCard.h"
#include "wastecards/CardLineSource.h"
#include "wastecards/CardLines.h"
#include "wastecards/IdRows.h"
#include "wastecards/ManagementFields.h"
#include "wastecards/RecordFields.h"
#include "wastecards/WasteRecordCard.h"

#include "Decimal.h"
#include "Markup.h"
#include "PageEntries.h"
#include "Sql.h"
#include "StoredDate.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "UserSettings.h"
#include "ValuePack.h"
#include "Variants.h"
#include "frame/SourceText.h"
#include "RegisterKinds.h"

#include <QSqlQuery>
#include <QStringList>

#include <iterator>
#include <memory>

namespace {

const int BlankRows = 10;
// About the length of the markup of one line.
const int LineLength = 600;
// The columns whose masses the SUMA row adds up.
const WasteCard::Column SummedColumns[] = {WasteCard::ProducedMass, WasteCard::CommunalMass, WasteCard::AcceptedMass,
                                          WasteCard::OwnMass, WasteCard::TransferredMass};

// The working tables of the lines: of the whole period, and of the head
// (its own, so that the head never drops a whole period's table of an
// earlier run).
const char *const LinesTable = "t__waste_card";
const char *const HeadTable = "t__waste_card_head";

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
// The alignment of each column's values, by WasteCard::Column.
const TableCell::Align ColumnAlignments[] = {
    TableCell::Align::Center, TableCell::Align::Right,  TableCell::Align::Right,  TableCell::Align::Right,
    TableCell::Align::Center, TableCell::Align::Right,  TableCell::Align::Center, TableCell::Align::Center,
    TableCell::Align::Right,  TableCell::Align::Center, TableCell::Align::Center};
static_assert(std::size(ColumnAlignments) == WasteCard::ColumnCount);

// The parts that are not empty, one per line.
QString lineByLine(QStringList parts)
{
    parts.removeAll(QString());
    return parts.join(QLatin1Char('\n'));
}

// The paragraph of the chosen places, printed after every card's table.
QString placesParagraph(const QList<int> &places)
{
    QString markup = Paragraph().bold().text(QStringLiteral("\n\nMiejsce przeznaczenia: "));
    for (const int id : places) {
        const QSqlRecord place = Document::place(id);
        markup += Paragraph().text(
                Document::filledIn(QStringLiteral("%1 %2 %3; "),
                                   Markup::escape(place.value(QStringLiteral("address")).toString()),
                                   Markup::escape(place.value(QStringLiteral("commune")).toString()),
                                   Markup::escape(place.value(QStringLiteral("district")).toString())));
    }
    return markup;
}

// The paragraph of the chosen regions, printed after every card's table.
QString regionsParagraph(const QList<int> &regions)
{
    QString markup = Paragraph().bold().text(text("\n\nObszar działalności: "));
    for (const int id : regions)
        markup += Paragraph().value(Document::region(id).value(QStringLiteral("name")).toString() + QStringLiteral("; "));
    return markup;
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
    // The place and region paragraphs, empty unless asked for.
    QString closing;
    // The business that keeps the register: the row of users with the highest id.
    QSqlRecord holder;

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
        run.closing += placesParagraph(ParameterKeys::idsOf(values, ParameterKeys::Places));
    if (filters && !run.regions.isEmpty())
        run.closing += regionsParagraph(ParameterKeys::idsOf(values, ParameterKeys::Regions));

    dateYear(run.dateFrom, run.dateTo);
    return run;
}

PageEntries WasteCard::entries(const Values &values)
{
    if (m_blank)
        return PageList{{QStringLiteral("Szablon"), blankPage()}};

    Run run = runOf(values);
    WasteRecordCard::fillCardTable(run.dateFrom, run.dateTo, false, run.wastes, run.places, run.regions);

    const QList<QSqlRecord> groups = cards(LinesTable);
    if (groups.isEmpty())
        return PageEntries();

    run.holder = company();
    // An entry keeps its card's row, the number of its lines and their keys
    // in order; the card reads what each line prints by its id when it is made.
    const auto shape = std::make_shared<QSqlRecord>(groups.constFirst());
    PageEntries pages([this, run, shape](const QByteArray &kept) { return card(run, *shape, kept, 0); });
    // One statement reads the lines of every card.
    const QHash<QString, CardLines::Card> lines = CardLines::read(run.byMonth);
    for (const QSqlRecord &group : std::as_const(groups)) {
        if (!pages.carryOn())
            break;
        const QSqlRecord waste = Document::waste(group.value(QStringLiteral("waste_id")).toInt());
        pages.appendKept(filledIn(QStringLiteral("Dokument %1: %2"), pages.size() + 1,
                                  waste.value(QStringLiteral("code")).toString()),
                         kept(group, lines));
    }
    return pages;
}

QString WasteCard::headPage(const Values &values, int rows)
{
    if (m_blank || rows < 1)
        return QString();
    Run run = runOf(values);
    CardLineSource source = run.lines(HeadTable);

    // The first card is one of the lowest waste. A card of no waste prints
    // the lines of waste 0: left to the whole document.
    qint64 waste = 0;
    if (!source.firstWaste(waste))
        return QString();
    const QString ofWaste = run.wastes + QStringLiteral("AND p.waste_id=%1 ").arg(waste);

    // Of its cards, the one of no PCB content comes first where it has
    // lines: read by date up to the day of its line `rows + 1` of each kind,
    // they hold its first `rows + 1` lines and its earliest date, and tell
    // whether it has more than `rows`. By month a management's line goes by
    // its record's date within its month: up to the end of that month then.
    // Without such lines, the waste's cards are read whole. A waste of few
    // records among the register's is read along the index of the wastes:
    // all its lines cost less than finding its first ones among the
    // period's lines of every waste along the dates.
    bool whole = false;
    if (!CardLineSource::readWhole(waste, rows + 1, whole))
        return QString();
    source.setWastes(ofWaste + QStringLiteral("AND p.pcb IS NULL "));
    source.setReading(whole ? CardLineSource::Reading::ByWaste : CardLineSource::Reading::ByDate);
    QVariantList records;
    QVariantList managements;
    if (!source.firstValues("`date`", rows + 1, records, managements))
        return QString();
    if (records.isEmpty() && managements.isEmpty()) {
        source.setWastes(ofWaste);
        source.setReading(CardLineSource::Reading::ByWaste);
    } else {
        QDate last = run.dateTo;
        for (const QVariantList *dates : {&records, &managements}) {
            if (dates->size() <= rows)
                continue;
            // A date stored otherwise than as a day leaves the period whole.
            QDate day = StoredDate::read(dates->constLast().toString());
            if (!day.isValid()) {
                last = run.dateTo;
                break;
            }
            if (run.byMonth)
                day = QDate(day.year(), day.month(), day.daysInMonth());
            last = qMin(last, day);
        }
        source.setLastDay(last);
    }
    source.fill();

    const QList<QSqlRecord> groups = cards(HeadTable);
    if (groups.isEmpty())
        return QString();
    const QHash<QString, CardLines::Card> lines = CardLines::read(run.byMonth, nullptr, QLatin1String(HeadTable));
    run.holder = company();
    return card(run, groups.constFirst(), kept(groups.constFirst(), lines), rows);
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

CardLines::Card WasteCard::linesOf(const QSqlRecord &group, const QHash<QString, CardLines::Card> &lines)
{
    return lines.value(
            CardLines::key(group.value(QStringLiteral("waste_id")).toInt(), group.value(QStringLiteral("pcb"))));
}

QByteArray WasteCard::kept(const QSqlRecord &group, const QHash<QString, CardLines::Card> &lines)
{
    const CardLines::Card own = linesOf(group, lines);
    ValuePack kept;
    kept.add(group);
    kept.add(own.count);
    return kept.data() + own.keys;
}

// --- The blank card ---

QString WasteCard::blankPage() const
{
    const QString empty;
    QString markup = archiveWasteCardHeader(QDate(), QDate(), empty, empty, QVariant(), empty);
    markup += holderBlocks(QSqlRecord());
    markup += archiveWasteCardTableHead();
    Cells cells;
    cells.fill(empty);
    for (int i = 0; i < BlankRows; ++i)
        markup += row(cells);
    markup += TableMarkup::tableClose();
    return markup;
}

// --- One card of the register ---

QString WasteCard::card(const Run &run, const QSqlRecord &shape, const QByteArray &kept, int rows) const
{
    ValuePack lines(kept);
    const QSqlRecord group = lines.takeRecord(shape);
    const QSqlRecord waste = Document::waste(group.value(QStringLiteral("waste_id")).toInt());
    const int year = group.value(QStringLiteral("date")).toDate().year();
    QString markup = archiveWasteCardHeader(run.dateFrom, run.dateTo,
                                            waste.value(QStringLiteral("code")),
                                            oldWasteNameHelper(year, waste),
                                            group.value(QStringLiteral("pcb")),
                                            run.holder.value(QStringLiteral("baseName")));
    markup += holderBlocks(run.holder);
    markup += archiveWasteCardTableHead();
    // A card of tens of thousands of lines is written once, into room made for it.
    const int count = lines.take().toInt();
    const bool whole = rows <= 0 || count <= rows;
    markup.reserve(markup.size() + ((whole ? count : rows) + 1) * LineLength + run.closing.size());
    appendLines(run, lines, count, whole ? count : rows, markup);
    markup += TableMarkup::tableClose();
    // A card cut short ends with its table: no sums, no paragraphs.
    if (whole)
        markup += run.closing;
    return markup;
}

// The holder's address, its place of business and its scope of activities;
// an empty record gives the empty blocks of the blank card.
QString WasteCard::holderBlocks(const QSqlRecord &holder) const
{
    const auto value = [&holder](const char *column) { return holder.value(QLatin1String(column)); };
    const auto tick = [&value](const char *column) { return value(column).toBool() ? 1 : 0; };
    return address(text("Adres posiadacza odpadów"), value("baseProvince"), value("baseCommune"),
                   value("baseCity"), value("basePhone"), value("baseFax"), value("baseStreet"),
                   value("baseLocaleNumberA"), value("baseLocaleNumberB"), value("baseCode"))
            + address(text("Miejsce prowadzenia działalności"), value("placeProvince"),
                      value("placeCommune"), value("placeCity"), value("placePhone"),
                      value("placeFax"), value("placeStreet"), value("placeLocaleNumberA"),
                      value("placeLocaleNumberB"), value("placeCode"))
            + activities(text("Działalność w zakresie:"),
                         {QStringLiteral("W"), QStringLiteral("Zb"), QStringLiteral("Od"),
                          QStringLiteral("Un"), QStringLiteral("Ok")},
                         {tick("baseProduction"), tick("basePicking"), tick("baseRecycling"),
                          tick("baseDisposal"), tick("baseCommunal")},
                         false);
}

// The rows of the first `shown` of the card's count lines in the order the
// user chose, and the SUMA row when asked for and every line is shown.
void WasteCard::appendLines(const Run &run, ValuePack &lines, int count, int shown, QString &markup) const
{
    const QString person = filledIn(QStringLiteral("%1 %2"),
                                    run.holder.value(QStringLiteral("personFirstName")).toString(),
                                    run.holder.value(QStringLiteral("personSecondName")).toString());
    Decimal sums[std::size(SummedColumns)];

    // The keys of the lines in order, then what the lines print, read once
    // for the whole card.
    const CardLines::Lines keys = CardLines::unpack(lines, shown);
    const IdRows records(QLatin1String(RecordLines), keys.records);
    const IdRows managements(QLatin1String(ManagementLines), keys.managements);
    // Each statement's names found once, its rows read by position; a line
    // whose row is not found reads every value null.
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
        // The sums add what the row prints, as rounded to the user's precision.
        for (std::size_t i = 0; i < std::size(SummedColumns); ++i)
            sums[i] += Decimal::fromText(cells.at(SummedColumns[i]).toString());
        markup += row(cells);
    }

    if (run.sum && shown >= count) {
        Cells cells;
        cells.fill(QString());
        cells[Month] = QStringLiteral("SUMA");
        for (std::size_t i = 0; i < std::size(SummedColumns); ++i)
            cells[SummedColumns[i]] = quantityText(sums[i]);
        markup += row(cells);
    }
}

// A register record: its mass in the column of its operation type, and its
// card number with the acceptance remarks.
void WasteCard::recordCells(const QVariantList &line, const RecordFields &fields, Cells &cells) const
{
    const auto value = [&line](int field) -> const QVariant & { return IdRows::valueAt(line, field); };
    const QString mass = quantityText(value(fields.weight), true);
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
        cells[TransferredMass] = quantityText(value(fields.weight), true);
        cells[TransferCardNumber] = lineByLine({number, value(fields.note).toString(),
                               value(fields.exported).toBool() ? text("Wywóz poza RP") : QString(),
                               value(fields.toPerson).toBool() ? text("Przekazane os. fiz.") : QString()});
        return;
    }
    cells[OwnMass] = quantityText(value(fields.weight), true);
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

QString WasteCard::row(const Cells &cells) const
{
    return archiveWasteCardRow(cells[Month], cells[ProducedMass], cells[CommunalMass], cells[AcceptedMass],
                               cells[AcceptanceCard], cells[OwnMass], cells[RecoveryMethod],
                               cells[DisposalMethod], cells[TransferredMass], cells[TransferCardNumber],
                               cells[Author]);
}

// --- Pieces of the card's markup ---

QString WasteCard::archiveWasteCardHeader(const QDate &dateFrom, const QDate &dateTo,
                                          const QVariant &wasteCode, const QVariant &wasteName,
                                          const QVariant &pcb, const QVariant &holderName) const
{
    const TableCell quarter = TableCell().width(25);
    QString markup = TableMarkup::tableOpen();
    QString period;
    if (dateFrom.isValid() && dateTo.isValid()) {
        period = TableCell(quarter).alignText(TableCell::Align::Center).text(
                filledIn(QStringLiteral("od %1 do %2"), dateFrom, dateTo));
    } else {
        period = quarter.text(QStringLiteral("Rok kalendarzowy"));
    }
    markup += TableMarkup::row(TableCell().width(50).boldText().alignText(TableCell::Align::Center).text(
                                       QStringLiteral("KARTA EWIDENCJI ODPADU"))
                               + quarter.text(QStringLiteral("Nr karty")) + period);
    // A caption and its value in one paragraph across the table.
    const auto line = [](const QString &caption, const QVariant &value) {
        return TableMarkup::row(TableCell().colSpan(3).text(caption + valueText(value)));
    };
    markup += line(QStringLiteral("Kod odpadu: "), Markup::escape(wasteCode));
    markup += line(QStringLiteral("Rodzaj odpadu: "), Markup::escape(wasteName));
    // A null content passes on as null: nothing after the colon.
    const QVariant content = Variants::isNull(pcb) ? pcb : QVariant(filledIn(QStringLiteral("%1%"), Markup::escape(pcb)));
    markup += line(text("Procentowa zawartość PCB w odpadzie: "), content);
    markup += line(text("Posiadacz odpadów: "), Markup::escape(holderName));
    markup += TableMarkup::tableClose();
    return markup;
}

QString WasteCard::archiveWasteCardTableHead() const
{
    const auto cell = [](const char *caption) { return TableCell().width(9).text(text(caption)); };
    const auto down = [](int width, int rows, const char *caption) {
        return TableCell().width(width).rowSpan(rows).text(text(caption));
    };
    const auto centred = [](int columns, const char *caption) {
        return TableCell().colSpan(columns).alignText(TableCell::Align::Center).text(text(caption));
    };
    return TableMarkup::tableOpen({{"width", "100%"}, {"cellpadding", "5"}, {"cellspacing", "0"},
                                    {"style", "border-color:black;"}, {"border", "0.5"}})
            + TableMarkup::headRows(
                    TableMarkup::row(down(10, 3, "Miesiąc") + down(9, 3, "Masa wytworzonych odpadów [Mg]")
                                     + down(9, 3, "Masa odebranych odpadów komunalnych [Mg]")
                                     + down(9, 3, "Masa przyjętych odpadów [Mg]")
                                     + down(9, 3, "Nr karty przekazania odpadu")
                                     + TableCell().bold().colSpan(6).alignText(TableCell::Align::Center).text(
                                             QStringLiteral("Gospodarowanie odpadami")))
                    + TableMarkup::row(centred(3, "We własnym zakresie") + centred(2, "Odpady przekazane")
                                       + down(9, 2, "Imię i nazwisko osoby sporządzającej"))
                    + TableMarkup::row(cell("Masa [Mg]") + cell("Metoda odzysku R") + cell("Metoda unieszkodliwiania D")
                                       + cell("Masa [Mg]") + cell("Nr karty przekazania odpadu")));
}

QString WasteCard::archiveWasteCardRow(const QVariant &month, const QVariant &produced,
                                       const QVariant &communal, const QVariant &accepted,
                                       const QVariant &acceptanceCard, const QVariant &ownMass,
                                       const QVariant &recovery, const QVariant &disposal,
                                       const QVariant &transferredMass,
                                       const QVariant &transferCard, const QVariant &person) const
{
    // The openings of the cells, made once: a card has a row per line.
    static const std::array<QString, ColumnCount> openings = [] {
        std::array<QString, ColumnCount> cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells[column] = TableCell().alignText(ColumnAlignments[column]).textOpening();
        return cells;
    }();
    // Written piece by piece: a "%2" in a remark stays as it is.
    const QVariant *const values[] = {&month, &produced, &communal, &accepted, &acceptanceCard, &ownMass,
                                      &recovery, &disposal, &transferredMass, &transferCard, &person};
    static_assert(std::size(values) == ColumnCount);
    QString markup;
    markup.reserve(LineLength);
    for (int column = 0; column < ColumnCount; ++column) {
        markup += openings[column];
        markup += valueText(Markup::escape(*values[column]));
        markup += TableCell::textClosing();
    }
    return TableMarkup::row(markup);
}

QList<Document::DatedRows> WasteCard::pageSources(const Values &values) const
{
    // The lines of the cards, the period's records and managements.
    if (m_blank)
        return {};
    return RegisterPeriod::rows(values);
}
