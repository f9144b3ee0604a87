/*
 * Checks the recovery and the recycling confirmation side by side through their common base class.
 * The header, the heads and rows of both sections and the signature are written one by one and
 * read back as cells, while the blank form is taken whole from prepare. The two kinds share the
 * layout and differ in captions and in the number of mass columns, so many tests take the kind as
 * data or loop over both. The blank page is cut at its breaks into three copies, each checked for
 * the same parts.
 */
#include "archivedocuments/RecoveryConfirm.h"
#include "archivedocuments/RecyclingConfirm.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"

#include "ConfirmationRows.h"
#include "TableCell.h"
#include "CellForms.h"

#include "ModuleDatabase.h"
#include "PageContent.h"
#include "WrittenMarkup.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QScopedPointer>

namespace {

// The caller owns the returned document; the tests put it straight into a QScopedPointer. Any kind
// other than "recovery" gives the recycling form, so a mistyped kind in a data row goes unnoticed
// here.
ConfirmationDocument *made(const QString &kind, bool blank)
{
    if (kind == QLatin1String("recovery"))
        return new RecoveryConfirm(blank);
    return new RecyclingConfirm(blank);
}

// The order is that of the mass columns that follow the accepted mass in section 2. The recovery
// form uses all seven, the recycling form the first three, which end with the total for recycling.
const char *const MassHeads[] = {
        "recyklingu materiału",
        "pozostałych sposobów recyklingu",
        "łącznego recyklingu",
        "termicznego przekształcania odpadów we współspalarniach odpadów z odzyskiem energii",
        "termicznego przekształcania odpadów w spalarniach odpadów z odzyskiem energii",
        "innych sposobów odzysku",
        "łącznego odzysku lub termicznego przekształcania odpadów w spalarniach i współspalarniach odpadów z "
        "odzyskiem energii",
};

// The table of the markup that follows its heading.
MarkupCells::Table tableAfter(const QString &markup, const QString &heading)
{
    // The heading's paragraph, then the table at once.
    if (!markup.startsWith(QStringLiteral("<p")) || !markup.contains(QStringLiteral(">") + heading + QStringLiteral("</p><table")))
        return {};
    // The section heads leave their table open, so the closing tag is added before reading. A
    // wrong heading has already given an empty table above, which the callers see as a failed
    // check.
    return MarkupCells::tables(markup + QStringLiteral("</table>")).value(0);
}

} // namespace

// The pieces of both confirmations and their blank forms.
class tst_ConfirmationDocument : public ModuleTestCase
{
    Q_OBJECT

private slots:
    // The names tell the two documents apart; orientation and form groups are the same for both
    // and so are not part of the data.
    void frame_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("recovery") << "recovery" << text("Dokument potwierdzający odzysk");
        QTest::newRow("recycling") << "recycling" << text("Dokument potwierdzający recykling");
    }

    void frame()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        // The filled form asks for a period and nothing else, the blank one for nothing at all.
        // Name and orientation must not depend on the flag.
        for (const bool blank : {false, true}) {
            // A failed QCOMPARE returns from the test at once; the scoped pointer still frees the
            // document.
            QScopedPointer<ConfirmationDocument> document(made(kind, blank));
            QCOMPARE(document->name(), name);
            QCOMPARE(document->orientation(), 0);
            QCOMPARE(document->formGroups(),
                     blank ? Document::FormGroups() : Document::FormGroups(WasteForm::Period));
        }
    }

    // The start date decides whether the title gets a second line with the year. The data also
    // fixes the caption of the operator's cell, which differs by kind.
    void header_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("start");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("operatorCaption");
        const QString recovery = text("DOKUMENT POTWIERDZAJĄCY ODZYSK");
        const QString recycling = text("DOKUMENT POTWIERDZAJĄCY RECYKLING");
        // Without a date the title must end after its first line, with no line feed left over.
        QTest::newRow("recovery, no date") << "recovery" << QVariant() << recovery << text("Prowadzący odzysk");
        // An empty text is a valid variant but not a date, and must be treated like a missing one.
        QTest::newRow("recovery, empty text")
                << "recovery" << QVariant(QString()) << recovery << text("Prowadzący odzysk");
        // Just the year of the date is printed: 2014-01-01 gives "za 2014 rok" on the title's
        // second line.
        QTest::newRow("recovery, 2014") << "recovery" << QVariant(QDate(2014, 1, 1))
                                        << recovery + "\nza 2014 rok" << text("Prowadzący odzysk");
        QTest::newRow("recycling, no date")
                << "recycling" << QVariant() << recycling << text("Prowadzący recykling");
        QTest::newRow("recycling, 2014") << "recycling" << QVariant(QDate(2014, 1, 1))
                                         << recycling + "\nza 2014 rok" << text("Prowadzący recykling");
    }

    // One call writes the whole header from plain values, so captions, order and spans can be
    // checked without records.
    void header()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, start);
        QFETCH(QString, title);
        QFETCH(QString, operatorCaption);
        QScopedPointer<ConfirmationDocument> document(made(kind, false));
        // The two parts of the copy's label are joined by a line feed in the first cell: "A" and
        // "kopia" are expected as "A\nkopia".
        const QStringList copy{QStringLiteral("A"), QStringLiteral("kopia")};
        // The arguments run in the order of the printed form: number and permit, then name,
        // address, phone and tax number of the one handing over, then the same four for the
        // operator, and the start date last.
        const QString header = WrittenMarkup::of([&](PageContent &page) {
            document->confirmHeader(page, copy, "001/2014", "Decyzja", "A <B> & C", "ul. 1\n00-001 M", "tel", "nip",
                                    "Firma", "ul. 2\n00-002 N", "tel2", "nip2", start);
        });
        const QList<MarkupCells::Table> tables = MarkupCells::tables(header);
        // The title is part of the table and not a paragraph above it, so a single table must come
        // back. Its first body row has three cells of 50 + 25 + 25%; in the rows below, the right
        // cell spans two columns.
        QCOMPARE(tables.size(), 1);
        // The title heads every sheet, shaded and bold across the three columns.
        QCOMPARE(CellForms::rows(tables.at(0), CellForms::HeadRows),
                 CellForms::Rows({{"head", title + QStringLiteral("|shade bold span 3")},
                                  {QStringLiteral("A\nkopia|50%"), QStringLiteral("Nr dokumentu\n001/2014|25%"),
                                   QStringLiteral("Zezwolenie na odzysk\nDecyzja|25%")},
                                  {text("Przedsiębiorca (organizacja odzysku) przekazujący odpad\nA <B> & C"),
                                   operatorCaption + QStringLiteral("\nFirma|span 2")},
                                  {QStringLiteral("Adres\nul. 1\n00-001 M"), QStringLiteral("Adres\nul. 2\n00-002 N|span 2")},
                                  {QStringLiteral("Telefon/Fax\ntel"), QStringLiteral("Telefon/Fax\ntel2|span 2")},
                                  {QStringLiteral("NIP\nnip"), QStringLiteral("NIP\nnip2|span 2")}}));
        // The exact colour is compared with the constant that cells share.
        QCOMPARE(tables.at(0).value(0).cells.value(0).attributes.value(QStringLiteral("background-color")),
                 QLatin1String(TableCell::Shade));
        // The title across the three columns, in bold.
        QCOMPARE(tables.at(0).value(0).cells.value(0).attributes.value(QStringLiteral("colspan")), QStringLiteral("3"));
    }

    // The pieces are checked in the order they have on the page: section 1 head, section 2 head,
    // rows of both, signature. Neither document needs a database for this, as the rows are given
    // their values directly.
    void sections()
    {
        const RecoveryConfirm recovery(false);
        const RecyclingConfirm recycling(false);
        // Both forms share these six columns, whose widths add up to 7 + 13 + 43 + 7 + 20 + 10 =
        // 100%.
        const CellForms::Rows section1Columns{
                {"head", QStringLiteral("Lp|7% center"), QStringLiteral("Kod odpadu|13% center"),
                 QStringLiteral("Rodzaj odpadu|43%"), QStringLiteral("Jednostka|7%"),
                 text("Masa lub ilość przyjętych do odzysku odpadów opakowaniowych lub poużytkowych|20%"),
                 QStringLiteral("Proces odzysku|10%")}};
        // The pointer names the base class's function for both documents, yet each must write its
        // own heading, as checked after the loop.
        const QString recovery1 = openTable(recovery, &ConfirmationDocument::confirmSection1Head);
        const QString recycling1 = openTable(recycling, &ConfirmationDocument::confirmSection1Head);
        for (const QString &head : {recovery1, recycling1}) {
            const MarkupCells::Table table = MarkupCells::tables(head + QStringLiteral("</table>")).value(0);
            QCOMPARE(CellForms::rows(table, CellForms::HeadRows), section1Columns);
            QCOMPARE(table.value(0).cells.size(), int(ConfirmationDocument::Section1ColumnCount));
        }
        // tableAfter gives an empty table unless the heading matches in full, so this checks the
        // wording. The two headings differ in the last word and also in "lub" against "i".
        QVERIFY(!tableAfter(recovery1, text("Dział 1. Rodzaj oraz masa lub ilość odpadów opakowaniowych lub "
                                            "poużytkowych przyjętych do odzysku")).isEmpty());
        QVERIFY(!tableAfter(recycling1, text("Dział 1. Rodzaj oraz masa lub ilość odpadów opakowaniowych i "
                                             "poużytkowych przyjętych do recyklingu")).isEmpty());

        // Section 2: the mass columns under the caption of the form's result.
        const auto section2Forms = [](const char *result, int firstWidth, int masses) {
            // The last head row holds just the mass columns, since the first two cells of the top
            // row span three rows. Each mass column takes 11%, and the packaging column gets what
            // is left.
            QStringList heads{QStringLiteral("head")};
            for (int column = 0; column < masses; ++column)
                heads.append(text(MassHeads[column]) + QStringLiteral("|11%"));
            // The unit and the result caption each stretch over all the mass columns, so the span
            // follows from their number.
            const QString across = QStringLiteral("|span %1").arg(masses);
            return CellForms::Rows({{"head", text("Rodzaj opakowania, z którego powstał odpad|rows 3 ")
                                                     + QString::number(firstWidth) + QLatin1Char('%'),
                                     text("Przyjęte do odzysku odpady|rows 3 11%"), QStringLiteral("kg") + across},
                                    {"head", text(result) + across},
                                    heads});
        };
        const MarkupCells::Table recovery2
                = tableAfter(openTable(recovery, &ConfirmationDocument::confirmSection2Head),
                             text("Dział 2. Rodzaj oraz masa odpadów opakowaniowych poddanych odzyskowi, w tym "
                                  "termicznemu przekształceniu w spalarniach i współspalarniach odpadów z "
                                  "odzyskiem energii"));
        // Seven masses leave 12% for the packaging: 12 + 11 + 7 x 11 = 100.
        QCOMPARE(CellForms::rows(recovery2, CellForms::HeadRows),
                 section2Forms("Odpady poddane odzyskowi, w tym termicznemu przekształceniu z odzyskiem energii, w "
                               "wyniku",
                               12, 7));
        const MarkupCells::Table recycling2 = tableAfter(
                openTable(recycling, &ConfirmationDocument::confirmSection2Head), text("Dział 2. Rodzaj oraz masa odpadów opakowaniowych poddanych "
                                                      "recyklingowi"));
        // Three masses leave much more room for the packaging: 56 + 11 + 3 x 11 = 100.
        QCOMPARE(CellForms::rows(recycling2, CellForms::HeadRows),
                 section2Forms("Odpady poddane recyklingowi w wyniku", 56, 3));

        // Both forms fill section 1 alike; the recycling row of section 2 shows five of its nine values.
        const auto rowOf = [](const WrittenMarkup::Writer &row) {
            return MarkupCells::tables(WrittenMarkup::of(row, true)).value(0);
        };
        // The casts give both pointers one type; without them the type of the braced list could
        // not be deduced from two different classes.
        for (const ConfirmationDocument *document : {static_cast<const ConfirmationDocument *>(&recovery),
                                                     static_cast<const ConfirmationDocument *>(&recycling)}) {
            // The code contains angle brackets to show that it comes back as text. The amount
            // 1234.5 must print as "1234,50", with two decimals and no separator for thousands.
            const MarkupCells::Table row = rowOf([&](PageContent &page) {
                document->confirmSection1Row(page, 3, "15 01 <01>", "Opakowania", "kg", 1234.5, "R5");
            });
            QCOMPARE(CellForms::rows(row), CellForms::Rows({{"3|center", "15 01 <01>|center", "Opakowania", "kg|center",
                                                             "1234,50|right", "R5|center"}}));
        }
        // A row without values keeps its six cells and their alignment, so blank lines have the
        // same shape as filled ones. The null amount must stay empty and not become "0,00".
        const MarkupCells::Table empty
                = rowOf([&](PageContent &page) {
                      recovery.confirmSection1Row(page, QVariant(), QString(), QString(), QString(), QVariant(),
                                                  QString());
                  });
        QCOMPARE(CellForms::rows(empty), CellForms::Rows({{"|center", "|center", "", "|center", "|right", "|center"}}));
        QCOMPARE(empty.value(0).cells.size(), int(ConfirmationDocument::Section1ColumnCount));

        // Eight different values, the accepted mass and seven results, so that a swapped or
        // dropped column shows at once.
        const QStringList masses{"1,00", "2,00", "3,00", "4,00", "5,00", "6,00", "7,00", "8,00"};
        const MarkupCells::Table row2 = rowOf([&](PageContent &page) {
            recovery.confirmSection2Row(page, "Folia <PE>", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0);
        });
        QCOMPARE(MarkupCells::texts(row2), QList<QStringList>({QStringList({"Folia <PE>"}) + masses}));
        QCOMPARE(row2.value(0).cells.size(), int(ConfirmationDocument::Section2ColumnCount));
        // The packaging is text and has no alignment of its own; every column from Accepted on is
        // a mass and stands on the right.
        QCOMPARE(row2.value(0).cells.value(ConfirmationDocument::Packaging).align, QString());
        for (int column = ConfirmationDocument::Accepted; column < ConfirmationDocument::Section2ColumnCount; ++column)
            QCOMPARE(row2.value(0).cells.value(column).align, QStringLiteral("right"));
        // The recycling form gets the same eight masses but prints the first four, "1,00" to
        // "4,00". With the packaging that makes five cells, because TotalRecycling is 4, the index
        // of the last column shown.
        QCOMPARE(MarkupCells::texts(rowOf([&](PageContent &page) {
                     recycling.confirmSection2Row(page, "Folia <PE>", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0);
                 })),
                 QList<QStringList>({QStringList({"Folia <PE>"})
                                     + masses.mid(0, ConfirmationDocument::TotalRecycling)}));

        // The signature: three centred paragraphs, the sentence spaced above and below.
        const QRegularExpression paragraph(QStringLiteral("<p ([^>]*)>([^<]*)</p>"));
        const QString sentence = text("Potwierdzam przyjęcie odpadu, zobowiązując się jednocześnie do jego %1.");
        // The first pair spells out its types, so the second can be given in plain braces and
        // still convert to the base class pointer.
        for (const auto &[document, purpose] : {std::pair<const ConfirmationDocument *, const char *>{&recovery, "odzysku"},
                                                {&recycling, "recyklingu"}}) {
            QStringList texts;
            QStringList looks;
            for (const QRegularExpressionMatch &match : paragraph.globalMatch(signatureOf(*document))) {
                looks.append(match.captured(1));
                texts.append(match.captured(2));
            }
            // Comparing the whole list also fixes the number of paragraphs: the sentence with its
            // purpose, a line of 35 dots to sign on, and the caption below it.
            QCOMPARE(texts, QStringList({sentence.arg(QLatin1String(purpose)), QString(35, QLatin1Char('.')),
                                         text("(data, pieczęć i podpis)")}));
            for (const QString &look : std::as_const(looks))
                QVERIFY(look.contains(QStringLiteral("align='center'")));
            // The spacing is looked for in the first paragraph, the sentence, which needs the
            // distance from the table above and from the dotted line below.
            QVERIFY(looks.value(0).contains(QStringLiteral("spacing-top='40' spacing-bottom='50'")));
        }
    }

    // Copy A is meant for the one handing over the waste, and its label is the one that names the
    // kind; copy C reads the same on both forms.
    void blank_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("copyA");
        QTest::newRow("recovery") << "recovery"
                                  << text("A\nprzeznaczony dla przekazującego odpad do odzysku");
        QTest::newRow("recycling") << "recycling"
                                   << text("A\nprzeznaczony dla przekazującego odpad do recyklingu");
    }

    // Checks the whole blank page, where the pieces tested above must come together in three
    // copies.
    void blank()
    {
        QFETCH(QString, kind);
        QFETCH(QString, copyA);
        QScopedPointer<ConfirmationDocument> document(made(kind, true));
        // A full year of dates, which a blank form must ignore.
        const Document::Values full = {{QStringLiteral("dateFrom"), QDate(2014, 1, 1)},
                                       {QStringLiteral("dateTo"), QDate(2014, 12, 31)}};
        const Document::PageList pages = document->prepare({});
        // Both calls go to the same document, so this also shows that a second prepare repeats the
        // first.
        QCOMPARE(document->prepare(full), pages);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        const QString page = pages.first().second;

        // Two breaks separate three copies, A, B and C, within one page entry.
        QCOMPARE(page.count(QStringLiteral("<break/>")), 2);
        // Row 0 is the title, so the copy's label stands in row 1, column 0.
        QCOMPARE(headerCell(page, 1, 0), copyA);
        // The pieces are counted from zero, so section 1 is the text between the two breaks, that
        // is copy B.
        QVERIFY(headerCell(page.section(QStringLiteral("<break/>"), 1, 1), 1, 0).startsWith(QStringLiteral("B\n")));
        QCOMPARE(headerCell(page.section(QStringLiteral("<break/>"), 2, 2), 1, 0),
                 text("C\nprzeznaczony dla Wojewódzkiego Inspektora Ochrony Środowiska"));
        // A title with a year would end in " rok" before its closing tag, so its absence shows
        // that the dates were not used.
        QVERIFY(!page.contains(QStringLiteral(" rok</p>")));
        // The caption and its line feed stay while the number after them is empty, leaving room to
        // write it in.
        QCOMPARE(MarkupCells::tables(page).value(0).value(1).cells.value(1).text, QStringLiteral("Nr dokumentu\n"));

        const QStringList copies = page.split(QStringLiteral("<break/>"));
        QCOMPARE(copies.size(), 3);
        // The copies differ in their labels; sections and signature must be complete in each one.
        for (const QString &copy : copies) {
            QVERIFY(copy.endsWith(signatureOf(*document)));
            // A row of n empty cells reads as n - 1 bars: the six columns of section 1 give
            // "|||||", three times over.
            QCOMPARE(confirmationRows(copy, text("Dział 1.")), QStringList(3, QString(ConfirmationDocument::Section1ColumnCount - 1, QLatin1Char('|'))));
            // Section 2 has seven blank rows: eight bars for the nine cells of the recovery form,
            // four bars for the five cells of the recycling form.
            QCOMPARE(confirmationRows(copy, text("Dział 2.")),
                     QStringList(7, kind == QLatin1String("recovery")
                                            ? QString(ConfirmationDocument::Section2ColumnCount - 1, QLatin1Char('|'))
                                            : QString(ConfirmationDocument::TotalRecycling, QLatin1Char('|'))));
        }
        // A blank form must leave no temporary tables of this name behind. In LIKE an underscore
        // matches any character, so both are escaped; the backslashes are doubled for C++, and
        // SQLite sees one.
        QCOMPARE(ModuleDatabase::scalar(QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE name LIKE "
                                                       "'t\\_\\_rec%' ESCAPE '\\'"))
                         .toInt(),
                 0);
    }
};

// The class sits in a source file, so its moc output is included below it, where the class is
// complete.
VESTRANO_TEST_MAIN(tst_ConfirmationDocument)
#include "tst_confirmationdocument.moc"
