#include "ColumnTable.h"

#include "MarkupCells.h"
#include "TestMain.h"

#include <QDate>
#include <QSqlField>
#include <QSqlRecord>

using Align = ColumnTable::Align;
using Caption = ColumnTable::Caption;
using Column = ColumnTable::Column;

Q_DECLARE_METATYPE(QList<Column>)

namespace {

// The head of the table of the columns, read back: a line per row, a cell
// "text colspan×rowspan width" (the width - where none is asked), "*" after
// a bold caption.
QStringList headOf(const ColumnTable &table)
{
    Kestrion::ContentWriter writer;
    table.writeHead(writer);
    writer.endTable();
    const QList<MarkupCells::Table> tables = MarkupCells::tables(writer.content().contentMarkup());
    QStringList rows;
    for (const MarkupCells::Row &row : tables.value(0)) {
        QStringList cells;
        for (const MarkupCells::Cell &cell : row.cells) {
            cells.append(QStringLiteral("%1%2 %3x%4 %5")
                                 .arg(cell.text, cell.bold ? QStringLiteral("*") : QString())
                                 .arg(cell.colSpan)
                                 .arg(cell.rowSpan)
                                 .arg(cell.width ? QString::number(cell.width) : QStringLiteral("-")));
            if (!row.head || !cell.shaded || cell.align != QLatin1String("center"))
                cells.last() += QStringLiteral(" (not a head cell)");
        }
        rows.append(cells.join(QStringLiteral(" | ")));
    }
    return rows;
}

} // namespace

class tst_ColumnTable : public QObject
{
    Q_OBJECT

private slots:
    // The head rows and their spans come from the declaration alone.
    void headFromDeclaration_data()
    {
        QTest::addColumn<QList<Column>>("columns");
        QTest::addColumn<QStringList>("head");

        QTest::newRow("one row") << QList<Column>{{{"Lp."}, 5}, {{"Kod"}, 15}, {{"Masa [Mg]"}, 20}}
                                 << QStringList{"Lp. 1x1 5 | Kod 1x1 15 | Masa [Mg] 1x1 20"};
        QTest::newRow("a group over two, a column beside it two rows high")
                << QList<Column>{{{"Data"}, 20}, {{{"Masa", ColumnTable::Bold}, "przyjęta"}, 40},
                                 {{{"Masa", ColumnTable::Bold}, "przekazana"}, 40}}
                << QStringList{"Data 1x2 20 | Masa* 2x1 -", "przyjęta 1x1 40 | przekazana 1x1 40"};
        // The waste record card's shape: groups of two rows over a row of
        // their columns, a group of groups, a column under a group
        // reaching to the last row.
        QTest::newRow("groups of groups and of leaves")
                << QList<Column>{{{"A"}, 10},
                                 {{"B", "b1"}, 10},
                                 {{"B", "b2"}, 10},
                                 {{"C"}, 10},
                                 {{"D", "E", "e1"}, 10},
                                 {{"D", "E", "e2"}, 10},
                                 {{"D", "F", "f1"}, 10},
                                 {{"D", "g"}, 30}}
                << QStringList{"A 1x3 10 | B 2x2 - | C 1x3 10 | D 4x1 -",
                               "E 2x1 - | F 1x1 - | g 1x2 30",
                               "b1 1x1 10 | b2 1x1 10 | e1 1x1 10 | e2 1x1 10 | f1 1x1 10"};
        QTest::newRow("the same caption apart makes two cells")
                << QList<Column>{{{"X", "a"}, 25}, {{"Y"}, 25}, {{"X", "b"}, 50}}
                << QStringList{"X 1x1 - | Y 1x2 25 | X 1x1 -", "a 1x1 25 | b 1x1 50"};
    }
    void headFromDeclaration()
    {
        QFETCH(QList<Column>, columns);
        QFETCH(QStringList, head);
        const ColumnTable table(columns);
        QCOMPARE(headOf(table), head);
        QCOMPARE(table.headRows(), int(head.size()));
    }

    // The plain head of the older forms: the same cells and spans,
    // unshaded, a column's own caption at the left and a group's centred,
    // each bold as declared; still the head of its table.
    void plainHead()
    {
        ColumnTable table({{{"A"}, 10},
                           {{{"B", ColumnTable::Bold}, "b1"}, 10},
                           {{{"B", ColumnTable::Bold}, "b2"}, 10},
                           {{"D", "E", "e1"}, 10},
                           {{"D", "g"}, 60}});
        const QStringList shaded = headOf(table);
        table.setHeadLook(ColumnTable::PlainHead);
        Kestrion::ContentWriter writer;
        table.writeHead(writer);
        writer.endTable();
        QStringList rows;
        for (const MarkupCells::Row &row : MarkupCells::tables(writer.content().contentMarkup()).value(0)) {
            QVERIFY(row.head);
            QStringList cells;
            for (const MarkupCells::Cell &cell : row.cells) {
                QVERIFY(!cell.shaded);
                cells.append(QStringLiteral("%1%2 %3x%4 %5 %6")
                                     .arg(cell.text, cell.bold ? QStringLiteral("*") : QString())
                                     .arg(cell.colSpan)
                                     .arg(cell.rowSpan)
                                     .arg(cell.width ? QString::number(cell.width) : QStringLiteral("-"))
                                     .arg(cell.align.isEmpty() ? QStringLiteral("left") : cell.align));
            }
            rows.append(cells.join(QStringLiteral(" | ")));
        }
        QCOMPARE(rows, QStringList({"A 1x3 10 left | B* 2x2 - center | D 2x1 - center",
                                    "E 1x1 - center | g 1x2 60 left",
                                    "b1 1x1 10 left | b2 1x1 10 left | e1 1x1 10 left"}));
        QCOMPARE(shaded, QStringList({"A 1x3 10 | B* 2x2 - | D 2x1 -", "E 1x1 - | g 1x2 60",
                                      "b1 1x1 10 | b2 1x1 10 | e1 1x1 10"}));
    }

    // A row prints each column's value in its column's place, texts as
    // they stand (a "<" in a name too), other values as documents print
    // them, nothing for a null or a value not given.
    void rows()
    {
        const ColumnTable table({{{"Data"}, 20, Align::Center},
                                 {{"Nazwa"}, 50},
                                 {{"Masa"}, 30, Align::Right, ColumnTable::Sums}});
        QCOMPARE(table.summedColumns(), QList<int>{2});
        Kestrion::ContentWriter writer;
        writer.beginTable();
        ColumnTable::Rows rows = table.rows(writer);
        rows.write({QDate(2025, 3, 15), QStringLiteral("A<B & C"), QStringLiteral("1,500")});
        rows.write({QVariant(), 7});
        writer.endTable();
        const MarkupCells::Table read = MarkupCells::tables(writer.content().contentMarkup()).value(0);
        QCOMPARE(read.size(), 2);
        QCOMPARE(MarkupCells::texts(read),
                 (QList<QStringList>{{"15-03-2025", "A<B & C", "1,500"}, {"", "7", ""}}));
        QStringList aligns;
        for (const MarkupCells::Cell &cell : read.at(0).cells)
            aligns.append(cell.align);
        QCOMPARE(aligns, (QStringList{"center", "", "right"}));
    }

    // A row written from a record reads each column's value by its source,
    // wherever the record holds it: a record of the columns in another
    // order, of more columns, or short of one prints the same cells. A
    // column of a name no field has, or of none, prints empty.
    void rowsReadByName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("fields");

        const QStringList all{"code", "weight", "comment"};
        QTest::newRow("in the declared order")
                << all << QVariantList{"01 01", 2.5, "ok"} << QStringList{"01 01", "2,500", "ok", ""} << all;
        QTest::newRow("in another order")
                << QStringList{"weight", "comment", "code"} << QVariantList{2.5, "ok", "01 01"}
                << QStringList{"01 01", "2,500", "ok", ""} << all;
        QTest::newRow("among other columns")
                << QStringList{"id", "comment", "date", "code", "weight"}
                << QVariantList{7, "ok", QDate(2025, 1, 2), "01 01", 1}
                << QStringList{"01 01", "1,000", "ok", ""} << all;
        QTest::newRow("short of one, a null")
                << QStringList{"code", "weight"} << QVariantList{"01 01", QVariant()}
                << QStringList{"01 01", "", "", ""} << QStringList{"code", "weight"};
        QTest::newRow("none of them") << QStringList{"id"} << QVariantList{7}
                                      << QStringList{"", "", "", ""} << QStringList{};
    }
    void rowsReadByName()
    {
        QFETCH(QStringList, names);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, fields);

        const auto threeDecimals = [](const QVariant &value) {
            return Decimal::fromVariant(value).text(3);
        };
        const ColumnTable table({{{"Kod"}, 20, Align::Left, ColumnTable::NotSummed, "code"},
                                 {{"Masa"}, 20, Align::Right, ColumnTable::Sums, "weight", threeDecimals},
                                 {{"Uwagi"}, 40, Align::Left, ColumnTable::NotSummed, "comment"},
                                 {{"Lp."}, 20}});
        QSqlRecord record;
        for (int at = 0; at < names.size(); ++at) {
            record.append(QSqlField(names.at(at)));
            record.setValue(at, values.at(at));
        }
        // What a statement of the record's table selects for the columns.
        QCOMPARE(table.fields(record), fields);
        QCOMPARE(table.indexOf(QStringLiteral("comment")), 2);
        QCOMPARE(table.indexOf(QStringLiteral("name")), -1);
        QCOMPARE(table.indexOf(QString()), -1);

        Kestrion::ContentWriter writer;
        writer.beginTable();
        ColumnTable::Rows rows = table.rows(writer);
        rows.write(table.positions(record).values(values));
        writer.endTable();
        QCOMPARE(MarkupCells::texts(MarkupCells::tables(writer.content().contentMarkup()).value(0)),
                 QList<QStringList>{cells});
    }

    // Two statements of their columns in different orders feed one table
    // (a card's records and its managements): each statement's rows are
    // read by the positions found in its own shape, row after row in any
    // mix, and print each value in its column; positions found once for the
    // table would put one statement's values in the other's columns.
    void rowsOfTwoShapes()
    {
        const auto threeDecimals = [](const QVariant &value) {
            return Decimal::fromVariant(value).text(3);
        };
        ColumnTable table({{{"Kod"}, 20, Align::Left, ColumnTable::NotSummed, "code"},
                           {{"Masa"}, 20, Align::Right, ColumnTable::Sums, "weight", threeDecimals},
                           {{"Uwagi"}, 40, Align::Left, ColumnTable::NotSummed, "comment"},
                           {{"Lp."}, 20}});
        table.setSumFormat(threeDecimals);
        const auto shape = [](const QStringList &names) {
            QSqlRecord record;
            for (const QString &name : names)
                record.append(QSqlField(name));
            return record;
        };
        const ColumnTable::Positions records =
                table.positions(shape({"code", "weight", "comment"}));
        const ColumnTable::Positions managements =
                table.positions(shape({"id", "comment", "weight", "note"}));
        QCOMPARE(records.field(0), 0);
        QCOMPARE(managements.field(0), -1);
        QCOMPARE(managements.field(2), 1);
        QCOMPARE(managements.field(3), -1);

        Kestrion::ContentWriter writer;
        writer.beginTable();
        ColumnTable::Rows rows = table.rows(writer);
        rows.write(records.values({"01 01", 1.5, "przyjęty"}));
        rows.write(managements.values({7, "przekazany", 0.5, "x"}));
        rows.write(records.values({"02 02", 2}));
        rows.write(managements.values({}));
        rows.writeSums(QStringLiteral("SUMA"));
        writer.endTable();
        QCOMPARE(MarkupCells::texts(MarkupCells::tables(writer.content().contentMarkup()).value(0)),
                 (QList<QStringList>{{"01 01", "1,500", "przyjęty", ""},
                                     {"", "0,500", "przekazany", ""},
                                     {"02 02", "2,000", "", ""},
                                     {"", "", "", ""},
                                     {"SUMA", "4,000", "", ""}}));
    }

    // The sum row adds up what the summed columns printed, not the values
    // before their format rounded them, and prints the sums in the
    // column's format; the caption stands in the first column.
    void sumsOfWhatPrints()
    {
        ColumnTable table({{{"Data"}, 20, Align::Center},
                           {{"Masa"}, 40, Align::Right, ColumnTable::Sums},
                           {{"Uwagi"}, 40}});
        table.setSumFormat([](const QVariant &value) { return Decimal::fromVariant(value).text(3); });
        Kestrion::ContentWriter writer;
        writer.beginTable();
        ColumnTable::Rows rows = table.rows(writer);
        rows.write({QStringLiteral("1"), 0.0004, QStringLiteral("a")});
        rows.write({QStringLiteral("2"), 1.0004, QStringLiteral("b")});
        rows.write({QStringLiteral("3"), QVariant(), QStringLiteral("c")});
        rows.write({QStringLiteral("4"), 2.5});
        rows.writeSums(QStringLiteral("SUMA"));
        writer.endTable();
        QCOMPARE(MarkupCells::texts(MarkupCells::tables(writer.content().contentMarkup()).value(0)),
                 (QList<QStringList>{{"1", "0,000", "a"},
                                     {"2", "1,000", "b"},
                                     {"3", "", "c"},
                                     {"4", "2,500", ""},
                                     {"SUMA", "3,500", ""}}));
    }
};

VESTRANO_TEST_MAIN(tst_ColumnTable)
#include "tst_columntable.moc"
