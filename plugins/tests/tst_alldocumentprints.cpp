#include "AllDocuments.h"
#include "DocumentList.h"
#include "FixtureDocuments.h"
#include "FullFixture.h"

#include "FixedToday.h"
#include "ForbiddenCharacters.h"
#include "HeadRows.h"
#include "MarkupFaults.h"
#include "MessageAnswers.h"
#include "PageEntries.h"
#include "PaintedTypeSizes.h"
#include "ReportOutput.h"
#include "ToolOutput.h"

#include "KestrionContent_p.h"
#include "KestrionOdtWriter.h"
#include "KestrionReport.h"
#include "KestrionReportProbe_p.h"
#include "KestrionTable_p.h"
#include "KestrionTableCell_p.h"
#include "KestrionTableSegment_p.h"

#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// What gives pages to the documents of none on the fixture's year, made on
// it within a transaction rolled back after, so that no other test sees it.
// The fixture's odd records are templates (their flag is k % 2), and every
// management of an odd kind (transfers, disposal, storage pending disposal)
// is of the odd record of its number: no document of those kinds finds one.
// Its disposals are by a method of recovery, not of disposal, to a company:
// the disposal reports and the landfill's list find none. Its records of the
// operation of production are of the installation of their number, none of
// those produced outside an installation.
const char *const PagesGiven[] = {
    "UPDATE industrial_wastes SET template = 0",
    "UPDATE industrial_waste_managements SET neutralizationMethod_id = "
    "(SELECT id FROM neutralization_methods WHERE name = 'D1') WHERE industrialWasteManagementType_id = 3",
    "UPDATE owners SET company = 0",
    "UPDATE industrial_wastes SET installationWhichProducesWastes_id = 1 WHERE industrialWasteOperationType_id = 5",
};

// The smallest type a printed form may use, in points.
constexpr double SmallestType = 6.0;

// The printed text of a PDF as one line, twice: once with the words divided
// at the end of a line joined again, once with the lines only joined (a
// dash that ends a line kept), every run of white space one blank.
QString pdfLine(const QString &file)
{
    const QString text = ToolOutput::run(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), file, QStringLiteral("-") });
    QString joined = text;
    joined.replace(QRegularExpression(QStringLiteral("(\\w)-\\s*\\n\\s*(\\w)"),
                                      QRegularExpression::UseUnicodePropertiesOption),
                   QStringLiteral("\\1\\2"));
    QString dashed = text;
    dashed.replace(QRegularExpression(QStringLiteral("-\\s*\\n\\s*")), QStringLiteral("-"));
    return joined.simplified() + QLatin1Char(' ') + dashed.simplified();
}

// What a check of a page's markup finds on the pages of a document, each
// after its page's number: four lines at most.
QStringList onPages(const DocumentList &list, qsizetype pages, QStringList (*check)(const QString &markup))
{
    QStringList found;
    for (int row = 0; row < pages && found.size() <= 3; ++row) {
        for (const QString &fault : check(list.content(row)))
            found.append(QStringLiteral("page %1, %2").arg(row + 1).arg(fault));
    }
    return found.mid(0, 4);
}

} // namespace

// Every document of every module on the full fixture, printed as the
// document page prints it: no type on any sheet smaller than 6 pt, the
// official headings of the statutory forms, and every page printed whatever
// characters a user stored.
class tst_AllDocumentPrints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_fixture.open(QStringLiteral(VESTRANO_PLUGIN_FOLDER), FullFixture::vary));
    }

    void cleanupTestCase()
    {
        m_fixture.close();
    }

    // Every document hands the renderer its pages as typed content. Each
    // document's pages are made with every check box of its form ticked, on
    // the fixture's year; a document of no page there is made again with
    // what gives it pages (PagesGiven), so that none escapes. Its prepare
    // gives as many pages as its entries: the tests that read prepare see
    // every page. No page's body is copied while its list is made and each
    // page is shown: each is held once.
    void pagesAreTyped()
    {
        const FixedToday today(FixtureDocuments::today());
        const QDate from(FullFixture::Year, 1, 1);
        const QDate to(FullFixture::Year, 12, 31);
        QStringList markup;
        QStringList typed;
        QStringList mixed;
        QStringList listedApart;
        QStringList pageless;
        QStringList given;
        // The kind of a document's pages; false where it has none.
        QStringList copied;
        const auto sort = [&](const QString &name, Document *document, const Document::Values &values) {
            const qint64 copies = Kestrion::ReportProbe::contentCopies();
            const PageEntries pages = document->entries(values);
            // The page list and every test that reads prepare see the same pages.
            const Document::PageList prepared = document->prepare(values);
            if (prepared.size() != pages.size())
                listedApart.append(
                        QStringLiteral("%1 (%2 pages, prepare %3)").arg(name).arg(pages.size()).arg(prepared.size()));
            // Each page's body is handed over from its writer to the list,
            // and shown as held: none is copied on the way.
            for (int row = 0; row < pages.size(); ++row)
                pages.content(row);
            if (const qint64 made = Kestrion::ReportProbe::contentCopies() - copies)
                copied.append(QStringLiteral("%1 (%2 copies, %3 pages)").arg(name).arg(made).arg(pages.size()));
            if (pages.isEmpty())
                return false;
            int typedPages = 0;
            for (int row = 0; row < pages.size(); ++row)
                typedPages += pages.isTyped(row) ? 1 : 0;
            if (typedPages == pages.size())
                typed.append(name);
            else if (typedPages == 0)
                markup.append(name);
            else
                mixed.append(name);
            return true;
        };
        for (const AllDocuments::Entry &entry : m_fixture.documents().entries()) {
            const QString name = QStringLiteral("%1: %2 / %3").arg(entry.module, entry.group, entry.title);
            const Document::Values values = AllDocuments::values(entry, from, to, true);
            if (sort(name, entry.document, values))
                continue;
            QSqlDatabase database = QSqlDatabase::database();
            QVERIFY(database.transaction());
            // Undone however the case ends, so that no later test reads the changes.
            const auto undo = qScopeGuard([&database] { database.rollback(); });
            for (const char *const statement : PagesGiven) {
                QSqlQuery change;
                QVERIFY2(change.exec(QString::fromUtf8(statement)), qPrintable(change.lastError().text()));
            }
            if (sort(name, entry.document, values))
                given.append(name);
            else
                pageless.append(name);
        }
        qInfo().noquote() << QStringLiteral("%1 documents: %2 typed, %3 markup; of no page on the fixture "
                                            "but with PagesGiven: %4; of none even so: %5")
                                     .arg(m_fixture.documents().entries().size())
                                     .arg(typed.size())
                                     .arg(markup.size())
                                     .arg(given.join(QStringLiteral("; ")), pageless.join(QStringLiteral("; ")));
        QCOMPARE(pageless, QStringList());
        QCOMPARE(mixed, QStringList());
        QCOMPARE(copied, QStringList());
        QCOMPARE(listedApart, QStringList());
        for (const QString &name : std::as_const(markup))
            qWarning().noquote() << QStringLiteral("markup: \"%1\"").arg(name);
        QVERIFY2(markup.isEmpty(), "a document's pages are markup: write them typed (PageContent)");
    }

    void typeNeverBelowSixPoints_data()
    {
        m_fixture.documents().addEntryRows();
    }

    // The smallest type on each sheet of every page, wherever a text is too
    // wide for its cell: it breaks, divides or wraps instead of shrinking
    // further.
    void typeNeverBelowSixPoints()
    {
        const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");
        // The markup of the pages, for the renderer benchmark's snapshot of
        // every sheet (renderer_benchmark --snapshot DIR), where asked for.
        const QString markupFolder = qEnvironmentVariable("VESTRANO_MARKUP_FOLDER");
        PaintedTypeSizes::Item documentSmallest;
        int smallestPage = 0;
        int sheetCount = 0;
        for (int row = 0; row < pages.size(); ++row) {
            if (!markupFolder.isEmpty()) {
                QFile file(QDir(markupFolder).filePath(QStringLiteral("%1-%2.xml").arg(index, 3, 10, QLatin1Char('0')).arg(row)));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(list.content(row).toUtf8());
            }
            Kestrion::Report report;
            report.setContent(list.content(row));
            QPrinter printer(QPrinter::ScreenResolution);
            PaintedTypeSizes::setUpPrinter(printer, entry.document->orientation());
            const QList<PaintedTypeSizes::Sheet> sheets =
                    PaintedTypeSizes::of(report, ReportOutput::sheetArea(&printer, true).size());
            int painted = 0;
            for (int sheet = 0; sheet < sheets.size(); ++sheet) {
                painted += int(sheets.at(sheet).items.size());
                const PaintedTypeSizes::Item smallest = sheets.at(sheet).smallest();
                if (smallest.text.isNull())
                    continue;
                ++sheetCount;
                if (documentSmallest.text.isNull() || smallest.points < documentSmallest.points) {
                    documentSmallest = smallest;
                    smallestPage = row + 1;
                }
                QVERIFY2(smallest.points >= SmallestType - 0.01,
                         qPrintable(QStringLiteral("page %1 sheet %2: \"%3\" at %4 pt")
                                            .arg(row + 1)
                                            .arg(sheet + 1)
                                            .arg(smallest.text)
                                            .arg(smallest.points, 0, 'f', 2)));
            }
            QVERIFY2(painted > 0, qPrintable(QStringLiteral("page %1: no text painted").arg(row + 1)));
        }
        qInfo().noquote() << QStringLiteral("%1 pages, %2 sheets; smallest type %3 pt on page %4 (\"%5\")")
                                     .arg(pages.size())
                                     .arg(sheetCount)
                                     .arg(documentSmallest.points, 0, 'f', 2)
                                     .arg(smallestPage)
                                     .arg(documentSmallest.text);
    }

    void tableHeadsRepeat_data()
    {
        m_fixture.documents().addEntryRows();
    }

    // Every table whose rows run over more than one sheet begins with rows
    // marked as its head, which the renderer repeats at the top of each
    // sheet the table goes on to. A table whose first row has a label
    // running down three rows or more (the numbered items of a form, each
    // its label beside its rows) has no head row.
    void tableHeadsRepeat()
    {
        const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");
        QStringList headless;
        for (int row = 0; row < pages.size() && headless.size() <= 3; ++row) {
            Kestrion::Report report;
            report.setContent(list.content(row));
            QPrinter printer(QPrinter::ScreenResolution);
            PaintedTypeSizes::setUpPrinter(printer, entry.document->orientation());
            if (report.layout(ReportOutput::sheetArea(&printer, true).size()) < 2)
                continue;
            for (Kestrion::FrameInterface *frame : report.frames()) {
                if (frame->type() != Kestrion::FrameInterface::ContentType)
                    continue;
                for (Kestrion::BlockInterface *block : static_cast<Kestrion::Content *>(frame)->blocks()) {
                    const auto *table = dynamic_cast<Kestrion::Table *>(block);
                    if (!table)
                        continue;
                    int sheets = 0;
                    for (const QList<int> &rows : table->rowGroups())
                        sheets += rows.isEmpty() ? 0 : 1;
                    if (sheets < 2)
                        continue;
                    bool headed = false;
                    bool form = false;
                    int cells = 0;
                    table->visitSegments([&](const Kestrion::TableSegment &segment) {
                        if (!segment.rows().isEmpty()) {
                            const Kestrion::TableRow &first = segment.rows().first();
                            headed = first.header;
                            cells = int(first.cells.size());
                            for (const Kestrion::TableCell *cell : first.cells)
                                form = form || cell->rowSpan() >= 3;
                        }
                        return false;
                    });
                    if (!headed && !form)
                        headless.append(QStringLiteral("page %1: a table over %2 sheets, %3 cells in its first row")
                                                .arg(row + 1)
                                                .arg(sheets)
                                                .arg(cells));
                }
            }
        }
        QVERIFY2(headless.isEmpty(), qPrintable(entry.module + QStringLiteral(" – ") + entry.title
                                                 + QStringLiteral(": ") + headless.join(QStringLiteral("; "))));
    }

    void columnHeadsMarked_data()
    {
        m_fixture.documents().addEntryRows();
    }

    // Every column head of every table is marked as a head row, so that it
    // heads each sheet the table runs over however long the register grows
    // (HeadRows tells a head from a form's fields).
    void columnHeadsMarked()
    {
        const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");
        const QStringList found = onPages(list, pages.size(), &HeadRows::unmarked);
        QVERIFY2(found.isEmpty(),
                 qPrintable(entry.module + QStringLiteral(" – ") + entry.title + QStringLiteral(": ")
                            + found.join(QStringLiteral("; "))));
    }

    void markupSound_data()
    {
        m_fixture.documents().addEntryRows();
    }

    // No page's markup holds a paragraph opened inside another (the
    // renderer prints both as one, of the outer one's look, and other readers
    // of the markup read it otherwise) or a marker "%1" … "%9" left unfilled.
    void markupSound()
    {
        const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");
        const QStringList found = onPages(list, pages.size(), &MarkupFaults::found);
        QVERIFY2(found.isEmpty(), qPrintable(entry.module + QStringLiteral(" – ") + entry.title + QStringLiteral(": ")
                                             + found.join(QStringLiteral("; "))));
    }

    void officialHeadings_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("Dział 10") << QStringLiteral("Dział 10. Spalarnie i współspalarnie odpadów")
                                  << QStringList{
                                             "Dział 10. Zbiorcze zestawienie danych o spalarniach i "
                                             "współspalarniach odpadów",
                                             "Tabela A. Zbiorcze zestawienie danych o spalarniach i "
                                             "współspalarniach odpadów podlegających przepisom dotyczącym "
                                             "termicznego przekształcania odpadów",
                                             "Tabela B. Zbiorcze zestawienie danych o spalarniach i "
                                             "współspalarniach odpadów termicznie przekształcających odpady "
                                             "określone w art. 49a ust. 1 ustawy z dnia 27 kwietnia 2001 r. "
                                             "o odpadach" };
        QTest::newRow("Dział 7") << QString() << QStringList{
            "z wyłączeniem składowisk odpadów, obiektów unieszkodliwiania odpadów wydobywczych oraz "
            "spalarni i współspalarni odpadów" };
        QTest::newRow("Dział 3") << QStringLiteral("Dział  3. Rodzaje i ilości odebranych odpadów komunalnych")
                                 << QStringList{ "Dział 3. Zbiorcze zestawienie danych o rodzajach i "
                                                 "ilościach odebranych odpadów komunalnych" };
        QTest::newRow("Dział 5 Tabela C") << QString() << QStringList{
            "osobom fizycznym lub jednostkom organizacyjnym, niebędącym przedsiębiorcami" };
        QTest::newRow("2020 transfer card") << QStringLiteral("Karta przekazania odpadów") << QStringList{
            "Numer rejestrowy", "Wytwarzanie odpadów – w wyniku świadczenia usług",
            "art. 3 pkt 3a ustawy – Prawo budowlane" };
        QTest::newRow("2020 record card") << QString() << QStringList{ "data (dd-mm-rrrr)" };
        QTest::newRow("sludge card") << QString() << QStringList{
            "Salmonella w 100 g osadów", "nie wyizolowano" };
    }

    // The wording of the statutory forms, as their documents print it. A row
    // without a title looks for the heading among all documents.
    void officialHeadings()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, headings);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is needed");
        QStringList missing = headings;
        const QList<AllDocuments::Entry> entries = m_fixture.documents().entries();
        for (int index = 0; index < entries.size() && !missing.isEmpty(); ++index) {
            const AllDocuments::Entry &entry = entries.at(index);
            if (!title.isEmpty() && entry.title != title)
                continue;
            const FixedToday today(FixtureDocuments::today());
            const Document::PageList pages = AllDocuments::fixtureYearPages(entry);
            // Only a document that has the words at all is printed.
            QString markup;
            for (const auto &page : pages)
                markup += AllDocuments::printedText(page.second).simplified();
            bool any = false;
            for (const QString &heading : missing)
                any = any || markup.contains(heading.left(16));
            if (!any)
                continue;
            DocumentList list(nullptr);
            list.setDocuments(pages);
            QString printed;
            for (int row = 0; row < qMin(pages.size(), PagesPerDocument); ++row) {
                Kestrion::Report report;
                report.setContent(list.content(row));
                QPrinter printer(QPrinter::ScreenResolution);
                PaintedTypeSizes::setUpPrinter(printer, entry.document->orientation());
                const QString pdf = m_dir.filePath(QStringLiteral("heading-%1-%2.pdf").arg(index).arg(row));
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                report.print(&printer, true);
                printed += pdfLine(pdf) + QLatin1Char(' ');
            }
            for (auto heading = missing.begin(); heading != missing.end();) {
                if (printed.contains(*heading))
                    heading = missing.erase(heading);
                else
                    ++heading;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not printed: ") + missing.join(QStringLiteral(" | "))));
    }

    void everyPageToReaders_data()
    {
        m_fixture.documents().addEntryRows();
    }

    // Every page of every document written as the document page prints and
    // exports it, to the folder VESTRANO_EXPORT_FOLDER names, for reading
    // with other programs (scripts/odtcheck.sh reads the ODTs with LibreOffice
    // and compares where its lines end with the PDFs'): NNN-PPP.pdf and
    // NNN-PPP.odt for page PPP of document NNN, whose name is in NNN.title.
    // Passed over unless asked for: it writes every page, not a few.
    void everyPageToReaders()
    {
        const QString folder = qEnvironmentVariable("VESTRANO_EXPORT_FOLDER");
        if (folder.isEmpty())
            QSKIP("VESTRANO_EXPORT_FOLDER names no folder");
        const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");
        const QDir dir(folder);
        const QString stem = QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
        QFile title(dir.filePath(stem + QStringLiteral(".title")));
        QVERIFY(title.open(QIODevice::WriteOnly));
        title.write((entry.module + QStringLiteral(" – ") + entry.title + QLatin1Char('\n')).toUtf8());
        for (int row = 0; row < pages.size(); ++row) {
            const QString name = dir.filePath(QStringLiteral("%1-%2").arg(stem).arg(row + 1, 3, 10, QLatin1Char('0')));
            Kestrion::Report report;
            report.setContent(list.content(row));
            QPrinter printer(QPrinter::ScreenResolution);
            PaintedTypeSizes::setUpPrinter(printer, entry.document->orientation());
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(name + QStringLiteral(".pdf"));
            report.print(&printer, true);
            QVERIFY2(Kestrion::OdtWriter::write(report, printer.pageLayout(), printer.resolution(),
                                                name + QStringLiteral(".odt")),
                     qPrintable(name));
        }
    }

    // Every character XML forbids, stored in every owner's name, street and
    // city and in every note of a record: every page of every document
    // still prints. Runs after the others but one: it changes the fixture.
    void controlCharactersStillPrint_data()
    {
        const QString stored = forbiddenCharacters();
        QSqlDatabase database = QSqlDatabase::database();
        for (const QString &table : database.tables()) {
            const QSqlRecord columns = database.record(table);
            QStringList changed;
            for (const char *column : { "name", "street", "city", "comment", "comments", "note", "notes",
                                        "description" }) {
                if (columns.indexOf(QLatin1String(column)) >= 0
                    && (table == QLatin1String("owners") || QLatin1String(column) != QLatin1String("name")))
                    changed.append(QLatin1String(column));
            }
            if (table != QLatin1String("owners") && !changed.contains(QLatin1String("comment")))
                continue;
            for (const QString &column : changed) {
                QSqlQuery update;
                update.prepare(QStringLiteral("UPDATE \"%1\" SET \"%2\"=coalesce(\"%2\", '') || ?")
                                       .arg(table, column));
                update.addBindValue(stored);
                QVERIFY2(update.exec(), qPrintable(table + QLatin1Char('.') + column));
            }
        }
        m_fixture.documents().addEntryRows();
    }

    void controlCharactersStillPrint()
    {
        const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");
        for (int row = 0; row < pages.size(); ++row) {
            const QString label = QStringLiteral("page %1 \"%2\"").arg(row + 1).arg(pages.at(row).first);
            Kestrion::Report report;
            report.setContent(list.content(row));
            QVERIFY2(!report.isUnreadable(), qPrintable(label));
            QPrinter printer(QPrinter::ScreenResolution);
            PaintedTypeSizes::setUpPrinter(printer, entry.document->orientation());
            QVERIFY2(ReportOutput::layOut(report, &printer, true) > 0, qPrintable(label));
        }
    }

    // Markup characters stored after every text and every real number of
    // every table (SQLite keeps a text in a REAL column as it is): every
    // page prints them as text, none reaches the markup unescaped. Runs
    // after the control characters: it changes the fixture further.
    void storedMarkupEscaped_data()
    {
        QSqlDatabase database = QSqlDatabase::database();
        for (const QString &table : database.tables()) {
            QSqlQuery columns;
            QVERIFY(columns.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)));
            while (columns.next()) {
                const QString type = columns.value(2).toString().toUpper();
                if (!type.contains(QLatin1String("TEXT")) && !type.contains(QLatin1String("CHAR"))
                    && !type.contains(QLatin1String("REAL")) && !type.contains(QLatin1String("DOUBLE"))
                    && !type.contains(QLatin1String("FLOAT")))
                    continue;
                const QString column = columns.value(1).toString();
                QSqlQuery update;
                update.prepare(QStringLiteral("UPDATE \"%1\" SET \"%2\"=coalesce(\"%2\", '') || ?").arg(table, column));
                update.addBindValue(QString::fromLatin1(StoredMarkup));
                QVERIFY2(update.exec(), qPrintable(table + QLatin1Char('.') + column));
            }
        }
        m_fixture.documents().addEntryRows();
    }

    void storedMarkupEscaped()
    {
        const auto &[today, index, entry, pages, list] = FixtureDocuments::Row(m_fixture);
        if (pages.isEmpty())
            QSKIP("no page on the fixture");
        const QString stored = QString::fromLatin1(StoredMarkup).left(3);
        QStringList found;
        for (int row = 0; row < pages.size() && found.size() <= 3; ++row) {
            const QString markup = list.content(row);
            for (qsizetype at = markup.indexOf(stored); at >= 0 && found.size() <= 3; at = markup.indexOf(stored, at + 1)) {
                const qsizetype from = qMax<qsizetype>(0, at - 160);
                found.append(QStringLiteral("page %1: …%2").arg(row + 1).arg(markup.mid(from, at + 3 - from)));
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(entry.module + QStringLiteral(" – ") + entry.title
                                             + QStringLiteral(": unescaped ") + found.join(QStringLiteral("; "))));
    }

private:
    // What storedMarkupEscaped stores: a tag, an entity and a quote.
    static constexpr const char *StoredMarkup = "<zq>&amp;\"";

    // Enough pages of each document for every kind of page it makes, for
    // the headings.
    static constexpr int PagesPerDocument = 3;

    MessageAnswers m_answers;
    QTemporaryDir m_dir;
    FixtureDocuments m_fixture;
};

VESTRANO_TEST_MAIN(tst_AllDocumentPrints)
#include "tst_alldocumentprints.moc"
