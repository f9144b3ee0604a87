/*
 * Checks the wording and structure of the printed contract by changing one seeded contract with
 * SQL and searching the markup made from it. init() fills contract 1 anew for each case; page()
 * makes its single page and body() reduces that to plain lines. Expected fragments go through the
 * same reduction, so attributes of paragraphs and headings do not matter to them. Most rules are
 * rows of fragments_data(): statements to run, pieces that must follow one another, and pieces
 * that must be absent. The last cases go through Documents, which supplies the template and shows
 * a contract by its id.
 */
#include "Documents.h"
#include "SimpleContract.h"

#include "ListedPages.h"
#include "PageEntries.h"
#include "CellForms.h"
#include "MessageAnswers.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

// The paragraphs of markup as they read, one a line, without their looks:
// "<p …>text</p>" reads "text\n". What the contract's page says, not how
// its markup is written.
QString paragraphs(QString markup)
{
    // A tag may carry attributes only after a blank, so a longer name such as "<pre>" is not taken
    // for "<p>".
    static const QRegularExpression opening(QStringLiteral("<(p|h[1-3])( [^>]*)?>"));
    static const QRegularExpression closing(QStringLiteral("</(p|h[1-3])>"));
    // "<h3>§ 1</h3><p>Tekst</p>" becomes "§ 1\nTekst\n". Other tags, such as the signatures'
    // table, and escaped characters stay as they are. The text is passed by value, so the caller's
    // markup is not changed.
    return markup.remove(opening).replace(closing, QStringLiteral("\n"));
}

// The heading of the printed paragraph with the number.
QString heading(int number)
{
    // The line end belongs to the heading, so "§ 1" is not found inside "§ 10". A text appended to
    // it must follow as the very next paragraph.
    return QStringLiteral("§ %1\n").arg(number);
}

// The empty paragraph before the signatures' table, which ends the contract.
const QString Signatures = QStringLiteral("\n<table");

// The page of the contract, made; empty when there is no single page "Umowa".
PageEntries page(const QHash<QString, QVariant> &values)
{
    SimpleContract contract;
    PageEntries pages = contract.entries(values);
    // A wrong number of pages or another caption gives an empty result instead of a failed check,
    // because QVERIFY cannot be used in a function that returns a value. The callers do the
    // checking.
    if (pages.size() != 1 || pages.caption(0) != QLatin1String("Umowa"))
        return PageEntries();
    return pages;
}

// The paragraphs of the contract's page (paragraphs); a null text when
// there is no single page "Umowa".
QString body(const QHash<QString, QVariant> &values)
{
    // The null text lets fragments() tell a page that was not made from one that only lacks a
    // fragment.
    const PageEntries pages = page(values);
    return pages.size() == 1 ? paragraphs(pages.markup(0)) : QString();
}

} // namespace

// The printed contract on a small fixture: contract 1 between two owners,
// with every switch off until a case turns some on.
class tst_SimpleContract : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        // The fixture covers both forms of a party. Owner 1 has a register number and two
        // representatives. Owner 2 has no number, and its second representative is NULL. The zeros
        // at the front of the number matter to the cases on its printing.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO owners (id, name, street, postalCode, city, ownerNumber) VALUES "
                "(1, 'Alfa', 'Polna 1', '00-001', 'Warszawa', '000012345'), "
                "(2, 'Beta', 'Leśna 2', '30-002', 'Kraków', NULL)",
                "INSERT INTO contracts (id, name, date, periodFrom, periodTo, targetDate, ownerA_id, "
                "ownerB_id, contractorA, contractorB, clientA, clientB, target, receiptFrequency, "
                "receiptTransport, receiptPackaging, receiptPosibilites, paymentValue, paymentDays, "
                "contractPaymentType_id, other, otherDescription, otherDate, otherOwner, otherTribunal) "
                "VALUES (1, 'U/1/2021', '2021-03-01', '2021-03-01', '2021-12-31', '2021-03-15', 1, 2, "
                "'Anna Nowak', 'Piotr Kos', 'Ewa Lis', NULL, 'odbioru odpadów', 'raz w tygodniu', "
                "'śmieciarka', 'worki', 'ADR', '1000 zł', 14, 2, 'Postanowienia dodatkowe.', "
                "'OŚ.1/2020', '2020-05-04', 'Starosta', 'Gdańsku')",
                // A waste of another contract, which contract 1 never lists.
                "INSERT INTO contract_wastes (contract_id, waste_id, weight, contractScale_id) "
                "VALUES (2, (SELECT id FROM wastes WHERE code='150102'), 7, 1)",
        }));
        // Code and name are joined as the contract prints them and read from the database, so the
        // cases need not repeat the name. fragments() puts this text in place of "WASTE".
        m_waste = ModuleDatabase::column("SELECT code || ' ' || name FROM wastes WHERE code='150101'")
                          .value(0).toString();
        // An empty text would shorten the expected waste lines without notice, so a missing
        // catalogue entry has to stop the case here.
        QVERIFY(!m_waste.isEmpty());
    }

    void cleanup()
    {
        m_database.reset();
    }

    void name()
    {
        // No id is given and no page made: these three answers must not depend on a contract.
        SimpleContract contract;
        QCOMPARE(contract.name(), QStringLiteral("Umowa"));
        QCOMPARE(contract.orientation(), 0);
        QVERIFY(!contract.formGroups());
    }

    void everySwitchOff()
    {
        const QString text = body({ { QStringLiteral("id"), 1 } });
        const qsizetype signatures = text.indexOf(Signatures);
        // Greater than 0 rules out both a missing table, which gives -1, and a page that begins
        // with the signatures.
        QVERIFY(signatures > 0);
        // Everything before the table is compared whole and not searched, so a stray "§ 1" or an
        // additional line would fail. The NULL second representative of party B must leave no "2)"
        // behind.
        QCOMPARE(text.left(signatures),
                 paragraphs(QStringLiteral("<h1 align='center'>UMOWA Nr U/1/2021</h1>"
                                // Party A's text ends with a blank, so two stand before "reprezentowanym".
                                "<p>Zawarta w dniu 01-03-2021 pomiędzy Alfa, Polna 1, 00-001 Warszawa , "
                                "numer rejestrowy BDO:000012345  reprezentowanym przez:</p>"
                                "<p>1) Anna Nowak</p><p>2) Piotr Kos</p>"
                                // Party B's does not; its blank is the one before the empty suffix.
                                "<p>zwanym dalej zleceniodawcą a Beta, Leśna 2, 30-002 Kraków  "
                                "reprezentowanym przez:</p>"
                                "<p>1) Ewa Lis</p>"
                                "<p spacing-bottom='10'>zwanym dalej zleceniobiorcą</p>")));
        // The places of the parties' signatures, an empty column between them,
        // in the type of a table's cells.
        const QString markup = page({ { QStringLiteral("id"), 1 } }).markup(0);
        // Works on the markup itself, because the reduction to paragraphs would lose the
        // attributes compared here.
        const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
        QCOMPARE(tables.size(), 1);
        // Each cell reads as its text, a bar and its attributes. The widths 30%, 40% and 30% fill
        // the line, with the empty cell holding the two signatures apart.
        QCOMPARE(CellForms::rows(tables.first(), CellForms::EveryAttribute | CellForms::HeadRows),
                 QList<QStringList>({ { "Zleceniodawca\n(podpis i pieczęć firmy)|30% center font-size=8", "|40%",
                                        "Zleceniobiorca\n(podpis i pieczęć firmy)|30% center font-size=8" } }));
        // The table is the last thing on the page; no text may follow the signatures.
        QVERIFY(markup.endsWith(QLatin1String("</table>")));
    }

    void fragments_data()
    {
        // These statements run on top of init() and before the page is made. An empty list leaves
        // the fixture as it is.
        QTest::addColumn<QStringList>("statements");
        // Fragments that stand in the body in this order ("WASTE" is the waste's code and name).
        QTest::addColumn<QStringList>("present");
        // Pieces that must not occur anywhere in the body, before or after the expected ones.
        QTest::addColumn<QStringList>("absent");

        // Only the beginning of the paragraph, which is enough to recognise it because the
        // fragments are searched for and not compared whole.
        const QString p5 = QStringLiteral("<p>Zleceniobiorca przejmuje obowiązki wynikające z obowiązujących w "
                                          "Polsce przepisów o ochronie środowiska");
        // The line that opens the list of wastes; it is printed even when the contract has none.
        const QString wastesLine = QStringLiteral("<p>Niniejsza umowa obejmuje następujące odpady:</p>");

        // The printed number counts the paragraphs that are on and is not the number of the
        // switch: P5 becomes § 1 and P12 becomes § 2. The second fragment runs into the
        // signatures, so nothing may stand between them.
        QTest::newRow("P5 and P12 are paragraphs 1 and 2")
                << QStringList{ "UPDATE contracts SET P5=1, P12=1" }
                << QStringList{ heading(1) + p5,
                                heading(2) + "<p>Do rozstrzygania sporów wynikłych z realizacji niniejszej "
                                             "umowy właściwym będzie Sąd Gospodarczy w Gdańsku. W sprawach "
                                             "nieuregulowanych niniejszą umową mają zastosowanie przepisy "
                                             "Kodeksu cywilnego.</p>" + Signatures }
                << QStringList{ heading(3) };
        // The words after "zobowiązuje się do" come from the contract's field target, "odbioru
        // odpadów" in the fixture. P6 follows as § 2, since the switches between them are off.
        QTest::newRow("P1 is always paragraph 1")
                << QStringList{ "UPDATE contracts SET P1=1, P6=1" }
                << QStringList{ heading(1) + "<p>Zleceniobiorca zobowiązuje się do odbioru odpadów</p>" + heading(2)
                                + "<p>Dowodem przejęcia odpadów przez Zleceniobiorcę będzie karta przekazania "
                                  "odpadu.</p>" }
                << QStringList{ heading(3) };
        // Contract 1 has no wastes here, so § 1 consists of its opening line alone. It keeps its
        // number all the same, and P7 becomes § 2.
        QTest::newRow("P2 without wastes still counts")
                << QStringList{ "UPDATE contracts SET P2=1, P7=1" }
                << QStringList{ heading(1) + wastesLine + heading(2) + "<p>Dowodem unieszkodliwienia" }
                << QStringList{ " Mg w skali" };
        // The weight 1.5 prints with a comma and two decimals, "1,50", and scale 2 as "miesiąca".
        // "7,00" would be the waste stored for contract 2.
        QTest::newRow("a waste of 1.5 in scale 2")
                << QStringList{ "UPDATE contracts SET P2=1",
                                "INSERT INTO contract_wastes (contract_id, waste_id, weight, contractScale_id) "
                                "VALUES (1, (SELECT id FROM wastes WHERE code='150101'), 1.5, 2)" }
                << QStringList{ heading(1) + wastesLine + "<p>WASTE - 1,50 Mg w skali miesiąca</p>" + Signatures }
                << QStringList{ "7,00" };
        // A whole 2 prints as "2,00", and scale 9, which has no row, as nothing. The second waste
        // has neither a known waste nor a quantity or scale, yet its line is printed with the
        // gaps. The ids 10 and 11 put the two in the expected order.
        QTest::newRow("a whole quantity, a scale with no row, no waste")
                << QStringList{ "UPDATE contracts SET P2=1",
                                "INSERT INTO contract_wastes (id, contract_id, waste_id, weight, contractScale_id) "
                                "VALUES (10, 1, (SELECT id FROM wastes WHERE code='150101'), 2, 9), "
                                "(11, 1, 0, NULL, NULL)" }
                << QStringList{ "<p>WASTE - 2,00 Mg w skali </p><p>  -  Mg w skali </p>" }
                << QStringList{};
        // The number belongs to the place of the representative: with the first one NULL, the
        // second still prints as "2)".
        QTest::newRow("first representative NULL")
                << QStringList{ "UPDATE contracts SET contractorA=NULL" }
                << QStringList{ "przez:</p><p>2) Piotr Kos</p><p>zwanym dalej zleceniodawcą" }
                << QStringList{ "1) Anna" };
        // An empty text is not the same as NULL: its line is printed, with nothing after "1) ".
        QTest::newRow("first representative empty")
                << QStringList{ "UPDATE contracts SET contractorA=''" }
                << QStringList{ "przez:</p><p>1) </p><p>2) Piotr Kos</p>" }
                << QStringList{};
        // The number has to be printed as the text it is stored as; converted to a number,
        // 000012345 would lose its zeros.
        QTest::newRow("register number with leading zeros")
                << QStringList{}
                << QStringList{ "Warszawa , numer rejestrowy BDO:000012345  reprezentowanym" }
                << QStringList{};
        // Neither label nor number is printed, but the blanks around them stay, so three stand
        // before "reprezentowanym".
        QTest::newRow("register number NULL")
                << QStringList{ "UPDATE owners SET ownerNumber=NULL WHERE id=1" }
                << QStringList{ "00-001 Warszawa   reprezentowanym" }
                << QStringList{ "BDO" };
        // A 0 is printed bare, without the label "numer rejestrowy BDO:".
        QTest::newRow("register number 0")
                << QStringList{ "UPDATE owners SET ownerNumber='0' WHERE id=1" }
                << QStringList{ "00-001 Warszawa 0  reprezentowanym" }
                << QStringList{ "BDO" };
        // A remark in place of a number is printed as it stands, again without the label.
        QTest::newRow("register number not a number")
                << QStringList{ "UPDATE owners SET ownerNumber='w trakcie' WHERE id=1" }
                << QStringList{ "00-001 Warszawa w trakcie  reprezentowanym" }
                << QStringList{ "BDO" };
        // No owner has the id 99. Name and address print as nothing between their commas, and the
        // rest of the contract is still made.
        QTest::newRow("a missing owner prints empty")
                << QStringList{ "UPDATE contracts SET ownerB_id=99" }
                << QStringList{ "zleceniodawcą a , ,    reprezentowanym przez:</p>" }
                << QStringList{ "Beta" };
        // One form for every date of the contract, that of its first line.
        QTest::newRow("every date as dd-MM-yyyy")
                << QStringList{ "UPDATE contracts SET P3=1, P10=1, P13=1" }
                << QStringList{ "Zawarta w dniu 01-03-2021 pomiędzy", "Starosta z dnia 04-05-2020 znak",
                                "zawarta na okres od 01-03-2021 do 31-12-2021 przy",
                                "Umowa wchodzi w życie z dniem 15-03-2021</p>" }
                << QStringList{ "2021-", "2020-" };
        // The time 00:00:00 is dropped from the printed date. A NULL end date leaves nothing
        // between "do" and "przy", hence the two blanks.
        QTest::newRow("dates stored with a time or left empty")
                << QStringList{ "UPDATE contracts SET P10=1, date='2021-03-01 00:00:00', periodTo=NULL" }
                << QStringList{ "Zawarta w dniu 01-03-2021 pomiędzy",
                                "zawarta na okres od 01-03-2021 do  przy" }
                << QStringList{};
        // A text that is no date prints as it stands rather than vanish.
        QTest::newRow("unreadable conclusion date")
                << QStringList{ "UPDATE contracts SET date='kiedyś'" }
                << QStringList{ "<p>Zawarta w dniu kiedyś pomiędzy" }
                << QStringList{};
        // Type 5 supplies the verb "zapłaci"; with type 2 from the fixture the same sentence reads
        // "pobierze".
        QTest::newRow("payment type 5")
                << QStringList{ "UPDATE contracts SET P8=1, contractPaymentType_id=5" }
                << QStringList{ "<p>Za świadczoną usługę Zleceniobiorca zapłaci od Zleceniodawcy wynagrodzenie "
                                "w wysokości 1000 zł.</p>" }
                << QStringList{};
        // Without a type the verb is missing and two blanks remain, but the sentence is not left
        // out.
        QTest::newRow("payment type NULL")
                << QStringList{ "UPDATE contracts SET P8=1, contractPaymentType_id=NULL" }
                << QStringList{ "<p>Za świadczoną usługę Zleceniobiorca  od Zleceniodawcy" }
                << QStringList{};
        // P9 prints several paragraphs under one number. The fragment spans the end of one and the
        // start of the next, so nothing may stand between them.
        QTest::newRow("payment days")
                << QStringList{ "UPDATE contracts SET P9=1" }
                << QStringList{ "aneksem do umowy w terminie 14 dni od daty wprowadzenia nowych stawek.</p>"
                                "<p>2. Zmiana wysokości opłat" }
                << QStringList{};
        // NULL days print as nothing and not as 0, which would read as a real term.
        QTest::newRow("payment days NULL")
                << QStringList{ "UPDATE contracts SET P9=1, paymentDays=NULL" }
                << QStringList{ "aneksem do umowy w terminie  dni od daty" }
                << QStringList{};
        // The text 'false' counts as off just like the number 0. Only P3 remains, so it becomes §
        // 1 and there is no § 2.
        QTest::newRow("switches stored as 0 and false are off")
                << QStringList{ "UPDATE contracts SET P1=0, P2='false', P3=1" }
                << QStringList{ heading(1) + "<p>Zleceniobiorca potwierdza, że odpady objęte niniejszą umową "
                                             "będą zagospodarowane w sposób określony w decyzji wydanej przez "
                                             "Starosta z dnia 04-05-2020 znak OŚ.1/2020.</p>" }
                << QStringList{ heading(2) };
        // With all fourteen on, printed numbers and switch numbers agree. The first fragment
        // reaches from § 4 into § 5 and so fixes all three paragraphs of P4. § 15 must not exist.
        QTest::newRow("every switch on")
                << QStringList{ "UPDATE contracts SET P1=1, P2=1, P3=1, P4=1, P5=1, P6=1, P7=1, P8=1, P9=1, "
                                "P10=1, P11=1, P12=1, P13=1, P14=1" }
                << QStringList{ heading(4) + "<p>Odpady odbierane będą z częstotliwością raz w tygodniu z użyciem "
                                             "dysponowanych przez Zleceniobiorcę środków transportu obsługiwanych "
                                             "przez pracownika posiadającego uprawnienia w zakresie ADR.</p>"
                                             "<p>Środki transportu: śmieciarka.</p>"
                                             "<p>Rodzaj opakowania odpadów: worki.</p>" + heading(5),
                                heading(8) + "<p>Za świadczoną usługę Zleceniobiorca pobierze",
                                heading(11) + "<p>Zmiany i uzupełnienia niniejszej umowy pod rygorem jej "
                                              "nieważności wymagają formy pisemnej - aneksu umowy.</p>",
                                heading(14) + "<p>Postanowienia dodatkowe.</p>" + Signatures }
                << QStringList{ heading(15) };
        // Angle brackets from the record are escaped, so 'a<b>c' appears as "a&lt;b&gt;c" and
        // cannot act as a tag, while the ampersand stays as typed. The reduction to paragraphs
        // leaves these escapes alone.
        QTest::newRow("markup characters in record text")
                << QStringList{ "UPDATE contracts SET contractorA='Jan <Kowalski> & syn', P14=1, "
                                "other='a<b>c'",
                                "UPDATE owners SET name='<Alfa>' WHERE id=1" }
                << QStringList{ "pomiędzy &lt;Alfa&gt;, Polna 1", "<p>1) Jan &lt;Kowalski&gt; & syn</p>",
                                "<p>a&lt;b&gt;c</p>" }
                << QStringList{ "<Kowalski>" };
    }

    void fragments()
    {
        QFETCH(QStringList, statements);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QVERIFY(ModuleDatabase::run(statements));

        const QString text = body({ { QStringLiteral("id"), 1 } });
        QVERIFY(!text.isNull());
        qsizetype from = 0;
        // The loop variable is a copy, because each fragment is rewritten before the search.
        for (QString fragment : std::as_const(present)) {
            fragment = paragraphs(fragment);
            // Replaced after the reduction, so that the name of the waste itself is not searched
            // for tags.
            fragment.replace(QLatin1String("WASTE"), m_waste);
            // The search starts where the last match ended, so the fragments must stand in this
            // order and cannot overlap. After a match at 120 with 30 characters, the next search
            // starts at 150.
            const qsizetype at = text.indexOf(fragment, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1\nnot after %2 in\n%3").arg(fragment).arg(from).arg(text)));
            from = at + fragment.size();
        }
        // Searched in the whole body, whatever the loop above has found. "WASTE" is not replaced
        // here, so an absent fragment cannot use it.
        for (const QString &fragment : std::as_const(absent))
            QVERIFY2(!text.contains(paragraphs(fragment)), qPrintable(fragment));
    }

    void noPage_data()
    {
        // Four ways of having no contract: no id at all, 0, the id of a deleted row, and a text
        // that is no number. Each must give no page, not a page with blanks.
        QTest::addColumn<QVariantHash>("values");
        QTest::newRow("no id") << QVariantHash();
        QTest::newRow("id 0") << QVariantHash{ { "id", 0 } };
        QTest::newRow("deleted contract") << QVariantHash{ { "id", 2 } };
        QTest::newRow("id not a number") << QVariantHash{ { "id", "jeden" } };
    }

    void noPage()
    {
        QFETCH(QVariantHash, values);
        // The contract is inserted and then deleted, so id 2 did belong to a contract once. Its P1
        // was on, so it would have had a paragraph to print.
        QVERIFY(ModuleDatabase::run({ "INSERT INTO contracts (id, name, P1) VALUES (2, 'U/2', 1)",
                                      "DELETE FROM contracts WHERE id=2" }));
        SimpleContract contract;
        QVERIFY(contract.prepare(values).isEmpty());
        // The same id as a number of another kind still finds the contract.
        QCOMPARE(contract.prepare({ { QStringLiteral("id"), QStringLiteral("1") } }).size(), 1);
    }

    void pageTemplates()
    {
        Documents page;
        const QHash<QString, QList<Document *>> first = page.templates();
        const QHash<QString, QList<Document *>> second = page.templates();
        QCOMPARE(first.keys(), QStringList{ QStringLiteral("Dokumenty") });
        // The sizes are checked before first() is called below, which must not be done on an empty
        // list.
        QCOMPARE(first.value(QStringLiteral("Dokumenty")).size(), 1);
        QCOMPARE(second.value(QStringLiteral("Dokumenty")).size(), 1);
        Document *one = first.value(QStringLiteral("Dokumenty")).first();
        Document *other = second.value(QStringLiteral("Dokumenty")).first();
        // Each call of templates() makes new documents, so two users of the list do not share one.
        QVERIFY(one != other);
        QVERIFY(dynamic_cast<SimpleContract *>(one));
        QCOMPARE(one->name(), QStringLiteral("Umowa"));
        // The documents belong to the caller of templates(), so both are deleted here.
        delete one;
        delete other;

        // ~Document::FormGroups() sets every bit, so there must be no editor for no group and none
        // for all groups together.
        QVERIFY(!page.editor({}));
        QVERIFY(!page.editor(~Document::FormGroups()));
        // Without an editor of its own the page has no values to read, whether it is given null or
        // some other widget.
        QVERIFY(page.data(nullptr).isEmpty());
        QVERIFY(page.data(&page).isEmpty());
    }

    void showContract_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("pages");
        // Contract 1 is renumbered to 7 in the test, so 7 exists and 8 does not.
        QTest::newRow("a contract") << 7 << QStringList{ "Umowa" };
        QTest::newRow("no such contract") << 8 << QStringList{};
    }

    void showContract()
    {
        QFETCH(int, id);
        QFETCH(QStringList, pages);
        // The fixture has a single contract, so the UPDATE needs no condition. An id of 7 also
        // differs from any row number in the list, so the two cannot be mistaken for each other.
        QVERIFY(ModuleDatabase::run({ "UPDATE contracts SET id=7" }));
        MessageAnswers answers;
        Documents page;
        page.showContract(id);

        // The document is shown directly and not picked from the list of templates, so the current
        // template must be the unlisted one.
        QCOMPARE(page.currentTemplateId(), int(DocumentList::UnlistedTemplate));
        QVERIFY(dynamic_cast<SimpleContract *>(page.currentDocument()));
        ListedPages list(&page);
        QVERIFY(list);
        QStringList listed;
        for (int row = 0; row < list.count(); ++row)
            listed.append(list.text(row));
        QCOMPARE(listed, pages);
        // The page is not shown in this test, so isVisible() would be false in any case.
        // isVisibleTo() tells whether the button would appear once the page does.
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("previous"))->isVisibleTo(&page));
        // Must be true for contract 7 and false for 8. The content is asked for even when no page
        // is listed, and must then not hold the title.
        QCOMPARE(page.content(0).contains(QLatin1String("UMOWA Nr U/1/2021")), !pages.isEmpty());
        // No contract: nothing to show, and no message either.
        QVERIFY(answers.asked().isEmpty());
    }

private:
    // Renewed by init() and dropped by cleanup(), so that changes made by one row of data do not
    // reach the next.
    QScopedPointer<ModuleDatabase> m_database;
    // Code and name of the waste 150101, read anew by init() from the database of the current
    // case.
    QString m_waste;
};

VESTRANO_TEST_MAIN(tst_SimpleContract)
#include "tst_simplecontract.moc"
