/*
 * Writes single pieces of the annual summary's markup and checks them cell by cell, with no
 * printing involved. A test hands WrittenMarkup::of a function that fills a PageContent, gets the
 * markup back as a string, and lets MarkupCells::tables turn it into tables, rows and cells whose
 * texts, widths, spans, alignment and ticks are compared. Head and row functions leave the table
 * open, so the test adds endTable() itself; functions that write a whole table need no such call.
 * Captions and titles outside a table are looked for in the raw markup or through pageReading.
 */
#include "annualsummary/AboutUser.h"
#include "annualsummary/Incinerator.h"
#include "annualsummary/SummaryMarkup.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "testing/PageReading.h"

#include "MarkupCells.h"
#include "PageContent.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

namespace {

using Texts = QList<QStringList>;

} // namespace

// The markup pieces of the annual summary sections, read back into their
// cells.
class tst_AnnualSummaryPieces : public QObject
{
    Q_OBJECT

private slots:
    // Both head rows, the masses' captions too, head every sheet.
    void massDryMassTableHead()
    {
        // The head function opens the table and leaves it open for rows, so endTable() has to
        // follow before the markup can be read. Taking value(0) instead of at(0) yields an empty
        // table when none was written, and the size check below then fails cleanly before any at()
        // is reached.
        const MarkupCells::Table head = MarkupCells::tables(WrittenMarkup::of([](PageContent &page) {
                                            SummaryMarkup::massDryMassTableHead(page);
                                            page.endTable();
                                        }))
                                                .value(0);
        QCOMPARE(head.size(), 2);
        QCOMPARE(MarkupCells::texts(head.at(0)),
                 QStringList({text("Lp."), text("Kod odpadów"), text("Rodzaj odpadów"), text("Masa odpadów [Mg]")}));
        QCOMPARE(MarkupCells::texts(head.at(1)), QStringList({text("masa odpadów"), text("sucha masa odpadów")}));
        // Both lists run over the two head rows in one go: four cells of the first row, then two
        // of the second. The caption over both masses has width 0 because the columns below it
        // carry the widths: 7 + 13 + 50 + 15 + 15 = 100.
        const QList<int> widths{7, 13, 50, 0, 15, 15};
        const QList<int> rowSpans{2, 2, 2, 1, 1, 1};
        // Counts on across the rows and is not reset for the second one, so its first cell meets
        // entry 4. A cell added to the head needs an entry in both lists, or at() runs past their
        // end.
        int at = 0;
        for (const MarkupCells::Row &row : head) {
            QVERIFY(row.head);
            for (const MarkupCells::Cell &cell : row.cells) {
                QVERIFY(cell.shaded);
                QCOMPARE(cell.width, widths.at(at));
                // The increment belongs to the last use of the index in the loop body; moved to
                // the width check, it would compare the row span with the next cell's entry.
                QCOMPARE(cell.rowSpan, rowSpans.at(at++));
            }
        }
        // Cell 3 is the mass caption. It covers the two columns named in the second row, while the
        // three cells before it reach down through both rows, which is why the second row has just
        // two cells.
        QCOMPARE(head.at(0).cells.at(3).colSpan, 2);
    }

    // Number and code centred, the kind escaped, the masses right-aligned;
    // a null mass keeps its cell.
    void wasteMassRow()
    {
        // A row function writes neither the start nor the end of a table, so both are supplied
        // here. The kind holds markup characters and a %1: an unescaped "<a>" would be lost as a
        // tag, and a later QString::arg() would replace the marker.
        const MarkupCells::Row row = MarkupCells::tables(WrittenMarkup::of([](PageContent &page) {
                                         page.beginTable();
                                         SummaryMarkup::wasteMassRow(page, 3, text("01 01 01"),
                                                                     text("Odpady <a> & %1"), text("1,500"),
                                                                     QVariant());
                                         page.endTable();
                                     }))
                                             .value(0)
                                             .value(0);
        // The fifth, empty text stands for the null dry mass. Were its cell left out, the row
        // would read back as four texts and the columns would no longer match the head.
        QCOMPARE(MarkupCells::texts(row),
                 QStringList({text("3"), text("01 01 01"), text("Odpady <a> & %1"), text("1,500"), QString()}));
        // Cells are picked by the column constants of SummaryMarkup, so these checks also tie the
        // order in which the row is written to the order of the constants.
        QCOMPARE(row.cells.at(SummaryMarkup::Number).align, text("center"));
        QCOMPARE(row.cells.at(SummaryMarkup::Code).align, text("center"));
        QCOMPARE(row.cells.at(SummaryMarkup::Kind).align, QString());
        QCOMPARE(row.cells.at(SummaryMarkup::Mass).align, text("right"));
        QCOMPARE(row.cells.at(SummaryMarkup::DryMass).align, text("right"));
    }

    void holderAndPlaceTables()
    {
        // The object serves only the name, form groups and orientation at the end; the tables are
        // written through the class, without an instance.
        AboutUser section;
        const QString holder = WrittenMarkup::of([](PageContent &page) {
            AboutUser::holderTable(page, 2024, text("A<B>&C"), text("R1"), text("śląskie"), text("Gliwice"), text("32 1"),
                text("32 2"), text("44-100"), text("Długa"), text("12"), text("4"), text("631"),
                text("276"), text("38.11"));
        });
        // This caption is a paragraph in front of the table and so belongs to no cell. The raw
        // markup shows that it ends right where the table starts.
        QVERIFY(holder.contains(text(">\nTabela A. </p><table>")));
        const QList<MarkupCells::Table> holderTables = MarkupCells::tables(holder);
        QCOMPARE(holderTables.size(), 2);
        // Label and value share one cell and read back with a line break between them. The
        // holder's name comes back as "A<B>&C", which it can only do if it was escaped on the way
        // in.
        QCOMPARE(MarkupCells::texts(holderTables.at(0)),
                 Texts({{text("Dane o posiadaczu odpadów"), text("Rok sprawozdawczy 2024")},
                        {text("Posiadacz odpadów\nA<B>&C"), text("Nr rejestrowy\nR1")}}));
        QVERIFY(holderTables.at(0).at(0).cells.at(0).bold);
        QCOMPARE(MarkupCells::widths(holderTables.at(0).at(0)), QList<int>({70, 30}));
        const MarkupCells::Table &address = holderTables.at(1);
        // Five rows share four columns: one cell across 4, twice four single cells, two cells of 2
        // each, and again one across 4. The spans checked below make each row add up to four.
        QCOMPARE(MarkupCells::texts(address),
                 Texts({{text("Adres posiadacza odpadów")},
                        {text("Województwo\nśląskie"), text("Miejscowość\nGliwice"), text("Telefon służbowy\n32 1"),
                         text("Faks służbowy\n32 2")},
                        {text("Kod pocztowy\n44-100"), text("Ulica\nDługa"), text("Nr domu\n12"),
                         text("Nr lokalu\n4")},
                        {text("NIP\n631"), text("REGON\n276")},
                        {text("Rodzaj prowadzonej działalności według klasyfikacji PKD 38.11")}}));
        QCOMPARE(address.at(0).cells.at(0).colSpan, 4);
        QCOMPARE(address.at(0).cells.at(0).align, QStringLiteral("center"));
        QVERIFY(address.at(0).cells.at(0).bold);
        // Round brackets matter here: QList<int>(4, 25) is four entries of 25, whereas braces
        // would make a list of the two numbers 4 and 25.
        QCOMPARE(MarkupCells::widths(address.at(1)), QList<int>(4, 25));
        QCOMPARE(address.at(3).cells.at(0).colSpan, 2);
        QCOMPARE(address.at(3).cells.at(1).colSpan, 2);
        QCOMPARE(address.at(4).cells.at(0).colSpan, 4);

        // The third value, the locality, is null. Its cell must stay, with the label and an empty
        // line under it, or the row would have two cells for three columns.
        const QString place = WrittenMarkup::of([](PageContent &page) {
            AboutUser::placeTable(page, text("śląskie"), text("Gliwice"), QVariant(), text("Krótka"),
                                                 text("7"), text("2"));
        });
        // The break in front of the caption puts table B on a new page. Presence is checked first
        // because indexOf() gives -1 for a missing break, and -1 would pass as being "before" the
        // caption.
        QVERIFY(place.contains(text("<break/><p")));
        QVERIFY(place.indexOf(text("<break/><p")) < place.indexOf(text("Tabela B. Dane o miejscu prowadzenia "
                                                                      "działalności oraz o decyzjach</p><table>")));
        const MarkupCells::Table placeTable = MarkupCells::tables(place).value(0);
        QCOMPARE(MarkupCells::texts(placeTable),
                 Texts({{text("Miejsce prowadzenia działalności")},
                        {text("Województwo\nśląskie"), text("Gmina\nGliwice"), text("Miejscowość\n")},
                        {text("Ulica\nKrótka"), text("Nr domu\n7"), text("Nr lokalu\n2")}}));
        QCOMPARE(placeTable.at(0).cells.at(0).colSpan, 3);
        // Three equal columns cannot share 100 in whole numbers, so the first takes the remainder:
        // 34 + 33 + 33.
        QCOMPARE(MarkupCells::widths(placeTable.at(1)), QList<int>({34, 33, 33}));
        // The date appears just as it was passed in, so putting it into day-first form is up to
        // the caller. A null end date leaves the label with nothing after it, and the row remains.
        QCOMPARE(MarkupCells::texts(MarkupCells::tables(WrittenMarkup::of([](PageContent &page) {
                     AboutUser::activityDatesTable(page, text("2010-05-01"), QVariant());
                 })).value(0)),
                 Texts({{text("Data rozpoczęcia prowadzenia działalności: 2010-05-01")},
                        {text("Data zakończenia prowadzenia działalności (jeśli dotyczy): ")}}));
        // Compared to the letter: the name has two spaces after "Dział", while the title below
        // reads with one. The two strings are separate, so a change to one does not carry over to
        // the other.
        QCOMPARE(section.name(), text("Dział  1. Dane o posiadaczu odpadów"));
        const QString title = WrittenMarkup::of(&AboutUser::title);
        QCOMPARE(pageReading(title), QStringList{text("Dział 1. Dane o posiadaczu odpadów")});
        // pageReading gives the text alone, so the bold and centred look has to be found in the
        // raw markup. The attributes are matched as one string, which fixes their order and quotes
        // too.
        QVERIFY(title.contains(QStringLiteral(" bold='1' align='center'")));
        QCOMPARE(section.formGroups(), Document::FormGroups(WasteForm::AboutUser));
        QCOMPARE(section.orientation(), 0);
    }

    void preparerTableAndDecisionHead()
    {
        // One call writes two tables, the preparer's data and the strip for date and signatures;
        // the size check guards the at(1) further down. The null telephone keeps its label, as in
        // the address tables.
        const QList<MarkupCells::Table> preparer = MarkupCells::tables(
                WrittenMarkup::of([](PageContent &page) {
                    AboutUser::preparerTable(page, text("Jan"), text("Nowak"), QVariant(), text("1"), text("j@n.pl"));
                }));
        QCOMPARE(preparer.size(), 2);
        QCOMPARE(MarkupCells::texts(preparer.at(0)),
                 Texts({{text("Dane osoby sporządzającej zbiorcze zestawienie danych")},
                        {text("Imię\nJan"), text("Nazwisko\nNowak")},
                        {text("Telefon służbowy\n"), text("Faks służbowy\n1"), text("E-mail służbowy\nj@n.pl")}}));
        // The first name spans the two columns of telephone and fax, 25 + 25, so its right edge
        // falls where the e-mail cell of 50 begins.
        QCOMPARE(preparer.at(0).at(1).cells.at(0).colSpan, 2);
        QCOMPARE(MarkupCells::widths(preparer.at(0).at(2)), QList<int>({25, 25, 50}));
        // Room to sign under each caption.
        QCOMPARE(MarkupCells::texts(preparer.at(1)), Texts({{text("Data"), text("Podpis sporządzającego"),
                                                text("Podpis i pieczątka posiadacza odpadów")}}));
        QCOMPARE(preparer.at(1).at(0).cells.at(0).attributes.value(QStringLiteral("height")), QStringLiteral("90"));
        QCOMPARE(MarkupCells::widths(preparer.at(1).at(0)), QList<int>({34, 33, 33}));

        // Order counts: the head opens the table, rows go in after it, and endTable() closes it.
        // The decision row gets empty strings for everything but its kind and must still come out
        // with five cells.
        const MarkupCells::Table decisions = MarkupCells::tables(WrittenMarkup::of([](PageContent &page) {
                                                 AboutUser::decisionsTableHead(page);
                                                 AboutUser::decisionRow(page, text("Odzysk"), QString(), QString(),
                                                                        QString(), QString());
                                                 page.endTable();
                                             })).value(0);
        QCOMPARE(MarkupCells::texts(decisions),
                 Texts({{text("Decyzje")},
                        {text("Decyzja w zakresie gospodarki odpadami"), text("Znak decyzji"),
                         text("Data wydania decyzji"), text("Termin obowiązywania decyzji"),
                         text("Organ wydający decyzję")},
                        {text("Odzysk"), QString(), QString(), QString(), QString()}}));
        // Here the title row counts as head together with the column names, so both are repeated
        // on a following sheet. The decisions table of Incinerator differs: its title is not a
        // head row.
        QVERIFY(decisions.at(0).head);
        QVERIFY(decisions.at(1).head);
        QVERIFY(!decisions.at(2).head);
        // The decision's kind gets 40 and the four other columns 15 each: 40 + 4 * 15 = 100.
        QCOMPARE(MarkupCells::widths(decisions.at(1)), QList<int>({40, 15, 15, 15, 15}));
    }

    void incineratorIdentity()
    {
        Incinerator section;
        QCOMPARE(section.name(), text("Dział 10. Spalarnie i współspalarnie odpadów"));
        // Two groups are joined as flags here, unlike the single group of AboutUser. The
        // comparison is exact, so a further group would fail it as well as a missing one.
        QCOMPARE(section.formGroups(), WasteForm::Period | WasteForm::PreviousYearNote);
        QCOMPARE(section.orientation(), 0);
        // The printed title is longer than the section's name: it adds "Zbiorcze zestawienie
        // danych" and puts the nouns in another case, so neither can be built from the other.
        const QString title = WrittenMarkup::of(&Incinerator::title);
        QCOMPARE(pageReading(title),
                 QStringList{text("Dział 10. Zbiorcze zestawienie danych o spalarniach i współspalarniach odpadów")});
        QVERIFY(title.contains(QStringLiteral(" bold='1' align='center'")));
    }

    // The type's four boxes in a borderless table of their own, the share
    // beside them.
    void installationTypeTable_data()
    {
        // The column names and types have to agree with the QFETCH lines of the test function of
        // the same name, which Qt Test runs once for each row added here.
        QTest::addColumn<int>("sp");
        QTest::addColumn<int>("wsp");
        QTest::addColumn<QVariant>("share");
        QTest::addColumn<QString>("shareText");
        QTest::newRow("none ticked, no share") << 0 << 0 << QVariant() << QString();
        // A number is written with two decimals and a comma, so 12.5 is expected as "12,50".
        QTest::newRow("SP and WSP, a share") << 1 << 1 << QVariant(12.5) << text("12,50");
        // A share that is text is not formatted as a number and shows as it stands, but it still
        // has to be escaped for "<5>" to survive.
        QTest::newRow("markup in the share") << 0 << 1 << QVariant(text("<5>")) << text("<5>");
    }

    void installationTypeTable()
    {
        QFETCH(int, sp);
        QFETCH(int, wsp);
        QFETCH(QVariant, share);
        QFETCH(QString, shareText);
        // The two middle boxes are fixed at 0, so a tick that shows up there means the flags were
        // passed on in the wrong order. The heading holds "<1>" to show that it is escaped as
        // well.
        const QString markup = WrittenMarkup::of([=](PageContent &page) {
            Incinerator::installationTypeTable(page, text("Nagłówek <1>"), sp, 0, 0, wsp, share);
        });
        QVERIFY(markup.contains(text(">Nagłówek &lt;1&gt;</p><table>")));
        const MarkupCells::Table table = MarkupCells::tables(markup).value(0);
        // The first table read is the outer one. The nested table does not count as a row or cell
        // of its own: its labels and ticks are gathered into the second cell, in the order SP,
        // WSP-C, WSP-Z, WSP.
        QCOMPARE(table.size(), 1);
        const MarkupCells::Row &row = table.at(0);
        QCOMPARE(MarkupCells::widths(row), QList<int>({25, 25, 25, 25}));
        QCOMPARE(row.cells.at(0).text, text("Typ instalacji"));
        QCOMPARE(row.cells.at(2).text,
                 text("Współspalanie - % masy w ogólnej masie spalanego paliwa konwencjonalnego"));
        QCOMPARE(row.cells.at(3).text, shareText);
        QCOMPARE(row.cells.at(1).text, text("SP\nWSP-C\nWSP-Z\nWSP"));
        QCOMPARE(row.cells.at(1).checks, QList<bool>({sp == 1, false, false, wsp == 1}));
        // The boxes' own table, inside the second cell.
        const MarkupCells::Table boxes
                = MarkupCells::tables(markup.mid(markup.indexOf(QStringLiteral("<table"),
                                                                markup.indexOf(QStringLiteral("<table")) + 1)))
                          .value(0);
        // To reach the nested table, the markup was cut at the second "<table", found by searching
        // from one character past the first. The inner table is thus the first one the reader
        // meets.
        QCOMPARE(MarkupCells::texts(boxes),
                 QList<QStringList>({{text("SP"), text("WSP-C"), text("WSP-Z"), text("WSP")}}));
        QCOMPARE(boxes.at(0).cells.size(), 4);
        const QList<int> ticked{sp, 0, 0, wsp};
        // In the nested table each box has a cell to itself, so each list of ticks has one entry.
        // With sp = 1 and wsp = 1 the four cells read true, false, false, true.
        for (int box = 0; box < ticked.size(); ++box) {
            const MarkupCells::Cell &cell = boxes.at(0).cells.at(box);
            QCOMPARE(cell.checks, QList<bool>({ticked.at(box) == 1}));
            QCOMPARE(cell.width, 25);
            QVERIFY(cell.bold);
            QCOMPARE(cell.align, text("center"));
        }
    }

    void technicalDataTable_data()
    {
        QTest::addColumn<QVariant>("energy");
        QTest::addColumn<QVariant>("capacity");
        QTest::addColumn<int>("dedusting");
        QTest::addColumn<QString>("capacityText");
        QTest::addColumn<QString>("energyText");

        // With everything null the labels must still stand, "Nie" is ticked for the energy and
        // "nie" under each way of cleaning.
        QTest::newRow("all null") << QVariant() << QVariant() << 0 << QString() << QString();
        // An energy of 0 is a value and not a null: "Tak" is ticked and the amount reads "0,00".
        // Testing for zero in place of null would turn this row into "Nie".
        QTest::newRow("energy 0, capacity, dedusting")
                << QVariant(0.0) << QVariant(1500.0) << 1 << text("1500,00") << text("0,00");
        QTest::newRow("markup and a marker in the capacity")
                << QVariant(2.0) << QVariant(text("<b> %1")) << 0 << text("<b> %1") << text("2,00");
    }

    // The capacities under their labels, "Tak" or "Nie" for the energy
    // recovered, and a "tak"/"nie" pair under each way of cleaning.
    void technicalDataTable()
    {
        QFETCH(QVariant, energy);
        QFETCH(QVariant, capacity);
        QFETCH(int, dedusting);
        QFETCH(QString, capacityText);
        QFETCH(QString, energyText);
        // Both boxes depend on this one flag, so exactly one of them is ticked: null gives 0 and
        // 1, any value gives 1 and 0.
        const bool noEnergy = energy.isNull();
        const MarkupCells::Table table
                = MarkupCells::tables(WrittenMarkup::of([=](PageContent &page) {
                      // The nulls and zeros set here leave the permitted yearly amount, heavy
                      // metals, dioxins and "Inne" empty in every data row; only the capacity, the
                      // energy and the dedusting vary.
                      Incinerator::technicalDataTable(page, capacity, QVariant(), noEnergy ? 0 : 1, noEnergy ? 1 : 0,
                                                      energy, dedusting, 0, 0, QVariant());
                  }))
                          .value(0);
        // The expected ticks of a pair, with the "tak" box first and the "nie" box second.
        const QList<bool> tak{true, false};
        const QList<bool> nie{false, true};
        // Six rows: the title, two capacities, two for the energy, and the cleaning. The energy
        // needs two because its amount stands on a line below "Tak".
        QCOMPARE(table.size(), 6);
        const MarkupCells::Cell &title = table.at(0).cells.at(0);
        QCOMPARE(title.text, text("Dane techniczne instalacji"));
        QCOMPARE(title.colSpan, 5);
        QVERIFY(title.bold);
        QCOMPARE(title.align, text("center"));
        QCOMPARE(MarkupCells::texts(table.at(1)),
                 QStringList({text("Planowana moc przerobowa [Mg/rok]"), capacityText}));
        // The table is five columns wide, as the title's span shows; the value takes three and
        // leaves two for its label.
        QCOMPARE(table.at(1).cells.at(1).colSpan, 3);
        QCOMPARE(MarkupCells::texts(table.at(2)),
                 QStringList({text("Roczna ilość odpadów dopuszczona do przetworzenia, określona w decyzji [Mg]"),
                              QString()}));
        const MarkupCells::Row &recovery = table.at(3);
        QCOMPARE(MarkupCells::texts(recovery),
                 QStringList({text("Odzysk energii w roku sprawozdawczym (jeżeli TAK, podać ilość w [GJ/rok])"),
                              text("Tak"), text("Nie")}));
        // The question and the "Nie" cell reach down into the next row, so that row holds a single
        // cell, the amount, which comes to lie under "Tak".
        QCOMPARE(recovery.cells.at(0).rowSpan, 2);
        QCOMPARE(recovery.cells.at(1).checks, QList<bool>({!noEnergy}));
        QCOMPARE(recovery.cells.at(1).colSpan, 2);
        QCOMPARE(recovery.cells.at(2).checks, QList<bool>({noEnergy}));
        QCOMPARE(recovery.cells.at(2).rowSpan, 2);
        // A null energy leaves the bare label "Ilość: " with its space; 2.0 gives "Ilość: 2,00".
        QCOMPARE(MarkupCells::texts(table.at(4)), QStringList({text("Ilość: ") + energyText}));
        const MarkupCells::Row &cleaning = table.at(5);
        QCOMPARE(MarkupCells::widths(cleaning), QList<int>({20, 20, 20, 20, 20}));
        QCOMPARE(MarkupCells::texts(cleaning),
                 QStringList({text("Oczyszczanie gazów lub pyłów"), text("odpylanie\ntak\nnie"),
                              text("usuwanie metali ciężkich\ntak\nnie"), text("usuwanie dioksyn i furanów\ntak\nnie"),
                              text("Inne\n")}));
        // The first pair follows the dedusting flag. The other two are fixed at "nie", which shows
        // that one flag does not spill into its neighbours.
        QCOMPARE(cleaning.cells.at(1).checks, dedusting == 1 ? tak : nie);
        QCOMPARE(cleaning.cells.at(2).checks, nie);
        QCOMPARE(cleaning.cells.at(3).checks, nie);
    }

    void monitoringTable()
    {
        // The first flag belongs to the monitoring, the second to the ecological review. The year
        // is written even though the review is ticked "nie", and as plain digits, 2021, without
        // decimals.
        const MarkupCells::Table ticked
                = MarkupCells::tables(WrittenMarkup::of([](PageContent &page) {
                      Incinerator::monitoringTable(page, 1, 0, text("100% <ciągły> %1"), 2021);
                  })).value(0);
        QCOMPARE(MarkupCells::texts(ticked),
                 QList<QStringList>({{text("Monitoring gazów lub pyłów\ntak\nnie\nopis: 100% <ciągły> %1"),
                                      text("Przegląd ekologiczny\ntak\nnie\nrok: 2021")}}));
        QCOMPARE(MarkupCells::widths(ticked.at(0)), QList<int>({50, 50}));
        QCOMPARE(ticked.at(0).cells.at(0).checks, QList<bool>({true, false}));
        QCOMPARE(ticked.at(0).cells.at(1).checks, QList<bool>({false, true}));
        // With null description and year the labels "opis: " and "rok: " remain, and a flag of 0
        // ticks the second box of the pair instead of leaving both empty.
        const MarkupCells::Table none
                = MarkupCells::tables(WrittenMarkup::of([](PageContent &page) {
                      Incinerator::monitoringTable(page, 0, 0, QVariant(), QVariant());
                  })).value(0);
        QCOMPARE(MarkupCells::texts(none),
                 QList<QStringList>({{text("Monitoring gazów lub pyłów\ntak\nnie\nopis: "),
                                      text("Przegląd ekologiczny\ntak\nnie\nrok: ")}}));
        QCOMPARE(none.at(0).cells.at(0).checks, QList<bool>({false, true}));
    }

    // The waste table's head: its title over all columns, the treated and
    // the arising wastes over their halves, each half's columns by name.
    void wasteTableWithoutRows()
    {
        // The head alone, closed at once, must already be a complete table, as an installation
        // without wastes is shown with no rows beneath it.
        const QList<MarkupCells::Table> tables = MarkupCells::tables(WrittenMarkup::of([](PageContent &page) {
            Incinerator::wasteTableHead(page);
            page.endTable();
        }));
        QCOMPARE(tables.size(), 1);
        const MarkupCells::Table &table = tables.at(0);
        const QStringList kinds{text("kod odpadów"), text("rodzaj odpadów"), text("masa odpadów [Mg]")};
        const QStringList masses{text("masa odpadów"), text("sucha masa odpadów")};
        // Adding two string lists joins them, so the third row expects six captions and the fourth
        // four: the same names for the treated half and then for the arising half.
        QCOMPARE(MarkupCells::texts(table),
                 QList<QStringList>({{text("Dane o odpadach")},
                                     {text("Odpady poddawane termicznemu przekształceniu"),
                                      text("Odpady powstające w trakcie termicznego przekształcania")},
                                     kinds + kinds,
                                     masses + masses}));
        // QCOMPARE wants both sides of one type, hence the cast of the column constant to int.
        QCOMPARE(table.at(0).cells.at(0).colSpan, int(Incinerator::WasteColumnCount));
        QVERIFY(table.at(0).cells.at(0).bold);
        // The distance between the two code columns is the width of the treated half. Both
        // captions are held to it, so the halves must stay equally wide when a column is added.
        for (const MarkupCells::Cell &side : table.at(1).cells)
            QCOMPARE(side.colSpan, Incinerator::ArisingCode - Incinerator::TreatedCode);
        // The code and kind over both head rows, the mass caption over the
        // mass and the dry mass of its side.
        const QList<int> spans{2, 2, 1, 2, 2, 1};
        for (int at = 0; at < spans.size(); ++at)
            QCOMPARE(table.at(2).cells.at(at).rowSpan, spans.at(at));
        // The last column counts too, hence the + 1: with the dry mass right after the mass the
        // difference is 1 and the span 2.
        QCOMPARE(table.at(2).cells.at(2).colSpan, Incinerator::TreatedDryMass - Incinerator::TreatedMass + 1);
        // The column heads head every sheet the list runs over; the title
        // only the first.
        QCOMPARE(QList<bool>({table.at(0).head, table.at(1).head, table.at(2).head, table.at(3).head}),
                 QList<bool>({false, true, true, true}));

        const MarkupCells::Table decisions
                = MarkupCells::tables(WrittenMarkup::of([](PageContent &page) {
                      Incinerator::decisionsTableHead(page);
                      page.endTable();
                  })).value(0);
        QCOMPARE(MarkupCells::texts(decisions),
                 QList<QStringList>({{text("Decyzje")},
                                     {text("Decyzja"), text("Znak decyzji"), text("Data wydania decyzji"),
                                      text("Termin obowiązywania decyzji"), text("Organ wydający decyzję")}}));
        // The title must span every column of the table. Checking against the constant and not a
        // number keeps it in step when a column is added.
        QCOMPARE(decisions.at(0).cells.at(0).colSpan, int(Incinerator::DecisionColumnCount));
        QCOMPARE(MarkupCells::widths(decisions.at(1)), QList<int>({40, 15, 15, 15, 15}));
        // Only the column names are repeated on later sheets; the title "Decyzje" stands once,
        // above the first rows.
        QVERIFY(!decisions.at(0).head);
        QVERIFY(decisions.at(1).head);
    }
};

// A class with Q_OBJECT that is defined in a .cpp file needs its generated moc code included at
// the end, after the full class definition.
VESTRANO_TEST_MAIN(tst_AnnualSummaryPieces)
#include "tst_annualsummarypieces.moc"
