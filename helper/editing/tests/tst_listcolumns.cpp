/*
 * Checks that a list of field descriptions becomes the right columns of a table view: their order,
 * captions, related names, number marks and how many are read. Each data row writes its fields in
 * a short text form, which a helper parses into field objects. The test hands these to a model and
 * a view over a one-row table, then turns what the view shows back into text to compare. The
 * database is made anew for each data row and dropped after it.
 */
#include "ListColumns.h"
#include "TableModel.h"
#include "TableView.h"
#include "TestDatabase.h"

#include "TestMain.h"

#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QTest>

namespace {

// A field from "column:caption", with "+number", "+hidden" or
// "+region" (related to the regions' names) after it.
TableEditorField field(const QString &text)
{
    // "region_id:Region+region" gives the column region_id, the caption Region and the flag
    // region. Flags may stand in any order; without a colon the caption is empty, as value(1) is
    // past the end.
    const QStringList parts = text.split(QLatin1Char('+'));
    const QStringList names = parts.first().split(QLatin1Char(':'));
    TableEditorField field(names.first(), names.value(1));
    if (parts.contains(QLatin1String("number")))
        field.numeric = true;
    if (parts.contains(QLatin1String("hidden")))
        field.visible = false;
    if (parts.contains(QLatin1String("region"))) {
        field.relationTable = QStringLiteral("regions");
        field.relationDisplay = QStringLiteral("name");
        field.relationKey = QStringLiteral("id");
    }
    return field;
}

} // namespace

class tst_ListColumns : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<TestDatabase> m_db;

private slots:
    void init()
    {
        m_db.reset(new TestDatabase);
        QVERIFY(m_db->isOpen());
        QVERIFY(TestDatabase::run({
                "CREATE TABLE regions (id INTEGER PRIMARY KEY, name TEXT)",
                "INSERT INTO regions VALUES (1, 'Mazowsze')",
                "CREATE TABLE owners (id INTEGER PRIMARY KEY, name TEXT, nip TEXT, region_id INTEGER, "
                "mass REAL, count INTEGER, note TEXT)",
                "INSERT INTO owners VALUES (1, 'Kowalski', '111', 1, 2.5, 3, 'a')",
        }));
    }
    // reset(new ...) in init() builds the new database before it deletes the one held, so without
    // this two would exist at once.
    void cleanup() { m_db.reset(); }

    // The list shows the fields' columns in their order under their
    // captions, a related column by the related name; the columns left out
    // are not read; a fraction of the table is a number as a field said to
    // be one is; a field the table lacks has no model column.
    void columnsAsTheFieldsDescribeThem_data()
    {
        // An entry of "shown" is a caption and the first row's text, joined by "|"; "numbers" and
        // "placeless" hold database column names.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("placeless");
        QTest::newRow("fields in another order than the table's")
                << QStringList{"nip:NIP", "name:Nazwa", "region_id:Region+region", "mass:Masa"}
                << QStringList{"NIP|111", "Nazwa|Kowalski", "Region|Mazowsze", "Masa|2,500"}
                << QStringList{"mass"} << QStringList();
        QTest::newRow("a whole number said to be one, a hidden field")
                << QStringList{"count:Liczba+number", "name:Nazwa", "note:Uwagi+hidden"}
                << QStringList{"Liczba|3", "Nazwa|Kowalski"} << QStringList{"count"} << QStringList();
        QTest::newRow("a field the table lacks")
                << QStringList{"name:Nazwa", "code:Kod"} << QStringList{"Nazwa|Kowalski"} << QStringList()
                << QStringList{"code"};
    }

    // The final count includes hidden fields: the second row expects 1 + 3 - 0 = 4 columns, the
    // third 1 + 2 - 1 = 2.
    void columnsAsTheFieldsDescribeThem()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, placeless);
        QList<TableEditorField> described;
        for (const QString &text : std::as_const(fields))
            described.append(field(text));
        TableModel model;
        model.setJoinMode(QSqlRelationalTableModel::LeftJoin);
        TableView view;
        view.setModel(&model);
        model.setTable(QStringLiteral("owners"));
        // This comes after setTable() and before select(), which builds its query from the
        // relations set by then.
        const QHash<QString, int> positions
                = ListColumns::describe(&model, QSqlDatabase::database().record(QStringLiteral("owners")), described);
        QVERIFY(model.select());
        // The id is read but no field describes it; left visible, it would turn up in "found".
        view.hideColumn(0);
        ListColumns::place(&model, &view, positions, described);

        QStringList found;
        const QHeaderView *header = view.horizontalHeader();
        // Walks the columns as they stand on screen, since the model's own order may differ.
        for (int visual = 0; visual < header->count(); ++visual) {
            const int column = header->logicalIndex(visual);
            if (!view.isColumnHidden(column))
                found.append(model.headerData(column, Qt::Horizontal).toString() + QLatin1Char('|')
                             + model.index(0, column).data().toString());
        }
        QCOMPARE(found, shown);
        // Both lists follow the order of the descriptions, so the expected ones must too.
        QStringList numberColumns;
        QStringList noPlace;
        for (const TableEditorField &entry : std::as_const(described)) {
            if (entry.modelColumn < 0)
                noPlace.append(entry.column);
            else if (model.numbers().contains(entry.modelColumn))
                numberColumns.append(entry.column);
        }
        QCOMPARE(numberColumns, numbers);
        QCOMPARE(noPlace, placeless);
        // Only the columns described (and the id) are read.
        QCOMPARE(model.columnCount(), 1 + fields.size() - placeless.size());
    }
};

VESTRANO_TEST_MAIN(tst_ListColumns)
#include "tst_listcolumns.moc"
