/*
 * Checks the static builders of AboutCreated one at a time: the texts, head rows, widths, spans,
 * alignment and ticks of their markup, and the list of composition lines. WrittenMarkup hands a
 * builder a page to write on, MarkupCells parses the result back, and the tests compare the parsed
 * cells, so they depend on what is printed and not on the exact tags. Builders come in three
 * shapes: a whole table, a head that leaves its table open, and bare rows. The helpers written,
 * writtenHead and writtenRows bring each shape to markup that rowsOf can read.
 */
#include "PeriodForm.h"
#include "reports/AboutCreated.h"
#include "testing/SludgeTest.h"

#include "MarkupCells.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

namespace {

using Cell = MarkupCells::Cell;
using Table = MarkupCells::Table;
using Texts = QList<QStringList>;

// The rows of a builder's markup: a table, a table left open, or rows alone.
Table rowsOf(const QString &markup)
{
    // Bare rows are wrapped in a table element because the parser is asked for tables. The first
    // table is taken; value(0) gives an empty Table when there is none, so a builder that writes
    // nothing fails on the comparison of texts.
    return MarkupCells::tables(markup.startsWith(QLatin1String("<table")) ? markup
                                                                          : QStringLiteral("<table>") + markup
                                                                                  + QStringLiteral("</table>"))
            .value(0);
}

// The markup of a builder's table; of a head's table, which the builder
// leaves open for its rows; of a builder's rows, in a table of their own.
QString written(const WrittenMarkup::Writer &write)
{
    return WrittenMarkup::of(write);
}

QString writtenHead(const WrittenMarkup::Writer &write)
{
    // The head builder returns with its table open, so it is closed here; otherwise the markup
    // would end in the middle of a table.
    return WrittenMarkup::of([&write](PageContent &page) {
        write(page);
        page.endTable();
    });
}

QString writtenRows(const WrittenMarkup::Writer &write)
{
    return WrittenMarkup::of(write, true);
}

// The first two cells of the title's first row, the same with and without values; titleTexts adds
// the third, which holds the year.
const QStringList TitleCaptions{QStringLiteral("Zbiorcze zestawienie danych o wytworzonych komunalnych osadach "
                                               "ściekowych"),
                                QStringLiteral("Nr karty")};

Texts titleTexts(const QString &year, const QString &name)
{
    // Caption and value are two paragraphs of one cell, joined by a newline in the parsed text. An
    // empty year or name therefore leaves the caption with a newline at its end.
    return {TitleCaptions + QStringList(QStringLiteral("Rok kalendarzowy\n") + year),
            {QStringLiteral("Nazwa oczyszczalni ścieków\n") + name}};
}

Texts preparerTexts(const QStringList &values)
{
    // Reading past the end of the list gives an empty string, so an empty list describes the blank
    // form, where each caption stands over an empty line.
    return {{QStringLiteral("Dane sporządzającego")},
            {QStringLiteral("Imię\n") + values.value(0), QStringLiteral("Nazwisko\n") + values.value(1)},
            {QStringLiteral("Telefon służbowy\n") + values.value(2), QStringLiteral("Faks służbowy\n") + values.value(3),
             QStringLiteral("E-mail służbowy\n") + values.value(4)},
            {QStringLiteral("Data"), QStringLiteral("Podpis sporządzającego"),
             QStringLiteral("Podpis i pieczątka posiadacza odpadów")}};
}

} // namespace

// Each test function, and each data row of one, runs between init() and cleanup(). The class has
// Q_OBJECT and is defined in a .cpp file, which is why the file ends by including its own .moc.
class tst_AboutCreated : public QObject
{
    Q_OBJECT

private slots:
    // A failure here keeps Qt Test from running the test function itself.
    void init() { QVERIFY(ModuleDatabase::renew(m_database)); }
    void cleanup()
    {
        // valuesIgnoreThePrecision sets other precisions. Putting 3 back here and not at the end
        // of that test works even when a failed QCOMPARE returns from it early.
        SludgeTest::setPrecision(3);
        m_database.reset();
    }

    void document_data()
    {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<Document::FormGroups>("editor");
        QTest::newRow("report") << false << Document::FormGroups(PeriodForm::Period);
        QTest::newRow("blank template") << true << Document::FormGroups();
    }

    void document()
    {
        QFETCH(bool, blank);
        QFETCH(Document::FormGroups, editor);
        AboutCreated document(blank);
        QCOMPARE(document.name(), QStringLiteral("Zbiorcze zestawienie o komunalnych osadach ściekowych"));
        QCOMPARE(document.formGroups(), editor);
        QCOMPARE(document.orientation(), 0);
    }

    // The markup is built while the rows are collected, which Qt Test does before it calls init()
    // for them. The count of head rows is taken from the top: 2 means that rows 0 and 1 are head
    // rows, 0 that the markup has none.
    void builders_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<int>("headRows");
        const QVariant null;

        QTest::newRow("title") << written([&](PageContent &page) {
            AboutCreated::summaryTitleTable(page, "Czajka", 2024);
        }) << titleTexts("2024", "Czajka")
                               << 0;
        QTest::newRow("title of the blank") << written([&](PageContent &page) {
            AboutCreated::summaryTitleTable(page, null, null);
        }) << titleTexts("", "")
                                            << 0;
        // In the markup < and & must be escaped. Parsed back they are plain characters again, so
        // the expected text holds the name as typed; unescaped, <Północ> would read as a tag.
        QTest::newRow("title escaped")
                << written([&](PageContent &page) {
                    AboutCreated::summaryTitleTable(page, QStringLiteral("Oczyszczalnia <Północ> & Syn"), 2023);
                })
                << titleTexts("2023", "Oczyszczalnia <Północ> & Syn") << 0;
        QTest::newRow("decisions head")
                << writtenHead([&](PageContent &page) { AboutCreated::decisionTableHead(page); })
                << Texts{{"Decyzje"},
                         {"Decyzja w zakresie gospodarki odpadami", "Znak decyzji", "Data wydania decyzji",
                          "Termin obowiązywania decyzji", "Organ wydający decyzję"}}
                << 2;
        QTest::newRow("composition head")
                << writtenHead([&](PageContent &page) { AboutCreated::compositionTableHead(page); })
                << Texts{{"Rodzaj obróbki komunalnych osadów ściekowych przeprowadzonej przez ich wytwórcę"},
                         {"Skład i właściwości komunalnych osadów ściekowych", "Oznaczona najniższa wartość",
                          "Oznaczona najwyższa wartość", "Średnia wartość ze wszystkich oznaczeń w ciągu roku"}}
                << 2;
        // Numbers get two decimals and a decimal comma: 6.5 is printed as 6,50.
        QTest::newRow("composition row") << writtenRows([&](PageContent &page) {
            AboutCreated::compositionRow(page, QStringLiteral("Odczyn pH"), 6.5, 7.0, 6.75);
        })
                                         << Texts{{"Odczyn pH", "6,50", "7,00", "6,75"}} << 0;
        // The average may be missing while the lowest and highest values are there: each value is
        // printed or left empty on its own. The per cent sign of the label must come through
        // unchanged.
        QTest::newRow("composition row with per cent")
                << writtenRows([&](PageContent &page) {
                    AboutCreated::compositionRow(page, QStringLiteral("Zawartość suchej masy [%]"), 1.0, 2.0, null);
                })
                << Texts{{"Zawartość suchej masy [%]", "1,00", "2,00", ""}} << 0;
        QTest::newRow("composition row of nulls")
                << writtenRows([&](PageContent &page) {
                    AboutCreated::compositionRow(page, QStringLiteral("Kadm [mg/kg s.m.]"), null, null, null);
                })
                << Texts{{"Kadm [mg/kg s.m.]", "", "", ""}} << 0;
        // The values go by column and not by label: the lowest of both lines, 1.5 and 0.25, then
        // the highest, 3.0 and 0.5, then the averages, 2.25 and 0.375. Each cell shows its two
        // numbers one over the other, and 0.375 is rounded to 0,38.
        QTest::newRow("pair row")
                << writtenRows([&](PageContent &page) { AboutCreated::compositionPairRow(page, QStringLiteral("Zawartość azotu ogólnego [% s.m.]"),
                                                    QStringLiteral("w tym: azotu amonowego [% s.m.]"),
                                                    1.5, 0.25, 3.0, 0.5, 2.25, 0.375); })
                << Texts{{"Zawartość azotu ogólnego [% s.m.]\nw tym: azotu amonowego [% s.m.]", "1,50\n0,25",
                          "3,00\n0,50", "2,25\n0,38"}}
                << 0;
        // Two nulls still give two paragraphs, hence the lone newline: the cell keeps both of its
        // lines, as the label cell beside it does.
        QTest::newRow("pair row of nulls")
                << writtenRows([&](PageContent &page) {
                    AboutCreated::compositionPairRow(page, "a", "b", null, null, null, null, null, null);
                })
                << Texts{{"a\nb", "\n", "\n", "\n"}} << 0;
        const QString salmonella = QStringLiteral("Bakterie z rodzaju Salmonella w 100 g osadów "
                                                  "przeznaczonych do badań");
        // The texts are the captions of the boxes and say nothing about the ticks; layout() checks
        // those.
        QTest::newRow("salmonella") << writtenRows([&](PageContent &page) {
            AboutCreated::salmonellaRow(page, true, false);
        })
                                    << Texts{{salmonella, "wyizolowano\nnie wyizolowano"}} << 0;
        QTest::newRow("sludge form") << writtenRows([&](PageContent &page) {
            AboutCreated::sludgeFormRow(page, 1, 1, 0);
        })
                                     << Texts{{"Postać komunalnych osadów ściekowych", "płynna\nziemista\nmazista"}}
                                     << 0;
        // Rounded to two decimals and without a separator of thousands.
        QTest::newRow("mass") << writtenRows([&](PageContent &page) {
            AboutCreated::massTotalRow(page, QStringLiteral("Masa [Mg]"), 1234.567);
        })
                              << Texts{{"Masa [Mg]", "1234,57"}} << 0;
        QTest::newRow("mass null") << writtenRows([&](PageContent &page) {
            AboutCreated::massTotalRow(page, QStringLiteral("Masa [Mg]"), null);
        })
                                   << Texts{{"Masa [Mg]", ""}} << 0;
        // The second row holds just the two units, since the mass cell spans two columns and the
        // other cells of the first row run down both rows.
        QTest::newRow("application head")
                << writtenHead([&](PageContent &page) { AboutCreated::applicationTableHead(page); })
                << Texts{{"Lp.", "Masa zastosowanych komunalnych osadów ściekowych",
                          "Podmiot władający nieruchomością gruntową", "Adres",
                          "Powierzchnia stosowania komunalnych osadów ściekowych [ha]", "Typ gleby",
                          "Cel stosowania komunalnych osadów ściekowych"},
                         {"[Mg]", "[Mg] s.m."}}
                << 2;
        QTest::newRow("preparer")
                << written([&](PageContent &page) {
                    AboutCreated::preparerTable(page, "Anna", "Kowalska <Nowak>", "22 100", "22 101", "a@b.pl");
                })
                << preparerTexts({"Anna", "Kowalska <Nowak>", "22 100", "22 101", "a@b.pl"}) << 0;
        QTest::newRow("preparer of the blank") << written([&](PageContent &page) {
            AboutCreated::preparerTable(page, null, null, null, null, null);
        })
                                               << preparerTexts({}) << 0;
    }

    void builders()
    {
        QFETCH(QString, built);
        QFETCH(Texts, texts);
        QFETCH(int, headRows);
        const Table table = rowsOf(built);
        QCOMPARE(MarkupCells::texts(table), texts);
        // Checks the flag both ways: a row with an index under headRows must be a head row, and a
        // later one must not be.
        for (int row = 0; row < table.size(); ++row)
            QCOMPARE(table.at(row).head, row < headRows);
    }

    // Covers what the texts in builders() cannot show. The widths of a table add up to 100; in the
    // application head they are split over its two rows.
    void layout()
    {
        const Table title = rowsOf(written([&](PageContent &page) {
            AboutCreated::summaryTitleTable(page, "Czajka", 2024);
        }));
        QCOMPARE(MarkupCells::widths(title.at(0)), QList<int>({70, 15, 15}));
        QVERIFY(title.at(0).cells.at(0).bold);
        QCOMPARE(title.at(0).cells.at(0).align, QStringLiteral("center"));
        QCOMPARE(title.at(0).cells.at(2).align, QStringLiteral("left"));
        // One cell across the three columns that the first row sets up.
        QCOMPARE(title.at(1).cells.at(0).colSpan, 3);

        const Table decisions = rowsOf(writtenHead([&](PageContent &page) { AboutCreated::decisionTableHead(page); }));
        QCOMPARE(decisions.at(0).cells.at(0).colSpan, int(AboutCreated::DecisionColumnCount));
        QCOMPARE(MarkupCells::widths(decisions.at(1)), QList<int>(AboutCreated::DecisionColumnCount, 20));

        const Table composition = rowsOf(writtenHead([&](PageContent &page) {
            AboutCreated::compositionTableHead(page);
        }));
        QCOMPARE(composition.at(0).cells.at(0).colSpan, int(AboutCreated::CompositionColumnCount));
        QCOMPARE(MarkupCells::widths(composition.at(1)), QList<int>(AboutCreated::CompositionColumnCount, 25));
        const MarkupCells::Row values = rowsOf(writtenRows([&](PageContent &page) {
            AboutCreated::compositionRow(page, "x", 1.0, 2.0, 3.0);
        })).value(0);
        QCOMPARE(values.cells.size(), int(AboutCreated::CompositionColumnCount));
        QCOMPARE(values.cells.at(AboutCreated::CompositionLabel).align, QString());
        // Runs over the enum from the lowest value to the average, so the value columns must stay
        // next to each other there.
        for (int column = AboutCreated::CompositionLowest; column <= AboutCreated::CompositionAverage; ++column)
            QCOMPARE(values.cells.at(column).align, QStringLiteral("right"));
        const MarkupCells::Row mass = rowsOf(writtenRows([&](PageContent &page) {
            AboutCreated::massTotalRow(page, "x", 1.0);
        })).value(0);
        // The single value takes the room of the three value columns, so the row still fills the
        // table.
        QCOMPARE(mass.cells.at(1).colSpan, int(AboutCreated::CompositionColumnCount) - 1);

        // The boxes span the values' columns; a value of the database ticks.
        const MarkupCells::Row salmonella = rowsOf(writtenRows([&](PageContent &page) {
            // SQLite hands integers over as qlonglong, so that type is tried here: 0 leaves a box
            // empty and 1 ticks it. A null, tried next, leaves it empty too.
            AboutCreated::salmonellaRow(page, qlonglong(0), qlonglong(1));
        })).value(0);
        QCOMPARE(salmonella.cells.at(1).colSpan, 3);
        QCOMPARE(salmonella.cells.at(1).checks, QList<bool>({false, true}));
        QCOMPARE(rowsOf(writtenRows([&](PageContent &page) {
            AboutCreated::salmonellaRow(page, QVariant(), QVariant());
        })).value(0).cells.at(1).checks,
                 QList<bool>({false, false}));
        // The boxes follow the order of the arguments, and more than one may be ticked at a time.
        QCOMPARE(rowsOf(writtenRows([&](PageContent &page) {
            AboutCreated::sludgeFormRow(page, 1, 1, 0);
        })).value(0).cells.at(1).checks,
                 QList<bool>({true, true, false}));
        QCOMPARE(rowsOf(writtenRows([&](PageContent &page) {
            AboutCreated::sludgeFormRow(page, 0, 0, 1);
        })).value(0).cells.at(1).checks,
                 QList<bool>({false, false, true}));

        const Table application = rowsOf(writtenHead([&](PageContent &page) {
            AboutCreated::applicationTableHead(page);
        }));
        // The mass cell has no width of its own, which reads as 0; the two unit cells under it
        // give 7 each. So 7 + 14 + 13 + 26 + 15 + 10 + 15 makes 100.
        QCOMPARE(MarkupCells::widths(application.at(0)), QList<int>({7, 0, 13, 26, 15, 10, 15}));
        QCOMPARE(application.at(0).cells.at(1).colSpan, 2);
        // Adds up the columns covered by the first row: six cells of one column and one of two
        // make 8, as many as a data row has. A cell of one column must run down both head rows, or
        // the units would slide under the wrong heading.
        int spanned = 0;
        for (const Cell &cell : application.at(0).cells) {
            spanned += cell.colSpan;
            QCOMPARE(cell.rowSpan, cell.colSpan == 1 ? 2 : 1);
        }
        QCOMPARE(spanned, int(AboutCreated::ApplicationColumnCount));
        QCOMPARE(MarkupCells::widths(application.at(1)), QList<int>({7, 7}));

        const Table preparer = rowsOf(written([&](PageContent &page) {
            AboutCreated::preparerTable(page, "Anna", "Kowalska", "1", "2", "3");
        }));
        QVERIFY(preparer.at(0).cells.at(0).shaded);
        QVERIFY(preparer.at(0).cells.at(0).bold);
        QCOMPARE(preparer.at(0).cells.at(0).colSpan, 3);
        // The row of phone, fax and e-mail sets the three columns; the first name takes one of
        // them and the surname the other two.
        QCOMPARE(preparer.at(1).cells.at(1).colSpan, 2);
        QCOMPARE(MarkupCells::widths(preparer.at(2)), QList<int>({34, 33, 33}));
    }

    void valuesIgnoreThePrecision_data()
    {
        QTest::addColumn<int>("precision");
        QTest::newRow("3") << 3;
        QTest::newRow("1") << 1;
    }

    // The precision setting must not reach these numbers: masses and composition values keep two
    // decimals under either setting, and the year has none.
    void valuesIgnoreThePrecision()
    {
        QFETCH(int, precision);
        SludgeTest::setPrecision(precision);
        QCOMPARE(MarkupCells::texts(rowsOf(writtenRows([&](PageContent &page) {
            AboutCreated::massTotalRow(page, "x", 1234.567);
        }))), Texts({{"x", "1234,57"}}));
        // The lowest value passed here is above the highest, and each is printed where it was
        // given: the builder neither sorts nor compares them.
        QCOMPARE(MarkupCells::texts(rowsOf(writtenRows([&](PageContent &page) {
            AboutCreated::compositionRow(page, "x", 7.0, 6.5, 12.5);
        }))),
                 Texts({{"x", "7,00", "6,50", "12,50"}}));
        QCOMPARE(rowsOf(written([&](PageContent &page) {
            AboutCreated::summaryTitleTable(page, "x", 2024);
        })).value(0).cells.value(2).text,
                 QStringLiteral("Rok kalendarzowy\n2024"));
    }

    // Pins the number, order, columns and kinds of the composition lines. The columns of one line
    // are joined by a slash for the comparison, so valueC/valueD is one line with two values.
    void compositionLines()
    {
        const QList<AboutCreated::CompositionLine> &lines = AboutCreated::compositionLines();
        QCOMPARE(lines.size(), 19);
        QStringList labels;
        QStringList columns;
        for (const AboutCreated::CompositionLine &line : lines) {
            labels.append(line.labels.join(QLatin1Char('/')));
            columns.append(line.columns.join(QLatin1Char('/')));
        }
        // The letters do not follow the order of the lines, so a column cannot be worked out from
        // its position, and a swap would print a value under another metal's name. The forms come
        // as C, A, B to match the boxes płynna, ziemista, mazista of sludgeFormRow.
        QCOMPARE(columns, (QStringList{ "valueI", "valueA", "valueB", "valueC/valueD", "valueE",
                                        "valueF", "valueG", "metalB", "metalD", "metalE", "metalA",
                                        "metalG", "metalF", "metalC", "valueH",
                                        "isolationA/isolationB", "formC/formA/formB", "weightA",
                                        "weightB" }));
        QCOMPARE(labels.at(0), QStringLiteral("Odczyn pH"));
        QCOMPARE(labels.at(2), QStringLiteral("Zawartość substancji organicznych [% s.m.]"));
        QCOMPARE(labels.at(3), QStringLiteral("Zawartość azotu ogólnego [% s.m.]/w tym: azotu amonowego "
                                              "[% s.m.]"));
        QCOMPARE(labels.at(9), QStringLiteral("Nikiel [mg/kg s.m.]"));
        QCOMPARE(labels.at(14),
                 QStringLiteral("Łączna liczba żywych jaj pasożytów [liczba/kg s. m. osadu]"));
        // The rows of Salmonella and of the sludge form write their captions themselves, so these
        // two lines bring no label.
        QVERIFY(labels.at(15).isEmpty() && labels.at(16).isEmpty());
        QCOMPARE(labels.at(18),
                 QStringLiteral("Sucha masa wytworzonych komunalnych osadów ściekowych [Mg]"));
        QCOMPARE(lines.at(3).kind, AboutCreated::CompositionLine::ValuePair);
        QCOMPARE(lines.at(15).kind, AboutCreated::CompositionLine::Salmonella);
        QCOMPARE(lines.at(16).kind, AboutCreated::CompositionLine::SludgeForm);
        QCOMPARE(lines.at(17).kind, AboutCreated::CompositionLine::MassTotal);
    }

private:
    // Filled by renew() in init() and destroyed in cleanup().
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_AboutCreated)
#include "tst_aboutcreated.moc"
