/*
 * Tests the word rules that turn a name into a table name and back, the alignment a table model
 * gives its number columns, and the way a list and its header cope with too little width. Most
 * tests are table driven: a slot ending in _data lays out the rows, and the slot it is named after
 * fetches one row per run. The alignment test reads a small table through a real database. The
 * width and caption tests show real widgets and wait until they are exposed, as their results
 * depend on the viewport and fonts in use.
 */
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
    // Fills the option in the order QHeaderView does when it paints a section: first what holds
    // for the whole header, then what belongs to this column. The second call must come last, as
    // it brings in the column's own text.
    QStyleOptionHeader caption(int column) const
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, column);
        return option;
    }
};

// QTest finds the private slots through the meta-object and runs them in the order declared. A
// slot must keep the same name as its _data slot, or it gets no rows.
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
        // Not an English plural, but what plural() makes of "area", so the two methods undo each
        // other here.
        QTest::newRow("aes") << "areaes" << "area";
        // Three letters go and a y comes back: "bodies" to "bod" to "body".
        QTest::newRow("dies") << "bodies" << "body";
        QTest::newRow("ties") << "cities" << "city";
        QTest::newRow("plain s") << "owners" << "owner";
        // A word without a final s loses its last letter all the same.
        QTest::newRow("no s") << "sheep" << "shee";
        QTest::newRow("empty") << "" << "";
        // The capital ending XES does not count as xes, so the word falls to the plain rule and
        // loses just its last letter.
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
        // Of the words in y, only those in ty and dy change to ies here; "way" simply gains an s.
        QTest::newRow("other y") << "way" << "ways";
        QTest::newRow("plain") << "owner" << "owners";
        // An empty word still gains the s, whereas singular() leaves an empty word empty.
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
        // The capital inside the name becomes an underscore and a small letter, and the plural
        // falls on the last word: "wasteCode", "waste_code", "waste_codes".
        QTest::newRow("camel") << "wasteCode" << "waste_codes";
        // A capital at the start is lowered without an underscore before it.
        QTest::newRow("leading capital") << "Owner" << "owners";
        QTest::newRow("plain") << "place" << "places";
        QTest::newRow("two words") << "storagePurpose" << "storage_purposes";
        // The ending goes by the lowered letter: "x" takes es.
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
        // AlignRight is 2 and AlignVCenter is 128, which makes 130.
        QCOMPARE(right, 130);
        // Asks the base class directly, past the model's own data(), for the alignment a column
        // has when it is not marked as numbers.
        const QVariant plain = model.QSqlRelationalTableModel::data(model.index(0, 1), Qt::TextAlignmentRole);

        // Columns count from 0, so 2 is mass.
        model.setNumbers({2});
        QCOMPARE(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt(), right);
        QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole), plain);
        // Values are not formatted.
        QCOMPARE(model.data(model.index(0, 2), Qt::EditRole).toDouble(), 1.5);

        // An empty list replaces the earlier one, so mass goes back to the plain alignment.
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
        // The two short columns take 160, and the first gets the rest of the viewport instead of
        // its 400.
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

        // Replaces the measured widths with the row's own, so the sums do not hang on the font. In
        // the row with a view of 500 the size does not change afterwards, so these widths must
        // take effect without a resize.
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
            // A column marked -2 must end up below the usual minimum, or the row would not show
            // that the text gave way further than usual. For other columns the second half holds.
            QVERIFY(width < TableView::MinimumColumnWidth || expected.at(i) != -2);
            QCOMPARE(view.columnWidth(i), width);
            fixed += width;
        }
        // The columns that give way share what the others leave alike, and
        // every column is in view.
        const int room = view.viewport()->width();
        int total = fixed;
        // A second pass, because the share can be worked out only once all fixed widths are summed
        // and the sharing columns counted.
        for (int i = 0; i < expected.size(); ++i) {
            if (expected.at(i) == -1) {
                // One pixel of tolerance covers the remainder of the whole-number division.
                QVERIFY(qAbs(view.columnWidth(i) - (room - fixed) / sharing) <= 1);
                total += view.columnWidth(i);
            }
        }
        // Skipped when no column shares the rest, since least widths may exceed the view, as 170
        // does in 100.
        if (sharing > 0)
            QVERIFY(total <= room);
    }

    // A caption wider than its column wraps onto a second line between its
    // words; what still does not fit is left out after the last whole word,
    // an ellipsis after it: no word is cut. One that fits stays as the
    // header aligns it.
    void narrowColumnsShowTheirCaptionsStart_data()
    {
        // The column as wide as the room text needs in the head.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("room");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("fits") << "Rok" << "Rok i" << 1 << false;
        QTest::newRow("two lines") << "Kod odpadu" << "odpadu" << 2 << false;
        QTest::newRow("a third line left out") << "Rodzaj opakowania lub produktu" << "opakowania\u2026" << 2 << true;
        // The second word fits alone but not with the ellipsis, so its line goes too, leaving
        // "Rodzaj" at most.
        QTest::newRow("the ellipsis does not fit after the last line") << "Rodzaj opakowania lub produktu"
                                                                      << "opakowania" << 1 << true;
        QTest::newRow("a word wider than the column") << "Rodzaj opakowania" << "Rodzaj\u2026" << 1 << true;
        // The only word does not fit and may not be cut, so the ellipsis stands alone.
        QTest::newRow("one word too long") << "Zagospodarowanie" << "Zago" << 1 << true;
    }

    void narrowColumnsShowTheirCaptionsStart()
    {
        QFETCH(QString, caption);
        QFETCH(QString, room);
        QFETCH(int, lines);
        QFETCH(bool, shortened);
        QStandardItemModel model(1, 1);
        model.setHorizontalHeaderLabels({ caption });
        QTableView view;
        auto *header = new CaptionProbe(&view);
        view.setHorizontalHeader(header);
        view.setModel(&model);
        // The room is measured in a bold copy of the header's font, with the margin on both sides
        // and one pixel to spare.
        QFont bold = header->font();
        bold.setBold(true);
        view.setColumnWidth(0, QFontMetrics(bold).horizontalAdvance(room)
                                       + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QStyleOptionHeader shown = header->caption(0);
        const QString ellipsis(QChar(0x2026));
        const QStringList shownLines = shown.text.split(QLatin1Char('\n'));
        QCOMPARE(shownLines.size(), lines);
        QCOMPARE(header->captionShortened(0), shortened);
        QCOMPARE(shown.text.endsWith(ellipsis), shortened);
        for (const QString &line : shownLines)
            QVERIFY2(shown.fontMetrics.horizontalAdvance(line) <= header->captionRoom(0), qPrintable(line));
        // The words shown are the caption's first ones, each whole.
        QString words = shown.text;
        // Line breaks turn back into spaces so that the text can be compared with the caption:
        // "Kod\nodpadu" becomes "Kod odpadu".
        words.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(ellipsis);
        // The text must stop at the caption's end or just before a space, as "Rodzaj" does at
        // position 6. The size is compared first, because at() may not be asked for the position
        // past the end.
        QVERIFY2(caption.startsWith(words)
                         && (words.isEmpty() || words.size() == caption.size() || caption.at(words.size()) == ' '),
                 qPrintable(shown.text));
        QCOMPARE(shown.textAlignment, shortened ? Qt::AlignLeft | Qt::AlignVCenter : header->defaultAlignment());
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
        // A text of 200 wide letters needs more than the view's 300 pixels in any ordinary font,
        // so the columns have to share.
        model.setItem(0, 0, new QStandardItem(QString(200, QLatin1Char('W'))));
        view.setModel(&model);
        view.resize(320, 200);
        QTRY_COMPARE(view.columnWidths().size(), 2);
        QVERIFY(view.columnWidths().at(0) > 300);
        // The long text gives way to the short column, all in view.
        QCOMPARE(view.columnWidth(1), view.columnWidths().at(1));
        // The sum must match exactly: no pixel is left over beside the last column.
        QCOMPARE(view.columnWidth(0) + view.columnWidth(1), view.viewport()->width());
    }
};

VESTRANO_TEST_MAIN(tst_TableNames)
#include "tst_tablenames.moc"
