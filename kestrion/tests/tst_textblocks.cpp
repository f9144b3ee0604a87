/*
 * Checks the sizes, line breaks, page pieces and pixels of text, test and rich-text blocks. The
 * usual route is that a block gets its content and looks, setSize offers it room, size or split
 * tells what it took, and a white image it is painted on is read or compared. Text measurements go
 * into the store behind TextMeasures::local(), which outlives a single block, so the cases about
 * it empty it first and set a result found there against one made anew. Glyph sizes depend on the
 * installed fonts, so expectations on text are relations between two blocks or limits, not fixed
 * sizes of words.
 */
#include "TestMain.h"

#include "KestrionFonts.h"
#include "KestrionHTML_p.h"
#include "KestrionTest_p.h"
#include "KestrionText_p.h"
#include "KestrionTextMeasures_p.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

using namespace Kestrion;

namespace {

// Filled at once, since a QImage made from a size alone holds uninitialized pixels. White is also
// what hasInk takes for no ink.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// Starts from a fresh canvas each time, so two results can be compared whole. The part is an index
// into the list the last split gave, counted from 0; cases that never split leave it at 0.
QImage painted(BlockInterface &block, int width, int height, int part = 0)
{
    QImage image = blank(width, height);
    QPainter painter(&image);
    block.paint(&painter, part);
    return image;
}

// Both ends are inclusive, as QRect gives them: QRect(0, 0, 60, 5) is read at x 0 to 59 and y 0 to
// 4. An area without width or height has no pixel, so no ink. The area has to lie within the
// image, as pixel() is undefined outside it.
bool hasInk(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// Fixes size, family and alignment, so no case leans on a block's defaults. A case that wants
// another font sets it after this call and before setSize.
void setUp(Text &text, const QString &content, Qt::Alignment alignment = Qt::AlignLeft)
{
    text.setText(content);
    text.setFontSize(10);
    text.setFontFamily(QStringLiteral("Verdana"));
    text.setAlignment(alignment);
}

// A table's cell as the table measures it: unbounded, for its natural size,
// then placed in its column. What each step gave.
QStringList measuredInColumn(Text &text, int width)
{
    text.setSize(QSize(99999, 0));
    const QSize natural = text.size();
    // Asked before the second setSize, like the natural size above, so that it belongs to the
    // unbounded layout and not to the one in the column.
    const int keeps = text.keepsHeightFrom();
    text.setSize(QSize(width, 0));
    // The order is fixed: natural width, natural height, the value of keepsHeightFrom, then width
    // and height in the column. When two such lists differ, QCOMPARE names the index, which tells
    // the step that went astray.
    return QStringList{QString::number(natural.width()), QString::number(natural.height()), QString::number(keeps),
                       QString::number(text.size().width()), QString::number(text.size().height())};
}

} // namespace

// Qt Test runs each private slot as a case, and a slot ending in _data supplies the rows of the
// slot named without the ending. The cases run in one process and share the store of text
// measures, so one that counts its entries must empty it first.
class TestTextBlocks : public QObject
{
    Q_OBJECT

private slots:
    void fontsAreMapped();
    void textWidthRules();
    void textLaidOutBeforeMeasuresAsLaidOutAnew_data();
    void textLaidOutBeforeMeasuresAsLaidOutAnew();
    void repeatedTextsOutlastTextsSeenOnce();
    void eachTextInItsOwnFont();
    void figuresOfOneShapeMeasureAlike_data();
    void figuresOfOneShapeMeasureAlike();
    void naturalWidthIsThatOfTheStoredText();
    void textHeightAndEmptyLines();
    void rotatedTextIsTurned();
    void pageNumberReplacesEveryToken();
    void frameWidth_data();
    void frameWidth();
    void textFittingAPageIsOnePiece();
    void textTallerThanAPageSplitsBetweenLines();
    void testBlockSplitsOverPages();
    void testBlockWithoutPageHeightEnds();
    void richTextShowsTheFirstTokenOnly();
    void richTextSplitsInPages();
};

void TestTextBlocks::fontsAreMapped()
{
    installFontSubstitutes();
    // QFontInfo tells the family really used, not the one asked for, so each comparison also needs
    // the substitute to be installed. Where the machine has Verdana or Arial itself, no substitute
    // comes into play and that check is skipped.
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("Verdana")))
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Verdana"))).family(), QStringLiteral("DejaVu Sans"));
    if (!families.contains(QStringLiteral("Arial")))
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

void TestTextBlocks::textWidthRules()
{
    Text left;
    setUp(left, QStringLiteral("Ala ma kota"));
    left.setSize(QSize(1000, 1000));
    const int natural = left.size().width();
    // Rules out an empty text and one already cut to the line; with either, the comparisons below
    // would prove nothing.
    QVERIFY(natural > 0 && natural < 1000);

    // Spacing right widens the block, spacing left only moves the text.
    left.setSpacingRight(20);
    // No setSize follows the setter: size() has to take the new spacing into account by itself.
    QCOMPARE(left.size().width(), natural + 20);
    left.setSpacingLeft(30);
    // The 20 on the right still counts and the 30 on the left adds nothing, so this is not natural
    // + 50.
    QCOMPARE(left.size().width(), natural + 20);

    // Never wider than the line.
    left.setSize(QSize(natural, 1000));
    // The line offered is now just as long as the bare words, so the spacing no longer fits and
    // the width stops at natural instead of natural + 20.
    QCOMPARE(left.size().width(), natural);

    // Text set to the right or the centre is placed within the line and so takes all 1000 of it.
    // Left-aligned and justified text take only what their words need.
    for (Qt::Alignment alignment : {Qt::AlignRight, Qt::AlignHCenter}) {
        Text text;
        setUp(text, QStringLiteral("Ala ma kota"), alignment);
        text.setSize(QSize(1000, 1000));
        QCOMPARE(text.size().width(), 1000);
    }
    Text justified;
    setUp(justified, QStringLiteral("Ala ma kota"), Qt::AlignJustify);
    justified.setSize(QSize(1000, 1000));
    QCOMPARE(justified.size().width(), natural);
}

void TestTextBlocks::textLaidOutBeforeMeasuresAsLaidOutAnew_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("width");
    QTest::newRow("one line") << QStringLiteral("2024-05-17") << int(Qt::AlignHCenter) << 200;
    QTest::newRow("wrapped") << QStringLiteral("D5 unieszkodliwianie w instalacji") << int(Qt::AlignLeft) << 60;
    QTest::newRow("divided word") << QStringLiteral("Przedsiębiorstwo Wielobranżowe") << int(Qt::AlignLeft) << 40;
    QTest::newRow("code made smaller") << QStringLiteral("15 01 010101010101") << int(Qt::AlignRight) << 30;
    QTest::newRow("space at the end") << QStringLiteral("Masa [Mg] ") << int(Qt::AlignLeft) << 300;
    QTest::newRow("justified") << QStringLiteral("Ala ma kota a kot ma Alę") << int(Qt::AlignJustify) << 70;
    // The empty text must leave an entry among the measures as well, because the test asks for a
    // non-empty store after the first measuring of every row.
    QTest::newRow("empty") << QString() << int(Qt::AlignLeft) << 50;
}

void TestTextBlocks::textLaidOutBeforeMeasuresAsLaidOutAnew()
{
    QFETCH(QString, content);
    QFETCH(int, alignment);
    QFETCH(int, width);
    const auto measure = [&](Text &text) {
        setUp(text, content, Qt::Alignment(alignment));
        // A spacing other than zero makes a width show up that was stored with the spacing left
        // out or counted twice.
        text.setSpacingRight(3);
        return measuredInColumn(text, width);
    };
    // Entries left by an earlier row could otherwise answer for the first text too, and the test
    // would compare one stored result with another.
    TextMeasures::local().clear();
    Text first;
    const QStringList fresh = measure(first);
    // Shows that the first measuring noted something. Without this, a store that never kept
    // anything would pass, both texts simply being laid out anew.
    QVERIFY(TextMeasures::local().size() > 0);
    // A new block, so it has nothing from the first one but what the store holds.
    Text again;
    QCOMPARE(measure(again), fresh);
    // Laid out to be painted, it has the same lines and size.
    QCOMPARE(again.lines(), first.lines());
    QCOMPARE(again.size(), first.size());
    // The image is 10 pixels wider than the column, so ink that strays a little past the column is
    // compared too.
    QCOMPARE(painted(again, width + 10, 200), painted(first, width + 10, 200));
}

// Both texts of a row have figures in the same places and the same characters between them:
// 10/2000/11 and 98/7654/32 are each two, four and two figures around slashes. Widths of 20 to 40
// leave little room, while the 200 of the time leaves plenty.
void TestTextBlocks::figuresOfOneShapeMeasureAlike_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("sameShape");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("width");
    const QString verdana = QStringLiteral("Verdana");
    QTest::newRow("number made smaller") << QStringLiteral("10000") << QStringLiteral("98765") << verdana << 30;
    QTest::newRow("six figures") << QStringLiteral("123456") << QStringLiteral("199999") << verdana << 20;
    QTest::newRow("date divided") << QStringLiteral("2024-05-17") << QStringLiteral("1999-12-31") << verdana << 40;
    QTest::newRow("amount") << QStringLiteral("123 456,78") << QStringLiteral("987 654,32") << verdana << 35;
    QTest::newRow("code of groups") << QStringLiteral("10/2000/11") << QStringLiteral("98/7654/32") << verdana << 25;
    QTest::newRow("time on one line") << QStringLiteral("10:45") << QStringLiteral("23:59") << verdana << 200;
    QTest::newRow("another font") << QStringLiteral("2024-05-17") << QStringLiteral("1987-06-05")
                                  << QStringLiteral("Arial") << 30;
}

void TestTextBlocks::figuresOfOneShapeMeasureAlike()
{
    // Numbers, dates and amounts of one shape are measured once: what the
    // first gave holds for the next, which lays out and paints as if measured
    // on its own.
    QFETCH(QString, content);
    QFETCH(QString, sameShape);
    QFETCH(QString, family);
    QFETCH(int, width);
    const auto measure = [&](Text &text, const QString &shown) {
        setUp(text, shown, Qt::AlignRight);
        // Has to come after setUp, which sets Verdana, and before the measuring, which lays the
        // text out.
        text.setFontFamily(family);
        return measuredInColumn(text, width);
    };
    // The reference: content measured with an empty store, so nothing learnt from another text can
    // be in it.
    TextMeasures::local().clear();
    Text alone;
    const QStringList own = measure(alone, content);

    // Emptied again, or the content's own entries from above would answer and those of the other
    // text would never be put to use.
    TextMeasures::local().clear();
    Text first;
    measure(first, sameShape);
    Text next;
    QCOMPARE(measure(next, content), own);
    QCOMPARE(next.lines(), alone.lines());
    // Nothing new to note: both widths were learnt from the other text.
    const int noted = TextMeasures::local().size();
    Text again;
    measure(again, sameShape);
    QCOMPARE(TextMeasures::local().size(), noted);
    // Equal sizes would not reveal that the figures of the other text were drawn; the pixels do.
    QCOMPARE(painted(next, width + 10, 200), painted(alone, width + 10, 200));
}

void TestTextBlocks::eachTextInItsOwnFont()
{
    // Texts of one font after another, each laid out from scratch: what a
    // font gives does not depend on the font of the text before it. Next to
    // each other, the looks differ in one thing.
    struct Look
    {
        QString family;
        int size;
        bool bold;
        bool italic;
    };
    const QString verdana = QStringLiteral("Verdana");
    // From look to look one thing changes: bold on, italic on, bold off, size 10 to 14, then
    // Verdana to Arial. The last step needs the two families to end in different fonts. Keep this
    // order when adding a look, as neighbours are compared below.
    const QList<Look> looks{{verdana, 10, false, false}, {verdana, 10, true, false},
                            {verdana, 10, true, true},   {verdana, 10, false, true},
                            {verdana, 14, false, true},  {QStringLiteral("Arial"), 14, false, true}};
    const auto shown = [](const Look &look) {
        // Emptied for each look, so that the second pass measures again instead of reading what
        // the first one stored.
        TextMeasures::local().clear();
        Text text;
        setUp(text, QStringLiteral("Odpady opakowaniowe 15 01 01"));
        text.setFontFamily(look.family);
        text.setFontSize(look.size);
        text.setBold(look.bold);
        text.setItalic(look.italic);
        text.setSize(QSize(99999, 0));
        const QSize size = text.size();
        return qMakePair(size, painted(text, 400, 60));
    };
    QList<QPair<QSize, QImage>> inOrder;
    for (const Look &look : looks)
        inOrder.append(shown(look));
    for (int i = 1; i < looks.size(); ++i)
        QVERIFY2(inOrder.at(i).second != inOrder.at(i - 1).second, qPrintable(QString::number(i)));
    // Backwards, each look follows another one than before: look 2 came after look 1 and now comes
    // after look 3. A font that kept something of its predecessor would give a different size or
    // picture here.
    for (int i = int(looks.size()) - 1; i >= 0; --i) {
        const auto again = shown(looks.at(i));
        QCOMPARE(again.first, inOrder.at(i).first);
        QVERIFY2(again.second == inOrder.at(i).second, qPrintable(QString::number(i)));
    }
}

// The two names are inserted once, before the loop, and after that merely looked up, each in every
// second row. That use alone has to keep them while the amounts around them are dropped.
void TestTextBlocks::repeatedTextsOutlastTextsSeenOnce()
{
    // A long table: a few names in every row, between amounts that appear once.
    TextMeasures &measures = TextMeasures::local();
    measures.clear();
    const auto key = [](const QString &text) { return TextMeasures::Key{text, QStringLiteral("DejaVu Sans"), 8, 120}; };
    const QStringList names{QStringLiteral("Opakowania z papieru i tektury"), QStringLiteral("Opakowania szklane")};
    // The heights 10 and 11 tell the names apart, so a find that gave the wrong entry would be
    // noticed.
    for (int name = 0; name < names.size(); ++name)
        measures.insert(key(names.at(name)), TextMeasures::Measures{10 + name, 100, 90});
    int largest = 0;
    // Each row brings a new key, as the amounts go up by 0.37: 0.00, 0.37, 0.74 and so on, with no
    // repeats.
    for (int row = 0; row < 100000; ++row) {
        measures.insert(key(QString::number(row * 0.37, 'f', 2)), TextMeasures::Measures{10, 40, 30});
        // Null means not found, which is why it is checked before use. The pointer is read at once
        // and not kept over the next insert.
        const TextMeasures::Measures *name = measures.find(key(names.at(row % names.size())));
        QVERIFY2(name, qPrintable(QString::number(row)));
        QCOMPARE(name->height, 10 + row % names.size());
        largest = qMax(largest, measures.size());
    }
    // Small whatever the table's length; what was seen once long ago is gone.
    QVERIFY(largest <= 40000);
    QVERIFY(!measures.find(key(QStringLiteral("0.37"))));
    // The entry is still there to be changed: this name was last looked up in row 99998.
    measures.setNaturalWidth(key(names.at(0)), 95);
    QCOMPARE(measures.find(key(names.at(0)))->naturalWidth, 95);
    measures.clear();
    QCOMPARE(measures.size(), 0);
}

void TestTextBlocks::naturalWidthIsThatOfTheStoredText()
{
    Text token;
    setUp(token, QStringLiteral("Strona $currentPage"));
    token.setSize(QSize(1000, 1000));
    // Measured with the token's own letters. Setting the page later must not change this width,
    // though the number painted is shorter, so the block does not alter its size from page to
    // page.
    const int before = token.size().width();
    token.setCurrentPage(2);
    QCOMPARE(token.size().width(), before);

    Text number;
    setUp(number, QStringLiteral("Strona 2"));
    number.setSize(QSize(1000, 1000));
    QVERIFY(number.size().width() < before);
}

void TestTextBlocks::textHeightAndEmptyLines()
{
    Text empty;
    setUp(empty, QString());
    empty.setSize(QSize(300, 1000));
    Text word;
    setUp(word, QStringLiteral("x"));
    word.setSize(QSize(300, 1000));
    QVERIFY(word.size().height() > 0);
    QCOMPARE(empty.size().height(), word.size().height());
    // An empty text keeps the height of one line but takes no width.
    QCOMPARE(empty.size().width(), 0);

    word.setSpacingTop(7);
    word.setSpacingBottom(4);
    // The empty block stands in for the bare line, its height having just been found equal to that
    // of the word; 7 above and 4 below make the 11.
    QCOMPARE(word.size().height(), empty.size().height() + 11);

    // A narrow line wraps the text into more lines.
    Text wrapped;
    setUp(wrapped, QStringLiteral("Ala ma kota a kot ma Ale"));
    wrapped.setSize(QSize(30, 1000));
    QVERIFY(wrapped.size().height() >= 3 * empty.size().height());
}

void TestTextBlocks::rotatedTextIsTurned()
{
    // Rotated, the lines are as long as the available height.
    Text upright;
    setUp(upright, QStringLiteral("Ala ma kota a kot ma Ale"));
    upright.setSize(QSize(300, 500));
    Text rotated;
    setUp(rotated, QStringLiteral("Ala ma kota a kot ma Ale"));
    rotated.setRotated(true);
    // The room is turned as well: 500 by 300 for the rotated text matches 300 by 500 for the
    // upright one, so the two sizes must be each other's transpose.
    rotated.setSize(QSize(500, 300));
    QCOMPARE(rotated.size(), upright.size().transposed());
    // With a height of 60 the lines may be 60 long at most, so the text has to break into more of
    // them instead of growing taller.
    rotated.setSize(QSize(500, 60));
    QVERIFY(rotated.size().height() <= 60);
    rotated.setSize(QSize(500, 300));

    // Painted, its ink is in a tall narrow strip, read bottom up.
    const QSize size = rotated.size();
    QVERIFY(size.height() > size.width());
    const QImage image = painted(rotated, 200, 200);
    QVERIFY(hasInk(image, QRect(0, 0, size.width(), size.height())));
    // One pixel of slack is left beside the block. With a width of 15 the area starts at x 16 and
    // is 184 wide, so it ends at 199, the last column.
    QVERIFY(!hasInk(image, QRect(size.width() + 1, 0, 200 - size.width() - 1, 200)));
    QVERIFY(!hasInk(image, QRect(0, size.height() + 1, 200, 200 - size.height() - 1)));
}

void TestTextBlocks::pageNumberReplacesEveryToken()
{
    const auto image = [](const QString &content, int page) {
        Text text;
        setUp(text, content, Qt::AlignRight);
        text.setSize(QSize(200, 100));
        // Page 0 stands for no page set, as the plain texts used for comparison need none.
        if (page > 0)
            text.setCurrentPage(page);
        return painted(text, 200, 40);
    };
    const QImage second = image(QStringLiteral("$currentPage / $currentPage"), 2);
    // The text is aligned right, so its start depends on its length. The pictures agree only if
    // the line is placed by the width of the number and not by that of the longer token.
    QCOMPARE(second, image(QStringLiteral("2 / 2"), 0));
    QCOMPARE(image(QStringLiteral("$currentPage / $currentPage"), 3), image(QStringLiteral("3 / 3"), 0));
    // Guards against the pictures being equal merely because nothing was painted.
    QVERIFY(second != image(QStringLiteral("3 / 3"), 0));
}

void TestTextBlocks::frameWidth_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<bool>("edge");
    QTest::addColumn<bool>("inside");
    QTest::newRow("0 draws no frame") << 0.0f << false << false;
    QTest::newRow("0.9 is a one-pixel line") << 0.9f << true << false;
    QTest::newRow("3 is a three-pixel line") << 3.0f << true << true;
}

void TestTextBlocks::frameWidth()
{
    QFETCH(float, width);
    QFETCH(bool, edge);
    QFETCH(bool, inside);
    Text text;
    // Without words the width is just the 40 of right spacing, which puts the frame's sides at x 0
    // and x 40 whatever the font. The 20 of top spacing makes sure that y 10, where the pixels are
    // read, lies between the upper and the lower edge.
    setUp(text, QString());
    text.setSpacingRight(40);
    text.setSpacingTop(20);
    text.setBorderColor(Qt::red);
    text.setBorderWidth(width);
    text.setSize(QSize(100, 100));
    QCOMPARE(text.size().width(), 40);
    const QImage image = painted(text, 100, 100);
    QCOMPARE(image.pixel(0, 10) == qRgb(255, 0, 0), edge);
    QCOMPARE(image.pixel(40, 10) == qRgb(255, 0, 0), edge);
    // The pixel next to the edge tells a thin line from a thick one: it stays white at 0.9 and is
    // red at 3.
    QCOMPARE(image.pixel(1, 10) == qRgb(255, 0, 0), inside);
    QVERIFY(!hasInk(image, QRect(45, 0, 50, 100)));
}

void TestTextBlocks::textFittingAPageIsOnePiece()
{
    Text text;
    setUp(text, QStringLiteral("Ala ma kota a kot ma Ale"));
    text.setSize(QSize(40, 1000));
    // Just 5 is left on the current page, yet the text is not cut there: it fits a page of 1000,
    // so split gives it whole.
    QCOMPARE(text.split(5), QList<QSize>{text.size()});
}

void TestTextBlocks::textTallerThanAPageSplitsBetweenLines()
{
    // Twenty short lines on pages that hold only a few of them.
    Text text;
    QStringList words;
    for (int i = 0; i < 20; ++i)
        words.append(QStringLiteral("słowo%1").arg(i));
    setUp(text, words.join(QLatin1Char(' ')));
    text.setSize(QSize(60, 80));
    const int height = text.size().height();
    // More than two pages of 80, so at least three pieces must come of it, even if a page were
    // filled to its end.
    QVERIFY(height > 160);

    const QList<QSize> pieces = text.split(10);
    QVERIFY(pieces.size() >= 3);
    int sum = 0;
    for (const QSize &piece : pieces) {
        QVERIFY(piece.height() <= 80);
        QCOMPARE(piece.width(), text.size().width());
        sum += piece.height();
    }
    // No line is lost between two pages and none is counted twice.
    QCOMPARE(sum, height);

    // Each piece paints its own lines, and nothing below its height.
    const QImage second = painted(text, 100, 200, 1);
    QVERIFY(hasInk(second, QRect(0, 0, 60, pieces.at(1).height())));
    QVERIFY(!hasInk(second, QRect(0, pieces.at(1).height(), 100, 200 - pieces.at(1).height())));
    QVERIFY(painted(text, 100, 200, 0) != second);
}

void TestTextBlocks::testBlockSplitsOverPages()
{
    Test test;
    test.setColor(Qt::yellow);
    test.setHeight(250);
    test.setSize(QSize(50, 200));
    // The block's height comes from setHeight; the 200 given to setSize is the height of a page
    // and does not cut the block down.
    QCOMPARE(test.size(), QSize(50, 250));
    // The argument is the room left on the current page. With 100 left, the 250 fall into 100 and
    // 150. With 0 left, the first piece is empty, then comes a full page of 200 and the last 50.
    QCOMPARE(test.split(100), (QList<QSize>{QSize(50, 100), QSize(50, 150)}));
    QCOMPARE(test.split(0), (QList<QSize>{QSize(50, 0), QSize(50, 200), QSize(50, 50)}));

    // Each piece is a box of its own height.
    test.split(100);
    const QImage second = painted(test, 60, 200, 1);
    QCOMPARE(second.pixel(25, 150), qRgb(0, 0, 0));
    QCOMPARE(second.pixel(25, 160), qRgb(255, 255, 255));
    QCOMPARE(second.pixel(3, 3), QColor(Qt::yellow).rgb());
}

// With a page height of 0 or less no piece could take anything off the rest, so dividing would go
// on for ever. The whole block is expected as a single piece.
void TestTextBlocks::testBlockWithoutPageHeightEnds()
{
    Test test;
    test.setHeight(250);
    test.setSize(QSize(50, 0));
    QCOMPARE(test.split(100).size(), 1);
    test.setSize(QSize(50, -10));
    QCOMPARE(test.split(100).size(), 1);
}

void TestTextBlocks::richTextShowsTheFirstTokenOnly()
{
    HTML block;
    block.setHtml(QStringLiteral("<p>$currentPage z $currentPage</p>"));
    block.setSize(QSize(300, 100));
    block.setCurrentPage(4);
    const QImage image = painted(block, 300, 100);
    // Painting leaves the document as it was.
    QCOMPARE(block.document()->toPlainText(), QStringLiteral("$currentPage z $currentPage"));

    QTextDocument expected;
    // The reference needs the same margin and text width as the block, as a QTextDocument has a
    // margin of its own by default and every pixel would be shifted.
    expected.setDocumentMargin(0);
    expected.setHtml(QStringLiteral("<p>4 z $currentPage</p>"));
    expected.setTextWidth(300);
    QImage reference = blank(300, 100);
    QPainter painter(&reference);
    expected.drawContents(&painter, QRectF(0, 0, 300, 100));
    // Ended by hand, so that the image is complete and free of its painter before it is compared.
    painter.end();
    QCOMPARE(image, reference);

    // Without a page number (in a table cell) the token stays as written.
    HTML inCell;
    inCell.setHtml(QStringLiteral("<p>$currentPage</p>"));
    inCell.setSize(QSize(300, 100));
    QTextDocument token;
    token.setDocumentMargin(0);
    token.setHtml(QStringLiteral("<p>$currentPage</p>"));
    token.setTextWidth(300);
    QImage tokenImage = blank(300, 100);
    QPainter tokenPainter(&tokenImage);
    token.drawContents(&tokenPainter, QRectF(0, 0, 300, 100));
    tokenPainter.end();
    QCOMPARE(painted(inCell, 300, 100), tokenImage);
}

void TestTextBlocks::richTextSplitsInPages()
{
    HTML block;
    block.setHtml(QStringList(40, QStringLiteral("<p>akapit</p>")).join(QString()));
    block.setSize(QSize(300, 100));
    const int total = int(block.document()->size().height());
    QVERIFY(total > 250);
    const QList<QSize> pieces = block.split(30);
    // The 30 left on the page go unused: the first piece is a full page, unlike that of the test
    // block, which fills the remaining room.
    QCOMPARE(pieces.first(), QSize(300, 100));
    int sum = 0;
    for (const QSize &piece : pieces)
        sum += piece.height();
    QCOMPARE(sum, total);
    // Division rounded up: a total of 640 gives 739 / 100 = 7 pieces, one of 600 gives 6.
    QCOMPARE(pieces.size(), (total + 99) / 100);

    // Without a page height there are no pages to fill: one piece, no endless loop.
    block.setSize(QSize(300, 0));
    QCOMPARE(block.split(30).size(), 1);
}

// The class with Q_OBJECT is declared in a .cpp file, so the output of moc has to be included
// after it, at the end.
VESTRANO_TEST_MAIN(TestTextBlocks)
#include "tst_textblocks.moc"
