#include "Decimal.h"
#include "Document.h"

#include "DecimalTexts.h"
#include "TestMain.h"

#include <QRandomGenerator>
#include <QTest>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The largest amount an invoice takes, in grosze.
constexpr qint64 InvoiceLargest = 99'999'999'999'999;

} // namespace

// Exact decimal arithmetic on large, long and negative values: exact where
// it can be, out of range (never wrapped round) where not; a figure printed
// rounded half away from zero from the decimal the user typed.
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
        QTest::addColumn<bool>("withinBound");

        QTest::newRow("small") << QVariant(2.5) << QVariant(4.019) << "10.0475" << "10,05" << true;
        QTest::newRow("negative half grosz") << QVariant(-1) << QVariant(0.005) << "-0.005" << "-0,01" << true;
        QTest::newRow("largest amount") << QVariant(1) << QVariant(999999999999.99) << "999999999999.99"
                                        << "999999999999,99" << true;
        QTest::newRow("largest correction") << QVariant(-1) << QVariant(999999999999.99) << "-999999999999.99"
                                            << "-999999999999,99" << true;
        QTest::newRow("one grosz past") << QVariant(1) << QVariant(1000000000000.0) << "1000000000000"
                                        << "1000000000000,00" << false;
        QTest::newRow("long quantity and price") << QVariant(123456.789) << QVariant(1234567.89)
                                                 << "152415787501.90521" << "152415787501,91" << true;
        QTest::newRow("long text values") << QVariant(QStringLiteral("0.333333333333333333"))
                                          << QVariant(QStringLiteral("3"))
                                          << "0.999999999999999999" << "1,00" << true;
        // Past 64 bits of grosze: the product is exact, its grosze are not printed.
        QTest::newRow("issue of 15 digits") << QVariant(123456789012.345) << QVariant(1234567890123.45)
                                            << "152415787532386691205623.99025" << "" << false;
        QTest::newRow("eight and nine nines") << QVariant(99999999) << QVariant(999999999) << "99999998900000001"
                                              << "" << false;
        // Past what is held exactly at all.
        QTest::newRow("huge real") << QVariant(1e300) << QVariant(1) << "inf" << "" << false;
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << QVariant(1) << "inf"
                                  << "" << false;
        QTest::newRow("product past 38 digits") << QVariant(1e20) << QVariant(1e20) << "inf" << "" << false;
        QTest::newRow("text of 40 digits") << QVariant(QStringLiteral("1234567890123456789012345678901234567890"))
                                           << QVariant(1) << "inf" << "" << false;
        // Tiny numbers are none.
        QTest::newRow("tiny") << QVariant(1e-300) << QVariant(5) << "0" << "0,00" << true;
        QTest::newRow("long tiny text") << QVariant(QStringLiteral("0.123456789012345678901234567890e-40"))
                                        << QVariant(5) << "0" << "0,00" << true;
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
        if (!amount.isEmpty())
            QCOMPARE(product.amountText(), amount);
        QCOMPARE(product.fitsGrosze(InvoiceLargest), withinBound);
    }

    void sums_data()
    {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("sum");
        QTest::newRow("tenths") << QStringList(10, QStringLiteral("0.1")) << "1";
        QTest::newRow("correction to zero") << QStringList{ "999999999999.99", "-999999999999.99" } << "0";
        QTest::newRow("long places") << QStringList{ "0.000000000000000000001", "1e15" }
                                     << "1000000000000000.000000000000000000001";
        QTest::newRow("past 38 digits") << QStringList{ "99999999999999999999999999999", "1e20", "1e20",
                                                        "0.0000000001" }
                                        << "inf";
        QTest::newRow("out of range stays so") << QStringList{ "1e300", "-1e300" } << "inf";
        QTest::newRow("written with an exponent") << QStringList{ "1.5e+2", "25E-1" } << "152.5";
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

    void printedFigures_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // The real of the typed decimal lies just under it, or just over:
        // the decimal decides, half away from zero.
        QTest::newRow("299.2335 lies under") << QVariant(299.2335) << 3 << "299,234";
        QTest::newRow("447.4475 lies under") << QVariant(447.4475) << 3 << "447,448";
        QTest::newRow("224.4605 lies under") << QVariant(224.4605) << 3 << "224,461";
        QTest::newRow("1.005") << QVariant(1.005) << 2 << "1,01";
        QTest::newRow("2.675") << QVariant(2.675) << 2 << "2,68";
        QTest::newRow("0.015") << QVariant(0.015) << 2 << "0,02";
        QTest::newRow("893.505") << QVariant(893.505) << 2 << "893,51";
        QTest::newRow("0.005 lies over") << QVariant(0.005) << 2 << "0,01";
        QTest::newRow("1234.565 lies over") << QVariant(1234.565) << 2 << "1234,57";
        QTest::newRow("negative half") << QVariant(-2.675) << 2 << "-2,68";
        QTest::newRow("negative to zero") << QVariant(-0.0004) << 3 << "0,000";
        QTest::newRow("largest value") << QVariant(999999999.9999) << 3 << "1000000000,000";
        QTest::newRow("largest value kept") << QVariant(999999999.9999) << 4 << "999999999,9999";
        QTest::newRow("whole") << QVariant(7) << 0 << "7";
        QTest::newRow("half to a whole") << QVariant(2.5) << 0 << "3";
        QTest::newRow("64-bit integer") << QVariant(qlonglong(1234567)) << 2 << "1234567,00";
        QTest::newRow("stored as text") << QVariant(QStringLiteral("10.005")) << 2 << "10,01";
        QTest::newRow("a decimal in a variant") << Decimal::fromVariant(QStringLiteral("3.0005")).variant() << 3
                                                << "3,001";
        QTest::newRow("out of range") << QVariant(1e300) << 2 << "–";
    }

    // A stored figure prints as the decimal the user typed, rounded half
    // away from zero; the value texts print so too.
    void printedFigures()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(Decimal::fromVariant(stored).text(decimals), text);
        QCOMPARE(Decimal::fromVariant(stored).rounded(decimals).text(decimals), text);
        if (decimals == 2 && stored.typeId() == QMetaType::Double)
            QCOMPARE(Document::valueText(stored), text);
        // A printed figure reads back as it printed (a card's sum adds its rows so).
        if (!Decimal::fromVariant(stored).outOfRange())
            QCOMPARE(Decimal::fromText(text), Decimal::fromVariant(stored).rounded(decimals));
    }

    void quotients_data()
    {
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("quotient");
        QTest::newRow("thirds") << "1" << "3" << 2 << "0.33";
        QTest::newRow("two thirds up") << "2" << "3" << 2 << "0.67";
        QTest::newRow("exact half up") << "1" << "8" << 2 << "0.13";
        QTest::newRow("negative half away") << "-1" << "8" << 2 << "-0.13";
        QTest::newRow("negative divisor") << "1" << "-8" << 2 << "-0.13";
        QTest::newRow("per cent of masses") << "2086.07" << "0.01" << 2 << "208607";
        QTest::newRow("decimals of both") << "1.5" << "0.25" << 0 << "6";
        QTest::newRow("by zero") << "1" << "0" << 2 << "inf";
        QTest::newRow("fewer than none") << "10" << "4" << -1 << "3";
    }

    void quotients()
    {
        QFETCH(QString, dividend);
        QFETCH(QString, divisor);
        QFETCH(int, decimals);
        QFETCH(QString, quotient);
        QCOMPARE(Decimal::fromVariant(dividend).dividedBy(Decimal::fromVariant(divisor), decimals).toString(),
                 quotient);
    }

    void comparisons()
    {
        const Decimal a = Decimal::fromVariant(0.1) + Decimal::fromVariant(0.2);
        QVERIFY(a == Decimal::fromVariant(0.3));
        QVERIFY(!(a < Decimal::fromVariant(0.3)));
        QVERIFY(Decimal::fromVariant(-1) < Decimal::fromVariant(0.001));
        QCOMPARE((Decimal::fromVariant(5) - Decimal::fromVariant(7.25)).toString(), QStringLiteral("-2.25"));
        QCOMPARE((-Decimal::fromVariant(2)).sign(), -1);
        QCOMPARE(Decimal().sign(), 0);
    }

    // The real nearest a decimal, as the C++ library reads its text, for
    // figures of 0 to 9 decimals and of up to 19 digits (past what a real's
    // mantissa and a power of ten's hold exactly too); a real read by its
    // shortest text comes back as itself.
    void nearestReal()
    {
        QRandomGenerator random(113);
        int compared = 0;
        for (int i = 0; i < 20000; ++i) {
            const int digits = 1 + int(random.bounded(19));
            QByteArray text = random.bounded(4) == 0 ? QByteArrayLiteral("-") : QByteArray();
            for (int digit = 0; digit < digits; ++digit)
                text += char('0' + random.bounded(10));
            const int decimals = int(random.bounded(10));
            if (decimals > 0 && decimals < digits)
                text.insert(text.size() - decimals, '.');
            const Decimal decimal = Decimal::fromVariant(QString::fromLatin1(text));
            // Read as the C locale has it, whatever the user's: the point
            // is no decimal separator in Polish.
            double read = 0;
            std::from_chars(text.constData(), text.constData() + text.size(), read);
            QVERIFY2(decimal.toDouble() == read, text.constData());
            const double real = std::ldexp(random.generateDouble() - 0.5, int(random.bounded(100)) - 30);
            QCOMPARE(Decimal::fromDouble(real).toDouble(), real);
            ++compared;
        }
        QCOMPARE(compared, 20000);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("conversion");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<int>("wholeDigits");
        QTest::addColumn<int>("decimals");
        // Masses of the packaging registers, kept in kilograms and printed in megagrams.
        QTest::newRow("kilograms in megagrams") << "thousandth" << -3 << 9 << 4;
        // An invoice's amounts, kept in grosze and written in złoty (in words too).
        QTest::newRow("grosze in złoty") << "grosze" << -2 << 14 << 0;
        // A rate of tax or a level, typed in per cent, reckoned as a fraction.
        QTest::newRow("per cent as a fraction") << "percent" << -2 << 3 << 4;
    }

    // Each conversion between what is stored and what is printed, of a
    // seeded 100,000 values (half of them ties) as stored reals: the
    // figure is the stored text shifted by its places, read with the
    // tests' own decimal texts, and the real nearest it reads back as that text.
    void conversions()
    {
        QFETCH(QString, conversion);
        QFETCH(int, exponent);
        QFETCH(int, wholeDigits);
        QFETCH(int, decimals);
        QStringList wrong;
        int count = 0;
        for (const QString &typed : DecimalTexts::seeded(123, 100000, wholeDigits, decimals)) {
            const double stored = QString(typed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            Decimal converted;
            if (conversion == QLatin1String("grosze"))
                converted = Decimal::fromGrosze(qint64(stored));
            else if (conversion == QLatin1String("percent"))
                converted = Decimal::fromDouble(stored).percent();
            else
                converted = Decimal::fromDouble(stored).timesTenTo(exponent);
            const QString expected = DecimalTexts::shifted(typed, exponent);
            ++count;
            if (DecimalTexts::plain(converted.toString()) != expected
                || DecimalTexts::shortest(converted.toDouble()) != expected) {
                if (wrong.size() < 10)
                    wrong.append(QStringLiteral("%1: %2, read back %3").arg(typed, converted.toString(),
                                                                            DecimalTexts::shortest(converted.toDouble())));
            }
        }
        QCOMPARE(count, 100000);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void timesTenTo_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("result");
        QTest::newRow("a thousandth") << "2.05" << -3 << "0.00205";
        QTest::newRow("a thousandfold") << "0.00205" << 3 << "2.05";
        QTest::newRow("past the point") << "12.5" << 3 << "12500";
        QTest::newRow("negative") << "-999999.999" << -3 << "-999.999999";
        QTest::newRow("none") << "7" << 0 << "7";
        QTest::newRow("too large") << "99999999999999999999" << 30 << "inf";
    }

    void timesTenTo()
    {
        QFETCH(QString, value);
        QFETCH(int, exponent);
        QFETCH(QString, result);
        const Decimal shifted = Decimal::fromVariant(value).timesTenTo(exponent);
        QCOMPARE(shifted.outOfRange() ? QStringLiteral("inf") : shifted.toString(), result);
    }

    // A number at the edges of what is held: rounded to fewer than no
    // decimals, the one 128-bit mantissa without a negative, amounts past
    // the grosze 64 bits hold (printed in full, or "–" where their grosze
    // are past 128 bits). Each prints as text() prints it, negates and
    // rounds without wrapping round.
    void edges_data()
    {
        QTest::addColumn<Decimal>("number");
        // The number rounded to no decimals and to -2 (as to none).
        QTest::addColumn<QString>("whole");
        // amountText(), the same as text(2).
        QTest::addColumn<QString>("amount");
        // The negated number's full text, or "inf".
        QTest::addColumn<QString>("negated");

        QTest::newRow("rounded below zero decimals")
            << Decimal::fromText(QStringLiteral("1234,567")) << "1235" << "1234,57" << "-1234.567";
        QTest::newRow("negative half rounded below zero decimals")
            << Decimal::fromText(QStringLiteral("-2,5")) << "-3" << "-2,50" << "2.5";
        const Decimal smallest = Decimal::fromInteger(std::numeric_limits<qint64>::min());
        // -2^127: its negative is past 128 bits.
        QTest::newRow("no negative in 128 bits")
            << smallest * Decimal::fromText(QStringLiteral("18446744073709551616")) << "inf" << "–" << "inf";
        QTest::newRow("just inside 128 bits")
            << smallest * Decimal::fromText(QStringLiteral("18446744073709551615"))
            << "-170141183460469231722463931679029329920" << "–" << "170141183460469231722463931679029329920";
        QTest::newRow("amount of 20 digits")
            << Decimal::fromText(QStringLiteral("12345678901234567890,505")) << "12345678901234567891"
            << "12345678901234567890,51" << "-12345678901234567890.505";
        QTest::newRow("out of range") << Decimal::fromDouble(1e300) << "inf" << "–" << "inf";
    }

    void edges()
    {
        QFETCH(Decimal, number);
        QFETCH(QString, whole);
        QFETCH(QString, amount);
        QFETCH(QString, negated);
        const auto full = [](const Decimal &value) {
            return value.outOfRange() ? QStringLiteral("inf") : value.toString();
        };
        QCOMPARE(full(number.rounded(0)), whole);
        QCOMPARE(full(number.rounded(-2)), whole);
        QCOMPARE(number.rounded(-2).decimals(), 0);
        QCOMPARE(number.amountText(), amount);
        QCOMPARE(number.amountText(), number.text(2));
        QCOMPARE(full(-number), negated);
        QCOMPARE(full(Decimal() - number), negated);
        if (!number.outOfRange())
            QCOMPARE(-(-number), number);
    }
};

VESTRANO_TEST_MAIN(tst_Decimal)
#include "tst_decimal.moc"
