/*
 * Compares what a document shows early, either its head or a start offered while the page is being
 * written, with the first sheet of the whole page, and counts the statement steps each takes. The
 * sheet checks lay both versions out at one size, paint sheet 0 of each and compare the images.
 * The step counts wrap the document calls in a counter, and the growth check repeats one of them
 * on two registers. The checks that take a reason fill it in when they fail.
 */
#include "DocumentHead.h"

#include "BenchDatabase.h"
#include "PageEntries.h"
#include "PageStart.h"
#include "ReportEnvelope.h"
#include "StatementSteps.h"

#include "KestrionReport.h"

#include <QImage>
#include <QPainter>

QImage DocumentHead::firstSheet(Kestrion::Report &report, const QSize &sheet)
{
    QImage image(sheet, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without the fill two equal sheets could compare as
    // different.
    image.fill(Qt::white);
    QPainter painter(&image);
    report.paintSheet(&painter, 0);
    painter.end();
    return image;
}

bool DocumentHead::sameFirstSheet(Document &document, const Document::Values &values, const QSize &sheet,
                                  QString *why)
{
    const QString head = document.headPage(values, DocumentWork::DocumentHeadRows);
    if (head.isEmpty()) {
        *why = QStringLiteral("no head");
        return false;
    }
    Kestrion::Report shown;
    if (!shown.layOutHead(ReportEnvelope::wrap(head), DocumentWork::HeadRows, sheet, true)) {
        *why = QStringLiteral("the head gives no first sheet of its own");
        return false;
    }
    const PageEntries pages = document.entries(values);
    if (pages.isEmpty()) {
        *why = QStringLiteral("a head without a page");
        return false;
    }
    Kestrion::Report whole;
    pages.setOn(whole, 0);
    if (whole.layout(sheet) < 1) {
        *why = QStringLiteral("the whole page has no sheet");
        return false;
    }
    // QImage compares size and pixel content, so a shift of one visible pixel is enough to fail.
    if (firstSheet(shown, sheet) != firstSheet(whole, sheet)) {
        *why = QStringLiteral("the head's first sheet differs from the page's");
        return false;
    }
    return true;
}

qint64 DocumentHead::steps(Document &document, const Document::Values &values, int rows)
{
    // The counter has to exist before the call it measures; the head itself is dropped.
    const StatementSteps steps;
    document.headPage(values, rows);
    return steps.count();
}

qint64 DocumentHead::pageSteps(Document &document, const Document::Values &values)
{
    const StatementSteps steps;
    const PageEntries pages = document.entries(values);
    // With no pages the count covers the entries call alone.
    if (!pages.isEmpty())
        pages.markup(0);
    return steps.count();
}

// The bound is a ratio: with growth 2 and 1000 steps on the smaller register, the larger may take
// up to 2000. On return the default connection is left on the last register opened.
bool DocumentHead::stepsGrowAtMost(Document &document, const Document::Values &values, const QString &smaller,
                                   const QString &larger, int growth, QString *why, int rows)
{
    qint64 counts[2] = {};
    const QString files[2] = {smaller, larger};
    for (int i = 0; i < 2; ++i) {
        if (!BenchDatabase::open(files[i])) {
            *why = QStringLiteral("%1 did not open").arg(files[i]);
            return false;
        }
        counts[i] = steps(document, values, rows);
    }
    *why = QStringLiteral("%1 steps on the smaller register, %2 on the larger").arg(counts[0]).arg(counts[1]);
    // A count of 0 on the smaller register fails, as otherwise 0 against 0 would pass with nothing
    // measured. The reason holds both counts even on success.
    return counts[0] > 0 && counts[1] <= growth * counts[0];
}

bool DocumentHead::isStartOf(const QString &head, const QString &whole)
{
    const QLatin1String tableEnd("</table>");
    // The closing tag is cut off because the whole goes on with further rows there: a head of
    // "<table>A</table>" starts "<table>AB</table>". The endsWith test comes first, so the cut
    // removes nothing but that tag.
    return head.endsWith(tableEnd) && whole.startsWith(head.chopped(tableEnd.size()));
}

// The content stays empty when the first page is not typed or no offer was accepted, and callers
// test for that.
DocumentHead::Start DocumentHead::typedStart(Document &document, const Document::Values &values, const QSize &sheet)
{
    Start start;
    const StatementSteps steps;
    const PageEntries pages = document.entries(values);
    if (pages.isEmpty() || !pages.isTyped(0))
        return start;
    {
        // As the document work lays an offer out: two sheets at most.
        const PageStart waited([&](const Kestrion::ReportContent &offered, bool) {
            Kestrion::Report report;
            report.setContent(offered);
            // An offer that fills fewer than two sheets is turned down, since rows still to come
            // could change its first sheet.
            if (report.layout(sheet, [](int index) { return index < 1; }) < 2)
                return false;
            start.content = offered;
            start.steps = steps.count();
            return true;
        });
        // Called for the offers made on the way; its result is not used. The inner block ends the
        // wait before the full count is taken.
        pages.content(0);
    }
    start.pageSteps = steps.count();
    return start;
}

bool DocumentHead::startGivesFirstSheet(Document &document, const Document::Values &values, const QSize &sheet,
                                        QString *why)
{
    const Start start = typedStart(document, values, sheet);
    if (start.content.isEmpty()) {
        *why = QStringLiteral("no start gives the first sheet");
        return false;
    }
    // Two sheets are asked of the whole page too, matching the least an accepted start lays out
    // on.
    return showsFirstSheet(start.content, document, values, sheet, 2, why);
}

bool DocumentHead::showsFirstSheet(const Kestrion::ReportContent &shown, Document &document,
                                   const Document::Values &values, const QSize &sheet, int leastSheets, QString *why)
{
    Kestrion::Report early;
    early.setContent(shown);
    early.layout(sheet);
    const PageEntries pages = document.entries(values);
    Kestrion::Report whole;
    pages.setOn(whole, 0);
    if (whole.layout(sheet) < leastSheets) {
        *why = QStringLiteral("the whole page lays out on fewer than %1 sheets").arg(leastSheets);
        return false;
    }
    if (firstSheet(early, sheet) != firstSheet(whole, sheet)) {
        *why = QStringLiteral("the sheet shown differs from the first page's first sheet");
        return false;
    }
    return true;
}
