/*
 * Checks how the frames of a page place and paint their blocks: a Content spreads them over pages,
 * a Footer stacks them, and a Watermark repeats their picture in a grid. Most tests use Box, whose
 * height and pieces are fixed by the test and which records the page, part and offset of each
 * painting. Blocks are set first and setSize() then lays them out, so spacing has to be set before
 * it. After that a test reads the parts with pagesOf, or paints all pages and compares what the
 * boxes recorded.
 */
#include "TestMain.h"

#include "KestrionBlockStack_p.h"
#include "KestrionBreak_p.h"
#include "KestrionCheck_p.h"
#include "KestrionContent_p.h"
#include "KestrionImage_p.h"
#include "KestrionText_p.h"
#include "KestrionWatermark_p.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

using namespace Kestrion;

namespace {

// A block of a fixed height that records how it is painted.
class Box : public BlockInterface
{
public:
    // Without pieces the box cannot be cut. Where pieces are given, they should add up to the
    // height, as 30 + 100 + 20 = 150 does below.
    explicit Box(int height, QList<int> pieces = {}) : m_height(height), m_pieces(pieces) {}

    // The height on offer is ignored: the pieces are those the test chose, whatever room is left.
    // A box without pieces returns its whole size as the only one.
    QList<QSize> split(int const &) override
    {
        if (m_pieces.isEmpty())
            return {size()};
        QList<QSize> sizes;
        for (int piece : m_pieces)
            sizes.append(QSize(m_width, piece));
        return sizes;
    }
    QSize size() const override { return QSize(m_width, m_height); }
    // Takes over the width alone. The height stays fixed, so page breaks can be worked out by
    // hand.
    void setSize(QSize const &available) override { m_width = available.width(); }
    void setCurrentPage(int const &page) override { m_page = page; }
    void paint(QPainter *painter, int const &part) override
    {
        // The offset and the scale are read from the painter's transform, as a frame moves the
        // painter to each block. The page is the one last set through setCurrentPage(), so it must
        // be set before painting.
        painted.append({m_page, part, int(painter->transform().dy())});
        scales.append(painter->transform().m22());
    }

    struct Paint
    {
        int page;
        int part;
        int y;
        // QCOMPARE needs this to compare lists of paintings.
        bool operator==(const Paint &other) const
        {
            return page == other.page && part == other.part && y == other.y;
        }
    };
    QList<Paint> painted;
    QList<qreal> scales;

private:
    int m_height;
    QList<int> m_pieces;
    // Stays -1 until setSize() is called, which lets a test see that a block has not been laid out
    // yet.
    int m_width = -1;
    int m_page = 0;
};

// Qt Test finds this through the argument's type and prints its text when a comparison fails. The
// string is newly allocated and Qt Test frees it.
char *toString(const Box::Paint &paint)
{
    return QTest::toString(QStringLiteral("page %1 part %2 at %3").arg(paint.page).arg(paint.part).arg(paint.y));
}

struct Placed
{
    int page;
    int part;
    int height;
};

QList<QList<int>> pagesOf(const Content &content)
{
    // Pages count from 1 and the list from 0, hence the - 1. A page without parts would show as an
    // empty list.
    QList<QList<int>> pages(content.pageCount());
    for (const PagePart &part : content.parts())
        pages[part.page - 1].append(part.height);
    return pages;
}

void paintAll(Content &content)
{
    // The tiny image is enough, since the boxes record their painting and draw nothing. One
    // painter serves all pages, so an offset left over from one page would show in the positions
    // of the next.
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int page = 1; page <= content.pageCount(); ++page)
        content.paint(&painter, page);
}

const char *ignored = "one of the block part was ignored - not enough space";

} // namespace

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    void spacingDecidesThePage_data();
    void spacingDecidesThePage();
    void piecesGoOnTheFollowingPages();
    void oversizeBlockGetsAPageOfItsOwn();
    void oversizeTextIsCutBetweenLines();
    void noBodyLaysOutNothing_data();
    void noBodyLaysOutNothing();
    void blocksBeforeAnySizeWaitForIt();
    void breaks_data();
    void breaks();
    void emptyImageIsPlaced();
    void contentPaintsItsPageWithNumbers();
    void headerStacksItsBlocks();
    void watermarkDrawsItsGrid();
    void watermarkFitsTurnedPicture();
    void watermarkWithoutPicture();
};

void TestFrames::spacingDecidesThePage_data()
{
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("pages");
    // Two boxes and the gap need 20 + 5 + 20 = 45. At 44 one unit is missing and the second box
    // moves to page 2.
    QTest::newRow("44: the second does not fit") << 44 << 2;
    QTest::newRow("45: the second fits exactly") << 45 << 1;
}

void TestFrames::spacingDecidesThePage()
{
    QFETCH(int, body);
    QFETCH(int, pages);
    Content content;
    content.setSpacing(5);
    content.setBlocks({new Box(20), new Box(20)});
    QCOMPARE(content.pageCount(), 0); // nothing until the size is known
    content.setSize(QSize(100, body));
    QCOMPARE(content.pageCount(), pages);
}

void TestFrames::piecesGoOnTheFollowingPages()
{
    Content content;
    content.setSpacing(0);
    // The first box leaves 30 of page 1, which the first piece fills exactly. The piece of 100
    // takes all of page 2, and the last piece of 20 shares page 3 with the box of 10.
    content.setBlocks({new Box(70), new Box(150, {30, 100, 20}), new Box(10)});
    content.setSize(QSize(100, 100));
    QCOMPARE(pagesOf(content), (QList<QList<int>>{{70, 30}, {100}, {20, 10}}));
}

void TestFrames::oversizeBlockGetsAPageOfItsOwn()
{
    // Taller than a page and never cut (a picture): a page of its own,
    // shown a third as high.
    Content content;
    content.setSpacing(0);
    auto *big = new Box(300);
    content.setBlocks({new Box(20), big, new Box(20)});
    content.setSize(QSize(100, 100));
    // The box before stays alone on page 1 although 80 are left there, and the box after goes to
    // page 3. The part's height is the one shown, 100 instead of 300.
    QCOMPARE(pagesOf(content), (QList<QList<int>>{{20}, {100}, {20}}));
    QCOMPARE(content.parts().at(1).scale, 1.0 / 3);
    paintAll(content);
    QCOMPARE(big->painted, (QList<Box::Paint>{{2, 0, 0}}));
    QCOMPARE(big->scales, QList<qreal>{1.0 / 3});

    // At the top of the first page it takes that page, leaving none empty.
    Content top;
    top.setSpacing(5);
    top.setBlocks({new Box(300), new Box(20)});
    top.setSize(QSize(100, 100));
    QCOMPARE(pagesOf(top), (QList<QList<int>>{{100}, {20}}));
}

void TestFrames::oversizeTextIsCutBetweenLines()
{
    auto *text = new Text;
    QStringList words;
    // Two hundred words in a column 100 wide make a text much taller than the 120 of a page.
    for (int i = 0; i < 200; ++i)
        words.append(QStringLiteral("słowo%1").arg(i));
    text->setText(words.join(QLatin1Char(' ')));
    text->setFontFamily(QStringLiteral("Verdana"));
    Content content;
    content.setSpacing(0);
    content.setBlocks({text});
    content.setSize(QSize(100, 120));
    QVERIFY(content.pageCount() > 3);
    int total = 0;
    for (const PagePart &part : content.parts()) {
        // A text is cut and not made smaller, so each part keeps the scale 1, unlike the tall box
        // in the test before.
        QCOMPARE(part.scale, 1.0);
        QVERIFY(part.height <= 120);
        total += part.height;
    }
    // With every part counted once, the heights add up to the whole text: no line is lost at a
    // page's end or shown twice.
    QCOMPARE(total, text->size().height());
}

void TestFrames::noBodyLaysOutNothing_data()
{
    QTest::addColumn<int>("body");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -30;
}

void TestFrames::noBodyLaysOutNothing()
{
    QFETCH(int, body);
    Content content;
    content.setBlocks({new Box(20), new Box(20, {10, 10})});
    // ignoreMessage() also demands the message: the test fails if it does not come. Both must be
    // announced before setSize(), which logs them, and the second begins with the height of the
    // body.
    QTest::ignoreMessage(QtDebugMsg, ignored);
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("%1 20").arg(body)));
    content.setSize(QSize(100, body));
    QCOMPARE(content.pageCount(), 0);
    QVERIFY(content.parts().isEmpty());
    paintAll(content);
}

void TestFrames::blocksBeforeAnySizeWaitForIt()
{
    // The report hands the content its blocks before it knows the page:
    // nothing is laid out at no width, and nothing is logged as left out.
    static QStringList messages;
    // The handler is a plain function pointer, so its lambda cannot capture and the list has to be
    // static. It is cleared because a static list outlives a run.
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); });
    Content content;
    auto *first = new Box(20);
    content.setBlocks({first, new Box(20)});
    // Put back before the first comparison, as a failing QCOMPARE returns at once and would leave
    // the handler installed for the tests that follow.
    qInstallMessageHandler(previous);
    QCOMPARE(messages, QStringList());
    QCOMPARE(first->size().width(), -1);
    QCOMPARE(content.pageCount(), 0);

    content.setSize(QSize(100, 100));
    QCOMPARE(first->size().width(), 100);
    QCOMPARE(pagesOf(content), (QList<QList<int>>{{20, 20}}));
}

void TestFrames::breaks_data()
{
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QList<QList<int>>>("pages");
    // 'b' a break, a digit a box of that many tens.
    QTest::newRow("a break fills the space left") << "2b3" << 0 << QList<QList<int>>{{20, 80}, {30}};
    // The first break takes the 80 left and the second finds nothing, so it stays on page 1 with
    // height 0. With a gap of 5, in the next row, the first takes 100 - 20 - 5 = 75, and the
    // second no longer fits behind another gap and fills page 2.
    QTest::newRow("two breaks, no gap: no empty page") << "2bb3" << 0 << QList<QList<int>>{{20, 80, 0}, {30}};
    QTest::newRow("two breaks with a gap: an empty page")
        << "2bb3" << 5 << QList<QList<int>>{{20, 75}, {100}, {30}};
    QTest::newRow("a break first leaves page 1 empty") << "b3" << 0 << QList<QList<int>>{{100}, {30}};
    // The break fills the remaining 70, but a new page begins only when a block needs one.
    QTest::newRow("a break last adds no page") << "3b" << 0 << QList<QList<int>>{{30, 70}};
}

void TestFrames::breaks()
{
    QFETCH(QString, blocks);
    QFETCH(int, spacing);
    QFETCH(QList<QList<int>>, pages);
    QList<BlockInterface *> list;
    for (QChar kind : blocks) {
        if (kind == QLatin1Char('b'))
            list.append(new Break);
        else
            list.append(new Box(kind.digitValue() * 10));
    }
    Content content;
    content.setSpacing(spacing);
    content.setBlocks(list);
    content.setSize(QSize(100, 100));
    QCOMPARE(pagesOf(content), pages);
}

void TestFrames::emptyImageIsPlaced()
{
    auto *after = new Box(20);
    Content content;
    content.setSpacing(5);
    content.setBlocks({new Image, after});
    content.setSize(QSize(100, 100));
    // An image without a picture has height 0 but still counts as a block. The gap follows it, so
    // the box after it is painted at 0 + 5 = 5.
    QCOMPARE(pagesOf(content), (QList<QList<int>>{{0, 20}}));
    paintAll(content);
    QCOMPARE(after->painted, (QList<Box::Paint>{{1, 0, 5}}));
}

void TestFrames::contentPaintsItsPageWithNumbers()
{
    auto *first = new Box(60);
    auto *split = new Box(90, {30, 60});
    auto *last = new Box(10);
    Content content;
    content.setSpacing(5);
    content.setBlocks({first, split, last});
    content.setSize(QSize(100, 100));
    paintAll(content);
    QCOMPARE(first->painted, (QList<Box::Paint>{{1, 0, 0}}));
    // The first piece begins behind the box and the gap, at 60 + 5 = 65, and ends at 95. The piece
    // of 60 no longer fits and starts page 2 as part 1, which puts the last box at 60 + 5 = 65
    // there.
    QCOMPARE(split->painted, (QList<Box::Paint>{{1, 0, 65}, {2, 1, 0}}));
    QCOMPARE(last->painted, (QList<Box::Paint>{{2, 0, 65}}));
}

void TestFrames::headerStacksItsBlocks()
{
    auto *first = new Box(30);
    auto *second = new Box(12);
    Footer footer;
    footer.setBlocks({first, second});
    footer.setSize(QSize(300, 1000));
    // The height is what the blocks need, 30 + 12 = 42, and not the 1000 on offer.
    QCOMPARE(footer.size(), QSize(300, 42));
    QCOMPARE(footer.pageCount(), 1);
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    // The page number is handed on to the blocks although the footer has only one page itself, so
    // the same footer can show the number of any sheet.
    footer.paint(&painter, 3);
    QCOMPARE(second->painted, (QList<Box::Paint>{{3, 0, 30}}));
}

void TestFrames::watermarkDrawsItsGrid()
{
    auto *check = new Check;
    check->setBoxSize(29);
    // Left unchecked so that the middle of the box stays white, which the loop below relies on.
    check->setChecked(false);
    Watermark watermark;
    watermark.setRows(2);
    watermark.setCols(3);
    watermark.setBlocks({check});
    watermark.setSize(QSize(300, 200));
    QVERIFY(watermark.picture());
    QCOMPARE(watermark.picture()->size(), QSize(29, 29));

    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    watermark.paint(&painter, 1);
    painter.end();
    // Six copies, each centred in its cell of 100 x 100.
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 2; ++r) {
            // A box 29 wide, centred in a cell of 100, begins at 50 - 14.5 = 35.5, so x = 36 lies
            // on its left border and must be dark. Fourteen further is the middle, which must be
            // white.
            const int x = c * 100 + 50 - 14;
            const int y = r * 100 + 50;
            QVERIFY2(qGray(image.pixel(x, y)) < 128, qPrintable(QStringLiteral("cell %1 %2").arg(c).arg(r)));
            QCOMPARE(image.pixel(x + 14, y), qRgb(255, 255, 255));
        }
    }
}

void TestFrames::watermarkFitsTurnedPicture()
{
    auto *check = new Check;
    check->setBoxSize(100);
    Watermark watermark;
    watermark.setBlocks({check});
    watermark.setSize(QSize(266, 549));
    QCOMPARE(watermark.picture()->size(), QSize(100, 100));
    // A picture as wide as its cell (less the one pixel kept free) keeps its
    // size upright; turned by 45 degrees it shrinks so its corners stay inside.
    const QSizeF upright = watermark.fitSize(101, 549, 0);
    const QSizeF turned = watermark.fitSize(101, 549, 45);
    QCOMPARE(upright, QSizeF(100, 100));
    // A square of side s turned by 45 degrees is about 1.41 s wide. To stay within 100 its side
    // may be about 71, which lies between the two bounds.
    QVERIFY(turned.width() < 80 && turned.width() > 60);
    QCOMPARE(turned.width(), turned.height());
    // Too wide for the cell: scaled down to it.
    QCOMPARE(watermark.fitSize(51, 549, 0), QSizeF(50, 50));
}

void TestFrames::watermarkWithoutPicture()
{
    Watermark empty;
    empty.setBlocks({new Image});
    empty.setSize(QSize(300, 200));
    QVERIFY(!empty.picture());
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    empty.paint(&painter, 1);
    // A cell of no size gives a size of 0. Taking off the one pixel kept free would otherwise lead
    // to -1.
    QCOMPARE(empty.fitSize(0, 0, 30), QSizeF(0, 0));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
VESTRANO_TEST_MAIN(TestFrames)
#include "tst_frames.moc"
