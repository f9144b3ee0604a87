/*
 * Runs DisableWaste on a small database and checks its pages from several sides. pages shortens a
 * page to one line of waste code, PCB content and rows by method; pageLayout rebuilds a whole page
 * from the pieces of the document and of MethodMarkup and compares the markup; holder and
 * wasteHolderHeading look at the heading table and the activity box. The database is opened anew
 * before a test, so holder may change or delete the holder's data.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "storagebalance/DisableWaste.h"
#include "storagebalance/MethodMarkup.h"

#include "testing/DatedFixture.h"
#include "testing/TreatmentStat.h"
#include "testing/WeightRows.h"

#include "CellForms.h"
#include "Paragraph.h"
#include "WrittenMarkup.h"
#include "TestMain.h"

namespace {

// The type size a typed page states on every paragraph.
constexpr int TypeSize = 8;

// An empty list of wastes stands for all of them. With null dates the pages here cover 01-01-2025
// to 31-03-2025, as pageLayout shows.
Document::PageList prepare(const QList<int> &wastes, const QDate &from, const QDate &to)
{
    return TreatmentStat::prepare<DisableWaste>(wastes, from, to);
}

} // namespace

class tst_DisableWaste : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A 100, 500 or 1000 in a sum means that a record got in which must stay out. Management
        // type 3 counts with a method or with none; type 7 counts with method 29 and not with 13,
        // and type 1 not at all. Record 5 is a template, and the 500 of record 6 lies one day
        // before 2025.
        QVERIFY(m_fixture.open(QDate(2025, 3, 31), TreatmentStat::holdersAndWastes(
                "5", "0, 0, 0, 0, 0", "1, NULL, 0, 1, 1", "D10", "Spalanie <lądowe>") + QStringList{
                text("INSERT INTO industrial_wastes (id, waste_id, pcb, template) VALUES "
                     "(1, 9001, NULL, NULL), (2, 9001, 0, 0), (3, 9001, 2.5, NULL), "
                     "(4, 9001, 3, NULL), (5, 9001, 3, 1), (6, 9001, 0, NULL), (7, 9002, NULL, 0), "
                     "(8, NULL, NULL, NULL)"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                     "industrialWasteManagementType_id, neutralizationMethod_id, date, weight) VALUES "
                     "(1, 3, 9901, '2025-01-01', 1), (2, 3, 9901, '2025-02-01', 2), "
                     "(3, 3, 9901, '2025-03-31', 4), (4, 3, 9901, '2025-02-01', 8), "
                     "(4, 3, 9901, '2025-02-02', 0.25), (4, 7, 29, '2025-02-01', 16), "
                     "(4, 7, 13, '2025-02-01', 100), (4, 3, NULL, '2025-02-01', 0.5), "
                     "(4, 1, 9901, '2025-02-01', 100), (5, 3, 9901, '2025-02-01', 1000), "
                     "(6, 3, 9901, '2024-12-31', 500), (7, 3, 9901, '2025-02-01', 32), "
                     "(8, 3, 9901, '2025-02-01', 64)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    // One page per waste and PCB content as stored, each summing only its
    // own records per method; pages numbered on, rows from 1 on each page.
    void pages_data()
    {
        QTest::addColumn<QList<int>>("wastes");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("pages");

        // A missing PCB content and a stored 0 make different pages: the first prints nothing, the
        // second 0,00%. On the 3,00% page D10 sums 8 + 0,25 = 8,250, D15 is the 16 of management
        // type 7, and the 0,5 without a method has a row with empty code and description. These
        // rows stand in the order of the method ids (none, 29, 9901), not of the codes.
        const QStringList waste9001{
                text("01 01 01, : 1|D10|Spalanie <lądowe>|1,000"),
                text("01 01 01, 0,00%: 1|D10|Spalanie <lądowe>|2,000"),
                text("01 01 01, 2,50%: 1|D10|Spalanie <lądowe>|4,000"),
                text("01 01 01, 3,00%: 1|||0,500; 2|D15|(D15)|16,000; 3|D10|Spalanie <lądowe>|8,250")};
        QTest::newRow("wastes 12 and 9001 chosen")
                << QList<int>({12, 9001}) << QDate() << QDate() << waste9001;
        // Dates in the wrong order give the same pages as in the right one. The record without a
        // waste gets a page with an empty code; it is absent from the case above because wastes
        // are chosen there.
        QTest::newRow("every waste, reversed dates")
                << QList<int>() << QDate(2025, 3, 31) << QDate(2025, 1, 1)
                << (QStringList({text(", : 1|D10|Spalanie <lądowe>|64,000")}) + waste9001
                    + QStringList({text("02 02 02, : 1|D10|Spalanie <lądowe>|32,000")}));
        // Both dates are 1 January, the day of record 1's mass of 1, so a period includes its
        // ends.
        QTest::newRow("the first day only")
                << QList<int>() << QDate(2025, 1, 1) << QDate(2025, 1, 1)
                << QStringList({text("01 01 01, : 1|D10|Spalanie <lądowe>|1,000")});
        // The period stops one day before the 500 of 31 December 2024.
        QTest::newRow("nothing neutralised") << QList<int>() << QDate(2024, 1, 1)
                                             << QDate(2024, 12, 30) << QStringList();
    }

    void pages()
    {
        QFETCH(QList<int>, wastes);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, pages);

        // The description of the reference method D15 as the database holds it.
        pages.replaceInStrings(QStringLiteral("(D15)"),
                               Document::neutralizationMethod(29)
                                       .value(QStringLiteral("description"))
                                       .toString());
        const Document::PageList result = prepare(wastes, from, to);
        QStringList summaries;
        // The titles must number the pages from 1 without gaps and end in the code printed on the
        // page. For "Dokument 1: 02 02 02", the text from two places after the colon is compared
        // with what stands between "Kod odpadu " and the next tag.
        for (int i = 0; i < result.size(); ++i) {
            QVERIFY(result.at(i).first.startsWith(QStringLiteral("Dokument %1: ").arg(i + 1)));
            QCOMPARE(result.at(i).first.mid(result.at(i).first.indexOf(QLatin1Char(':')) + 2),
                     result.at(i).second.section(QStringLiteral("Kod odpadu "), 1).section(
                             QLatin1Char('<'), 0, 0));
            summaries.append(treatmentPageSummary(result.at(i).second));
        }
        // The pages come in the order the database returns the pairs.
        summaries.sort();
        pages.sort();
        QCOMPARE(summaries, pages);
    }

    void pageLayout()
    {
        const Document::PageList result = prepare({9002}, QDate(), QDate());
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().first, QStringLiteral("Dokument 1: 02 02 02"));
        // The markup is compared whole, so the order of the pieces counts: title, heading table,
        // activity box, table by method. The flags 1, 0, 0, 1, 1 are the holder's 1, NULL, 0, 1, 1
        // from init, a NULL leaving its box unticked. wasteWeightRow gets the mass as text,
        // already with its three decimals.
        QCOMPARE(result.first().second, WrittenMarkup::of([](PageContent &page) {
                     page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                                    text("Ilość odpadów unieszkodliwionych we własnym zakresie"));
                     DisableWaste().wasteHolderHeading(page, text("Firma <Test> & Syn"),
                                                       text("ul. Leśna 12/5\n40-001 Katowice"), QStringLiteral("123"),
                                                       QStringLiteral("32 100"), QStringLiteral("02 02 02"),
                                                       QStringLiteral("Odpad B"), QVariant(), QDate(2025, 1, 1),
                                                       QDate(2025, 3, 31));
                     MethodMarkup::activityTicksTable(page, 1, 0, 0, 1, 1);
                     MethodMarkup::methodTableHead(page);
                     MethodMarkup::wasteWeightRow(page, 1, QStringLiteral("D10"), text("Spalanie <lądowe>"),
                                                  QStringLiteral("32,000"));
                     page.endTable();
                 }));
    }

    void holder_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QList<QStringList>>("holder");
        QTest::addColumn<QList<int>>("flags");
        // The fixture's address prints as 12/5; a flat stored as "/5" must print the same and not
        // double the slash.
        QTest::newRow("a flat stored with its slash")
                << QStringLiteral("UPDATE users SET baseLocaleNumberB='/5' WHERE id=3")
                << QList<QStringList>({{text("Posiadacz odpadów\nFirma <Test> & Syn|50%"),
                                        text("Adres\nul. Leśna 12/5\n40-001 Katowice|50%")},
                                       {text("REGON 123"), text("Telefon/fax 32 100")}})
                << QList<int>({1, 0, 0, 1, 1});
        // The page is still written without a holder: the labels stay, the address keeps its
        // separators and no box is ticked.
        QTest::newRow("no holder: bare labels")
                << QStringLiteral("DELETE FROM users")
                << QList<QStringList>({{text("Posiadacz odpadów\n|50%"), text("Adres\n \n |50%")},
                                       {text("REGON "), text("Telefon/fax ")}})
                << QList<int>({0, 0, 0, 0, 0});
    }

    void holder()
    {
        QFETCH(QString, statement);
        QFETCH(QList<QStringList>, holder);
        QFETCH(QList<int>, flags);
        QVERIFY(ModuleDatabase::run({statement}));
        const Document::PageList result = prepare({9002}, QDate(), QDate());
        QCOMPARE(result.size(), 1);
        const QString page = result.first().second;
        // The holder's rows end the heading table; the box of the holder's
        // kinds of activity follows it at once.
        const CellForms::Rows heading
                = CellForms::tables(page, CellForms::EveryAttribute | CellForms::HeadRows, TypeSize).value(0);
        QCOMPARE(heading.mid(heading.size() - 2), holder);
        const QString ticks = WrittenMarkup::of([&flags](PageContent &page) {
            MethodMarkup::activityTicksTable(page, flags[0], flags[1], flags[2], flags[3], flags[4]);
        });
        // The 8 is the length of the closing tag, so headingEnd is the first place after the
        // heading table. Anything but white space between it and the next table fails the
        // comparison below.
        const qsizetype headingEnd = page.indexOf(QLatin1String("</table>")) + 8;
        const qsizetype ticksAt = page.indexOf(QLatin1String("<table"), headingEnd);
        QCOMPARE(page.mid(headingEnd, ticksAt - headingEnd).trimmed(), QString());
        // The box is the second table of the page but the first of the markup written alone, hence
        // value(1) against value(0).
        QCOMPARE(CellForms::tables(page, CellForms::EveryAttribute, TypeSize).value(1),
                 CellForms::tables(ticks, CellForms::EveryAttribute, TypeSize).value(0));
    }

    void wasteHolderHeading_data()
    {
        QTest::addColumn<QVariant>("pcb");
        QTest::addColumn<QString>("cell");
        // A null variant leaves the label without a value, while 0 is printed like any other
        // content. The integer case shows that the two decimals do not depend on the variant
        // holding a double.
        QTest::newRow("none") << QVariant() << QString();
        QTest::newRow("0") << QVariant(0.0) << QStringLiteral("0,00%");
        QTest::newRow("2.5") << QVariant(2.5) << QStringLiteral("2,50%");
        QTest::newRow("an integer 3") << QVariant(qlonglong(3)) << QStringLiteral("3,00%");
    }

    void wasteHolderHeading()
    {
        QFETCH(QVariant, pcb);
        QFETCH(QString, cell);
        const QString heading = WrittenMarkup::of([&pcb](PageContent &page) {
            DisableWaste().wasteHolderHeading(page, text("A<B>"), text("ul. <X> 1\n00-001 Y"), QStringLiteral("R1"),
                                              QStringLiteral("T1"), text("01 <01>"), text("Kind <K>"), pcb,
                                              QDate(2024, 1, 1), QDate(2024, 12, 31));
        });
        const QList<MarkupCells::Table> tables = MarkupCells::tables(heading);
        QCOMPARE(tables.size(), 1);
        // The texts read back with their entities: a "<" left unescaped
        // would be read as a tag and lost.
        QCOMPARE(CellForms::rows(tables.first(), CellForms::EveryAttribute | CellForms::HeadRows, TypeSize),
                 QList<QStringList>({{text("Ilość odpadów unieszkodliwionych we własnym zakresie"),
                                      text("od 01-01-2024 do 31-12-2024")},
                                     {text("Kod odpadu 01 <01>|span 2")},
                                     {text("Rodzaj odpadu Kind <K>|span 2")},
                                     {text("Procentowa zawartość PCB w odpadzie ") + cell + text("|span 2")},
                                     {text("Posiadacz odpadów\nA<B>|50%"),
                                      text("Adres\nul. <X> 1\n00-001 Y|50%")},
                                     {text("REGON R1"), text("Telefon/fax T1")}}));
        // wasteHolderHeading ends its table itself, unlike methodTableHead, after which the caller
        // must do so.
        QVERIFY(heading.endsWith(QLatin1String("</table>")));
    }

    void identity()
    {
        DisableWaste document;
        QCOMPARE(document.name(), text("Odpady unieszkodliwione"));
        QCOMPARE(document.formGroups(), WasteForm::Wastes | WasteForm::Period);
        QCOMPARE(document.orientation(), 0);
    }

private:
    DatedFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_DisableWaste)
#include "tst_disablewaste.moc"
