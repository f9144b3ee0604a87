#include "TakeWasteCard.h"

#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "archiveforms/ArchiveCardParties.h"
#include "archiveforms/ArchiveConsignments.h"
#include "archiveforms/ArchiveTransferPieces.h"
#include "Paragraph.h"
#include "transfercards/CardRecords.h"
#include "transfercards/Consignments.h"
#include "transfercards/TransferCard.h"

#include "Markup.h"
#include "PageEntries.h"

#include <QSqlQuery>
#include <QSqlRecord>

TakeWasteCard::TakeWasteCard(const bool &blank)
    : m_blank(blank)
{
}

QString TakeWasteCard::name() const
{
    return QStringLiteral("Karta przekazania odpadu");
}

Document::FormGroups TakeWasteCard::formGroups() const
{
    return m_blank ? FormGroups() : WasteForm::Wastes | WasteForm::Owners | WasteForm::Period;
}

QString TakeWasteCard::blankCard()
{
    // Room to write in by hand on the blank card.
    const QVariant room = Paragraph::blank(2);
    const QVariant none;
    // The room stands under a caption (the sender's name, the carrier's
    // address, the destination); a value in its caption's line (the REGON
    // number) or in a paragraph of its own (the waste code, the date) is
    // written by hand in that line.
    return ArchiveTransferPieces::archiveTakeCardHeader(room, none, none, none, room, none, none, none, none,
                                                        none, none, room.toString())
            + ArchiveTransferPieces::recoveryRequest(0)
            + ArchiveTransferPieces::archiveWasteCodeTable(QString(), QString())
            + ArchiveTransferPieces::archiveTakeMassHead() + ArchiveTransferPieces::centeredRow3(none, none, none)
            + ArchiveTransferPieces::archiveSignatureRow();
}

PageEntries TakeWasteCard::entries(const Values &values)
{
    if (m_blank)
        return PageList{{QStringLiteral("Szablon"), blankCard()}};

    QDate from;
    QDate to;
    ArchiveConsignments::period(values, from, to);
    const Consignments::Statements plain = Consignments::plainStatements();
    Consignments::fillWorkingTable(plain, from, to, Consignments::wasteFilter(values),
                                   Consignments::ownerFilter(values));
    return Consignments::cards(&TakeWasteCard::card, plain, from, to);
}

QString TakeWasteCard::headPage(const Values &values, int rows)
{
    Q_UNUSED(rows)
    if (m_blank)
        return QString();
    return ArchiveConsignments::firstCard(
            values, QStringLiteral("waste_id IS NULL"),
            [](const QDate &from, const QDate &to, const QString &wastes, const QString &owners) {
                fillConsignments(from, to, wastes, owners, true);
            },
            [](const QDate &, const QDate &) { return Consignments::firstOfReadBack(&TakeWasteCard::card); });
}

bool TakeWasteCard::headIsWholePage() const
{
    return true;
}

QString TakeWasteCard::card(const QSqlRecord &row, CardRecords &lookUps)
{
    const QSqlRecord wasteRecord = lookUps.waste(row.value(QStringLiteral("waste_id")));
    const ArchiveCardParties parties = ArchiveCardParties::ofRow(row, lookUps);
    const QString cardNumber = Markup::escape(TransferCard::cardNumber(
            row.value(QStringLiteral("numberA")).toString(), row.value(QStringLiteral("numberB")).toString()));
    // A date that does not read leaves the year and the date cell empty.
    const QDate date = row.value(QStringLiteral("originDate")).toDate();
    const QVariant year = date.isValid() ? QVariant(date.year()) : QVariant();

    return ArchiveTransferPieces::archiveTakeCardHeader(
                   parties.senderName, parties.senderAddress, parties.senderRegon, parties.carrierName,
                   parties.carrierAddress, parties.carrierRegon, parties.receiverName,
                   parties.receiverAddress, parties.receiverRegon, cardNumber, year, parties.destination)
            + ArchiveTransferPieces::recoveryRequest(row.value(QStringLiteral("otherConfirm")).toInt())
            + ArchiveTransferPieces::archiveWasteCodeTable(
                    Markup::escape(wasteRecord.value(QStringLiteral("code")).toString()),
                    Markup::escape(oldWasteNameHelper(year.toInt(), wasteRecord)))
            + ArchiveTransferPieces::archiveTakeMassHead()
            + ArchiveTransferPieces::centeredRow3(
                    date.isValid() ? date.toString(QStringLiteral("dd/MM")) : QString(),
                    quantityText(row.value(QStringLiteral("originWeight")), true),
                    Markup::escape(row.value(QStringLiteral("carNumber")).toString()))
            + ArchiveTransferPieces::archiveSignatureRow();
}

void TakeWasteCard::fillConsignments(const QDate &from, const QDate &to, const QString &wasteFilter,
                                     const QString &ownerFilter, bool alongIndexes)
{
    Consignments::fillWorkingTable(Consignments::plainStatements(), from, to, wasteFilter, ownerFilter,
                                   alongIndexes);
}

QList<Document::DatedRows> TakeWasteCard::pageSources(const Values &values) const
{
    // The consignments: records and managements of the period.
    if (m_blank)
        return {};
    return RegisterPeriod::rows(values);
}
