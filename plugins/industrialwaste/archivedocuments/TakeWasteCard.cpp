#include "TakeWasteCard.h"

#include "documents/RegisterPeriod.h"
#include "documents/WasteForm.h"

#include "archiveforms/ArchiveCardParties.h"
#include "archiveforms/ArchiveConsignments.h"
#include "archiveforms/ArchiveTransferPieces.h"
#include "transfercards/CardRecords.h"
#include "transfercards/Consignments.h"
#include "transfercards/TransferCard.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "documents/ParameterKeys.h"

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

Kestrion::ReportContent TakeWasteCard::blankCard()
{
    // The values are written by hand on the blank card: the room under the
    // sender's name, the carrier's address and the destination, the lines
    // of the card number, the year, the waste and the one mass row.
    PageContent page;
    ArchiveTransferPieces::blankTakeCardHeader(page);
    ArchiveTransferPieces::recoveryRequest(page, 0);
    ArchiveTransferPieces::wasteCodeTable(page, QString(), QString());
    ArchiveTransferPieces::takeMassTableHead(page);
    ArchiveTransferPieces::centeredRow3(page, QVariant(), QVariant(), QVariant());
    ArchiveTransferPieces::signatureRow(page);
    return page.takeBody();
}

PageEntries TakeWasteCard::entries(const Values &values)
{
    if (m_blank) {
        PageEntries pages;
        pages.append(QStringLiteral("Szablon"), blankCard());
        return pages;
    }

    // The period as these cards settle it, handed on as dates alone so that
    // the listing reads the same days; the cards of the first waste are
    // listed (and the first shown) before the rest of the period is read.
    QDate from;
    QDate to;
    ArchiveConsignments::period(values, from, to);
    const Values settled = {{ParameterKeys::DateFrom, from},
                            {ParameterKeys::DateTo, to},
                            {ParameterKeys::Wastes, values.value(ParameterKeys::Wastes)},
                            {ParameterKeys::Owners, values.value(ParameterKeys::Owners)}};
    return Consignments::typedCards(&TakeWasteCard::card, Consignments::plainStatements(), settled);
}

Kestrion::ReportContent TakeWasteCard::card(const QSqlRecord &row, CardRecords &lookUps)
{
    const QSqlRecord wasteRecord = lookUps.waste(row.value(QStringLiteral("waste_id")));
    // A date that does not read leaves the year and the date cell empty.
    const QDate date = row.value(QStringLiteral("originDate")).toDate();
    const QVariant year = date.isValid() ? QVariant(date.year()) : QVariant();

    PageContent page;
    ArchiveTransferPieces::takeCardHeader(
            page, ArchiveCardParties::ofRow(row, lookUps),
            TransferCard::cardNumber(row.value(QStringLiteral("numberA")).toString(),
                                     row.value(QStringLiteral("numberB")).toString()),
            year);
    ArchiveTransferPieces::recoveryRequest(page, row.value(QStringLiteral("otherConfirm")).toInt());
    ArchiveTransferPieces::wasteCodeTable(page, wasteRecord.value(QStringLiteral("code")).toString(),
                                          oldWasteNameHelper(year.toInt(), wasteRecord));
    ArchiveTransferPieces::takeMassTableHead(page);
    ArchiveTransferPieces::centeredRow3(page, date.isValid() ? date.toString(QStringLiteral("dd/MM")) : QString(),
                                        quantityText(row.value(QStringLiteral("originWeight")), true),
                                        row.value(QStringLiteral("carNumber")).toString());
    ArchiveTransferPieces::signatureRow(page);
    return page.takeBody();
}

QList<Document::DatedRows> TakeWasteCard::pageSources(const Values &values) const
{
    // The consignments: records and managements of the period.
    if (m_blank)
        return {};
    return RegisterPeriod::rows(values);
}
