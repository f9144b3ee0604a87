#include "ConfirmationDocument.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "Paragraph.h"
#include "transfercards/CardRecords.h"

#include "Decimal.h"
#include "HouseNumber.h"
#include "Markup.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "ValuePack.h"
#include "frame/SourceText.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>
#include "RegisterKinds.h"

namespace {

// The statements name the document's own table as %1.
const char *const CreateTable =
        "CREATE TEMP TABLE IF NOT EXISTS '%1' ('user_id' INTEGER,'ownerB_id' INTEGER,'waste_id' INTEGER,"
        "'originDate' DATE,'industrialWasteOperationType_id' INTEGER,'originWeightOrCount' REAL,'numberB' TEXT,"
        "'numberA' TEXT,'originUnit' INTEGER,'permission_id' INTEGER,'otherRecyklingNumber' TEXT,'id' INTEGER,"
        "'Proces' TEXT,'RecMaterialu' REAL,'InnyRec' REAL,'TermiczneWsp' REAL,'Termiczne' REAL,'InnyOdz' REAL)";

// The records of one confirmation are found by its four keys.
const char *const CreateIndex =
        "CREATE INDEX IF NOT EXISTS 'i__%1' ON '%1' (ifnull(ownerB_id,0), ifnull(otherRecyklingNumber,''), "
        "ifnull(user_id,0), ifnull(permission_id,0))";

// Every record of the period, not a template, of the operation types %2,
// between %3 and %4.
const char *const InsertRecords =
        "INSERT INTO %1(user_id,ownerB_id,waste_id,originDate,industrialWasteOperationType_id,"
        "originWeightOrCount,numberB,numberA,originUnit,permission_id,otherRecyklingNumber,id)select user_id,"
        "ownerB_id,waste_id,originDate,industrialWasteOperationType_id,originWeightOrCount,numberB,numberA,"
        "originUnit,permission_id,otherRecyklingNumber,id from industrial_wastes WHERE ifnull(template,0)=0 and "
        "industrialWasteOperationType_id IN(%2) and originDate between date('%3') and date('%4')";

// The records of the ids %2, of a head.
const char *const InsertChosen =
        "INSERT INTO %1(user_id,ownerB_id,waste_id,originDate,industrialWasteOperationType_id,"
        "originWeightOrCount,numberB,numberA,originUnit,permission_id,otherRecyklingNumber,id)select user_id,"
        "ownerB_id,waste_id,originDate,industrialWasteOperationType_id,originWeightOrCount,numberB,numberA,"
        "originUnit,permission_id,otherRecyklingNumber,id from industrial_wastes WHERE id IN(%2)";

// The keys of a confirmation of each record of the period, as
// SelectConfirmations groups and orders them, and the record's waste where
// it has one in the wastes' table (the sections list no other), in that
// order.
const char *const SelectKeys =
        "SELECT ifnull(x.ownerB_id,0), ifnull(x.otherRecyklingNumber,''), ifnull(x.user_id,0), "
        "ifnull(x.permission_id,0), w.id, x.id FROM industrial_wastes x LEFT JOIN wastes w ON w.id=x.waste_id "
        "WHERE ifnull(x.template,0)=0 and x.industrialWasteOperationType_id IN(%1) and x.originDate between "
        "date(?) and date(?) ORDER BY 1, 2, 3, 4, 5";

// The rows of section 1 a head holds at least: below the header, they run
// past the first sheet.
const int HeadRows = 64;

// The recovery process: the greatest name of the methods of the record's
// recovery/recycling managements.
QString updateProcess()
{
    return QStringLiteral(
        "UPDATE %1 SET Proces=(SELECT MAX(m.name) FROM industrial_waste_managements g, neutralization_methods m "
        "WHERE %1.id=g.industrialWaste_id AND g.neutralizationMethod_id=m.id AND "
        "g.industrialWasteManagementType_id=") + sqlId(Register::ManagementType::Recovery) + QLatin1Char(')');
}

// The five masses: sums over the thermal rows of all the record's
// managements, read in one pass.
const char *const UpdateMasses =
        "UPDATE %1 SET (RecMaterialu, InnyRec, TermiczneWsp, Termiczne, InnyOdz)=(SELECT SUM(o.weightA), "
        "SUM(o.weightB), SUM(o.weightC), SUM(o.weightD), SUM(o.weightE) FROM industrial_waste_managements g, "
        "industrial_waste_management_thermals o WHERE %1.id=g.industrialWaste_id AND "
        "g.id=o.industrialWasteManagement_id)";

// One confirmation per owner, number, user and permission, a missing value
// counting as 0 or as an empty number, so every record is in exactly one.
const char *const SelectConfirmations =
        "SELECT ifnull(ownerB_id,0), ifnull(otherRecyklingNumber,''), ifnull(user_id,0), ifnull(permission_id,0) "
        "FROM %1 GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4";

// The records of one confirmation, bound in the order user, number, owner, permission.
#define OF_CONFIRMATION                                                                               \
    "w.id=t.waste_id AND ifnull(t.user_id,0)=? AND ifnull(t.otherRecyklingNumber,'')=? AND "          \
    "ifnull(t.ownerB_id,0)=? AND ifnull(t.permission_id,0)=? GROUP BY w.id, t.Proces, t.originUnit " \
    "ORDER BY w.id "

const char *const SelectSection1 =
        "SELECT w.code, w.name, t.Proces, t.originUnit, SUM(originWeightOrCount) as sumWeight FROM %1 t, "
        "wastes w WHERE " OF_CONFIRMATION;

// Only the records with a material-recycling sum.
const char *const SelectSection2 =
        "SELECT w.code, w.name, t.Proces, t.originUnit, SUM(originWeightOrCount) as sumWeight, "
        "SUM(RecMaterialu) as RecMaterialu, SUM(InnyRec) as InnyRec, SUM(TermiczneWsp) as TermiczneWsp, "
        "SUM(Termiczne) as Termiczne, SUM(InnyOdz) as InnyOdz FROM %1 t, wastes w WHERE t.RecMaterialu is not "
        "null AND " OF_CONFIRMATION;

#undef OF_CONFIRMATION

// The captions of the mass columns of section 2, of which the recycling form
// shows the first three.
const char *const MassColumns[] = {
        "recyklingu materiału",
        "pozostałych sposobów recyklingu",
        "łącznego recyklingu",
        "termicznego przekształcania odpadów we współspalarniach odpadów z odzyskiem energii",
        "termicznego przekształcania odpadów w spalarniach odpadów z odzyskiem energii",
        "innych sposobów odzysku",
        "łącznego odzysku lub termicznego przekształcania odpadów w spalarniach i współspalarniach odpadów "
        "z odzyskiem energii",
};

// A summed mass of section 2 as it prints (two decimals), an empty sum counting 0.
Decimal mass(const QSqlRecord &row, const char *column)
{
    return Decimal::fromVariant(row.value(QLatin1String(column))).rounded(2);
}

} // namespace

ConfirmationDocument::ConfirmationDocument(const bool &blank, const Wording &wording)
    : m_blank(blank), m_wording(wording)
{
}

QString ConfirmationDocument::name() const
{
    return text(m_wording.name);
}

Document::FormGroups ConfirmationDocument::formGroups() const
{
    return m_blank ? FormGroups() : WasteForm::Period;
}

QString ConfirmationDocument::tableName() const
{
    return QLatin1String(m_wording.table);
}

QStringList ConfirmationDocument::copies() const
{
    // A copy's letter over whom it is meant for.
    const auto copy = [](const char *letter, const char *recipient) {
        return Paragraph().text(QLatin1String(letter)) + Paragraph().text(text(recipient));
    };
    return {copy("A", m_wording.copyA), copy("B", m_wording.copyB),
            copy("C", "przeznaczony dla Wojewódzkiego Inspektora Ochrony Środowiska")};
}

// --- Pieces of the form ---

QString ConfirmationDocument::confirmHeader(const QString &copy, const QVariant &number,
                                            const QVariant &permission, const QVariant &ownerName,
                                            const QVariant &ownerAddress, const QVariant &ownerPhone,
                                            const QVariant &ownerNip, const QVariant &operatorName,
                                            const QVariant &operatorAddress, const QVariant &operatorPhone,
                                            const QVariant &operatorNip, const QVariant &periodStart) const
{
    const QDate start = periodStart.toDate();
    const TableCell title =
            TableCell::label().colSpan(3).boldText();
    QString titled = title.paragraph(text(m_wording.title));
    if (start.isValid())
        titled += TableCell().paragraph(filledIn(QStringLiteral("za %1 rok"), start.year()));
    const TableCell quarter = TableCell().width(25);
    const TableCell pair = TableCell().colSpan(2);
    // The owner's field beside the operator's.
    const auto sides = [&pair](const QString &ownerCaption, const QVariant &owner, const QString &operatorCaption,
                               const QVariant &operatorValue) {
        return TableMarkup::row(TableCell().captioned(ownerCaption, owner)
                                + pair.captioned(operatorCaption, operatorValue));
    };
    QString markup = TableMarkup::tableOpen() + TableMarkup::headRows(TableMarkup::row(title.holding(titled)));
    markup += TableMarkup::row(TableCell().width(50).holding(copy)
                               + quarter.captioned(QStringLiteral("Nr dokumentu"), number)
                               + quarter.captioned(QStringLiteral("Zezwolenie na odzysk"), permission));
    markup += sides(text("Przedsiębiorca (organizacja odzysku) przekazujący odpad"), ownerName,
                    text(m_wording.operatorCaption), operatorName);
    markup += sides(QStringLiteral("Adres"), ownerAddress, QStringLiteral("Adres"), operatorAddress);
    markup += sides(QStringLiteral("Telefon/Fax"), ownerPhone, QStringLiteral("Telefon/Fax"), operatorPhone);
    markup += sides(QStringLiteral("NIP"), ownerNip, QStringLiteral("NIP"), operatorNip);
    return markup + TableMarkup::tableClose();
}

QString ConfirmationDocument::confirmSignature() const
{
    const Paragraph centred = Paragraph().align(Paragraph::Align::Center);
    return Paragraph(centred).spacingAbove(40).spacingBelow(50).text(text(m_wording.signature))
            + centred.text(QString(35, QLatin1Char('.'))) + centred.text(text("(data, pieczęć i podpis)"));
}

QString ConfirmationDocument::confirmSection1Head() const
{
    const auto centred = [](int width, const char *caption) {
        return TableCell().width(width).alignText(TableCell::Align::Center).text(text(caption));
    };
    const auto cell = [](int width, const char *caption) { return TableCell().width(width).text(text(caption)); };
    return Paragraph().heading(2).text(text(m_wording.section1Heading))
            + TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    centred(7, "Lp") + centred(13, "Kod odpadu") + cell(43, "Rodzaj odpadu") + cell(7, "Jednostka")
                    + cell(20, "Masa lub ilość przyjętych do odzysku odpadów opakowaniowych lub poużytkowych")
                    + cell(10, "Proces odzysku")));
}

QString ConfirmationDocument::confirmSection1Row(const QVariant &number, const QVariant &code,
                                                 const QVariant &wasteName, const QVariant &unit,
                                                 const QVariant &mass, const QVariant &process) const
{
    const TableCell centred = TableCell().alignText(TableCell::Align::Center);
    return TableMarkup::row(centred.value(number) + centred.value(code) + TableCell().value(wasteName)
                            + centred.value(unit) + TableCell().alignText(TableCell::Align::Right).value(mass)
                            + centred.value(process));
}

QString ConfirmationDocument::confirmSection2Head() const
{
    QString masses;
    for (int column = 0; column < m_wording.massColumns; ++column)
        masses += TableCell().width(11).text(text(MassColumns[column]));
    return Paragraph().heading(2).text(text(m_wording.section2Heading))
            + TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    TableMarkup::row(TableCell().width(m_wording.packagingWidth).rowSpan(3).text(
                                             text("Rodzaj opakowania, z którego powstał odpad"))
                                     + TableCell().width(11).rowSpan(3).text(
                                             text("Przyjęte do odzysku odpady"))
                                     + TableCell().colSpan(m_wording.massColumns).text(QStringLiteral("kg")))
                    + TableMarkup::row(
                            TableCell().colSpan(m_wording.massColumns).text(text(m_wording.section2Result)))
                    + TableMarkup::row(masses));
}

QString ConfirmationDocument::confirmSection2Row(const QVariant &packaging, const QVariant &accepted,
                                                 const QVariant &materialRecycling, const QVariant &otherRecycling,
                                                 const QVariant &totalRecycling, const QVariant &coIncineration,
                                                 const QVariant &incineration, const QVariant &otherRecovery,
                                                 const QVariant &totalRecovery) const
{
    const QVariant values[Section2ColumnCount] = {packaging, accepted, materialRecycling, otherRecycling,
                                                 totalRecycling, coIncineration, incineration, otherRecovery,
                                                 totalRecovery};
    QString cells = TableCell().value(values[Packaging]);
    // The accepted mass and as many mass columns as the form has.
    const TableCell mass = TableCell().alignText(TableCell::Align::Right);
    for (int column = Accepted; column <= MaterialRecycling + m_wording.massColumns - 1; ++column)
        cells += mass.value(values[column]);
    return TableMarkup::row(cells);
}

// --- The document ---

QString ConfirmationDocument::templatePage() const
{
    const QString empty;
    const QStringList captions = copies();
    QString page;
    for (int copy = 0; copy < captions.size(); ++copy) {
        if (copy > 0)
            page += Paragraph::pageBreak();
        page += confirmHeader(captions.at(copy), empty, empty, empty, empty, empty, empty, empty, empty, empty,
                              empty, empty)
                + confirmSection1Head();
        for (int row = 0; row < 3; ++row)
            page += confirmSection1Row(empty, empty, empty, empty, empty, empty);
        page += TableMarkup::tableClose() + confirmSection2Head();
        for (int row = 0; row < 7; ++row)
            page += confirmSection2Row(empty, empty, empty, empty, empty, empty, empty, empty, empty);
        page += TableMarkup::tableClose() + confirmSignature();
    }
    return page;
}

bool ConfirmationDocument::emptyTable() const
{
    const QString table = tableName();
    const bool created = execute(filledIn(QLatin1String(CreateTable), table));
    const bool indexed = execute(filledIn(QLatin1String(CreateIndex), table));
    return execute(filledIn(QStringLiteral("DELETE FROM '%1'"), table)) && created && indexed;
}

void ConfirmationDocument::fillTable(const QDate &from, const QDate &to) const
{
    const QString table = tableName();
    emptyTable();
    execute(filledIn(QLatin1String(InsertRecords), table, QLatin1String(m_wording.operationTypes),
                     from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd"))));
    execute(filledIn(updateProcess(), table));
    execute(filledIn(QLatin1String(UpdateMasses), table));
}

bool ConfirmationDocument::selectRecords(QSqlQuery &query, const QVariant &user, const QVariant &number,
                                         const QVariant &owner, const QVariant &permission)
{
    query.bindValue(0, user);
    query.bindValue(1, number);
    query.bindValue(2, owner);
    query.bindValue(3, permission);
    return Sql::exec(query);
}

QString ConfirmationDocument::body(const QList<QSqlRecord> &section1, const QList<QSqlRecord> &section2, int rows) const
{
    QString markup = confirmSection1Head();
    const bool cut = rows >= 0 && section1.size() > rows;
    for (int row = 0; row < (cut ? rows : section1.size()); ++row) {
        const QSqlRecord &record = section1.at(row);
        const QVariant sum = record.value(QStringLiteral("sumWeight"));
        markup += confirmSection1Row(row + 1, record.value(QStringLiteral("code")), record.value(QStringLiteral("name")),
                                     record.value(QStringLiteral("originUnit")).toInt() != 0 ? QStringLiteral("kg")
                                                                                             : QStringLiteral("szt."),
                                     sum.isNull() ? QVariant() : QVariant(sum.toDouble()),
                                     record.value(QStringLiteral("Proces")));
    }
    if (cut)
        return markup + TableMarkup::tableClose();
    markup += TableMarkup::tableClose() + confirmSection2Head();
    for (const QSqlRecord &record : section2) {
        // The whole recycling and recovery are the sums of the masses they add as those print.
        const Decimal recycling = mass(record, "RecMaterialu") + mass(record, "InnyRec");
        const Decimal recovery = recycling + mass(record, "TermiczneWsp") + mass(record, "Termiczne")
                + mass(record, "InnyOdz");
        // The received mass is the sum of the same records, as section 1 shows it.
        markup += confirmSection2Row(record.value(QStringLiteral("name")), mass(record, "sumWeight").variant(),
                                     mass(record, "RecMaterialu").variant(), mass(record, "InnyRec").variant(),
                                     recycling.variant(), mass(record, "TermiczneWsp").variant(),
                                     mass(record, "Termiczne").variant(), mass(record, "InnyOdz").variant(),
                                     recovery.variant());
    }
    return markup + TableMarkup::tableClose() + confirmSignature();
}

QString ConfirmationDocument::confirmation(const QDate &from, const QVariant &ownerKey, const QVariant &number,
                                           const QVariant &userKey, const QVariant &permissionKey,
                                           const QString &sections, CardRecords &records, bool firstCopyOnly) const
{
    const QSqlRecord holder = records.owner(ownerKey);
    const QSqlRecord business = records.user(userKey);
    const QString ownerAddress = filledIn(QStringLiteral("%1\n%2 %3"), holder.value(QStringLiteral("street")),
                                          holder.value(QStringLiteral("postalCode")), holder.value(QStringLiteral("city")));
    const QString businessAddress =
            filledIn(QStringLiteral("%1 %2\n%3 %4"), business.value(QStringLiteral("baseStreet")),
                     HouseNumber::join(business.value(QStringLiteral("baseLocaleNumberA")).toString(),
                                       business.value(QStringLiteral("baseLocaleNumberB")).toString()),
                     business.value(QStringLiteral("baseCode")), business.value(QStringLiteral("baseCity")));
    const QVariant decision = permission(permissionKey.toInt()).value(QStringLiteral("aboutDecision"));
    const QStringList captions = copies();
    QString page;
    for (int copy = 0; copy < (firstCopyOnly ? 1 : captions.size()); ++copy) {
        if (copy > 0)
            page += Paragraph::pageBreak();
        page += confirmHeader(captions.at(copy), number, decision, holder.value(QStringLiteral("name")), ownerAddress,
                              holder.value(QStringLiteral("phone")), holder.value(QStringLiteral("taxpayerNumber")),
                              business.value(QStringLiteral("baseName")), businessAddress,
                              business.value(QStringLiteral("basePhone")), business.value(QStringLiteral("baseNip")),
                              from)
                + sections;
    }
    return page;
}

PageEntries ConfirmationDocument::entries(const Values &values)
{
    if (m_blank)
        return PageList{{QStringLiteral("Szablon"), templatePage()}};
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);
    fillTable(from, to);

    // An entry keeps the confirmation's keys and the rows of its two
    // sections, read now from the document's table, which the next run
    // fills anew; its markup is made from them. The confirmations share few
    // owners and users: each is read once.
    const auto records = std::make_shared<CardRecords>();
    const auto shape1 = std::make_shared<QSqlRecord>();
    const auto shape2 = std::make_shared<QSqlRecord>();
    PageEntries entries([this, from, records, shape1, shape2](const QByteArray &kept) {
        ValuePack pack(kept);
        const QVariant ownerKey = pack.take();
        const QVariant number = pack.take();
        const QVariant userKey = pack.take();
        const QVariant permissionKey = pack.take();
        QList<QSqlRecord> section1;
        for (int rows = pack.take().toInt(); rows > 0; --rows)
            section1.append(pack.takeRecord(*shape1));
        QList<QSqlRecord> section2;
        for (int rows = pack.take().toInt(); rows > 0; --rows)
            section2.append(pack.takeRecord(*shape2));
        return confirmation(from, ownerKey, number, userKey, permissionKey, body(section1, section2), *records);
    });

    QSqlQuery confirmations;
    if (!Sql::exec(confirmations, filledIn(QLatin1String(SelectConfirmations), tableName())))
        return entries;
    QSqlQuery section1, section2;
    section1.prepare(filledIn(QLatin1String(SelectSection1), tableName()));
    section2.prepare(filledIn(QLatin1String(SelectSection2), tableName()));
    while (Sql::next(confirmations) && entries.carryOn()) {
        // The group's keys as stored, so that each section selects exactly its records.
        const QVariant ownerKey = confirmations.value(0);
        const QVariant number = confirmations.value(1);
        const QVariant userKey = confirmations.value(2);
        const QVariant permissionKey = confirmations.value(3);
        ValuePack pack;
        for (const QVariant &key : {ownerKey, number, userKey, permissionKey})
            pack.add(key);
        // Each section's rows, after their count.
        const auto addSection = [&](QSqlQuery &section, QSqlRecord &shape) {
            QList<QSqlRecord> rows;
            if (selectRecords(section, userKey, number, ownerKey, permissionKey)) {
                shape = section.record();
                while (Sql::next(section))
                    rows.append(section.record());
            }
            pack.add(int(rows.size()));
            for (const QSqlRecord &row : std::as_const(rows))
                pack.add(row);
        };
        addSection(section1, *shape1);
        addSection(section2, *shape2);
        entries.appendKept(filledIn(QStringLiteral("Dokument %1"), entries.size() + 1), pack.data());
    }
    return entries;
}

QString ConfirmationDocument::headPage(const Values &values, int rows)
{
    if (m_blank || rows <= 0)
        return QString();
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    dateYear(from, to);
    const int held = qBound(1, rows, HeadRows);
    Keys keys;
    QList<qint64> ids;
    if (!firstRecords(from, to, held + 1, keys, ids) || ids.isEmpty())
        return QString();

    // The document's table with those records alone, and their process.
    const QString table = tableName();
    if (!emptyTable() || !execute(filledIn(QLatin1String(InsertChosen), table, Sql::idList(ids)))
        || !execute(filledIn(updateProcess(), table)))
        return QString();
    QSqlQuery section1;
    section1.prepare(filledIn(QLatin1String(SelectSection1), table));
    if (!selectRecords(section1, keys.user, keys.number, keys.owner, keys.permission))
        return QString();
    QList<QSqlRecord> rowsRead;
    while (rowsRead.size() <= held && Sql::next(section1))
        rowsRead.append(section1.record());
    // A first confirmation whose section 1 ends within the head shows
    // with the whole page.
    if (rowsRead.size() <= held)
        return QString();
    CardRecords records;
    return confirmation(from, keys.owner, keys.number, keys.user, keys.permission, body(rowsRead, {}, held), records, true);
}

bool ConfirmationDocument::firstRecords(const QDate &from, const QDate &to, int wastes, Keys &keys,
                                        QList<qint64> &ids) const
{
    // The period's records in the order of their confirmations and wastes,
    // sorted by SQLite as the page's confirmations are: only the first
    // confirmation's rows of its lowest wastes are read out of it.
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(filledIn(QLatin1String(SelectKeys), QLatin1String(m_wording.operationTypes)));
    query.addBindValue(from.toString(QStringLiteral("yyyy-MM-dd")));
    query.addBindValue(to.toString(QStringLiteral("yyyy-MM-dd")));
    ids.clear();
    if (!Sql::exec(query))
        return false;
    if (!Sql::next(query))
        return true;
    keys = {query.value(0), query.value(1), query.value(2), query.value(3)};
    int taken = 0;
    qint64 waste = 0;
    do {
        // Values as stored: the sections select the confirmation's rows by
        // them exactly.
        if (query.value(0) != keys.owner || query.value(1) != keys.number || query.value(2) != keys.user
            || query.value(3) != keys.permission)
            return true;
        // Records of no waste, or of one the register lacks, come first
        // and make no row.
        if (!query.isNull(4)) {
            const qint64 ofRow = query.value(4).toLongLong();
            if (taken == 0 || ofRow != waste) {
                if (taken == wastes)
                    return true;
                ++taken;
                waste = ofRow;
            }
            ids.append(query.value(5).toLongLong());
        }
    } while (Sql::next(query));
    // The period's only confirmation, of no more wastes: its head would be
    // its whole page, made at the page's cost.
    ids.clear();
    return true;
}

QList<Document::DatedRows> ConfirmationDocument::pageSources(const Values &values) const
{
    // The records of the period.
    if (m_blank)
        return {};
    return RegisterPeriod::rows(values);
}
