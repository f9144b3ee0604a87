#include "TestMain.h"

#include "KestrionReport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <ctime>

using namespace Kestrion;

namespace {

// Peak resident memory of the process, in megabytes (Linux only; 0 elsewhere).
int peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toInt() / 1024;
    }
    return 0;
}

QString envelope(const QString &content)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report><style><p font-size=\"8\"/></style>"
                          "<content>%1</content><footer><text align=\"right\">Strona $currentPage</text></footer>"
                          "</report>")
        .arg(content);
}

// Processor time of the process so far, in milliseconds: what other
// processes on a loaded machine take does not count.
double processorMilliseconds()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

// How much longer work ten times as large took than the work itself: about
// 10 when it grows in proportion, about 100 when it grows with the square.
// Work no longer than the clock's grain is taken as one grain.
double tenfoldGrowth(double larger, double smaller)
{
    return larger / qMax(smaller, 1.0);
}

QString nested(const QString &open, const QString &close, int depth, const QString &inside = QString())
{
    return open.repeated(depth) + inside + close.repeated(depth);
}

} // namespace

class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileMarkup_data();
    void hostileMarkup();
    void tallTestBoxesOnEveryPage();
    void truncatedAtEveryPoint();
    void memoryStaysBounded();

private:
    void render(const QString &markup);

    QTemporaryDir m_dir;
};

void TestRobustness::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Prints a report of a few sheets into a PDF file; a longer one is laid out
// and each of its sheets painted onto an A4 page in memory, as a preview
// does. (Writing hundreds of PDF pages of plain text is Qt's work, slow under
// the sanitizers, and no test of the renderer.)
void TestRobustness::render(const QString &markup)
{
    Report report;
    report.setContent(markup);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("out.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QSize size = printer.pageRect(QPrinter::DevicePixel).size().toSize();
    const int sheets = report.layout(size);
    if (sheets <= 20) {
        report.print(&printer, true);
    } else {
        QImage page(size, QImage::Format_RGB32);
        QPainter painter(&page);
        for (int sheet = 0; sheet < sheets; ++sheet) {
            page.fill(Qt::white);
            report.paintSheet(&painter, sheet);
        }
    }
    QCOMPARE(report.layout(size), sheets);
}

void TestRobustness::hostileMarkup_data()
{
    // The markup, and for markup whose cost grows with its length the same
    // markup a tenth as long, laid out in the same run: the longer may take
    // at most a few times ten as long (a square law gives a hundred).
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("tenth");
    const QString huge = QStringLiteral("2147483647");
    const QString bigger = QStringLiteral("99999999999999999999");

    QTest::newRow("unclosed elements") << "<report><content><p>a<table><tr><td>"
        << QString();
    QTest::newRow("not XML at all") << QStringLiteral("\x01\x02<<<&&&>>>")
        << QString();
    QTest::newRow("entity definitions") << "<!DOCTYPE report [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                                           "<report><content><p>&b;&b;</p></content></report>"
        << QString();
    QTest::newRow("huge numbers") << envelope(QStringLiteral(
        "<p font-size=\"%1\" spacing-top=\"%1\" spacing-left=\"%1\" border-width=\"1e308\">a</p>"
        "<test height=\"%1\"/><check size=\"%2\"/><image src=\":/none\" width=\"%1\" scale=\"1e300\"/>"
        "<table border=\"nan\" padding=\"%1\"><tr><td colspan=\"%1\" rowspan=\"%1\" width=\"%1\" height=\"%1\">"
        "<p>x</p></td></tr><tr><td><p>y</p></td></tr></table>").arg(huge, bigger))
        << QString();
    QTest::newRow("huge spacing and watermark grid")
        << QStringLiteral("<report><content spacing=\"%1\"><p>a</p><p>b</p></content>"
                          "<watermark rows=\"%1\" cols=\"%1\" rotation=\"%1\" opacity=\"inf\"><p>W</p></watermark>"
                          "</report>").arg(huge)
        << QString();
    QTest::newRow("negative sizes") << envelope(QStringLiteral(
        "<p spacing-top=\"-50\" spacing-bottom=\"-900\" font-size=\"-4\">a</p><test height=\"-500\"/>"
        "<check size=\"-30\"/><image src=\"x\" width=\"-7\" height=\"-9\" scale=\"-2\"/>"
        "<table padding=\"-10\" border=\"-1\"><tr><td width=\"-30%\" height=\"-4\" colspan=\"-2\" rowspan=\"-3\">"
        "<p>x</p></td></tr></table>"))
        << QString();
    QTest::newRow("deep nesting") << envelope(nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 50000))
                                  << envelope(nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 5000));
    QTest::newRow("nesting just allowed") << envelope(nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 120,
                                                              QStringLiteral("<p>x</p>")))
        << QString();
    QTest::newRow("deeply nested tables")
        << envelope(nested(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"), 40,
                           QStringLiteral("<p>x</p>")))
        << QString();
    QTest::newRow("a megabyte line") << envelope(QStringLiteral("<p>") + QStringLiteral("słowo ").repeated(200000)
                                                 + QStringLiteral("</p>"))
                                     << envelope(QStringLiteral("<p>") + QStringLiteral("słowo ").repeated(20000)
                                                 + QStringLiteral("</p>"));
    QTest::newRow("a megabyte word") << envelope(QStringLiteral("<p>") + QString(1000000, QLatin1Char('x'))
                                                 + QStringLiteral("</p>"))
                                     << envelope(QStringLiteral("<p>") + QString(100000, QLatin1Char('x'))
                                                 + QStringLiteral("</p>"));
    QTest::newRow("malformed tables") << envelope(QStringLiteral(
        "<table>text<tr/><tr><td rowspan=\"5\"><p>a</p></td></tr><tr>x<td/><td/><td/></tr></table>"
        "<table><tr header=\"1\"><td rowspan=\"9\"><p>h</p></td></tr></table><table/>"))
        << QString();
    QTest::newRow("many breaks") << envelope(QStringLiteral("<break/>").repeated(3000))
                                 << envelope(QStringLiteral("<break/>").repeated(300));
    QTest::newRow("rich text oddities") << envelope(QStringLiteral(
        "<html><table width=\"99999999\"><tr><td>$currentPage</td></tr></table><p style=\"font-size:9999pt\">"
        "$currentPage</p></html><html/>"))
        << QString();
    QTest::newRow("devices as pictures") << envelope(QStringLiteral("<image src=\"/dev/zero\"/>"
                                                                    "<image src=\"/\"/>"))
        << QString();
}

void TestRobustness::hostileMarkup()
{
    QFETCH(QString, markup);
    QFETCH(QString, tenth);
    const double start = processorMilliseconds();
    render(markup);
    const double whole = processorMilliseconds() - start;
    if (tenth.isEmpty())
        return;
    const double tenthStart = processorMilliseconds();
    render(tenth);
    const double growth = tenfoldGrowth(whole, processorMilliseconds() - tenthStart);
    QVERIFY2(growth < 30, qPrintable(QStringLiteral("%1 ms against %2 ms for a tenth")
                                             .arg(whole).arg(whole / growth)));
}

void TestRobustness::tallTestBoxesOnEveryPage()
{
    // Twenty boxes as tall as a length may be, each on some ninety pages:
    // every sheet is laid out and painted as it is reached, onto a page in
    // memory, as printing does. Twenty boxes take at most a few times ten as
    // long as two: no sheet lays out again what earlier sheets held.
    double took[2] = {0, 0};
    for (const int boxes : {20, 2}) {
        const double start = processorMilliseconds();
        Report report;
        report.setContent(envelope(QStringLiteral("<test height=\"100000\"/>").repeated(boxes)));
        QImage page(794, 1123, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        int sheets = 1;
        report.paint(&painter, page.size() - QSize(2, 2), [&sheets] { ++sheets; });
        painter.end();
        QVERIFY2(sheets > boxes * 100000 / page.height(), qPrintable(QString::number(sheets)));
        QCOMPARE(report.layout(page.size() - QSize(2, 2)), sheets);
        QVERIFY(report.isComplete());
        took[boxes == 20 ? 0 : 1] = processorMilliseconds() - start;
    }
    QVERIFY2(tenfoldGrowth(took[0], took[1]) < 30,
             qPrintable(QStringLiteral("%1 ms against %2 ms").arg(took[0]).arg(took[1])));
}

void TestRobustness::truncatedAtEveryPoint()
{
    const QString markup = envelope(QStringLiteral(
        "<h1>Tytuł</h1><p bold=\"1\">a\nb</p><table border=\"0.5\"><tr header=\"1\"><td width=\"30%\">"
        "<p>x</p></td><td><check/></td></tr><tr><td colspan=\"2\"><p>y</p></td></tr></table><break/><test/>"));
    for (int length = 0; length < markup.size(); length += 3)
        render(markup.left(length));
}

void TestRobustness::memoryStaysBounded()
{
    // A few megabytes of line feeds would be millions of text lines; the
    // report keeps a bounded number of blocks.
    Report report;
    report.setContent(envelope(QStringLiteral("<p>") + QString(3000000, QLatin1Char('\n'))
                               + QStringLiteral("</p>")));
    QVERIFY(!report.frames().isEmpty());
    report.setContent(QString());
    const int peak = peakMegabytes();
    QVERIFY2(peak < 1500, qPrintable(QString::number(peak)));
}

VESTRANO_TEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
