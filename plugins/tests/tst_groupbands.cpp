#include "AllDocuments.h"
#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "BenchShape.h"

#include "ContentTables.h"
#include "FixedToday.h"
#include "MessageAnswers.h"
#include "PageEntries.h"
#include "PaintedTypeSizes.h"
#include "ReportOutput.h"

#include "KestrionBlockCell_p.h"
#include "KestrionReport.h"
#include "KestrionTable_p.h"
#include "KestrionTableSegment_p.h"
#include "KestrionText_p.h"

#include "TestMain.h"

#include <QHash>
#include <QPrinter>
#include <QSet>

namespace {

// The registers the documents are made of: records over the days of a year,
// many holders and five wastes, so that a list groups them in hundreds of
// bands; and one shaped by a seed (BenchShape): records gathered on a few
// days, long names of holders (bands of several lines).
const int EvenRecords = 2000;
const quint32 Seed = 7;
const int ShapedRecords = 1500;

// The sheet's height, in parts of a thousand, the pages are laid out at
// besides the printed sheet, so that the bands fall at every place of a sheet.
const QList<int> SheetHeights = {1000, 955, 910, 865};

// Pages of a document tried, the first ones: a card per record makes
// thousands, each of the same form.
const int PagesPerLayout = 3;

// One row of a table as the check reads it.
struct RowForm
{
    bool header = false;
    bool band = false;
    // Its cells' spans, shades and bold.
    QString form;
    int cells = 0;
    // The columns its cells cover.
    int columns = 0;
    QString text;
};

// Every row of a table, read a segment at a time.
QList<RowForm> rowForms(const Kestrion::Table &table)
{
    QList<RowForm> rows;
    table.visitSegments([&rows](const Kestrion::TableSegment &segment) {
        for (const Kestrion::TableRow &row : segment.rows()) {
            RowForm each;
            each.header = row.header;
            each.band = row.keepWithNext;
            each.cells = int(row.cells.size());
            for (Kestrion::TableCell *cell : row.cells) {
                const auto *blocks = static_cast<Kestrion::BlockCell *>(cell);
                each.columns += cell->columnSpan();
                bool bold = false;
                for (Kestrion::BlockInterface *block : blocks->blocks()) {
                    if (const auto *text = dynamic_cast<Kestrion::Text *>(block)) {
                        bold = bold || text->isBold();
                        each.text += text->text() + QLatin1Char(' ');
                    }
                }
                each.form += QStringLiteral("%1 %2 %3;").arg(cell->columnSpan()).arg(blocks->backgroundColor().name()).arg(bold);
            }
            each.text = each.text.simplified();
            rows.append(each);
        }
        return true;
    });
    return rows;
}

// The rows that name the groups of rows under them by their form, marked or
// not: a row of the body across the table in fewer cells than it has columns
// (none runs down into it from above), whose
// form the table repeats at least three times with other texts and rows of
// other forms between, and which is not the form of most of the body's rows
// (a list's entries).
QSet<int> bandsByForm(const QList<RowForm> &rows, int columns)
{
    QHash<QString, QList<int>> byForm;
    for (int row = 0; row < rows.size(); ++row) {
        if (!rows.at(row).header && rows.at(row).cells < columns && rows.at(row).columns == columns)
            byForm[rows.at(row).form].append(row);
    }
    QHash<QString, int> counts;
    QString most;
    for (const RowForm &row : rows) {
        if (!row.header && ++counts[row.form] > counts.value(most))
            most = row.form;
    }
    QSet<int> bands;
    for (auto form = byForm.cbegin(); form != byForm.cend(); ++form) {
        const QList<int> &at = form.value();
        QSet<QString> texts;
        bool apart = false;
        for (int i = 0; i < at.size(); ++i) {
            texts.insert(rows.at(at.at(i)).text);
            apart = apart || (i > 0 && at.at(i) > at.at(i - 1) + 1);
        }
        if (form.key() != most && texts.size() >= 3 && apart)
            bands.unite(QSet<int>(at.cbegin(), at.cend()));
    }
    return bands;
}

// What a table laid out on sheets height thousandths as high as the printed
// ones shows of its bands: every row of a band's form not marked (noted once,
// on the printed sheets) and every sheet but the table's last that ends with
// a band, each a fault (four at most); the marked bands and the sheets' feet
// counted.
void checkTable(const Kestrion::Table &table, const QString &where, int height, QStringList &faults, int &bands,
                int &feet)
{
    const QList<RowForm> rows = rowForms(table);
    const QSet<int> byForm = bandsByForm(rows, table.columnCount());
    const bool printed = height == SheetHeights.first();
    if (printed) {
        for (int row = 0; row < rows.size(); ++row) {
            bands += rows.at(row).band ? 1 : 0;
            if (byForm.contains(row) && !rows.at(row).band && faults.size() < 4)
                faults.append(QStringLiteral("%1: the band \"%2\" is not marked").arg(where, rows.at(row).text));
        }
    }
    // The last row of every piece but the last.
    const QList<QList<int>> pieces = table.rowGroups().values();
    for (int piece = 0; piece + 1 < pieces.size(); ++piece) {
        if (pieces.at(piece).isEmpty())
            continue;
        ++feet;
        const int last = pieces.at(piece).last();
        if ((rows.at(last).band || byForm.contains(last)) && last + 1 < rows.size() && faults.size() < 4)
            faults.append(QStringLiteral("%1, %2: the band \"%3\" ends a sheet")
                                  .arg(where,
                                       printed ? QStringLiteral("printed sheets")
                                               : QStringLiteral("sheets %1 % as high").arg(height / 10.0),
                                       rows.at(last).text));
    }
}

} // namespace

// Every document of every module, in every layout its form offers (a list
// by holder, by date, by waste code, by operation), made of generated
// registers: no sheet ends with a group's band (a day, a holder, a waste, an
// operation, a section of a form) whose rows go on on the next sheet, at the
// printed sheet and at sheets a little shorter, and every row that has a
// band's form is marked as one (PageContent::BandRow), so that the renderer
// keeps it with the row after it.
class tst_GroupBands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AllDocuments::asEveryDocumentsUser();
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        QVERIFY(m_registers.create(0, EvenRecords));
        QVERIFY(m_registers.create(1, ShapedRecords, BenchShape::fromSeed(Seed)));
        QVERIFY(BenchDatabase::open(m_registers.path(0)));
        m_documents.reset(new AllDocuments(QStringLiteral(VESTRANO_PLUGIN_FOLDER)));
    }

    void cleanupTestCase()
    {
        m_documents.reset();
    }

    void noSheetEndsWithABand_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("registerIndex");
        const QList<AllDocuments::Entry> entries = m_documents->entries();
        for (int registerIndex : {0, 1}) {
            for (int i = 0; i < entries.size(); ++i) {
                const AllDocuments::Entry &entry = entries.at(i);
                QTest::addRow("%s: %s / %s, register %d", qPrintable(entry.module), qPrintable(entry.group),
                              qPrintable(entry.title), registerIndex)
                        << i << registerIndex;
            }
        }
    }

    void noSheetEndsWithABand()
    {
        QFETCH(int, index);
        QFETCH(int, registerIndex);
        if (m_open != registerIndex) {
            QVERIFY(BenchDatabase::open(m_registers.path(registerIndex)));
            m_open = registerIndex;
        }
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        const AllDocuments::Entry entry = m_documents->entries().at(index);
        QPrinter printer(QPrinter::ScreenResolution);
        PaintedTypeSizes::setUpPrinter(printer, entry.document->orientation());
        const QSize sheet = ReportOutput::sheetArea(&printer, true).size();
        const QList<Document::Values> layouts =
                AllDocuments::everyLayout(entry, BenchDatabase::firstDay(), BenchDatabase::lastDay());
        QStringList faults;
        int bands = 0;
        int feet = 0;
        for (int layout = 0; layout < layouts.size() && faults.size() < 4; ++layout) {
            // The pages as the document page lists them, each made when it is shown.
            const PageEntries pages = entry.document->entries(layouts.at(layout));
            for (int page = 0; page < qMin(pages.size(), PagesPerLayout) && faults.size() < 4; ++page) {
                const QString where = QStringLiteral("layout %1, page %2").arg(layout + 1).arg(page + 1);
                Kestrion::Report report;
                report.setContent(pages.report(page));
                for (int height : SheetHeights) {
                    const int sheets = report.layout(QSize(sheet.width(), sheet.height() * height / 1000));
                    QVERIFY2(sheets > 0, qPrintable(where));
                    for (const Kestrion::Table *table : ContentTables::of(report))
                        checkTable(*table, where, height, faults, bands, feet);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        if (bands > 0)
            qInfo().noquote() << QStringLiteral("%1 layouts, %2 bands, %3 sheet feet").arg(layouts.size()).arg(bands).arg(feet);
    }

private:
    BenchRegisters m_registers;
    std::unique_ptr<AllDocuments> m_documents;
    int m_open = 0;
};

VESTRANO_TEST_MAIN(tst_GroupBands)
#include "tst_groupbands.moc"
