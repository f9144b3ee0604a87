/*
 * Turns database records into the strings of a card's header. ofRow fetches the records through
 * the look-ups and hands them to of, which does all the mapping and needs no look-ups itself.
 * There the direction only decides which of two text triples fills the sender and which the
 * receiver.
 */
#include "ArchiveCardParties.h"

#include "transfercards/CardRecords.h"
#include "transfercards/TransferCardPieces.h"


namespace {

// A column of the record as it prints; "" for a missing column.
QString plain(const QSqlRecord &record, const char *name)
{
    // A NULL column gives an empty string too.
    return record.value(QLatin1String(name)).toString();
}

// The texts of an owner as they print: name, street over postal code and
// town, REGON.
void ownerTexts(const QSqlRecord &owner, QString &name, QString &address, QString &regon)
{
    name = plain(owner, "name");
    address = TransferCardPieces::ownerAddressText(owner);
    regon = plain(owner, "regonNumber");
}

} // namespace

ArchiveCardParties ArchiveCardParties::ofRow(const QSqlRecord &row, CardRecords &lookUps)
{
    // Only 1 counts as a transfer; NULL converts to 0 and so takes the receipt branch.
    return of(row.value(QStringLiteral("industrialWasteOperationType_id")).toInt() == 1,
              lookUps.user(row.value(QStringLiteral("user_id"))),
              lookUps.owner(row.value(QStringLiteral("ownerA_id"))),
              lookUps.owner(row.value(QStringLiteral("ownerB_id"))),
              lookUps.place(row.value(QStringLiteral("place_id"))));
}

ArchiveCardParties ArchiveCardParties::of(bool transfer, const QSqlRecord &keeper, const QSqlRecord &transporter,
                                          const QSqlRecord &holder, const QSqlRecord &place)
{
    // Both arrays keep the order name, address, REGON, which the indices 0 to 2 below rely on.
    const QString keeperTexts[] = {plain(keeper, "baseName"), TransferCardPieces::baseAddressText(keeper),
                                   plain(keeper, "baseRegon")};
    QString holderTexts[3];
    ownerTexts(holder, holderTexts[0], holderTexts[1], holderTexts[2]);
    const QString *sender = transfer ? keeperTexts : holderTexts;
    const QString *receiver = transfer ? holderTexts : keeperTexts;

    ArchiveCardParties parties;
    parties.senderName = sender[0];
    parties.senderAddress = sender[1];
    parties.senderRegon = sender[2];
    ownerTexts(transporter, parties.carrierName, parties.carrierAddress, parties.carrierRegon);
    parties.receiverName = receiver[0];
    parties.receiverAddress = receiver[1];
    parties.receiverRegon = receiver[2];
    // This tests for a record without fields; one whose fields are all NULL would still give two
    // line feeds.
    if (!place.isEmpty())
        parties.destination = plain(place, "address") + QLatin1Char('\n') + plain(place, "commune")
                + QLatin1Char('\n') + plain(place, "district");
    return parties;
}
