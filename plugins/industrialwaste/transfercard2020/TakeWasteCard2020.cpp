// Long markup is joined in one allocation.

#include "documents/WasteForm.h"

#define QT_USE_QSTRINGBUILDER

#include "TakeWasteCard2020.h"

#include "documents/ParameterKeys.h"
#include "documents/RegisterPeriod.h"
#include "Paragraph.h"
#include "transfercards/CardRecords.h"
#include "transfercards/Consignments.h"
#include "transfercards/TransferCard.h"
#include "transfercards/TransferCardPieces.h"
#include "wastecards/MassTexts.h"

#include "Markup.h"
#include "PageEntries.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

#include <QSqlQuery>
#include "RegisterKinds.h"

namespace {

using Align = TableCell::Align;
using Vertical = TableCell::Vertical;

// A cell of the card: the type of its paragraph 9 pt.
TableCell cardCell()
{
    return TableCell().fontSize(9);
}

// A label cell of the card.
TableCell cardLabel()
{
    return cardCell().shaded();
}

// A column of a record as a value safe for markup; null stays null.
QVariant escaped(const QSqlRecord &record, const char *name)
{
    return Markup::escape(record.value(QLatin1String(name)));
}

// A column of a record as a party's text, safe for markup; its cell writes
// it in a small paragraph.
QString small(const QSqlRecord &record, const char *name)
{
    return Document::valueText(escaped(record, name));
}

// The text of a column, safe for markup.
QString plain(const QSqlRecord &record, const char *name)
{
    return escaped(record, name).toString();
}



// The company with the given address of its place of business.
CardParty companyTexts(const QSqlRecord &user, const QString &placeAddress)
{
    return {small(user, "baseName"),       TransferCardPieces::baseAddressLines(user),
            small(user, "bdoPlaceNumber"), small(user, "bdoPlaceName"),
            placeAddress,                  small(user, "baseNumber1"),
            small(user, "baseNip"),        small(user, "baseNipEu")};
}

CardParty ownerTexts(const QSqlRecord &owner)
{
    return {small(owner, "name"),           TransferCardPieces::ownerAddressLines(owner),
            small(owner, "bdoPlaceNumber"), small(owner, "bdoPlaceName"),
            TransferCardPieces::ownerPlace(owner), small(owner, "ownerNumber"),
            small(owner, "taxpayerNumber"), small(owner, "taxpayerNumberEu")};
}

const char *const TransferRequest = "Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling";

// --- Cells of the parties table ---

// A grey caption over a whole party column.
QString partyCaption(const char *caption)
{
    return cardLabel().colSpan(4).align(Align::Left, Vertical::Top).regularText().text(text(caption));
}

// A value over a whole party column.
QString partyValue(const QString &value)
{
    return cardCell().colSpan(4).align(Align::Left, Vertical::Top).text(value);
}

// A grey caption of half a party column, with bold='0' and no width.
QString halfCaption(const char *caption)
{
    return cardCell().colSpan(2).shaded().regularText().text(text(caption));
}

// A check box above its label, in the cell they stand in.
QString checkedLabel(bool checked, const char *label)
{
    return TableMarkup::checkBox(checked ? 1 : 0) + cardCell().paragraph(text(label));
}

// A value of half a party column without width.
QString halfValue(const QString &value)
{
    return cardCell().colSpan(2).text(value);
}

// A grey caption and its value of half a party column each, both as wide
// as the width (16 or 17).
QString sizedPair(int width, const char *caption, const QString &value)
{
    return cardCell().colSpan(2).width(width).shaded().text(text(caption)) + cardCell().colSpan(2).width(width).text(value);
}

// A grey heading over the whole width of its table.
QString headingCell(const char *heading)
{
    return cardLabel().width(100).regularText().alignText(Align::Left).text(text(heading));
}

// One grey heading over the whole width of its table, as its own table.
QString sectionHeading(const char *heading)
{
    return TableMarkup::tableOpen() + TableMarkup::row(headingCell(heading)) + TableMarkup::tableClose();
}

// A grey cell of the width, with the caption in a small paragraph.
QString greyCell(int width, const char *caption)
{
    return cardLabel().width(width).text(text(caption));
}

// A cell of the width with the value, after the given blanks.
QString valueCell(int width, const QVariant &value, const char *blanks = "")
{
    return cardCell().width(width).text(QLatin1String(blanks) + Document::valueText(value));
}

// A cell of the width that the program never fills.
QString emptyCell(int width)
{
    return cardCell().width(width).text(QString());
}

} // namespace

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
    return m_blank ? FormGroups() : WasteForm::Wastes | WasteForm::Owners | WasteForm::Period |
            WasteForm::PeriodChoices | WasteForm::CardCommentOption |
            WasteForm::PaperRecordsNote;
}

PageEntries TakeWasteCard2020::entries(const Values &values)
{
    if (m_blank)
        return PageList{{QStringLiteral("Szablon"), templatePage()}};

    QDate from;
    QDate to;
    Consignments::period(values, from, to);
    const bool comment = values.value(ParameterKeys::CardComment).toBool();
    const Consignments::Statements copied = statements();
    Consignments::fillWorkingTable(copied, from, to, Consignments::wasteFilter(values),
                                   Consignments::ownerFilter(values));
    return Consignments::cards([this, comment](const QSqlRecord &row, CardRecords &records) {
        return card(row, records, comment);
    }, copied, from, to);
}

QString TakeWasteCard2020::headPage(const Values &values, int rows)
{
    Q_UNUSED(rows)
    if (m_blank)
        return QString();
    const bool comment = values.value(ParameterKeys::CardComment).toBool();
    return Consignments::firstCard(
            values,
            [](const QDate &from, const QDate &to, const QString &wastes, const QString &owners) {
                fillConsignments(from, to, wastes, owners, true);
            },
            [&](const QDate &) {
                return Consignments::firstOfReadBack([this, comment](const QSqlRecord &row, CardRecords &records) {
                    return card(row, records, comment);
                });
            });
}

bool TakeWasteCard2020::headIsWholePage() const
{
    return true;
}

void TakeWasteCard2020::fillConsignments(const QDate &from, const QDate &to, const QString &wasteFilter,
                                         const QString &ownerFilter, bool alongIndexes)
{
    // Made anew with this card's columns: other documents keep tables of
    // the same name without the transport columns. The transport columns
    // of a transfer take management values of other names; the card reads
    // each back for the cell its value belongs in.
    Consignments::fillWorkingTable(statements(), from, to, wasteFilter, ownerFilter, alongIndexes);
}

Consignments::Statements TakeWasteCard2020::statements()
{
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

QString TakeWasteCard2020::card(const QSqlRecord &row, CardRecords &records, const bool &comment) const
{
    const QSqlRecord wasteRecord = records.waste(row.value(QStringLiteral("waste_id")));
    const QSqlRecord userRecord = records.user(row.value(QStringLiteral("user_id")));
    const QSqlRecord transporter = records.owner(row.value(QStringLiteral("ownerA_id")));
    const QSqlRecord other = records.owner(row.value(QStringLiteral("ownerB_id")));
    const QDate date = row.value(QStringLiteral("originDate")).toDate();
    const bool handedOver = row.value(QStringLiteral("industrialWasteOperationType_id")).toInt() == 1;

    QString markup = cardHeaderAndParties(
            handedOver ? handedOverParties(userRecord, transporter, other)
                       : takenOverParties(other, transporter, userRecord),
            TransferCard::cardNumber(plain(row, "numberA"), plain(row, "numberB")),
            date.isValid() ? QVariant(date.year()) : QVariant());
    markup += wasteCodeTable2020(plain(wasteRecord, "code"),
                                 Markup::escape(oldWasteNameHelper(date.year(), wasteRecord)));
    markup += TableMarkup::tableOpen();

    CardTransport2020 transport;
    transport.approvalDate = date.toString(QStringLiteral("yyyy-MM-dd"));
    transport.wasteMass = MassTexts::massText4(row.value(QStringLiteral("originWeight")), true);
    transport.transportPerson = escaped(row, "carNumber");
    transport.vehicleNumber = escaped(row, "time");
    transport.approverFirstName = escaped(userRecord, "personFirstName");
    transport.approverSecondName = escaped(userRecord, "personSecondName");
    transport.actualStartTime = escaped(row, "dateT");
    transport.actualStartDate = escaped(row, "dateTP");
    transport.startDate = escaped(row, "timeT");
    transport.approvalTime = escaped(row, "timeTP");
    transport.startTime = escaped(row, "personT");
    if (!handedOver) {
        // A receipt brings only the register entry's car number, which
        // names the vehicle; nobody confirms its transport on the card.
        transport.vehicleNumber = transport.transportPerson;
        transport.transportPerson = QVariant();
    }
    markup += massAndTransportTables(transport);

    if (comment)
        markup += cardCell().paragraph(QLatin1Char(' ') + plain(row, "commentk") + QLatin1Char(' ')
                                       + plain(row, "commentkk"));
    return markup;
}

QString TakeWasteCard2020::templatePage()
{
    return yesNoTable(text(TransferRequest), {QStringLiteral("TAK"), QStringLiteral("NIE")}, {0, 0})
            // Two empty lines, room for a code written by hand.
            + wasteCodeTable2020(cardCell().paragraph(QString()) + cardCell().paragraph(QString()), QString()) + TableMarkup::tableOpen()
            + TableMarkup::tableClose();
}

// --- Parties ---

CardParties2020 TakeWasteCard2020::handedOverParties(const QSqlRecord &user, const QSqlRecord &transporter,
                                                     const QSqlRecord &receiver)
{
    CardParties2020 parties;
    parties.sender = companyTexts(user, TransferCardPieces::placeAddressOrCommunal(user));
    parties.wasteGenerationPlace = small(user, "linniowy");
    parties.servicesOrLinear = !user.value(QStringLiteral("linniowy")).toString().trimmed().isEmpty();
    parties.wasteGenerationPlaceInfo = small(user, "bdoPlaceAditional");
    parties.transporter = ownerTexts(transporter);
    parties.receiver = ownerTexts(receiver);
    return parties;
}

CardParties2020 TakeWasteCard2020::takenOverParties(const QSqlRecord &sender, const QSqlRecord &transporter,
                                                    const QSqlRecord &user)
{
    CardParties2020 parties;
    parties.sender = ownerTexts(sender);
    // The owners keep no place of waste generation, and the company's
    // describes the receiver here: the cell stays empty.
    parties.wasteGenerationPlace = small(QSqlRecord(), "linniowy");
    parties.wasteGenerationPlaceInfo = small(user, "bdoPlaceAditional");
    parties.transporter = ownerTexts(transporter);
    parties.receiver = companyTexts(user, TransferCardPieces::placeAddress(user));
    return parties;
}

// --- Sections ---

QString TakeWasteCard2020::cardHeaderAndParties(const CardParties2020 &parties,
                                                const QVariant &transferCardNumber,
                                                const QVariant &calendarYear)
{
    QString markup = sectionHeading("KARTA PRZEKAZANIA ODPADÓW");

    const TableCell headLabel = cardLabel().width(12).regularText();
    markup += TableMarkup::tableOpen()
            + TableMarkup::row(headLabel.text(QStringLiteral("Numer karty"))
                               + cardCell().width(20).text(valueText(transferCardNumber))
                               + headLabel.text(QStringLiteral("Status karty")) + cardCell().width(22).text(QString())
                               + headLabel.text(QStringLiteral("Rok kalendarzowy"))
                               + cardCell().width(22).text(valueText(calendarYear)))
            + TableMarkup::tableClose();

    // The parties on a grid of twelve columns, four for each party; which
    // party a column holds heads every sheet the table runs over.
    const TableCell partyColumn = cardCell().colSpan(4).align(Align::Left, Vertical::Top);
    markup += TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(partyCaption("DANE PRZEKAZUJĄCEGO ODPADY")
                                                     + partyCaption("DANE TRANSPORTUJĄCEGO ODPADY")
                                                     + partyCaption("DANE PRZEJMUJĄCEGO ODPADY")))
            + TableMarkup::row(partyCaption("Nazwa lub Imię i Nazwisko") + partyCaption("Nazwa lub Imię i Nazwisko")
                               + partyCaption("Nazwa lub Imię i Nazwisko"))
            + TableMarkup::row(partyValue(parties.sender.name)
                               + TableCell(partyColumn).rowSpan(8).text(parties.transporter.name)
                               + TableCell(partyColumn).text(parties.receiver.name))
            + TableMarkup::row(partyCaption("Adres") + partyCaption("Adres"))
            + TableMarkup::row(partyValue(parties.sender.address)
                               + TableCell(partyColumn).rowSpan(6).text(parties.receiver.address))
            + TableMarkup::row(cardLabel().colSpan(4).align(Align::Left, Vertical::Top).holding(checkedLabel(
                    parties.servicesOrLinear,
                    "Wytwarzanie odpadów – w wyniku świadczenia usług (w rozumieniu art. 3 ust. 1 "
                    "pkt 32) lub działalności w zakresie obiektów liniowych (w rozumieniu art. 3 "
                    "pkt 3a ustawy – Prawo budowlane)")))
            + TableMarkup::row(partyCaption("Miejsce wytwarzania odpadów"))
            + TableMarkup::row(partyValue(parties.wasteGenerationPlace))
            + TableMarkup::row(partyCaption("Dodatkowe informacje o miejscu wytwarzania odpadów"))
            + TableMarkup::row(partyValue(parties.wasteGenerationPlaceInfo))
            + TableMarkup::row(partyCaption("MIEJSCE PROWADZENIA DZIAŁALNOŚCI") + partyCaption("Adres")
                               + partyCaption("MIEJSCE PROWADZENIA DZIAŁALNOŚCI"))
            + TableMarkup::row(sizedPair(16, "Numer miejsca prowadzenia działalności", parties.sender.placeNumber)
                               + cardCell().colSpan(4).rowSpan(3).width(34).text(parties.transporter.address)
                               + sizedPair(17, "Numer miejsca prowadzenia działalności", parties.receiver.placeNumber))
            + TableMarkup::row(halfCaption("Nazwa miejsca prowadzenia działalności")
                               + halfValue(parties.sender.placeName)
                               + halfCaption("Nazwa miejsca prowadzenia działalności")
                               + halfValue(parties.receiver.placeName))
            + TableMarkup::row(halfCaption("Adres miejsca prowadzenia działalności")
                               + halfValue(parties.sender.placeAddress)
                               + halfCaption("Adres miejsca prowadzenia działalności")
                               + halfValue(parties.receiver.placeAddress))
            + TableMarkup::row(halfCaption("Numer rejestrowy") + halfValue(parties.sender.registerNumber)
                               + halfCaption("Numer rejestrowy") + halfValue(parties.transporter.registerNumber)
                               + halfCaption("Numer rejestrowy") + halfValue(parties.receiver.registerNumber))
            + TableMarkup::row(sizedPair(16, "NIP", parties.sender.nip) + sizedPair(17, "NIP", parties.transporter.nip)
                               + sizedPair(17, "NIP", parties.receiver.nip))
            + TableMarkup::row(sizedPair(16, "NIP EUROPEJSKI", parties.sender.nipEu)
                               + sizedPair(17, "NIP EUROPEJSKI", parties.transporter.nipEu)
                               + sizedPair(17, "NIP EUROPEJSKI", parties.receiver.nipEu))
            + TableMarkup::tableClose();

    markup += sectionHeading("INFORMACJE DOTYCZĄCE ODPADÓW");
    markup += TableMarkup::tableOpen({{"border", "1"}})
            + TableMarkup::row(cardCell().width(32).shaded().text(QStringLiteral(
                                       "Rodzaj procesu przetwarzania, któremu powinny zostać poddane odpady"))
                               + emptyCell(68))
            + TableMarkup::row(greyCell(32, "Numer certyfikatu oraz numery pojemników") + emptyCell(68))
            + TableMarkup::tableClose();
    return markup;
}

QString TakeWasteCard2020::wasteCodeTable2020(const QString &wasteCode, const QString &wasteKind)
{
    const TableCell box = TableCell().width(32);
    return TableMarkup::tableOpen()
            + TableMarkup::row(greyCell(32, "Kod i rodzaj odpadów")
                               + cardCell().width(68).text(wasteCode + QLatin1Char(' ') + wasteKind))
            + TableMarkup::tableClose() + TableMarkup::tableOpen()
            + TableMarkup::row(box.holding(checkedLabel(false, "Kod ex")) + greyCell(11, "Rodzaj odpadu ex")
                               + emptyCell(57))
            + TableMarkup::row(
                    box.holding(checkedLabel(
                            false, "Zmiana statusu odpadów niebezpiecznych na odpady inne niż niebezpieczne"))
                    + greyCell(11, "Rodzaj odpadu") + emptyCell(57))
            + TableMarkup::tableClose();
}

QString TakeWasteCard2020::yesNoTable(const QString &caption, const QStringList &labels,
                                      const QList<int> &values)
{
    return TransferCardPieces::requestTable(caption, labels, values, Paragraph().fontSize(9));
}

QString TakeWasteCard2020::massAndTransportTables(const CardTransport2020 &transport)
{
    const char *const transportBlanks = "    ";
    // The mass closes the table that the card opened before it.
    QString markup = TableMarkup::row(greyCell(32, "Masa odpadów [Mg]") + valueCell(68, transport.wasteMass))
            + TableMarkup::tableClose();

    markup += sectionHeading("INFORMACJE DOTYCZĄCE TRANSPORTU");
    markup += TableMarkup::tableOpen()
            + TableMarkup::row(greyCell(32, "Numer rejestracyjny środka transportu/Rodzaj środka transportu")
                               + valueCell(68, transport.vehicleNumber))
            + TableMarkup::tableClose() + TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(greyCell(25, "Data rozpoczęcia transportu")
                                                     + greyCell(25, "Godzina rozpoczęcia transportu")
                                                     + greyCell(25, "Faktyczna data rozpoczęcia transportu")
                                                     + greyCell(25, "Faktyczna godzina rozpoczęcia transportu")))
            + TableMarkup::row(valueCell(25, transport.startDate, transportBlanks)
                               + valueCell(25, transport.startTime, transportBlanks)
                               + valueCell(25, transport.actualStartDate, transportBlanks)
                               + valueCell(25, transport.actualStartTime, transportBlanks))
            + TableMarkup::tableClose();

    markup += sectionHeading("INFORMACJE O PRZEJĘCIU ODPADÓW");
    markup += TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(greyCell(33, "Masa przejętych odpadów [Mg]")
                                                     + greyCell(34, "Data potwierdzenia przejęcia odpadów")
                                                     + greyCell(33, "Godzina potwierdzenia przejęcia odpadów")))
            + TableMarkup::row(emptyCell(33) + emptyCell(34) + emptyCell(33)) + TableMarkup::tableClose()
            + TableMarkup::tableOpen() + TableMarkup::row(greyCell(12, "Uwagi") + emptyCell(88))
            + TableMarkup::tableClose();

    markup += sectionHeading("INFORMACJE O KARCIE PRZEKAZANIA ODPADÓW");
    markup += TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(greyCell(33, "Zatwierdzenie karty przekazania odpadów")
                                                     + greyCell(34, "Potwierdzenie transportu odpadów")
                                                     + greyCell(33, "Potwierdzenie przejęcia odpadów"))
                                    + TableMarkup::row(greyCell(33, "Imię i nazwisko osoby zatwierdzającej kartę")
                                                       + greyCell(34, "Imię i nazwisko osoby potwierdzającej transport")
                                                       + greyCell(33, "Imię i nazwisko osoby potwierdzającej przejęcie "
                                                                      "odpadów")))
            + TableMarkup::row(cardCell().width(33).text(valueText(transport.approverFirstName) + QLatin1Char(' ')
                                                         + valueText(transport.approverSecondName))
                               + valueCell(34, transport.transportPerson) + emptyCell(33))
            + TableMarkup::tableClose() + TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(greyCell(11, "Data") + greyCell(22, "Godzina") + greyCell(11, "Data")
                                                     + greyCell(23, "Godzina") + greyCell(11, "Data")
                                                     + greyCell(22, "Godzina")))
            + TableMarkup::row(valueCell(11, transport.approvalDate) + valueCell(22, transport.approvalTime)
                               + emptyCell(11) + emptyCell(23) + emptyCell(11) + emptyCell(22))
            + TableMarkup::tableClose();

    markup += TableMarkup::tableOpen() + TableMarkup::row(headingCell("INFORMACJE DODATKOWE"))
            + TableMarkup::row(cardCell().width(100).regularText().alignText(Align::Left).text(QString()))
            + TableMarkup::tableClose();
    return markup;
}

QList<Document::DatedRows> TakeWasteCard2020::pageSources(const Values &values) const
{
    // The consignments: records and managements of the period.
    if (m_blank)
        return {};
    return RegisterPeriod::rows(values);
}
