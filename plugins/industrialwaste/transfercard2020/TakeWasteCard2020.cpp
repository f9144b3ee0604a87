// Long markup is joined in one allocation.

#include "documents/FormGroups.h"

#define QT_USE_QSTRINGBUILDER

#include "TakeWasteCard2020.h"

#include "documents/ParameterKeys.h"
#include "transfercards/CardRecords.h"
#include "transfercards/Consignments.h"
#include "transfercards/TransferCard.h"
#include "transfercards/TransferCardPieces.h"
#include "wastecards/MassTexts.h"

#include "Markup.h"
#include "PageEntries.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

#include <QSqlQuery>

namespace {

// A column of a record as a value safe for markup; null stays null.
QVariant escaped(const QSqlRecord &record, const char *name)
{
    return Markup::escape(record.value(QLatin1String(name)));
}

// A column of a record in a small paragraph.
QString small(const QSqlRecord &record, const char *name)
{
    return QStringLiteral("<p font-size=\"9\">") + Document::valueText(escaped(record, name))
            + QStringLiteral("</p>");
}

// The text of a column, safe for markup.
QString plain(const QSqlRecord &record, const char *name)
{
    return escaped(record, name).toString();
}

// The address of an owner in a small paragraph.
QString ownerAddress(const QSqlRecord &owner)
{
    return QStringLiteral("<p font-size=\"9\">") + TransferCardPieces::ownerAddressLines(owner)
            + QStringLiteral("</p>");
}

// The company with the given address of its place of business.
CardParty companyTexts(const QSqlRecord &user, const QString &placeAddress)
{
    return {small(user, "baseName"),       TakeWasteCard2020::baseAddressSmall(user),
            small(user, "bdoPlaceNumber"), small(user, "bdoPlaceName"),
            placeAddress,                  small(user, "baseNumber1"),
            small(user, "baseNip"),        small(user, "baseNipEu")};
}

CardParty ownerTexts(const QSqlRecord &owner)
{
    return {small(owner, "name"),           ownerAddress(owner),
            small(owner, "bdoPlaceNumber"), small(owner, "bdoPlaceName"),
            TransferCardPieces::ownerPlace(owner), small(owner, "ownerNumber"),
            small(owner, "taxpayerNumber"), small(owner, "taxpayerNumberEu")};
}

const char *const TransferRequest = "Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling";
const char *const HandwritingRoom = "<p font-size=\"9\"></p><p font-size=\"9\"></p>";

// --- Cells of the parties table ---

// A grey caption over a whole party column.
QString partyCaption(const char *caption)
{
    return text("<td background-color='#e5e5e5' colspan='4' align='left top'><p font-size=\"9\" "
                "bold='0'>")
            + text(caption) + QStringLiteral("</p></td>");
}

// A value over a whole party column.
QString partyValue(const QString &value)
{
    return QStringLiteral("<td colspan='4' align='left top'><p font-size=\"9\">") + value
            + QStringLiteral("</p></td>");
}

// A grey caption of half a party column, with bold='0' and no width.
QString halfCaption(const char *caption)
{
    return text("<td colspan='2' background-color='#e5e5e5'><p font-size=\"9\" bold='0'>") + text(caption)
            + QStringLiteral("</p></td>");
}

// A check box above its label, in the cell they stand in.
QString checkedLabel(bool checked, const char *label)
{
    return QStringLiteral("<check checked=\"") + QLatin1Char(checked ? '1' : '0')
            + QStringLiteral("\"/><p font-size=\"9\">") + text(label) + QStringLiteral("</p>");
}

// A value of half a party column without width.
QString halfValue(const QString &value)
{
    return QStringLiteral("<td colspan='2'><p font-size=\"9\">") + value + QStringLiteral("</p></td>");
}

// A grey caption and its value of half a party column each, both as wide
// as the width ("16" or "17").
QString sizedPair(const char *width, const char *caption, const QString &value)
{
    const QString percent = QLatin1String(width);
    return QStringLiteral("<td colspan='2' width='") + percent
            + QStringLiteral("%' background-color='#e5e5e5'><p font-size=\"9\">") + text(caption)
            + QStringLiteral("</p></td><td colspan='2' width='") + percent
            + QStringLiteral("%'><p font-size=\"9\">") + value + QStringLiteral("</p></td>");
}

// One grey heading over the whole width of its table, as its own table.
QString sectionHeading(const char *heading)
{
    return text("<table><tr><td background-color='#e5e5e5' width='100%'><p font-size=\"9\" bold='0' "
                "align='left'>")
            + text(heading) + QStringLiteral("</p></td></tr></table>");
}

// A grey cell of the width, with the caption in a small paragraph.
QString greyCell(const char *width, const char *caption)
{
    return QStringLiteral("<td background-color='#e5e5e5' width='") + QLatin1String(width)
            + QStringLiteral("%'><p font-size=\"9\">") + text(caption) + QStringLiteral("</p></td>");
}

// A cell of the width with the value, after the given blanks.
QString valueCell(const char *width, const QVariant &value, const char *blanks = "")
{
    return QStringLiteral("<td width='") + QLatin1String(width) + QStringLiteral("%'><p font-size=\"9\">")
            + QLatin1String(blanks) + Document::valueText(value) + QStringLiteral("</p></td>");
}

// A cell of the width that the program never fills.
QString emptyCell(const char *width)
{
    return QStringLiteral("<td width='") + QLatin1String(width)
            + QStringLiteral("%'><p font-size=\"9\"></p></td>");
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

int TakeWasteCard2020::formGroups() const
{
    return m_blank ? 0 : (FormGroups::Wastes | FormGroups::Owners | FormGroups::Period |
            FormGroups::PeriodChoices | FormGroups::CardCommentOption |
            FormGroups::PaperRecordsNote).toInt();
}

Document::PageList TakeWasteCard2020::prepare(const Values &values)
{
    return entries(values).toList();
}

PageEntries TakeWasteCard2020::entries(const Values &values)
{
    if (m_blank)
        return PageList{{QStringLiteral("Szablon"), templatePage()}};

    QDate from;
    QDate to;
    Consignments::period(values, from, to);
    const bool comment = values.value(ParameterKeys::CardComment).toBool();
    fillConsignments(from, to, Consignments::wasteFilter(values),
                     Consignments::ownerFilter(values));
    return Consignments::cards([this, comment](const QSqlRecord &row, CardRecords &records) {
        return card(row, records, comment);
    });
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
    Consignments::fillWorkingTable(
            QStringLiteral(
                    "CREATE TEMP TABLE 't__complex_take_waste_card' ('user_id' INTEGER,'ownerB_id' "
                    "INTEGER,'waste_id' INTEGER,'originDate' DATE,'industrialWasteOperationType_id' INTEGER,"
                    "'originWeight' REAL,'numberB' TEXT,'numberA' TEXT,'time' TEXT,'dateT' TEXT,'dateTP' TEXT,"
                    "'timeT' TEXT,'timeTP' TEXT,'personT' TEXT,'carNumber' TEXT,'commentk' TEXT,'commentkk' TEXT,"
                    "'ownerA_id' INTEGER,'place_id' INTEGER,'otherConfirm' INTEGER,'id' INTEGER)"),
            QStringLiteral(
                    "INSERT INTO t__complex_take_waste_card(user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, "
                    "ownerA_id, place_id, id, commentkk)select user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, carNumber, "
                    "ownerA_id, place_id, id, commentkk from industrial_wastes x %5WHERE "
                    "ifnull(template,0)=0 and industrialWasteOperationType_id in (2,8,9,10,11) and "
                    "originDate between date('%1') AND date('%2') %3 %4"),
            QStringLiteral(
                    "INSERT INTO t__complex_take_waste_card(user_id, ownerB_id, waste_id, originDate, "
                    "industrialWasteOperationType_id, originWeight, numberB, numberA, time, timeTP, "
                    "timeT,personT, dateT, dateTP, carNumber, ownerA_id, place_id, id, otherConfirm, "
                    "commentkk)select p.user_id, x.ownerB_id, p.waste_id, x.date, "
                    "x.industrialWasteManagementType_id, x.weight, x.otherNumberB, x.otherNumberA, "
                    "x.otherCarNumber, x.time, x.dateT, x.timeT, x.timeTP, x.dateTP, x.personT, "
                    "x.ownerA_id, x.place_id, x.id, x.otherConfirm, x.commentk from industrial_wastes p, "
                    "industrial_waste_managements x %5WHERE ifnull(p.template,0)=0 and "
                    "x.industrialWaste_id=p.id and x.industrialWasteManagementType_id=1 and x.date "
                    "between date('%1') AND date('%2') %3 %4"),
            from, to, wasteFilter, ownerFilter, alongIndexes);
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
        markup += QStringLiteral("<p font-size=\"9\"> ") + plain(row, "commentk") + QLatin1Char(' ')
                + plain(row, "commentkk") + QStringLiteral("</p>");
    return markup;
}

QString TakeWasteCard2020::templatePage()
{
    return yesNoTable(text(TransferRequest), {QStringLiteral("TAK"), QStringLiteral("NIE")}, {0, 0})
            + wasteCodeTable2020(text(HandwritingRoom), QString()) + TableMarkup::tableOpen()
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

QString TakeWasteCard2020::baseAddressSmall(const QSqlRecord &user)
{
    return QStringLiteral("<p font-size=\"9\">") + TransferCardPieces::baseAddressLines(user)
            + QStringLiteral("</p>");
}

// --- Sections ---

QString TakeWasteCard2020::cardHeaderAndParties(const CardParties2020 &parties,
                                                const QVariant &transferCardNumber,
                                                const QVariant &calendarYear)
{
    QString markup = sectionHeading("KARTA PRZEKAZANIA ODPADÓW");

    markup += text("<table><tr>"
                   "<td background-color='#e5e5e5' width='12%'><p font-size=\"9\" bold='0'>Numer karty</p></td>");
    markup += QStringLiteral("<td width='20%'><p font-size=\"9\">") + valueText(transferCardNumber)
            + QStringLiteral("</p></td>");
    markup += text("<td background-color='#e5e5e5' width='12%'><p font-size=\"9\" bold='0'>Status karty</p></td>"
                   "<td width='22%'><p font-size=\"9\"></p></td>"
                   "<td background-color='#e5e5e5' width='12%'><p font-size=\"9\" bold='0'>"
                   "Rok kalendarzowy</p></td>");
    markup += QStringLiteral("<td width='22%'><p font-size=\"9\">") + valueText(calendarYear)
            + QStringLiteral("</p></td>");
    markup += QStringLiteral("</tr></table>");

    // The parties on a grid of twelve columns, four for each party; which
    // party a column holds heads every sheet the table runs over.
    markup += TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(partyCaption("DANE PRZEKAZUJĄCEGO ODPADY")
                                                     + partyCaption("DANE TRANSPORTUJĄCEGO ODPADY")
                                                     + partyCaption("DANE PRZEJMUJĄCEGO ODPADY")))
            + QStringLiteral("<tr>") + partyCaption("Nazwa lub Imię i Nazwisko")
            + partyCaption("Nazwa lub Imię i Nazwisko") + partyCaption("Nazwa lub Imię i Nazwisko")
            + QStringLiteral("</tr><tr>") + partyValue(parties.sender.name)
            + QStringLiteral("<td colspan='4' align='left top' rowspan='8'><p font-size=\"9\">")
            + parties.transporter.name + QStringLiteral("</p></td>")
            + QStringLiteral("<td colspan='4' align='left top' ><p font-size=\"9\">")
            + parties.receiver.name + QStringLiteral("</p></td>")
            + QStringLiteral("</tr><tr>") + partyCaption("Adres") + partyCaption("Adres")
            + QStringLiteral("</tr><tr>") + partyValue(parties.sender.address)
            + QStringLiteral("<td colspan='4' align='left top' rowspan='6'><p font-size=\"9\">")
            + parties.receiver.address + QStringLiteral("</p></td>")
            + QStringLiteral("</tr><tr>")
            + QStringLiteral("<td background-color='#e5e5e5' colspan='4' align='left top'>")
            + checkedLabel(parties.servicesOrLinear,
                           "Wytwarzanie odpadów – w wyniku świadczenia usług (w rozumieniu art. 3 ust. 1 "
                           "pkt 32) lub działalności w zakresie obiektów liniowych (w rozumieniu art. 3 "
                           "pkt 3a ustawy – Prawo budowlane)")
            + QStringLiteral("</td>")
            + QStringLiteral("</tr><tr>") + partyCaption("Miejsce wytwarzania odpadów")
            + QStringLiteral("</tr><tr>") + partyValue(parties.wasteGenerationPlace)
            + QStringLiteral("</tr><tr>") + partyCaption("Dodatkowe informacje o miejscu wytwarzania odpadów")
            + QStringLiteral("</tr><tr>") + partyValue(parties.wasteGenerationPlaceInfo)
            + QStringLiteral("</tr><tr>") + partyCaption("MIEJSCE PROWADZENIA DZIAŁALNOŚCI")
            + partyCaption("Adres") + partyCaption("MIEJSCE PROWADZENIA DZIAŁALNOŚCI")
            + QStringLiteral("</tr><tr>")
            + sizedPair("16", "Numer miejsca prowadzenia działalności", parties.sender.placeNumber)
            + QStringLiteral("<td colspan='4' rowspan='3' width='34%'><p font-size=\"9\">")
            + parties.transporter.address + QStringLiteral("</p></td>")
            + sizedPair("17", "Numer miejsca prowadzenia działalności", parties.receiver.placeNumber)
            + QStringLiteral("</tr><tr>") + halfCaption("Nazwa miejsca prowadzenia działalności")
            + halfValue(parties.sender.placeName) + halfCaption("Nazwa miejsca prowadzenia działalności")
            + halfValue(parties.receiver.placeName)
            + QStringLiteral("</tr><tr>") + halfCaption("Adres miejsca prowadzenia działalności")
            + halfValue(parties.sender.placeAddress) + halfCaption("Adres miejsca prowadzenia działalności")
            + halfValue(parties.receiver.placeAddress)
            + QStringLiteral("</tr><tr>") + halfCaption("Numer rejestrowy")
            + halfValue(parties.sender.registerNumber) + halfCaption("Numer rejestrowy")
            + halfValue(parties.transporter.registerNumber) + halfCaption("Numer rejestrowy")
            + halfValue(parties.receiver.registerNumber)
            + QStringLiteral("</tr><tr>") + sizedPair("16", "NIP", parties.sender.nip)
            + sizedPair("17", "NIP", parties.transporter.nip) + sizedPair("17", "NIP", parties.receiver.nip)
            + QStringLiteral("</tr><tr>") + sizedPair("16", "NIP EUROPEJSKI", parties.sender.nipEu)
            + sizedPair("17", "NIP EUROPEJSKI", parties.transporter.nipEu)
            + sizedPair("17", "NIP EUROPEJSKI", parties.receiver.nipEu) + QStringLiteral("</tr></table>");

    markup += sectionHeading("INFORMACJE DOTYCZĄCE ODPADÓW");
    markup += text("<table border=\"1\"><tr border=\"1\">"
                   "<td width='32%' background-color='#e5e5e5'><p font-size=\"9\">Rodzaj procesu "
                   "przetwarzania, któremu powinny zostać poddane odpady</p></td>"
                   "<td width='68%'><p font-size=\"9\"></p></td></tr><tr>")
            + greyCell("32", "Numer certyfikatu oraz numery pojemników") + emptyCell("68")
            + QStringLiteral("</tr></table>");
    return markup;
}

QString TakeWasteCard2020::wasteCodeTable2020(const QString &wasteCode, const QString &wasteKind)
{
    return QStringLiteral("<table><tr>") + greyCell("32", "Kod i rodzaj odpadów")
            + QStringLiteral("<td width='68%'><p font-size=\"9\">") + wasteCode + QLatin1Char(' ')
            + wasteKind + QStringLiteral("</p></td></tr></table>")
            + QStringLiteral("<table><tr><td width='32%'>") + checkedLabel(false, "Kod ex")
            + QStringLiteral("</td>") + greyCell("11", "Rodzaj odpadu ex") + emptyCell("57")
            + QStringLiteral("</tr><tr><td width='32%'>")
            + checkedLabel(false, "Zmiana statusu odpadów niebezpiecznych na odpady inne niż niebezpieczne")
            + QStringLiteral("</td>")
            + greyCell("11", "Rodzaj odpadu") + emptyCell("57") + QStringLiteral("</tr></table>");
}

QString TakeWasteCard2020::yesNoTable(const QString &caption, const QStringList &labels,
                                      const QList<int> &values)
{
    return TransferCardPieces::requestTable(caption, labels, values,
                                            QStringLiteral("<p font-size=\"9\">"));
}

QString TakeWasteCard2020::massAndTransportTables(const CardTransport2020 &transport)
{
    const char *const transportBlanks = "    ";
    // The mass closes the table that the card opened before it.
    QString markup = QStringLiteral("<tr>") + greyCell("32", "Masa odpadów [Mg]")
            + valueCell("68", transport.wasteMass) + QStringLiteral("</tr></table>");

    markup += sectionHeading("INFORMACJE DOTYCZĄCE TRANSPORTU");
    markup += QStringLiteral("<table><tr>")
            + greyCell("32", "Numer rejestracyjny środka transportu/Rodzaj środka transportu")
            + valueCell("68", transport.vehicleNumber) + QStringLiteral("</tr></table>") + TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(greyCell("25", "Data rozpoczęcia transportu")
                                                     + greyCell("25", "Godzina rozpoczęcia transportu")
                                                     + greyCell("25", "Faktyczna data rozpoczęcia transportu")
                                                     + greyCell("25", "Faktyczna godzina rozpoczęcia transportu")))
            + QStringLiteral("<tr>")
            + valueCell("25", transport.startDate, transportBlanks)
            + valueCell("25", transport.startTime, transportBlanks)
            + valueCell("25", transport.actualStartDate, transportBlanks)
            + valueCell("25", transport.actualStartTime, transportBlanks) + QStringLiteral("</tr></table>");

    markup += sectionHeading("INFORMACJE O PRZEJĘCIU ODPADÓW");
    markup += TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(greyCell("33", "Masa przejętych odpadów [Mg]")
                                                     + greyCell("34", "Data potwierdzenia przejęcia odpadów")
                                                     + greyCell("33", "Godzina potwierdzenia przejęcia odpadów")))
            + QStringLiteral("<tr>")
            + emptyCell("33") + emptyCell("34") + emptyCell("33")
            + QStringLiteral("</tr></table><table><tr>") + greyCell("12", "Uwagi") + emptyCell("88")
            + QStringLiteral("</tr></table>");

    markup += sectionHeading("INFORMACJE O KARCIE PRZEKAZANIA ODPADÓW");
    markup += QStringLiteral("<table><tr>") + greyCell("33", "Zatwierdzenie karty przekazania odpadów")
            + greyCell("34", "Potwierdzenie transportu odpadów")
            + greyCell("33", "Potwierdzenie przejęcia odpadów") + QStringLiteral("</tr><tr>")
            + greyCell("33", "Imię i nazwisko osoby zatwierdzającej kartę")
            + greyCell("34", "Imię i nazwisko osoby potwierdzającej transport")
            + greyCell("33", "Imię i nazwisko osoby potwierdzającej przejęcie odpadów")
            + QStringLiteral("</tr><tr>")
            + QStringLiteral("<td width='33%'><p font-size=\"9\">")
            + valueText(transport.approverFirstName) + QLatin1Char(' ') + valueText(transport.approverSecondName)
            + QStringLiteral("</p></td>") + valueCell("34", transport.transportPerson) + emptyCell("33")
            + QStringLiteral("</tr></table><table><tr>") + greyCell("11", "Data") + greyCell("22", "Godzina")
            + greyCell("11", "Data") + greyCell("23", "Godzina") + greyCell("11", "Data")
            + greyCell("22", "Godzina") + QStringLiteral("</tr><tr>")
            + valueCell("11", transport.approvalDate) + valueCell("22", transport.approvalTime)
            + emptyCell("11") + emptyCell("23") + emptyCell("11") + emptyCell("22")
            + QStringLiteral("</tr></table>");

    markup += text("<table><tr>"
                   "<td background-color='#e5e5e5' width='100%'><p font-size=\"9\" bold='0' align='left'>"
                   "INFORMACJE DODATKOWE</p></td>"
                   "</tr><tr>"
                   "<td width='100%'><p font-size=\"9\" bold='0' align='left'></p></td>"
                   "</tr></table>");
    return markup;
}
