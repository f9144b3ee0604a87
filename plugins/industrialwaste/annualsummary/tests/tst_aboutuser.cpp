/*
 * Checks the page that AboutUser::prepare gives for a set of parameters and the rows of the module
 * database. Each test fills the database where it needs to, prepares the page, and reads the
 * markup back as tables of cells through MarkupCells, so that the checks compare texts, spans and
 * check boxes instead of raw markup. The helpers find a table by a text it contains and pick out
 * the decisions or the checklist. The database is renewed before every test function and every
 * data row, so no test depends on rows left by another.
 */
#include "annualsummary/AboutUser.h"
#include "frame/SourceText.h"
#include "testing/PageReading.h"

#include "MarkupCells.h"
#include "ModuleDatabase.h"
#include "TestMain.h"


#include <algorithm>

namespace {

// Gives the markup only when there is exactly one page and it is named "Dokument". Anything else
// gives an empty string, and the test then fails at its own checks of the contents.
QString onlyPage(const Document::PageList &pages)
{
    if (pages.size() != 1 || pages.first().first != QStringLiteral("Dokument"))
        return QString();
    return pages.first().second;
}

// The table of the decisions, its head rows first.
MarkupCells::Table decisions(const QString &page)
{
    return MarkupCells::tableWith(page, text("Decyzje"));
}

// The texts of the cells after the first of the decision row of the kind
// of activity, in order.
QStringList decisionCells(const QString &page, const char *kind)
{
    // A missing row gives an empty list, while a row without decisions gives four empty texts. The
    // two compare unequal, so a test that expects no decisions still requires the row to be
    // printed.
    for (const MarkupCells::Row &row : decisions(page)) {
        const QStringList texts = MarkupCells::texts(row);
        if (!row.head && texts.value(0) == text(kind))
            return texts.mid(1);
    }
    return QStringList();
}

// The checklist of the sections: its row of sections and its row of the
// number of attachments.
MarkupCells::Table checklist(const QString &page)
{
    return MarkupCells::tableWith(page, text("Wypełniono i załączono"));
}

// The page's check boxes of the checklist in order, from the first to the
// last: "1" ticked, "0" not.
QStringList checklistTicks(const QString &page)
{
    QStringList ticks;
    // The boxes are taken cell by cell from the first row, and a cell may hold several: section 5
    // alone gives three entries. Without the table the list is empty, which fails against the 15
    // expected entries.
    for (const MarkupCells::Cell &cell : checklist(page).value(0).cells) {
        for (const bool checked : cell.checks)
            ticks.append(checked ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return ticks;
}

// Whether a row of the table holds the texts side by side.
bool holdsSideBySide(const MarkupCells::Table &table, const QStringList &texts)
{
    // In each row only the first cell equal to the first text is tried. Near the end of a row
    // mid() returns fewer cells than asked for, and the shorter list compares unequal.
    for (const MarkupCells::Row &row : table) {
        const QStringList cells = MarkupCells::texts(row);
        const qsizetype at = cells.indexOf(texts.value(0));
        if (at >= 0 && cells.mid(at, texts.size()) == texts)
            return true;
    }
    return false;
}

} // namespace

class tst_AboutUser : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(ModuleDatabase::renew(m_database)); }

    void cleanup() { m_database.reset(); }

    void emptyParameters()
    {
        // With no year among the parameters the page prints the year as 0, and with no holder in
        // the test's data the tables are still written.
        const QString page = onlyPage(AboutUser().prepare({}));
        QVERIFY(MarkupCells::texts(MarkupCells::tableWith(page, text("Dane o posiadaczu odpadów")).value(0))
                        .contains(text("Rok sprawozdawczy 0")));
        QCOMPARE(checklistTicks(page), QStringList(15, QStringLiteral("0")));
        const MarkupCells::Cell count = checklist(page).value(1).cells.value(1);
        QCOMPARE(count.colSpan, 10);
        QCOMPARE(count.text, QString());
        QStringList rows;
        for (const MarkupCells::Row &row : decisions(page)) {
            const QStringList texts = MarkupCells::texts(row);
            // Picks the rows whose label is followed by exactly four empty cells. A row with a
            // filled cell or another number of cells drops out and shows up as a missing kind in
            // the comparison below.
            if (!row.head && texts.mid(1) == QStringList(4))
                rows.append(texts.first());
        }
        QCOMPARE(rows,
                 QStringList({text("Wytwarzanie odpadów"), text("Zbieranie odpadów"),
                              text("Odzysk"), text("Unieszkodliwianie odpadów"),
                              text("Odbieranie odpadów komunalnych")}));
        // The titles, Table A and the checklist's and preparer's tables, then
        // Table B on a new page with the decisions, the activities and dates.
        QCOMPARE(pageReading(page), QStringList({text("Dział 1. Dane o posiadaczu odpadów"), text("\nTabela A. "),
                                             QStringLiteral("<break>"),
                                             text("Tabela B. Dane o miejscu prowadzenia działalności oraz o decyzjach")}));
        const QStringList order{text("Dane o posiadaczu odpadów"), text("Adres posiadacza odpadów"),
                                text("Wypełniono i załączono"), text("Dane osoby sporządzającej"),
                                QStringLiteral("<break/>"), text("Miejsce prowadzenia działalności"),
                                text("Decyzje"), text("Rodzaj prowadzonej działalności:"), text("Data rozpoczęcia")};
        qsizetype from = 0;
        // Each search starts at the place of the previous find, so the parts have to occur in this
        // order. A part that is not found ends the test at once, before its -1 could serve as a
        // starting place.
        for (const QString &part : order) {
            from = page.indexOf(part, from);
            QVERIFY2(from >= 0, qPrintable(part));
        }
    }

    void oneTickAndCount()
    {
        // The angle brackets in the count have to reach the cell as text; taken for a tag, they
        // would be missing from the text compared below.
        const QString page = onlyPage(
                AboutUser().prepare({{QStringLiteral("chapter5C"), true},
                                     {QStringLiteral("count"), QStringLiteral("4 <szt.>")},
                                     {QStringLiteral("year"), 2024}}));
        QStringList ticks(15, QStringLiteral("0"));
        ticks[7] = QStringLiteral("1"); // 1A 1B 2 3 4 5A 5B 5C
        QCOMPARE(checklistTicks(page), ticks);
        // Section 5 with its tables A, B and C, C ticked.
        const MarkupCells::Row sections = checklist(page).value(0);
        // The line break after the 5 ties the match to the section's number standing alone on its
        // first line. The check that follows guards the use of the iterator.
        const auto fifth = std::find_if(sections.cells.cbegin(), sections.cells.cend(),
                                        [](const MarkupCells::Cell &cell) { return cell.text.startsWith(QLatin1String("5\n")); });
        QVERIFY(fifth != sections.cells.cend());
        QCOMPARE(fifth->text, QStringLiteral("5\nTabela A\nTabela B\nTabela C"));
        QCOMPARE(fifth->checks, QList<bool>({false, false, true}));
        const MarkupCells::Row attachments = checklist(page).value(1);
        QCOMPARE(MarkupCells::texts(attachments), QStringList({text("Łączna liczba załączników"), text("4 <szt.>")}));
        QCOMPARE(attachments.cells.value(1).colSpan, 10);
        QVERIFY(MarkupCells::texts(MarkupCells::tableWith(page, text("Dane o posiadaczu odpadów")).value(0))
                        .contains(text("Rok sprawozdawczy 2024")));
    }

    void newestHolderAndAddresses()
    {
        // The holder with the higher id is inserted first, so a page that took the last row
        // inserted would show "Stary" and fail. The name holds characters that are special in
        // markup and has to be read back unchanged.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral(
                        "INSERT INTO users (id, baseName, baseLocaleNumberA, baseLocaleNumberB, "
                        "placeLocaleNumberA, placeLocaleNumberB, baseProduction, baseDisposal, "
                        "baseDateFrom) VALUES (5000, 'A<B>&C', '12', '4', 'flat7', 'house9', 1, 1, "
                        "'2010-05-01')"),
                QStringLiteral("INSERT INTO users (id, baseName) VALUES (4000, 'Stary')"),
        }));
        const QString page = onlyPage(AboutUser().prepare({}));
        QVERIFY(MarkupCells::texts(MarkupCells::tableWith(page, text("Dane o posiadaczu odpadów")).value(1))
                        .contains(text("Posiadacz odpadów\nA<B>&C")));
        QVERIFY(!page.contains(QStringLiteral("Stary")));
        // In the holder's own address column A is the house number and B the flat. For the place
        // of activity below it is the other way round: B is printed under "Nr domu" and A under
        // "Nr lokalu", which the values house9 and flat7 make visible.
        QVERIFY(holdsSideBySide(MarkupCells::tableWith(page, text("Adres posiadacza odpadów")),
                                {text("Nr domu\n12"), text("Nr lokalu\n4")}));
        QVERIFY(holdsSideBySide(MarkupCells::tableWith(page, text("Miejsce prowadzenia działalności")),
                                {text("Nr domu\nhouse9"), text("Nr lokalu\nflat7")}));
        QCOMPARE(MarkupCells::texts(MarkupCells::tableWith(page, text("Data rozpoczęcia")).value(0)),
                 QStringList{text("Data rozpoczęcia prowadzenia działalności: 01-05-2010")});
        // Each kind of activity bold over its box, ticked by the holder's flag.
        QStringList kinds;
        const MarkupCells::Table activities = MarkupCells::tableWith(page, text("Rodzaj prowadzonej działalności:"));
        // The first cell is the row's label and is skipped. A cell with no box or with more than
        // one gets the suffix " boxes", so that it cannot match the expected text. Only the
        // production and disposal flags were inserted as 1, hence W and Un are ticked.
        for (const MarkupCells::Cell &cell : activities.value(0).cells.mid(1)) {
            QVERIFY(cell.bold);
            kinds.append(cell.text + QLatin1Char('=') + QString::number(cell.checks.value(0) ? 1 : 0)
                         + (cell.checks.size() == 1 ? QString() : QStringLiteral(" boxes")));
        }
        QCOMPARE(kinds, QStringList({"W=1", "Zb=0", "Od=0", "Un=1", "Ok=0"}));
    }

    void permissionsOfTheYear_data()
    {
        // The two lists are the four cells after the label in the rows for production and picking:
        // sign, first day, last day and issuer.
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("production");
        QTest::addColumn<QStringList>("picking");

        const QStringList none{QString(), QString(), QString(), QString()};
        QTest::newRow("2014, before") << 2014 << none << none;
        // P/1 runs from 31 December 2015 to 1 January 2020, so 2015 and 2020 each hold a single
        // day of it and still print it, while 2014 and 2021 do not.
        QTest::newRow("2015, first year")
                << 2015 << QStringList({"P/1", "31-12-2015", "01-01-2020", "Starosta"})
                << QStringList({"P/1", "31-12-2015", "01-01-2020", "Starosta"});
        QTest::newRow("2020, last year")
                << 2020 << QStringList({"P/1", "31-12-2015", "01-01-2020", "Starosta"})
                << QStringList({"P/1", "31-12-2015", "01-01-2020", "Starosta"});
        QTest::newRow("2021, after") << 2021 << none << none;
        // Two permissions share the cells, one line each. The missing sign of the first leaves an
        // empty line, which keeps Q<2> level with its own dates and issuer. Neither is for
        // picking, so that row stays empty.
        QTest::newRow("2022, two permissions, the first without a sign")
                << 2022
                << QStringList({"\nQ<2>", "01-01-2022\n02-02-2022", "31-12-2022\n31-01-2023",
                                "Wójt\nMarszałek"})
                << QStringList(none);
    }

    void permissionsOfTheYear()
    {
        QFETCH(int, year);
        QFETCH(QStringList, production);
        QFETCH(QStringList, picking);
        // Clears the table first, so that only these six permissions can appear. P/2, P/3 and P/4
        // touch 2020 as well but must not be printed: the first has ownerPermission 0, the second
        // an empty first day, the third no last day. The expected cells for 2020 therefore name
        // P/1 alone.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM permissions"),
                text("INSERT INTO permissions (aboutDecision, dateFrom, dateTo, publisherName, ownerPermission, "
                     "production, picking) VALUES "
                     "('P/1', '2015-12-31', '2020-01-01', 'Starosta', 1, 1, 1), "
                     "('P/2', '2020-01-01', '2020-12-31', 'Obcy', 0, 1, 1), "
                     "('P/3', '', '2020-12-31', 'Bez daty', 1, 1, 1), "
                     "('P/4', '2020-01-01', NULL, 'Bez daty', 1, 1, 1), "
                     "('', '2022-01-01', '2022-12-31', 'Wójt', 1, 1, 0), "
                     "('Q<2>', '2022-02-02', '2023-01-31', 'Marszałek', 1, 1, 0)"),
        }));
        const QString page = onlyPage(AboutUser().prepare({{QStringLiteral("year"), year}}));
        QCOMPARE(decisionCells(page, "Wytwarzanie odpadów"), production);
        QCOMPARE(decisionCells(page, "Zbieranie odpadów"), picking);
        // None of the inserted permissions sets a flag for recovery, so this row has to be there
        // with four empty cells in every year tested.
        QCOMPARE(decisionCells(page, "Odzysk"), QStringList(4, QString()));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_AboutUser)
#include "tst_aboutuser.moc"
