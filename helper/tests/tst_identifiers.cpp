/*
 * Checks five kinds of Polish identifying numbers against fixed samples and against numbers drawn
 * from a seed. forms_data() fills a table of kind, text and expected answer, and forms() runs once
 * for each of its rows. generatedNumbers() needs no table of answers: it tries the ten possible
 * last digits of a number and counts how many pass. The tests share no state, so their order does
 * not matter.
 */
#include "Identifiers.h"

#include "TestMain.h"

#include <QRandomGenerator>

// The test data table stores a Kind and QFETCH takes it out again by its meta type, which this
// declares.
Q_DECLARE_METATYPE(Identifiers::Kind)

class tst_Identifiers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this table by the name of its test with "_data" added, so the two are renamed
    // together.
    void forms_data()
    {
        QTest::addColumn<Identifiers::Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");

        // The values are streamed in the order of the columns above; another order would not match
        // their types.
        const auto row = [](const char *name, Identifiers::Kind kind, const char *text, bool valid) {
            QTest::newRow(name) << kind << QString::fromUtf8(text) << valid;
        };
        // With the weights 6 5 7 2 3 4 5 6 7 the first nine digits sum to 162, and 162 mod 11 is
        // 8, the last digit.
        row("nip", Identifiers::Nip, "5261040828", true);
        row("nip with dashes", Identifiers::Nip, "526-104-08-28", true);
        row("nip with spaces", Identifiers::Nip, " 526 104 08 28 ", true);
        row("nip wrong check digit", Identifiers::Nip, "5261040829", false);
        // Its check sum leaves 10: no digit can stand for it.
        row("nip without a possible check digit", Identifiers::Nip, "7770001000", false);
        row("nip letters", Identifiers::Nip, "ABC1234567", false);
        row("nip too short", Identifiers::Nip, "12-34", false);
        // A valid number with one digit more: a match of its beginning alone must not pass.
        row("nip too long", Identifiers::Nip, "52610408280", false);
        row("nip with a country", Identifiers::Nip, "PL5261040828", false);

        row("regon of 9", Identifiers::Regon, "123456785", true);
        // The first thirteen digits sum to 219 with their weights, and 219 mod 11 is 10. Unlike in
        // a NIP, a remainder of 10 is written as the digit 0 here.
        row("regon of 14", Identifiers::Regon, "12345678500010", true);
        row("regon wrong check digit", Identifiers::Regon, "123456786", false);
        row("regon of 14 wrong check digit", Identifiers::Regon, "12345678500011", false);
        // A local unit's number begins with a valid company number.
        row("regon of 14 of a wrong company", Identifiers::Regon, "12345678600010", false);
        row("regon too short", Identifiers::Regon, "12345", false);
        row("regon of 10", Identifiers::Regon, "1234567850", false);
        row("regon one digit", Identifiers::Regon, "1", false);
        row("regon letters", Identifiers::Regon, "12345678A", false);

        row("pesel", Identifiers::Pesel, "44051401359", true);
        // A month raised by 20 marks the years from 2000: 02 27 08 is 8 July 2002.
        row("pesel of this century", Identifiers::Pesel, "02270801233", true);
        row("pesel wrong check digit", Identifiers::Pesel, "44051401358", false);
        row("pesel too short", Identifiers::Pesel, "4405140135", false);
        row("pesel letters", Identifiers::Pesel, "4405140135X", false);

        row("postal code", Identifiers::PostalCode, "00-950", true);
        row("postal code with blanks around", Identifiers::PostalCode, " 43-300 ", true);
        row("postal code without dash", Identifiers::PostalCode, "00950", false);
        row("postal code letters", Identifiers::PostalCode, "AB-CDE", false);
        row("postal code dash misplaced", Identifiers::PostalCode, "009-50", false);
        row("postal code too long", Identifiers::PostalCode, "00-9500", false);

        row("account", Identifiers::BankAccount, "61109010140000071219812874", true);
        row("account grouped", Identifiers::BankAccount, "61 1090 1014 0000 0712 1981 2874", true);
        row("account with PL", Identifiers::BankAccount, "PL61 1090 1014 0000 0712 1981 2874", true);
        row("account with pl", Identifiers::BankAccount, "pl10249000050000460030046578", true);
        row("account wrong check digits", Identifiers::BankAccount, "62109010140000071219812874", false);
        // The last two digits change places, which leaves the plain sum of digits as it was; a
        // check that weighs positions is needed to see it.
        row("account digit swapped", Identifiers::BankAccount, "61109010140000071219812847", false);
        row("account too short", Identifiers::BankAccount, "6110901014000007121981287", false);
        row("account letters", Identifiers::BankAccount, "6110901014000007121981287A", false);
        row("account of another country", Identifiers::BankAccount, "DE61109010140000071219812874", false);

        // The number of the kind keeps the row names distinct.
        for (const Identifiers::Kind kind : { Identifiers::Nip, Identifiers::Regon, Identifiers::Pesel,
                                              Identifiers::PostalCode, Identifiers::BankAccount })
            QTest::addRow("empty %d", int(kind)) << kind << QString() << false;
    }

    void forms()
    {
        QFETCH(Identifiers::Kind, kind);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(Identifiers::valid(kind, text), valid);
    }

    void everyKindNamesItsForm()
    {
        QCOMPARE(Identifiers::form(Identifiers::Nip), QStringLiteral("numeru NIP (10 cyfr z cyfrą kontrolną)"));
        for (const Identifiers::Kind kind : { Identifiers::Regon, Identifiers::Pesel, Identifiers::PostalCode,
                                              Identifiers::BankAccount })
            QVERIFY(Identifiers::form(kind).contains(QLatin1Char('(')));
    }

    // Numbers from a seed: every one with its right check digit passes,
    // every one with another digit in its place fails.
    void generatedNumbers()
    {
        // A fixed seed gives the same 2000 numbers on each run, so a failure can be repeated.
        QRandomGenerator random(98);
        for (int i = 0; i < 2000; ++i) {
            // Nine random digits serve the four kinds below: cut to 8 for the short REGON,
            // lengthened by their own first digits where a form is longer.
            QString base;
            for (int d = 0; d < 9; ++d)
                base += QChar('0' + random.bounded(10));
            int right = -1;
            int passing = 0;
            for (int check = 0; check < 10; ++check) {
                if (Identifiers::valid(Identifiers::Regon, base.left(8) + QChar('0' + check))) {
                    right = check;
                    ++passing;
                }
            }
            // Stops the test when no digit passed, before right, still -1, would go into the
            // number below.
            QCOMPARE(passing, 1);
            const QString regon = base.left(8) + QChar('0' + right);
            passing = 0;
            for (int check = 0; check < 10; ++check)
                passing += Identifiers::valid(Identifiers::Regon, regon + base.left(4) + QChar('0' + check));
            QCOMPARE(passing, 1);
            passing = 0;
            for (int check = 0; check < 10; ++check)
                passing += Identifiers::valid(Identifiers::Pesel, base + base.left(1) + QChar('0' + check));
            // The digits are random, so the part that holds the birth date is mostly no real date;
            // one check digit must pass all the same.
            QCOMPARE(passing, 1);
            passing = 0;
            for (int check = 0; check < 10; ++check)
                passing += Identifiers::valid(Identifiers::Nip, base + QChar('0' + check));
            // None passes when the sum leaves 10, as for 777000100 in the table above, so exactly
            // one cannot be asked for.
            QVERIFY(passing <= 1);
        }
    }
};

VESTRANO_TEST_MAIN(tst_Identifiers)

#include "tst_identifiers.moc"
