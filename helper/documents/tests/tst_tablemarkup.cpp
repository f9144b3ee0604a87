#include "TableMarkup.h"

#include "TestMain.h"

#include <QDate>

class tst_TableMarkup : public QObject
{
    Q_OBJECT

private slots:
    void plainRow_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("row");

        QTest::newRow("no value") << QVariantList() << "<tr></tr>";
        QTest::newRow("null value") << QVariantList{QVariant(), QStringLiteral("a")}
                                    << "<tr><td><p></p></td><td><p>a</p></td></tr>";
        QTest::newRow("five values")
                << QVariantList{QStringLiteral("Pozwolenie"), QStringLiteral("A/1\nB/2"),
                                QStringLiteral("2020-01-01"), QVariant(),
                                QStringLiteral("Starosta")}
                << "<tr><td><p>Pozwolenie</p></td><td><p>A/1\nB/2</p></td><td><p>2020-01-01</p></td>"
                   "<td><p></p></td><td><p>Starosta</p></td></tr>";
        QTest::newRow("eight values, numbers and dates as Document::v writes them")
                << QVariantList{QStringLiteral("01 01 01"),
                                QStringLiteral("Odpad"),
                                7,
                                1.5,
                                QDate(2023, 2, 1),
                                QString(),
                                QStringLiteral(""),
                                qlonglong(12)}
                << "<tr><td><p>01 01 01</p></td><td><p>Odpad</p></td><td><p>7</p></td>"
                   "<td><p>1,50</p></td><td><p>01-02-2023</p></td><td><p></p></td><td><p></p></td>"
                   "<td><p>12</p></td></tr>";
        QTest::newRow("markup characters escaped, percent kept")
                << QVariantList{QStringLiteral("A<B>&C"), QStringLiteral("50 % %1 %2")}
                << "<tr><td><p>A&lt;B&gt;&C</p></td><td><p>50 % %1 %2</p></td></tr>";
        // Text that spells an entity prints as typed: escape once, and only once.
        QTest::newRow("typed entity")
                << QVariantList{QStringLiteral("A&lt;B")} << "<tr><td><p>A&amp;lt;B</p></td></tr>";
    }

    void plainRow()
    {
        QFETCH(QVariantList, values);
        QFETCH(QString, row);
        QCOMPARE(TableMarkup::plainRow(values), row);
    }

    void openAndClose()
    {
        QCOMPARE(TableMarkup::tableOpen(), QStringLiteral("<table>"));
        QCOMPARE(TableMarkup::tableClose(), QStringLiteral("</table>"));
    }

    void headRows_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("marked");
        QTest::newRow("table and two rows")
                << "<table><tr><td><p>a</p></td></tr><tr border=\"1\"><td rowspan=\"2\"><p>b</p></td></tr>"
                << "<table><tr header=\"1\"><td><p>a</p></td></tr><tr header=\"1\" border=\"1\">"
                   "<td rowspan=\"2\"><p>b</p></td></tr>";
        // The rows of a table inside a cell are the cell's, not the head's.
        QTest::newRow("table in a cell")
                << "<tr><td><table><tr><td><p>x</p></td></tr></table></td></tr>"
                << "<tr header=\"1\"><td><table><tr><td><p>x</p></td></tr></table></td></tr>";
        QTest::newRow("marked already") << "<tr header=\"1\"><td></td></tr>" << "<tr header=\"1\"><td></td></tr>";
        // A text of a cell is no row.
        QTest::newRow("text") << "<tr><td><p>&lt;tr&gt; <trace></p></td></tr>"
                              << "<tr header=\"1\"><td><p>&lt;tr&gt; <trace></p></td></tr>";
        QTest::newRow("none") << "" << "";
    }

    void headRows()
    {
        QFETCH(QString, rows);
        QFETCH(QString, marked);
        QCOMPARE(TableMarkup::headRows(rows), marked);
    }
};

VESTRANO_TEST_MAIN(tst_TableMarkup)
#include "tst_tablemarkup.moc"
