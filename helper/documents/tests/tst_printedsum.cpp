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
        QTest::newRow("corrections") << 2 << QVariantList{ 10.25, -3.333, -0.014 } << "6,91";
        QTest::newRow("masses of three decimals") << 3 << QVariantList{ 1.0004, 1.0004, 1.0004 } << "3,000";
        QTest::newRow("long masses") << 3 << QVariantList{ 123456789012.375, 123456789012.375 }
                                     << "246913578024,750";
        QTest::newRow("null and text") << 2 << QVariantList{ QVariant(), QVariant("abc"), 1.5 } << "1,50";
        QTest::newRow("none") << 4 << QVariantList{} << "0,0000";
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
            const double printed = sum.add(figure);
            QCOMPARE(QString::number(printed, 'f', decimals),
                     QString::number(figure.toDouble(), 'f', decimals));
        }
        QCOMPARE(QString::number(sum.value(), 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(',')), total);
        if (decimals == 2)
            QCOMPARE(Document::valueText(sum.value()), total);
    }
};

VESTRANO_TEST_MAIN(tst_PrintedSum)
#include "tst_printedsum.moc"
