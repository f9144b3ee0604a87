/*
 * Checks the frame that the equipment reports share, along two routes. The static writers of
 * EquipmentReport are called straight into a page through typed(), typedRows() or typedTable(),
 * while FrameOnly drives framedPage() as a report does, so that party and period can be judged on
 * a finished page. Both routes end in markup that is read back into cell forms and compared with
 * forms built by ReportTest. Escaping is looked for in the raw markup instead. init() runs before
 * each test and each data row, and the database tests put their own rows in after it.
 */
#include "ReportTest.h"

#include "reports/EquipmentReport.h"

#include "FixedToday.h"
#include "Paragraph.h"
#include "TestMain.h"

using namespace ReportTest;

namespace {

// The frame of a report that prints nothing of its own.
class FrameOnly : public EquipmentReport
{
public:
    PageEntries entries(const Values &values) override
    {
        // The title's %1 and %2 take the start and end of the period. The empty symbol selects the
        // header of one row, which period() relies on when it compares with header(title).
        const Frame frame{ QStringLiteral("TYTUŁ OD %1 DO %2"), QString(),
                           QStringLiteral("I. NAGŁÓWEK"), QStringLiteral("III. OSOBA") };
        // The dates reach the callback already settled, so printing them shows what a report would
        // query with. They go into a paragraph, not a table, which keeps the page at three tables:
        // header, party and preparer.
        return framedPage(values, frame, [](PageContent &page, const QDate &from, const QDate &to) {
            page.paragraph(Paragraph(), QStringLiteral("[%1 %2]").arg(sqlDate(from), sqlDate(to)));
        });
    }
};

} // namespace

// The frame the equipment reports share and the markup pieces that live with it.
class tst_EquipmentReport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The tests insert rows under fixed ids and empty whole tables, so each needs a database
        // that no earlier test has touched.
        QVERIFY(ModuleDatabase::renew(m_database));
    }

    void reportHeader_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("printed");

        // Without a symbol the header is a single row, title at 60% and addressee at 40%. The
        // period is printed day first, so 2024-01-01 becomes 01-01-2024.
        QTest::newRow("one row, without symbol")
                << "SPRAWOZDANIE O ILOŚCI I MASIE SPRZĘTU WPROWADZONEGO DO OBROTU NA TERYTORIUM "
                   "KRAJU OD %1 DO %2"
                << QString()
                << "SPRAWOZDANIE O ILOŚCI I MASIE SPRZĘTU WPROWADZONEGO DO OBROTU NA TERYTORIUM "
                   "KRAJU OD 01-01-2024 DO 31-03-2024";
        // A symbol adds a second row: the title cell spans both, the symbol stands beside it, and
        // the addressee is the only cell of the row below.
        QTest::newRow("two rows with the symbol OŚ - SEE 2")
                << "SPRAWOZDANIE O MASIE ZUŻYTEGO SPRZĘTU ZEBRANEGO, PODDANEGO PRZETWARZANIU, "
                   "ODZYSKOWI W TYM RECYKLINGOWI ORAZ UNIESZKODLIWIANIU OD %1 DO %2"
                << "OŚ - SEE 2"
                << "SPRAWOZDANIE O MASIE ZUŻYTEGO SPRZĘTU ZEBRANEGO, PODDANEGO PRZETWARZANIU, "
                   "ODZYSKOWI W TYM RECYKLINGOWI ORAZ UNIESZKODLIWIANIU OD 01-01-2024 DO 31-03-2024";
        QTest::newRow("two rows with the symbol OŚ - SEE 3")
                << "SPRAWOZDANIE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA, ODZYSKU I RECYKLINGU "
                   "ZUŻYTEGO SPRZĘTU OD %1 DO %2"
                << "OŚ - SEE 3"
                << "SPRAWOZDANIE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA, ODZYSKU I RECYKLINGU "
                   "ZUŻYTEGO SPRZĘTU OD 01-01-2024 DO 31-03-2024";
    }

    // The title with the period beside the addressee; with a symbol the
    // title runs down two rows beside the symbol over the addressee.
    void reportHeader()
    {
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        QFETCH(QString, printed);
        const QString markup = typed([&](PageContent &page) {
            EquipmentReport::reportHeader(page, title, symbol, QDate(2024, 1, 1), QDate(2024, 3, 31));
        });
        // table() looks at the first table only, so a stray second one would pass unnoticed
        // without this count.
        QCOMPARE(tables(markup).size(), 1);
        QCOMPARE(table(markup), header(printed, symbol));
    }

    // The party's fields under their labels, texts escaped, a null value empty.
    void producerDataSection()
    {
        // After the heading the arguments follow the order of the printed fields. The null is the
        // flat number, which must keep its label over an empty value instead of dropping the cell.
        const QString markup = typed([](PageContent &page) {
            EquipmentReport::producerDataSection(page, QStringLiteral("I. DANE WPROWADZAJĄCEGO SPRZĘT"), "E0001",
                                                 "Firma <Test> & Syn", "mazowieckie", "Warszawa", "00-001",
                                                 "Prosta", "12", QVariant(), "1234567890", "123456789");
        });
        QCOMPARE(tables(markup).size(), 1);
        // The qualification is needed: inside this class the plain name finds the test slot
        // party(), which hides the function of the namespace.
        QCOMPARE(table(markup),
                 ReportTest::party(QStringLiteral("I. DANE WPROWADZAJĄCEGO SPRZĘT"),
                       { "E0001", "Firma <Test> & Syn", "mazowieckie", "Warszawa", "00-001", "Prosta", "12",
                         QString(), "1234567890", "123456789" }));
        // Reading back turns entities into characters again, so only the raw markup can prove the
        // escaping. The angle brackets become entities, while a lone ampersand stays as it is.
        QVERIFY(markup.contains(QLatin1String("Firma &lt;Test&gt; & Syn")));
    }

    void preparerSection_data()
    {
        QTest::addColumn<QString>("heading");
        // Only the section number differs between the reports, because the preparer's section
        // comes after a varying number of others; the heading is therefore passed in whole.
        QTest::newRow("placed on the market") << "V. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
        QTest::newRow("producer's other reports") << "IV. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
        QTest::newRow("processor reports") << "III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
    }

    void preparerSection()
    {
        QFETCH(QString, heading);
        // The null is the fax number, expected as its label over nothing.
        const QString markup = typed([&heading](PageContent &page) {
            EquipmentReport::preparerSection(page, heading, "Jan", "Nowak", "22 111 22 33", QVariant(),
                                             "jan@firma.pl");
        });
        QCOMPARE(tables(markup).size(), 1);
        QCOMPARE(table(markup), person(heading, { "Jan", "Nowak", "22 111 22 33", QString(), "jan@firma.pl" }));
    }

    void rowPieces()
    {
        // The head writer leaves its table open, the row goes into it, and typedTable() closes it.
        // The 2 is the printed ordinal, and the house number may come as an integer.
        const QString places = typedTable(EquipmentReport::collectionPointsTableHead, [](PageContent &page) {
            EquipmentReport::collectionPointRow(page, 2, "Łódź <Bałuty>", "90-001", "Długa", 7, QVariant());
        });
        QCOMPARE(table(places),
                 Rows({ { "head", heading("Adresy miejsc, w których zbierany jest zużyty sprzęt", 6) },
                        { "2|4%", "Miejscowość\nŁódź <Bałuty>|26%", "Kod pocztowy\n90-001|25%",
                          "Ulica\nDługa|25%", "Nr domu\n7|10%", "Nr lokalu\n|10%" } }));
        QVERIFY(places.contains(QStringLiteral("Łódź &lt;Bałuty&gt;")));

        // A null value and an empty string must both give an empty cell. The last two cells stay
        // right-aligned even when empty.
        const QString row = typedRows([](PageContent &page) {
            EquipmentReport::twoTextTwoValueRow(page, "1 A<B", QVariant(), "40,000", QString());
        });
        QCOMPARE(table(row),
                 Rows({ { text("1 A<B"), text(QString()), number("40,000"), number(QString()) } }));
        QVERIFY(row.contains(QLatin1String("1 A&lt;B")));
    }

    void collectionPointsOfEveryUser()
    {
        // The two places belong to different users, and both must be listed. Emptying the table
        // first makes the row count predictable.
        QVERIFY(ModuleDatabase::run(
                { "DELETE FROM hardware_places",
                  "INSERT INTO hardware_places(id, city, street, code, localeNumberA, "
                  "localeNumberB, user_id) VALUES(5, 'Kraków', 'Wąska', '30-001', 3, NULL, 1), "
                  "(9, 'Gdańsk', 'Morska', '80-001', 10, 2, 2)" }));
        const Rows lines = table(typed(EquipmentReport::collectionPoints));
        // One heading row and the two places. The ordinals run 1, 2 and have nothing to do with
        // the ids 5 and 9.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1),
                 QStringList({ "1|4%", "Miejscowość\nKraków|26%", "Kod pocztowy\n30-001|25%",
                               "Ulica\nWąska|25%", "Nr domu\n3|10%", "Nr lokalu\n|10%" }));
        QCOMPARE(lines.at(2),
                 QStringList({ "2|4%", "Miejscowość\nGdańsk|26%", "Kod pocztowy\n80-001|25%",
                               "Ulica\nMorska|25%", "Nr domu\n10|10%", "Nr lokalu\n2|10%" }));

        // With no places left the table is still printed, as its head alone.
        QVERIFY(ModuleDatabase::run({ "DELETE FROM hardware_places" }));
        QCOMPARE(typed(EquipmentReport::collectionPoints), typedTable(EquipmentReport::collectionPointsTableHead));
    }

    void texts()
    {
        // Kind 2 hangs on two entries of group 201 that differ in both date and target, yet may be
        // listed once only. Kind 3 comes from the second entry, and kind 19 belongs to group 202
        // and must stay out.
        QVERIFY(ModuleDatabase::run(
                { "INSERT INTO electronics(id, date, electronicProduct_id, target) "
                  "VALUES(1, '2001-01-01', 201, 1), (2, '2024-01-01', 201, 0), "
                  "(3, '2024-01-01', 202, 0)",
                  "INSERT INTO electronics_products(electronic_id, electronicProduct_id) "
                  "VALUES(1, 2), (2, 2), (2, 3), (3, 19)" }));
        QCOMPARE(EquipmentReport::productText(203),
                 QStringLiteral("3A Sprzęt teleinformatyczny i telekomunikacyjny - "
                                "Scentralizowane przetwarzanie danych"));
        // An unknown id yields a single space, not an empty string, so a caller can't detect it
        // with isEmpty().
        QCOMPARE(EquipmentReport::productText(99999), QStringLiteral(" "));
        // Kinds of any date and target, each once, one a line.
        QStringList kinds = EquipmentReport::groupKinds(201).split(QLatin1Char('\n'));
        // Sorted because the order of the lines is not part of what is checked.
        kinds.sort();
        QCOMPARE(kinds, QStringList({ "2 Chłodziarki", "3 Zamrażarki" }));
        // A group without entries and a null group both give an empty text.
        QCOMPARE(EquipmentReport::groupKinds(203), QString());
        QCOMPARE(EquipmentReport::groupKinds(QVariant()), QString());
    }

    void party_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("person");

        // The row with the higher id is inserted first, so the expected "Późniejsza" can't be
        // explained by insertion order: id 4 wins over id 2.
        QTest::newRow("the later of two rows")
                << QStringList{ "DELETE FROM users",
                                "INSERT INTO users(id, baseName, personFirstName) "
                                "VALUES(4, 'Późniejsza', 'Ewa'), (2, 'Wcześniejsza', 'Adam')" }
                << "Późniejsza" << "Ewa";
        QTest::newRow("no row: labels over empty values")
                << QStringList{ "DELETE FROM users" } << QString() << QString();
    }

    void party()
    {
        QFETCH(QStringList, fixture);
        QFETCH(QString, company);
        QFETCH(QString, person);
        QVERIFY(ModuleDatabase::run(fixture));

        FrameOnly report;
        const QList<Rows> parts = tables(page(report, QDate(2024, 1, 1), QDate(2024, 1, 31)));
        QCOMPARE(parts.size(), 3);
        // Only the first two values are named; values.value() supplies an empty string for the
        // other eight, so they are checked as empty too.
        QCOMPARE(parts.at(1), ReportTest::party(QStringLiteral("I. NAGŁÓWEK"), { QString(), company }));
        // Qualified because the fetched variable person hides the function.
        QCOMPARE(parts.at(2), ReportTest::person(QStringLiteral("III. OSOBA"), { person }));
    }

    void period_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sections");

        // Today is fixed at 2026-05-13 in period(), so a missing start becomes 2026-01-01 and a
        // missing end 2026-05-13.
        QTest::newRow("no dates: the year up to today")
                << QDate() << QDate() << "TYTUŁ OD 01-01-2026 DO 13-05-2026"
                << "[2026-01-01 2026-05-13]";
        // Both dates are given here, and the exchange must show in the title as well as in the
        // dates handed to the sections.
        QTest::newRow("reversed dates are exchanged")
                << QDate(2024, 3, 31) << QDate(2024, 1, 1) << "TYTUŁ OD 01-01-2024 DO 31-03-2024"
                << "[2024-01-01 2024-03-31]";
        QTest::newRow("only the start: up to today")
                << QDate(2025, 7, 1) << QDate() << "TYTUŁ OD 01-07-2025 DO 13-05-2026"
                << "[2025-07-01 2026-05-13]";
        // The start is this year's first day even after an end in an earlier year.
        QTest::newRow("only an end in an earlier year")
                << QDate() << QDate(2024, 6, 30) << "TYTUŁ OD 01-01-2026 DO 30-06-2024"
                << "[2026-01-01 2024-06-30]";
    }

    void period()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, title);
        QFETCH(QString, sections);

        // Today must be fixed before the page is asked for, since missing dates are filled in from
        // it while the page is built.
        FixedToday today(QDate(2026, 5, 13));
        FrameOnly report;
        const QString html = page(report, from, to);
        // The same period is checked in two notations: day first in the title, year first in the
        // paragraph FrameOnly writes. In the last data row the filled-in start stays after the
        // given end; the two are not exchanged.
        QCOMPARE(tables(html).value(0), header(title));
        QVERIFY(html.contains(sections));
    }

    void missingKeysAreNoDates()
    {
        FixedToday today(QDate(2026, 5, 13));
        FrameOnly report;
        // Called directly because page() passes both keys every time, even with null dates; here
        // the keys themselves are absent.
        const Document::PageList pages = report.entries({}).toList();
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().second.contains(QLatin1String("[2026-01-01 2026-05-13]")));
    }

private:
    // A member, so that the database outlasts init() and is there while the test runs.
    QScopedPointer<ModuleDatabase> m_database;
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below.
VESTRANO_TEST_MAIN(tst_EquipmentReport)
#include "tst_equipmentreport.moc"
