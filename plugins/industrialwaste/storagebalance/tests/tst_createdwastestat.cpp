/*
 * Runs the two statistics of produced waste, in installations and outside them, on one database
 * through their shared base class; the flag "outside" picks the document in statistic. prepare
 * checks whole pages for several periods, taking the expected head from headOf, and markup checks
 * the texts and widths of that head. bodyRows reads the rows back and expectedRows builds the same
 * form from short strings, so both must follow the notation of CellForms.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "storagebalance/CreatedWasteOutsideStat.h"
#include "storagebalance/CreatedWasteStat.h"

#include "testing/DatedFixture.h"
#include "testing/PageReading.h"

#include "CellForms.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

namespace {

// The type size a typed page's markup states on every paragraph.
constexpr int PageTypeSize = 8;

// The tables of the head a statistic writes over its rows (the caption's,
// then the masses' begun), ended, as markup.
QString headOf(const ProducedWasteStatistic &document)
{
    return WrittenMarkup::of([&document](PageContent &page) {
        document.producedWasteTableHead(page);
        page.endTable();
    });
}

// The rows of the page's last table below its head, each its cells' forms
// (CellForms), every attribute told but the page's type size.
QList<QStringList> bodyRows(const QString &page)
{
    // Without tables the index is -1, for which value gives an empty table: the result is then an
    // empty list, and the caller's comparison fails without a crash.
    const QList<MarkupCells::Table> tables = MarkupCells::tables(page);
    QList<QStringList> rows;
    for (const MarkupCells::Row &row : tables.value(tables.size() - 1))
        if (!row.head)
            rows.append(CellForms::forms(row, CellForms::EveryAttribute, PageTypeSize));
    return rows;
}

// The same rows as the test writes them: "number|code|kind|mass|dry mass"
// per waste, then the "Razem:" row of the totals "mass|dry mass".
QList<QStringList> expectedRows(const QStringList &rows, const QString &total)
{
    // split keeps empty parts, so "1|X02|Nowa 2|0,250|" still has five cells and its blank dry
    // mass becomes "|right". The kind gets no suffix, since left alignment is not written in the
    // markup.
    const auto right = [](const QString &text) { return text + QStringLiteral("|right"); };
    QList<QStringList> forms;
    for (const QString &row : rows) {
        const QStringList cells = row.split(QLatin1Char('|'));
        forms.append({cells.at(0) + QStringLiteral("|center"),
                          cells.at(1) + QStringLiteral("|center"), cells.at(2),
                          right(cells.at(3)), right(cells.at(4))});
    }
    const QStringList totals = total.split(QLatin1Char('|'));
    // The label spans number, code and kind, so the two totals stand under the mass columns.
    forms.append({QStringLiteral("Razem:|shade bold span 3 right"),
                      right(totals.at(0)), right(totals.at(1))});
    return forms;
}

// The caller owns the new document; both tests hand it to a QScopedPointer.
ProducedWasteStatistic *statistic(bool outside)
{
    if (outside)
        return new CreatedWasteOutsideStat;
    return new CreatedWasteStat;
}

} // namespace

class tst_CreatedWasteStat : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Installations 2 and 3 count as inside and 1 as outside; X03 without an installation
        // appears on neither side. The rows of 100 must stay out: a template, another operation
        // type, a record without a waste and one dated the day before 2024. X01 gets 1,0 + 2,0 =
        // 3,000 and a dry mass of 0,500, as the NULL adds nothing. The records of 1 January and 31
        // December 2024 show that both ends of the period count.
        QVERIFY(m_fixture.open(QDate(2025, 3, 31), {
                text("INSERT INTO wastes (id, code, name, oldName) VALUES "
                     "(9001, 'X01', 'Nowa <1>', 'Stara 1'), (9002, 'X02', 'Nowa 2', 'Stara 2'), "
                     "(9003, 'X03', 'Nowa 3', 'Stara 3')"),
                text("INSERT INTO industrial_wastes (waste_id, industrialWasteOperationType_id, "
                     "originDate, originWeight, dryWeightA, template, "
                     "installationWhichProducesWastes_id) VALUES "
                     "(9001, 5, '2024-03-01', 1.0, 0.5, NULL, 2), "
                     "(9001, 5, '2024-12-31', 2.0, NULL, 0, 3), "
                     "(9002, 5, '2024-01-01', 0.25, NULL, 0, 1), "
                     "(9003, 5, '2024-05-05', 7, 7, 0, NULL), "
                     "(9002, 5, '2024-05-05', 100, 100, 1, 1), "
                     "(9001, 2, '2024-05-05', 100, 100, 0, 2), "
                     "(NULL, 5, '2024-05-05', 100, 100, 0, 1), "
                     "(9002, 5, '2023-12-31', 100, 100, 0, 1), "
                     "(9002, 5, '2014-06-01', 4, 1, 0, 1)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    void prepare_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");

        QTest::newRow("installations 2 and 3 in one row")
                << false << QDate() << QDate() << text("Informacja za rok: 2024")
                << QStringList({text("1|X01|Nowa <1>|3,000|0,500")}) << text("3,000|0,500");
        // The dry mass of the one record is NULL: its row leaves the cell blank, while the total
        // prints 0,000.
        QTest::newRow("installation 1 outside, no dry mass")
                << true << QDate(2024, 1, 1) << QDate(2024, 12, 31)
                << text("Informacja za rok: 2024") << QStringList({text("1|X02|Nowa 2|0,250|")})
                << text("0,250|0,000");
        // Of the two records of X01 that count, the one of 1 March falls in the month and the one
        // of 31 December does not, which leaves 1,000.
        QTest::newRow("a part of a year")
                << false << QDate(2024, 3, 1) << QDate(2024, 3, 31)
                << text("Informacja wygenerowana za okres: od 01-03-2024 do 31-03-2024")
                << QStringList({text("1|X01|Nowa <1>|1,000|0,500")}) << text("1,000|0,500");
        // The catalogue holds both a name and an oldName for a waste; a period that ends in 2014
        // prints the second. The masses are those of the single record of 2014.
        QTest::newRow("2014: the old names")
                << true << QDate(2014, 1, 1) << QDate(2014, 12, 31)
                << text("Informacja za rok: 2014") << QStringList({text("1|X02|Stara 2|4,000|1,000")})
                << text("4,000|1,000");
        // X02 was produced outside on 1 January, so March has no rows. Period and total stay empty
        // because prepare returns before it compares them.
        QTest::newRow("no production outside")
                << true << QDate(2024, 3, 1) << QDate(2024, 3, 31) << QString() << QStringList()
                << QString();
        // Reversed dates are not swapped: the same two days in their right order would give 3,000.
        QTest::newRow("from after to")
                << false << QDate(2024, 12, 31) << QDate(2024, 1, 1) << QString() << QStringList()
                << QString();
    }

    void prepare()
    {
        QFETCH(bool, outside);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, period);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);

        QScopedPointer<ProducedWasteStatistic> document(statistic(outside));
        const Document::PageList pages = document->prepare(
                {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}});
        // A statistic without rows yields no page at all, and the return keeps pages.first() below
        // from being called on an empty list.
        if (rows.isEmpty()) {
            QVERIFY(pages.isEmpty());
            return;
        }
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString page = pages.first().second;
        // Text 0 is the side's heading, text 1 the line of the period.
        QCOMPARE(pageReading(page).value(1), period);
        // The caption's table and the head of the masses' table, then its rows.
        const QList<CellForms::Rows> tables = CellForms::tables(page, CellForms::HeadRows);
        const QList<CellForms::Rows> head = CellForms::tables(headOf(*document), CellForms::HeadRows);
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables.first(), head.first());
        // The first two rows of the main table are its head; bodyRows covers those that follow.
        QCOMPARE(tables.last().mid(0, 2), head.last());
        QCOMPARE(bodyRows(page), expectedRows(rows, total));
        // A kind from the catalogue is escaped.
        QCOMPARE(page.contains(QStringLiteral("Nowa &lt;1&gt;")),
                 rows.first().contains(QStringLiteral("Nowa <1>")));
        // The total row ends the page: nothing may follow the main table.
        QVERIFY(page.endsWith(QStringLiteral("</tr></table>")));
    }

    void markup_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("caption");
        QTest::newRow("in installations")
                << false << text("Odpady wytworzone w instalacji")
                << text("Rodzaje i masa odpadów wytworzonych w związku z eksploatacją instalacji")
                << text("1. Odpady wytworzone w instalacji");
        QTest::newRow("outside") << true << text("Odpady wytworzone poza instalacją")
                                 << text("Rodzaje i masa odpadów wytworzonych poza instalacją")
                                 << text("1. Odpady wytworzone poza instalacją");
    }

    void markup()
    {
        QFETCH(bool, outside);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(QString, caption);
        QScopedPointer<ProducedWasteStatistic> document(statistic(outside));
        QCOMPARE(document->name(), title);
        QCOMPARE(document->formGroups(), Document::FormGroups(WasteForm::Period));
        QCOMPARE(document->orientation(), 0);
        QCOMPARE(pageReading(WrittenMarkup::of([&document](PageContent &page) {
                     document->producedWasteHeading(page, QDate(2023, 3, 1), QDate(2023, 3, 31));
                 })),
                 QStringList({heading, text("Informacja wygenerowana za okres: od 01-03-2023 do 31-03-2023")}));
        // The caption over the table, then both head rows of the table, the
        // masses' captions too.
        const QList<MarkupCells::Table> tables = MarkupCells::tables(headOf(*document));
        // There are two tables because producedWasteTableHead ends the caption's own before it
        // begins the main one.
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables.at(0).size(), 1);
        QVERIFY(tables.at(0).first().head);
        QCOMPARE(MarkupCells::texts(tables.at(0).first()), QStringList(caption));
        QVERIFY(tables.at(0).first().cells.first().shaded);
        QCOMPARE(tables.at(0).first().cells.first().width, 100);
        QVERIFY(tables.at(0).first().cells.first().bold);
        // Aligned left: a typed page's markup writes no alignment for it.
        QCOMPARE(tables.at(0).first().cells.first().align, QString());
        const MarkupCells::Table &head = tables.at(1);
        QCOMPARE(head.size(), 2);
        QCOMPARE(MarkupCells::texts(head.at(0)), QStringList({text("Lp."), text("Kod odpadów"), text("Rodzaj odpadów"),
                                                              text("Masa wytworzonych odpadów [Mg]")}));
        QCOMPARE(MarkupCells::texts(head.at(1)), QStringList({text("masa odpadów"), text("sucha masa odpadów")}));
        // The widths run on across both head rows: four cells in the first, then two. The mass
        // caption spans two columns and its own width reads as 0; the columns below it have 15
        // each, so 7 + 13 + 50 + 15 + 15 = 100. The texts compared above fix the number of cells
        // at six, which keeps the index within this list.
        const QList<int> widths{7, 13, 50, 0, 15, 15};
        int at = 0;
        for (const MarkupCells::Row &row : head) {
            QVERIFY(row.head);
            for (const MarkupCells::Cell &cell : row.cells) {
                QVERIFY(cell.shaded);
                QCOMPARE(cell.width, widths.at(at++));
            }
        }
        QCOMPARE(head.at(0).cells.at(3).colSpan, 2);
    }

private:
    DatedFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_CreatedWasteStat)
#include "tst_createdwastestat.moc"
