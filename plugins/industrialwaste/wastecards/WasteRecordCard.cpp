#include "WasteRecordCard.h"

#include "documents/ParameterKeys.h"

#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "CardLineSource.h"
#include "CardLines.h"
#include "IdRows.h"
#include "ManagementFields.h"
#include "MassTexts.h"
#include "RecordFields.h"
#include "transfercards/Consignments.h"
#include "transfercards/TransferCard.h"

#include "ColumnTable.h"
#include "Decimal.h"
#include "Logging.h"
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

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

namespace {

using Align = TableCell::Align;
using Caption = ColumnTable::Caption;
const int RowsOfBlankForm = 10;
// The table of masses, a column a declaration: its head, width, where its
// values stand, whether the SUMA row adds them up, and the name of its
// value: a column of the register's records (a management of none has it
// empty), or one the card works out of a line. The first column's caption
// is the layout's.
ColumnTable massColumns(const QString &dateCaption)
{
    const Caption produced("Masa wytworzonych odpadów [Mg]");
    const Caption accepted("Odpady przyjęte przez posiadacza odpadów", ColumnTable::Bold);
    const Caption managed("Gospodarowanie odpadami", ColumnTable::Bold);
    const Caption own("We własnym zakresie", ColumnTable::Bold);
    const Caption transferred("Odpady przekazane", ColumnTable::Bold);
    const auto sums = ColumnTable::Sums;
    const auto plain = ColumnTable::NotSummed;
    return ColumnTable({
        {{dateCaption}, 10, Align::Center, plain, "dateOfLine"},
        {{produced, "w związku z eksploatacją instalacji"}, 8, Align::Right, sums, "producedInInstallation"},
        {{produced, "poza instalacją"}, 8, Align::Right, sums, "producedOutside"},
        {{"Masa odebranych odpadów komunalnych [Mg]"}, 8, Align::Right, sums, "municipalCollected"},
        {{"Masa odpadów wydobytych ze składowiska [Mg]"}, 8, Align::Right, sums, "takenFromLandfill"},
        {{accepted, "Masa [Mg]"}, 7, Align::Right, sums, "acceptedMass"},
        {{accepted, "Nr karty przekazania odpadu"}, 8, Align::Center, plain, "acceptedCardNumber"},
        {{managed, own, "Masa [Mg]"}, 7, Align::Right, sums, "managedMass"},
        {{managed, own, "R/D"}, 4, Align::Center, plain, "managementProcess"},
        {{managed, own, "Sposób gospodarowania"}, 8, Align::Center, plain, "managementKind"},
        {{managed, transferred, "Masa [Mg]"}, 7, Align::Right, sums, "transferredMass"},
        {{managed, transferred, "Nr karty przekazania odpadu"}, 8, Align::Center, plain, "transferredCardNumber"},
        {{managed, "Imię i nazwisko osoby sporządzającej"}, 10, Align::Center, plain, "preparedBy"},
    });
}

// What the lines of a card print of their register records and of their
// managements, each read with one statement for the whole card by the
// names below; the statements then select the columns of the table that
// read a column of the record's or the management's table.
const char *const RecordValues =
        "SELECT r.id, r.industrialWasteOperationType_id, r.originWeight, r.originDumping, "
        "r.installationWhichProducesWastes_id, r.numberA, r.numberB, r.extraA, r.extraB, r.extraC%1 "
        "FROM industrial_wastes r WHERE r.id IN (SELECT value FROM json_each(?))";
const char *const ManagementValues =
        "SELECT g.id, g.otherNumberA, g.otherNumberB, g.industrialWasteManagementType_id, g.weight, "
        "g.extraA, g.extraB, g.extraC, g.extraD, g.extraE, g.extraF, t.name AS methodName%1 "
        "FROM industrial_waste_managements g "
        "LEFT JOIN neutralization_methods t ON t.id=g.neutralizationMethod_id "
        "WHERE g.id IN (SELECT value FROM json_each(?))";

// The statement of the lines of a table: its columns followed by those of
// the table of masses that the table holds, each after the table's alias.
QString linesStatement(const char *statement, const ColumnTable &columns, const char *table,
                       const char *alias)
{
    QString more;
    const QStringList fields = columns.fields(QSqlDatabase::database().record(QLatin1String(table)));
    for (const QString &field : fields)
        more += QStringLiteral(", %1.%2").arg(QLatin1String(alias), field);
    return QString::fromLatin1(statement).arg(more);
}

// "AND <column> IN(1,2,3) " or nothing for no ids.
QString condition(const char *column, const QList<int> &ids)
{
    if (ids.isEmpty())
        return QString();
    return QStringLiteral("AND %1 IN(%2) ").arg(QLatin1String(column), Sql::idList(ids));
}

// The chosen places, printed after the table when the filters are shown.
void writePlaces(Kestrion::ContentWriter &writer, const QList<int> &places)
{
    if (places.isEmpty())
        return;
    const Kestrion::TextStyle plain = ColumnTable::textStyle(Align::Left);
    writer.text(Kestrion::TextStyle(plain).bold(), text("\n\nMiejsce przeznaczenia: "));
    for (const int id : places) {
        const QSqlRecord place = Document::place(id);
        writer.text(plain, Document::valueText(place.value(QStringLiteral("address"))) + QLatin1Char(' ')
                                   + Document::valueText(place.value(QStringLiteral("commune"))) + QLatin1Char(' ')
                                   + Document::valueText(place.value(QStringLiteral("district")))
                                   + QStringLiteral("; "));
    }
}

// The chosen regions, printed after the table when the filters are shown.
void writeRegions(Kestrion::ContentWriter &writer, const QList<int> &regions)
{
    if (regions.isEmpty())
        return;
    const Kestrion::TextStyle plain = ColumnTable::textStyle(Align::Left);
    writer.text(Kestrion::TextStyle(plain).bold(), text("\n\nObszar działalności: "));
    for (const int id : regions) {
        writer.text(plain, Document::valueText(Document::region(id).value(QStringLiteral("name")))
                                   + QStringLiteral("; "));
    }
}

// Appends a part to a cell of several lines, one part per line.
void appendLine(QString &cell, const QString &part)
{
    if (part.isEmpty())
        return;
    if (!cell.isEmpty())
        cell += QLatin1Char('\n');
    cell += part;
}

// The five ticks of the scope of activities: production, collection,
// recovery or recycling, disposal, municipal collection.
QList<int> activityTicks(const QSqlRecord &record)
{
    QList<int> ticks;
    for (const char *column : {"baseProduction", "basePicking", "baseRecycling", "baseDisposal",
                               "baseCommunal"})
        ticks.append(record.value(QLatin1String(column)).toBool() ? 1 : 0);
    return ticks;
}

QStringList activityLabels()
{
    return {QStringLiteral("W"), QStringLiteral("Zb"), QStringLiteral("Od"), QStringLiteral("Un"),
            QStringLiteral("Ok")};
}

QString activitiesTitle()
{
    return text("Działalność w zakresie:");
}

QString holderTitle()
{
    return text("Adres posiadacza odpadów");
}

QString placeTitle()
{
    return text("Miejsce prowadzenia działalności");
}

// The columns of the table of masses that the card fills itself, found by
// their sources once for all the lines.
struct CardColumns
{
    explicit CardColumns(const ColumnTable &columns)
    {
        const auto at = [&columns](const char *source) { return columns.indexOf(QLatin1String(source)); };
        date = at("dateOfLine");
        preparedBy = at("preparedBy");
        producedInInstallation = at("producedInInstallation");
        producedOutside = at("producedOutside");
        municipalCollected = at("municipalCollected");
        takenFromLandfill = at("takenFromLandfill");
        acceptedMass = at("acceptedMass");
        acceptedCardNumber = at("acceptedCardNumber");
        managedMass = at("managedMass");
        managementProcess = at("managementProcess");
        managementKind = at("managementKind");
        transferredMass = at("transferredMass");
        transferredCardNumber = at("transferredCardNumber");
    }
    int date;
    int preparedBy;
    int producedInInstallation;
    int producedOutside;
    int municipalCollected;
    int takenFromLandfill;
    int acceptedMass;
    int acceptedCardNumber;
    int managedMass;
    int managementProcess;
    int managementKind;
    int transferredMass;
    int transferredCardNumber;
};

// A register record: its mass in the column of its operation type and, for
// waste accepted, the transfer card number and the acceptance notes.
void recordCells(const QVariantList &record, const RecordFields &fields, const CardColumns &columns,
                 QVariantList &cells)
{
    const auto value = [&record](int field) -> const QVariant & { return IdRows::valueAt(record, field); };

    const int type = value(fields.type).toInt();
    int column = columns.acceptedMass;
    if (type == static_cast<int>(Register::OperationType::Produced)) {
        // Produced: taken out of a landfill, inside an installation, or outside.
        if (value(fields.fromLandfill).toInt() != 0)
            column = columns.takenFromLandfill;
        else if (value(fields.installation).toInt() > 1)
            column = columns.producedInInstallation;
        else
            column = columns.producedOutside;
    } else if (type == static_cast<int>(Register::OperationType::MunicipalCollection)) {
        column = columns.municipalCollected;
    }
    cells[column] = value(fields.weight);

    if (type != static_cast<int>(Register::OperationType::Received))
        return;
    QString number = TransferCard::cardNumber(value(fields.numberA).toString(), value(fields.numberB).toString());
    appendLine(number, value(fields.note).toString());
    if (value(fields.imported).toBool())
        appendLine(number, text("Przywóz do RP"));
    if (value(fields.fromPerson).toBool())
        appendLine(number, text("Przyjęcie od os. fiz."));
    if (!number.isEmpty())
        cells[columns.acceptedCardNumber] = number;
}

// A management: its mass as transferred or as managed in the holder's own
// scope, its process, and the transfer card number with its notes.
void managementCells(const QVariantList &management, const ManagementFields &fields,
                     const CardColumns &columns, QVariantList &cells)
{
    const auto value = [&management](int field) -> const QVariant & { return IdRows::valueAt(management, field); };

    QString number = TransferCard::cardNumber(value(fields.numberA).toString(), value(fields.numberB).toString());
    const QVariant &weight = value(fields.weight);
    switch (static_cast<Register::ManagementType>(value(fields.type).toInt())) {
    case Register::ManagementType::Transfer:
        cells[columns.transferredMass] = weight;
        // The holder it went to, exported, to a natural person.
        appendLine(number, value(fields.note).toString());
        if (value(fields.exported).toBool())
            appendLine(number, text("Wywóz poza RP"));
        if (value(fields.toPerson).toBool())
            appendLine(number, text("Przekazane os. fiz."));
        break;
    case Register::ManagementType::Recovery: {
        cells[columns.managedMass] = weight;
        cells[columns.managementProcess] = value(fields.method).toString();
        // Recycled, prepared for reuse, other recovery.
        QString kind;
        if (value(fields.recycled).toBool())
            appendLine(kind, QStringLiteral("Rec"));
        if (value(fields.forReuse).toBool())
            appendLine(kind, QStringLiteral("Wtn"));
        if (value(fields.otherRecovery).toBool())
            appendLine(kind, QStringLiteral("Ppu"));
        cells[columns.managementKind] = kind;
        break;
    }
    case Register::ManagementType::Disposal:
    case Register::ManagementType::Storage:
        cells[columns.managedMass] = weight;
        cells[columns.managementProcess] = value(fields.method).toString();
        break;
    default:  // processing by the holder itself, or no kind
        cells[columns.managedMass] = weight;
        break;
    }
    cells[columns.transferredCardNumber] = number;
}

// The cards: one row per waste and PCB content, in ascending waste id and
// PCB content, each the card's head line that CardLines found among the
// lines of the table.
QList<QSqlRecord> cardRows(const QList<qint64> &heads, const QString &table)
{
    QList<QSqlRecord> cards;
    if (heads.isEmpty())
        return cards;
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
            "SELECT c.* FROM `%1` c WHERE c.rowid IN (SELECT value FROM json_each(?)) "
            "ORDER BY c.waste_id ASC, c.pcb ASC").arg(table));
    query.addBindValue(IdRows::jsonArray(heads));
    if (!Sql::exec(query))
        return cards;
    while (Sql::next(query))
        cards.append(query.record());
    return cards;
}

} // namespace

// What one run of prepare shares between its cards.
struct WasteRecordCard::Run
{
    QDate dateFrom;
    QDate dateTo;
    QVariant cardNumber;
    bool sum = false;
    bool byRecord = false;
    bool ticksOfWaste = false;
    bool withoutStorage = false;
    // The conditions of the chosen wastes, places and regions.
    QString wastes;
    QString places;
    QString regions;
    // What follows each card's table: the chosen places and regions where
    // the filters are shown, the period where asked.
    QList<int> placeIds;
    QList<int> regionIds;
    bool showFilters = false;
    bool showDates = false;
    // The table of the cards' lines.
    QString table = QStringLiteral("t__waste_card");
    // The columns of a card's row in that table, for its entries to read
    // it back; those of the first card listed.
    std::shared_ptr<QSqlRecord> shape = std::make_shared<QSqlRecord>();

    void writeClosing(Kestrion::ContentWriter &closing) const
    {
        if (showFilters)
            WasteRecordCard::writeFilters(closing, placeIds, regionIds);
        if (showDates) {
            const Kestrion::TextStyle plain = ColumnTable::textStyle(Align::Left);
            closing.text(Kestrion::TextStyle(plain).bold(), text("\n\nWybrany przedział dat: "));
            closing.text(plain, filledIn(QStringLiteral("od %1 do %2"), dateFrom, dateTo));
        }
    }

    // The lines of the period that pass the filters, into the table.
    CardLineSource lines() const
    {
        CardLineSource source(dateFrom, dateTo, withoutStorage, wastes, places, regions);
        source.setTable(table);
        return source;
    }
};

WasteRecordCard::WasteRecordCard(const bool &blank)
    : m_blank(blank)
{
}

int WasteRecordCard::orientation() const
{
    return 1;
}

Document::FormGroups WasteRecordCard::formGroups() const
{
    return m_blank ? FormGroups() : mask();
}

Document::FormGroups WasteRecordCard::mask() const
{
    return WasteForm::Wastes | WasteForm::Period | WasteForm::Options | WasteForm::SumOption |
            WasteForm::CardNumbering | WasteForm::Regions | WasteForm::Places |
            WasteForm::FiltersOption | WasteForm::PeriodOption | WasteForm::PreviousYearChoice |
            WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice |
            WasteForm::PreviousMonthChoice;
}

bool WasteRecordCard::printsRegon() const
{
    return false;
}

QString WasteRecordCard::dateCaption() const
{
    return text("Miesiąc");
}

QString WasteRecordCard::mass(const QVariant &value) const
{
    return MassTexts::massText(value, true);
}

QVariant WasteRecordCard::firstColumn(const QDate &date) const
{
    return monthName(date.isValid() ? date.month() : 0);
}

WasteRecordCard::Run WasteRecordCard::runOf(const Values &values) const
{
    Run run;
    const QList<int> wastes = ParameterKeys::idsOf(values, ParameterKeys::Wastes);
    run.cardNumber = values.value(ParameterKeys::CardNumber);
    const QList<int> places = ParameterKeys::idsOf(values, ParameterKeys::Places);
    const QList<int> regions = ParameterKeys::idsOf(values, ParameterKeys::Regions);
    run.dateFrom = values.value(ParameterKeys::DateFrom).toDate();
    run.dateTo = values.value(ParameterKeys::DateTo).toDate();
    run.sum = values.value(ParameterKeys::Sum).toBool();
    const bool lastYear = values.value(ParameterKeys::PreviousYear).toBool();
    const bool monthToDate = values.value(ParameterKeys::MonthToDate).toBool();
    const bool lastMonth = values.value(ParameterKeys::PreviousMonth).toBool();
    const bool filters = values.value(ParameterKeys::ShowFilters).toBool();
    const bool showDates = values.value(ParameterKeys::ShowDates).toBool();

    if (lastYear)
        dateLastYear(run.dateFrom, run.dateTo);
    if (monthToDate)
        dateMonth(run.dateFrom, run.dateTo);
    if (lastMonth)
        dateLastMonth(run.dateFrom, run.dateTo);

    const UserSettings settings = UserSettings::current();
    run.byRecord = settings.flag(UserSettings::WasteCardAlternative);
    run.withoutStorage = settings.flag(UserSettings::WasteCardAlternativeStorage);
    run.ticksOfWaste = settings.flag(UserSettings::RangeAlternative);

    dateYear(run.dateFrom, run.dateTo);
    run.wastes = condition("waste_id", wastes);
    run.places = condition("p.place_id", places);
    run.regions = condition("p.region_id", regions);

    run.placeIds = places;
    run.regionIds = regions;
    run.showFilters = filters;
    run.showDates = showDates;
    return run;
}

PageEntries WasteRecordCard::entries(const Values &values)
{
    if (m_blank) {
        PageEntries pages;
        pages.append(QStringLiteral("Szablon"), templatePage());
        return pages;
    }
    const Run run = runOf(values);
    PageEntries pages = cardList(run);
    // The cards come in the order of their wastes' ids: those of the lowest
    // waste of the period are listed first from its own lines, read along
    // the index of the wastes, so that the first card is made before the
    // whole period is read and sorted; then the cards of the other wastes.
    // Where a line of no waste comes first, the whole period gives them all.
    CardLineSource first = run.lines();
    QString others;
    if (first.fillFirstWaste(others)) {
        appendCards(run, pages);
        if (!pages.carryOn())
            return pages;
    }
    fillCardTable(run.dateFrom, run.dateTo, run.withoutStorage, run.wastes + others, run.places,
                  run.regions);
    appendCards(run, pages);
    return pages;
}

PageEntries WasteRecordCard::cardList(const Run &run) const
{
    // An entry keeps its card's row, the number of its rows and, in card
    // order, the date and the record or management id of each; the card
    // reads the rest of each row by its id when it is made.
    const ColumnTable columns = this->columns();
    const Statements statements{
            linesStatement(RecordValues, columns, "industrial_wastes", "r"),
            linesStatement(ManagementValues, columns, "industrial_waste_managements", "g")};
    return PageEntries::typed([this, run, columns, statements](const QByteArray &kept) {
        ValuePack pack(kept);
        const QSqlRecord card = pack.takeRecord(*run.shape);
        const QSqlRecord waste = Document::waste(card.value(QStringLiteral("waste_id")).toInt());
        const QSqlRecord holder = Document::user(card.value(QStringLiteral("user_id")).toInt());
        PageContent page;
        cardOpening(page, run, card, waste, holder);
        columns.writeHead(page.writer());
        ColumnTable::Rows rows = columns.rows(page.writer());
        appendRows(page, run, holder, pack, pack.take().toInt(), columns, statements, rows);
        page.writer().endTable();
        run.writeClosing(page.writer());
        return page.takeBody();
    });
}

void WasteRecordCard::appendCards(const Run &run, PageEntries &pages)
{
    // One statement reads the lines of every card.
    QList<qint64> heads;
    const QHash<QString, CardLines::Card> lines = CardLines::read(run.byRecord, &heads, run.table);
    for (const QSqlRecord &card : cardRows(heads, run.table)) {
        if (!pages.carryOn())
            break;
        if (run.shape->isEmpty())
            *run.shape = card;
        const CardLines::Card own = lines.value(
                CardLines::key(card.value(QStringLiteral("waste_id")).toInt(), card.value(QStringLiteral("pcb"))));
        ValuePack kept;
        kept.add(card);
        kept.add(own.count);
        const QSqlRecord waste = Document::waste(card.value(QStringLiteral("waste_id")).toInt());
        pages.appendKept(QStringLiteral("Dokument ") + QString::number(pages.size() + 1) + QStringLiteral(": ")
                                 + waste.value(QStringLiteral("code")).toString(),
                         kept.data() + own.keys);
    }
}

// A period of most of the register is read through in the order it is
// stored. CardLines picks each card's row by its lines' dates and numbers.
void WasteRecordCard::fillCardTable(const QDate &from, const QDate &to, const bool &withoutStorage,
                                    const QString &wastes, const QString &places,
                                    const QString &regions)
{
    CardLineSource source(from, to, withoutStorage, wastes, places, regions);
    source.setReading(Consignments::tableScan(from, to).isEmpty()
                              ? CardLineSource::Reading::Planned
                              : CardLineSource::Reading::InStoredOrder);
    source.fill();
}

// --- The blank form ---

Kestrion::ReportContent WasteRecordCard::templatePage() const
{
    const QString empty;
    PageContent page;
    wasteCardHeader(page, QDate(), QDate(), empty, empty, QVariant(), empty, empty, empty, empty, empty);
    addressTable(page, holderTitle(), empty, empty, empty, empty, empty, empty, empty, empty, empty);
    addressTable(page, placeTitle(), empty, empty, empty, empty, empty, empty, empty, empty, empty);
    FormBlocks::shadedActivities(page, activitiesTitle(), activityLabels(), {0, 0, 0, 0, 0}, false);
    const ColumnTable columns = massColumns(dateCaption());
    columns.writeHead(page.writer());
    ColumnTable::Rows rows = columns.rows(page.writer());
    for (int row = 0; row < RowsOfBlankForm; ++row)
        rows.write(QVariantList());
    page.writer().endTable();
    return page.takeBody();
}

// --- One card ---

void WasteRecordCard::cardOpening(PageContent &page, const Run &run, const QSqlRecord &card,
                                  const QSqlRecord &waste, const QSqlRecord &holder) const
{
    const QDate date = card.value(QStringLiteral("date")).toDate();
    const auto value = [&holder](const char *column) { return holder.value(QLatin1String(column)); };

    wasteCardHeader(page, run.dateFrom, run.dateTo, waste.value(QStringLiteral("code")),
                    oldWasteNameHelper(date.year(), waste), card.value(QStringLiteral("pcb")), value("baseName"),
                    value("baseNumber1"), value("baseNip"), value("baseRegon"), run.cardNumber);
    addressTable(page, holderTitle(), value("baseProvince"), value("baseCommune"), value("baseCity"),
                 value("basePhone"), value("personEmail"), value("baseStreet"), value("baseLocaleNumberA"),
                 value("baseLocaleNumberB"), value("baseCode"));
    // The place of business keeps its house number in B and its flat in A.
    addressTable(page, placeTitle(), value("placeProvince"), value("placeCommune"), value("placeCity"),
                 value("placePhone"), value("personEmail"), value("placeStreet"), value("placeLocaleNumberB"),
                 value("placeLocaleNumberA"), value("placeCode"));
    FormBlocks::shadedActivities(page, activitiesTitle(), activityLabels(),
                                 activityTicks(run.ticksOfWaste ? waste : holder), false);
}

void WasteRecordCard::appendRows(PageContent &page, const Run &run, const QSqlRecord &holder, ValuePack &rows,
                                 const int &count, const ColumnTable &columns, const Statements &statements,
                                 ColumnTable::Rows &table) const
{
    const QString person = holder.value(QStringLiteral("personFirstName")).toString()
            + QLatin1Char(' ') + holder.value(QStringLiteral("personSecondName")).toString();

    // The card's lines in order; what they print read with one statement
    // per part of the card (the first sheet's part first), each statement's
    // names found once and its rows read by position.
    CardLines::unpackInParts(rows, count, [&](const CardLines::Lines &lines) {
        const IdRows records(statements.records, lines.records);
        const IdRows managements(statements.managements, lines.managements);
        const QSqlRecord recordShape = records.valueShape();
        const QSqlRecord managementShape = managements.valueShape();
        const ColumnTable::Positions recordColumns = columns.positions(recordShape);
        const ColumnTable::Positions managementColumns = columns.positions(managementShape);
        const RecordFields recordFields(recordShape);
        const ManagementFields managementFields(managementShape);
        const CardColumns cardColumns(columns);
        // A line whose row is not found reads every value null.
        const QVariantList none;

        for (const CardLines::Line &line : lines.lines) {
            QVariantList cells(columns.columnCount());
            if (line.record != 0) {
                const QVariantList *found = records.find(line.record);
                const QVariantList &record = found ? *found : none;
                cells = recordColumns.values(record);
                recordCells(record, recordFields, cardColumns, cells);
            } else if (line.management != 0) {
                const QVariantList *found = managements.find(line.management);
                const QVariantList &management = found ? *found : none;
                cells = managementColumns.values(management);
                managementCells(management, managementFields, cardColumns, cells);
            }
            cells[cardColumns.preparedBy] = person;
            cells[cardColumns.date] = firstColumn(line.date);
            table.write(cells);
            page.offerStart();
        }
    });

    if (run.sum)
        table.writeSums(QStringLiteral("SUMA"));
}

// --- Pieces of the card ---

QString WasteRecordCard::yearList(const QDate &dateFrom, const QDate &dateTo)
{
    if (!dateFrom.isValid() || !dateTo.isValid())
        return QString();
    QStringList years;
    for (int year = dateFrom.year(); year <= dateTo.year(); ++year)
        years.append(QString::number(year));
    return years.join(QLatin1Char('\n'));
}

void WasteRecordCard::wasteCardHeader(PageContent &page, const QDate &dateFrom, const QDate &dateTo,
                                      const QVariant &wasteCode, const QVariant &wasteName,
                                      const QVariant &pcb, const QVariant &holderName,
                                      const QVariant &registerNumber, const QVariant &nip,
                                      const QVariant &regon, const QVariant &cardNumber) const
{
    qCDebug(lcHelper) << "waste card period" << dateFrom << dateTo;
    const QString years = yearList(dateFrom, dateTo);
    // "", "0" and "false" in any case read false, as a variant reads text.
    const bool numbered = !Variants::isNull(cardNumber) && cardNumber.toBool();

    const TableCell quarter = TableCell().width(10);
    page.beginTable();
    page.beginRow();
    page.cell(TableCell::label().colSpan(2).boldText().alignText(Align::Center), text("KARTA EWIDENCJI ODPADÓW"));
    page.cell(TableCell::label().width(10).boldText(), QStringLiteral("Nr karty"));
    if (numbered) {
        page.cell(quarter, valueText(cardNumber) + QLatin1Char('/') + valueText(wasteCode) + QLatin1Char('/')
                          + years);
    } else {
        page.emptyCell(quarter);
    }
    page.cell(TableCell::label().width(10).boldText(), QStringLiteral("Rok kalendarzowy"));
    if (dateFrom.isValid() && dateTo.isValid())
        page.cell(TableCell().width(10).alignText(Align::Center), years);
    else
        page.emptyCell(quarter);
    page.endRow();

    const auto labelRow = [&page](const char *label, bool bold, const QString &value) {
        TableCell labelCell = TableCell::label().width(20);
        if (bold)
            labelCell.boldText();
        page.beginRow();
        page.cell(labelCell, text(label));
        page.cell(TableCell().colSpan(5), value);
        page.endRow();
    };
    labelRow("Kod odpadu", true, valueText(wasteCode));
    labelRow("Rodzaj odpadu", true, valueText(wasteName));
    labelRow("Procentowa zawartość PCB w odpadzie", false,
             Variants::isNull(pcb) ? QString() : valueText(pcb) + QLatin1Char('%'));
    page.endTable();

    page.beginTable();
    page.beginRow();
    page.cell(TableCell::label().boldText(), text("Posiadacz odpadów"));
    page.valueCell(TableCell().colSpan(printsRegon() ? 5 : 3), holderName);
    page.endRow();
    const auto pair = [&page](const char *label, int labelWidth, int valueWidth, const QVariant &value) {
        page.cell(TableCell().width(labelWidth).shaded().boldText(), text(label));
        page.valueCell(TableCell().width(valueWidth), value);
    };
    page.beginRow();
    if (printsRegon()) {
        pair("Nr rejestrowy", 17, 17, registerNumber);
        pair("NIP", 17, 17, nip);
        pair("REGON", 16, 16, regon);
    } else {
        pair("Nr rejestrowy", 21, 29, registerNumber);
        pair("NIP", 21, 29, nip);
    }
    page.endRow();
    page.endTable();
}

ColumnTable WasteRecordCard::columns() const
{
    ColumnTable columns = massColumns(dateCaption());
    columns.setSumFormat([this](const QVariant &value) { return mass(value); });
    return columns;
}

void WasteRecordCard::addressTable(PageContent &page, const QString &title, const QVariant &province,
                                   const QVariant &commune, const QVariant &town, const QVariant &phone,
                                   const QVariant &email, const QVariant &street, const QVariant &house,
                                   const QVariant &flat, const QVariant &postalCode)
{
    const auto labelled = [&page](const char *label, const QVariant &value) {
        page.cell(TableCell().width(10).shaded(), text(label));
        page.valueCell(TableCell().width(10), value);
    };
    const auto shaded = [&page](const char *label) { page.cell(TableCell::label(), text(label)); };
    page.beginTable();
    page.cellRow(TableCell::label().align(Align::Center).colSpan(10).boldText(), title);
    page.beginRow();
    labelled("Województwo", province);
    labelled("Gmina", commune);
    labelled("Miejscowość", town);
    labelled("Telefon służbowy", phone);
    labelled("E-mail", email);
    page.endRow();
    page.beginRow();
    shaded("Ulica");
    page.valueCell(TableCell().colSpan(3), street);
    shaded("Nr domu");
    page.valueCell(TableCell(), house);
    shaded("Nr lokalu");
    page.valueCell(TableCell(), flat);
    shaded("Kod pocztowy");
    page.valueCell(TableCell(), postalCode);
    page.endRow();
    page.endTable();
}

void WasteRecordCard::writeFilters(Kestrion::ContentWriter &writer, const QList<int> &places,
                                   const QList<int> &regions)
{
    writePlaces(writer, places);
    writeRegions(writer, regions);
}

QList<Document::DatedRows> WasteRecordCard::pageSources(const Values &values) const
{
    // The lines of the cards, the period's records and managements; a blank
    // card has none to look for.
    if (m_blank)
        return {};
    return RegisterPeriod::rows(values);
}
