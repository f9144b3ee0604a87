/*
 * Runs Balance on a small database and reads the page back from its markup. prepare checks the two
 * tables for several periods, nothingMoved a page without data rows, and markup the fixed texts,
 * captions and widths. balanceRows turns data rows into short strings, while tableOf and forms
 * give a head written alone, against which the heads of a page are compared; the captions
 * themselves are spelled out in markup.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "storagebalance/Balance.h"

#include "testing/DatedFixture.h"
#include "testing/PageReading.h"

#include "CellForms.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

namespace {

// The type size a typed page's markup states on every paragraph.
const QString PageTypeSize = QStringLiteral("8");

// The data rows of a table as
// "number|code|kind|intake|release|stock before|stock after", the texts read
// back with their entities. Every cell is a plain cell of one paragraph: the
// number and code centred, the kind to the left (a typed page's markup
// writes no alignment for it), the masses to the right, in the page's type size.
QStringList balanceRows(const MarkupCells::Table &table)
{
    // A row or cell of another form makes the function return a single line that describes it, so
    // the caller's QCOMPARE prints that line next to the expected rows.
    QStringList rows;
    for (const MarkupCells::Row &row : table) {
        if (row.head)
            continue;
        if (row.cells.size() != Balance::ColumnCount)
            return {QStringLiteral("a row of %1 cells").arg(row.cells.size())};
        for (int column = Balance::Number; column < Balance::ColumnCount; ++column) {
            const MarkupCells::Cell &cell = row.cells.at(column);
            QMap<QString, QString> expected{{QStringLiteral("font-size"), PageTypeSize}};
            if (column != Balance::Kind) {
                expected.insert(QStringLiteral("align"),
                                column < Balance::Kind ? QStringLiteral("center") : QStringLiteral("right"));
            }
            // The number of paragraphs is tested before first(), which must not be called on an
            // empty list.
            if (!cell.attributes.isEmpty() || cell.paragraphs != 1 || cell.paragraphAttributes.first() != expected)
                return {QStringLiteral("column %1: %2").arg(column).arg(CellForms::form(cell, CellForms::EveryAttribute))};
        }
        // An empty cell keeps its place between two bars: X02 without a release reads
        // "3|X02|B|2,000||0,000|2,000".
        rows.append(MarkupCells::texts(row).join(QLatin1Char('|')));
    }
    return rows;
}

// The table a typed piece begins (its head), ended, as markup.
QString tableOf(void (*head)(PageContent &))
{
    return WrittenMarkup::of([head](PageContent &page) {
        head(page);
        page.endTable();
    });
}

// A table's rows as their cells' forms, head rows marked, every attribute
// told but the page's type size.
CellForms::Rows forms(const QString &markup)
{
    // value(0) takes the first table and gives empty rows when there is none; nothingMoved relies
    // on this when it passes a whole page.
    return CellForms::tables(markup, CellForms::EveryAttribute | CellForms::HeadRows, PageTypeSize.toInt()).value(0);
}

// The head rows of a table.
CellForms::Rows headOf(const MarkupCells::Table &table)
{
    // The head rows go into a table of their own, so that the result can equal that of a head
    // written without data rows.
    MarkupCells::Table head;
    for (const MarkupCells::Row &row : table) {
        if (row.head)
            head.append(row);
    }
    return CellForms::rows(head, CellForms::EveryAttribute | CellForms::HeadRows, PageTypeSize.toInt());
}

// The texts over the second table: two empty headings of room, the title
// and the line of its dates.
QStringList previousPeriodsReading(const QString &from, const QString &to)
{
    // The first day fills both places of %1, the last day %2. The title at index 2 does not depend
    // on the dates, so prepare can ask for it with empty ones.
    return {QString(), QString(), text("ODPADY PRZYJĘTE/WYDANE Z MAGAZYNU W POPRZEDNICH OKRESACH"),
            text("Informacja o odpadach w magazynie w okresie przed dniem %1 oraz stan magazynu na dzień %1 i %2")
                    .arg(from, to)};
}

} // namespace

// Qt Test calls init before and cleanup after each test function and each of its data rows, so a
// test may change the database without touching the next one.
class tst_Balance : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Several masses here must stay out of the balance: the 100s of the template records 2 and
        // 4, the 70 of management type 1, the 10 that record 1 holds as its own originWeight and
        // the 9 of the release without a waste. A record's intake comes from its managements of
        // type 7, so record 1 brings 2, 5 and 50 on three dates. A NULL template counts like 0.
        QVERIFY(m_fixture.open(QDate(2025, 3, 31), {
                text("INSERT INTO wastes (id, code, name) VALUES (9001, 'X01', 'Odpad <A>'), "
                     "(9002, 'X02', 'B'), (9003, 'X03', 'C'), (9004, 'X04', 'D')"),
                // Record 1 stores waste 9001: before the period, on its first day
                // (the period's) and after its last; record 2 is a template; 3 to 5 releases.
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                     "originDate, originWeight, template) VALUES "
                     "(1, 9001, 2, '2024-02-01', 10, NULL), (2, 9001, 2, '2024-03-02', 100, 1), "
                     "(3, 9001, 6, '2024-03-10', 1.5, 0), (4, 9001, 6, '2024-03-10', 100, 1), "
                     "(5, 9003, 6, '2024-03-20', 3, NULL), (6, 9004, 2, '2024-01-10', 4, NULL), "
                     "(7, NULL, 6, '2024-03-10', 9, NULL)"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                     "industrialWasteManagementType_id, date, weight) VALUES "
                     "(1, 7, '2024-02-01', 2), (1, 7, '2024-03-01', 5), (1, 7, '2024-04-02', 50), "
                     "(1, 1, '2024-03-05', 70), (2, 7, '2024-03-02', 100), (6, 7, '2024-01-10', 4)"),
                text("INSERT INTO corrections (date, waste_id, weightA, weightB) VALUES "
                     "('2024-03-05', 9002, 2, NULL), ('2024-03-15', NULL, 1, 0.5)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    void prepare_data()
    {
        // In March the correction of X02 has no weightB, so its release is blank and not 0,000;
        // X03 is released without any stock and goes down to -3,000; X04 does not move and stands
        // in the second table alone. The correction without a waste gets a row with empty code and
        // kind, and both its stocks stay 0,000.
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");

        // The intake on the first day is the period's: the stock before it
        // is that of February, and 2 + 5 - 1,5 = 5,5 on paper.
        QTest::newRow("March 2024")
                << QDate(2024, 3, 1) << QDate(2024, 3, 31) << text("01-03-2024 do 31-03-2024")
                << QStringList({text("1|||1,000|0,500|0,000|0,000"),
                                text("2|X01|Odpad <A>|5,000|1,500|2,000|5,500"),
                                text("3|X02|B|2,000||0,000|2,000"),
                                text("4|X03|C|0,000|3,000|0,000|-3,000")})
                << QStringList({text("1|X01|Odpad <A>|2,000|0,000|2,000|5,500"),
                                text("2|X04|D|4,000|0,000|4,000|4,000")});
        // One missing date is enough to replace both: the given 31 March is ignored and the whole
        // of 2024 is taken. The intake of X01 is 2 + 5 + 50 = 57, less 1,5 gives 55,5. No movement
        // lies before the year, so the second table is empty.
        QTest::newRow("no dates: the last year")
                << QDate() << QDate(2024, 3, 31) << text("01-01-2024 do 31-12-2024")
                << QStringList({text("1|||1,000|0,500|0,000|0,000"),
                                text("2|X01|Odpad <A>|57,000|1,500|0,000|55,500"),
                                text("3|X02|B|2,000||0,000|2,000"),
                                text("4|X03|C|0,000|3,000|0,000|-3,000"),
                                text("5|X04|D|4,000|0,000|0,000|4,000")})
                << QStringList();
        // The second table takes what lies before the 10th, while its last column is the stock on
        // the 1st. X01 has 2 + 5 = 7 in both, its release on the 10th being too late; the
        // correction of X02 on the 5th counts as 2,000 before the period and leaves 0,000 on the
        // 1st.
        QTest::newRow("from after to: nothing in the period")
                << QDate(2024, 3, 10) << QDate(2024, 3, 1) << text("10-03-2024 do 01-03-2024")
                << QStringList()
                << QStringList({text("1|X01|Odpad <A>|7,000|0,000|7,000|7,000"),
                                text("2|X02|B|2,000||2,000|0,000"),
                                text("3|X04|D|4,000|0,000|4,000|4,000")});
    }

    void prepare()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, period);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);

        const Document::PageList pages = Balance().prepare(
                {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString page = pages.first().second;
        const QStringList reading = pageReading(page);
        QCOMPARE(reading.mid(0, 2),
                 QStringList({text("BILANS ODPADÓW MAGAZYNOWYCH W WYBRANYM OKRESIE"),
                              text("Informacja o odpadach w magazynie w okresie od ") + period}));
        // Two texts stand over the first table and four over the second, so the second title is at
        // 2 + 2 = 4. The line of dates after it is compared in nothingMoved.
        QCOMPARE(reading.size(), 6);
        QCOMPARE(reading.at(4), previousPeriodsReading(QString(), QString()).at(2));
        const QList<MarkupCells::Table> tables = MarkupCells::tables(page);
        QCOMPARE(tables.size(), 2);
        QCOMPARE(headOf(tables.first()), forms(tableOf(&Balance::balanceTableHead)));
        QCOMPARE(balanceRows(tables.first()), first);
        QCOMPARE(headOf(tables.last()), forms(tableOf(&Balance::previousPeriodsTableHead)));
        QCOMPARE(balanceRows(tables.last()), second);
        QVERIFY(page.endsWith(QStringLiteral("</table>")));
    }

    void nothingMoved()
    {
        // The managements go before the records they belong to, so no statement leaves one without
        // its record.
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM corrections"),
                                     QStringLiteral("DELETE FROM industrial_waste_managements"),
                                     QStringLiteral("DELETE FROM industrial_wastes")}));
        const QDate from(2024, 3, 1);
        const QDate to(2024, 3, 31);
        const Document::PageList pages = Balance().prepare(
                {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}});
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first().second;
        QCOMPARE(pageReading(page),
                 QStringList({text("BILANS ODPADÓW MAGAZYNOWYCH W WYBRANYM OKRESIE"),
                              text("Informacja o odpadach w magazynie w okresie od 01-03-2024 do 31-03-2024")})
                         + previousPeriodsReading(text("01-03-2024"), text("31-03-2024")));
        // Both tables, of their heads alone.
        const QList<MarkupCells::Table> tables = MarkupCells::tables(page);
        QCOMPARE(tables.size(), 2);
        // Head rows are marked in the forms, so equal lists mean that no data row follows the
        // head. forms reads the first table of a page, hence the direct call for the last one.
        QCOMPARE(forms(page), forms(tableOf(&Balance::balanceTableHead)));
        QCOMPARE(CellForms::rows(tables.last(), CellForms::EveryAttribute | CellForms::HeadRows, PageTypeSize.toInt()),
                 forms(tableOf(&Balance::previousPeriodsTableHead)));
    }

    void markup()
    {
        QCOMPARE(pageReading(WrittenMarkup::of([](PageContent &page) {
                     Balance::previousPeriodsHeading(page, QDate(2024, 3, 1), QDate(2024, 3, 31));
                 })),
                 previousPeriodsReading(text("01-03-2024"), text("31-03-2024")));
        // The head row of a table: each caption bold and centred on the
        // shade, of the column's width.
        const auto head = [](const QStringList &captions) {
            // Indexed by Balance::Column, like the captions; the widths add up to 100%.
            const char *const widths[Balance::ColumnCount] = {"7%", "13%", "30%", "15%", "15%", "10%", "10%"};
            QStringList cells{QStringLiteral("head")};
            for (int column = Balance::Number; column < Balance::ColumnCount; ++column) {
                cells.append(QStringLiteral("%1|shade bold %2 center")
                                     .arg(captions.at(column), QLatin1String(widths[column])));
            }
            return QList<QStringList>({cells});
        };
        QCOMPARE(forms(tableOf(&Balance::balanceTableHead)),
                 head({text("Lp."), text("Kod odpadów"), text("Rodzaj odpadów"),
                       text("Ilość odpadów przyjętych na magazyn [Mg]"),
                       text("Ilość odpadów wydanych z magazynu [Mg]"),
                       text("Stan magazynu przed operacją [Mg]"),
                       text("Stan magazynu po operacji [Mg]")}));
        QCOMPARE(forms(tableOf(&Balance::previousPeriodsTableHead)),
                 head({text("Lp."), text("Kod odpadów"), text("Rodzaj odpadów"),
                       text("Ilość odpadów przyjętych w poprzednim okresie na magazyn [Mg]"),
                       text("Ilość odpadów wydanych w poprzednim okresie z magazynu [Mg]"),
                       text("Poprzedni stan magazynu [Mg]"), text("Obecny Stan magazynu [Mg]")}));
    }

    void identity()
    {
        Balance balance;
        QCOMPARE(balance.name(), text("Bilans odpadów magazynowych"));
        QCOMPARE(balance.formGroups(), Document::FormGroups(WasteForm::Period));
        QCOMPARE(balance.orientation(), 0);
    }

private:
    DatedFixture m_fixture;
};

// The class has Q_OBJECT in a source file, so the moc output must be included below.
VESTRANO_TEST_MAIN(tst_Balance)
#include "tst_balance.moc"
