// A report whose content is one table of many rows by six columns with a
// repeated header row, printed to PDF at screen resolution on A4, by the
// report renderer, by QTextDocument and by hand: the same cells, borders,
// header row on every page and page-number footer painted directly with
// QPainter, the least that printing such a table can cost. Each run is a
// child process of its own, so that its peak memory is its own. Every run
// counts the rows that reached its PDF (pdftotext): a row counts when each
// of its cells is there once.
//
//   renderer_benchmark              all three at 12,000 and 24,000 rows
//   renderer_benchmark 5000         all three at 5,000 rows
//   renderer_benchmark --memory     the renderer at 5,000 and 50,000 rows: rows printed, peak memory
//   renderer_benchmark --sheets     a 40,000-row table of 12 columns of a record's values on A4
//                                   landscape, as a preview shows it: reading, layout() and
//                                   paintSheet() of sheets in the middle, at the end and at the start
//   renderer_benchmark --typed      the long table of 24,000 and 50,000 rows as typed content, read
//                                   directly (setContent of a ReportContent) and through its markup
//                                   (ReportContent::markup, then setContent of the markup), the way
//                                   the documents still on markup go: writing, reading, printing,
//                                   peak memory
//   renderer_benchmark --kestrion N FILE   one run of the renderer alone (for callgrind)
//   renderer_benchmark --record-markup N FILE   writes the markup of the record table of N rows
//   renderer_benchmark --snapshot DIR      for every *.xml report in DIR, on A4 portrait and landscape:
//                                          the number of sheets, a checksum of the pixels of every
//                                          sheet and one of the text of its PDF (pdftotext), to compare
//                                          the renderer's output before and after a change

#include "KestrionCellStyle.h"
#include "KestrionContentWriter.h"
#include "KestrionFonts.h"
#include "KestrionReport.h"
#include "KestrionReportContent.h"
#include "KestrionTextStyle.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextStream>
#include <QTextTable>

#include <cstdio>
#include <ctime>

namespace {

constexpr int columns = 6;

int residentMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toInt() / 1024;
    }
    return 0;
}

// Processor time of the process so far, in milliseconds: on a shared machine
// the elapsed time also counts the others' work.
qint64 processorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QString cellText(int row, int column)
{
    return QStringLiteral("wiersz %1 kolumna %2").arg(row).arg(column);
}

void setUp(QPrinter &printer, const QString &file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);
}

QString markup(int rows)
{
    QString text;
    text.reserve(rows * columns * 60);
    text += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report><style><p font-size=\"8\"/>"
                           "<text font-size=\"8\"/></style><content><table><tr header=\"1\">");
    for (int column = 0; column < columns; ++column)
        text += QStringLiteral("<td><text bold=\"1\">Kolumna %1</text></td>").arg(column + 1);
    text += QStringLiteral("</tr>");
    for (int row = 1; row <= rows; ++row) {
        text += QStringLiteral("<tr>");
        for (int column = 0; column < columns; ++column)
            text += QStringLiteral("<td><text>") + cellText(row, column) + QStringLiteral("</text></td>");
        text += QStringLiteral("</tr>");
    }
    text += QStringLiteral("</table></content><footer><text align=\"right\">Strona $currentPage</text></footer>"
                           "</report>");
    return text;
}

int runKestrion(int rows, const QString &file)
{
    const QString text = markup(rows);
    QElapsedTimer timer;
    timer.start();
    Kestrion::Report report;
    report.setContent(text);
    const qint64 read = timer.elapsed();
    const int afterRead = residentMegabytes("VmRSS:");
    QPrinter printer(QPrinter::ScreenResolution);
    setUp(printer, file);
    report.print(&printer, true);
    const qint64 total = timer.elapsed();
    std::printf("%lld %lld %d %d\n", total, read, afterRead, residentMegabytes("VmHWM:"));
    return 0;
}

// The same report as markup() writes, as typed content: the table of a head
// row and the rows, each column's look named once, and the footer.
Kestrion::ReportContent typedContent(int rows)
{
    using Kestrion::CellStyle;
    using Kestrion::ContentWriter;
    using Kestrion::TextStyle;
    ContentWriter writer;
    writer.beginFrame(ContentWriter::Content);
    writer.beginTable();
    writer.beginRow(ContentWriter::HeadRow);
    for (int column = 0; column < columns; ++column)
        writer.cell(CellStyle(), TextStyle().fontSize(8).bold(), QStringLiteral("Kolumna %1").arg(column + 1));
    writer.endRow();
    const ContentWriter::Look look = writer.look(CellStyle(), TextStyle().fontSize(8));
    for (int row = 1; row <= rows; ++row) {
        writer.beginRow();
        for (int column = 0; column < columns; ++column)
            writer.cell(look, cellText(row, column));
        writer.endRow();
    }
    writer.endTable();
    writer.endFrame();
    writer.beginFrame(ContentWriter::Footer);
    writer.text(TextStyle().fontSize(8).align(Qt::AlignRight), QStringLiteral("Strona $currentPage"));
    writer.endFrame();
    return writer.content();
}

// One run of the typed table: written, then read directly or through its
// markup, printed. Prints the times of writing, of the markup, of reading
// and in all, processor time in all, and the peak memory.
int runTyped(int rows, const QString &file, bool direct)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 start = processorMilliseconds();
    Kestrion::ReportContent content = typedContent(rows);
    const qint64 written = timer.restart();
    QString text;
    if (!direct) {
        // As a document still on markup hands it over: the content's markup, the content let go of.
        text = content.markup();
        content = Kestrion::ReportContent();
    }
    const qint64 marked = timer.restart();
    Kestrion::Report report;
    if (direct)
        report.setContent(content);
    else
        report.setContent(text);
    const qint64 read = timer.restart();
    const int afterRead = residentMegabytes("VmRSS:");
    QPrinter printer(QPrinter::ScreenResolution);
    setUp(printer, file);
    report.print(&printer, true);
    const qint64 printed = timer.elapsed();
    std::printf("%lld %lld %lld %lld %d %d %lld\n", written, marked, read, printed, afterRead,
                residentMegabytes("VmHWM:"), processorMilliseconds() - start);
    return 0;
}

int runTextDocument(int rows, const QString &file)
{
    QElapsedTimer timer;
    timer.start();
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setCellPadding(5);
    format.setBorder(1);
    QTextTable *table = cursor.insertTable(rows + 1, columns, format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int column = 0; column < columns; ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(QStringLiteral("Kolumna %1").arg(column + 1), bold);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column < columns; ++column)
            table->cellAt(row, column).firstCursorPosition().insertText(cellText(row, column));
    }
    cursor.endEditBlock();
    const qint64 read = timer.elapsed();
    const int afterRead = residentMegabytes("VmRSS:");
    QPrinter printer(QPrinter::ScreenResolution);
    setUp(printer, file);
    document.print(&printer);
    const qint64 total = timer.elapsed();
    std::printf("%lld %lld %d %d\n", total, read, afterRead, residentMegabytes("VmHWM:"));
    return 0;
}

// The table painted cell by cell as the renderer paints it: 8-point text
// wrapped in cells of equal width with a padding of 5, each cell framed, the
// header row in bold at the top of every page and "Strona N" at the bottom
// right. Each cell's text is laid out once, for the row's height and for
// painting.
int runPainter(int rows, const QString &file)
{
    QElapsedTimer timer;
    timer.start();
    Kestrion::installFontSubstitutes();
    QPrinter printer(QPrinter::ScreenResolution);
    setUp(printer, file);
    QPainter painter;
    if (!painter.begin(&printer))
        return 1;
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const int width = page.width() - 2;
    const int height = page.height() - 2;
    constexpr int padding = 5;
    const int columnWidth = width / columns;
    QFont plain(QStringLiteral("Verdana"));
    plain.setPointSize(8);
    QFont bold = plain;
    bold.setWeight(QFont::Bold);
    const int footerHeight = QFontMetrics(plain, &printer).height();
    const int bodyHeight = height - footerHeight;
    QTextOption wrap(Qt::AlignLeft);
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Lays the row's texts out in their cells; the row's height.
    QList<QTextLayout *> cells;
    const auto layOut = [&](const QStringList &texts, const QFont &font) {
        qDeleteAll(cells);
        cells.clear();
        int tallest = 0;
        for (const QString &text : texts) {
            auto *layout = new QTextLayout(text, font, &printer);
            layout->setTextOption(wrap);
            layout->beginLayout();
            qreal y = 0;
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                line.setLineWidth(columnWidth - 2 * padding);
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout->endLayout();
            tallest = qMax(tallest, int(y));
            cells.append(layout);
        }
        return tallest + 2 * padding;
    };
    const auto paintRow = [&](int top, int rowHeight) {
        for (int column = 0; column < cells.size(); ++column) {
            const QRect cell(1 + column * columnWidth, 1 + top, columnWidth, rowHeight);
            painter.drawRect(cell);
            cells.at(column)->draw(&painter, cell.topLeft() + QPoint(padding, padding));
        }
    };
    const auto paintFooter = [&](int number) {
        painter.setFont(plain);
        painter.drawText(QRect(1, 1 + bodyHeight, width, footerHeight), Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("Strona %1").arg(number));
    };

    QStringList header;
    for (int column = 0; column < columns; ++column)
        header.append(QStringLiteral("Kolumna %1").arg(column + 1));
    QList<QTextLayout *> headerCells;
    const int headerHeight = layOut(header, bold);
    headerCells.swap(cells);
    const auto paintHeader = [&] {
        cells.swap(headerCells);
        paintRow(0, headerHeight);
        cells.swap(headerCells);
    };

    int pageNumber = 1;
    paintHeader();
    int top = headerHeight;
    QStringList texts;
    for (int row = 1; row <= rows; ++row) {
        texts.clear();
        for (int column = 0; column < columns; ++column)
            texts.append(cellText(row, column));
        const int needed = layOut(texts, plain);
        if (top + needed > bodyHeight) {
            paintFooter(pageNumber++);
            printer.newPage();
            paintHeader();
            top = headerHeight;
        }
        paintRow(top, needed);
        top += needed;
    }
    paintFooter(pageNumber);
    painter.end();
    qDeleteAll(cells);
    qDeleteAll(headerCells);
    const qint64 total = timer.elapsed();
    std::printf("%lld %lld %d %d\n", total, qint64(0), 0, residentMegabytes("VmHWM:"));
    return 0;
}

// A table of a record's values: dates, masses, card numbers, codes, names
// and empty cells, most of them within their column, some wrapping.
QString recordMarkup(int rows, int columnCount)
{
    QString text;
    text.reserve(qsizetype(rows) * columnCount * 40);
    text += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report><style><p font-size=\"8\"/></style>"
                           "<content><table><tr header=\"1\">");
    for (int column = 0; column < columnCount; ++column)
        text += QStringLiteral("<td background-color='#e5e5e5'><p bold='1' align='center'>Kolumna %1</p></td>")
                    .arg(column + 1);
    text += QStringLiteral("</tr>");
    const QStringList names{QStringLiteral("Jan Kowalski"), QStringLiteral("Anna Nowak-Wiśniewska"),
                            QStringLiteral("R1"), QStringLiteral("D5 unieszkodliwianie w instalacji"), QString()};
    for (int row = 1; row <= rows; ++row) {
        text += QStringLiteral("<tr>");
        for (int column = 0; column < columnCount; ++column) {
            QString value;
            switch ((row + column) % 6) {
            case 0:
                value = QStringLiteral("2024-%1-%2").arg(row % 12 + 1, 2, 10, QLatin1Char('0'))
                            .arg(row % 28 + 1, 2, 10, QLatin1Char('0'));
                break;
            case 1:
                value = QString::number((row * 37 + column) % 100000 / 1000.0, 'f', 4);
                break;
            case 2:
                value = QStringLiteral("%1/2024").arg(row);
                break;
            case 3:
                value = names.at((row + column) % names.size());
                break;
            case 4:
                break;
            default:
                value = QStringLiteral("15 01 %1").arg(column + 1, 2, 10, QLatin1Char('0'));
            }
            text += QStringLiteral("<td><p align='center'>") + value + QStringLiteral("</p></td>");
        }
        text += QStringLiteral("</tr>");
    }
    text += QStringLiteral("</table></content><footer><p align=\"right\">Strona $currentPage</p></footer></report>");
    return text;
}

// Reads the record table, lays it out for A4 landscape and paints a few
// sheets alone, as a preview does: the sheet in the middle first.
int runSheets(int rows)
{
    const QString text = recordMarkup(rows, 12);
    QElapsedTimer timer;
    timer.start();
    const qint64 start = processorMilliseconds();
    Kestrion::Report report;
    report.setContent(text);
    const qint64 read = timer.restart();
    const qint64 readProcessor = processorMilliseconds() - start;
    const QSize page(1121, 792);
    const int sheets = report.layout(page);
    const qint64 laidOut = timer.restart();
    const qint64 laidOutProcessor = processorMilliseconds() - start - readProcessor;
    QImage image(page, QImage::Format_RGB32);
    QList<qint64> painted;
    for (int sheet : {sheets / 2, sheets - 1, 0, sheets / 2 + 1}) {
        image.fill(Qt::white);
        QPainter painter(&image);
        report.paintSheet(&painter, sheet);
        painter.end();
        painted.append(timer.restart());
    }
    std::printf("%lld %lld %d %lld %lld %lld %lld %d %d %lld %lld\n", read, laidOut, sheets, painted.at(0),
                painted.at(1), painted.at(2), painted.at(3), residentMegabytes("VmHWM:"), int(report.isComplete()),
                readProcessor, laidOutProcessor);
    return 0;
}

// A checksum of the text of the report printed to a PDF file, page by page.
QByteArray printedTextSum(Kestrion::Report &report, QPageLayout::Orientation orientation)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("snapshot.pdf"));
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(4, 4, 4, 4),
                                          QPageLayout::Millimeter));
        report.print(&printer, true);
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    text.waitForFinished(-1);
    return QCryptographicHash::hash(text.readAllStandardOutput(), QCryptographicHash::Md5).toHex().left(12);
}

// Every sheet painted to an image, in order, its pixels summed up in a
// checksum, and the text of the report's PDF.
int snapshot(QString const &folder)
{
    QTextStream out(stdout);
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QSize page : {QSize(792, 1121), QSize(1121, 792)}) {
            Kestrion::Report report;
            report.setContent(text);
            const int sheets = report.layout(page);
            out << name << ' ' << page.width() << ' ' << sheets << ' ' << int(report.isComplete());
            QImage image(page, QImage::Format_RGB32);
            for (int sheet = 0; sheet < sheets; ++sheet) {
                image.fill(Qt::white);
                QPainter painter(&image);
                report.paintSheet(&painter, sheet);
                painter.end();
                const QByteArray sum = QCryptographicHash::hash(
                    QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Md5);
                out << ' ' << sum.toHex().left(12);
            }
            out << " text " << printedTextSum(report, page.width() < page.height() ? QPageLayout::Portrait
                                                                                   : QPageLayout::Landscape);
            out << '\n';
            out.flush();
        }
    }
    return 0;
}

struct Result
{
    qint64 total = 0;
    qint64 read = 0;
    int afterRead = 0;
    int peak = 0;
    int pages = 0;
    int rows = 0;
};

// The rows whose every cell reached the PDF once, in the reading order of its text.
int printedRows(const QString &file)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    text.waitForFinished(-1);
    const QString all = QString::fromUtf8(text.readAllStandardOutput());
    QHash<int, int> cells;
    QSet<qint64> seen;
    int twice = 0;
    const QRegularExpression cell(QStringLiteral("wiersz (\\d+)\\s+kolumna\\s+(\\d+)"));
    for (auto it = cell.globalMatch(all); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int row = match.captured(1).toInt();
        const int column = match.captured(2).toInt();
        if (seen.contains(qint64(row) * columns + column)) {
            ++twice;
            continue;
        }
        seen.insert(qint64(row) * columns + column);
        ++cells[row];
    }
    int rows = 0;
    for (int count : qAsConst(cells))
        rows += count == columns;
    return twice > 0 ? -twice : rows;
}

int pdfPages(const QString &file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    info.waitForFinished(-1);
    for (const QByteArray &line : info.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return 0;
}

Result child(const QString &renderer, int rows, const QString &file)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {renderer, QString::number(rows), file});
    process.waitForFinished(-1);
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    Result result;
    result.total = fields.value(0).toLongLong();
    result.read = fields.value(1).toLongLong();
    result.afterRead = fields.value(2).toInt();
    result.peak = fields.value(3).toInt();
    result.pages = pdfPages(file);
    result.rows = printedRows(file);
    return result;
}

// The renderer alone at each size: rows printed, time and peak memory.
int compareMemory(QTextStream &out)
{
    QTemporaryDir dir;
    QList<Result> results;
    for (int rows : {5000, 50000}) {
        const Result ours = child(QStringLiteral("--kestrion"), rows, dir.filePath(QStringLiteral("kestrion.pdf")));
        results.append(ours);
        out << QStringLiteral("%1 rows x %2 columns: %3 rows printed, %4 pages, %5 ms (reading %6 ms), peak %7 MB\n")
                   .arg(rows).arg(columns).arg(ours.rows).arg(ours.pages).arg(ours.total).arg(ours.read)
                   .arg(ours.peak);
        out.flush();
    }
    out << QStringLiteral("Peak memory 50,000 / 5,000 rows: %1 (target at most 3)\n")
               .arg(double(results.at(1).peak) / qMax(1, results.at(0).peak), 0, 'f', 2);
    return 0;
}

// The typed table read directly and through its markup, each in a child of its own.
int compareTyped(QTextStream &out)
{
    QTemporaryDir dir;
    for (int rows : {24000, 50000}) {
        out << rows << " rows x " << columns << " columns\n";
        for (const bool direct : {false, true}) {
            const QString file = dir.filePath(direct ? QStringLiteral("typed.pdf") : QStringLiteral("markup.pdf"));
            QProcess process;
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--typed-run"), QString::number(rows), file,
                           direct ? QStringLiteral("direct") : QStringLiteral("markup")});
            process.waitForFinished(-1);
            const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
            const qint64 reading = fields.value(1).toLongLong() + fields.value(2).toLongLong();
            out << QStringLiteral("  %1 writing %2 ms, %3 %4 ms, printing %5 ms, in all %6 ms (processor %7 ms); "
                                  "memory after reading %8 MB, peak %9 MB; %10 pages, %11 rows printed\n")
                       .arg(direct ? QStringLiteral("setContent(ReportContent):   ")
                                   : QStringLiteral("markup() + setContent(markup):"))
                       .arg(fields.value(0).constData())
                       .arg(direct ? QStringLiteral("reading") : QStringLiteral("markup and reading"))
                       .arg(reading)
                       .arg(fields.value(3).constData())
                       .arg(fields.value(0).toLongLong() + reading + fields.value(3).toLongLong())
                       .arg(fields.value(6).constData(), fields.value(4).constData(), fields.value(5).constData())
                       .arg(pdfPages(file))
                       .arg(printedRows(file));
            out.flush();
        }
    }
    return 0;
}

int compareSheets(QTextStream &out)
{
    constexpr int rows = 40000;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--sheets-run"), QString::number(rows)});
    process.waitForFinished(-1);
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    out << QStringLiteral("%1 rows x 12 columns, A4 landscape, %2 sheets, complete: %3\n")
               .arg(rows).arg(fields.value(2).constData(), fields.value(8) == "1" ? QStringLiteral("yes")
                                                                                   : QStringLiteral("no"));
    out << QStringLiteral("  setContent: %1 ms (processor %2 ms)\n  layout(): %3 ms (processor %4 ms; target well "
                          "under 3,000)\n")
               .arg(fields.value(0).constData(), fields.value(9).constData(), fields.value(1).constData(),
                    fields.value(10).constData());
    out << QStringLiteral("  paintSheet() of the middle sheet: %1 ms, the last: %2 ms, the first: %3 ms, "
                          "the one after the middle: %4 ms\n")
               .arg(fields.value(3).constData(), fields.value(4).constData(), fields.value(5).constData(),
                    fields.value(6).constData());
    out << QStringLiteral("  peak memory %1 MB\n").arg(fields.value(7).constData());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("vestrano.kestrion.debug=false"));
    const QStringList arguments = application.arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--kestrion"))
        return runKestrion(arguments.at(2).toInt(), arguments.at(3));
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--qtextdocument"))
        return runTextDocument(arguments.at(2).toInt(), arguments.at(3));
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--painter"))
        return runPainter(arguments.at(2).toInt(), arguments.at(3));
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--typed-run"))
        return runTyped(arguments.at(2).toInt(), arguments.at(3), arguments.at(4) == QLatin1String("direct"));
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--sheets-run"))
        return runSheets(arguments.at(2).toInt());
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--snapshot"))
        return snapshot(arguments.at(2));
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--record-markup")) {
        QFile file(arguments.at(3));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(recordMarkup(arguments.at(2).toInt(), 12).toUtf8());
        return 0;
    }

    QTextStream out(stdout);
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("--memory"))
        return compareMemory(out);
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("--sheets"))
        return compareSheets(out);
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("--typed"))
        return compareTyped(out);
    QList<int> sizes{12000, 24000};
    if (arguments.size() == 2)
        sizes = {arguments.at(1).toInt()};
    QTemporaryDir dir;
    QList<Result> kestrion;
    for (int rows : sizes) {
        const Result ours = child(QStringLiteral("--kestrion"), rows, dir.filePath(QStringLiteral("kestrion.pdf")));
        const Result theirs = child(QStringLiteral("--qtextdocument"), rows, dir.filePath(QStringLiteral("qtd.pdf")));
        const Result bare = child(QStringLiteral("--painter"), rows, dir.filePath(QStringLiteral("painter.pdf")));
        kestrion.append(ours);
        out << rows << " rows x " << columns << " columns\n";
        out << QStringLiteral("  Kestrion:      %1 ms (reading %2 ms), %3 pages, %4 rows printed, memory after reading "
                              "%5 MB, peak %6 MB\n")
                   .arg(ours.total).arg(ours.read).arg(ours.pages).arg(ours.rows).arg(ours.afterRead).arg(ours.peak);
        out << QStringLiteral("  QTextDocument: %1 ms (building %2 ms), %3 pages, %4 rows printed, memory after "
                              "building %5 MB, peak %6 MB\n")
                   .arg(theirs.total).arg(theirs.read).arg(theirs.pages).arg(theirs.rows).arg(theirs.afterRead)
                   .arg(theirs.peak);
        out << QStringLiteral("  QPainter:      %1 ms, %2 pages, %3 rows printed, peak %4 MB\n")
                   .arg(bare.total).arg(bare.pages).arg(bare.rows).arg(bare.peak);
        out << QStringLiteral("  QTextDocument / Kestrion time: %1\n")
                   .arg(double(theirs.total) / qMax<qint64>(1, ours.total), 0, 'f', 2);
        const double oursPerPage = double(ours.total) / qMax(1, ours.pages);
        const double barePerPage = double(bare.total) / qMax(1, bare.pages);
        out << QStringLiteral("  Time per page: Kestrion %1 ms, QPainter %2 ms, Kestrion / QPainter %3 "
                              "(target within 1.5)\n")
                   .arg(oursPerPage, 0, 'f', 2).arg(barePerPage, 0, 'f', 2)
                   .arg(oursPerPage / qMax(0.001, barePerPage), 0, 'f', 2);
        out.flush();
    }
    if (kestrion.size() == 2) {
        out << QStringLiteral("Kestrion time 24,000 / 12,000 rows: %1 (linear: 2.0, target within 2.2)\n")
                   .arg(double(kestrion.at(1).total) / qMax<qint64>(1, kestrion.at(0).total), 0, 'f', 2);
        out << QStringLiteral("Kestrion peak memory 24,000 / 12,000 rows: %1\n")
                   .arg(double(kestrion.at(1).peak) / qMax(1, kestrion.at(0).peak), 0, 'f', 2);
    }
    return 0;
}
