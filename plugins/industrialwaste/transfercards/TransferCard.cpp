#include "TransferCard.h"

#include "CardRecords.h"
#include "Consignments.h"
#include "TransferCardPieces.h"
#include "wastecards/MassTexts.h"

#include "Markup.h"
#include "PageEntries.h"
#include "frame/SourceText.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// A column of the record as text safe for markup.
QString column(const QSqlRecord &record, const char *name)
{
    return Markup::escape(record.value(QLatin1String(name)).toString());
}

// "<p>text</p>" of a column.
QString paragraph(const QSqlRecord &record, const char *name)
{
    return QStringLiteral("<p>") + column(record, name) + QStringLiteral("</p>");
}

// The address of an owner as one paragraph.
QString ownerAddress(const QSqlRecord &owner)
{
    return QStringLiteral("<p>") + TransferCardPieces::ownerAddressLines(owner) + QStringLiteral("</p>");
}

const char *const RequestOnCards =
        "Wnioskuję o wydanie dokumentu potwierdzającego unieszkodliwienie zakaźnych odpadów "
        "medycznych lub zakaźnych odpadów weterynaryjnych";
const char *const RequestOnBlankForm =
        "Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling";
const char *const HandwritingRoom = "<p></p><p></p>";

QString requestTable(const char *request)
{
    return TransferCardPieces::requestTable(text(request),
                                            {QStringLiteral("TAK"), QStringLiteral("NIE")}, {0, 0});
}

} // namespace

TransferCard::TransferCard(const bool &blank)
    : m_blank(blank)
{
}

int TransferCard::orientation() const
{
    return 1;
}

int TransferCard::formGroups() const
{
    return m_blank ? 0 : mask();
}

QString TransferCard::cardEnd(const QSqlRecord &row, const Values &values) const
{
    Q_UNUSED(row)
    Q_UNUSED(values)
    return QString();
}

Document::PageList TransferCard::prepare(const Values &values)
{
    return entries(values).toList();
}

PageEntries TransferCard::entries(const Values &values)
{
    if (m_blank)
        return PageList{{QStringLiteral("Szablon"), templatePage()}};

    QDate from;
    QDate to;
    Consignments::period(values, from, to);
    fillWorkingTable(from, to, Consignments::wasteFilter(values),
                     Consignments::ownerFilter(values));
    return Consignments::cards(cardMaker(values));
}

Consignments::CardMaker TransferCard::cardMaker(const Values &values) const
{
    return [this, values](const QSqlRecord &row, CardRecords &records) {
        return card(row, records.waste(row.value(QStringLiteral("waste_id"))),
                    records.user(row.value(QStringLiteral("user_id"))),
                    records.owner(row.value(QStringLiteral("ownerA_id"))),
                    records.owner(row.value(QStringLiteral("ownerB_id"))), values);
    };
}

QString TransferCard::headPage(const Values &values, int rows)
{
    Q_UNUSED(rows)
    if (m_blank)
        return QString();
    return Consignments::firstCard(
            values,
            [this](const QDate &from, const QDate &to, const QString &wastes, const QString &owners) {
                fillWorkingTable(from, to, wastes, owners, true);
            },
            [&](const QDate &) { return Consignments::firstOfReadBack(cardMaker(values)); });
}

bool TransferCard::headIsWholePage() const
{
    return true;
}

void TransferCard::fillWorkingTable(const QDate &from, const QDate &to, const QString &wasteFilter,
                                    const QString &ownerFilter, bool alongIndexes) const
{
    Consignments::fillWorkingTable(createStatement(), receiptsStatement(), transfersStatement(), from, to,
                                   wasteFilter, ownerFilter, alongIndexes);
}

QString TransferCard::card(const QSqlRecord &row, const QSqlRecord &wasteRecord,
                          const QSqlRecord &userRecord, const QSqlRecord &carrier,
                          const QSqlRecord &partner, const Values &values) const
{
    const QDate date = row.value(QStringLiteral("originDate")).toDate();

    QString markup = header(headerValues(row, userRecord, carrier, partner));
    markup += requestTable(RequestOnCards);
    markup += TransferCardPieces::wasteCodeKindTable(
            column(wasteRecord, "code"), Markup::escape(oldWasteNameHelper(date.year(), wasteRecord)));
    markup += TransferCardPieces::transferMassTableHead();
    markup += TransferCardPieces::transferMassRow(
            date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
            MassTexts::massText(row.value(QStringLiteral("originWeight")), true),
            column(row, "carNumber"));
    markup += signatureRow();
    markup += cardEnd(row, values);
    return markup;
}

QString TransferCard::templatePage() const
{
    TransferCardHeaderValues values;
    values.transferringName = text(HandwritingRoom);
    values.carrierAddress = text(HandwritingRoom);
    values.receivingRegon = text(HandwritingRoom);
    QString markup = header(values);
    markup += requestTable(RequestOnBlankForm);
    markup += TransferCardPieces::wasteCodeKindTable(text(HandwritingRoom), QString());
    markup += TransferCardPieces::transferMassTableHead();
    markup += TransferCardPieces::transferMassRow(text(HandwritingRoom), QVariant(), QVariant());
    markup += signatureRow();
    return markup;
}

QString TransferCard::cardNumber(const QString &a, const QString &b)
{
    if (!a.isEmpty() && !b.isEmpty())
        return a + QLatin1Char('/') + b;
    return a.isEmpty() ? b : a;
}

TransferCardHeaderValues TransferCard::headerValues(const QSqlRecord &row, const QSqlRecord &user,
                                                    const QSqlRecord &carrier,
                                                    const QSqlRecord &partner)
{
    const bool transfer = row.value(QStringLiteral("industrialWasteOperationType_id")).toInt() == 1;

    // The company and the partner, each as the holder on its side.
    const QString companyName = paragraph(user, "baseName");
    const QString companyAddress = TransferCardPieces::baseAddress(user);
    const QString companyRegon = column(user, "baseRegon");
    const QString companyNip = paragraph(user, "baseNip");
    const QString companyNumber = paragraph(user, "baseNumber1");
    const QString companyPlace = TransferCardPieces::placeAddressOrCommunal(user);
    const QString partnerName = paragraph(partner, "name");
    const QString partnerAddress = ownerAddress(partner);
    const QString partnerRegon = column(partner, "regonNumber");
    const QString partnerNip = paragraph(partner, "taxpayerNumber");
    const QString partnerNumber = paragraph(partner, "ownerNumber");
    const QString partnerPlace = TransferCardPieces::ownerPlace(partner);

    TransferCardHeaderValues values;
    values.transferringName = transfer ? companyName : partnerName;
    values.transferringAddress = transfer ? companyAddress : partnerAddress;
    values.transferringRegon = transfer ? companyRegon : partnerRegon;
    values.carrierName = paragraph(carrier, "name");
    values.carrierAddress = ownerAddress(carrier);
    values.carrierRegon = column(carrier, "regonNumber");
    values.receivingName = transfer ? partnerName : companyName;
    values.receivingAddress = transfer ? partnerAddress : companyAddress;
    values.receivingRegon = transfer ? partnerRegon : companyRegon;
    values.cardNumber = cardNumber(column(row, "numberA"), column(row, "numberB"));
    values.year = row.value(QStringLiteral("originDate")).toDate().year();
    values.transferringPlace = transfer ? companyPlace : partnerPlace;
    values.receivingPlace = transfer ? partnerPlace : companyPlace;
    values.receivingPlaceLine = transfer ? partnerPlace : TransferCardPieces::placeAddress(user);
    values.transferringNip = transfer ? companyNip : partnerNip;
    values.carrierNip = paragraph(carrier, "taxpayerNumber");
    values.receivingNip = transfer ? partnerNip : companyNip;
    values.transferringNumber = transfer ? companyNumber : partnerNumber;
    values.carrierNumber = paragraph(carrier, "ownerNumber");
    values.receivingNumber = transfer ? partnerNumber : companyNumber;
    return values;
}

// --- Pieces of the header ---

QString TransferCard::titleTable(const TransferCardHeaderValues &values)
{
    return text("<table><tr>"
                "<td background-color='#e5e5e5' width='60%'><p bold='1' align='center'>"
                "KARTA PRZEKAZANIA ODPADÓW</p></td>"
                "<td background-color='#e5e5e5' width='10%'><p bold='1'>Nr karty</p></td>"
                "<td width='10%'><p>")
            + values.cardNumber
            + QStringLiteral("</p></td>"
                             "<td background-color='#e5e5e5' width='10%'><p bold='1'>Rok kalendarzowy</p></td>"
                             "<td width='10%'><p>")
            + valueText(values.year) + QStringLiteral("</p></td></tr></table>");
}

QString TransferCard::holderRow(const TransferCardHeaderValues &values, const char *captionStart,
                                const char *nameStart)
{
    const auto holder = [captionStart, nameStart](const char *cell, const char *caption,
                                                  const QString &name, const QString &address) {
        return text(cell) + text(captionStart) + text(caption) + text(nameStart) + name
                + QStringLiteral("</p>") + address + QStringLiteral("</td>");
    };
    return QStringLiteral("<tr>")
            + holder("<td colspan='4' align='left top'>",
                     "Nazwa i adres posiadacza odpadów, który przekazuje odpad", values.transferringName,
                     values.transferringAddress)
            + holder("<td colspan='4' align='left top' rowspan='2'>",
                     "Nazwa i adres posiadacza odpadów transportującego odpad", values.carrierName,
                     values.carrierAddress)
            + holder("<td colspan='4' align='left top'>",
                     "Nazwa i adres posiadacza odpadów, który przejmuje odpad", values.receivingName,
                     values.receivingAddress)
            + QStringLiteral("</tr>");
}

QString TransferCard::placeAndNumberRows(const TransferCardHeaderValues &values)
{
    const auto place = [](const QString &value) {
        return text("<td colspan='4' align='left top'><p bold='1'>Miejsce prowadzenia działalności</p><p>")
                + value + QStringLiteral("</p></td>");
    };
    const auto number = [](const QString &value) {
        return QStringLiteral("<td colspan='2' background-color='#e5e5e5'><p bold='1'>Nr rejestrowy</p></td>"
                              "<td colspan='2'><p>")
                + value + QStringLiteral("</p></td>");
    };
    return QStringLiteral("<tr>") + place(values.transferringPlace) + place(values.receivingPlace)
            + QStringLiteral("</tr><tr>") + number(values.transferringNumber)
            + number(values.carrierNumber) + number(values.receivingNumber) + QStringLiteral("</tr>");
}

QString TransferCard::nipRow(const TransferCardHeaderValues &values)
{
    const auto nip = [](const char *width, const QString &value) {
        const QString percent = QLatin1String(width);
        return QStringLiteral("<td colspan='2' width='") + percent
                + QStringLiteral("%' background-color='#e5e5e5'><p>NIP</p></td><td colspan='2' width='")
                + percent + QStringLiteral("%'><p>") + value + QStringLiteral("</p></td>");
    };
    return QStringLiteral("<tr>") + nip("16", values.transferringNip) + nip("17", values.carrierNip)
            + nip("17", values.receivingNip) + QStringLiteral("</tr>");
}

QString TransferCard::targetTables(const TransferCardHeaderValues &values)
{
    return text("<table border=\"1\"><tr border=\"1\">"
                "<td width='32%' background-color='#e5e5e5'><p>Posiadacz odpadów, któremu należy "
                "przekazać odpad</p></td>"
                "<td width='68%'><p>")
            + values.receivingName + QLatin1Char('\n') + values.receivingPlaceLine
            + text("</p></td><td border=\"0\" width='0%'></td></tr></table>"
                   "<table border=\"1\"><tr border=\"1\">"
                   "<td width='32%' background-color='#e5e5e5'><p>Rodzaj procesu przetwarzania, "
                   "któremu powinien zostać poddany odpad</p></td>"
                   "<td width='68%'><p></p></td></tr></table>");
}
