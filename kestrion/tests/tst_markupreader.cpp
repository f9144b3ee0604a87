/*
 * Checks how report markup turns into typed blocks: which elements make one, how text is cut into
 * several, and how attributes and style defaults set its properties. Tests that need blocks wrap a
 * fragment with report(), pass it to Read and look at the outcome through at<T>(). Others call the
 * static functions of MarkupReader and MarkupValues directly on a parsed document or a single
 * value. Tests that end in _data supply the rows for the test of the same name, and no state is
 * kept between tests.
 */
#include "TestMain.h"

#include "KestrionCheck_p.h"
#include "KestrionHTML_p.h"
#include "KestrionMarkupReader_p.h"
#include "KestrionMarkupValues_p.h"
#include "KestrionTable_p.h"
#include "KestrionTest_p.h"
#include "KestrionText_p.h"

#include <QTextDocument>

using namespace Kestrion;

namespace {

// The blocks of every content element of a report, read the way the report
// reads them: style elements register defaults for what follows.
struct Read
{
    // Takes ownership of the blocks of every frame read: those of content are kept in document
    // order for the destructor to free, those of other frames are deleted at once, so a new kind
    // of frame needs no handling here to avoid a leak.
    explicit Read(const QString &markup)
    {
        for (const FrameMarkup &frame : reader.read(markup)) {
            if (frame.name == QLatin1String("content"))
                blocks += frame.blocks;
            else
                qDeleteAll(frame.blocks);
        }
    }
    ~Read() { qDeleteAll(blocks); }

    // Null both for an index out of range and for a block of another type, since value() then
    // gives a null pointer and dynamic_cast passes null on. A test can therefore check a block's
    // type with QVERIFY on the result.
    template<typename T>
    T *at(int index) const { return dynamic_cast<T *>(blocks.value(index)); }

    // Outlives the blocks: the destructor body deletes them before any member is destroyed.
    MarkupReader reader;
    QList<BlockInterface *> blocks;
};

QString report(const QString &content, const QString &style = QString())
{
    // The style comes before the content, as defaults only count for what follows them. Both
    // strings go into one arg() call, so a "%1" inside the style text would not be taken for a
    // place to fill.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><report>%1<content>%2</content></report>")
        .arg(style, content);
}

} // namespace

class TestMarkupReader : public QObject
{
    Q_OBJECT

private slots:
    void ampersands_data();
    void ampersands();
    void valueSyntax();
    void paragraphLinesBecomeBlocks();
    void longLinesContinueInFurtherBlocks_data();
    void longLinesContinueInFurtherBlocks();
    void styleDefaults();
    void styleDefaultsReachNestedBlocksButNotRowsOrCells();
    void styleDefaultsBecomeAttributesOfRichText();
    void unknownNamesMakeNoBlock();
    void blockAttributes();
    void cellsFollowTheirTable();
    void cellAlignmentWords_data();
    void cellAlignmentWords();
    void textAlignmentWords();
    void invalidMarkupGivesNoDocument_data();
    void invalidMarkupGivesNoDocument();
};

void TestMarkupReader::ampersands_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bare ampersand between letters") << "A&B" << "A&B";
    // XML predefines only amp, lt, gt, quot and apos, so without a declaration nbsp has no meaning
    // and its ampersand counts as a plain character.
    QTest::newRow("unknown entity stays as written") << "&nbsp;" << "&nbsp;";
    QTest::newRow("angle brackets by their sequences") << "&lt;word&gt;" << "<word>";
    QTest::newRow("escaped ampersand and quote") << "R&amp;D &quot;Eko&quot;" << "R&D \"Eko\"";
    // Read in one pass: a typed entity, its "&" escaped, shows as typed.
    QTest::newRow("typed entity") << "&amp;lt;i&amp;gt; &amp;amp;" << "&lt;i&gt; &amp;";
}

void TestMarkupReader::ampersands()
{
    QFETCH(QString, written);
    QFETCH(QString, shown);
    // The row's text goes in unescaped, because the handling of raw ampersands is what is being
    // tested.
    Read read(report(QStringLiteral("<p>%1</p>").arg(written)));
    QCOMPARE(read.blocks.size(), 1);
    QCOMPARE(read.at<Text>(0)->text(), shown);
}

void TestMarkupReader::valueSyntax()
{
    QCOMPARE(MarkupValues::toInt(QStringLiteral("12")), 12);
    // A value is read whole or not at all: trailing letters give 0, not 12.
    QCOMPARE(MarkupValues::toInt(QStringLiteral("12px")), 0);
    // Above the largest 32-bit int, 2147483647; the outcome is 0, neither wrapped nor clamped.
    QCOMPARE(MarkupValues::toInt(QStringLiteral("99999999999")), 0);
    QCOMPARE(MarkupValues::toReal(QStringLiteral("0.5")), 0.5);
    // The decimal sign is a point whatever the language of the report; a comma makes the value 0.
    QCOMPARE(MarkupValues::toReal(QStringLiteral("0,5")), 0.0);
    QVERIFY(MarkupValues::isOn(QStringLiteral("yes")));
    QVERIFY(MarkupValues::isOn(QStringLiteral("1")));
    QVERIFY(MarkupValues::isOn(QStringLiteral("true")));
    // The words are matched by case.
    QVERIFY(!MarkupValues::isOn(QStringLiteral("TRUE")));
    QVERIFY(!MarkupValues::isOn(QStringLiteral("false")));
    QCOMPARE(MarkupValues::toColor(QStringLiteral("#e5e5e5")), QColor(0xe5, 0xe5, 0xe5));
    QCOMPARE(MarkupValues::toColor(QStringLiteral("transparent")).alpha(), 0);
    // An unknown name gives an invalid colour rather than black, so a caller can tell it from a
    // real one.
    QVERIFY(!MarkupValues::toColor(QStringLiteral("no such colour")).isValid());
}

void TestMarkupReader::paragraphLinesBecomeBlocks()
{
    // Text of child elements counts, their tags dropped; empty lines stay.
    Read read(report(QStringLiteral("<p bold=\"1\">first\n\n<b>third</b></p>")));
    QCOMPARE(read.blocks.size(), 3);
    QCOMPARE(read.at<Text>(0)->text(), QStringLiteral("first"));
    QCOMPARE(read.at<Text>(1)->text(), QString());
    QCOMPARE(read.at<Text>(2)->text(), QStringLiteral("third"));
    // The paragraph's attributes go to each block made from it, the empty one included.
    for (int i = 0; i < 3; ++i)
        QVERIFY(read.at<Text>(i)->isBold());
}

void TestMarkupReader::longLinesContinueInFurtherBlocks_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("lengths");
    // A block holds up to 50,000 characters; a longer line goes on in the
    // next block after its last space within them, a word without spaces in
    // blocks of 5,000 until the rest fits in one.
    QTest::newRow("up to the limit") << QString(50000, QLatin1Char('x')) << QList<int>{50000};
    // Six characters a word: 8333 whole words make 49998, the last space within 50,000, and 60000
    // - 49998 leaves 10002.
    QTest::newRow("words") << QStringLiteral("słowo ").repeated(10000) << QList<int>{49998, 10002};
    // 62000 characters without a space: three blocks of 5,000 leave 47000, the first remainder
    // that fits in one block.
    QTest::newRow("one long word") << QString(12000, QLatin1Char('x')) + QString(50000, QLatin1Char('y'))
                                   << QList<int>{5000, 5000, 5000, 47000};
}

void TestMarkupReader::longLinesContinueInFurtherBlocks()
{
    QFETCH(QString, line);
    QFETCH(QList<int>, lengths);
    Read read(report(QStringLiteral("<p>%1</p><p>dalej</p>").arg(line)));
    QString joined;
    QList<int> blockLengths;
    // Stops before the last block, which belongs to the second paragraph and shows that a new
    // element never joins the remainder of a long line.
    for (int i = 0; i + 1 < read.blocks.size(); ++i) {
        joined += read.at<Text>(i)->text();
        blockLengths.append(int(read.at<Text>(i)->text().size()));
    }
    QCOMPARE(blockLengths, lengths);
    // Nothing is lost or added at a cut: the space a line is divided after stays at the end of its
    // block.
    QCOMPARE(joined, line);
    QCOMPARE(read.at<Text>(int(read.blocks.size()) - 1)->text(), QStringLiteral("dalej"));
}

void TestMarkupReader::styleDefaults()
{
    // The second style element replaces only the size of "p", 8 by 9; the defaults of "h1" from
    // the first one still stand.
    const QString styles = QStringLiteral("<style><p font-size=\"8\"/><h1 font-size=\"11\" bold=\"1\"/></style>"
                                          "<style><p font-size=\"9\"/></style>");
    Read read(report(QStringLiteral("<p>a</p><p font-size=\"12\">b</p><h1>c</h1><text>d</text>"), styles));
    QCOMPARE(read.blocks.size(), 4);
    QCOMPARE(read.at<Text>(0)->fontSize(), 9); // the newer registration wins
    QCOMPARE(read.at<Text>(1)->fontSize(), 12); // the element's own attribute wins
    QCOMPARE(read.at<Text>(2)->fontSize(), 11);
    QVERIFY(read.at<Text>(2)->isBold());
    QCOMPARE(read.at<Text>(3)->fontSize(), 10); // the built-in default
    QCOMPARE(read.at<Text>(3)->fontFamily(), QStringLiteral("Verdana"));
}

void TestMarkupReader::styleDefaultsReachNestedBlocksButNotRowsOrCells()
{
    // A default for "td" must not reach the cell, one for "check" reaches a
    // check box two tables deep.
    const QString styles = QStringLiteral("<style><td padding=\"0\" colspan=\"2\"/><check size=\"7\"/>"
                                          "<tr header=\"1\"/></style>");
    Read read(report(QStringLiteral("<table><tr><td><table><tr><td><check/></td></tr></table></td></tr></table>"),
                     styles));
    auto *outer = read.at<Table>(0);
    QVERIFY(outer);
    // The height given is room, not a result: size() afterwards tells what the content takes, 27
    // of the 1000.
    outer->setSize(QSize(500, 1000));
    // A colspan of 2 taken from the "td" default would show here as a second column.
    QCOMPARE(outer->columnCount(), 1);
    QCOMPARE(outer->split(0).size(), 2); // no header row: nothing repeats
    // Outer padding 5 + inner padding 5 around a 7 high box.
    QCOMPARE(outer->size().height(), 7 + 4 * 5);
}

void TestMarkupReader::styleDefaultsBecomeAttributesOfRichText()
{
    // The defaults are written into the element itself, so the rich-text
    // block receives them as attributes of its "html" element.
    QDomDocument document = MarkupReader::parse(QStringLiteral("<report><html lang=\"pl\"><b>x</b></html></report>"));
    StyleTable styles;
    styles.insert(QStringLiteral("html"), qMakePair(QStringLiteral("dir"), QStringLiteral("ltr")));
    // A second entry under the same name must not push out the first: "dir" is still expected
    // below.
    styles.insert(QStringLiteral("html"), qMakePair(QStringLiteral("lang"), QStringLiteral("en")));
    QDomElement html = document.documentElement().firstChildElement();
    // QDomElement is a handle to shared data, so the attributes are written into the document
    // itself. "lang" is already there and keeps its "pl".
    MarkupReader::applyStyles(html, styles);
    QCOMPARE(html.attribute(QStringLiteral("dir")), QStringLiteral("ltr"));
    QCOMPARE(html.attribute(QStringLiteral("lang")), QStringLiteral("pl"));

    Read read(report(QStringLiteral("<html><body>x</body></html>")));
    QVERIFY(read.at<HTML>(0));
    QCOMPARE(read.at<HTML>(0)->document()->toPlainText().trimmed(), QStringLiteral("x"));
}

void TestMarkupReader::unknownNamesMakeNoBlock()
{
    Read read(report(QStringLiteral("bare text<P>upper case</P><div><p>inside</p></div><p>kept</p>")));
    // Four of the five pieces are dropped: text outside an element, "P" because names are matched
    // by case, and "div" together with the paragraph inside it, as an unknown element is not
    // searched for known ones.
    QCOMPARE(read.blocks.size(), 1);
    QCOMPARE(read.at<Text>(0)->text(), QStringLiteral("kept"));
}

void TestMarkupReader::blockAttributes()
{
    Read read(report(QStringLiteral("<check/><check checked=\"2\" size=\"12\"/><check checked=\"0\"/>"
                                    "<test/><test color=\"red\" height=\"-40\"/>")));
    QCOMPARE(read.blocks.size(), 5);
    // A box without the attribute is checked; once written, the value must be one that counts as
    // on, so "2" below leaves it unchecked.
    QVERIFY(read.at<Check>(0)->isChecked());
    QCOMPARE(read.at<Check>(0)->size(), QSize(30, 30));
    QVERIFY(!read.at<Check>(1)->isChecked());
    QCOMPARE(read.at<Check>(1)->size(), QSize(12, 12));
    QVERIFY(!read.at<Check>(2)->isChecked());
    read.at<Test>(3)->setSize(QSize(50, 500));
    // The width is taken from the size offered, the height is the block's own, 100 unless the
    // markup says otherwise.
    QCOMPARE(read.at<Test>(3)->size(), QSize(50, 100));
    QCOMPARE(read.at<Test>(3)->color(), QColor(Qt::white));
    // A negative height is no height at all.
    read.at<Test>(4)->setSize(QSize(50, 500));
    QCOMPARE(read.at<Test>(4)->size(), QSize(50, 0));
}

void TestMarkupReader::cellsFollowTheirTable()
{
    // Border 1 and padding 5 are the defaults, so they follow the table;
    // any other value stands. Widths are per cent with or without "%",
    // heights are lengths even with "%".
    Read read(report(QStringLiteral(
        "<table border=\"0.5\" padding=\"2\"><tr>"
        "<td border=\"1\" padding=\"5\" width=\"25%\" height=\"50%\"><check size=\"10\"/></td>"
        "<td border=\"2\" padding=\"3\" width=\"25\"><check size=\"10\"/></td>"
        "<td><check size=\"10\"/></td></tr></table>")));
    auto *table = read.at<Table>(0);
    QVERIFY(table);
    table->setSize(QSize(400, 1000));
    // 25 per cent of 400 is 100 for both spellings. The extra parentheses keep the macro from
    // splitting its arguments at the comma in the braces.
    QCOMPARE(table->columnWidths().mid(0, 2), (QList<float>{100, 100}));
    // The first cell's height decides: 50 as a length, not half of 1000. The second needs only 10
    // + 2 * 3 = 16.
    QCOMPARE(table->rowHeights(), QList<int>{50});
}

void TestMarkupReader::cellAlignmentWords_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("flags");
    QTest::newRow("default left middle") << "left middle" << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("center middle") << "center middle" << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("right middle") << "right middle" << int(Qt::AlignRight | Qt::AlignVCenter);
    // The two words may come in either order: vertical first here, horizontal first in the next
    // row.
    QTest::newRow("top center") << "top center" << int(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("right bottom") << "right bottom" << int(Qt::AlignRight | Qt::AlignBottom);
    QTest::newRow("left alone") << "left" << int(Qt::AlignLeft);
    QTest::newRow("top alone") << "top" << int(Qt::AlignLeft);
    // A lone vertical word is added to the fallback of left and top, so AlignTop stays set beside
    // AlignVCenter.
    QTest::newRow("middle alone") << "middle" << int(Qt::AlignLeft | Qt::AlignTop | Qt::AlignVCenter);
    QTest::newRow("bottom alone") << "bottom" << int(Qt::AlignLeft | Qt::AlignTop | Qt::AlignBottom);
    QTest::newRow("no known word") << "Middle" << int(Qt::AlignLeft | Qt::AlignTop);
}

void TestMarkupReader::cellAlignmentWords()
{
    QFETCH(QString, words);
    QFETCH(int, flags);
    QCOMPARE(int(MarkupValues::cellAlignment(words)), flags);
}

void TestMarkupReader::textAlignmentWords()
{
    Read read(report(QStringLiteral("<p align=\"right\">a</p><p align=\"center\">b</p>"
                                    "<p align=\"justify\">c</p><p align=\"Right\">d</p>")));
    QCOMPARE(read.at<Text>(0)->alignment(), Qt::AlignRight);
    QCOMPARE(read.at<Text>(1)->alignment(), Qt::AlignHCenter);
    QCOMPARE(read.at<Text>(2)->alignment(), Qt::AlignJustify);
    // An unknown word, here one with a capital, falls back to left.
    QCOMPARE(read.at<Text>(3)->alignment(), Qt::AlignLeft);
}

void TestMarkupReader::invalidMarkupGivesNoDocument_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("empty") << QString();
    QTest::newRow("unclosed") << "<report><content><p>a</content>";
    QTest::newRow("deep nesting") << QStringLiteral("<report>") + QStringLiteral("<a>").repeated(100000);
    // Well formed, so its depth of 5000 is the only ground for refusing it; the row above is
    // unclosed as well.
    QTest::newRow("deep but closed") << QStringLiteral("<a>").repeated(5000) + QStringLiteral("</a>").repeated(5000);
}

void TestMarkupReader::invalidMarkupGivesNoDocument()
{
    QFETCH(QString, markup);
    // Failure shows only as a document without a root element, so that is what a caller of parse()
    // has to test.
    QVERIFY(MarkupReader::parse(markup).documentElement().isNull());
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
VESTRANO_TEST_MAIN(TestMarkupReader)
#include "tst_markupreader.moc"
