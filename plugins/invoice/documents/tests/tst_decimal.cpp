/*
 * Runs Decimal and InvoiceAmounts through a table of products, a table of sums and a few whole
 * items, comparing printed texts rather than doubles so that a lost digit shows. Qt Test calls
 * each _data slot first and then the slot of the same name once per row. Three limits are kept
 * apart: what Decimal can hold at all, what fits 64 bits in grosze, and the lower bound
 * InvoiceAmounts::Largest. A row can pass one limit and fail the next.
 */
#include "documents/Decimal.h"
#include "documents/InvoiceAmounts.h"

#include "TestMain.h"

#include <QTest>

#include <limits>

// The arithmetic of invoice amounts on large, long and negative values:
// exact where it can be, out of range (never wrapped round) where not.
class tst_Decimal : public QObject
{
    Q_OBJECT

private slots:
    void products_data()
    {
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<QVariant>("price");
        // The exact product, or "inf" for one out of range.
        QTest::addColumn<QString>("exact");
        // In grosze, or "" when 64 bits do not hold them.
        QTest::addColumn<QString>("amount");
        // Expected both of the bare product and of an item made from it. One column serves for
        // both because the item is taxed "zw": with no tax its gross equals its net.
        QTest::addColumn<bool>("withinBound");

        QTest::newRow("small") << QVariant(2.5) << QVariant(4.019) << "10.0475" << "10,05" << true;
        // A half grosz goes away from zero, so -0.005 becomes -0,01 and not 0,00.
        QTest::newRow("negative half grosz") << QVariant(-1) << QVariant(0.005) << "-0.005" << "-0,01" << true;
        QTest::newRow("largest amount") << QVariant(1) << QVariant(999999999999.99) << "999999999999.99"
                                        << "999999999999,99" << true;
        QTest::newRow("largest correction") << QVariant(-1) << QVariant(999999999999.99) << "-999999999999.99"
                                            << "-999999999999,99" << true;
        // Still fits 64 bits of grosze, so the text is printed; only the bound of an invoice
        // refuses it.
        QTest::newRow("one grosz past") << QVariant(1) << QVariant(1000000000000.0) << "1000000000000"
                                        << "1000000000000,00" << false;
        QTest::newRow("long quantity and price") << QVariant(123456.789) << QVariant(1234567.89)
                                                 << "152415787501.90521" << "152415787501,91" << true;
        // The exact product keeps its eighteen nines; only the amount rounds up to 1,00.
        QTest::newRow("long text values") << QVariant(QStringLiteral("0.333333333333333333"))
                                          << QVariant(QStringLiteral("3"))
                                          << "0.999999999999999999" << "1,00" << true;
        // Past 64 bits of grosze: the product is exact, its grosze are not printed.
        QTest::newRow("issue of 15 digits") << QVariant(123456789012.345) << QVariant(1234567890123.45)
                                            << "152415787532386691205623.99025" << "" << false;
        // The złoty value would fit a signed 64-bit integer, but a hundred times it, about 9.99e18
        // grosze, is past the maximum of about 9.22e18.
        QTest::newRow("eight and nine nines") << QVariant(99999999) << QVariant(999999999) << "99999998900000001"
                                              << "" << false;
        // Past what is held exactly at all.
        QTest::newRow("huge real") << QVariant(1e300) << QVariant(1) << "inf" << "" << false;
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << QVariant(1) << "inf"
                                  << "" << false;
        // Each factor is held exactly on its own; the product, 1e40, has 41 digits.
        QTest::newRow("product past 38 digits") << QVariant(1e20) << QVariant(1e20) << "inf" << "" << false;
        QTest::newRow("text of 40 digits") << QVariant(QStringLiteral("1234567890123456789012345678901234567890"))
                                           << QVariant(1) << "inf" << "" << false;
        // Tiny numbers are none.
        QTest::newRow("tiny") << QVariant(1e-300) << QVariant(5) << "0" << "0,00" << true;
        QTest::newRow("long tiny text") << QVariant(QStringLiteral("0.123456789012345678901234567890e-40"))
                                        << QVariant(5) << "0" << "0,00" << true;
        // The digits 555 lie past the last place kept and are more than half a unit of it, so they
        // round up to one unit there.
        QTest::newRow("rounded past the kept places") << QVariant(QStringLiteral("0.000000000000000000000000555"))
                                                      << QVariant(1) << "0.000000000000000000000001" << "0,00" << true;
    }

    void products()
    {
        QFETCH(QVariant, count);
        QFETCH(QVariant, price);
        QFETCH(QString, exact);
        QFETCH(QString, amount);
        QFETCH(bool, withinBound);
        const Decimal product = Decimal::fromVariant(count) * Decimal::fromVariant(price);
        QCOMPARE(product.toString(), exact);
        QCOMPARE(product.outOfRange(), exact == QLatin1String("inf"));
        QCOMPARE(product.fitsGrosze(std::numeric_limits<qint64>::max()), !amount.isEmpty());
        // The amount's text is asked for only where the grosze fit 64 bits; the other rows leave
        // the column empty.
        if (!amount.isEmpty())
            QCOMPARE(product.amountText(), amount);
        QCOMPARE(product.fitsGrosze(InvoiceAmounts::Largest), withinBound);
        // An item of that quantity and price is exact when its amounts are within the bound.
        QCOMPARE(InvoiceAmounts::item(count, price, QStringLiteral("zw")).exact, withinBound);
    }

    void sums_data()
    {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("sum");
        // Ten tenths give exactly 1, where adding the double 0.1 ten times gives
        // 0.9999999999999999.
        QTest::newRow("tenths") << QStringList(10, QStringLiteral("0.1")) << "1";
        QTest::newRow("correction to zero") << QStringList{ "999999999999.99", "-999999999999.99" } << "0";
        QTest::newRow("long places") << QStringList{ "0.000000000000000000001", "1e15" }
                                     << "1000000000000000.000000000000000000001";
        // The whole part grows to 30 digits, which fits; the ten decimals of the last term would
        // make it 40.
        QTest::newRow("past 38 digits") << QStringList{ "99999999999999999999999999999", "1e20", "1e20",
                                                        "0.0000000001" }
                                        << "inf";
        // The opposite term does not bring the sum back to 0: a total once out of range stays
        // there.
        QTest::newRow("out of range stays so") << QStringList{ "1e300", "-1e300" } << "inf";
    }

    void sums()
    {
        QFETCH(QStringList, terms);
        QFETCH(QString, sum);
        Decimal total;
        for (const QString &term : terms)
            total = total + Decimal::fromVariant(term);
        QCOMPARE(total.toString(), sum);
    }

    // The tax of an item, and its gross, are within the bound or refused.
    void itemAmounts()
    {
        // Tax is 813008130081.29 * 0.23 = 186991869918.6967, rounded to ,70; net and tax then add
        // up to exactly the largest gross allowed.
        const InvoiceAmounts::Item largest = InvoiceAmounts::item(1, 813008130081.29, QStringLiteral("23"));
        QVERIFY(largest.exact);
        QCOMPARE(largest.net.amountText(), QStringLiteral("813008130081,29"));
        QCOMPARE(largest.tax.amountText(), QStringLiteral("186991869918,70"));
        QCOMPARE(largest.gross.amountText(), QStringLiteral("999999999999,99"));
        // One grosz more of net leaves the tax at ,70 and lifts the gross to 1000000000000,00: the
        // net alone is within the bound, yet the item is refused.
        QVERIFY(!InvoiceAmounts::item(1, 813008130081.30, QStringLiteral("23")).exact);

        // Each item is within the bound by itself; their sum of 1200000000000 is not, so the bound
        // holds for totals too.
        InvoiceAmounts twoHalves;
        twoHalves.add(1, 600000000000.0, QStringLiteral("zw"));
        QVERIFY(twoHalves.exact());
        twoHalves.add(1, 600000000000.0, QStringLiteral("zw"));
        QVERIFY(!twoHalves.exact());
        // Once the totals are refused the net reads 0, not the sum of the items accepted before.
        QCOMPARE(twoHalves.net(), qint64(0));
    }
};

VESTRANO_TEST_MAIN(tst_Decimal)
#include "tst_decimal.moc"
