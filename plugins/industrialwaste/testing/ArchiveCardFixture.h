#pragma once

#include "archiveforms/ArchiveCardParties.h"
#include "testing/CardFixtures.h"

#include "Session.h"

#include "ModuleDatabase.h"

#include <QStringList>

// The register that the archive transfer cards' tests print from: in March
// 2014 three receipts of one waste from owner 7 carried by owner 8, all
// numbered 12/2014, and a transfer to owner 7 without a carrier that asks
// for a confirmation of recovery, on the day of the first receipt; besides
// a production entry and a record template, which print on no card.
namespace ArchiveCardFixture {

const int Waste = 9000; // 010100

inline QStringList march2014()
{
    using namespace CardFixtures;
    return {
            QString::fromUtf8("UPDATE users SET baseName='Firma', baseStreet='Polna', baseLocaleNumberA='5', "
                              "baseLocaleNumberB='4', baseCode='00-950', baseCity='Warszawa', "
                              "baseRegon='111' WHERE id=1"),
            QString::fromUtf8("INSERT INTO owners (id, name, street, postalCode, city, regonNumber) VALUES "
                              "(7, 'A <B> & C', 'Leśna 2', '01-001', 'Łódź', '777'), "
                              "(8, 'Przewoźnik', 'Długa 8', '02-002', 'Kutno', '888')"),
            QStringLiteral("INSERT INTO wastes (id, code, name, oldName) VALUES "
                           "(9000, '010100', 'Nowa nazwa', 'Stara nazwa')"),
            QString::fromUtf8("INSERT INTO places (id, address, commune, district) VALUES "
                              "(3, 'Składowa 1', 'Gmina Kutno', 'kutnowski')"),
            registerEntry(1, Waste, 2, "2014-03-05", 7,
                          ", ownerA_id, originWeight, numberA, numberB, carNumber|, 8, 1.5, 12, '2014', 'wa 123'"),
            registerEntry(2, Waste, 8, "2014-03-15", 7,
                          ", ownerA_id, originWeight, numberA, numberB, carNumber|, 8, 2.25, 12, '2014', ' WA 123 '"),
            registerEntry(3, Waste, 9, "2014-03-31", 7,
                          ", ownerA_id, originWeight, numberA, numberB, carNumber|, 8, NULL, 12, '2014', "
                          "'WA 123,KR 9'"),
            registerEntry(4, Waste, 5, "2014-03-02", 0, ", originWeight|, 10"),
            transferEntry(1, 4, "2014-03-05", 7, 0, 4, ", otherConfirm, place_id|, 1, 3"),
            registerEntry(5, Waste, 2, "2014-03-10", 7, ", ownerA_id, originWeight, template|, 8, 100, 1"),
            transferEntry(2, 5, "2014-03-10", 7, 8, 100),
    };
}

// The dates of March 2014.
inline Document::Values march()
{
    return CardFixtures::period(QDate(2014, 3, 1), QDate(2014, 3, 31));
}

// The parties of the fixture's receipts as a card prints them: the other
// holder "A <B> & C" sends through the carrier to the keeper.
inline ArchiveCardParties receiptParties()
{
    ArchiveCardParties parties;
    parties.senderName = QStringLiteral("A <B> & C");
    parties.senderAddress = QString::fromUtf8("Leśna 2\n01-001 Łódź");
    parties.senderRegon = QStringLiteral("777");
    parties.carrierName = QString::fromUtf8("Przewoźnik");
    parties.carrierAddress = QString::fromUtf8("Długa 8\n02-002 Kutno");
    parties.receiverName = QStringLiteral("Firma");
    parties.receiverAddress = QStringLiteral("Polna 5/4\n00-950 Warszawa");
    parties.receiverRegon = QStringLiteral("111");
    parties.carrierRegon = QStringLiteral("888");
    return parties;
}

// The parties of the fixture's transfer: the keeper sends to "A <B> & C",
// no carrier, to the place in Kutno.
inline ArchiveCardParties transferParties()
{
    ArchiveCardParties parties;
    parties.senderName = QStringLiteral("Firma");
    parties.senderAddress = QStringLiteral("Polna 5/4\n00-950 Warszawa");
    parties.senderRegon = QStringLiteral("111");
    parties.carrierAddress = QStringLiteral("\n ");
    parties.receiverName = QStringLiteral("A <B> & C");
    parties.receiverAddress = QString::fromUtf8("Leśna 2\n01-001 Łódź");
    parties.receiverRegon = QStringLiteral("777");
    parties.destination = QString::fromUtf8("Składowa 1\nGmina Kutno\nkutnowski");
    return parties;
}

// A fresh database holding the register of March 2014 for user_1.
inline bool open(QScopedPointer<ModuleDatabase> &database)
{
    if (!ModuleDatabase::renew(database))
        return false;
    Session::instance().setUser(QStringLiteral("user_1"));
    return ModuleDatabase::run(march2014());
}

} // namespace ArchiveCardFixture
