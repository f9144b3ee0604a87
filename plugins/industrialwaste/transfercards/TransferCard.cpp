#include "TransferCard.h"

#include "documents/RegisterPeriod.h"

#include "CardRecords.h"
#include "Consignments.h"
#include "Paragraph.h"
#include "TransferCardPieces.h"
#include "wastecards/MassTexts.h"

#include "Markup.h"
#include "PageEntries.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// A column of the record as text safe for markup.
QString column(const QSqlRecord &record, const char *name)
{
    return Markup::escape(record.value(QLatin1String(name)).toString());
}

// A paragraph of a column.
QString paragraph(const QSqlRecord &record, const char *name)
{
    return Paragraph().text(column(record, name));
}

// The address of an owner as one paragraph.
QString ownerAddress(const QSqlRecord &owner)
{
    return Paragraph().text(TransferCardPieces::ownerAddressLines(owner));
}

const char *const RequestOnCards =
        "Wnioskuję o wydanie dokumentu potwierdzającego unieszkodliwienie zakaźnych odpadów "
        "medycznych lub zakaźnych odpadów weterynaryjnych";
const char *const RequestOnBlankForm =
        "Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling";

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

Document::FormGroups TransferCard::formGroups() const
{
    return m_blank ? FormGroups() : mask();
}

QString TransferCard::cardEnd(const QSqlRecord &row, const Values &values) const
{
    Q_UNUSED(row)
    Q_UNUSED(values)
    return QString();
}

PageEntries TransferCard::entries(const Values &values)
{
    if (m_blank)
        return PageList{{QStringLiteral("Szablon"), templatePage()}};

    QDate from;
    QDate to;
    Consignments::period(values, from, to);
    const Consignments::Statements copied = statements();
    Consignments::fillWorkingTable(copied, from, to, Consignments::wasteFilter(values),
                                   Consignments::ownerFilter(values));
    return Consignments::cards(cardMaker(values), copied, from, to);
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
    Consignments::fillWorkingTable(statements(), from, to, wasteFilter, ownerFilter, alongIndexes);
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
    // Room to write in by hand on the blank card.
    values.transferringName = Paragraph::blank(2);
    values.carrierName = TableCell().paragraph(QString());
    values.receivingName = values.carrierName;
    values.carrierAddress = values.transferringName;
    // The room stands under a caption; a value in a paragraph of its own
    // (the REGON number, the waste code, the date) is written in that line.
    QString markup = header(values);
    markup += requestTable(RequestOnBlankForm);
    markup += TransferCardPieces::wasteCodeKindTable(QString(), QString());
    markup += TransferCardPieces::transferMassTableHead();
    markup += TransferCardPieces::transferMassRow(QVariant(), QVariant(), QVariant());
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
    const QString companyNip = column(user, "baseNip");
    const QString companyNumber = column(user, "baseNumber1");
    const QString companyPlace = TransferCardPieces::placeAddressOrCommunal(user);
    const QString partnerName = paragraph(partner, "name");
    const QString partnerAddress = ownerAddress(partner);
    const QString partnerRegon = column(partner, "regonNumber");
    const QString partnerNip = column(partner, "taxpayerNumber");
    const QString partnerNumber = column(partner, "ownerNumber");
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
    values.carrierNip = column(carrier, "taxpayerNumber");
    values.receivingNip = transfer ? partnerNip : companyNip;
    values.transferringNumber = transfer ? companyNumber : partnerNumber;
    values.carrierNumber = column(carrier, "ownerNumber");
    values.receivingNumber = transfer ? partnerNumber : companyNumber;
    return values;
}

// --- Pieces of the header ---

QString TransferCard::titleTable(const TransferCardHeaderValues &values)
{
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell::label().width(60).boldText().alignText(TableCell::Align::Center).text(
                                       text("KARTA PRZEKAZANIA ODPADÓW"))
                               + TableCell::label().width(10).boldText().text(QStringLiteral("Nr karty"))
                               + TableCell().width(10).text(values.cardNumber)
                               + TableCell::label().width(10).boldText().text(QStringLiteral("Rok kalendarzowy"))
                               + TableCell().width(10).text(valueText(values.year)))
            + TableMarkup::tableClose();
}

QString TransferCard::holderRow(const TransferCardHeaderValues &values, HolderCaption caption)
{
    const TableCell cell = holderCell();
    // The caption and a line under it, then the name's and the address's
    // paragraphs.
    const auto holder = [caption](const TableCell &cell, const char *title, const QString &name,
                                  const QString &address) {
        const QString captionParagraph = caption == HolderCaption::Small
                ? TableCell().fontSize(7).paragraph(text(title) + QLatin1Char('\n'))
                : TableCell().paragraph(text(title) + QLatin1Char('\n'));
        return cell.holding(captionParagraph + name + address);
    };
    return TableMarkup::row(
            holder(cell, "Nazwa i adres posiadacza odpadów, który przekazuje odpad", values.transferringName,
                   values.transferringAddress)
            + holder(holderCell().rowSpan(2), "Nazwa i adres posiadacza odpadów transportującego odpad",
                     values.carrierName, values.carrierAddress)
            + holder(cell, "Nazwa i adres posiadacza odpadów, który przejmuje odpad", values.receivingName,
                     values.receivingAddress));
}

QString TransferCard::placeAndNumberRows(const TransferCardHeaderValues &values)
{
    const auto place = [](const QString &value) {
        return holderCell().holding(TableCell().boldText().paragraph(text("Miejsce prowadzenia działalności"))
                                    + TableCell().paragraph(value));
    };
    const auto number = [](const QString &value) {
        return TableCell().colSpan(2).shaded().boldText().text(QStringLiteral("Nr rejestrowy"))
                + TableCell().colSpan(2).text(value);
    };
    return TableMarkup::row(place(values.transferringPlace) + place(values.receivingPlace))
            + TableMarkup::row(number(values.transferringNumber) + number(values.carrierNumber)
                               + number(values.receivingNumber));
}

QString TransferCard::nipRow(const TransferCardHeaderValues &values)
{
    const auto nip = [](int width, const QString &value) {
        return TableCell().colSpan(2).width(width).shaded().text(QStringLiteral("NIP"))
                + TableCell().colSpan(2).width(width).text(value);
    };
    return TableMarkup::row(nip(16, values.transferringNip) + nip(17, values.carrierNip)
                            + nip(17, values.receivingNip));
}

QString TransferCard::targetTables(const TransferCardHeaderValues &values)
{
    return TransferCardPieces::framedTable(
                   TableCell().width(32).shaded().text(text("Posiadacz odpadów, któremu należy przekazać odpad"))
                   + receivingCell(values)
                   + TableCell().border(0).width(0).empty())
            + TransferCardPieces::framedTable(
                    TableCell().width(32).shaded().text(
                            text("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad"))
                    + TableCell().width(68).text(QString()));
}

QString TransferCard::receivingCell(const TransferCardHeaderValues &values)
{
    // The name's paragraph, then the place's lines.
    return TableCell().width(68).holding(values.receivingName + TableCell().paragraph(values.receivingPlaceLine));
}

TableCell TransferCard::holderCell()
{
    return TableCell().colSpan(4).align(TableCell::Align::Left, TableCell::Vertical::Top);
}

QList<Document::DatedRows> TransferCard::pageSources(const Values &values) const
{
    // The consignments: records and managements of the period.
    if (m_blank)
        return {};
    return RegisterPeriod::rows(values);
}
