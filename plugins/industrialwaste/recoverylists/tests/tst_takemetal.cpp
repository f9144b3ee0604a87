/*
 * Checks the metal acceptance forms against a small dated database. Each test function starts with
 * the same rows, lets TakeMetal select acceptances and write pages, then reads the markup back as
 * tables, so the checks fall on cell texts and forms rather than on raw markup. Selection is
 * judged by a short summary of each form. Layout is judged on two chosen pages: one with all its
 * values and one without a party handing over. The signature table is also written on its own and
 * must match the end of a full form.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "recoverylists/TakeMetal.h"

#include "testing/DatedFixture.h"
#include "testing/PlainRows.h"

#include "CellForms.h"
#include "TwoColumnRows.h"
#include "MarkupCells.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "TestMain.h"

namespace {

using Rows = CellForms::Rows;

using TwoColumnRows::labelRow;
using TwoColumnRows::sectionRow;

// A form as "form number|person|mass".
QString formSummary(const QString &page)
{
    // QList::value gives an empty table, row or cell where the page has fewer, so a malformed page
    // yields a wrong summary instead of an out-of-range access.
    const MarkupCells::Table form = MarkupCells::tables(page).value(0);
    const auto value = [&form](const QString &label) {
        for (const MarkupCells::Row &row : form) {
            if (row.cells.size() == 2 && row.cells.first().text == label)
                return row.cells.last().text;
        }
        // Keeps a missing label apart from an empty value: an acceptance without person and mass
        // must read "||", which it would also do if the rows were absent and this returned an
        // empty string.
        return QStringLiteral("(no row)");
    };
    // The cell holds the caption and the number on two lines, "Nr formularza\nM-7", of which "M-7"
    // is kept. Without a line break indexOf gives -1 and mid(0) keeps the whole text.
    const QString number = form.value(0).cells.value(1).text;
    return number.mid(number.indexOf(QLatin1Char('\n')) + 1) + QLatin1Char('|') + value(text("Imię i nazwisko"))
            + QLatin1Char('|') + value(QStringLiteral("Masa odpadów (Mg):"));
}

} // namespace

// The expected values rest on the rows and the day set in init(), so a change there has to be
// followed through the data rows and form().
class tst_TakeMetal : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so no case depends on what
    // another one left behind.
    void init()
    {
        // Acceptances 1, 2 and 3 are the ones that get a form. The others each fail one condition:
        // 4 is a template, 5 has operation type 2 instead of 8, and 6 is dated the day before the
        // year begins. Template NULL and template 0 both count as no template, as rows 1 and 2
        // show.
        QVERIFY(m_fixture.open(QDate(2025, 3, 15), {
                text("INSERT INTO users (id, baseName, baseStreet, baseLocaleNumberA, "
                     "baseLocaleNumberB, baseCode, baseCity) VALUES "
                     "(4004, 'Odbiorca <U>', 'ul. Leśna', '12', '4', '40-001', 'Katowice')"),
                text("INSERT INTO owners (id, name, person, street, postalCode, city, "
                     "identityCardNumber, personalNumber, companyName, companyAddress) VALUES "
                     "(801, 'Nowak', 'Jan Nowak', 'Polna 1', '00-001', 'Gliwice', 'ABC', '900', "
                     "'Firma <Test> & Syn', 'Ruda 1'), "
                     "(802, 'Strona A', 'Anna', NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                     "(803, 'Trzeci', 'Piotr', NULL, NULL, NULL, NULL, NULL, NULL, NULL)"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '17 04 05', 'Żelazo <i> stal'), "
                     "(9002, '17 04 01', 'Miedź')"),
                text("INSERT INTO industrial_wastes (id, waste_id, ownerA_id, ownerB_id, user_id, "
                     "industrialWasteOperationType_id, originDate, otherSource, originWeight, "
                     "numberB, template) VALUES "
                     "(1, 9001, 802, 801, 4004, 8, '2025-01-01', 'Rozbiórka <1>', 1.5, 'M-7', NULL), "
                     "(2, 9001, NULL, NULL, 4004, 8, '2025-03-15', NULL, NULL, NULL, 0), "
                     "(3, 9002, 803, 803, 4004, 8, '2025-02-01', NULL, 2, 'M-8', NULL), "
                     "(4, 9001, 801, 801, 4004, 8, '2025-02-01', NULL, 2, 'T', 1), "
                     "(5, 9001, 801, 801, 4004, 2, '2025-02-01', NULL, 2, 'X', NULL), "
                     "(6, 9001, 801, 801, 4004, 8, '2024-12-31', NULL, 2, 'Y', NULL)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    // Column names here must match the QFETCH names in forms(), and the types must agree too.
    void forms_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QStringList>("forms");

        // The fixture's day is 15 March 2025, so the period runs from 1 January to that day, both
        // included. Acceptance 2 has no number, person or mass and gives "||".
        QTest::newRow("no lists, no dates: the year to date")
                << QVariantMap()
                << QStringList({text("M-7|Jan Nowak|1,500"), text("||"), text("M-8|Piotr|2,000")});
        // Acceptance 1 has 802 as ownerA and 801 as ownerB. The filter finds it by 802, while the
        // form still prints the person of 801, Jan Nowak.
        QTest::newRow("an owner list with the other party only")
                << QVariantMap{{"owners", QVariant::fromValue(QList<int>({802}))}}
                << QStringList({text("M-7|Jan Nowak|1,500")});
        // Waste 12 is on no acceptance of the fixture and adds nothing; an unmatched id must not
        // empty the result.
        QTest::newRow("a waste list")
                << QVariantMap{{"wastes", QVariant::fromValue(QList<int>({9002, 12}))}}
                << QStringList({text("M-8|Piotr|2,000")});
        QTest::newRow("the first day only")
                << QVariantMap{{"dateFrom", QDate(2025, 1, 1)}, {"dateTo", QDate(2025, 1, 1)}}
                << QStringList({text("M-7|Jan Nowak|1,500")});
        // Swapped, the dates run from 1 February to 15 March. Acceptance 3 lies on the first day
        // and 2 on the last, so both ends count; acceptance 1 of 1 January drops out.
        QTest::newRow("reversed dates, the last day in")
                << QVariantMap{{"dateFrom", QDate(2025, 3, 15)}, {"dateTo", QDate(2025, 2, 1)}}
                << QStringList({text("||"), text("M-8|Piotr|2,000")});
        QTest::newRow("no acceptance")
                << QVariantMap{{"dateFrom", QDate(2024, 1, 1)}, {"dateTo", QDate(2024, 6, 1)}}
                << QStringList();
    }

    void forms()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QStringList, forms);
        Document::Values parameters;
        // The data column holds a QVariantMap, a type QFETCH can carry, and its entries are copied
        // one by one into the document's own values.
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            parameters.insert(value.key(), value.value());
        const Document::PageList pages = TakeMetal().prepare(parameters);
        QStringList shown;
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(pages.at(i).first, QStringLiteral("Dokument %1").arg(i + 1));
            shown.append(formSummary(pages.at(i).second));
        }
        // The forms come in the order the database returns the rows.
        shown.sort();
        // Sorted like the shown ones, so the lists compare as sets with repeats. The page titles
        // were checked before sorting, as their numbers follow the page order.
        forms.sort();
        QCOMPARE(shown, forms);
    }

    // With no values given the period is the year to date, which yields the three forms counted
    // below.
    void form()
    {
        const Document::PageList pages = TakeMetal().prepare({});
        QCOMPARE(pages.size(), 3);
        QString accepted;
        QString withoutParty;
        for (const Document::Page &page : pages) {
            if (CellTexts::lines(page.second).contains(QStringLiteral("M-7")))
                accepted = page.second;
            // The caption followed by an empty line marks the form without a number, which is
            // acceptance 2, the one with no owners.
            if (CellTexts::hasLines(page.second, {QStringLiteral("Nr formularza"), QString()}))
                withoutParty = page.second;
        }
        PageContent written;
        // The arguments are what user 4004's row should give: street, "12" and "4" joined as "ul.
        // Leśna 12/4". Comparing this table with the page's last one below checks that joining.
        TakeMetal::metalAcceptanceSignatures(written, text("Odbiorca <U>"), text("ul. Leśna 12/4"), text("40-001"),
                                             text("Katowice"));
        PageEntries signaturesPage;
        signaturesPage.append(QStringLiteral("Dokument"), written.takeBody());
        const QString signatures = signaturesPage.markup(0);
        // The holder's particulars under the caption, the three signatures'
        // cells aligned to the top.
        const MarkupCells::Row signatureRow = MarkupCells::tables(signatures).value(0).value(0);
        QCOMPARE(MarkupCells::texts(signatureRow),
                 QStringList({text("Posiadacz odpadów przyjmujący odpady (imię i nazwisko lub nazwa):\nOdbiorca <U>\n"
                                   "ul. Leśna 12/4\n40-001 Katowice"),
                              text("Data i podpis przyjmującego odpady"), text("Podpis osoby przekazującej odpady")}));
        QCOMPARE(MarkupCells::widths(signatureRow), QList<int>({34, 33, 33}));
        // Each cell aligned to the top: an alignment given, neither middle
        // (a cell's own) nor bottom.
        for (const MarkupCells::Cell &cell : signatureRow.cells) {
            // Splitting a missing attribute gives a list of one empty string, so first() has an
            // element to read and the cell fails the check.
            const QStringList align = cell.attributes.value(QStringLiteral("align")).split(QLatin1Char(' '));
            QVERIFY(align.contains(QStringLiteral("top"))
                    || (!align.first().isEmpty() && !align.contains(QStringLiteral("middle"))
                        && !align.contains(QStringLiteral("bottom"))));
        }
        const QList<Rows> tables = CellForms::tables(accepted);
        QCOMPARE(tables.size(), 2);
        // The signatures close the form.
        QCOMPARE(tables.last(), CellForms::table(signatures));
        // Names holding <, > and & must come back unchanged, which they do only if the page
        // escapes them. The mass 1.5 prints as "1,500" and the date as day-month-year.
        QCOMPARE(tables.first(),
                 Rows({{text("FORMULARZ PRZYJĘCIA ODPADÓW METALI|bold 50% center"), text("Nr formularza\nM-7|50%")},
                       sectionRow("Osoba przekazująca odpady"),
                       labelRow("Imię i nazwisko", text("Jan Nowak")),
                       {text("Adres"), text("Polna 1\n00-001 Gliwice")},
                       labelRow("Numer dowodu osobistego lub innego dowodu tożsamości", text("ABC")),
                       labelRow("PESEL", text("900")),
                       {text("Nazwa i adres przedsiębiorcy przekazującego odpady"), text("Firma <Test> & Syn\nRuda 1")},
                       sectionRow("Przekazanie odpadów"),
                       labelRow("Data przyjęcia odpadów:", text("01-01-2025")),
                       labelRow("Źródło pochodzenia odpadów:", text("Rozbiórka <1>")),
                       labelRow("Kod odpadów:", text("17 04 05")),
                       labelRow("Rodzaj odpadów:", text("Żelazo <i> stal")),
                       labelRow("Masa odpadów (Mg):", text("1,500")),
                       labelRow("Wartość odpadów:", QString())}));
        // No party handing over: empty values, the address of two paragraphs.
        const Rows empty = CellForms::tables(withoutParty).value(0);
        QCOMPARE(empty.value(2), labelRow("Imię i nazwisko", QString()));
        // The second paragraph joins postal code and city with a space, so two empty values leave
        // that single space.
        QCOMPARE(empty.value(3), QStringList({text("Adres"), QStringLiteral("\n ")}));
        QCOMPARE(MarkupCells::tables(withoutParty).value(0).value(3).cells.value(1).paragraphs, 2);
        QCOMPARE(empty.value(5), labelRow("PESEL", QString()));
    }

    // The same three acceptances, taken as entries instead of finished pages.
    void typedPages()
    {
        const PageEntries entries = TakeMetal().entries({});
        QCOMPARE(entries.size(), 3);
        for (int row = 0; row < entries.size(); ++row)
            QVERIFY(entries.isTyped(row) && entries.isKept(row));
    }

    void identity()
    {
        TakeMetal document;
        QCOMPARE(document.name(), text("Formularz przyjęcia odpadów metali"));
        QCOMPARE(document.formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Period
                 | WasteForm::CardNumber);
        QCOMPARE(document.orientation(), 0);
    }

private:
    // Opened in init() and closed in cleanup(), around each test function.
    DatedFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_TakeMetal)
#include "tst_takemetal.moc"
