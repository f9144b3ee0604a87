/*
 * Lays out the 2020 waste transfer card, either as one template page or as cards filled from the
 * register. For filled cards, statements() supplies the SQL that gathers receipts and transfers
 * into one temporary table, entries() hands it on with a callback, and card() turns one row into a
 * page body. card() looks up the waste, the company and the two owners, sorts them into sender,
 * transporter and receiver, and lets the section methods write to one PageContent from top to
 * bottom. Their order is fixed, because a table opened in card() is closed in
 * massAndTransportTables().
 */
#include "documents/WasteForm.h"

#include "TakeWasteCard2020.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "Paragraph.h"
#include "transfercards/CardRecords.h"
#include "transfercards/Consignments.h"
#include "transfercards/TransferCard.h"
#include "transfercards/TransferCardPieces.h"
#include "wastecards/MassTexts.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "TableCell.h"
#include "frame/SourceText.h"

#include <QSqlQuery>
#include "RegisterKinds.h"

namespace {

using Align = TableCell::Align;
using Vertical = TableCell::Vertical;

// A cell of the card: the type of its paragraph 9 pt.
TableCell cardCell()
{
    // The other looks of this file start from here, so a changed size reaches labels, values and
    // headings alike. Two places set their type apart from it: the request table in yesNoTable()
    // and the box cells in wasteCodeTable2020().
    return TableCell().fontSize(9);
}

// A label cell of the card.
TableCell cardLabel()
{
    return cardCell().shaded();
}

// A column of a record as a party's text; null gives "".
QString small(const QSqlRecord &record, const char *name)
{
    // A column that the record lacks reads as an invalid QVariant and prints as "" too, so a
    // misspelt column name shows up only as an empty cell.
    return Document::valueText(record.value(QLatin1String(name)));
}

// The text of a column.
QString plain(const QSqlRecord &record, const char *name)
{
    return record.value(QLatin1String(name)).toString();
}

// The company with the given address of its place of business.
CardParty companyTexts(const QSqlRecord &user, const QString &placeAddress)
{
    // The values follow the order of CardParty's fields: name, address, place number, place name,
    // place address, register number, NIP, NIP EU. All are QString, so two swapped entries would
    // still compile and print under the wrong captions.
    return {small(user, "baseName"),       TransferCardPieces::baseAddressText(user),
            small(user, "bdoPlaceNumber"), small(user, "bdoPlaceName"),
            placeAddress,                  small(user, "baseNumber1"),
            small(user, "baseNip"),        small(user, "baseNipEu")};
}

CardParty ownerTexts(const QSqlRecord &owner)
{
    // Same field order as in companyTexts(), read from the owners' own column names. It serves the
    // transporter as well, whose place fields are filled here but not printed.
    return {small(owner, "name"),           TransferCardPieces::ownerAddressText(owner),
            small(owner, "bdoPlaceNumber"), small(owner, "bdoPlaceName"),
            TransferCardPieces::ownerPlaceText(owner), small(owner, "ownerNumber"),
            small(owner, "taxpayerNumber"), small(owner, "taxpayerNumberEu")};
}

const char *const TransferRequest = "Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling";

// --- Looks of the cells ---

// A grey caption over a whole party column.
TableCell partyCaption()
{
    // Four of the twelve grid columns make one party, so three such cells fill a row.
    return cardLabel().colSpan(4).align(Align::Left, Vertical::Top).regularText();
}

// A value over a whole party column.
TableCell partyColumn()
{
    return cardCell().colSpan(4).align(Align::Left, Vertical::Top);
}

// A grey caption of half a party column, with bold='0' and no width.
TableCell halfCaption()
{
    // Two columns for the caption and two for the value add up to the four of a party. The width
    // is left out because the rows written by sizedPair() set it for the same columns.
    return cardCell().colSpan(2).shaded().regularText();
}

// A value of half a party column without width.
TableCell halfValue()
{
    return cardCell().colSpan(2);
}

// A grey cell of the width, with the caption in a small paragraph.
TableCell greyCell(int width)
{
    return cardLabel().width(width);
}

// A grey heading over the whole width of its table.
TableCell headingCell()
{
    return cardLabel().width(100).regularText().alignText(Align::Left);
}

// --- Writing the card ---

// A row of grey captions over whole party columns.
void captionRow(PageContent &page, std::initializer_list<const char *> captions, PageContent::Row row = PageContent::PlainRow)
{
    // The number of captions need not be three: where a cell from an earlier row still spans a
    // party's columns, only the free columns get a caption.
    page.beginRow(row);
    for (const char *caption : captions)
        page.cell(partyCaption(), text(caption));
    page.endRow();
}

// A cell of the look holding a check box above its label.
void checkedLabel(PageContent &page, const TableCell &look, bool checked, const char *label)
{
    // The look shapes only the cell around the box. The label takes its 9 pt from cardCell(), so
    // it prints alike even when the look sets no type size.
    page.beginCell(look);
    page.checkBox(checked ? 1 : 0);
    page.cellParagraph(cardCell(), text(label));
    page.endCell();
}

// A grey caption and its value of half a party column each, both as wide
// as the width (16 or 17).
void sizedPair(PageContent &page, int width, const char *caption, const QString &value)
{
    // The width counts for each of the two cells, so a pair of 16 takes 32 percent of the table
    // and a pair of 17 takes 34.
    page.cell(cardCell().colSpan(2).width(width).shaded(), text(caption));
    page.cell(cardCell().colSpan(2).width(width), value);
}

// A half caption and its value.
void halfPair(PageContent &page, const char *caption, const QString &value)
{
    page.cell(halfCaption(), text(caption));
    page.cell(halfValue(), value);
}

// One grey heading over the whole width of its table, as its own table.
void sectionHeading(PageContent &page, const char *heading)
{
    // Being a table of its own, the heading does not tie the column widths of the tables before
    // and after it together. It must therefore be called only when no table is open.
    page.beginTable();
    page.cellRow(headingCell(), text(heading));
    page.endTable();
}

// A grey cell of the width with the caption.
void greyCell(PageContent &page, int width, const char *caption)
{
    page.cell(greyCell(width), text(caption));
}

// A row of grey cells of the widths and captions.
void greyRow(PageContent &page, std::initializer_list<std::pair<int, const char *>> cells,
             PageContent::Row row = PageContent::HeadRow)
{
    // Rows written here are head rows unless told otherwise, while captionRow() writes plain rows
    // by default.
    page.beginRow(row);
    for (const auto &cell : cells)
        greyCell(page, cell.first, cell.second);
    page.endRow();
}

// A cell of the width with the value, after the given blanks.
void valueCell(PageContent &page, int width, const QVariant &value, const char *blanks = "")
{
    // The blanks are written even for a null value, so such a cell then holds just the blanks.
    page.cell(cardCell().width(width), QLatin1String(blanks) + Document::valueText(value));
}

// A cell of the width that the program never fills.
void emptyCell(PageContent &page, int width)
{
    page.cell(cardCell().width(width), QString());
}

} // namespace

// The flag chooses between the template and the filled cards; formGroups(), entries() and
// pageSources() each branch on it and have to agree.
TakeWasteCard2020::TakeWasteCard2020(const bool &blank)
    : m_blank(blank)
{
}

QString TakeWasteCard2020::name() const
{
    return text("Karta przekazania odpadów");
}

int TakeWasteCard2020::orientation() const
{
    return 1;
}

Document::FormGroups TakeWasteCard2020::formGroups() const
{
    // The template depends on no parameters, so it offers no choices in the form.
    return m_blank ? FormGroups() : WasteForm::Wastes | WasteForm::Owners | WasteForm::Period |
            WasteForm::PeriodChoices | WasteForm::CardCommentOption |
            WasteForm::PaperRecordsNote;
}

PageEntries TakeWasteCard2020::entries(const Values &values)
{
    // The template reads neither the values nor the register.
    if (m_blank) {
        PageEntries page;
        page.append(QStringLiteral("Szablon"), templatePage());
        return page;
    }
    const bool comment = values.value(ParameterKeys::CardComment).toBool();
    // The callback gets one row of the temporary table at a time. The comment choice is read once
    // beforehand and copied into it, so it is the same for all cards of a run.
    return Consignments::typedCards([this, comment](const QSqlRecord &row, CardRecords &records) {
        return card(row, records, comment);
    }, statements(), values);
}

// The first statement creates the table, the second adds register entries of the listed operation
// types, the third adds transfers from the managements. The placeholders are alike in both
// inserts: %1 and %2 are the first and last day, both included, %3 and %4 follow as further
// conditions, and %5 stands directly before WHERE, so text put there must end in a blank. The
// alias x means the entries in the second statement but the managements in the third, where p is
// the entry.
Consignments::Statements TakeWasteCard2020::statements()
{
    // The inserts match columns by position, and the third stores several values under other
    // names: otherCarNumber goes to time, time to timeTP, dateT to timeT, timeT to personT, timeTP
    // to dateT, personT to carNumber and commentk to commentkk. card() reads them back by this
    // mapping, so a change to either column list has to be followed there.
    return {
            QStringLiteral(
                    "CREATE TEMP TABLE IF NOT EXISTS '{table}' ('user_id' INTEGER,'ownerB_id' "
                    "INTEGER,'waste_id' INTEGER,'originDate' DATE,'industrialWasteOperationType_id' INTEGER,"
                    "'originWeight' REAL,'numberB' TEXT,'numberA' TEXT,'time' TEXT,'dateT' TEXT,'dateTP' TEXT,"
                    "'timeT' TEXT,'timeTP' TEXT,'personT' TEXT,'carNumber' TEXT,'commentk' TEXT,'commentkk' TEXT,"
                    "'ownerA_id' INTEGER,'place_id' INTEGER,'otherConfirm' INTEGER,'id' INTEGER)"),
            QStringLiteral(
                    "INSERT INTO {table}(user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, "
                    "ownerA_id, place_id, id, commentkk)select user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, "
                    "ownerA_id, place_id, id, commentkk from industrial_wastes x %5WHERE "
                    "ifnull(template,0)=0 and industrialWasteOperationType_id in (2,8,9,10,11) and "
                    "originDate between date('%1') AND date('%2') %3 %4"),
            QStringLiteral(
                    "INSERT INTO {table}(user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, time, timeTP, "
                    "timeT,personT, dateT, dateTP, carNumber, ownerA_id, place_id, id, otherConfirm, "
                    "commentkk)select p.user_id, x.ownerB_id, p.waste_id, x.date, "
                    "x.industrialWasteManagementType_id, x.weight, x.otherNumberB, x.otherNumberA, "
                    "x.otherCarNumber, x.time, x.dateT, x.timeT, x.timeTP, x.dateTP, x.personT, "
                    "x.ownerA_id, x.place_id, x.id, x.otherConfirm, x.commentk from industrial_wastes p, "
                    "industrial_waste_managements x %5WHERE ifnull(p.template,0)=0 and "
                    "x.industrialWaste_id=p.id and x.industrialWasteManagementType_id=")
                            + sqlId(Register::ManagementType::Transfer)
                            + QStringLiteral(" and x.date "
                    "between date('%1') AND date('%2') %3 %4")};
}

Kestrion::ReportContent TakeWasteCard2020::card(const QSqlRecord &row, CardRecords &records,
                                                const bool &comment) const
{
    // The ids come from the row: ownerA_id is the transporter, ownerB_id the other holder, and
    // user_id the program's own company.
    const QSqlRecord wasteRecord = records.waste(row.value(QStringLiteral("waste_id")));
    const QSqlRecord userRecord = records.user(row.value(QStringLiteral("user_id")));
    const QSqlRecord transporter = records.owner(row.value(QStringLiteral("ownerA_id")));
    const QSqlRecord other = records.owner(row.value(QStringLiteral("ownerB_id")));
    const QDate date = row.value(QStringLiteral("originDate")).toDate();
    // For a transfer this column holds the management type. Register entries are taken only with
    // types 2, 8, 9, 10 and 11, so a 1 can come only from the managements.
    const bool handedOver = row.value(QStringLiteral("industrialWasteOperationType_id")).toInt() == 1;

    PageContent page;
    // On a transfer the company is the sender and the other holder the receiver; on a receipt the
    // two change places. An invalid date leaves the calendar year empty, where date.year() alone
    // would print 0.
    cardHeaderAndParties(page,
                         handedOver ? handedOverParties(userRecord, transporter, other)
                                    : takenOverParties(other, transporter, userRecord),
                         TransferCard::cardNumber(plain(row, "numberA"), plain(row, "numberB")),
                         date.isValid() ? QVariant(date.year()) : QVariant());
    // The name is chosen with the year of the consignment, not the current one.
    wasteCodeTable2020(page, plain(wasteRecord, "code"), oldWasteNameHelper(date.year(), wasteRecord));
    // Left open on purpose: massAndTransportTables() writes the mass row into this table and ends
    // it. Anything written in between would land inside the table.
    page.beginTable();

    // The names on the right are those of the temporary table and often differ from what they
    // hold, as the third of the statements() stores them shifted.
    CardTransport2020 transport;
    transport.approvalDate = date.toString(QStringLiteral("yyyy-MM-dd"));
    transport.wasteMass = MassTexts::massText4(row.value(QStringLiteral("originWeight")), true);
    // For a transfer, carNumber holds the management's personT, and time holds its otherCarNumber.
    // A register entry fills carNumber with a real car number and leaves time null, which is why
    // receipts are corrected below.
    transport.transportPerson = row.value(QStringLiteral("carNumber"));
    transport.vehicleNumber = row.value(QStringLiteral("time"));
    transport.approverFirstName = userRecord.value(QStringLiteral("personFirstName"));
    transport.approverSecondName = userRecord.value(QStringLiteral("personSecondName"));
    // Traced back to the management for a transfer: dateT holds timeTP, dateTP holds dateTP, timeT
    // holds dateT, timeTP holds time and personT holds timeT. On a receipt these columns are null
    // and the cells stay without a value.
    transport.actualStartTime = row.value(QStringLiteral("dateT"));
    transport.actualStartDate = row.value(QStringLiteral("dateTP"));
    transport.startDate = row.value(QStringLiteral("timeT"));
    transport.approvalTime = row.value(QStringLiteral("timeTP"));
    transport.startTime = row.value(QStringLiteral("personT"));
    if (!handedOver) {
        // A receipt brings only the register entry's car number, which
        // names the vehicle; nobody confirms its transport on the card.
        transport.vehicleNumber = transport.transportPerson;
        transport.transportPerson = QVariant();
    }
    // Has to come after the receipt's correction above, since the values are printed as they stand
    // at this call.
    massAndTransportTables(page, transport);

    // Neither insert fills commentk, so the note comes from commentkk, which holds the entry's
    // commentkk or the management's commentk. A note "abc" is printed after two blanks, and an
    // empty note still adds a paragraph.
    if (comment)
        page.cellParagraph(cardCell(), QLatin1Char(' ') + plain(row, "commentk") + QLatin1Char(' ')
                                               + plain(row, "commentkk"));
    return page.takeBody();
}

Kestrion::ReportContent TakeWasteCard2020::templatePage()
{
    // The template carries neither parties nor transport, so no record is looked up.
    PageContent page;
    // Labels and values are matched by position: one value for TAK and one for NIE, both 0.
    yesNoTable(page, text(TransferRequest), {QStringLiteral("TAK"), QStringLiteral("NIE")}, {0, 0});
    // Two empty lines, room for a code written by hand.
    wasteCodeTable2020(page, QString(), QString(), 2);
    // Opened and ended at once, whereas card() leaves the table at this place open for the mass.
    page.beginTable();
    page.endTable();
    return page.takeBody();
}

// --- Parties ---

CardParties2020 TakeWasteCard2020::handedOverParties(const QSqlRecord &user, const QSqlRecord &transporter,
                                                     const QSqlRecord &receiver)
{
    CardParties2020 parties;
    // The company's place address is read differently by role: as sender it may fall back on the
    // communal text, while as receiver it comes from placeAddressText().
    parties.sender = companyTexts(user, TransferCardPieces::placeAddressOrCommunalText(user));
    parties.wasteGenerationPlace = small(user, "linniowy");
    // Blanks alone do not count as a place: "  " leaves the box unticked, though the cell above
    // still receives that text.
    parties.servicesOrLinear = !user.value(QStringLiteral("linniowy")).toString().trimmed().isEmpty();
    parties.wasteGenerationPlaceInfo = small(user, "bdoPlaceAditional");
    parties.transporter = ownerTexts(transporter);
    parties.receiver = ownerTexts(receiver);
    return parties;
}

CardParties2020 TakeWasteCard2020::takenOverParties(const QSqlRecord &sender, const QSqlRecord &transporter,
                                                    const QSqlRecord &user)
{
    // servicesOrLinear keeps its default of false here, so the box on a receipt is not ticked.
    CardParties2020 parties;
    parties.sender = ownerTexts(sender);
    // The owners keep no place of waste generation, and the company's
    // describes the receiver here: the cell stays empty.
    parties.wasteGenerationPlace = small(QSqlRecord(), "linniowy");
    parties.wasteGenerationPlaceInfo = small(user, "bdoPlaceAditional");
    parties.transporter = ownerTexts(transporter);
    parties.receiver = companyTexts(user, TransferCardPieces::placeAddressText(user));
    return parties;
}

// --- Sections ---

void TakeWasteCard2020::cardHeaderAndParties(PageContent &page, const CardParties2020 &parties,
                                             const QVariant &transferCardNumber, const QVariant &calendarYear)
{
    sectionHeading(page, "KARTA PRZEKAZANIA ODPADÓW");

    // The six widths make up the whole row: 12 + 20 + 12 + 22 + 12 + 22 = 100. The status cell is
    // left empty for every card.
    const TableCell headLabel = cardLabel().width(12).regularText();
    page.beginTable();
    page.beginRow();
    page.cell(headLabel, QStringLiteral("Numer karty"));
    page.valueCell(cardCell().width(20), transferCardNumber);
    page.cell(headLabel, QStringLiteral("Status karty"));
    page.cell(cardCell().width(22), QString());
    page.cell(headLabel, QStringLiteral("Rok kalendarzowy"));
    page.valueCell(cardCell().width(22), calendarYear);
    page.endRow();
    page.endTable();

    // The parties on a grid of twelve columns, four for each party; which
    // party a column holds heads every sheet the table runs over.
    const char *const name = "Nazwa lub Imię i Nazwisko";
    const char *const placeName = "Nazwa miejsca prowadzenia działalności";
    const char *const placeAddress = "Adres miejsca prowadzenia działalności";
    const char *const placeNumber = "Numer miejsca prowadzenia działalności";
    page.beginTable();
    // As a head row it is repeated on further sheets; the name captions below it are plain and
    // print once.
    captionRow(page, {"DANE PRZEKAZUJĄCEGO ODPADY", "DANE TRANSPORTUJĄCEGO ODPADY", "DANE PRZEJMUJĄCEGO ODPADY"},
               PageContent::HeadRow);
    captionRow(page, {name, name, name});
    page.beginRow();
    page.cell(partyColumn(), parties.sender.name);
    // The span of 8 covers this row and the seven after it, down to the additional information
    // about the place. Adding or removing a row in that stretch means changing this span and the
    // receiver's span of 6 below.
    page.cell(partyColumn().rowSpan(8), parties.transporter.name);
    page.cell(partyColumn(), parties.receiver.name);
    page.endRow();
    // Two captions suffice: the transporter's columns are still taken by the spanning name, so the
    // second one falls under the receiver.
    captionRow(page, {"Adres", "Adres"});
    page.beginRow();
    page.cell(partyColumn(), parties.sender.address);
    // Starts two rows below the names, so 6 rows end on the same row as the transporter's 8.
    page.cell(partyColumn().rowSpan(6), parties.receiver.address);
    page.endRow();
    // From here to the additional information, each row holds one cell, the sender's, because both
    // other parties are covered by their spans.
    page.beginRow();
    checkedLabel(page, cardLabel().colSpan(4).align(Align::Left, Vertical::Top), parties.servicesOrLinear,
                 "Wytwarzanie odpadów – w wyniku świadczenia usług (w rozumieniu art. 3 ust. 1 "
                 "pkt 32) lub działalności w zakresie obiektów liniowych (w rozumieniu art. 3 "
                 "pkt 3a ustawy – Prawo budowlane)");
    page.endRow();
    captionRow(page, {"Miejsce wytwarzania odpadów"});
    page.beginRow();
    page.cell(partyColumn(), parties.wasteGenerationPlace);
    page.endRow();
    captionRow(page, {"Dodatkowe informacje o miejscu wytwarzania odpadów"});
    page.beginRow();
    page.cell(partyColumn(), parties.wasteGenerationPlaceInfo);
    page.endRow();
    // All spans have ended, so this row needs three captions again. The middle one is the address,
    // as the transporter has no place of business on the card.
    captionRow(page, {"MIEJSCE PROWADZENIA DZIAŁALNOŚCI", "Adres", "MIEJSCE PROWADZENIA DZIAŁALNOŚCI"});
    page.beginRow();
    // This row sets the widths of the grid: twice 16, then 34, then twice 17 make 100. The rows
    // with NIP below repeat them as 32 + 34 + 34.
    sizedPair(page, 16, placeNumber, parties.sender.placeNumber);
    // Spans this row and the next two, which is why those hold pairs for the sender and the
    // receiver only.
    page.cell(cardCell().colSpan(4).rowSpan(3).width(34), parties.transporter.address);
    sizedPair(page, 17, placeNumber, parties.receiver.placeNumber);
    page.endRow();
    page.beginRow();
    halfPair(page, placeName, parties.sender.placeName);
    halfPair(page, placeName, parties.receiver.placeName);
    page.endRow();
    page.beginRow();
    halfPair(page, placeAddress, parties.sender.placeAddress);
    halfPair(page, placeAddress, parties.receiver.placeAddress);
    page.endRow();
    // The transporter's address has ended, so from here each row again holds three pairs, twelve
    // columns in all.
    page.beginRow();
    halfPair(page, "Numer rejestrowy", parties.sender.registerNumber);
    halfPair(page, "Numer rejestrowy", parties.transporter.registerNumber);
    halfPair(page, "Numer rejestrowy", parties.receiver.registerNumber);
    page.endRow();
    page.beginRow();
    sizedPair(page, 16, "NIP", parties.sender.nip);
    sizedPair(page, 17, "NIP", parties.transporter.nip);
    sizedPair(page, 17, "NIP", parties.receiver.nip);
    page.endRow();
    page.beginRow();
    sizedPair(page, 16, "NIP EUROPEJSKI", parties.sender.nipEu);
    sizedPair(page, 17, "NIP EUROPEJSKI", parties.transporter.nipEu);
    sizedPair(page, 17, "NIP EUROPEJSKI", parties.receiver.nipEu);
    page.endRow();
    page.endTable();

    sectionHeading(page, "INFORMACJE DOTYCZĄCE ODPADÓW");
    page.beginTable(1);
    page.beginRow();
    page.cell(cardCell().width(32).shaded(),
              QStringLiteral("Rodzaj procesu przetwarzania, któremu powinny zostać poddane odpady"));
    // Both values of this table stay empty on a filled card as well; 32 + 68 gives the full width.
    emptyCell(page, 68);
    page.endRow();
    page.beginRow();
    greyCell(page, 32, "Numer certyfikatu oraz numery pojemników");
    emptyCell(page, 68);
    page.endRow();
    page.endTable();
}

void TakeWasteCard2020::wasteCodeTable2020(PageContent &page, const QString &wasteCode, const QString &wasteKind,
                                           int codeRoom)
{
    page.beginTable();
    page.beginRow();
    greyCell(page, 32, "Kod i rodzaj odpadów");
    // Without extra room the code and kind share one text: "01 01 01" and "Odpad" give "01 01 01
    // Odpad".
    if (codeRoom == 0) {
        page.cell(cardCell().width(68), wasteCode + QLatin1Char(' ') + wasteKind);
    } else {
        // The empty paragraphs come before the text. With a room of 2 and no code, the cell holds
        // two empty paragraphs and a third with a single blank.
        page.beginCell(cardCell().width(68));
        for (int line = 0; line < codeRoom; ++line)
            page.cellParagraph(cardCell(), QString());
        page.cellParagraph(cardCell(), wasteCode + QLatin1Char(' ') + wasteKind);
        page.endCell();
    }
    page.endRow();
    page.endTable();

    // Carries no type size of its own; checkedLabel() sets that of the label. With 11 and 57 for
    // the cells beside it, the row comes to 100.
    const TableCell box = TableCell().width(32);
    page.beginTable();
    page.beginRow();
    // Both boxes of this table are written unticked whatever the waste, and the cells beside them
    // stay empty.
    checkedLabel(page, box, false, "Kod ex");
    greyCell(page, 11, "Rodzaj odpadu ex");
    emptyCell(page, 57);
    page.endRow();
    page.beginRow();
    checkedLabel(page, box, false, "Zmiana statusu odpadów niebezpiecznych na odpady inne niż niebezpieczne");
    greyCell(page, 11, "Rodzaj odpadu");
    emptyCell(page, 57);
    page.endRow();
    page.endTable();
}

void TakeWasteCard2020::yesNoTable(PageContent &page, const QString &caption, const QStringList &labels,
                                   const QList<int> &values)
{
    // The paragraph passed along brings this table to the 9 pt of the other cells, since it is not
    // built from cardCell().
    TransferCardPieces::requestTable(page, caption, labels, values, Paragraph().fontSize(9));
}

void TakeWasteCard2020::massAndTransportTables(PageContent &page, const CardTransport2020 &transport)
{
    // Four blanks set the transport's dates and times off from the cell edge. They are written for
    // a missing value as well.
    const char *const transportBlanks = "    ";
    // The mass closes the table that the card began before it.
    page.beginRow();
    // Written without beginTable(), so a caller must have a table open with no row begun, as
    // card() has.
    greyCell(page, 32, "Masa odpadów [Mg]");
    valueCell(page, 68, transport.wasteMass);
    page.endRow();
    page.endTable();

    sectionHeading(page, "INFORMACJE DOTYCZĄCE TRANSPORTU");
    page.beginTable();
    page.beginRow();
    greyCell(page, 32, "Numer rejestracyjny środka transportu/Rodzaj środka transportu");
    valueCell(page, 68, transport.vehicleNumber);
    page.endRow();
    page.endTable();
    page.beginTable();
    greyRow(page, {{25, "Data rozpoczęcia transportu"}, {25, "Godzina rozpoczęcia transportu"},
                   {25, "Faktyczna data rozpoczęcia transportu"}, {25, "Faktyczna godzina rozpoczęcia transportu"}});
    page.beginRow();
    // The order has to match the captions above: planned date and time first, then the actual
    // ones. CardTransport2020 declares these fields in another order.
    valueCell(page, 25, transport.startDate, transportBlanks);
    valueCell(page, 25, transport.startTime, transportBlanks);
    valueCell(page, 25, transport.actualStartDate, transportBlanks);
    valueCell(page, 25, transport.actualStartTime, transportBlanks);
    page.endRow();
    page.endTable();

    sectionHeading(page, "INFORMACJE O PRZEJĘCIU ODPADÓW");
    page.beginTable();
    greyRow(page, {{33, "Masa przejętych odpadów [Mg]"}, {34, "Data potwierdzenia przejęcia odpadów"},
                   {33, "Godzina potwierdzenia przejęcia odpadów"}});
    page.beginRow();
    // The receiver's mass, date and time stay empty on every card, also where the company itself
    // is the receiver.
    emptyCell(page, 33);
    emptyCell(page, 34);
    emptyCell(page, 33);
    page.endRow();
    page.endTable();
    page.beginTable();
    page.beginRow();
    greyCell(page, 12, "Uwagi");
    emptyCell(page, 88);
    page.endRow();
    page.endTable();

    sectionHeading(page, "INFORMACJE O KARCIE PRZEKAZANIA ODPADÓW");
    page.beginTable();
    // Two head rows in one table: what is confirmed, then whose name stands below. Both use 33, 34
    // and 33, so their captions line up with the cells for the names.
    greyRow(page, {{33, "Zatwierdzenie karty przekazania odpadów"}, {34, "Potwierdzenie transportu odpadów"},
                   {33, "Potwierdzenie przejęcia odpadów"}});
    greyRow(page, {{33, "Imię i nazwisko osoby zatwierdzającej kartę"},
                   {34, "Imię i nazwisko osoby potwierdzającej transport"},
                   {33, "Imię i nazwisko osoby potwierdzającej przejęcie odpadów"}});
    page.beginRow();
    // The blank between first and second name is written even when both are null.
    page.cell(cardCell().width(33), valueText(transport.approverFirstName) + QLatin1Char(' ')
                                            + valueText(transport.approverSecondName));
    valueCell(page, 34, transport.transportPerson);
    emptyCell(page, 33);
    page.endRow();
    page.endTable();
    page.beginTable();
    // A separate table, because each of the three columns above splits into date and time here: 11
    // + 22 = 33, 11 + 23 = 34 and 11 + 22 = 33 keep the outer edges aligned.
    greyRow(page, {{11, "Data"}, {22, "Godzina"}, {11, "Data"}, {23, "Godzina"}, {11, "Data"}, {22, "Godzina"}});
    page.beginRow();
    valueCell(page, 11, transport.approvalDate);
    valueCell(page, 22, transport.approvalTime);
    // Only the approval has a date and time to print; the pairs for the transport and for the
    // takeover stay empty, even when a person confirming the transport is named above.
    emptyCell(page, 11);
    emptyCell(page, 23);
    emptyCell(page, 11);
    emptyCell(page, 22);
    page.endRow();
    page.endTable();

    page.beginTable();
    page.cellRow(headingCell(), text("INFORMACJE DODATKOWE"));
    // An empty row under the heading leaves room for additional information. The comment chosen in
    // the form is not put here but follows the table, written by card().
    page.cellRow(cardCell().width(100).regularText().alignText(Align::Left), QString());
    page.endTable();
}

QList<Document::DatedRows> TakeWasteCard2020::pageSources(const Values &values) const
{
    // The consignments: records and managements of the period.
    if (m_blank)
        return {};
    // Covers the same period parameters that entries() works from. The template returns no sources
    // above, as it prints nothing from the register.
    return RegisterPeriod::rows(values);
}
