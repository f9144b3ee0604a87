/*
 * Checks the size, splitting and painting of three small report blocks (image, page break and
 * check box) without laying out a whole report. Each test sets up a block directly, compares what
 * size() and split() return, then paints it onto a white picture in memory through painted() and
 * reads single pixels back. The image tests share one picture file, which initTestCase() writes
 * before the other tests run.
 */
#include "TestMain.h"

#include "KestrionBreak_p.h"
#include "KestrionCheck_p.h"
#include "KestrionImage_p.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace Kestrion;

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

// The brush is set before the block paints, so a test can stand in for the background a table cell
// would supply. The white fill comes first because a new QImage holds undefined pixels, and the
// tests count on untouched ones being white.
QImage painted(BlockInterface &block, int width, int height, const QBrush &brush = Qt::NoBrush)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(brush);
    block.paint(&painter, 0);
    return image;
}

} // namespace

class TestSmallBlocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageSize_data();
    void imageSize();
    void imageWithoutPicture();
    void imageIsDrawnScaled();
    void breakFillsTheSpaceLeft();
    void checkBox_data();
    void checkBox();

private:
    // Deletes the directory with the picture in it when the test object is destroyed, so m_picture
    // is valid only until then.
    QTemporaryDir m_dir;
    QString m_picture;
};

void TestSmallBlocks::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("picture.png"));
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(m_picture));
}

void TestSmallBlocks::imageSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");
    // The scale needs its f suffix: Qt Test checks each value against the column's type, and a
    // double would not match float.
    QTest::newRow("own size") << -1 << -1 << 1.0f << QSize(200, 100);
    QTest::newRow("width 300 at half scale") << 300 << -1 << 0.5f << QSize(150, 50);
    // 15 * 0.3 = 4.5 and 25 * 0.3 = 7.5, so rounding to nearest would not give 4 by 7.
    QTest::newRow("both given, truncated") << 15 << 25 << 0.3f << QSize(4, 7);
}

void TestSmallBlocks::imageSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, scale);
    QFETCH(QSize, size);
    Image image;
    image.setSource(m_picture);
    image.setWidth(width);
    image.setHeight(height);
    image.setScale(scale);
    image.setSize(QSize(10, 10)); // the area given does not matter
    QCOMPARE(image.size(), size);
    // An image is not cut: with only 3 pixels offered, split() still returns one piece of full
    // size.
    QCOMPARE(image.split(3), QList<QSize>{size});
}

void TestSmallBlocks::imageWithoutPicture()
{
    for (const QString &source : {QString(), m_dir.filePath(QStringLiteral("missing.png"))}) {
        Image image;
        image.setSource(source);
        QCOMPARE(image.size(), QSize(0, 0));
        // Even an empty block yields one piece, not an empty list.
        QCOMPARE(image.split(0), QList<QSize>{QSize(0, 0)});
        const QImage result = painted(image, 20, 20);
        QCOMPARE(result.pixel(0, 0), white);
    }
}

void TestSmallBlocks::imageIsDrawnScaled()
{
    Image image;
    image.setSource(m_picture);
    image.setScale(0.25f);
    const QImage result = painted(image, 100, 100);
    // A quarter of 200 by 100 is 50 by 25, so (49, 24) is the last blue pixel and its right and
    // lower neighbours stay white.
    QCOMPARE(result.pixel(49, 24), qRgb(0, 0, 255));
    QCOMPARE(result.pixel(50, 24), white);
    QCOMPARE(result.pixel(49, 25), white);
}

void TestSmallBlocks::breakFillsTheSpaceLeft()
{
    Break pageBreak;
    pageBreak.setSize(QSize(700, 1000));
    QCOMPARE(pageBreak.size(), QSize(700, 1000));
    QCOMPARE(pageBreak.split(340), QList<QSize>{QSize(700, 340)});
    // A second break right after the first finds no space and takes none.
    QCOMPARE(pageBreak.split(0), QList<QSize>{QSize(700, 0)});
    QCOMPARE(painted(pageBreak, 10, 10).pixel(0, 0), white);
}

void TestSmallBlocks::checkBox_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("unchecked") << false << QColor();
    QTest::newRow("checked") << true << QColor();
    // A cell's background brush fills the square; the cross stays visible.
    QTest::newRow("checked on a background") << true << QColor(Qt::yellow);
}

void TestSmallBlocks::checkBox()
{
    QFETCH(bool, checked);
    QFETCH(QColor, fill);
    Check check;
    check.setBoxSize(20);
    check.setChecked(checked);
    QCOMPARE(check.size(), QSize(20, 20));
    QCOMPARE(check.split(5), QList<QSize>{QSize(20, 20)});

    // An invalid colour means no brush, and the inside is then expected to stay white.
    const QImage image = painted(check, 30, 30, fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    const QRgb inside = fill.isValid() ? fill.rgb() : white;
    // The outline of the square (0, 0, 20, 20).
    for (int i = 0; i <= 20; ++i) {
        QCOMPARE(image.pixel(i, 0), black);
        QCOMPARE(image.pixel(0, i), black);
        QCOMPARE(image.pixel(i, 20), black);
        QCOMPARE(image.pixel(20, i), black);
    }
    QCOMPARE(image.pixel(21, 21), white);
    // The diagonals, one pixel inside the corners.
    for (int i = 2; i <= 18; ++i) {
        QCOMPARE(image.pixel(i, i), checked ? black : inside);
        QCOMPARE(image.pixel(20 - i, i), checked ? black : inside);
    }
    // This point lies on neither diagonal, as 5 is not 10 and 20 - 5 is 15, so it shows the fill
    // even when the box is checked.
    QCOMPARE(image.pixel(5, 10), inside);
}

VESTRANO_TEST_MAIN(TestSmallBlocks)
#include "tst_smallblocks.moc"
