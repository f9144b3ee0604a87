/*
 * Feeds dates to the range functions of Document and compares what comes back. The first table
 * pairs a fixed today with one of five functions, given as a pointer, and a from/to pair that the
 * function changes in place through its references. The second table asks Document::onlyYear which
 * single year a range covers. Qt Test runs a slot ending in _data before the slot it is named
 * after, so the columns added there must match the QFETCH lines by name and type.
 */
#include "Document.h"

#include "FixedToday.h"
#include "TestMain.h"

namespace {

using Period = void (*)(QDate &, QDate &);

// A default-constructed QDate is null and invalid; here it stands for a date that was not given.
const QDate None;

QDate date(int year, int month, int day)
{
    return QDate(year, month, day);
}

} // namespace

// QTest columns keep their values by metatype, so the function pointer type is declared as one
// before addColumn<Period> and QFETCH use it. The macro belongs at global scope, outside the
// namespace above.
Q_DECLARE_METATYPE(Period)

class tst_DocumentPeriods : public QObject
{
    Q_OBJECT

private slots:
    void periods_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<Period>("period");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QDate>("expectedFrom");
        QTest::addColumn<QDate>("expectedTo");

        // The 31st is chosen because the month before is shorter: there is no 31 February to step
        // back to, and the range must still end on the 28th.
        const QDate march31 = date(2025, 3, 31);
        // The typed constants give the pointers the exact type of the "period" column, which QTest
        // checks for each value streamed into a row.
        const Period lastMonth = &Document::dateLastMonth;
        const Period lastYear = &Document::dateLastYear;
        const Period year = &Document::dateYear;
        const Period month = &Document::dateMonth;
        const Period today = &Document::dateToday;

        // The given start, 5 May 2020, is replaced: last month takes no notice of it.
        QTest::newRow("last month: February") << march31 << lastMonth << date(2020, 5, 5) << None
                                              << date(2025, 2, 1) << date(2025, 2, 28);
        QTest::newRow("last month: leap February") << date(2024, 3, 31) << lastMonth << None << None
                                                   << date(2024, 2, 1) << date(2024, 2, 29);
        // January steps back over the year's end, to December 2024.
        QTest::newRow("last month in January") << date(2025, 1, 15) << lastMonth << None << None
                                               << date(2024, 12, 1) << date(2024, 12, 31);

        // One missing date is enough to have both replaced by 1 January and 31 December of the
        // year before today's. With both given nothing changes, not even a start later than the
        // end.
        QTest::newRow("last year: no dates") << march31 << lastYear << None << None
                                             << date(2024, 1, 1) << date(2024, 12, 31);
        QTest::newRow("last year: only the start replaced too")
                << march31 << lastYear << date(2023, 6, 1) << None
                << date(2024, 1, 1) << date(2024, 12, 31);
        QTest::newRow("last year: only the end replaced too")
                << march31 << lastYear << None << date(2023, 6, 1)
                << date(2024, 1, 1) << date(2024, 12, 31);
        QTest::newRow("last year: both given, left unordered")
                << march31 << lastYear << date(2023, 5, 10) << date(2023, 3, 1)
                << date(2023, 5, 10) << date(2023, 3, 1);

        // Unlike last year, this function swaps two given dates that are in the wrong order.
        QTest::newRow("year: both given, ordered") << march31 << year << date(2024, 5, 10)
                                                   << date(2024, 3, 1) << date(2024, 3, 1)
                                                   << date(2024, 5, 10);
        QTest::newRow("year: no dates") << march31 << year << None << None
                                        << date(2025, 1, 1) << march31;
        // The swap is for two given dates only: the missing end becomes today, 31 March, and stays
        // before the start of 1 December.
        QTest::newRow("year: a start after today stays unordered")
                << march31 << year << date(2025, 12, 1) << None << date(2025, 12, 1) << march31;
        // The missing start comes from today's year, 2025, and not from the year of the given end.
        QTest::newRow("year: only the end") << march31 << year << None << date(2024, 7, 1)
                                            << date(2025, 1, 1) << date(2024, 7, 1);

        QTest::newRow("month: no dates") << march31 << month << None << None
                                         << date(2025, 3, 1) << march31;
        // The month's first day is the start when both dates are missing. With an end given, the
        // start is 1 January instead.
        QTest::newRow("month: only the end starts the year")
                << march31 << month << None << date(2025, 3, 20)
                << date(2025, 1, 1) << date(2025, 3, 20);
        QTest::newRow("month: only the start") << march31 << month << date(2025, 3, 10) << None
                                               << date(2025, 3, 10) << march31;
        QTest::newRow("month: both given, ordered") << march31 << month << date(2025, 3, 20)
                                                    << date(2025, 3, 2) << date(2025, 3, 2)
                                                    << date(2025, 3, 20);

        QTest::newRow("today, whatever was given") << march31 << today << date(2020, 1, 1)
                                                   << date(2021, 1, 1) << march31 << march31;
    }

    void periods()
    {
        QFETCH(QDate, today);
        QFETCH(Period, period);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QDate, expectedFrom);
        QFETCH(QDate, expectedTo);

        // Must stand before the call and live through it, since the period functions take no today
        // of their own. The dates fetched above are local copies, so the call can change them
        // freely.
        FixedToday fixed(today);
        period(from, to);
        QCOMPARE(from, expectedFrom);
        QCOMPARE(to, expectedTo);
    }

    void onlyYear_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("year");

        QTest::newRow("a whole year") << date(2019, 1, 1) << date(2019, 12, 31) << 2019;
        QTest::newRow("a whole leap year") << date(2020, 1, 1) << date(2020, 12, 31) << 2020;
        // 0 means that the range is not exactly one calendar year, whether it is a day short, too
        // long or has no dates.
        QTest::newRow("one day short") << date(2019, 1, 1) << date(2019, 12, 30) << 0;
        QTest::newRow("starting a day late") << date(2019, 1, 2) << date(2019, 12, 31) << 0;
        QTest::newRow("two years") << date(2019, 1, 1) << date(2020, 12, 31) << 0;
        QTest::newRow("no dates") << None << None << 0;
    }

    void onlyYear()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, year);
        QCOMPARE(Document::onlyYear(from, to), year);
    }
};

VESTRANO_TEST_MAIN(tst_DocumentPeriods)
#include "tst_documentperiods.moc"
