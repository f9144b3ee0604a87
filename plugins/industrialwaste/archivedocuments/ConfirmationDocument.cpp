/*
 * Produces confirmations for waste received for recovery, one document for each combination of
 * owner, number, user and permission, printed in copies A, B and C. The period's records are
 * copied to a temporary table, completed with their process and five masses, and then grouped by
 * those keys. Each group's rows are packed into an entry at once, because the table is emptied and
 * refilled during the same run; the page is built later from the packed rows. The blank variant
 * skips all this and returns a single empty form. Texts, table name, operation types and number of
 * mass columns come from the wording.
 */
#include "ConfirmationDocument.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "Paragraph.h"
#include "transfercards/CardRecords.h"

#include "Decimal.h"
#include "HouseNumber.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"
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

// Added to InsertRecords: the records of one confirmation (%1 empty) or all
// but those (%1 "NOT"), by its keys bound in the order owner, number, user,
// permission.
const char *const OfKeys =
        " and %1(ifnull(ownerB_id,0)=? and ifnull(otherRecyklingNumber,'')=? and ifnull(user_id,0)=? and "
        "ifnull(permission_id,0)=?)";

// The keys of the period's first confirmation of the operation types %1, in
// the order of SelectConfirmations: the table takes the register's values
// with the same column types, so that they sort alike.
const char *const SelectFirstKeys =
        "SELECT ifnull(ownerB_id,0), ifnull(otherRecyklingNumber,''), ifnull(user_id,0), "
        "ifnull(permission_id,0) FROM industrial_wastes WHERE ifnull(template,0)=0 and "
        "industrialWasteOperationType_id IN(%1) and originDate between date(?) and date(?) "
        "ORDER BY 1, 2, 3, 4 LIMIT 1";

// The recovery process: the greatest name of the methods of the record's
// recovery/recycling managements.
QString updateProcess()
{
    // MAX compares the names as text, so "R3" wins over "R12". A record without such a management
    // keeps a null process. The placeholder %1 stays in the string for fillTable() to fill with
    // the table's name.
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

// Grouping by waste, process and unit means that one waste received under two processes, or both
// by weight and by count, takes two rows. A record whose waste is not in the wastes table drops
// out through the join. The four question marks are filled by selectRecords(), in the order of the
// macro.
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
    // Rounding comes before any adding, so that totals agree with the printed parts: 1.004 and
    // 1.004 print as 1.00 each and add up to 2.00, whereas rounding their sum 2.008 would give
    // 2.01.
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
    // The blank form does not depend on a period, so it asks for none.
    return m_blank ? FormGroups() : WasteForm::Period;
}

QString ConfirmationDocument::tableName() const
{
    // The name is put into the statements both in quotes (CREATE, DELETE) and bare (INSERT,
    // UPDATE, SELECT), so it has to be a plain identifier.
    return QLatin1String(m_wording.table);
}

// The length of this list sets how many copies a document gets, in the blank form and in the
// filled one alike. The strings of an inner list are printed as separate paragraphs in the header.
QList<QStringList> ConfirmationDocument::copies() const
{
    // A copy's letter over whom it is meant for.
    return {{QStringLiteral("A"), text(m_wording.copyA)},
            {QStringLiteral("B"), text(m_wording.copyB)},
            {QStringLiteral("C"), text("przeznaczony dla Wojewódzkiego Inspektora Ochrony Środowiska")}};
}

// --- Pieces of the form ---

void ConfirmationDocument::confirmHeader(PageContent &page, const QStringList &copy, const QVariant &number,
                                         const QVariant &permission, const QVariant &ownerName,
                                         const QVariant &ownerAddress, const QVariant &ownerPhone,
                                         const QVariant &ownerNip, const QVariant &operatorName,
                                         const QVariant &operatorAddress, const QVariant &operatorPhone,
                                         const QVariant &operatorNip, const QVariant &periodStart) const
{
    // The blank form passes an empty string, which gives an invalid date, and the line with the
    // year is then left out.
    const QDate start = periodStart.toDate();
    const TableCell title = TableCell::label().colSpan(3).boldText();
    const TableCell quarter = TableCell().width(25);
    // The table has three columns, 50 + 25 + 25 wide. The operator's field spans the last two, so
    // that it stands under the document number and the permission while the owner's field stands
    // under the copy's letter.
    const TableCell pair = TableCell().colSpan(2);
    // The owner's field beside the operator's.
    const auto sides = [&page, &pair](const QString &ownerCaption, const QVariant &owner,
                                      const QString &operatorCaption, const QVariant &operatorValue) {
        page.beginRow();
        page.captionedCell(TableCell(), ownerCaption, owner);
        page.captionedCell(pair, operatorCaption, operatorValue);
        page.endRow();
    };
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    page.beginCell(title);
    page.cellParagraph(title, text(m_wording.title));
    if (start.isValid())
        page.cellParagraph(TableCell(), filledIn(QStringLiteral("za %1 rok"), start.year()));
    page.endCell();
    page.endRow();
    page.beginRow();
    page.beginCell(TableCell().width(50));
    for (const QString &line : copy)
        page.paragraph(Paragraph(), line);
    page.endCell();
    page.captionedCell(quarter, QStringLiteral("Nr dokumentu"), number);
    page.captionedCell(quarter, QStringLiteral("Zezwolenie na odzysk"), permission);
    page.endRow();
    sides(text("Przedsiębiorca (organizacja odzysku) przekazujący odpad"), ownerName,
          text(m_wording.operatorCaption), operatorName);
    sides(QStringLiteral("Adres"), ownerAddress, QStringLiteral("Adres"), operatorAddress);
    sides(QStringLiteral("Telefon/Fax"), ownerPhone, QStringLiteral("Telefon/Fax"), operatorPhone);
    sides(QStringLiteral("NIP"), ownerNip, QStringLiteral("NIP"), operatorNip);
    page.endTable();
}

void ConfirmationDocument::confirmSignature(PageContent &page) const
{
    const Paragraph centred = Paragraph().align(Paragraph::Align::Center);
    // The spacing is set on a copy of centred, so the dotted line and its caption below stay
    // without it.
    page.paragraph(Paragraph(centred).spacingAbove(40).spacingBelow(50), text(m_wording.signature));
    page.paragraph(centred, QString(35, QLatin1Char('.')));
    page.paragraph(centred, text("(data, pieczęć i podpis)"));
}

// Leaves the table open: the caller adds the rows and then calls endTable(). The six widths add up
// to 100, so widening one column means narrowing another.
void ConfirmationDocument::confirmSection1Head(PageContent &page) const
{
    const auto centred = [&page](int width, const char *caption) {
        page.cell(TableCell().width(width).alignText(TableCell::Align::Center), text(caption));
    };
    const auto cell = [&page](int width, const char *caption) { page.cell(TableCell().width(width), text(caption)); };
    page.paragraph(Paragraph().heading(2), text(m_wording.section1Heading));
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    centred(7, "Lp");
    centred(13, "Kod odpadu");
    cell(43, "Rodzaj odpadu");
    cell(7, "Jednostka");
    cell(20, "Masa lub ilość przyjętych do odzysku odpadów opakowaniowych lub poużytkowych");
    cell(10, "Proces odzysku");
    page.endRow();
}

// The cells have to stay in the order of the columns in confirmSection1Head(), as nothing else
// ties a value to its caption.
void ConfirmationDocument::confirmSection1Row(PageContent &page, const QVariant &number, const QVariant &code,
                                              const QVariant &wasteName, const QVariant &unit,
                                              const QVariant &mass, const QVariant &process) const
{
    const TableCell centred = TableCell().alignText(TableCell::Align::Center);
    page.beginRow();
    page.valueCell(centred, number);
    page.valueCell(centred, code);
    page.valueCell(TableCell(), wasteName);
    page.valueCell(centred, unit);
    page.valueCell(TableCell().alignText(TableCell::Align::Right), mass);
    page.valueCell(centred, process);
    page.endRow();
}

// Writes three head rows and leaves the table open for confirmSection2Row(); the caller ends it.
void ConfirmationDocument::confirmSection2Head(PageContent &page) const
{
    page.paragraph(Paragraph().heading(2), text(m_wording.section2Heading));
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    // This cell and the next span all three head rows, so exactly two more rows must follow, and
    // these hold cells for the mass columns only.
    page.cell(TableCell().width(m_wording.packagingWidth).rowSpan(3),
              text("Rodzaj opakowania, z którego powstał odpad"));
    page.cell(TableCell().width(11).rowSpan(3), text("Przyjęte do odzysku odpady"));
    page.cell(TableCell().colSpan(m_wording.massColumns), QStringLiteral("kg"));
    page.endRow();
    page.cellRow(TableCell().colSpan(m_wording.massColumns), text(m_wording.section2Result), PageContent::HeadRow);
    page.beginRow(PageContent::HeadRow);
    // The wording's massColumns must not exceed the seven captions of MassColumns. Each mass
    // column is 11 wide, as is the accepted mass, so packagingWidth has to change along with it:
    // seven columns take 8 × 11 = 88, three take 4 × 11 = 44.
    for (int column = 0; column < m_wording.massColumns; ++column)
        page.cell(TableCell().width(11), text(MassColumns[column]));
    page.endRow();
}

// Takes all nine values whichever form is printed, so callers need not know how many columns the
// form has; those beyond massColumns are dropped.
void ConfirmationDocument::confirmSection2Row(PageContent &page, const QVariant &packaging,
                                              const QVariant &accepted, const QVariant &materialRecycling,
                                              const QVariant &otherRecycling, const QVariant &totalRecycling,
                                              const QVariant &coIncineration, const QVariant &incineration,
                                              const QVariant &otherRecovery, const QVariant &totalRecovery) const
{
    // The array is indexed by the column enumerators, so its order has to match them, and the
    // masses have to follow the order of MassColumns for the captions to fit.
    const QVariant values[Section2ColumnCount] = {packaging, accepted, materialRecycling, otherRecycling,
                                                 totalRecycling, coIncineration, incineration, otherRecovery,
                                                 totalRecovery};
    page.beginRow();
    page.valueCell(TableCell(), values[Packaging]);
    // The accepted mass and as many mass columns as the form has.
    const TableCell mass = TableCell().alignText(TableCell::Align::Right);
    // In the array's order the accepted mass is at 1 and the material recycling at 2. With three
    // mass columns the last index is 2 + 3 - 1 = 4, the total recycling; with seven it is 8, the
    // total recovery.
    for (int column = Accepted; column <= MaterialRecycling + m_wording.massColumns - 1; ++column)
        page.valueCell(mass, values[column]);
    page.endRow();
}

// --- The document ---

Kestrion::ReportContent ConfirmationDocument::templatePage() const
{
    // One empty string stands in for every field of the form, the start of the period included.
    const QString empty;
    const QList<QStringList> captions = copies();
    PageContent page;
    for (int copy = 0; copy < captions.size(); ++copy) {
        // The break goes before each copy but the first, so no empty page follows the last one.
        if (copy > 0)
            page.pageBreak();
        confirmHeader(page, captions.at(copy), empty, empty, empty, empty, empty, empty, empty, empty, empty,
                      empty, empty);
        confirmSection1Head(page);
        // A fixed number of empty rows leaves room for filling in by hand, three here and seven in
        // section 2.
        for (int row = 0; row < 3; ++row)
            confirmSection1Row(page, empty, empty, empty, empty, empty, empty);
        page.endTable();
        confirmSection2Head(page);
        for (int row = 0; row < 7; ++row)
            confirmSection2Row(page, empty, empty, empty, empty, empty, empty, empty, empty, empty);
        page.endTable();
        confirmSignature(page);
    }
    return page.takeBody();
}

// Makes sure the table and its index exist and removes the rows of an earlier fill. The table
// lasts as long as the database connection and is created only if missing, so without the DELETE
// old records would mix with new ones. The DELETE is tried even if a statement before it failed,
// but the result is true only when all three succeeded.
bool ConfirmationDocument::emptyTable() const
{
    const QString table = tableName();
    const bool created = execute(filledIn(QLatin1String(CreateTable), table));
    const bool indexed = execute(filledIn(QLatin1String(CreateIndex), table));
    return execute(filledIn(QStringLiteral("DELETE FROM '%1'"), table)) && created && indexed;
}

// Refills the table with one part of the period: the records with the given keys, or all the
// others. Any failure returns false, and the caller then lists nothing from this fill.
bool ConfirmationDocument::fillTable(const QDate &from, const QDate &to, const Keys &keys, Part part) const
{
    const QString table = tableName();
    if (!emptyTable())
        return false;
    QSqlQuery insert;
    // The two pieces are filled separately because each numbers its placeholders from %1. The keys
    // are compared through ifnull, so the condition is never null for a record with missing
    // values, and NOT gives the exact complement: a record falls in one part or the other, never
    // in both or neither.
    insert.prepare(filledIn(QLatin1String(InsertRecords), table, QLatin1String(m_wording.operationTypes),
                            from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd")))
                   + filledIn(QLatin1String(OfKeys), part == Part::AllBut ? QStringLiteral("NOT") : QString()));
    // The positions follow the question marks of OfKeys: owner, number, user, permission. The
    // order differs from that in selectRecords().
    int key = 0;
    for (const QVariant &value : {keys.owner, keys.number, keys.user, keys.permission})
        insert.bindValue(key++, value);
    // The updates look up managements by the id of the rows just inserted, so they have to come
    // after the insert; a failed step skips the rest.
    return Sql::exec(insert) && execute(filledIn(updateProcess(), table))
            && execute(filledIn(QLatin1String(UpdateMasses), table));
}

// Finds the keys in the register itself, without filling the table, so the first document need not
// wait for the whole period. Returns false both when the query fails and when the period has no
// matching record, and then leaves keys untouched.
bool ConfirmationDocument::firstKeys(const QDate &from, const QDate &to, Keys &keys) const
{
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(filledIn(QLatin1String(SelectFirstKeys), QLatin1String(m_wording.operationTypes)));
    query.addBindValue(from.toString(QStringLiteral("yyyy-MM-dd")));
    query.addBindValue(to.toString(QStringLiteral("yyyy-MM-dd")));
    if (!Sql::exec(query) || !Sql::next(query))
        return false;
    // Relies on Keys declaring its members in the order owner, number, user, permission, the same
    // as the selected columns.
    keys = {query.value(0), query.value(1), query.value(2), query.value(3)};
    return true;
}

// Runs a section's prepared statement for one confirmation. The same query object is bound and
// executed again for the next one, so its rows have to be read before the next call.
bool ConfirmationDocument::selectRecords(QSqlQuery &query, const Keys &keys)
{
    // The order is that of OF_CONFIRMATION, user first and owner third. With user 2 and owner 5,
    // position 0 gets 2 and position 2 gets 5; swapping them would raise no error but select the
    // records of another confirmation, or none.
    query.bindValue(0, keys.user);
    query.bindValue(1, keys.number);
    query.bindValue(2, keys.owner);
    query.bindValue(3, keys.permission);
    return Sql::exec(query);
}

// Writes both sections and the signature, the part that is the same in all copies. It ends the
// tables that the two head methods leave open.
void ConfirmationDocument::body(PageContent &page, const QList<QSqlRecord> &section1,
                                const QList<QSqlRecord> &section2) const
{
    confirmSection1Head(page);
    for (int row = 0; row < section1.size(); ++row) {
        const QSqlRecord &record = section1.at(row);
        // A sum over nothing but null weights is null and is passed on as a null value, not as 0.
        const QVariant sum = record.value(QStringLiteral("sumWeight"));
        // Rows are numbered from 1. A unit of 0 and a missing one both read as 0 and print "szt.";
        // any other value prints "kg".
        confirmSection1Row(page, row + 1, record.value(QStringLiteral("code")), record.value(QStringLiteral("name")),
                           record.value(QStringLiteral("originUnit")).toInt() != 0 ? QStringLiteral("kg")
                                                                                   : QStringLiteral("szt."),
                           sum.isNull() ? QVariant() : QVariant(sum.toDouble()),
                           record.value(QStringLiteral("Proces")));
    }
    page.endTable();
    confirmSection2Head(page);
    for (const QSqlRecord &record : section2) {
        // The whole recycling and recovery are the sums of the masses they add as those print.
        const Decimal recycling = mass(record, "RecMaterialu") + mass(record, "InnyRec");
        // Builds on the total recycling, so the two recycled masses are counted once. With 10.00
        // and 2.50 recycled the first total is 12.50; adding 1.00, 0.00 and 0.50 gives a recovery
        // of 14.00.
        const Decimal recovery = recycling + mass(record, "TermiczneWsp") + mass(record, "Termiczne")
                + mass(record, "InnyOdz");
        // The received mass is the sum of the same records, as section 1 shows it.
        confirmSection2Row(page, record.value(QStringLiteral("name")), mass(record, "sumWeight").variant(),
                           mass(record, "RecMaterialu").variant(), mass(record, "InnyRec").variant(),
                           recycling.variant(), mass(record, "TermiczneWsp").variant(),
                           mass(record, "Termiczne").variant(), mass(record, "InnyOdz").variant(),
                           recovery.variant());
    }
    page.endTable();
    confirmSignature(page);
}

// Makes the page of one confirmation. The section rows are those kept when the entries were
// listed, while owner, user and permission are looked up here, when the page is made.
Kestrion::ReportContent ConfirmationDocument::confirmation(const QDate &from, const Keys &keys,
                                                           const QList<QSqlRecord> &section1,
                                                           const QList<QSqlRecord> &section2,
                                                           CardRecords &records) const
{
    const QSqlRecord holder = records.owner(keys.owner);
    const QSqlRecord business = records.user(keys.user);
    // The line break sets the street apart from the postal code and city; the user's address below
    // is built the same way.
    const QString ownerAddress = filledIn(QStringLiteral("%1\n%2 %3"), holder.value(QStringLiteral("street")),
                                          holder.value(QStringLiteral("postalCode")), holder.value(QStringLiteral("city")));
    const QString businessAddress =
            filledIn(QStringLiteral("%1 %2\n%3 %4"), business.value(QStringLiteral("baseStreet")),
                     HouseNumber::join(business.value(QStringLiteral("baseLocaleNumberA")).toString(),
                                       business.value(QStringLiteral("baseLocaleNumberB")).toString()),
                     business.value(QStringLiteral("baseCode")), business.value(QStringLiteral("baseCity")));
    const QVariant decision = permission(keys.permission.toInt()).value(QStringLiteral("aboutDecision"));
    const QList<QStringList> captions = copies();
    PageContent page;
    for (int copy = 0; copy < captions.size(); ++copy) {
        if (copy > 0)
            page.pageBreak();
        // Only the caption differs between the copies. The year in the title is taken from the
        // start of the period, so one from December 2023 to January 2024 prints 2023.
        confirmHeader(page, captions.at(copy), keys.number, decision, holder.value(QStringLiteral("name")),
                      ownerAddress, holder.value(QStringLiteral("phone")),
                      holder.value(QStringLiteral("taxpayerNumber")), business.value(QStringLiteral("baseName")),
                      businessAddress, business.value(QStringLiteral("basePhone")),
                      business.value(QStringLiteral("baseNip")), from);
        body(page, section1, section2);
    }
    return page.takeBody();
}

// Lists the period's confirmations as entries whose pages are built on demand. The list is empty
// if nothing matches or the first fill fails; if only the second fill fails, it keeps the first
// confirmation alone.
PageEntries ConfirmationDocument::entries(const Values &values)
{
    if (m_blank) {
        PageEntries page;
        page.append(QStringLiteral("Szablon"), templatePage());
        return page;
    }
    QDate from = values.value(ParameterKeys::DateFrom).toDate();
    QDate to = values.value(ParameterKeys::DateTo).toDate();
    // Has to run before the closure below copies from, so that the year on the page and the dates
    // in the statements agree.
    dateYear(from, to);

    // An entry keeps the confirmation's keys and the rows of its two
    // sections, read now from the document's table, which the next run
    // fills anew; its page is made from them. The confirmations share few
    // owners and users: each is read once.
    const auto records = std::make_shared<CardRecords>();
    // The shapes carry the field names of the two sections, which the packed rows are read back
    // with. They are shared because the closure outlives this method, yet they are set only later,
    // while the entries are listed.
    const auto shape1 = std::make_shared<QSqlRecord>();
    const auto shape2 = std::make_shared<QSqlRecord>();
    // The closure holds a plain pointer to this document, so the document has to live as long as
    // pages are made from the entries.
    PageEntries entries = PageEntries::typed([this, from, records, shape1, shape2](const QByteArray &kept) {
        // Values come out in the order they were packed: four keys, the count and rows of section
        // 1, then the count and rows of section 2. A change here needs the same change where the
        // pack is written.
        ValuePack pack(kept);
        Keys keys;
        keys.owner = pack.take();
        keys.number = pack.take();
        keys.user = pack.take();
        keys.permission = pack.take();
        QList<QSqlRecord> section1;
        for (int rows = pack.take().toInt(); rows > 0; --rows)
            section1.append(pack.takeRecord(*shape1));
        QList<QSqlRecord> section2;
        for (int rows = pack.take().toInt(); rows > 0; --rows)
            section2.append(pack.takeRecord(*shape2));
        return confirmation(from, keys, section1, section2, *records);
    });

    // The confirmations of the table, in order, as entries.
    const auto list = [&]() {
        QSqlQuery confirmations;
        if (!Sql::exec(confirmations, filledIn(QLatin1String(SelectConfirmations), tableName())))
            return;
        // Prepared once per listing and then run for each confirmation. Being local, the
        // statements are gone before the table is filled again.
        QSqlQuery section1, section2;
        section1.prepare(filledIn(QLatin1String(SelectSection1), tableName()));
        section2.prepare(filledIn(QLatin1String(SelectSection2), tableName()));
        // Asks before each confirmation whether to go on, so a listing that is no longer wanted
        // ends without reading the rest.
        while (Sql::next(confirmations) && entries.carryOn()) {
            // The group's keys as stored, so that each section selects exactly its records.
            const Keys keys{confirmations.value(0), confirmations.value(1), confirmations.value(2),
                            confirmations.value(3)};
            ValuePack pack;
            for (const QVariant &key : {keys.owner, keys.number, keys.user, keys.permission})
                pack.add(key);
            // Each section's rows, after their count.
            const auto addSection = [&](QSqlQuery &section, QSqlRecord &shape) {
                // The rows are gathered first because their count has to stand before them in the
                // pack and is known only once all are read. If the statement fails, the count is 0
                // and the section stays empty.
                QList<QSqlRecord> rows;
                if (selectRecords(section, keys)) {
                    // Set even if no row follows, and the same for each confirmation, as the
                    // statement's columns do not change.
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
            // The number comes from the entries already present, so the second listing continues
            // the first: with three confirmations the first fill gives "Dokument 1" and the second
            // gives 2 and 3.
            entries.appendKept(filledIn(QStringLiteral("Dokument %1"), entries.size() + 1), pack.data());
        }
    };

    // The first confirmation by itself, whose page the list makes as soon
    // as it is added, then the period's others after it, in the order the
    // period's whole table gives them: the table is refilled once the
    // first one's statements are done with.
    Keys first;
    if (!firstKeys(from, to, first) || !fillTable(from, to, first, Part::Only))
        return entries;
    list();
    // If listing is to stop after the first confirmation, the costlier fill with the rest of the
    // period is not started.
    if (entries.carryOn() && fillTable(from, to, first, Part::AllBut))
        list();
    return entries;
}

// The blank form reads no records, so it names no sources.
QList<Document::DatedRows> ConfirmationDocument::pageSources(const Values &values) const
{
    // The records of the period.
    if (m_blank)
        return {};
    return RegisterPeriod::rows(values);
}
