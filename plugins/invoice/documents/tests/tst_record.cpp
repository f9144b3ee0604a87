/*
 * Checks the page Record makes from the invoice database by turning its markup back into table
 * rows and comparing these with written-out expectations. The tests of content go through page(),
 * which prepares the document for a period and returns the markup of its single page. From that,
 * registerTable() picks the register, and CellForms or invoiceRows() reduce its cells to short
 * strings. The expected numbers, sums and lists rest on the rows of fixture(), so a change there
 * must be carried into the tests.
 */
#include "documents/Record.h"
#include "testing/InvoiceTesting.h"

#include "FixedToday.h"

#include "CellForms.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace {

// The day periods() sets as the current one: its row without dates expects a period from 1 January
// of this year up to this day.
const QDate Today(2024, 6, 20);

// The register's table: its head row, its rows and the sum row.
MarkupCells::Table registerTable(const QString &markup)
{
    return MarkupCells::tableWith(markup, QStringLiteral("Nr faktury"));
}

// The head row of the register: every column's caption, shaded, of its width.
const QStringList Captions{ "head", "Nr faktury|shade 10% center", "Data sprzedaży|shade 8% center",
                            "Termin płatności|shade 8% center", "Towar/usługa|shade 19%", "Sprzedawca|shade 12%",
                            "Nabywca|shade 12%", "Kwota netto|shade 11%", "Kwota brutto|shade 11%",
                            "Faktura zapłacona|shade 9% center" };

// The register's rows of invoices, each its cells' texts.
QList<QStringList> invoiceRows(const QString &markup)
{
    QList<QStringList> rows;
    for (const MarkupCells::Row &row : registerTable(markup)) {
        // The sum row has four cells, the first spanning six columns, so the cell count keeps it
        // out. An invoice row with a wrong number of cells is dropped here as well and shows up
        // only as missing from the caller's list.
        if (!row.head && row.cells.size() == Record::ColumnCount)
            rows.append(MarkupCells::texts(row));
    }
    return rows;
}

// An invalid sum leaves the key out of the values instead of passing false. If there is not
// exactly one page of the expected name, the sentence returned in place of markup makes the
// caller's comparisons fail.
QString page(const QDate &from, const QDate &to, const QVariant &sum = QVariant())
{
    Record record;
    Document::Values values{ { QStringLiteral("dateFrom"), from },
                             { QStringLiteral("dateTo"), to } };
    if (sum.isValid())
        values.insert(QStringLiteral("sum"), sum);
    const Document::PageList pages = record.prepare(values);
    return pages.size() == 1 && pages.first().first == QLatin1String("Dokument")
            ? pages.first().second
            : QStringLiteral("not one page \"Dokument\"");
}

QString heading(const char *from, const char *to)
{
    return QStringLiteral("Ewidencja faktur za okres od %1 do %2").arg(QLatin1String(from), QLatin1String(to));
}

// The text of the paragraph the page opens with, where the register's table
// follows it at once; its look is the sheets' to show.
QString openingHeading(const QString &markup)
{
    // The back reference makes the closing tag match the opening one, and the table tag must
    // follow with nothing between. Group 3 is the heading's text; without a match it is empty, so
    // the comparison with heading() fails.
    static const QRegularExpression opening(QStringLiteral("^<(p|h1)( [^>]*)?>(.*?)</\\1><table>"));
    return opening.match(markup).captured(3);
}

} // namespace

class tst_Record : public ModuleTestCase
{
    Q_OBJECT

protected:
    QStringList fixture() const override
    {
        // The dates sit on the edges of March 2024: invoice 1 on its first day, 2 on its last, 3
        // one day after it, and 4 has none. Invoice 2 leaves most fields NULL to show how gaps
        // print.
        return {
            "INSERT INTO invoices (id, numberA, numberB, date, saleDate, fixedDate, dealerName, "
            "dealerStreet, dealerCode, dealerCity, dealerNip, dealerNumber, buyerName, paid) VALUES "
            "(1, 7, '2024', '2024-03-01', '2024-03-05', '2024-03-20', 'Firma <A>', 'Polna 1', "
            "'30-001', 'Kraków', '675', '000123', 'Nabywca', 1), "
            "(2, NULL, '2024', '2024-03-31', NULL, NULL, 'Druga', NULL, NULL, NULL, NULL, NULL, "
            "NULL, NULL), "
            "(3, 9, '2024', '2024-04-01', NULL, NULL, 'Poza', NULL, NULL, NULL, NULL, NULL, NULL, 0), "
            "(4, 10, '2024', NULL, NULL, NULL, 'Bez daty', NULL, NULL, NULL, NULL, NULL, NULL, 0)",
            "INSERT INTO invoice_products (invoice_id, name, count, price, tax) VALUES "
            "(1, 'Papier', 2, 50, '23'), (1, 'Tektura & folia', 1, 50, '8'), "
            "(2, 'Korekta', -3, 50, '0'), (2, 'Bez ceny', 1, NULL, '23'), "
            "(3, 'Kwiecień', 1, 10, '23')",
        };
    }

private slots:
    void nameAndOrientation()
    {
        Record record;
        QCOMPARE(record.name(), QStringLiteral("Ewidencja faktur"));
        QCOMPARE(record.orientation(), 1);
        QVERIFY(!record.formGroups());
    }

    void march()
    {
        const QString markup = page(QDate(2024, 3, 1), QDate(2024, 3, 31), true);
        QCOMPARE(openingHeading(markup), heading("01-03-2024", "31-03-2024"));
        const QList<QStringList> forms = CellForms::rows(registerTable(markup), CellForms::HeadRows);
        QCOMPARE(forms.first(), Captions);
        // Two of 50 at 23 and one of 50 at 8; the dates in the heading's form.
        QVERIFY(forms.contains(QStringList({ "7/2024|center", "05-03-2024|center", "20-03-2024|center",
                                                 "1) Papier\n2) Tektura & folia",
                                                 "Firma <A>\nPolna 1\n30-001 Kraków\nNIP: 675\nBDO: 000123",
                                                 "Nabywca\n\n \nNIP: \nBDO: ", "150,00|right", "177,00|right",
                                                 "tak|center" })));
        // A correcting invoice: negative amounts, no number, not paid; an
        // item without a price adds nothing; its empty sale date is its
        // issue date.
        QVERIFY(forms.contains(QStringList({ "/2024|center", "31-03-2024|center", "|center",
                                                 "1) Korekta\n2) Bez ceny", "Druga\n\n \nNIP: \nBDO: ",
                                                 "\n\n \nNIP: \nBDO: ", "-150,00|right", "-150,00|right",
                                                 "nie|center" })));
        QVERIFY(!markup.contains(QLatin1String("Poza")));
        QVERIFY(!markup.contains(QLatin1String("Bez daty")));
        QVERIFY(markup.endsWith(QLatin1String("</table>")));
        // Net is 150,00 - 150,00 = 0,00. Gross is 100 × 1,23 + 50 × 1,08 = 177,00 for the first
        // invoice, less 150,00 for the correction: 27,00.
        QCOMPARE(forms.last(), QStringList({ "SUMA:|span 6", "0,00|right", "27,00|right", "" }));
        // Cell 1 is the net sum, since the label before it is one cell however many columns it
        // spans.
        QCOMPARE(registerTable(markup).last().cells.value(1).attributes.value(QStringLiteral("align")),
                 QStringLiteral("right"));
    }

    void periods_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("numbers");
        // Bounds given the wrong way round are expected in order in the heading, and both end days
        // count: 31 March gives "/2024", 1 April "9/2024".
        QTest::newRow("reversed") << QDate(2024, 4, 1) << QDate(2024, 3, 31)
                                  << heading("31-03-2024", "01-04-2024")
                                  << QStringList{ "/2024", "9/2024" };
        // Invoice 4 stays out even here, as it has no date to fall within the default period.
        QTest::newRow("no dates") << QDate() << QDate() << heading("01-01-2024", "20-06-2024")
                                  << QStringList{ "7/2024", "/2024", "9/2024" };
        QTest::newRow("empty period") << QDate(2023, 1, 1) << QDate(2023, 12, 31)
                                      << heading("01-01-2023", "31-12-2023") << QStringList();
    }

    void periods()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        // This variable hides the function heading() for the rest of the method.
        QFETCH(QString, heading);
        QFETCH(QStringList, numbers);
        // Has to stand before page() is called, because the period used when no dates are given
        // depends on the current day.
        const FixedToday today(Today);
        const QString markup = page(from, to);
        QCOMPARE(openingHeading(markup), heading);
        QCOMPARE(CellForms::rows(registerTable(markup), CellForms::HeadRows).first(), Captions);
        QStringList listed;
        for (const QStringList &row : invoiceRows(markup))
            listed.append(row.value(Record::Number));
        QCOMPARE(listed, numbers);
        // Without "sum" no sum row.
        QVERIFY(!markup.contains(QLatin1String("SUMA:")));
    }

    // Items entered out of their invoices' order, an invoice without items
    // between two with items, items of an invoice outside the period and of
    // none: each row shows its own invoice's goods and amounts.
    void itemsFollowTheirInvoices()
    {
        // These ids continue after the fixture's four. Invoice 5 is dated after invoice 6, so the
        // expected order, 11/M before 12/M, is not that of the dates.
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral(
                "INSERT INTO invoices (id, numberA, numberB, date) VALUES (5, 11, 'M', '2024-05-02'), "
                "(6, 12, 'M', '2024-05-01'), (7, 13, 'M', '2024-05-03'), (8, 14, 'M', '2024-05-04')")));
        QVERIFY(query.exec(QStringLiteral(
                "INSERT INTO invoice_products (invoice_id, name, count, price, tax) VALUES "
                "(7, 'C1', 1, 7, '0'), (5, 'A1', 1, 1, '0'), (3, 'Kwiecień 2', 1, 100, '0'), "
                "(7, 'C2', 1, 8, '0'), (NULL, 'Bez faktury', 1, 100, '0'), (5, 'A2', 1, 2, '0')")));
        const QString markup = page(QDate(2024, 5, 1), QDate(2024, 5, 31));
        QStringList rows;
        for (const QStringList &row : invoiceRows(markup))
            rows.append(row.value(Record::Number) + QLatin1Char(' ') + row.value(Record::Goods) + QLatin1Char(' ')
                        + row.value(Record::Net));
        // 11/M adds 1 + 2 and 13/M adds 7 + 8; an item of 100 from outside would stand out in any
        // net. Invoices without items keep their row, with empty goods (hence the two blanks) and
        // 0,00. The outer parentheses stop the macro from splitting the braced list at its commas.
        QCOMPARE(rows, (QStringList{ "11/M 1) A1\n2) A2 3,00", "12/M  0,00", "13/M 1) C1\n2) C2 15,00",
                                     "14/M  0,00" }));
    }

    void emptyPeriodWithSum()
    {
        const QString markup = page(QDate(2023, 1, 1), QDate(2023, 12, 31), true);
        QCOMPARE(openingHeading(markup), heading("01-01-2023", "31-12-2023"));
        QVERIFY(markup.endsWith(QLatin1String("</table>")));
        QCOMPARE(MarkupCells::tables(markup).size(), 1);
        // Comparing the whole list proves that nothing stands between the head row and the sum
        // row, and that sums over no invoices print as 0,00 and not as blanks.
        QCOMPARE(CellForms::rows(registerTable(markup), CellForms::HeadRows),
                 QList<QStringList>({ Captions, { "SUMA:|span 6", "0,00|right", "0,00|right", "" } }));
    }
};

VESTRANO_TEST_MAIN(tst_Record)
#include "tst_record.moc"
