/*
 * Checks the WHERE text and bound values that ListFilter::where builds from a Search; neither test
 * runs the SQL. The first is table driven: each row gives the typed text, the chosen column, the
 * fixed condition and two flags, with the clause and number of values expected back. The second
 * takes a search whose only column is numeric. Clauses in the first are compared whole, so
 * brackets, spacing and the order of conditions all count.
 */
#include "Filter.h"
#include "ListFilter.h"

#include "TestMain.h"

#include <QTest>

Q_DECLARE_METATYPE(QVariantList)

class tst_ListFilter : public QObject
{
    Q_OBJECT

private slots:
    // The WHERE of a list of owners (name, nip, a related region's name,
    // a numeric mass) for what the search box holds; every typed text a
    // bound value.
    void whereOfTheSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QString>("where");
        // Matches the number of ? marks in the expected clause, since each placeholder needs its
        // own value even when the text is the same.
        QTest::addColumn<int>("bound");
        QTest::newRow("nothing typed: the fixed condition") << QString() << QString() << "owner_id=3" << false
                                                            << false << "owner_id=3" << 0;
        QTest::newRow("nothing typed, nothing fixed") << QString() << QString() << QString() << false << false
                                                      << QString() << 0;
        // "kow" is no number, so mass drops out and three of the four columns are searched.
        QTest::newRow("letters skip the numbers")
                << "kow" << QString() << QString() << false << false
                << "(name LIKE ? OR nip LIKE ? OR relTblAl_3.name LIKE ?)" << 3;
        QTest::newRow("a number searches them too")
                << "12" << QString() << QString() << false << false
                << "(name LIKE ? OR nip LIKE ? OR relTblAl_3.name LIKE ? OR mass LIKE ?)" << 4;
        QTest::newRow("one column chosen, fixed condition after")
                << "kow" << "nip" << "owner_id=3" << false << false << "(nip LIKE ?) AND owner_id=3" << 1;
        // relTblAl_3.name already carries its table's name and gets no second prefix.
        QTest::newRow("joined: plain columns named with the table")
                << "kow" << QString() << QString() << true << false
                << "(owners.name LIKE ? OR owners.nip LIKE ? OR relTblAl_3.name LIKE ?)" << 3;
        // The chosen column is not among the search's columns here, yet the clause still uses it;
        // bare, this SQL keyword would not parse as a column name.
        QTest::newRow("the column order quoted")
                << "kow" << "order" << QString() << false << false << "(`order` LIKE ?)" << 1;
        // With no text and no fixed condition before it, the filter must stand without a leading
        // AND.
        QTest::newRow("advanced filter alone")
                << QString() << QString() << QString() << false << true
                << "owners.id in (SELECT id FROM t__advanced_filter)" << 0;
        QTest::newRow("advanced filter after the search")
                << "kow" << "nip" << QString() << false << true
                << "(nip LIKE ?) AND owners.id in (SELECT id FROM t__advanced_filter)" << 1;
        // An apostrophe or a comment reaches the database bound.
        QTest::newRow("a quote typed") << "O'Brien --" << "name" << QString() << false << false
                                       << "(name LIKE ?)" << 1;
    }

    void whereOfTheSearch()
    {
        QFETCH(QString, text);
        QFETCH(QString, column);
        QFETCH(QString, base);
        QFETCH(bool, joined);
        QFETCH(bool, advanced);
        QFETCH(QString, where);
        QFETCH(int, bound);
        ListFilter::Search search;
        search.table = QStringLiteral("owners");
        search.base = base;
        search.text = text;
        search.column = column;
        search.type = Filter::Begin;
        search.columns = {{QStringLiteral("name"), QStringLiteral("Nazwa")},
                          {QStringLiteral("nip"), QStringLiteral("NIP")},
                          {QStringLiteral("relTblAl_3.name"), QStringLiteral("Region")},
                          {QStringLiteral("mass"), QStringLiteral("Masa")}};
        search.numeric = {QStringLiteral("mass")};
        search.joined = joined;
        search.advanced = advanced;
        // Starts with a stale entry so that the size check shows the list is replaced, not
        // appended to: with nothing typed, 1 must become 0.
        QVariantList values{QStringLiteral("left over")};
        QCOMPARE(ListFilter::where(search, &values), where);
        QCOMPARE(values.size(), bound);
        // Where no value is bound the loop has nothing to check, and the size comparison above
        // carries the case.
        for (const QVariant &value : std::as_const(values))
            QCOMPARE(value, QVariant(Filter::pattern(Filter::Begin, text)));
    }

    // Where every searched column is a number, a text with letters still
    // searches them: the search is never empty.
    void onlyNumbersStillSearched()
    {
        ListFilter::Search search;
        search.table = QStringLiteral("masses");
        search.text = QStringLiteral("abc");
        search.type = Filter::Exactly;
        search.columns = {{QStringLiteral("mass"), QString()}};
        search.numeric = {QStringLiteral("mass")};
        QVariantList values;
        // Leaving out numeric columns for "abc" would leave no condition at all, and a list
        // without one shows every row.
        const QString where = ListFilter::where(search, &values);
        QVERIFY(where.startsWith(QLatin1String("(")));
        QVERIFY(where.contains(QLatin1String("mass")));
        // Compared with what Filter itself gives, so the test does not fix how many values an
        // exact match binds.
        QCOMPARE(values, Filter::values(Filter::Exactly, search.text));
    }
};

VESTRANO_TEST_MAIN(tst_ListFilter)
#include "tst_listfilter.moc"
