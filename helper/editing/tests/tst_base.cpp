/*
 * Tests the word rules of Base, the alignment of number columns in TableModel and the column
 * widths of TableView. The word tests are tables of input and expected output and need nothing
 * else. The alignment test opens a database of its own, while the width tests show a real window
 * and wait for its size, because the widths are worked out from the width of the view.
 */
#include "Base.h"
#include "TableModel.h"
#include "TableView.h"
#include "TestDatabase.h"

#include "TestMain.h"

#include <QHeaderView>
#include <QStandardItemModel>

class tst_Base : public QObject
{
    Q_OBJECT

private slots:
    void singular_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        // The endings xes, ches, oes and aes lose two letters, while dies and ties turn their ies
        // into y. A word with none of these endings loses one letter.
        QTest::newRow("xes") << "boxes" << "box";
        QTest::newRow("ches") << "matches" << "match";
        QTest::newRow("oes") << "heroes" << "hero";
        QTest::newRow("aes") << "areaes" << "area";
        QTest::newRow("dies") << "bodies" << "body";
        QTest::newRow("ties") << "cities" << "city";
        QTest::newRow("plain s") << "owners" << "owner";
        // A word without a final s loses its last letter all the same.
        QTest::newRow("no s") << "sheep" << "shee";
        QTest::newRow("empty") << "" << "";
        // The endings are matched in lower case: BOXES misses the xes rule and loses just its last
        // letter.
        QTest::newRow("case-sensitive") << "BOXES" << "BOXE";
    }
    void singular()
    {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(Base::singular(word), expected);
    }

    void plural_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("x") << "box" << "boxes";
        QTest::newRow("o") << "hero" << "heroes";
        QTest::newRow("a") << "area" << "areaes";
        QTest::newRow("ch") << "match" << "matches";
        QTest::newRow("ty") << "city" << "cities";
        QTest::newRow("dy") << "body" << "bodies";
        // A y becomes ies after t or d; after the a of way it stays and takes a plain s.
        QTest::newRow("other y") << "way" << "ways";
        QTest::newRow("plain") << "owner" << "owners";
        QTest::newRow("empty") << "" << "s";
    }
    void plural()
    {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(Base::plural(word), expected);
    }

    void tableName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The capital inside the word becomes an underscore and a small letter, giving waste_code,
        // and the plural rule adds the s.
        QTest::newRow("camel") << "wasteCode" << "waste_codes";
        // A capital at the start is lowered without an underscore before it.
        QTest::newRow("leading capital") << "Owner" << "owners";
        QTest::newRow("plain") << "place" << "places";
        QTest::newRow("two words") << "storagePurpose" << "storage_purposes";
        // Lowered first, then made plural: x falls under the x rule and gives xes, where b below
        // just takes an s.
        QTest::newRow("one capital") << "X" << "xes";
        QTest::newRow("one capital, plain rule") << "B" << "bs";
        QTest::newRow("city rule") << "wasteCity" << "waste_cities";
        // Only ASCII capitals get an underscore.
        QTest::newRow("polish capital") << "miejsceŁ" << "miejscełs";
    }
    void tableName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(Base::tableName(name), expected);
    }

    void numericColumnsAlignRight()
    {
        // Declared before the model and so destroyed after it: the model lets go of the connection
        // before it is removed.
        TestDatabase db;
        QVERIFY(db.isOpen());
        QVERIFY(TestDatabase::run({"CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, mass REAL)",
                                   "INSERT INTO t VALUES (1, 'a', 1.5)"}));
        TableModel model;
        model.setTable(QStringLiteral("t"));
        QVERIFY(model.select());
        const int right = int(Qt::AlignRight | Qt::AlignVCenter);
        // AlignRight is 2 and AlignVCenter is 128, together 130.
        QCOMPARE(right, 130);
        // Asked of the base class directly, so this is Qt's own answer, which columns not listed
        // as numbers must keep.
        const QVariant plain = model.QSqlRelationalTableModel::data(model.index(0, 1), Qt::TextAlignmentRole);

        model.setNumbers({2});
        QCOMPARE(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt(), right);
        QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole), plain);
        // Values are not formatted.
        QCOMPARE(model.data(model.index(0, 2)).toDouble(), 1.5);

        // An empty list takes the alignment away again from column 2.
        model.setNumbers({});
        QCOMPARE(model.data(model.index(0, 2), Qt::TextAlignmentRole), plain);
    }

    void columnWidths_data()
    {
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<QList<int>>("natural");
        QTest::addColumn<QList<int>>("expected");
        // Half of 300 is 150, which cuts 400 down to 150; 40 is raised to the least width of 70;
        // 120 lies between the two and stays.
        QTest::newRow("300 px: wide and narrow") << 300 << QList<int>{400, 40, 120}
                                                << QList<int>{150, 70, 120};
        // Half the width is 50, yet no column is narrower than 70.
        QTest::newRow("100 px: all 70") << 100 << QList<int>{400, 40, 60} << QList<int>{70, 70, 70};
    }
    void columnWidths()
    {
        QFETCH(int, viewWidth);
        QFETCH(QList<int>, natural);
        QFETCH(QList<int>, expected);

        QStandardItemModel model(2, 3);
        TableView view;
        view.setModel(&model);
        view.resize(500, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.columnWidths().size(), 3);

        // Replaces the widths the view measured itself. It comes before the resize, which lays the
        // columns out from these values; starting from 500 px, both cases are a real change of
        // size.
        view.setColumnWidths(natural);
        view.resize(viewWidth, 200);
        QTRY_COMPARE(view.width(), viewWidth);
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(view.columnWidth(i), expected.at(i));
    }

    void measuresOnlyOnceAModelIsSet()
    {
        TableView view;
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.columnWidths().isEmpty());

        QStandardItemModel model(1, 2);
        // 200 wide letters need far more than 300 px. The measured width stays that large, while
        // the column shown is cut to half of the 320 px view, 160; the empty second column gets
        // the least width, 70.
        model.setItem(0, 0, new QStandardItem(QString(200, QLatin1Char('W'))));
        view.setModel(&model);
        view.resize(320, 200);
        QTRY_COMPARE(view.columnWidths().size(), 2);
        QVERIFY(view.columnWidths().at(0) > 300);
        QCOMPARE(view.columnWidth(0), 160);
        QCOMPARE(view.columnWidth(1), 70);
    }
};

VESTRANO_TEST_MAIN(tst_Base)
#include "tst_base.moc"
