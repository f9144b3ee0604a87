/*
 * Checks the Application document from its static section builders up to printed PDF files. Tests
 * insert records as SQL, have the document prepare the pages of a period, and read the markup back
 * as paragraph texts or as table cells written "text|format", which are compared with literals.
 * Each test starts on a renewed database with the current day fixed, so expected pages depend
 * neither on the clock nor on an earlier test. The helpers at the top find a numbered point or the
 * waste table in a page.
 */
#include "documents/Documents.h"
#include "documents/WasteForm.h"
#include "externalreports/Application.h"
#include "frame/SourceText.h"
#include "testing/PageReading.h"

#include "CellForms.h"
#include "FixedToday.h"
#include "MarkupCells.h"
#include "ToolOutput.h"

#include "DocumentPagePrint.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "ModuleDatabase.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

#include <QTemporaryDir>

namespace {

// Both keys are set even when a date is null; the period test passes QDate() this way for an open
// start or end.
Document::Values periodOf(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

// An application as the catalogue writes it; its period text names it.
QString application(int id, const char *date, const char *period, const char *owner = "NULL",
                    const char *installation = "NULL")
{
    // The owner and installation go in without quotes, so "NULL" becomes SQL NULL and "7" a
    // number, while date and period are quoted; an apostrophe in the period would end the literal
    // early. The last four values are filled in by one arg call, so a marker such as %1 inside one
    // of them is not replaced by the next.
    return QStringLiteral("INSERT INTO applications (id, date, period, owner_id, neutralizationInstallation_id) "
                          "VALUES (%1, '%2', '%3', %4, %5)")
            .arg(id)
            .arg(QLatin1String(date), QString::fromUtf8(period), QLatin1String(owner), QLatin1String(installation));
}

// The paragraph after the first one that begins with the caption: a point's content.
QString point(const QString &page, const QString &caption)
{
    // The loop stops one short of the last paragraph, so at + 1 stays in range; a caption that
    // ends the page therefore counts as not found.
    const QStringList texts = pageReading(page);
    for (int at = 0; at + 1 < texts.size(); ++at) {
        if (texts.at(at).startsWith(caption))
            return texts.at(at + 1);
    }
    // A readable text instead of an empty one, since a point's content may itself be empty and a
    // failed comparison then shows which caption was missing.
    return QStringLiteral("no point ") + caption;
}

// Turns "1" into "1. "; the dot and space keep it from matching a point such as "10. ".
QString point(const QString &page, const char *number)
{
    return point(page, QLatin1String(number) + QStringLiteral(". "));
}

// The period texts of the pages, in page order; every caption "Dokument".
QStringList periods(const Document::PageList &pages)
{
    QStringList names;
    for (const Document::Page &page : pages) {
        // A wrong caption replaces the whole result with one entry naming it, so the caller's
        // comparison fails and shows the caption found.
        if (page.first != QLatin1String("Dokument"))
            return {QStringLiteral("caption ") + page.first};
        names.append(point(page.second, "7"));
    }
    return names;
}

// The waste table of a page, its head row first.
MarkupCells::Table wasteTable(const QString &page)
{
    return MarkupCells::tableWith(page, QStringLiteral("Lp."));
}

// The rows of the waste table under its head, each its cells' forms.
CellForms::Rows wasteTableRows(const QString &page)
{
    CellForms::Rows rows = CellForms::rows(wasteTable(page));
    // removeFirst needs a list that is not empty. An empty result can thus mean a table of its
    // head alone or no rows at all, which is why wasteRows also checks the table's size.
    if (!rows.isEmpty())
        rows.removeFirst();
    return rows;
}

// A row of the waste table: the number centred, the waste, the amounts to
// the right.
QStringList wasteRow(const char *number, const char *waste, const char *arriveAmount, const char *recoveryAmount)
{
    // An insert position may not lie beyond the list's current size, so the columns have to be
    // filled from the first to the last.
    QStringList row;
    row.insert(Application::NumberColumn, text(number) + QStringLiteral("|center"));
    row.insert(Application::WasteKindColumn, text(waste));
    row.insert(Application::ArriveAmountColumn, text(arriveAmount) + QStringLiteral("|right"));
    row.insert(Application::RecoveryAmountColumn, text(recoveryAmount) + QStringLiteral("|right"));
    return row;
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and again for each data row. The
// database and the fixed day therefore live for one run, while the temporary folder is shared by
// the whole class.
class tst_Application : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        // The day that open periods end on: a record of 16 June 2024 is already in the future.
        // Since reset builds the new object before deleting an old one, cleanup empties the
        // pointer first and two never overlap.
        m_today.reset(new FixedToday(QDate(2024, 6, 15)));
    }

    // Releases in the reverse order of init, the fixed day before the database.
    void cleanup()
    {
        m_today.reset();
        m_database.reset();
    }

    void fixedParts()
    {
        Application document;
        QCOMPARE(document.name(), text("Wniosek o wydanie zezwolenia wstępnego"));
        QCOMPARE(document.orientation(), 0);
        QCOMPARE(document.formGroups(), Document::FormGroups(WasteForm::Period));
        const QString title = WrittenMarkup::of(&Application::applicationTitle);
        QCOMPARE(pageReading(title), QStringList{text("WNIOSEK O WYDANIE ZEZWOLENIA WSTĘPNEGO")});
        // Texts with %1, %2 and angle brackets must come back unchanged, which shows that they are
        // neither taken as placeholders nor read as markup.
        const QString section = WrittenMarkup::of([](PageContent &page) {
            Application::applicationSection(page, QStringLiteral("A %2"), QStringLiteral("B <%1>"));
        });
        QCOMPARE(pageReading(section), QStringList({QStringLiteral("A %2"), QStringLiteral("B <%1>")}));
        // The head builder leaves its table open for the rows to follow, so the table is ended
        // here to get complete markup.
        const QString head = WrittenMarkup::of([](PageContent &page) {
            Application::recoveryWasteTableHead(page);
            page.endTable();
        });
        QCOMPARE(pageReading(head),
                 QStringList{text("3. Rodzaje i ilości odpadów przewidzianych do poddania procesowi odzysku:")});
        // value(0) gives an empty table when none was written, and the size check below then ends
        // the test before first() is called on it.
        const MarkupCells::Table table = MarkupCells::tables(head).value(0);
        QCOMPARE(table.size(), 1);
        QVERIFY(table.first().head);
        // The widths add up to the full line: 7 + 43 + 25 + 25 = 100%.
        QCOMPARE(CellForms::forms(table.first()),
                 QStringList({text("Lp.|7% center middle"),
                              text("Rodzaje odpadów przewidzianych do odzysku określonych w załączniku III, IV i IVA "
                                   "do rozporządzenia nr 1013/2006|43%"),
                              text("Ilości odpadów danego rodzaju planowane do przywozu na teren Rzeczypospolitej "
                                   "Polskiej w okresie roku [Mg/rok]|25%"),
                              text("Całkowita ilość odpadów danego rodzaju poddawana odzyskowi w instalacji w okresie "
                                   "roku [Mg/rok]|25%")}));
        // QCOMPARE wants both sides of one type, hence the cast of the enumerator.
        QCOMPARE(table.first().cells.size(), int(Application::WasteColumnCount));
        // A row: the number centred, the amounts to the right; the waste's
        // text as it prints, a marker in it kept.
        const QString row = WrittenMarkup::of([](PageContent &page) {
            page.beginTable();
            Application::recoveryWasteRow(page, {QStringLiteral("2"), text("170101 Gruz <b> %1"), text("12,500"),
                                                 QString()});
            page.endTable();
        });
        QCOMPARE(CellForms::table(row), CellForms::Rows({wasteRow("2", "170101 Gruz <b> %1", "12,500", "")}));
        // Two dotted lines to sign on between empty margins, their captions
        // under them, in a table without frames.
        const QString signatures = WrittenMarkup::of(&Application::applicationSignatures);
        // Either quoting style of the attribute is accepted.
        QVERIFY(signatures.contains(QStringLiteral("<table border=\"0\">"))
                || signatures.contains(QStringLiteral("<table border='0'>")));
        const QString dots(28, QLatin1Char('.'));
        QCOMPARE(CellForms::table(signatures),
                 CellForms::Rows({{QStringLiteral("|20%"), dots + QStringLiteral("|30% center"),
                                   dots + QStringLiteral("|30% center"), QStringLiteral("|20%")},
                                  {QStringLiteral("|20%"),
                                   text("(imię i nazwisko osoby sporządzającej wniosek, telefon, faks, e-mail)|center"),
                                   text("(data, podpis i pieczęć wnioskodawcy)|center"), QStringLiteral("|20%")}}));
        // The margins are empty cells, no paragraph in them.
        for (const MarkupCells::Row &line : MarkupCells::tables(signatures).value(0)) {
            QCOMPARE(line.cells.first().paragraphs, 0);
            QCOMPARE(line.cells.last().paragraphs, 0);
        }
    }

    // Expected pages are named by period text in page order. Both bounds count as inside, and
    // reversed dates give the same pages as ordered ones.
    void period_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("January") << QDate(2024, 1, 1) << QDate(2024, 1, 31) << QStringList{"first", "last"};
        QTest::newRow("reversed") << QDate(2024, 1, 31) << QDate(2024, 1, 1) << QStringList{"first", "last"};
        QTest::newRow("one day") << QDate(2024, 1, 1) << QDate(2024, 1, 1) << QStringList{"first"};
        QTest::newRow("start only") << QDate(2024, 1, 31) << QDate() << QStringList{"last", "february"};
        // A missing start does not reach back without limit: the record of 31 December 2023 stays
        // out here and in the row without dates.
        QTest::newRow("end only") << QDate() << QDate(2024, 1, 1) << QStringList{"first"};
        QTest::newRow("no dates") << QDate() << QDate() << QStringList{"first", "last", "february"};
        // The open end is 15 June, before the start. The dates are not swapped here, or the record
        // of 16 June would appear.
        QTest::newRow("start after today") << QDate(2024, 6, 16) << QDate() << QStringList();
    }

    void period()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, pages);
        // Ids and insertion order differ from date order, so the expected "first", "last",
        // "february" (ids 4, 2, 1) can only come from sorting by date.
        QVERIFY(ModuleDatabase::run({
                application(1, "2024-02-01", "february"),
                application(2, "2024-01-31", "last"),
                application(3, "2023-12-31", "before"),
                application(4, "2024-01-01", "first"),
                application(5, "2024-06-16", "tomorrow"),
        }));
        QCOMPARE(periods(Application().prepare(periodOf(from, to))), pages);
    }

    void wasteRows()
    {
        // Covers a known waste, an id without a record, a NULL id and an application with no
        // wastes. An amount of 0 prints "0,000" while NULL prints nothing.
        QVERIFY(ModuleDatabase::run({
                application(1, "2024-01-10", "one"),
                application(2, "2024-01-20", "two"),
                application(3, "2024-01-30", "none"),
                text("INSERT INTO wastes (id, code, name) VALUES (90001, '99 99 99', 'Gruz <b> & c')"),
                QStringLiteral("INSERT INTO application_wastes (application_id, waste_id, arriveAmount, "
                               "recoveryAmount) VALUES (1, 90001, 12.5, 0), (1, 99999, NULL, 3), "
                               "(2, NULL, 1, 2)"),
        }));
        const Document::PageList pages = Application().prepare(periodOf(QDate(2024, 1, 1), QDate(2024, 1, 31)));
        QCOMPARE(pages.size(), 3);
        // Under the head, a row per waste of the application; a waste
        // without a record prints a blank.
        QCOMPARE(wasteTableRows(pages.at(0).second),
                 CellForms::Rows({wasteRow("1", "99 99 99 Gruz <b> & c", "12,500", "0,000"),
                                  wasteRow("2", " ", "", "3,000")}));
        // Numbering starts again at 1 on each page. The single blank is what remains between an
        // absent code and an absent name.
        QCOMPARE(wasteTableRows(pages.at(1).second), CellForms::Rows({wasteRow("1", " ", "1,000", "2,000")}));
        QCOMPARE(wasteTableRows(pages.at(2).second), CellForms::Rows());
        // The head row stays even when the application has no wastes.
        QCOMPARE(wasteTable(pages.at(2).second).size(), 1);
        // The pages reach the renderer as typed content.
        const PageEntries entries = Application().entries(periodOf(QDate(2024, 1, 1), QDate(2024, 1, 31)));
        QCOMPARE(entries.size(), 3);
        for (int row = 0; row < entries.size(); ++row)
            QVERIFY(entries.isTyped(row));
    }

    void parties()
    {
        // Names and descriptions carry markup characters and %1 or %2 to show that they print
        // literally. The update follows the insert of application 1, as it changes that row.
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO owners (id, name, street, postalCode, city) VALUES "
                     "(7, 'Odzysk <Nord> & Syn %2', 'ul. Polna 1', '00-001', 'Kielce')"),
                text("INSERT INTO neutralization_installations (id, name, street, localeNumberA, localeNumberB, "
                     "postalCode, city) VALUES (3, 'Sortownia <A>', 'Leśna', '12', '/3', '25-100', 'Kielce'), "
                     "(4, 'Kompostownia', 'Łąkowa', '5', NULL, '26-200', 'Końskie')"),
                application(1, "2024-01-10", "a", "7", "3"),
                application(2, "2024-01-11", "b", "NULL", "4"),
                application(3, "2024-01-12", "c", "99", "NULL"),
                text("UPDATE applications SET technologyDescription='R3 <b> & c\nR5', "
                     "additionalDescription='%1 zał.' WHERE id=1"),
        }));
        const Document::PageList pages = Application().prepare(periodOf(QDate(2024, 1, 1), QDate(2024, 1, 31)));
        QCOMPARE(pages.size(), 3);
        QCOMPARE(point(pages.at(0).second, "1"), text("Odzysk <Nord> & Syn %2\nul. Polna 1\n00-001 Kielce"));
        // The two number parts are joined without a separator: "12" and "/3" give "12/3", and
        // below "5" with NULL gives "5".
        QCOMPARE(point(pages.at(0).second, "2"), text("Sortownia <A>\nLeśna 12/3, 25-100 Kielce"));
        QCOMPARE(point(pages.at(0).second, "4"), text("R3 <b> & c\nR5"));
        QCOMPARE(point(pages.at(0).second, "8"), text("%1 zał."));
        // Without an owner the line breaks and the blank between postal code and city remain. A
        // NULL owner and an id with no record (99, on the third page) print alike.
        QCOMPARE(point(pages.at(1).second, "1"), QStringLiteral("\n\n "));
        QCOMPARE(point(pages.at(1).second, "2"), text("Kompostownia\nŁąkowa 5, 26-200 Końskie"));
        QCOMPARE(point(pages.at(2).second, "1"), QStringLiteral("\n\n "));
        // A missing installation leaves just the line break, without the comma and blanks of an
        // address.
        QCOMPARE(point(pages.at(2).second, "2"), QStringLiteral("\n"));
        // Every page ends with the signatures.
        QCOMPARE(CellForms::tables(pages.at(2).second).last().value(1).value(2),
                 text("(data, podpis i pieczęć wnioskodawcy)|center"));
    }

    void printed()
    {
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO owners (id, name) VALUES (7, 'Odzysk Sp. z o.o.')"),
                application(1, "2024-01-10", "12 miesięcy", "7"),
                application(2, "2024-01-20", "24 miesiące"),
                text("UPDATE applications SET technologyDescription='<b> & c' WHERE id=1"),
        }));
        DocumentPagePrint<Documents> page;
        // The result is the number of pages listed, one per application in the period; the rows
        // exported below run from 0 to 1.
        QCOMPARE(page.show(new Application, periodOf(QDate(2024, 1, 1), QDate(2024, 1, 31))), 2);
        for (int row = 0; row < 2; ++row) {
            const QString file = m_folder.filePath(QStringLiteral("wniosek%1.pdf").arg(row));
            QVERIFY(page.exportPage(row, file));
            QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        }
        const QString first = ToolOutput::pdfText(m_folder.filePath(QStringLiteral("wniosek0.pdf")), false);
        // The order follows the form: title, applicant, waste table, point 4, point 7, signatures.
        // On failure the extracted text is printed.
        QVERIFY2(ToolOutput::inOrder(first, {text("WNIOSEK O WYDANIE ZEZWOLENIA WSTĘPNEGO"),
                                             text("Odzysk Sp. z o.o."), text("Lp."), text("<b> & c"),
                                             text("12 miesięcy"), text("(data, podpis i pieczęć wnioskodawcy)")}),
                 qPrintable(first));
        QVERIFY(ToolOutput::pdfText(m_folder.filePath(QStringLiteral("wniosek1.pdf")), false)
                        .contains(text("24 miesiące")));
    }

private:
    // Removed with its files when the test object is destroyed; init stops a test early if it
    // could not be created.
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};

// The moc include after this is needed because a class with Q_OBJECT is declared in a source file;
// without it the program would not link.
VESTRANO_TEST_MAIN(tst_Application)
#include "tst_application.moc"
