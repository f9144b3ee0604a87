#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "storagebalance/Balance.h"

#include "testing/DatedFixture.h"

#include "CellForms.h"
#include "TestMain.h"

namespace {

// The data rows of the first table of the markup as
// "number|code|kind|intake|release|stock before|stock after", the texts read
// back with their entities. Every cell is a plain cell of one paragraph: the
// number and code centred, the kind to the left, the masses to the right.
QStringList balanceRows(const QString &markup)
{
    QStringList rows;
    for (const MarkupCells::Row &row : MarkupCells::tables(markup).value(0)) {
        if (row.head)
            continue;
        if (row.cells.size() != Balance::ColumnCount)
            return {QStringLiteral("a row of %1 cells").arg(row.cells.size())};
        for (int column = Balance::Number; column < Balance::ColumnCount; ++column) {
            const MarkupCells::Cell &cell = row.cells.at(column);
            const QString align = column == Balance::Kind
                    ? QStringLiteral("left")
                    : (column < Balance::Kind ? QStringLiteral("center") : QStringLiteral("right"));
            if (!cell.attributes.isEmpty() || cell.paragraphs != 1
                || cell.paragraphAttributes.first() != QMap<QString, QString>{{QStringLiteral("align"), align}})
                return {QStringLiteral("column %1: %2").arg(column).arg(CellForms::form(cell, CellForms::EveryAttribute))};
        }
        rows.append(MarkupCells::texts(row).join(QLatin1Char('|')));
    }
    return rows;
}

const char SecondHeading[] = "<h1 align='center'></h1><h1 align='center'></h1>";

} // namespace

class tst_Balance : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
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
        QTest::newRow("no dates: the last year")
                << QDate() << QDate(2024, 3, 31) << text("01-01-2024 do 31-12-2024")
                << QStringList({text("1|||1,000|0,500|0,000|0,000"),
                                text("2|X01|Odpad <A>|57,000|1,500|0,000|55,500"),
                                text("3|X02|B|2,000||0,000|2,000"),
                                text("4|X03|C|0,000|3,000|0,000|-3,000"),
                                text("5|X04|D|4,000|0,000|0,000|4,000")})
                << QStringList();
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
        QVERIFY(page.startsWith(
                text("<h1 align='center'>BILANS ODPADÓW MAGAZYNOWYCH W WYBRANYM OKRESIE</h1>"
                     "<p bold='1' align='right'>Informacja o odpadach w magazynie w okresie od ")
                + period + QStringLiteral("</p>") + Balance::balanceTableHead()));
        const int split = page.indexOf(QLatin1String(SecondHeading));
        QVERIFY(split > 0);
        QCOMPARE(balanceRows(page.left(split)), first);
        QCOMPARE(balanceRows(page.mid(split)), second);
        QVERIFY(page.endsWith(QStringLiteral("</table>")));
    }

    void nothingMoved()
    {
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM corrections"),
                                     QStringLiteral("DELETE FROM industrial_waste_managements"),
                                     QStringLiteral("DELETE FROM industrial_wastes")}));
        const QDate from(2024, 3, 1);
        const QDate to(2024, 3, 31);
        const Document::PageList pages = Balance().prepare(
                {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().second,
                 Balance::balanceHeading(QStringLiteral("01-03-2024 do 31-03-2024"))
                         + Balance::balanceTableHead() + QStringLiteral("</table>")
                         + Balance::previousPeriodsHeading(from, to)
                         + Balance::previousPeriodsTableHead() + QStringLiteral("</table>"));
    }

    void markup()
    {
        QCOMPARE(Balance::previousPeriodsHeading(QDate(2024, 3, 1), QDate(2024, 3, 31)),
                 QLatin1String(SecondHeading)
                         + text("<h1 align='center'>ODPADY PRZYJĘTE/WYDANE Z MAGAZYNU W POPRZEDNICH "
                                "OKRESACH</h1><p bold='1' align='right'>Informacja o odpadach w "
                                "magazynie w okresie przed dniem 01-03-2024 oraz stan magazynu na "
                                "dzień 01-03-2024 i 31-03-2024</p>"));
        // The head row of a table: each caption bold and centred on the
        // shade, of the column's width.
        const auto head = [](const QStringList &captions) {
            const char *const widths[Balance::ColumnCount] = {"7%", "13%", "30%", "15%", "15%", "10%", "10%"};
            QStringList cells{QStringLiteral("head")};
            for (int column = Balance::Number; column < Balance::ColumnCount; ++column) {
                cells.append(QStringLiteral("%1|shade bold %2 center")
                                     .arg(captions.at(column), QLatin1String(widths[column])));
            }
            return QList<QStringList>({cells});
        };
        const auto forms = [](const QString &opened) {
            return CellForms::table(opened + QStringLiteral("</table>"),
                                    CellForms::EveryAttribute | CellForms::HeadRows);
        };
        QCOMPARE(forms(Balance::balanceTableHead()),
                 head({text("Lp."), text("Kod odpadów"), text("Rodzaj odpadów"),
                       text("Ilość odpadów przyjętych na magazyn [Mg]"),
                       text("Ilość odpadów wydanych z magazynu [Mg]"),
                       text("Stan magazynu przed operacją [Mg]"),
                       text("Stan magazynu po operacji [Mg]")}));
        QCOMPARE(forms(Balance::previousPeriodsTableHead()),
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

VESTRANO_TEST_MAIN(tst_Balance)
#include "tst_balance.moc"
