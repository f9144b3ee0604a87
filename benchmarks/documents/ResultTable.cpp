/*
 * Collects the figures of measured documents and turns them into Markdown tables. Results come in
 * through add, straight from a caller or from load, which reads back the tab-separated lines that
 * line makes; both fill one nested map of shape, document key and size. The printing methods only
 * read that map: they take the size range from sizes, the row order from the list of keys, and
 * write a dash where nothing was measured. The summary passes each document's sizes through
 * missed, which holds the figures against the limits and gives back the misses as text. Load or
 * add results before printing, since an empty table prints nothing.
 */
#include "ResultTable.h"

#include "RowChecks.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace {

// Parts the shape, the size, the key and the result's own fields in a results line; load looks for
// the same character, so both sides change together.
const QChar Separator(QLatin1Char('\t'));

// Either end may be missing on its own: -1 and 2.5 give "– → 2.50".
QString range(double small, double large)
{
    return ResultTable::seconds(small) + QStringLiteral(" → ") + ResultTable::seconds(large);
}

// Times under 0.05 s are taken as 0.05 s: their ratio says nothing.
double growth(double small, double large)
{
    // A missing figure at either end gives -1, which factor shows as a dash and which stays under
    // every growth limit. The floor works on both ends: 0.01 s to 0.04 s is a growth of 1, and
    // 0.01 s to 0.50 s is 10, not 50.
    return small < 0 || large < 0 ? -1 : std::max(large, 0.05) / std::max(small, 0.05);
}

QString factor(double value)
{
    return value < 0 ? QStringLiteral("–") : QString::number(value, 'f', 1);
}

// The division drops the remainder, so 2047 KiB shows as 1.
QString mebibytes(qint64 kib)
{
    return kib < 0 ? QStringLiteral("–") : QString::number(kib / 1024);
}

// "812/940": the peak once the first page showed and after the export.
QString peaks(const DocumentRun::Result &result)
{
    return mebibytes(result.firstPagePeakKiB) + QLatin1Char('/') + mebibytes(result.peakKiB);
}

// The two counts are compared as they stand, so a run without a failure that left both at -1
// passes as right.
bool rowsRight(const DocumentRun::Result &result)
{
    return result.failure.isEmpty() && result.rowsPrinted == result.rowsExpected;
}

// A first sheet shown while the rest of the document was still being laid
// out: the preview held fewer sheets than the document printed.
bool earlySheet(const DocumentRun::Result &result)
{
    // Both figures must have been reached: without the first test a sheet count of -1 would pass
    // for an early sheet. 3 sheets of 40 printed are early, 40 of 40 are not.
    return result.sheetsShown >= 0 && result.pdfPages > 0 && result.sheetsShown < result.pdfPages;
}

} // namespace

QString ResultTable::seconds(double value)
{
    return value < 0 ? QStringLiteral("–") : QString::number(value, 'f', 2);
}

QString ResultTable::withProcessor(double wall, double processor)
{
    // With no wall time the brackets are left out altogether; a missing processor time alone still
    // shows, as "1.23 (–)".
    if (wall < 0)
        return seconds(wall);
    return seconds(wall) + QStringLiteral(" (") + seconds(processor) + QLatin1Char(')');
}

// A second result for the same shape, key and size replaces the first, which is how a later line
// of a results file overrides an earlier one.
void ResultTable::add(const QString &shape, int size, const QString &key, const DocumentRun::Result &result)
{
    // The map sorts its keys, so this list alone keeps the order in which documents were first
    // added, and the tables walk it for their rows. A key is listed once, whatever number of
    // shapes and sizes it has.
    if (!m_keys.contains(key))
        m_keys.append(key);
    m_results[shape][key].insert(size, result);
}

// The shape and the key must hold no tab, as load cuts at the first three.
QString ResultTable::line(const QString &shape, int size, const QString &key, const DocumentRun::Result &result)
{
    return shape + Separator + QString::number(size) + Separator + key + Separator + result.line();
}

// Adds to what the table already holds and doesn't clear it first. False means only that the file
// did not open; an empty file, or one with no usable line, gives true.
bool ResultTable::load(const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&input);
    while (!in.atEnd()) {
        const QString text = in.readLine();
        // Only the first three tabs are looked for, since the result after them has tabs of its
        // own. In "even", tab, "20000", tab, "a/b/c", tab, the tabs stand at 4, 10 and 16, so the
        // size is the 5 characters from 5 and the key the 5 from 11. Once a tab is not found, the
        // later positions become -1 too.
        const int first = text.indexOf(Separator);
        const int second = first < 0 ? -1 : text.indexOf(Separator, first + 1);
        const int third = second < 0 ? -1 : text.indexOf(Separator, second + 1);
        // A line with fewer than three tabs, such as an empty one, is passed over and the reading
        // goes on.
        if (third < 0)
            continue;
        add(text.left(first), text.mid(first + 1, second - first - 1).toInt(),
            text.mid(second + 1, third - second - 1), DocumentRun::Result::fromLine(text.mid(third + 1)));
    }
    return true;
}

// Looks at every size, not just the smallest and the largest, and stops at the first wrong result.
// An empty table gives true.
bool ResultTable::rowsAllPrinted() const
{
    for (const auto &documents : m_results) {
        for (const BySize &sizes : documents) {
            for (const DocumentRun::Result &result : sizes) {
                if (!rowsRight(result))
                    return false;
            }
        }
    }
    return true;
}

// The sizes of all shapes and documents together, so a single document may lack some of them.
// Callers take the first as the smallest and the last as the largest and rely on the sorting, as
// the set has no order.
QList<int> ResultTable::sizes() const
{
    QSet<int> all;
    for (const auto &documents : m_results) {
        for (const BySize &sizes : documents) {
            for (auto size = sizes.cbegin(); size != sizes.cend(); ++size)
                all.insert(size.key());
        }
    }
    QList<int> sorted(all.cbegin(), all.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// A key without a known check is not blank, so its row counts are still compared.
bool ResultTable::blank(const QString &key)
{
    const RowChecks::Check check = RowChecks::check(key);
    return check.known && !check.countsRows();
}

void ResultTable::printGrowth(QTextStream &out) const
{
    const QList<int> all = sizes();
    // Growth needs two different sizes.
    if (all.size() < 2)
        return;
    const int smallest = all.first();
    const int largest = all.last();
    // The growth of the processor's time is the one to read on a shared
    // machine; the wall's shows what the user waits.
    out << Qt::endl
        << "| document | shape | pages made s " << smallest << " → " << largest << " | first page s | growth "
        << "| processor growth | SQL s | growth | statements | export s | growth | processor growth "
        << "| peak MiB at " << largest << " (first page/export) | all rows printed |" << Qt::endl
        << "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|" << Qt::endl;
    for (auto shape = m_results.cbegin(); shape != m_results.cend(); ++shape) {
        for (const QString &key : m_keys) {
            // The key list spans all shapes, so a document measured only under another shape is
            // left out here.
            if (!shape.value().contains(key))
                continue;
            const BySize &bySize = shape.value().value(key);
            // A document not measured at one of the two sizes gets a default result, whose -1
            // times come out as dashes and give no growth.
            const DocumentRun::Result small = bySize.value(smallest);
            const DocumentRun::Result large = bySize.value(largest);
            // Taken over all the document's sizes, so a wrong count at a middle size, which has no
            // column here, still turns the answer to "NO".
            bool allRows = true;
            for (const DocumentRun::Result &result : bySize)
                allRows = allRows && rowsRight(result);
            out << "| " << key << " | " << shape.key() << " | " << range(small.madeSeconds, large.madeSeconds)
                << " | " << range(small.firstPageSeconds, large.firstPageSeconds) << " | "
                << factor(growth(small.firstPageSeconds, large.firstPageSeconds)) << " | "
                << factor(growth(small.firstPageProcessorSeconds, large.firstPageProcessorSeconds)) << " | "
                << range(small.sqlSeconds, large.sqlSeconds) << " | "
                << factor(growth(small.sqlSeconds, large.sqlSeconds)) << " | " << small.statements << " → "
                << large.statements << " | " << range(small.exportSeconds, large.exportSeconds) << " | "
                << factor(growth(small.exportSeconds, large.exportSeconds)) << " | "
                << factor(growth(small.exportProcessorSeconds, large.exportProcessorSeconds)) << " | "
                << peaks(large) << " | " << (allRows ? "yes" : "NO") << " |" << Qt::endl;
        }
    }
}

// "0.86 (0.61); .02/.41/.00; 98/111; 20000 / 20000": the first page on the
// wall (and the processor's time), the longest gap of the window's event
// loop, when the progress showed and how long "Anuluj" took, the peak
// memory once the first page showed and after the export, and the rows
// expected beside the rows in the PDF (a blank form: its pages).
QString ResultTable::cell(const QString &key, const DocumentRun::Result &result)
{
    // Drops the zero before the point to keep the cell narrow: 0.41 becomes ".41" and 1.20 stays.
    // The pattern asks for a point after the zero without removing it.
    const auto brief = [](double value) {
        return value < 0 ? QStringLiteral("–") : QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("^0(?=\\.)")));
    };
    QString rows;
    if (blank(key))
        rows = QStringLiteral("blank, %1 p.").arg(result.pdfPages);
    else
        rows = QStringLiteral("%1 / %2").arg(result.rowsExpected).arg(result.rowsPrinted);
    QString text = withProcessor(result.firstPageSeconds, result.firstPageProcessorSeconds) + QStringLiteral("; ")
                   + brief(result.longestGapSeconds) + QLatin1Char('/') + brief(result.progressSeconds)
                   + QLatin1Char('/') + brief(result.cancelSeconds) + QStringLiteral("; ")
                   + peaks(result) + QStringLiteral("; ") + rows;
    if (!result.failure.isEmpty())
        text += QStringLiteral("; ") + result.failure;
    return text;
}

// Gives one text per miss: first those of each size in rising order, headed by the size, then
// those that compare sizes. A figure of -1 lies below every upper limit, so a time or peak not
// reached is no miss by itself.
QStringList ResultTable::missed(const QString &key, const BySize &bySize) const
{
    QStringList misses;
    const auto miss = [&misses](int size, const QString &what) {
        misses.append(QStringLiteral("%1: %2").arg(size).arg(what));
    };
    for (auto entry = bySize.cbegin(); entry != bySize.cend(); ++entry) {
        // Picks the limits below: a size of exactly 200000 still has the stricter ones, and only a
        // larger one gets the wider.
        const int size = entry.key();
        const DocumentRun::Result &result = entry.value();
        if (!result.failure.isEmpty())
            miss(size, result.failure);
        if (!blank(key) && result.rowsPrinted != result.rowsExpected)
            miss(size, QStringLiteral("rows %1 expected, %2 in the PDF").arg(result.rowsExpected).arg(result.rowsPrinted));
        // A run asked for the first page alone exports nothing.
        if (result.failure.isEmpty() && result.exportSeconds >= 0 && result.pdfPages <= 0)
            miss(size, QStringLiteral("no page in the PDF"));
        // The processor's time: the wall's depends on what else the machine does.
        if (result.firstPageProcessorSeconds > (size > LargeRegister ? LargeFirstPageSeconds : FirstPageSeconds))
            miss(size, QStringLiteral("first page %1 s (CPU %2 s)")
                               .arg(seconds(result.firstPageSeconds), seconds(result.firstPageProcessorSeconds)));
        // Reaching the limit is already a miss, here and for the gap, while the first page,
        // progress and cancel times may equal theirs. PeakKiB is a whole number, 976562, and the
        // wider limit is twice that.
        if (result.peakKiB >= (size > LargeRegister ? LargePeakKiB : PeakKiB))
            miss(size, QStringLiteral("peak %1 MiB").arg(result.peakKiB / 1024));
        if (result.longestGapSeconds >= LongestGapSeconds)
            miss(size, QStringLiteral("gap %1 s").arg(seconds(result.longestGapSeconds)));
        // Progress shown late is one miss, progress never shown another. The second counts only
        // when making the pages took over 0.5 s: a document made in 0.3 s may finish without
        // showing any.
        if (result.progressSeconds > ProgressSeconds)
            miss(size, QStringLiteral("progress at %1 s").arg(seconds(result.progressSeconds)));
        else if (result.progressSeconds < 0 && result.madeSeconds > ProgressSeconds)
            miss(size, QStringLiteral("no progress in %1 s of work").arg(seconds(result.madeSeconds)));
        if (result.cancelSeconds > CancelSeconds)
            miss(size, QStringLiteral("cancel %1 s").arg(seconds(result.cancelSeconds)));
    }
    // A blank form prints the same pages over any register.
    if (blank(key)) {
        // Gathers the page counts of this form over all shapes, not only the sizes passed in, so a
        // difference between two shapes is reported in the row of each.
        QSet<int> pages;
        for (const auto &documents : m_results) {
            for (const DocumentRun::Result &result : documents.value(key))
                pages.insert(result.pdfPages);
        }
        if (pages.size() > 1)
            misses.append(QStringLiteral("a blank form of %1 pages").arg(pages.size()));
    }
    // The time to a first sheet shown while the rest is laid out must not
    // grow with the document; the processor's time is the one compared.
    if (bySize.size() >= 2) {
        // The map is sorted by size, so these are the document's own smallest and largest, which
        // may lie inside the range of the whole table.
        const DocumentRun::Result small = bySize.first();
        const DocumentRun::Result large = bySize.last();
        const double grown = growth(small.firstPageProcessorSeconds, large.firstPageProcessorSeconds);
        if (earlySheet(large) && grown > FirstPageGrowth)
            misses.append(QStringLiteral("first page grows %1×").arg(factor(grown)));
        // A document of a second or more of work is no slower than linear
        // in the register.
        const double registerGrowth = double(bySize.lastKey()) / bySize.firstKey();
        // From 20000 to 200000 records the register grows 10 times, so the first page may grow 11
        // times: 0.5 s to 5.0 s passes, 0.5 s to 6.0 s is a miss. Below 1 s at the largest size
        // this is not tested.
        if (large.firstPageProcessorSeconds >= LinearFromSeconds && grown > LinearGrowth * registerGrowth)
            misses.append(QStringLiteral("first page grows %1× for %2×").arg(factor(grown), factor(registerGrowth)));
    }
    return misses;
}

int ResultTable::printSummary(QTextStream &out) const
{
    const QList<int> all = sizes();
    if (all.isEmpty())
        return 0;
    // The smallest size and the largest, or the one size measured.
    QList<int> shown{all.first()};
    if (all.size() > 1)
        shown.append(all.last());
    // Counts pairs of document and shape: one document that misses limits under two shapes adds
    // two, whatever number of limits it misses.
    int missing = 0;
    // Held back until all the tables are out, so that the list of misses stands together under the
    // limits.
    QStringList lines;
    for (auto shape = m_results.cbegin(); shape != m_results.cend(); ++shape) {
        out << Qt::endl
            << "Shape " << shape.key() << ", " << shape.value().size()
            << " documents. Cell: first page s (CPU s); longest gap / progress / cancel s; peak MiB; rows "
               "expected / in PDF. Early: the first sheet shown with fewer sheets laid out than printed. Growth: "
               "first page, processor time, "
            << shown.first() << " → " << shown.last() << "." << Qt::endl
            << Qt::endl
            << "| document | ";
        for (const int size : shown)
            out << size << " | ";
        // The rule row needs one column for each size shown, one or two, or it would not match the
        // heading above it.
        out << "early | growth | missed |" << Qt::endl << "|---|" << QStringLiteral("---|").repeated(shown.size())
            << "---|---:|---|" << Qt::endl;
        for (const QString &key : m_keys) {
            if (!shape.value().contains(key))
                continue;
            const BySize &bySize = shape.value().value(key);
            const QStringList misses = missed(key, bySize);
            if (!misses.isEmpty()) {
                ++missing;
                lines.append(QStringLiteral("- %1 (%2): %3").arg(key, shape.key(), misses.join(QStringLiteral("; "))));
            }
            out << "| " << key << " | ";
            for (const int size : shown)
                out << (bySize.contains(size) ? cell(key, bySize.value(size)) : QStringLiteral("–")) << " | ";
            // These are the table's smallest and largest sizes, not the document's, so the growth
            // here can be a dash where missed still compared two sizes. With a single size both
            // are the same result, and a measured time gives 1.0.
            const DocumentRun::Result small = bySize.value(shown.first());
            const DocumentRun::Result large = bySize.value(shown.last());
            out << (earlySheet(large) ? QStringLiteral("%1 of %2").arg(large.sheetsShown).arg(large.pdfPages)
                                      : QStringLiteral("no"))
                << " | " << factor(growth(small.firstPageProcessorSeconds, large.firstPageProcessorSeconds)) << " | "
                << (misses.isEmpty() ? QStringLiteral("–") : misses.join(QStringLiteral("; "))) << " |" << Qt::endl;
        }
    }
    // The times are written from the constants, but "1 GB" and "2 GB" are plain text and must be
    // changed by hand along with PeakKiB and LargePeakKiB.
    out << Qt::endl
        << "Limits: first page ≤ " << FirstPageSeconds << " s of processor time (" << LargeFirstPageSeconds
        << " s over " << LargeRegister << " records), peak < 1 GB (2 GB over " << LargeRegister
        << " records), longest gap < " << LongestGapSeconds
        << " s, progress ≤ " << ProgressSeconds << " s (for work over it), cancel ≤ " << CancelSeconds
        << " s, every row in the PDF, first page growing ≤ " << FirstPageGrowth
        << "× for an early first sheet. Missed by " << missing << ':' << Qt::endl;
    for (const QString &text : std::as_const(lines))
        out << text << Qt::endl;
    return missing;
}

void ResultTable::printWorstSeeds(QTextStream &out) const
{
    // The seeds' shapes and the generator's named ones: all but the fixed.
    const QStringList fixed{QStringLiteral("even"), QStringLiteral("real")};
    bool any = false;
    // With only the fixed shapes measured there is nothing to rank, and the table is left out. The
    // loop ends at the first other shape.
    for (auto shape = m_results.cbegin(); shape != m_results.cend() && !any; ++shape)
        any = !fixed.contains(shape.key());
    if (!any)
        return;
    out << Qt::endl
        << "The worst seed or named shape of every document and size, by the first page's processor time, "
           "beside the fixed shapes. Cell as in the summaries."
        << Qt::endl
        << Qt::endl
        << "| document | records | even | real | worst shape | its figures | shapes |" << Qt::endl
        << "|---|---:|---|---|---|---|---:|" << Qt::endl;
    for (const int size : sizes()) {
        for (const QString &key : m_keys) {
            QString worst;
            // The default processor time of -1 and empty failure let the first shape met be taken,
            // by way of the empty name, and then be compared with the rest.
            DocumentRun::Result slowest;
            int seeds = 0;
            for (auto shape = m_results.cbegin(); shape != m_results.cend(); ++shape) {
                if (fixed.contains(shape.key()) || !shape.value().value(key).contains(size))
                    continue;
                const DocumentRun::Result result = shape.value().value(key).value(size);
                ++seeds;
                // A failed run counts as the worst.
                const bool worse = !result.failure.isEmpty()
                        || (slowest.failure.isEmpty()
                            && result.firstPageProcessorSeconds > slowest.firstPageProcessorSeconds);
                // Times of 2.1 s, 3.0 s, a failure and 9.0 s, in that order, end with the failure:
                // once it is held, no time displaces it, only a later failure does. Equal times
                // keep the shape met first.
                if (worst.isEmpty() || worse) {
                    worst = shape.key();
                    slowest = result;
                }
            }
            // No seed or named shape has this document at this size, so there is no row, even if a
            // fixed shape does.
            if (seeds == 0)
                continue;
            out << "| " << key << " | " << size << " | ";
            // Goes by the list, not by the map, so the cells keep the order of the two headings
            // and a fixed shape never measured still fills its column with a dash.
            for (const QString &name : fixed) {
                const BySize bySize = m_results.value(name).value(key);
                out << (bySize.contains(size) ? cell(key, bySize.value(size)) : QStringLiteral("–")) << " | ";
            }
            out << worst << " | " << cell(key, slowest) << " | " << seeds << " |" << Qt::endl;
        }
    }
}
