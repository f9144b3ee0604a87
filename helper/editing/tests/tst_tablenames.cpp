#include "TableNames.h"
#include "ColumnSharing.h"
#include "ListHeader.h"
#include "TableModel.h"
#include "TableView.h"
#include "TestDatabase.h"

#include "TestMain.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyleOptionHeader>
#include <QTableView>

// The captions a list's header paints.
class CaptionProbe : public ListHeader
{
public:
    using ListHeader::ListHeader;
    QStyleOptionHeader caption(int column) const
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, column);
        return option;
    }
};

class tst_TableNames : public QObject
{
    Q_OBJECT

private slots:
    void singular_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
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
        QTest::newRow("case-sensitive") << "BOXES" << "BOXE";
    }
    void singular()
    {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(TableNames::singular(word), expected);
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
        QTest::newRow("other y") << "way" << "ways";
        QTest::newRow("plain") << "owner" << "owners";
        QTest::newRow("empty") << "" << "s";
    }
    void plural()
    {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(TableNames::plural(word), expected);
    }

    void tableName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("camel") << "wasteCode" << "waste_codes";
        QTest::newRow("leading capital") << "Owner" << "owners";
        QTest::newRow("plain") << "place" << "places";
        QTest::newRow("two words") << "storagePurpose" << "storage_purposes";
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
        QCOMPARE(TableNames::tableName(name), expected);
    }

    void numericColumnsAlignRight()
    {
        TestDatabase db;
        QVERIFY(db.isOpen());
        QVERIFY(TestDatabase::run({"CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, mass REAL)",
                                   "INSERT INTO t VALUES (1, 'a', 1.5)"}));
        TableModel model;
        model.setTable(QStringLiteral("t"));
        QVERIFY(model.select());
        const int right = int(Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(right, 130);
        const QVariant plain = model.QSqlRelationalTableModel::data(model.index(0, 1), Qt::TextAlignmentRole);

        model.setNumbers({2});
        QCOMPARE(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt(), right);
        QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole), plain);
        // Values are not formatted.
        QCOMPARE(model.data(model.index(0, 2), Qt::EditRole).toDouble(), 1.5);

        model.setNumbers({});
        QCOMPARE(model.data(model.index(0, 2), Qt::TextAlignmentRole), plain);
    }

    void columnWidths_data()
    {
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<QList<int>>("natural");
        // A column of numbers (aligned right), or -1.
        QTest::addColumn<int>("numbers");
        // The widths, -1 for the column that takes what the others leave,
        // -2 for a text column down to its first letters.
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("room for every column") << 500 << QList<int>{100, 40, 120} << -1
                                               << QList<int>{100, 40, 120};
        QTest::newRow("the longest text gives way") << 300 << QList<int>{400, 40, 120} << -1
                                                    << QList<int>{-1, 40, 120};
        QTest::newRow("long texts give way alike") << 300 << QList<int>{400, 40, 500} << -1
                                                   << QList<int>{-1, 40, -1};
        QTest::newRow("numbers keep their width") << 400 << QList<int>{400, 40, 220} << 2
                                                  << QList<int>{-1, 40, 220};
        // Too narrow even for the least widths: a text gives way to the
        // numbers beside it down to its first letters, no further.
        QTest::newRow("100 px: least widths") << 100 << QList<int>{400, 40, 60} << -1
                                              << QList<int>{70, 40, 60};
        QTest::newRow("100 px, numbers: first letters") << 100 << QList<int>{400, 40, 30} << 2
                                                        << QList<int>{-2, 40, 30};
    }
    void columnWidths()
    {
        QFETCH(int, viewWidth);
        QFETCH(QList<int>, natural);
        QFETCH(int, numbers);
        QFETCH(QList<int>, expected);

        QStandardItemModel model(2, 3);
        if (numbers >= 0) {
            for (int row = 0; row < 2; ++row) {
                auto *item = new QStandardItem(QStringLiteral("1"));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                model.setItem(row, numbers, item);
            }
        }
        TableView view;
        view.setModel(&model);
        view.resize(500, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.columnWidths().size(), 3);

        view.setColumnWidths(natural);
        view.resize(viewWidth, 200);
        QTRY_COMPARE(view.width(), viewWidth);
        int fixed = 0;
        int sharing = 0;
        for (int i = 0; i < expected.size(); ++i) {
            if (expected.at(i) == -1) {
                ++sharing;
                continue;
            }
            const int width = expected.at(i) == -2 ? ColumnSharing::narrowestWidth(&view, i, natural.at(i))
                                                   : expected.at(i);
            QVERIFY(width < TableView::MinimumColumnWidth || expected.at(i) != -2);
            QCOMPARE(view.columnWidth(i), width);
            fixed += width;
        }
        // The columns that give way share what the others leave alike, and
        // every column is in view.
        const int room = view.viewport()->width();
        int total = fixed;
        for (int i = 0; i < expected.size(); ++i) {
            if (expected.at(i) == -1) {
                QVERIFY(qAbs(view.columnWidth(i) - (room - fixed) / sharing) <= 1);
                total += view.columnWidth(i);
            }
        }
        if (sharing > 0)
            QVERIFY(total <= room);
    }

    // A caption wider than its column wraps onto a second line between its
    // words and elides the rest, as the values do; one that fits stays as
    // the header aligns it.
    void narrowColumnsShowTheirCaptionsStart()
    {
        QStandardItemModel model(1, 2);
        model.setHorizontalHeaderLabels({ QStringLiteral("Rodzaj opakowania lub produktu"), QStringLiteral("Rok") });
        QTableView view;
        auto *header = new CaptionProbe(&view);
        view.setHorizontalHeader(header);
        view.setModel(&model);
        view.setColumnWidth(0, 70);
        view.setColumnWidth(1, 70);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QStyleOptionHeader narrow = header->caption(0);
        QVERIFY2(narrow.text.startsWith(QStringLiteral("Rod")) && narrow.text.endsWith(QChar(0x2026)),
                 qPrintable(narrow.text));
        const QStringList lines = narrow.text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), ListHeader::MostLines);
        QCOMPARE(lines.constFirst(), QStringLiteral("Rodzaj"));
        for (const QString &line : lines)
            QVERIFY2(narrow.fontMetrics.horizontalAdvance(line) <= header->captionRoom(0), qPrintable(line));
        QCOMPARE(narrow.textAlignment, Qt::AlignLeft | Qt::AlignVCenter);
        const QStyleOptionHeader fits = header->caption(1);
        QCOMPARE(fits.text, QStringLiteral("Rok"));
        QCOMPARE(fits.textAlignment, header->defaultAlignment());
        // Every list of the editors has such a header.
        QVERIFY(qobject_cast<ListHeader *>(TableView().horizontalHeader()));
    }

    void measuresOnlyOnceAModelIsSet()
    {
        TableView view;
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.columnWidths().isEmpty());

        QStandardItemModel model(1, 2);
        model.setItem(0, 0, new QStandardItem(QString(200, QLatin1Char('W'))));
        view.setModel(&model);
        view.resize(320, 200);
        QTRY_COMPARE(view.columnWidths().size(), 2);
        QVERIFY(view.columnWidths().at(0) > 300);
        // The long text gives way to the short column, all in view.
        QCOMPARE(view.columnWidth(1), view.columnWidths().at(1));
        QCOMPARE(view.columnWidth(0) + view.columnWidth(1), view.viewport()->width());
    }
};

VESTRANO_TEST_MAIN(tst_TableNames)
#include "tst_tablenames.moc"
