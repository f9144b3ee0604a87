#include "TestMain.h"

#include "KestrionContent.h"
#include "KestrionFrameInterface.h"
#include "KestrionReport.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Kestrion;

namespace {

const QString head = QStringLiteral(
    "<html><head><style>p { font-size:12px;} td { border:solid 1px black;} body { font-size:10px; } "
    ".bold { font-weight:bold; } </style></head><body>");
const QString tail = QStringLiteral("</body></html>");

// The envelope the documents put around their bodies.
QString envelope(const QString &content, const QString &extra = QString())
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report>"
                          "<style><p font-size=\"8\"/><text font-size=\"8\"/>"
                          "<h1 font-size=\"11\" bold=\"1\" spacing-bottom=\"7\"/></style>"
                          "%2<content>%1</content>"
                          "<footer><text align=\"right\">Strona $currentPage</text></footer></report>")
        .arg(content, extra);
}

QString body(const Report &report)
{
    QString html = report.toHtml();
    if (!html.startsWith(head) || !html.endsWith(tail))
        return QStringLiteral("<bad page>");
    return html.mid(head.size(), html.size() - head.size() - tail.size());
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString &file)
{
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(run(QStringLiteral("pdfinfo"), {file})).captured(1).toInt();
}

QString pdfPageText(const QString &file, int page)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                             QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")});
}

// The vertical middle, in points from the top, of the first word on a page that contains text.
double wordTop(const QString &bbox, int page, const QString &text)
{
    const QStringList pages = bbox.split(QStringLiteral("<page "));
    if (page >= pages.size())
        return -1;
    const QRegularExpression word(QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                                                 "yMax=\"[\\d.]+\">([^<]*)</word>"));
    for (auto it = word.globalMatch(pages.at(page)); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(2).contains(text))
            return match.captured(1).toDouble();
    }
    return -1;
}

QString longTable(int rows)
{
    QString table = QStringLiteral("<table><tr header=\"1\"><td width=\"20%\"><text>Lp.</text></td>"
                                   "<td><text>Nazwa odpadu</text></td></tr>");
    for (int i = 1; i <= rows; ++i)
        table += QStringLiteral("<tr><td><text>%1</text></td><td><text>wiersz %1</text></td></tr>").arg(i);
    return table + QStringLiteral("</table>");
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newReportIsEmpty();
    void invalidMarkupGivesAnEmptyReport_data();
    void invalidMarkupGivesAnEmptyReport();
    void framesInMarkupOrder();
    void styleAfterContentHasNoEffect();
    void mirror_data();
    void mirror();
    void secondContentLeavesNoTrace();
    void pdfPagesHeaderFooterAndRepeatedTableHeader();
    void pageNumbersRestartAndSecondContentStartsANewSheet();
    void oversizeHeaderDoesNotBlankThePrintout();
    void printingTwicePaginatesForEachPrinter();

private:
    QString pdf(Report &report, const QString &name, QPageSize::PageSizeId size = QPageSize::A4);

    QTemporaryDir m_dir;
    bool m_poppler = false;
};

void TestReport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_poppler = !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
                && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString TestReport::pdf(Report &report, const QString &name, QPageSize::PageSizeId size)
{
    const QString file = m_dir.filePath(name);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(size));
    printer.setPageMargins(QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);
    report.print(&printer, true);
    return file;
}

void TestReport::newReportIsEmpty()
{
    Report report;
    QCOMPARE(report.toHtml(), head + tail);
    QVERIFY(report.frames().isEmpty());
}

void TestReport::invalidMarkupGivesAnEmptyReport_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("empty") << QString();
    QTest::newRow("malformed") << "<report><content><p>a</content></report>";
    QTest::newRow("other root") << "<raport><content><p>a</p></content></raport>";
    QTest::newRow("root without children") << "<report/>";
    QTest::newRow("content without children") << "<report><content/><footer></footer></report>";
    QTest::newRow("upper-case frame") << "<report><Content><p>a</p></Content></report>";
    QTest::newRow("malformed after a whole content")
        << "<report><content><table><tr><td><p>a</p></td></tr></table></content><footer><p>b</p></report>";
    QTest::newRow("nested too deeply after a whole content")
        << QStringLiteral("<report><content><p>a</p></content><x>") + QStringLiteral("<y>").repeated(200)
               + QStringLiteral("</y>").repeated(200) + QStringLiteral("</x></report>");
}

void TestReport::invalidMarkupGivesAnEmptyReport()
{
    QFETCH(QString, markup);
    Report report;
    report.setContent(envelope(QStringLiteral("<p>earlier</p>")));
    report.setContent(markup);
    QVERIFY(report.frames().isEmpty());
    QCOMPARE(report.toHtml(), head + tail);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("empty.pdf")));
    report.print(&printer, true);
    report.print(nullptr, true);
}

void TestReport::framesInMarkupOrder()
{
    Report report;
    report.setContent(QStringLiteral("<report><footer><p>f</p></footer><content spacing=\"3\"><p>a</p></content>"
                                     "<watermark rows=\"0\" cols=\"-2\"><p>w</p></watermark><header><p>h</p></header>"
                                     "<unknown><p>x</p></unknown>text<content><p>b</p></content></report>"));
    QList<int> types;
    for (FrameInterface *frame : report.frames())
        types.append(frame->type());
    QCOMPARE(types, (QList<int>{4, 5, 0, 3, 5}));
}

void TestReport::styleAfterContentHasNoEffect()
{
    Report report;
    report.setContent(QStringLiteral("<report><content><p>a</p></content><style><p bold=\"1\"/></style>"
                                     "<content><p>b</p></content></report>"));
    QCOMPARE(body(report), QStringLiteral("<p align='left'>a</p><p align='left' class='bold'>b</p>"));
}

void TestReport::mirror_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("html");
    QTest::newRow("two paragraphs")
        << envelope(QStringLiteral("<p>a</p><p>b</p>")) << "<p align='left'>a</p><p align='left'>b</p>";
    QTest::newRow("bold centred")
        << envelope(QStringLiteral("<p bold=\"yes\" align=\"center\">Tytuł</p>"))
        << "<p align='center' class='bold'>Tytuł</p>";
    QTest::newRow("address lines, leading empty line dropped")
        << envelope(QStringLiteral("<p>\nFirma\nul. Długa 1\n00-001 Warszawa</p>"))
        << "<p align='left'>Firma<br/>ul. Długa 1<br/>00-001 Warszawa</p>";
    QTest::newRow("one cell, one paragraph")
        << envelope(QStringLiteral("<table><tr><td colspan=\"3\"><p align=\"right\">a</p><p bold=\"1\">b</p></td>"
                                   "</tr></table>"))
        << "<table><tr><td colspan='3' rowspan='1'><p align='right'>a<br/>b</p></td></tr></table>";
    QTest::newRow("table in the footer leaves its skeleton")
        << QStringLiteral("<report><content><p>a</p></content><footer><table><tr><td><p>x</p></td>"
                          "<td rowspan=\"2\"><p>y</p></td></tr></table></footer></report>")
        << "<p align='left'>a</p><table><tr><td colspan='1' rowspan='1'></td><td colspan='1' rowspan='2'></td>"
           "</tr></table>";
    QTest::newRow("blocks without text write nothing")
        << envelope(QStringLiteral("<check/><image src=\"x.png\"/><break/><test/><html><b>x</b></html>")) << "";
    QTest::newRow("text is escaped as shown")
        << envelope(QStringLiteral("<p>A & B &lt;C&gt; \"D\"</p>"))
        << "<p align='left'>A &amp; B &lt;C&gt; &quot;D&quot;</p>";
    QTest::newRow("every node of a table is a row, every node of a row a cell")
        << envelope(QStringLiteral("<table>x<tr><!-- c --><td><p>a</p></td></tr>\n  <tr> </tr></table>"))
        << "<table><tr></tr><tr><td colspan='1' rowspan='1'></td><td colspan='1' rowspan='1'><p align='left'>a</p>"
           "</td></tr><tr></tr></table>";
    QTest::newRow("white space alone is no text, a character data section is")
        << envelope(QStringLiteral("<p>a<b> </b><![CDATA[ ]]><i>b</i><!-- c -->c</p>"))
        << "<p align='left'>a bc</p>";
    QTest::newRow("align cannot break out of its attribute")
        << envelope(QStringLiteral("<p align=\"x' onclick='y\">a</p>"))
        << "<p align='x&#39; onclick=&#39;y'>a</p>";
}

void TestReport::mirror()
{
    QFETCH(QString, markup);
    QFETCH(QString, html);
    Report report;
    report.setContent(markup);
    QCOMPARE(body(report), html);
}

void TestReport::secondContentLeavesNoTrace()
{
    Report report;
    report.setContent(envelope(QStringLiteral("<p>pierwszy</p>")));
    report.setContent(envelope(QStringLiteral("<p>drugi</p>")));
    QCOMPARE(body(report), QStringLiteral("<p align='left'>drugi</p>"));
    QCOMPARE(report.frames().size(), 2);
}

void TestReport::pdfPagesHeaderFooterAndRepeatedTableHeader()
{
    if (!m_poppler)
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    Report report;
    report.setContent(envelope(QStringLiteral("<h1>Karta ewidencji</h1>") + longTable(80)
                                   + QStringLiteral("<p>Koniec</p>"),
                               QStringLiteral("<header><text>Nagłówek raportu</text></header>")));
    const QString file = pdf(report, QStringLiteral("long.pdf"));
    const int pages = pdfPages(file);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfPageText(file, page);
        QVERIFY2(text.contains(QStringLiteral("Strona %1").arg(page)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Nagłówek raportu")));
        QVERIFY(text.contains(QStringLiteral("Nazwa odpadu")));
    }
    const QString first = pdfPageText(file, 1);
    QVERIFY(first.indexOf(QStringLiteral("Karta ewidencji")) < first.indexOf(QStringLiteral("Nazwa odpadu")));
    QVERIFY(first.indexOf(QRegularExpression(QStringLiteral("wiersz 1\\b")))
            < first.indexOf(QRegularExpression(QStringLiteral("wiersz 2\\b"))));
    QVERIFY(pdfPageText(file, pages).contains(QStringLiteral("Koniec")));
    // Every row printed exactly once.
    QString all;
    for (int page = 1; page <= pages; ++page)
        all += pdfPageText(file, page);
    for (int row : {1, 40, 80})
        QCOMPARE(all.count(QRegularExpression(QStringLiteral("wiersz %1\\b").arg(row))), 1);

    // Where the geometry puts them: A4 is 842 points high, margins 4 mm
    // (11.3 points); the header at the top, the footer at the bottom.
    const QString bbox = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const double header = wordTop(bbox, 1, QStringLiteral("Nagłówek"));
    const double title = wordTop(bbox, 1, QStringLiteral("Karta"));
    const double footer = wordTop(bbox, 1, QStringLiteral("Strona"));
    QVERIFY2(header > 11 && header < 20, qPrintable(QString::number(header)));
    QVERIFY(title > header + 5 && title < 45);
    QVERIFY2(footer > 800 && footer < 831, qPrintable(QString::number(footer)));
}

void TestReport::pageNumbersRestartAndSecondContentStartsANewSheet()
{
    if (!m_poppler)
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    Report report;
    report.setContent(QStringLiteral("<report><content><p>pierwsza</p><break/><p>druga</p></content>"
                                     "<content><p>trzecia</p></content>"
                                     "<footer><text>Strona $currentPage</text></footer></report>"));
    const QString file = pdf(report, QStringLiteral("two.pdf"));
    QCOMPARE(pdfPages(file), 3);
    // A physical printer gets the same pages.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("printer.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    report.print(&printer, false);
    QCOMPARE(pdfPages(printer.outputFileName()), 3);
    QVERIFY(pdfPageText(file, 2).contains(QStringLiteral("Strona 2")));
    const QString third = pdfPageText(file, 3);
    QVERIFY(third.contains(QStringLiteral("trzecia")));
    QVERIFY(third.contains(QStringLiteral("Strona 1")));
    QVERIFY(!third.contains(QStringLiteral("druga")));
}

void TestReport::oversizeHeaderDoesNotBlankThePrintout()
{
    if (!m_poppler)
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    Report report;
    report.setContent(envelope(QStringLiteral("<p>treść</p>"),
                               QStringLiteral("<header><test height=\"5000\"/></header>")));
    const QString file = pdf(report, QStringLiteral("header.pdf"));
    QCOMPARE(pdfPages(file), 1);
    QVERIFY(pdfPageText(file, 1).contains(QStringLiteral("treść")));
}

void TestReport::printingTwicePaginatesForEachPrinter()
{
    if (!m_poppler)
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    Report report;
    report.setContent(envelope(longTable(40)));
    const int a4 = pdfPages(pdf(report, QStringLiteral("a4.pdf")));
    const int a5 = pdfPages(pdf(report, QStringLiteral("a5.pdf"), QPageSize::A5));
    QVERIFY2(a5 > a4, qPrintable(QStringLiteral("%1 %2").arg(a4).arg(a5)));
    const QString again = pdf(report, QStringLiteral("a4-again.pdf"));
    QCOMPARE(pdfPages(again), a4);
    QVERIFY(pdfPageText(again, a4).contains(QStringLiteral("wiersz 40")));
}

VESTRANO_TEST_MAIN(TestReport)
#include "tst_report.moc"
