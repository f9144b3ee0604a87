/*
 * Checks that PrintedSum totals figures as they are rounded for print, so that a printed column
 * adds up to the total below it. Qt Test runs the test slot once for each row its _data slot adds,
 * with the decimals, the figures and the expected text. The figures go through add one by one, and
 * the total is read after the last.
 */
#include "Document.h"
#include "PrintedSum.h"

#include "TestMain.h"

class tst_PrintedSum : public QObject
{
    Q_OBJECT

private slots:
    void sumOfPrintedFigures_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QVariantList>("figures");
        QTest::addColumn<QString>("total");
        // 0,333 three times prints 0,33 three times: 0,99, not 1,00.
        QTest::newRow("thirds") << 2 << QVariantList{ 0.333, 0.333, 0.333 } << "0,99";
        QTest::newRow("each rounded up as printed") << 2 << QVariantList{ 0.126, 0.126 } << "0,26";
        QTest::newRow("tenths") << 2 << QVariantList{ 0.1, 0.2, 0.3, 0.4 } << "1,00";
        // Prints 10,25, -3,33 and -0,01, which make 6,91; the unrounded sum 6,903 would print
        // 6,90.
        QTest::newRow("corrections") << 2 << QVariantList{ 10.25, -3.333, -0.014 } << "6,91";
        QTest::newRow("masses of three decimals") << 3 << QVariantList{ 1.0004, 1.0004, 1.0004 } << "3,000";
        QTest::newRow("long masses") << 3 << QVariantList{ 123456789012.375, 123456789012.375 }
                                     << "246913578024,750";
        // A null and a text that is no number add nothing to the total.
        QTest::newRow("null and text") << 2 << QVariantList{ QVariant(), QVariant("abc"), 1.5 } << "1,50";
        QTest::newRow("none") << 4 << QVariantList{} << "0,0000";
        // Each figure as the decimal typed rounds, half away from zero,
        // whatever side of it its real lies.
        QTest::newRow("reals under the half") << 2 << QVariantList{ 1.005, 2.675, 0.015 } << "3,71";
        QTest::newRow("masses under the half") << 3 << QVariantList{ 299.2335, 447.4475, -224.4605 } << "522,221";
        QTest::newRow("negative halves") << 2 << QVariantList{ -0.005, -0.015 } << "-0,03";
    }

    // The total is the sum of the figures as they print, whatever their
    // unprinted digits.
    void sumOfPrintedFigures()
    {
        QFETCH(int, decimals);
        QFETCH(QVariantList, figures);
        QFETCH(QString, total);
        PrintedSum sum(decimals);
        for (const QVariant &figure : figures) {
            // add gives back the figure as counted, so its rounding is checked apart from the
            // total.
            const Decimal printed = sum.add(figure);
            QCOMPARE(printed.text(decimals), Decimal::fromVariant(figure).text(decimals));
        }
        QCOMPARE(sum.value().text(decimals), total);
        // Document::valueText writes such totals with two decimals, so the other rows cannot be
        // compared with it.
        if (decimals == 2)
            QCOMPARE(Document::valueText(sum.value().variant()), total);
    }
};

VESTRANO_TEST_MAIN(tst_PrintedSum)
#include "tst_printedsum.moc"
