/*
 * Checks how HouseNumber::join puts a house and a flat number together with one slash between
 * them, whichever part was stored with a slash of its own. Blanks around the parts are dropped.
 */
#include "HouseNumber.h"

#include "TestMain.h"

class tst_HouseNumber : public QObject
{
    Q_OBJECT

private slots:
    void join_data()
    {
        QTest::addColumn<QString>("house");
        QTest::addColumn<QString>("flat");
        QTest::addColumn<QString>("joined");

        QTest::newRow("house and flat") << "12" << "3" << "12/3";
        QTest::newRow("flat stored with its slash") << "12" << "/3" << "12/3";
        QTest::newRow("house stored with a slash") << "12/" << "3" << "12/3";
        QTest::newRow("no flat") << "12" << "" << "12";
        // A slash with no number behind it counts as no flat, so no slash is left at the end.
        QTest::newRow("flat of a slash alone") << "12" << "/" << "12";
        QTest::newRow("null flat") << "12A" << QString() << "12A";
        QTest::newRow("blanks around") << " 12 " << " 3 " << "12/3";
        // The slash stays without a house, which shows that the 3 is a flat.
        QTest::newRow("flat without house") << "" << "3" << "/3";
        QTest::newRow("nothing") << "" << "" << "";
    }

    void join()
    {
        QFETCH(QString, house);
        QFETCH(QString, flat);
        QFETCH(QString, joined);
        QCOMPARE(HouseNumber::join(house, flat), joined);
    }
};

VESTRANO_TEST_MAIN(tst_HouseNumber)
#include "tst_housenumber.moc"
