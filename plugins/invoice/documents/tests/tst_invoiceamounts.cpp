#include "Decimal.h"
#include "documents/InvoiceAmounts.h"

#include "TestMain.h"

#include <QTest>

// The bound of an invoice's amounts: an item is exact where its amounts are
// within it and refused past it, by one grosz.
class tst_InvoiceAmounts : public QObject
{
    Q_OBJECT

private slots:
    void itemBound_data()
    {
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<QVariant>("price");
        QTest::addColumn<bool>("withinBound");
        QTest::newRow("small") << QVariant(2.5) << QVariant(4.019) << true;
        QTest::newRow("negative half grosz") << QVariant(-1) << QVariant(0.005) << true;
        QTest::newRow("largest amount") << QVariant(1) << QVariant(999999999999.99) << true;
        QTest::newRow("largest correction") << QVariant(-1) << QVariant(999999999999.99) << true;
        QTest::newRow("one grosz past") << QVariant(1) << QVariant(1000000000000.0) << false;
        QTest::newRow("long quantity and price") << QVariant(123456.789) << QVariant(1234567.89) << true;
        QTest::newRow("past 64 bits of grosze") << QVariant(123456789012.345) << QVariant(1234567890123.45)
                                                << false;
        QTest::newRow("huge real") << QVariant(1e300) << QVariant(1) << false;
    }

    // An item of that quantity and price is exact when its amounts are within the bound.
    void itemBound()
    {
        QFETCH(QVariant, count);
        QFETCH(QVariant, price);
        QFETCH(bool, withinBound);
        const Decimal product = Decimal::fromVariant(count) * Decimal::fromVariant(price);
        QCOMPARE(product.fitsGrosze(InvoiceAmounts::Largest), withinBound);
        QCOMPARE(InvoiceAmounts::item(count, price, QStringLiteral("zw")).exact, withinBound);
    }

    // The tax of an item, and its gross, are within the bound or refused.
    void itemAmounts()
    {
        const InvoiceAmounts::Item largest = InvoiceAmounts::item(1, 813008130081.29, QStringLiteral("23"));
        QVERIFY(largest.exact);
        QCOMPARE(largest.net.amountText(), QStringLiteral("813008130081,29"));
        QCOMPARE(largest.tax.amountText(), QStringLiteral("186991869918,70"));
        QCOMPARE(largest.gross.amountText(), QStringLiteral("999999999999,99"));
        QVERIFY(!InvoiceAmounts::item(1, 813008130081.30, QStringLiteral("23")).exact);

        InvoiceAmounts twoHalves;
        twoHalves.add(1, 600000000000.0, QStringLiteral("zw"));
        QVERIFY(twoHalves.exact());
        twoHalves.add(1, 600000000000.0, QStringLiteral("zw"));
        QVERIFY(!twoHalves.exact());
        QCOMPARE(twoHalves.net(), qint64(0));
    }
};

VESTRANO_TEST_MAIN(tst_InvoiceAmounts)
#include "tst_invoiceamounts.moc"
