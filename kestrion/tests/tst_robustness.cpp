#include "TestMain.h"

#include "KestrionReport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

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
    QVERIFY(report.toHtml().endsWith(QStringLiteral("</html>")));
}

void TestRobustness::hostileMarkup_data()
{
    QTest::addColumn<QString>("markup");
    const QString huge = QStringLiteral("2147483647");
    const QString bigger = QStringLiteral("99999999999999999999");

    QTest::newRow("unclosed elements") << "<report><content><p>a<table><tr><td>";
    QTest::newRow("not XML at all") << QStringLiteral("\x01\x02<<<&&&>>>");
    QTest::newRow("entity definitions") << "<!DOCTYPE report [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                                           "<report><content><p>&b;&b;</p></content></report>";
    QTest::newRow("huge numbers") << envelope(QStringLiteral(
        "<p font-size=\"%1\" spacing-top=\"%1\" spacing-left=\"%1\" border-width=\"1e308\">a</p>"
        "<test height=\"%1\"/><check size=\"%2\"/><image src=\":/none\" width=\"%1\" scale=\"1e300\"/>"
        "<table border=\"nan\" padding=\"%1\"><tr><td colspan=\"%1\" rowspan=\"%1\" width=\"%1\" height=\"%1\">"
        "<p>x</p></td></tr><tr><td><p>y</p></td></tr></table>").arg(huge, bigger));
    QTest::newRow("huge spacing and watermark grid")
        << QStringLiteral("<report><content spacing=\"%1\"><p>a</p><p>b</p></content>"
                          "<watermark rows=\"%1\" cols=\"%1\" rotation=\"%1\" opacity=\"inf\"><p>W</p></watermark>"
                          "</report>").arg(huge);
    QTest::newRow("negative sizes") << envelope(QStringLiteral(
        "<p spacing-top=\"-50\" spacing-bottom=\"-900\" font-size=\"-4\">a</p><test height=\"-500\"/>"
        "<check size=\"-30\"/><image src=\"x\" width=\"-7\" height=\"-9\" scale=\"-2\"/>"
        "<table padding=\"-10\" border=\"-1\"><tr><td width=\"-30%\" height=\"-4\" colspan=\"-2\" rowspan=\"-3\">"
        "<p>x</p></td></tr></table>"));
    QTest::newRow("deep nesting") << envelope(nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 50000));
    QTest::newRow("nesting just allowed") << envelope(nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 120,
                                                              QStringLiteral("<p>x</p>")));
    QTest::newRow("deeply nested tables")
        << envelope(nested(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"), 40,
                           QStringLiteral("<p>x</p>")));
    QTest::newRow("a megabyte line") << envelope(QStringLiteral("<p>") + QStringLiteral("słowo ").repeated(200000)
                                                 + QStringLiteral("</p>"));
    QTest::newRow("a megabyte word") << envelope(QStringLiteral("<p>") + QString(1000000, QLatin1Char('x'))
                                                 + QStringLiteral("</p>"));
    QTest::newRow("malformed tables") << envelope(QStringLiteral(
        "<table>text<tr/><tr><td rowspan=\"5\"><p>a</p></td></tr><tr>x<td/><td/><td/></tr></table>"
        "<table><tr header=\"1\"><td rowspan=\"9\"><p>h</p></td></tr></table><table/>"));
    QTest::newRow("many breaks") << envelope(QStringLiteral("<break/>").repeated(3000));
    QTest::newRow("rich text oddities") << envelope(QStringLiteral(
        "<html><table width=\"99999999\"><tr><td>$currentPage</td></tr></table><p style=\"font-size:9999pt\">"
        "$currentPage</p></html><html/>"));
    QTest::newRow("devices as pictures") << envelope(QStringLiteral("<image src=\"/dev/zero\"/>"
                                                                    "<image src=\"/\"/>"));
}

void TestRobustness::hostileMarkup()
{
    QFETCH(QString, markup);
    QElapsedTimer timer;
    timer.start();
    render(markup);
    QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
}

void TestRobustness::tallTestBoxesOnEveryPage()
{
    // Twenty boxes as tall as a length may be, each on some ninety pages:
    // every sheet is laid out and painted as it is reached, onto a page in
    // memory, as printing does.
    QElapsedTimer timer;
    timer.start();
    Report report;
    report.setContent(envelope(QStringLiteral("<test height=\"100000\"/>").repeated(20)));
    QImage page(794, 1123, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    int sheets = 1;
    report.paint(&painter, page.size() - QSize(2, 2), [&sheets] { ++sheets; });
    painter.end();
    QVERIFY2(sheets > 20 * 100000 / page.height(), qPrintable(QString::number(sheets)));
    QCOMPARE(report.layout(page.size() - QSize(2, 2)), sheets);
    QVERIFY(report.isComplete());
    QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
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
    QVERIFY(report.toHtml().size() > 0);
    report.setContent(QString());
    const int peak = peakMegabytes();
    QVERIFY2(peak < 1500, qPrintable(QString::number(peak)));
}

VESTRANO_TEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
