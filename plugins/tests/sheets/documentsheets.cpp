#include "AllDocuments.h"
#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "BenchShape.h"
#include "FixtureDocuments.h"
#include "FullFixture.h"
#include "SheetWords.h"

#include "FixedToday.h"
#include "MessageAnswers.h"
#include "PageEntries.h"
#include "PaintedTypeSizes.h"

#include "KestrionReport.h"

#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

// The register the documents are made of besides the fixture: one shaped
// by a seed (BenchShape), records gathered on some days, long names, notes.
const quint32 Seed = 7;
const int Records = 1500;

// Pages of a document written, the first ones and the last: a card per
// record makes thousands, each of the same form.
const int FirstPages = 4;

// The pages of a run written: the first ones and the last.
QList<int> pagesWritten(int count)
{
    QList<int> pages;
    for (int page = 0; page < qMin(count, FirstPages); ++page)
        pages.append(page);
    if (count > FirstPages)
        pages.append(count - 1);
    return pages;
}

// A file name of the document that stays while documents are added or
// moved in the tree: its module, group and title, hashed.
QString fileName(const QString &set, const AllDocuments::Entry &entry)
{
    const QByteArray name = (entry.module + QLatin1Char('/') + entry.group + QLatin1Char('/') + entry.title).toUtf8();
    return set + QLatin1Char('-')
            + QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(16))
            + QStringLiteral(".words");
}

} // namespace

// Every page of every document of every module, printed to PDF as the
// document page prints it, read back as the words each sheet shows and
// where (SheetWords): written to the folder VESTRANO_SHEETS_FOLDER names
// and, where VESTRANO_SHEETS_BASELINE names the folder of an earlier run,
// compared with it, sheet by sheet and word by word, positions within a
// quarter of a point. Made of the varied full fixture, as
// tst_alldocumentprints prints it, and of a register of a seed's shape in
// every layout a document's form offers. VESTRANO_SHEETS_ONLY takes a
// regular expression of the rows to make ("Odpady: .*Karta ewidencji").
// Run by scripts/sheetcheck.sh, before and after a change of the documents
// or the renderer that no reader of the paper should see.
class tst_DocumentSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_folder = qEnvironmentVariable("VESTRANO_SHEETS_FOLDER");
        m_baseline = qEnvironmentVariable("VESTRANO_SHEETS_BASELINE");
        m_only = QRegularExpression(qEnvironmentVariable("VESTRANO_SHEETS_ONLY"));
        QVERIFY2(!m_folder.isEmpty(), "VESTRANO_SHEETS_FOLDER names no folder");
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(m_only.isValid());
    }

    void fixtureSheets_data()
    {
        QVERIFY(m_fixture.open(QStringLiteral(VESTRANO_PLUGIN_FOLDER), FullFixture::vary));
        addRows(m_fixture.documents());
    }

    // Every document of the fixture's year, every check box ticked.
    void fixtureSheets()
    {
        QFETCH(int, index);
        const FixedToday today(FixtureDocuments::today());
        const MessageAnswers answers;
        const AllDocuments::Entry entry = m_fixture.documents().entries().at(index);
        const Document::Values values = AllDocuments::values(entry, QDate(FullFixture::Year, 1, 1),
                                                             QDate(FullFixture::Year, 12, 31), true);
        check(QStringLiteral("fixture"), entry, {values});
    }

    void registerSheets_data()
    {
        m_fixture.close();
        AllDocuments::asEveryDocumentsUser();
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        QVERIFY(m_registers.create(0, Records, BenchShape::fromSeed(Seed)));
        QVERIFY(BenchDatabase::open(m_registers.path(0)));
        m_documents.reset(new AllDocuments(QStringLiteral(VESTRANO_PLUGIN_FOLDER)));
        addRows(*m_documents);
    }

    // Every document of the register's year in every layout its form offers.
    void registerSheets()
    {
        QFETCH(int, index);
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        const AllDocuments::Entry entry = m_documents->entries().at(index);
        check(QStringLiteral("register"), entry,
              AllDocuments::everyLayout(entry, BenchDatabase::firstDay(), BenchDatabase::lastDay()));
    }

    void cleanupTestCase()
    {
        m_documents.reset();
        m_fixture.close();
    }

private:
    void addRows(const AllDocuments &documents)
    {
        QTest::addColumn<int>("index");
        const QList<AllDocuments::Entry> entries = documents.entries();
        for (int i = 0; i < entries.size(); ++i) {
            const AllDocuments::Entry &entry = entries.at(i);
            const QString name = QStringLiteral("%1: %2 / %3").arg(entry.module, entry.group, entry.title);
            if (m_only.match(name).hasMatch())
                QTest::newRow(qPrintable(name)) << i;
        }
    }

    // Prints the pages of each run of the document's values, writes what
    // their sheets show and compares it with the baseline's.
    void check(const QString &set, const AllDocuments::Entry &entry, const QList<Document::Values> &runs)
    {
        QTemporaryDir pdfs;
        QVERIFY(pdfs.isValid());
        QString words = QStringLiteral("document %1: %2 / %3\n").arg(entry.module, entry.group, entry.title);
        for (int run = 0; run < runs.size(); ++run) {
            const PageEntries pages = entry.document->entries(runs.at(run));
            words += QStringLiteral("run %1: %2 pages\n").arg(run + 1).arg(pages.size());
            for (const int page : pagesWritten(pages.size())) {
                Kestrion::Report report;
                pages.setOn(report, page);
                QPrinter printer(QPrinter::ScreenResolution);
                PaintedTypeSizes::setUpPrinter(printer, entry.document->orientation());
                printer.setOutputFormat(QPrinter::PdfFormat);
                const QString pdf = QDir(pdfs.path()).filePath(QStringLiteral("%1-%2.pdf").arg(run).arg(page));
                printer.setOutputFileName(pdf);
                report.print(&printer, true);
                const SheetWords read = SheetWords::ofPdf(pdf);
                QVERIFY2(read.isValid(), qPrintable(pdf));
                words += QStringLiteral("page %1 \"%2\"\n").arg(page + 1).arg(pages.caption(page));
                words += read.text();
            }
        }
        const QString name = fileName(set, entry);
        QVERIFY(SheetWords::write(QDir(m_folder).filePath(name), words));
        if (m_baseline.isEmpty())
            return;
        QString before;
        QVERIFY2(SheetWords::read(QDir(m_baseline).filePath(name), before),
                 qPrintable(QStringLiteral("no baseline %1").arg(name)));
        const QStringList differences = SheetWords::differences(before, words);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }

    QString m_folder;
    QString m_baseline;
    QRegularExpression m_only;
    FixtureDocuments m_fixture;
    BenchRegisters m_registers;
    std::unique_ptr<AllDocuments> m_documents;
};

VESTRANO_TEST_MAIN(tst_DocumentSheets)
#include "documentsheets.moc"
