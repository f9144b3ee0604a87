#include "AllDocuments.h"
#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "BenchShape.h"

#include "DocumentHead.h"
#include "DocumentWork.h"
#include "FixedToday.h"
#include "HeadBudget.h"
#include "ListStart.h"
#include "MessageAnswers.h"
#include "PageEntries.h"
#include "ReportEnvelope.h"
#include "ReportOutput.h"
#include "SheetPreview.h"
#include "StatementSteps.h"

#include "KestrionReport.h"

#include "TestMain.h"

#include <QPageLayout>
#include <QPrinter>
#include <QScopeGuard>

#include <memory>

namespace {

// The two registers of each shape: the larger holds ten times the records
// of the smaller, which already gives the long documents tables of more
// rows than a head holds.
const int SmallRegister = 20000;
const int LargeRegister = 10 * SmallRegister;
const QList<BenchDatabase::Shape> Shapes = {BenchDatabase::Shape::Even, BenchDatabase::Shape::Real};

// Registers shaped by seeds (BenchShape), two of each ten times apart, of
// the seeds that found a first sheet whose cost grew with the register:
// 164435 and 14; 7 and 99991, where the heads of tables of sums gave up on
// the larger register, and the invoice register's head outgrew a short
// page; 31337, where a confirmation ran past its first sheet without a head.
const QList<quint32> Seeds = {164435, 14, 7, 99991, 31337};
const int SmallShaped = 5000;
const int LargeShaped = 10 * SmallShaped;

// How much more a page without a head may read of a register ten times
// larger: what grows faster than the records is a statement or a loop that
// reads them more than once each.
const int Linear = 13;

// How much more a head may read of the larger register: a head that reads
// the whole period reads ten times as much.
const int Growth = 3;
// A head whose first sheet prints sums of the period's records reads those
// records whatever it does: it reads at most this part of what the whole
// page reads.
const int PartOfThePage = 4;
// A head given up for its cost on the larger register would have read more
// than this part of the page: a head that reads less pays.
const int RefusedPart = 6;

// The documents whose first sheet shows only once the whole page is made,
// by title: every row of "Odpady przekazane zestawienie zbiorcze" sums the
// transfers of a waste and process, and the rows of its first sheet sum
// most of them, so no head reads much less than its whole page.
const QStringList WithoutHead = {
        QStringLiteral("Odpady przekazane zestawienie zbiorcze"),
};

// What firstSheets gives for such a page.
const QString Skipped = QStringLiteral("skipped");

// A document's head made on one register, and what making it read.
struct Head
{
    QString markup;
    qint64 steps = 0;
};

} // namespace

// Every document whose first page runs past its first sheet shows that
// sheet before the page is made: from the head of the page, which gives the
// page's first sheet pixel for pixel and reads about as much of a register
// ten times larger. Every document of every module is tried, archived and
// record documents included.
class tst_DocumentHeads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AllDocuments::asEveryDocumentsUser();
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        for (int shape = 0; shape < Shapes.size(); ++shape) {
            for (const int records : {SmallRegister, LargeRegister})
                QVERIFY(m_registers.create(index(shape, records), records, Shapes.at(shape)));
        }
        for (int seed = 0; seed < Seeds.size(); ++seed) {
            for (const int records : {SmallShaped, LargeShaped})
                QVERIFY(m_registers.create(shapedIndex(seed, records), records, BenchShape::fromSeed(Seeds.at(seed))));
        }
        for (int shape = 0; shape < Shapes.size(); ++shape) {
            QVERIFY(BenchDatabase::open(path(shape, LargeRegister)));
            if (!m_documents) {
                m_documents.reset(new AllDocuments(QStringLiteral(VESTRANO_PLUGIN_FOLDER)));
                QVERIFY(!m_documents->entries().isEmpty());
                // The lists the pages opened close with the connection.
                QVERIFY(BenchDatabase::open(path(shape, LargeRegister)));
            }
            m_large.append(heads());
        }
        for (int seed = 0; seed < Seeds.size(); ++seed) {
            QVERIFY(BenchDatabase::open(m_registers.path(shapedIndex(seed, LargeShaped))));
            m_largeShaped.append(heads());
        }
    }

    void cleanupTestCase()
    {
        m_documents.reset();
    }

    void theFirstSheetComesFromAHeadOfBoundedCost_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("index");
        for (int shape = 0; shape < Shapes.size(); ++shape) {
            const QList<AllDocuments::Entry> entries = m_documents->entries();
            for (int index = 0; index < entries.size(); ++index) {
                const AllDocuments::Entry &entry = entries.at(index);
                QTest::addRow("%s %s: %s / %s", shape == 0 ? "even" : "real", qPrintable(entry.module),
                              qPrintable(entry.group), qPrintable(entry.title))
                        << shape << index;
            }
        }
    }

    void theFirstSheetComesFromAHeadOfBoundedCost()
    {
        QFETCH(int, shape);
        QFETCH(int, index);
        if (m_open != shape) {
            QVERIFY(BenchDatabase::open(path(shape, SmallRegister)));
            m_open = shape;
        }
        const AllDocuments::Entry &entry = m_documents->entries().at(index);
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        const Document::Values values = valuesOf(entry);

        const Head head = headOf(entry);
        const QString sheets = firstSheets(entry, values, head.markup);
        if (sheets == Skipped)
            QSKIP("its first sheet waits until the whole document is made");
        QVERIFY2(sheets.isEmpty(), qPrintable(sheets));
        if (head.markup.isEmpty())
            return;

        const Head &onLarge = m_large.at(shape).at(index);
        const qint64 large = onLarge.steps;
        QVERIFY2(onLarge.markup.isEmpty() == head.markup.isEmpty(), "a head on one register only");
        if (large <= Growth * head.steps)
            return;
        const qint64 page = pageSteps(entry, path(shape, LargeRegister));
        QVERIFY(BenchDatabase::open(path(shape, SmallRegister)));
        QVERIFY2(PartOfThePage * large <= page,
                 qPrintable(QStringLiteral("the head reads %1 steps of %2 records, %3 of %4, the whole page %5")
                                    .arg(head.steps)
                                    .arg(SmallRegister)
                                    .arg(large)
                                    .arg(LargeRegister)
                                    .arg(page)));
    }

    // On registers of any shape, what the document page shows first reads
    // about as much of a register ten times larger where the document has a
    // head (or at most a part of the whole page, for a first sheet of the
    // period's sums); a page without one, of period sums or a form, reads
    // no more than in proportion to the register. A head gives the page's
    // first sheet there too, and a page without one does not run past its
    // first sheet.
    void whatShowsFirstReadsLittleMoreOnAnyShape_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("index");
        const QList<AllDocuments::Entry> entries = m_documents->entries();
        for (int seed = 0; seed < Seeds.size(); ++seed) {
            for (int index = 0; index < entries.size(); ++index) {
                const AllDocuments::Entry &entry = entries.at(index);
                QTest::addRow("seed %u %s: %s / %s", Seeds.at(seed), qPrintable(entry.module),
                              qPrintable(entry.group), qPrintable(entry.title))
                        << seed << index;
            }
        }
    }

    void whatShowsFirstReadsLittleMoreOnAnyShape()
    {
        QFETCH(int, seed);
        QFETCH(int, index);
        const QString small = m_registers.path(shapedIndex(seed, SmallShaped));
        const QString large = m_registers.path(shapedIndex(seed, LargeShaped));
        QVERIFY(BenchDatabase::open(small));
        m_open = -1;
        const AllDocuments::Entry &entry = m_documents->entries().at(index);
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        const Document::Values values = valuesOf(entry);

        const Head head = headOf(entry);
        const QString sheets = firstSheets(entry, values, head.markup);
        QVERIFY2(sheets.isEmpty() || sheets == Skipped, qPrintable(sheets));
        const Head &onLarge = m_largeShaped.at(seed).at(index);
        if (!head.markup.isEmpty() && onLarge.markup.isEmpty()) {
            // A head that the larger register's records made too dear: made
            // without the bound, it reads much more than the smaller one's
            // and more than a part of the page; else its page must show its
            // first sheet without one.
            QVERIFY(BenchDatabase::open(large));
            Head unbounded;
            {
                HeadBudget::setBounded(false);
                const auto bound = qScopeGuard([] { HeadBudget::setBounded(true); });
                unbounded = headOf(entry);
            }
            if (!unbounded.markup.isEmpty()) {
                const qint64 page = pageSteps(entry, large);
                QVERIFY2(unbounded.steps > Growth * std::max<qint64>(head.steps, 1) && RefusedPart * unbounded.steps > page,
                         qPrintable(QStringLiteral("a head given up on %1 records would have read %2 steps, %3 on %4 "
                                                   "records, the whole page %5 (%6)")
                                            .arg(LargeShaped)
                                            .arg(unbounded.steps)
                                            .arg(head.steps)
                                            .arg(SmallShaped)
                                            .arg(page)
                                            .arg(BenchShape::fromSeed(Seeds.at(seed)).text())));
                return;
            }
            const QString onLargeSheets = firstSheets(entry, valuesOf(entry), QString());
            QVERIFY2(onLargeSheets.isEmpty() || onLargeSheets == Skipped,
                     qPrintable(QStringLiteral("without a head on %1 records: %2").arg(LargeShaped).arg(onLargeSheets)));
            return;
        }
        const bool hasHead = !head.markup.isEmpty() && !onLarge.markup.isEmpty();
        const qint64 first = hasHead ? head.steps : DocumentHead::pageSteps(*entry.document, values);
        const qint64 firstOnLarge = hasHead ? onLarge.steps : pageSteps(entry, large);
        const QString counts = QStringLiteral("%1 steps of %2 records, %3 of %4 (%5)")
                                       .arg(first)
                                       .arg(SmallShaped)
                                       .arg(firstOnLarge)
                                       .arg(LargeShaped)
                                       .arg(BenchShape::fromSeed(Seeds.at(seed)).text());
        if (!hasHead) {
            QVERIFY2(firstOnLarge <= Linear * std::max<qint64>(first, 1), qPrintable(counts));
            return;
        }
        if (firstOnLarge <= Growth * std::max<qint64>(first, 1))
            return;
        const qint64 page = pageSteps(entry, large);
        QVERIFY2(PartOfThePage * firstOnLarge <= page,
                 qPrintable(counts + QStringLiteral(", the whole page %1").arg(page)));
    }

    // A period of a small share of the register is read along indexes,
    // not in stored order: a head still gives the page's first sheet, its
    // rows in the page's order (of the seed of many days, the last month).
    void aShortPeriodsHeadGivesThePagesFirstSheet_data()
    {
        QTest::addColumn<int>("index");
        const QList<AllDocuments::Entry> entries = m_documents->entries();
        for (int index = 0; index < entries.size(); ++index) {
            const AllDocuments::Entry &entry = entries.at(index);
            QTest::addRow("%s: %s / %s", qPrintable(entry.module), qPrintable(entry.group), qPrintable(entry.title))
                    << index;
        }
    }

    void aShortPeriodsHeadGivesThePagesFirstSheet()
    {
        QFETCH(int, index);
        QVERIFY(BenchDatabase::open(m_registers.path(shapedIndex(0, SmallShaped))));
        m_open = -1;
        const AllDocuments::Entry &entry = m_documents->entries().at(index);
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        const Document::Values values =
                AllDocuments::values(entry, BenchDatabase::lastDay().addDays(-30), BenchDatabase::lastDay(), true);
        const QString head = entry.document->headPage(values, DocumentWork::DocumentHeadRows);
        if (head.isEmpty())
            return;
        const QString sheets = firstSheets(entry, values, head);
        QVERIFY2(sheets.isEmpty(), qPrintable(sheets));
    }

    // A document that finds nothing says so as soon as its first statement
    // answers: over a year before the register's, a document with no page
    // reads about as much of a register ten times larger (its sources tell
    // that the period holds none of their rows, or its head gives up at
    // once; no statement reads the register through).
    void aPeriodOfNothingIsToldAtOnce_data()
    {
        theFirstSheetComesFromAHeadOfBoundedCost_data();
    }

    void aPeriodOfNothingIsToldAtOnce()
    {
        QFETCH(int, shape);
        QFETCH(int, index);
        const AllDocuments::Entry &entry = m_documents->entries().at(index);
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        const QDate before = BenchDatabase::firstDay().addYears(-1);
        const Document::Values values = AllDocuments::values(entry, before, before.addYears(1).addDays(-1), true);
        // As the document page makes it: whether its sources hold anything
        // of the period, then its head and its pages.
        const auto made = [&entry, &values](qint64 &steps) {
            const StatementSteps counted;
            if (entry.document->holdsNothing(values)) {
                steps = counted.count();
                return false;
            }
            entry.document->headPage(values, DocumentWork::DocumentHeadRows);
            const bool found = !entry.document->entries(values).isEmpty();
            steps = counted.count();
            return found;
        };
        qint64 small = 0;
        qint64 large = 0;
        QVERIFY(BenchDatabase::open(path(shape, SmallRegister)));
        m_open = shape;
        const bool foundOnSmall = made(small);
        QVERIFY(BenchDatabase::open(path(shape, LargeRegister)));
        m_open = -1;
        if (made(large) || foundOnSmall)
            return;
        QVERIFY2(large <= Growth * std::max<qint64>(small, 1),
                 qPrintable(QStringLiteral("nothing found in %1 steps of %2 records, %3 of %4")
                                    .arg(small)
                                    .arg(SmallRegister)
                                    .arg(large)
                                    .arg(LargeRegister)));
    }

    // A document that tells its pages' sources has no page where they hold
    // nothing of its period: over the year before the register's and the
    // year after it (where a stock of the earlier years would still print),
    // a document that tells so finds nothing itself either.
    void nothingToldIsNothingFound_data()
    {
        theFirstSheetComesFromAHeadOfBoundedCost_data();
    }

    void nothingToldIsNothingFound()
    {
        QFETCH(int, shape);
        QFETCH(int, index);
        const AllDocuments::Entry &entry = m_documents->entries().at(index);
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        if (m_open != shape) {
            QVERIFY(BenchDatabase::open(path(shape, SmallRegister)));
            m_open = shape;
        }
        for (const int years : {-1, 1}) {
            const QDate first = BenchDatabase::firstDay().addYears(years);
            const Document::Values values = AllDocuments::values(entry, first, first.addYears(1).addDays(-1), true);
            if (entry.document->holdsNothing(values))
                QVERIFY2(entry.document->entries(values).isEmpty(), qPrintable(first.toString(Qt::ISODate)));
        }
    }

private:
    // The register of the seed (of Seeds) and records among m_registers,
    // after those of the fixed shapes.
    static int shapedIndex(int seed, int records) { return 4 + 2 * seed + (records == LargeShaped ? 1 : 0); }

    // The register of the shape and records among m_registers.
    static int index(int shape, int records) { return 2 * shape + (records == LargeRegister ? 1 : 0); }

    QString path(int shape, int records) const { return m_registers.path(index(shape, records)); }

    // The parameters as a user gives them for the register's year, every
    // check box ticked.
    static Document::Values valuesOf(const AllDocuments::Entry &entry)
    {
        return AllDocuments::values(entry, BenchDatabase::firstDay(), BenchDatabase::lastDay(), true);
    }

    // Whether the head gives the first sheet of the page pixel for pixel,
    // and a page without one shows no sheet before it is made (a typed page
    // shows it from its start, which must give that sheet): empty when
    // so (or the document has no page), else what differs, or Skipped for
    // a page that may show its first sheet early without a head.
    static QString firstSheets(const AllDocuments::Entry &entry, const Document::Values &values,
                               const QString &head)
    {
        const PageEntries pages = entry.document->entries(values);
        if (!head.isEmpty() && pages.isEmpty())
            return QStringLiteral("a head of no page");
        if (pages.isEmpty())
            return QString();

        QPrinter printer(QPrinter::ScreenResolution);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Orientation(entry.document->orientation()),
                                          QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter));
        const QSize sheet = ReportOutput::sheetArea(&printer, true).size();
        const SheetPreview preview(&printer);
        const SheetPreview::SheetPainter paint = preview.sheetPainter();

        // A page the document page would show before it is laid out whole
        // has its head, made before the page.
        const QString whole = ReportEnvelope::wrap(pages.markup(0));
        Kestrion::Report early;
        const bool showsEarly = early.layOutHead(whole, DocumentWork::HeadRows, sheet);
        if (head.isEmpty()) {
            if (showsEarly && WithoutHead.contains(entry.title))
                return Skipped;
            // A typed page shows it from the start offered while it is
            // written, or, the first of a list of pages, from the page made
            // whole as soon as it is listed.
            QString why;
            if (showsEarly && pages.isTyped(0)) {
                if (DocumentHead::startGivesFirstSheet(*entry.document, values, sheet, &why))
                    return QString();
                QString listed;
                return ListStart::givesFirstSheet(*entry.document, values, sheet, &listed)
                        ? QString()
                        : why + QStringLiteral("; listed: ") + listed;
            }
            return showsEarly ? QStringLiteral("its first sheet waits until the whole document is made") : QString();
        }

        Kestrion::Report fromHead;
        if (!fromHead.layOutHead(ReportEnvelope::wrap(head), DocumentWork::HeadRows, sheet, true))
            return QStringLiteral("the head does not give the first sheet");
        Kestrion::Report laidOut;
        laidOut.setContent(whole);
        if (laidOut.layout(sheet) <= 1)
            return QStringLiteral("a page with a head lays out on one sheet");
        return paint(fromHead, 0) == paint(laidOut, 0) ? QString() : QStringLiteral("the head's first sheet is not the page's");
    }

    static Head headOf(const AllDocuments::Entry &entry)
    {
        Head head;
        const StatementSteps steps;
        head.markup = entry.document->headPage(valuesOf(entry), DocumentWork::DocumentHeadRows);
        head.steps = steps.count();
        return head;
    }

    // What making the whole first page of the entry's document reads of the register.
    static qint64 pageSteps(const AllDocuments::Entry &entry, const QString &path)
    {
        if (!BenchDatabase::open(path))
            return -1;
        return DocumentHead::pageSteps(*entry.document, valuesOf(entry));
    }

    QList<Head> heads() const
    {
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        QList<Head> made;
        for (const AllDocuments::Entry &entry : m_documents->entries())
            made.append(headOf(entry));
        return made;
    }

    BenchRegisters m_registers;
    std::unique_ptr<AllDocuments> m_documents;
    // The heads on the larger register of each shape, and of each seed.
    QList<QList<Head>> m_large;
    QList<QList<Head>> m_largeShaped;
    // The shape whose smaller register is open.
    int m_open = -1;
};

VESTRANO_TEST_MAIN(tst_DocumentHeads)
#include "tst_documentheads.moc"
