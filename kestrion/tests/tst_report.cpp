/*
 * Feeds report markup to Report and checks what comes out: the frames and blocks it holds, the
 * texts it paints on sheets, the pixels of painted images, and PDFs printed into a temporary
 * directory and read back with command-line tools. Small builders make the markup, mostly wrapped
 * in a common envelope of style, content and footer, and small readers turn a report or a PDF into
 * strings and numbers to compare. The tests share that directory and a flag set before the first
 * test runs, which lets those that read PDFs skip when the tools are absent. Each test builds its
 * own reports, so none depends on another's order.
 */
#include "TestMain.h"

#include "KestrionContent_p.h"
#include "KestrionFrameInterface_p.h"
#include "KestrionReport.h"
#include "KestrionReportProbe_p.h"
#include "KestrionText_p.h"
#include "PaintedTypeSizes.h"
#include "ToolOutput.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

using namespace Kestrion;

namespace {

// An A4 sheet at the documents' resolution.
const QSize Sheet(794, 1123);

// The envelope the documents put around their bodies.
QString envelope(const QString &content, const QString &extra = QString())
{
    // Both values go in with one two-argument arg() call, in a single pass, so a percent sign
    // inside the content, as in width="20%", is not taken for a place marker. The extra markup
    // lands between the style and the content, which lets a test add a header frame.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report>"
                          "<style><p font-size=\"8\"/><text font-size=\"8\"/>"
                          "<h1 font-size=\"11\" bold=\"1\" spacing-bottom=\"7\"/></style>"
                          "%2<content>%1</content>"
                          "<footer><text align=\"right\">Strona $currentPage</text></footer></report>")
        .arg(content, extra);
}

// What the report paints on A4 sheets, a line per text it draws.
QString shown(Report &report)
{
    // Goes through painting and not through the blocks, so it also shows page numbers, the order
    // of painting and what was left out.
    return PaintedTypeSizes::text(report, Sheet);
}

// The text blocks of the report's content frames, each with its weight and
// alignment: "text|bold|center".
QStringList contentTexts(const Report &report)
{
    QStringList texts;
    for (FrameInterface *frame : report.frames()) {
        // The static_cast below relies on this check of the type.
        if (frame->type() != FrameInterface::ContentType)
            continue;
        for (BlockInterface *block : static_cast<Content *>(frame)->blocks()) {
            // Blocks of other kinds are passed over. Only the frame's own blocks are walked, so a
            // text inside a table cell does not appear in the list.
            if (const auto *text = dynamic_cast<const Text *>(block)) {
                QString line = text->text();
                if (text->isBold())
                    line += QStringLiteral("|bold");
                // A text that is neither centred nor right-aligned gets no mark: a plain paragraph
                // "a" gives "a", a bold one "a|bold".
                if (text->alignment() & Qt::AlignHCenter)
                    line += QStringLiteral("|center");
                else if (text->alignment() & Qt::AlignRight)
                    line += QStringLiteral("|right");
                texts.append(line);
            }
        }
    }
    return texts;
}

// Pages count from 1. The same number as first and last page limits the output to that page,
// -layout keeps the cells of a row on one line, and the closing "-" sends the text to standard
// output.
QString pdfPageText(const QString &file, int page)
{
    return ToolOutput::run(QStringLiteral("pdftotext"),
                           {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                            QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")});
}

// Every word of a PDF with its box, as pdftotext draws them up.
QString wordBoxes(const QString &file)
{
    return ToolOutput::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
}

// The top, in points, of the highest word on a page that contains text; -1 when there is none.
double topmostWord(const QString &bbox, int page, const QString &text)
{
    // What stands before the first page tag becomes element 0, so the page number, counted from 1,
    // is the index itself. A PDF of three pages gives four elements, and page 4 returns -1.
    const QStringList pages = bbox.split(QStringLiteral("<page "));
    if (page >= pages.size())
        return -1;
    // Captures yMin and the word. The pattern depends on the order in which pdftotext writes the
    // attributes.
    const QRegularExpression word(QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                                                 "yMax=\"[\\d.]+\">([^<]*)</word>"));
    double top = -1;
    for (auto it = word.globalMatch(pages.at(page)); it.hasNext();) {
        const auto match = it.next();
        // yMin grows downwards from the top of the page, so the smallest one is the highest word.
        // A negative top means nothing has matched yet. The text may be a part of a word: "alfa"
        // finds any of alfa0001, alfa0002 and so on.
        if (match.captured(2).contains(text) && (top < 0 || match.captured(1).toDouble() < top))
            top = match.captured(1).toDouble();
    }
    return top;
}

// Words numbered in order from 1, "alfa0001 alfa0002 ...".
QString numberedWords(const QString &stem, int count)
{
    QStringList words;
    // Padded to four digits, 7 with the stem "alfa" gives "alfa0007". Counts must stay below
    // 10000, because wordNumbers() reads exactly four digits.
    for (int i = 1; i <= count; ++i)
        words.append(stem + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
    return words.join(QLatin1Char(' '));
}

// The numbers of the words of a stem, in the order a text holds them.
QList<int> wordNumbers(const QString &text, const QString &stem)
{
    QList<int> numbers;
    // The word boundaries demand a whole word: "alfa0012" gives 12, while a word cut short or
    // broken over two lines gives nothing and so shows up as a gap in the numbers.
    const QRegularExpression word(QStringLiteral("\\b%1(\\d{4})\\b").arg(stem));
    for (auto it = word.globalMatch(text); it.hasNext();)
        numbers.append(it.next().captured(1).toInt());
    return numbers;
}

// A table of a header row and the given number of numbered rows; row 3 holds the cells "3" and
// "wiersz 3". Page breaks are meant to fall inside it, so the number of rows decides how many
// pages a test gets.
QString longTable(int rows)
{
    QString table = QStringLiteral("<table><tr header=\"1\"><td width=\"20%\"><text>Lp.</text></td>"
                                   "<td><text>Nazwa odpadu</text></td></tr>");
    for (int i = 1; i <= rows; ++i)
        table += QStringLiteral("<tr><td><text>%1</text></td><td><text>wiersz %1</text></td></tr>").arg(i);
    return table + QStringLiteral("</table>");
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row and reads its values with QFETCH.
// One object serves the whole run, so files in the temporary directory last until the end, and a
// name used again is overwritten.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newReportIsEmpty();
    void invalidMarkupGivesAnEmptyReport_data();
    void invalidMarkupGivesAnEmptyReport();
    void framesInMarkupOrder();
    void utf8MarkupReadsAsTextAndIsKeptAsGiven_data();
    void utf8MarkupReadsAsTextAndIsKeptAsGiven();
    void styleAfterContentHasNoEffect();
    void shownText_data();
    void shownText();
    void secondContentLeavesNoTrace();
    void pdfPagesHeaderFooterAndRepeatedTableHeader();
    void pageNumbersRestartAndSecondContentStartsANewSheet();
    void oversizeHeaderDoesNotBlankThePrintout();
    void printingTwicePaginatesForEachPrinter();
    void tallTableRowPrintsEveryWord_data();
    void tallTableRowPrintsEveryWord();
    void pictureTallerThanThePageIsScaledIntoIt_data();
    void pictureTallerThanThePageIsScaledIntoIt();
    void bandsStayWithTheirRows_data();
    void bandsStayWithTheirRows();
    void aReportPaintsTheSameOnEveryThread();

private:
    // Prints the report to a PDF of the given name in the temporary directory and returns its
    // path.
    QString pdf(Report &report, const QString &name, QPageSize::PageSizeId size = QPageSize::A4,
                QPageLayout::Orientation orientation = QPageLayout::Portrait);

    // Removed together with the test object, with all the files printed or saved in it.
    QTemporaryDir m_dir;
    // True once both pdfinfo and pdftotext have been found; the tests that read PDFs skip while it
    // is false.
    bool m_poppler = false;
};

void TestReport::initTestCase()
{
    // A failure here, in initTestCase(), keeps Qt Test from running any of the tests, which need
    // the directory for their files.
    QVERIFY(m_dir.isValid());
    // findExecutable() gives an empty path for a program it does not find. A missing tool leads to
    // skipped tests and not to failures.
    m_poppler = !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
                && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString TestReport::pdf(Report &report, const QString &name, QPageSize::PageSizeId size,
                        QPageLayout::Orientation orientation)
{
    const QString file = m_dir.filePath(name);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(size));
    printer.setPageOrientation(orientation);
    // Set after the size and the orientation, on the page as it will be printed. The 4 mm are
    // about 11.3 points, which the checks of word positions count on.
    printer.setPageMargins(QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);
    report.print(&printer, true);
    return file;
}

void TestReport::newReportIsEmpty()
{
    Report report;
    // A null and an empty QString compare equal, so this asks for no markup, whichever of the two
    // is returned.
    QCOMPARE(ReportProbe::markup(report), QString());
    QCOMPARE(shown(report), QString());
    QVERIFY(report.frames().isEmpty());
}

void TestReport::invalidMarkupGivesAnEmptyReport_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("empty") << QString();
    QTest::newRow("malformed") << "<report><content><p>a</content></report>";
    QTest::newRow("other root") << "<raport><content><p>a</p></content></raport>";
    QTest::newRow("root without children") << "<report/>";
    // Frames are there, but with nothing inside them, and the report is expected to hold none.
    QTest::newRow("content without children") << "<report><content/><footer></footer></report>";
    // Tag names are case-sensitive: "Content" is not a content frame.
    QTest::newRow("upper-case frame") << "<report><Content><p>a</p></Content></report>";
    // The content is complete before the error in the footer is met, so what was already read has
    // to be given up too.
    QTest::newRow("malformed after a whole content")
        << "<report><content><table><tr><td><p>a</p></td></tr></table></content><footer><p>b</p></report>";
    // Well-formed markup, refused for its depth alone: 200 elements inside one another, in an
    // element that is no frame.
    QTest::newRow("nested too deeply after a whole content")
        << QStringLiteral("<report><content><p>a</p></content><x>") + QStringLiteral("<y>").repeated(200)
               + QStringLiteral("</y>").repeated(200) + QStringLiteral("</x></report>");
}

void TestReport::invalidMarkupGivesAnEmptyReport()
{
    QFETCH(QString, markup);
    Report report;
    // Real content comes first, so that an empty result shows the second call cleared the report
    // and not merely that nothing was ever read.
    report.setContent(envelope(QStringLiteral("<p>earlier</p>")));
    report.setContent(markup);
    QVERIFY(report.frames().isEmpty());
    QCOMPARE(shown(report), QString());
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("empty.pdf")));
    // Nothing is compared after these two calls: an empty report has to survive being printed,
    // also with no printer at all.
    report.print(&printer, true);
    report.print(nullptr, true);
}

void TestReport::utf8MarkupReadsAsTextAndIsKeptAsGiven_data()
{
    QTest::addColumn<QString>("markup");
    // True when the report should keep the very bytes it was given, false when it has to hold
    // others or none.
    QTest::addColumn<bool>("shared");
    QTest::newRow("a page") << envelope(QStringLiteral("<p>Zażółć 𝄞</p><table><tr><td><p>a</p></td></tr></table>"))
                            << true;
    // The bare & is not valid XML. It reads as a plain character, but the kept text is then no
    // longer the given buffer.
    QTest::newRow("an & taken literally") << envelope(QStringLiteral("<p>A & B &lt;C&gt;</p>")) << false;
    QTest::newRow("a byte order mark") << QChar(0xfeff) + envelope(QStringLiteral("<p>a</p>")) << false;
    // Nothing read, nothing kept.
    QTest::newRow("white space alone") << QStringLiteral(" \n\u3000\u00a0") << false;
    QTest::newRow("malformed") << QStringLiteral("<report><content><p>a</content></report>") << false;
    // UTF-8 cannot carry half a pair, so toUtf8() has already put something else in its place. The
    // report gets valid bytes with nothing to change, and the buffer stays shared.
    QTest::newRow("half a surrogate pair")
        << envelope(QStringLiteral("<p>a") + QChar(0xd834) + QStringLiteral("b</p>")) << true;
}

// Markup given as UTF-8 text reads as the same text given as a string does,
// and is kept as given, not copied, unless the reader must change it.
void TestReport::utf8MarkupReadsAsTextAndIsKeptAsGiven()
{
    QFETCH(QString, markup);
    QFETCH(bool, shared);
    Report fromText;
    fromText.setContent(markup);
    // Const and alive to the end of the test: constData() cannot detach it, and its address cannot
    // be given to another buffer before the comparison of pointers below.
    const QByteArray utf8 = markup.toUtf8();
    Report fromUtf8;
    fromUtf8.setContent(utf8);
    QCOMPARE(shown(fromUtf8), shown(fromText));
    QCOMPARE(fromUtf8.isComplete(), fromText.isComplete());
    QCOMPARE(fromUtf8.isUnreadable(), fromText.isUnreadable());
    QCOMPARE(ReportProbe::markup(fromUtf8), ReportProbe::markup(fromText));
    // QByteArray shares its data between copies, so equal addresses prove that the text was not
    // duplicated. Comparing the contents would not tell the two cases apart.
    QCOMPARE(ReportProbe::keptText(fromUtf8).constData() == utf8.constData(), shared);

    Report headText;
    Report headUtf8;
    // The same comparison for layOutHead(), which takes the markup itself. Fresh reports are used,
    // so nothing comes from the setContent() calls above. Both the returned values and the painted
    // sheets must agree.
    QCOMPARE(headUtf8.layOutHead(utf8, 1, Sheet), headText.layOutHead(markup, 1, Sheet));
    QCOMPARE(shown(headUtf8), shown(headText));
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
    // In order: the footer is 4, the first content 5, the watermark 0, the header 3, the second
    // content 5. The unknown element and the loose text add no frame, and the watermark's odd row
    // and column counts do not drop it. The numbers are written out, so renumbering the frame
    // types fails here.
    QCOMPARE(types, (QList<int>{4, 5, 0, 3, 5}));
}

void TestReport::styleAfterContentHasNoEffect()
{
    Report report;
    // A style counts from where it stands in the markup: "a" is read before it and stays plain,
    // "b" after it and turns bold.
    report.setContent(QStringLiteral("<report><content><p>a</p></content><style><p bold=\"1\"/></style>"
                                     "<content><p>b</p></content></report>"));
    QCOMPARE(contentTexts(report), QStringList({QStringLiteral("a"), QStringLiteral("b|bold")}));
}

void TestReport::shownText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("text");
    // The footer paints first on each sheet.
    QTest::newRow("two paragraphs") << envelope(QStringLiteral("<p>a</p><p>b</p>")) << "Strona 1\na\nb";
    // The paragraph opens with a line break. The empty line this makes is not painted, while the
    // later breaks give a line each.
    QTest::newRow("address lines, leading empty line dropped")
        << envelope(QStringLiteral("<p>\nFirma\nul. Długa 1\n00-001 Warszawa</p>"))
        << "Strona 1\nFirma\nul. Długa 1\n00-001 Warszawa";
    // A colspan wider than the table, which has one column, must not lose the cell. Both of its
    // paragraphs are painted in order.
    QTest::newRow("one cell, two paragraphs")
        << envelope(QStringLiteral("<table><tr><td colspan=\"3\"><p align=\"right\">a</p><p bold=\"1\">b</p></td>"
                                   "</tr></table>"))
        << "Strona 1\na\nb";
    // The rowspan reaches past the only row. The footer's cells come before the content, as the
    // footer is painted first.
    QTest::newRow("a table in the footer")
        << QStringLiteral("<report><content><p>a</p></content><footer><table><tr><td><p>x</p></td>"
                          "<td rowspan=\"2\"><p>y</p></td></tr></table></footer></report>")
        << "x\ny\na";
    // The image names a file that is not there; like the check block it adds no line, which leaves
    // only the footer.
    QTest::newRow("blocks without text paint none")
        << envelope(QStringLiteral("<check/><image src=\"x.png\"/>")) << "Strona 1";
    // The bare & stays as typed, while the entities are decoded to < and >.
    QTest::newRow("text as typed")
        << envelope(QStringLiteral("<p>A & B &lt;C&gt; \"D\"</p>")) << "Strona 1\nA & B <C> \"D\"";
    // The space inside <b> is dropped, the one in the character data section is kept and the
    // comment adds nothing, so "a", " ", "b" and "c" join into "a bc".
    QTest::newRow("white space alone is no text, a character data section is")
        << envelope(QStringLiteral("<p>a<b> </b><![CDATA[ ]]><i>b</i><!-- c -->c</p>")) << "Strona 1\na bc";
}

void TestReport::shownText()
{
    QFETCH(QString, markup);
    QFETCH(QString, text);
    Report report;
    report.setContent(markup);
    QCOMPARE(shown(report), text);
}

void TestReport::secondContentLeavesNoTrace()
{
    Report report;
    report.setContent(envelope(QStringLiteral("<p>pierwszy</p>")));
    report.setContent(envelope(QStringLiteral("<p>drugi</p>")));
    QCOMPARE(contentTexts(report), QStringList(QStringLiteral("drugi")));
    QCOMPARE(ReportProbe::markup(report), envelope(QStringLiteral("<p>drugi</p>")));
    // The content and the footer; the style is no frame. Frames left from the first markup would
    // make it four.
    QCOMPARE(report.frames().size(), 2);
}

void TestReport::pdfPagesHeaderFooterAndRepeatedTableHeader()
{
    if (!m_poppler)
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    Report report;
    // Eighty rows are more than a page holds, so the table has to break, and the closing paragraph
    // shows that printing reached the end.
    report.setContent(envelope(QStringLiteral("<h1>Karta ewidencji</h1>") + longTable(80)
                                   + QStringLiteral("<p>Koniec</p>"),
                               QStringLiteral("<header><text>Nagłówek raportu</text></header>")));
    const QString file = pdf(report, QStringLiteral("long.pdf"));
    const int pages = ToolOutput::pdfPageCount(file);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfPageText(file, page);
        QVERIFY2(text.contains(QStringLiteral("Strona %1").arg(page)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Nagłówek raportu")));
        // The header row stands in the markup once, so finding it on a later page proves that it
        // was repeated there.
        QVERIFY(text.contains(QStringLiteral("Nazwa odpadu")));
    }
    const QString first = pdfPageText(file, 1);
    QVERIFY(first.indexOf(QStringLiteral("Karta ewidencji")) < first.indexOf(QStringLiteral("Nazwa odpadu")));
    // The word boundary keeps "wiersz 1" from matching "wiersz 10".
    QVERIFY(first.indexOf(QRegularExpression(QStringLiteral("wiersz 1\\b")))
            < first.indexOf(QRegularExpression(QStringLiteral("wiersz 2\\b"))));
    QVERIFY(pdfPageText(file, pages).contains(QStringLiteral("Koniec")));
    // Every row printed exactly once.
    QString all;
    for (int page = 1; page <= pages; ++page)
        all += pdfPageText(file, page);
    // Sampled at the first, a middle and the last row. A row drawn again after a page break would
    // count 2, a lost one 0.
    for (int row : {1, 40, 80})
        QCOMPARE(all.count(QRegularExpression(QStringLiteral("wiersz %1\\b").arg(row))), 1);

    // Where the geometry puts them: A4 is 842 points high, margins 4 mm
    // (11.3 points); the header at the top, the footer at the bottom.
    const QString bbox = wordBoxes(file);
    const double header = topmostWord(bbox, 1, QStringLiteral("Nagłówek"));
    const double title = topmostWord(bbox, 1, QStringLiteral("Karta"));
    const double footer = topmostWord(bbox, 1, QStringLiteral("Strona"));
    // The top margin ends at about 11.3 points, so a header starting between 11 and 20 sits right
    // below it.
    QVERIFY2(header > 11 && header < 20, qPrintable(QString::number(header)));
    // Below the header by more than 5 points, yet close under it, with no large gap above the
    // content.
    QVERIFY(title > header + 5 && title < 45);
    // The bottom margin starts at 842 - 11.3, about 830.7 points, so the top of the footer's words
    // lies within the last 30 points above it.
    QVERIFY2(footer > 800 && footer < 831, qPrintable(QString::number(footer)));
}

void TestReport::pageNumbersRestartAndSecondContentStartsANewSheet()
{
    if (!m_poppler)
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    Report report;
    // The break ends page 1 and the second content starts page 3, so the footers should read 1, 2
    // and then 1 again.
    report.setContent(QStringLiteral("<report><content><p>pierwsza</p><break/><p>druga</p></content>"
                                     "<content><p>trzecia</p></content>"
                                     "<footer><text>Strona $currentPage</text></footer></report>"));
    const QString file = pdf(report, QStringLiteral("two.pdf"));
    QCOMPARE(ToolOutput::pdfPageCount(file), 3);
    // A physical printer gets the same pages.
    QPrinter printer(QPrinter::ScreenResolution);
    // Still writes a PDF so that the pages can be counted, but print() gets false below, where
    // pdf() passes true.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("printer.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    report.print(&printer, false);
    QCOMPARE(ToolOutput::pdfPageCount(printer.outputFileName()), 3);
    QVERIFY(pdfPageText(file, 2).contains(QStringLiteral("Strona 2")));
    const QString third = pdfPageText(file, 3);
    QVERIFY(third.contains(QStringLiteral("trzecia")));
    QVERIFY(third.contains(QStringLiteral("Strona 1")));
    // The text of the first content must not run on to the sheet of the second.
    QVERIFY(!third.contains(QStringLiteral("druga")));
}

void TestReport::oversizeHeaderDoesNotBlankThePrintout()
{
    if (!m_poppler)
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    Report report;
    // The header's block is far higher than the page and would leave no room below it. The content
    // must still be printed, and on a single page.
    report.setContent(envelope(QStringLiteral("<p>treść</p>"),
                               QStringLiteral("<header><test height=\"5000\"/></header>")));
    const QString file = pdf(report, QStringLiteral("header.pdf"));
    QCOMPARE(ToolOutput::pdfPageCount(file), 1);
    QVERIFY(pdfPageText(file, 1).contains(QStringLiteral("treść")));
}

void TestReport::printingTwicePaginatesForEachPrinter()
{
    if (!m_poppler)
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    Report report;
    report.setContent(envelope(longTable(40)));
    const int a4 = ToolOutput::pdfPageCount(pdf(report, QStringLiteral("a4.pdf")));
    // The same report goes to a smaller page without a new setContent(), so its pages have to be
    // worked out again for this printer.
    const int a5 = ToolOutput::pdfPageCount(pdf(report, QStringLiteral("a5.pdf"), QPageSize::A5));
    QVERIFY2(a5 > a4, qPrintable(QStringLiteral("%1 %2").arg(a4).arg(a5)));
    const QString again = pdf(report, QStringLiteral("a4-again.pdf"));
    // Back on A4 the count must be the first one again: nothing of the A5 layout may remain.
    QCOMPARE(ToolOutput::pdfPageCount(again), a4);
    QVERIFY(pdfPageText(again, a4).contains(QStringLiteral("wiersz 40")));
}

void TestReport::tallTableRowPrintsEveryWord_data()
{
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("pages");
    // A cell of the whole width of A4 holds about 1,000 of the numbered
    // words a page (6,000 are more than one text line of the markup holds);
    // beside another cell, two thirds of that.
    QTest::newRow("1.5 pages") << QList<int>{1500} << false << 2;
    QTest::newRow("3 pages") << QList<int>{3000} << false << 3;
    QTest::newRow("6 pages") << QList<int>{6000} << false << 6;
    // At about 667 words a page in the wider cell, 2000 words take three pages. The short cell
    // ends on the first of them, and the row goes on without it.
    QTest::newRow("beside a short cell") << QList<int>{2000, 3} << false << 3;
    QTest::newRow("two of different lengths") << QList<int>{2000, 1000} << false << 3;
    QTest::newRow("landscape") << QList<int>{3000} << true << 3;
}

void TestReport::tallTableRowPrintsEveryWord()
{
    if (!m_poppler)
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    QFETCH(QList<int>, words);
    QFETCH(bool, landscape);
    QFETCH(int, pages);
    // One stem for each cell, so a row of test data can have at most two cells. Different stems
    // let the words of each be followed separately.
    const QStringList stems{QStringLiteral("alfa"), QStringLiteral("beta")};
    QString header;
    QString tall;
    QString after;
    // Beside another cell the first one takes two thirds of the width.
    const QString width = words.size() > 1 ? QStringLiteral(" width=\"65%\"") : QString();
    for (int cell = 0; cell < words.size(); ++cell) {
        // Only the first header cell gets a width; the second takes what is left.
        header += QStringLiteral("<td%1><p bold=\"1\">Nagłówek</p></td>").arg(cell == 0 ? width : QString());
        tall += QStringLiteral("<td><p>%1</p></td>").arg(numberedWords(stems.at(cell), words.at(cell)));
        after += cell == 0 ? QStringLiteral("<td><p>Wiersz po decyzjach</p></td>") : QStringLiteral("<td><p>-</p></td>");
    }
    Report report;
    report.setContent(envelope(QStringLiteral("<h1>Decyzje</h1><table><tr header=\"1\">%1</tr><tr>%2</tr>"
                                              "<tr>%3</tr></table><p>Koniec</p>")
                                   .arg(header, tall, after)));
    const QString file = pdf(report, QStringLiteral("tall.pdf"), QPageSize::A4,
                             landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QCOMPARE(ToolOutput::landscape(file), landscape);
    const int printed = ToolOutput::pdfPageCount(file);
    // The number in the data is the least possible. One page more is allowed, as the row after the
    // tall one and the closing paragraph may need it.
    QVERIFY2(printed >= pages && printed <= pages + 1, qPrintable(QString::number(printed)));

    // Every word once and in order; the row after the tall one after all of them.
    const QString text = ToolOutput::run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file,
                                                                        QStringLiteral("-")});
    // Becomes the position of the last word of whichever cell ends later in the text, which the
    // row after the tall one has to follow.
    qsizetype last = 0;
    for (int cell = 0; cell < words.size(); ++cell) {
        QList<int> expected;
        for (int i = 1; i <= words.at(cell); ++i)
            expected.append(i);
        // Comparing with the full list 1 to n finds lost, repeated and misplaced words at once.
        QCOMPARE(wordNumbers(text, stems.at(cell)), expected);
        const QString lastWord = stems.at(cell) + QStringLiteral("%1").arg(words.at(cell), 4, 10, QLatin1Char('0'));
        last = qMax(last, text.lastIndexOf(lastWord));
    }
    QCOMPARE(text.count(QStringLiteral("Wiersz po decyzjach")), 1);
    QVERIFY(text.indexOf(QStringLiteral("Wiersz po decyzjach")) > last);
    QVERIFY(ToolOutput::inOrder(text, {QStringLiteral("Decyzje"), QStringLiteral("Nagłówek"),
                                       QStringLiteral("alfa0001"), QStringLiteral("Wiersz po decyzjach"),
                                       QStringLiteral("Koniec")}));

    // The header row at the top of every page the table continues on,
    // above the words of the tall row.
    const QString bbox = wordBoxes(file);
    // Starts at page 2, because on page 1 the title stands above the header row.
    for (int page = 2; page <= printed; ++page) {
        const double top = topmostWord(bbox, page, QStringLiteral("Nagłówek"));
        // A last page may hold nothing but the closing paragraph. It has no header row, and is
        // told by "Koniec" being there without any word of the first cell.
        if (top < 0 && topmostWord(bbox, page, QStringLiteral("Koniec")) >= 0
            && topmostWord(bbox, page, stems.first()) < 0)
            continue; // the paragraph after the table alone
        QVERIFY2(top > 11 && top < 25, qPrintable(QStringLiteral("page %1: %2").arg(page).arg(top)));
        for (int cell = 0; cell < words.size(); ++cell) {
            const double word = topmostWord(bbox, page, stems.at(cell));
            // Negative when the cell has no words on this page, as with the cell of three words
            // from page 2 on.
            QVERIFY(word < 0 || word > top);
        }
    }
}

void TestReport::pictureTallerThanThePageIsScaledIntoIt_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    // A page of 300: the picture alone fills it; in a cell, within the padding of 5.
    QTest::newRow("alone") << "<image src=\"%1\"/>" << 0 << 299;
    // The padding of 5 moves the first row of pixels to 5 and the last to 300 - 1 - 5 = 294.
    QTest::newRow("in a cell") << "<table><tr><td><image src=\"%1\"/></td><td><p>obok</p></td></tr></table>" << 5
                               << 294;
    // The -1 leaves the top unchecked, since it depends on how high the header row turns out. The
    // bottom must still be 294.
    QTest::newRow("in a cell under a header row")
        << "<table><tr header=\"1\"><td><p>a</p></td><td><p>b</p></td></tr>"
           "<tr><td><image src=\"%1\"/></td><td><p>obok</p></td></tr></table>"
        << -1 << 294;
}

void TestReport::pictureTallerThanThePageIsScaledIntoIt()
{
    QFETCH(QString, content);
    QFETCH(int, top);
    QFETCH(int, bottom);
    // 40 by 2000, blue with a red foot: the foot shows when it is not cut off.
    const QString file = m_dir.filePath(QStringLiteral("tall.png"));
    QImage picture(40, 2000, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter foot(&picture);
    foot.fillRect(0, 1900, 40, 100, Qt::red);
    // The painter has to let go of the image before it is saved.
    foot.end();
    QVERIFY(picture.save(file));

    Report report;
    // The path is put into the content first, then the content into the report, as both texts use
    // %1.
    report.setContent(QStringLiteral("<report><content>%1<p>dalej</p></content></report>").arg(content.arg(file)));
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QList<QImage> sheets;
    QPainter painter(&page);
    // The function is called between two sheets: it keeps a copy of the finished one and wipes the
    // image for the next. Nothing calls it after the last sheet, which is why that one is added
    // once painting has ended.
    report.paint(&painter, page.size(), [&] {
        sheets.append(page.copy());
        page.fill(Qt::white);
    });
    painter.end();
    sheets.append(page);

    // The picture on one sheet, as high as the page allows and narrower
    // as much, its foot included.
    int first = -1;
    int last = -1;
    int right = -1;
    bool red = false;
    const QImage &sheet = sheets.first();
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const QRgb pixel = sheet.pixel(x, y);
            // Wide thresholds, because scaling blends the colours at the edges. White paper and
            // black text match neither colour.
            const bool isBlue = qBlue(pixel) > 200 && qRed(pixel) < 80 && qGreen(pixel) < 80;
            const bool isRed = qRed(pixel) > 200 && qBlue(pixel) < 80 && qGreen(pixel) < 80;
            if (!isBlue && !isRed)
                continue;
            red = red || isRed;
            first = first < 0 ? y : first;
            // Rows are walked downwards, so the last match stays as the lowest coloured row, just
            // as the first match above stays as the highest.
            last = y;
            right = qMax(right, x);
        }
    }
    QVERIFY(red);
    // Checked only where the data gives a top.
    if (top >= 0)
        QCOMPARE(first, top);
    // One pixel of tolerance for rounding in the scaling.
    QVERIFY2(qAbs(last - bottom) <= 1, qPrintable(QString::number(last)));
    // Scaled from 2000 to 300 high, the 40 pixels of width become 6, and with a cell's padding the
    // picture ends near 11. One squeezed in height alone would reach 39.
    QVERIFY2(right < 20, qPrintable(QString::number(right)));
    // The paragraph after the picture may need a second sheet; a picture spread over several would
    // take more.
    QVERIFY(sheets.size() <= 2);
}

void TestReport::bandsStayWithTheirRows_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("streamed");
    // Each seed runs with both readers, over the same rows, so a difference between the two points
    // to the reader and not to the data.
    for (quint32 seed : {1u, 113u}) {
        QTest::addRow("seed %u, rows read directly", seed) << seed << false;
        QTest::addRow("seed %u, rows read by the stream reader", seed) << seed << true;
    }
}

// A list of days, each a band over a holder's band over one to six entries,
// as many as a seed gives: on sheets of any height no sheet ends with a band,
// whichever reader read the rows; every band printed once.
void TestReport::bandsStayWithTheirRows()
{
    QFETCH(quint32, seed);
    QFETCH(bool, streamed);
    // A fixed seed gives the same run of numbers each time, so a failure can be repeated.
    QRandomGenerator random(seed);
    QString table = QStringLiteral("<table><tr header=\"1\"><td width=\"30%\"><text>Kod</text></td>"
                                   "<td><text>Masa</text></td></tr>");
    constexpr int days = 60;
    for (int day = 1; day <= days; ++day) {
        // A comment in the rows leaves them to the stream reader.
        table += QStringLiteral("<tr keep-with-next=\"1\">%1<td colspan=\"2\"><text>Dzień %2</text></td></tr>"
                                "<tr keep-with-next=\"1\"><td colspan=\"2\"><text>Posiadacz %2</text></td></tr>")
                         .arg(streamed && day == 1 ? QStringLiteral("<!-- dni -->") : QString())
                         .arg(day, 3, 10, QLatin1Char('0'));
        // The upper bound of bounded() is excluded, so a day gets 1 to 6 entries. The uneven
        // lengths move the bands to different places against the page breaks.
        for (int entry = random.bounded(1, 7); entry > 0; --entry)
            table += QStringLiteral("<tr><td><text>wpis %1</text></td><td><text>1,000</text></td></tr>").arg(day);
    }
    Report report;
    report.setContent(envelope(table + QStringLiteral("</table>")));
    // Heights 300, 337 and so on up to 1114, 23 in all, so that sheets end at many different
    // points of the same table.
    for (int height = 300; height <= Sheet.height(); height += 37) {
        const QList<PaintedTypeSizes::Sheet> sheets = PaintedTypeSizes::of(report, QSize(Sheet.width(), height));
        // On a single sheet there would be no break to check.
        QVERIFY(sheets.size() > 1);
        int bands = 0;
        for (int sheet = 0; sheet < sheets.size(); ++sheet) {
            const QList<PaintedTypeSizes::Item> &items = sheets.at(sheet).items;
            const auto isBand = [](const QString &text) {
                return text.startsWith(QStringLiteral("Dzień")) || text.startsWith(QStringLiteral("Posiadacz"));
            };
            for (const PaintedTypeSizes::Item &item : items)
                bands += isBand(item.text) ? 1 : 0;
            QVERIFY(!items.isEmpty());
            // The last item stands for the bottom of the sheet, because the footer is painted
            // first and the table after it. The final sheet has no break after it and is left out.
            if (sheet + 1 < sheets.size())
                QVERIFY2(!isBand(items.last().text),
                         qPrintable(QStringLiteral("sheets %1 high, sheet %2 ends with %3")
                                            .arg(height)
                                            .arg(sheet + 1)
                                            .arg(items.last().text)));
        }
        // Two bands for each of the 60 days make 120: none was lost or painted again when it moved
        // to the next sheet.
        QCOMPARE(bands, 2 * days);
    }
}


// A report laid out and painted on one thread and then moved to another (a
// document made beside the window, shown by it), or lent to another to be
// painted there and given back (an export), paints the same sheets there as
// a report that never left its thread: what the text was shaped with stays
// on the thread that shaped it, and the other thread shapes it again. Under
// the thread sanitizer, a font engine or its font file's face used by both
// threads is reported.
void TestReport::aReportPaintsTheSameOnEveryThread()
{
    // The values vary from row to row, so a misplaced row changes the picture: row 240 has the
    // code ending 00, day 17 and the amount 1680,250. The remainder by 28 plus 1 keeps the day
    // between 1 and 28.
    QString rows;
    for (int row = 1; row <= 240; ++row)
        rows += QStringLiteral("<tr><td><p>%1</p></td><td><p>Odpad o kodzie 15 01 %2, przekazany w dniu %3.</p></td>"
                               "<td><p align=\"right\">%4,250</p></td></tr>")
                    .arg(row)
                    .arg(row % 10, 2, 10, QLatin1Char('0'))
                    .arg(QStringLiteral("2024-03-%1").arg(row % 28 + 1, 2, 10, QLatin1Char('0')))
                    .arg(row * 7);
    const QString markup = envelope(QStringLiteral("<h1>Ewidencja odpadów</h1><p>Zestawienie przekazań za rok 2024, "
                                                   "wszystkie pozycje.</p><table border=\"1\">%1</table>")
                                        .arg(rows),
                                    QStringLiteral("<header><text>Nagłówek raportu</text></header>"));
    // Paints sheets by their index, each on a white image of its own. The report must have been
    // laid out before, since nothing here does it.
    const auto paintAll = [](Report &report, int sheets) {
        QList<QImage> images;
        for (int index = 0; index < sheets; ++index) {
            QImage image(Sheet, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            report.paintSheet(&painter, index);
            painter.end();
            images.append(image);
        }
        return images;
    };

    Report home;
    home.setContent(markup);
    const int sheets = home.layout(Sheet);
    // Several sheets are wanted, so that the comparison covers more than the first page.
    QVERIFY(sheets > 3);
    // The pictures the other paintings are measured against, made by a report that stays on this
    // thread.
    const QList<QImage> expected = paintAll(home, sheets);

    // Made, laid out and painted on a thread of work, then moved here.
    std::unique_ptr<Report> moved;
    // Written by the thread of work and read here only after wait() has returned, so it needs no
    // lock.
    QList<QImage> paintedThere;
    std::unique_ptr<QThread> work(QThread::create([&] {
        moved = std::make_unique<Report>();
        moved->setContent(markup);
        // With another number of sheets the list stays empty, and the comparison of sizes after
        // the wait reports it.
        if (moved->layout(Sheet) == sheets)
            paintedThere = paintAll(*moved, sheets);
        // Done as the last step on the thread of work, because a QObject can be moved only by the
        // thread it belongs to.
        moved->moveToThread(QCoreApplication::instance()->thread());
    }));
    work->start();
    // Waits up to two minutes. Neither the report nor the images may be touched here before the
    // thread has ended.
    QVERIFY(work->wait(120000));
    QCOMPARE(paintedThere.size(), sheets);
    QVERIFY(paintedThere == expected);
    // Painted again without another layout(): the pages worked out on the other thread have to
    // serve here too.
    QVERIFY(paintAll(*moved, sheets) == expected);

    // Lent to a thread of work to be painted there, and given back.
    moved->dropShaped();
    QList<QImage> paintedLent;
    // Replaces the first thread, which has finished by now. The report is not moved this time and
    // still belongs to this thread; the other one only paints it while this one waits.
    work.reset(QThread::create([&] {
        paintedLent = paintAll(*moved, sheets);
        // What was shaped for this painting is dropped on the thread that made it, before the
        // report goes back.
        moved->dropShaped();
    }));
    work->start();
    QVERIFY(work->wait(120000));
    QVERIFY(paintedLent == expected);
    // Given back, the report has to shape its text anew here and still paint the same pixels.
    QVERIFY(paintAll(*moved, sheets) == expected);
}

// The class with Q_OBJECT is declared in a source file, so the output of moc has to be included
// after it.
VESTRANO_TEST_MAIN(TestReport)
#include "tst_report.moc"
