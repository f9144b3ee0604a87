/*
 * Checks how a mass value becomes text with three and with four decimals after a comma, running
 * one table of cases through both functions.
 */
#include "wastecards/MassTexts.h"

#include "TestMain.h"

class tst_MassTexts : public QObject
{
    Q_OBJECT

private slots:
    void masses_data()
    {
        QTest::addColumn<QVariant>("mass");
        QTest::addColumn<bool>("emptyWhenNull");
        QTest::addColumn<QString>("three");
        QTest::addColumn<QString>("four");

        QTest::newRow("two and a half") << QVariant(2.5) << true << "2,500" << "2,5000";
        QTest::newRow("rounded to nearest") << QVariant(1234.56789) << true << "1234,568" << "1234,5679";
        QTest::newRow("zero") << QVariant(0.0) << true << "0,000" << "0,0000";
        QTest::newRow("negative") << QVariant(-1.5) << true << "-1,500" << "-1,5000";
        // No positive mass prints smaller than the last decimal place.
        QTest::newRow("below three decimals") << QVariant(0.0004) << true << "0,001" << "0,0004";
        // Plain rounding already gives 0,001 here, so the raise to the last place isn't needed.
        QTest::newRow("rounds down to the smallest") << QVariant(0.0012) << true << "0,001" << "0,0012";
        // Four places would round this to 0,0000, so it is raised to the smallest printable value;
        // three places raise it to 0,001 likewise.
        QTest::newRow("below four decimals") << QVariant(0.00004) << true << "0,001" << "0,0001";
        QTest::newRow("half") << QVariant(0.5) << true << "0,500" << "0,5000";
        QTest::newRow("four decimals rounded") << QVariant(12.34567) << true << "12,346" << "12,3457";
        QTest::newRow("integer") << QVariant(3) << true << "3,000" << "3,0000";
        QTest::newRow("null, flag set") << QVariant() << true << "" << "";
        QTest::newRow("null, flag clear") << QVariant() << false << "0,000" << "0,0000";
        // A null that carries a type must read as empty just as the untyped one does.
        QTest::newRow("SQL null of a real column, flag set")
                << QVariant(QMetaType::fromType<double>()) << true << "" << "";
        // This value isn't null, so the flag doesn't empty it: text that is no number counts as
        // zero.
        QTest::newRow("not a number") << QVariant(QStringLiteral("dużo")) << true << "0,000" << "0,0000";
    }

    void masses()
    {
        QFETCH(QVariant, mass);
        QFETCH(bool, emptyWhenNull);
        QFETCH(QString, three);
        QFETCH(QString, four);
        QCOMPARE(MassTexts::massText(mass, emptyWhenNull), three);
        QCOMPARE(MassTexts::massText4(mass, emptyWhenNull), four);
    }
};

VESTRANO_TEST_MAIN(tst_MassTexts)
#include "tst_masstexts.moc"
