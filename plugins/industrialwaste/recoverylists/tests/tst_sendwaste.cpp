/*
 * Checks the report of transferred wastes that SendWaste builds: a page for each pair of waste and
 * PCB content, with a header table and a table of receivers and their summed masses. init() fills
 * the register before each test with records that must count and others that must not, and the
 * expected masses follow from those rows. The finished pages of prepare(), the listed pages of
 * entries() and the shortened first page of headPage() are read back into cells and compared, with
 * each other too. markup() calls the static writers directly and fixes the layout that the other
 * tests take for granted.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "recoverylists/SendWaste.h"

#include "testing/DatedFixture.h"
#include "testing/PlainRows.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "ReportEnvelope.h"

#include "CellForms.h"
#include "MarkupCells.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

#include <QSqlQuery>

namespace {

// The receiver cells expected for owners 801 and 802 of init(): name, street, postal code with
// town, and register number, parted by "; ". Owner 802 has no number, so its cell ends after the
// colon.
const char A[] = "A; B 1; 00-001 C; Numer rejestrowy BDO:123";
const char D[] = "D; E 2; 00-002 F; Numer rejestrowy BDO:";

// The head row of the receivers table, in the light shade, bold, with the
// columns' widths.
const QStringList ReceiverHead{QStringLiteral("Lp.|light bold 7%"), QStringLiteral("Nazwa i adres|light bold 73%"),
                               QStringLiteral("Masa odpadów [Mg]|light bold 20%")};

// The paragraph of a page before its first table: its text, then "|", the
// type size and the alignment.
QString heading(const QString &markup)
{
    // Without a table indexOf() gives -1, and left(-1) returns the whole string, so the paragraph
    // is then looked for in all of the markup.
    const QString before = markup.left(markup.indexOf(QLatin1String("<table")));
    const qsizetype open = before.indexOf(QLatin1String("<p"));
    // The position just after the opening tag. When no ">" follows, -1 + 1 gives 0, which the test
    // below catches together with a missing paragraph; both give an empty string.
    const qsizetype inside = before.indexOf(QLatin1Char('>'), open) + 1;
    if (open < 0 || inside <= 0)
        return QString();
    // The inside of the tag without its brackets: for "<p a>" at 0, inside is 5 and the three
    // characters from 1 on are "p a".
    const QMap<QString, QString> look = MarkupCells::attributes(QStringView(before).mid(open + 1, inside - open - 2));
    return before.mid(inside, before.indexOf(QLatin1String("</p>"), inside) - inside) + QLatin1Char('|')
            + look.value(QStringLiteral("font-size")) + QLatin1Char(' ') + look.value(QStringLiteral("align"));
}

// The header table of a page as the pages write it.
CellForms::Rows headerTable(const QVariant &code, const QVariant &kind, const QDate &from, const QDate &to,
                            const QVariant &pcb, const QVariant &holderName, const QVariant &address,
                            const QVariant &bdoNumber, const QVariant &phone)
{
    // Written by the same transferHeader() that the pages use, so comparing with it shows whether
    // a page passes the right values. The layout itself is checked against literal cells in
    // markup().
    return CellForms::table(WrittenMarkup::of([&](PageContent &page) {
        SendWaste::transferHeader(page, code, kind, from, to, pcb, holderName, address, bdoNumber, phone);
    }));
}

} // namespace

class tst_SendWaste : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // With 15 March 2025 as the day, the previous month is February. Some rows are there to be
        // left out: the 100 of 1 March lies outside February, the 100 of record 4 has management
        // type 4 instead of 1, and the 1000 belongs to record 7, a template. Record 1 also has a
        // transfer to no owner and one to 999, an id not among the owners added here.
        QVERIFY(m_fixture.open(QDate(2025, 3, 15), {
                QStringLiteral("DELETE FROM users"),
                text("INSERT INTO users (id, baseName, baseStreet, baseLocaleNumberA, "
                     "baseLocaleNumberB, baseCode, baseCity, basePhone, baseNumber1) VALUES "
                     "(3, 'Firma <Test> & Syn', 'ul. Leśna', '12', '4', '40-001', 'Katowice', "
                     "'32 100', '000123')"),
                text("INSERT INTO owners (id, name, street, postalCode, city, ownerNumber) VALUES "
                     "(801, 'A', 'B 1', '00-001', 'C', '123'), (802, 'D', 'E 2', '00-002', 'F', NULL), "
                     "(803, NULL, NULL, NULL, NULL, '555'), (804, 'Firma <X>', NULL, NULL, NULL, NULL)"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Odpad <A>'), "
                     "(9002, '02 02 02', 'Odpad B')"),
                text("INSERT INTO industrial_wastes (id, waste_id, pcb, template) VALUES "
                     "(1, 9001, NULL, NULL), (2, 9001, 0, 0), (3, 9001, 2.5, NULL), (4, 9001, 2, NULL), "
                     "(5, 9002, NULL, NULL), (6, NULL, NULL, NULL), (7, 9001, NULL, 1)"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                     "industrialWasteManagementType_id, ownerB_id, date, weight) VALUES "
                     "(1, 1, 801, '2025-02-03', 1), (1, 1, 801, '2025-02-04', 2), "
                     "(1, 1, 801, '2025-02-05', 0.5), (1, 1, NULL, '2025-02-05', 0.25), "
                     "(1, 1, 999, '2025-02-05', 0.25), (1, 1, 802, '2025-02-05', 1), "
                     "(1, 1, 803, '2025-02-05', 2), (1, 1, 801, '2025-03-01', 100), "
                     "(2, 1, 801, '2025-02-10', 7), (3, 1, 802, '2025-02-10', 5), "
                     "(4, 1, 804, '2025-02-28', 6), (4, 4, 804, '2025-02-10', 100), "
                     "(5, 1, 801, '2025-02-01', 9), (6, 1, 802, '2025-02-10', 4), "
                     "(7, 1, 801, '2025-02-10', 1000)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    void pages_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QStringList>("captions");
        // A whole PCB content prints without decimals and a broken one with two: 0 and 2, but
        // 2,50. A record without a content leaves the cell empty, so NULL and 0 stay apart, each
        // with its own page.
        QTest::addColumn<QStringList>("pcbCells");
        QTest::addColumn<QList<QStringList>>("receivers");

        // The second page in figures: 0.25 to no owner and 0.25 to 999 make 0,500; owner 801 gets
        // 1 + 2 + 0.5 = 3,500, owner 802 gets 1,000 and owner 803 gets 2,000. Owner 803 has only a
        // number, so the separators of its empty name and address remain. Content 2 comes before
        // 2,50 although its record has the higher id, so pages go by content and not by record.
        const QVariantMap lastMonth{{"dsel4", true}};
        // Records without a waste first, then by waste and PCB content; the
        // transfers to no known owner together first on their page.
        QTest::newRow("the previous month")
                << lastMonth
                << QStringList({text("Dokument 1: "), text("Dokument 2: 01 01 01"),
                                text("Dokument 3: 01 01 01"), text("Dokument 4: 01 01 01"),
                                text("Dokument 5: 01 01 01"), text("Dokument 6: 02 02 02")})
                << QStringList({"", "", "0", "2", "2,50", ""})
                << QList<QStringList>(
                           {{text("1|") + text(D) + text("|4,000")},
                            {text("1|...|0,500"), text("2|") + text(A) + text("|3,500"),
                             text("3|") + text(D) + text("|1,000"),
                             text("4|; ;  ; Numer rejestrowy BDO:555|2,000")},
                            {text("1|") + text(A) + text("|7,000")},
                            {text("1|Firma <X>; ;  ; Numer rejestrowy BDO:|6,000")},
                            {text("1|") + text(D) + text("|5,000")},
                            {text("1|") + text(A) + text("|9,000")}});
        // Waste 12 adds no page, and the one transfer of 9002 falls on dateFrom itself, so a lower
        // bound left out of the period would give no page at all.
        QTest::newRow("a chosen waste, both bounds in")
                << QVariantMap{{"dateFrom", QDate(2025, 2, 1)},
                               {"dateTo", QDate(2025, 2, 28)},
                               {"wastes", QVariant::fromValue(QList<int>({9002, 12}))}}
                << QStringList({text("Dokument 1: 02 02 02")}) << QStringList({""})
                << QList<QStringList>({{text("1|") + text(A) + text("|9,000")}});
        // The previous year is 2024, while the transfers of init() all fall in February and March
        // 2025.
        QTest::newRow("no transfer in the previous year")
                << QVariantMap{{"dsel1", true}} << QStringList() << QStringList()
                << QList<QStringList>();
        // Without a choice and without dates there is no period and so no page. This differs from
        // the list in tst_RecoveryWaste, where missing dates mean the year to date.
        QTest::newRow("no button and no dates")
                << QVariantMap() << QStringList() << QStringList() << QList<QStringList>();
    }

    void pages()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, pcbCells);
        QFETCH(QList<QStringList>, receivers);

        Document::Values parameters;
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            parameters.insert(value.key(), value.value());
        // A second run starts from an emptied table.
        SendWaste().prepare(parameters);
        const Document::PageList pages = SendWaste().prepare(parameters);
        QStringList shownCaptions;
        QStringList shownPcb;
        QList<QStringList> shownReceivers;
        for (const Document::Page &page : pages) {
            shownCaptions.append(page.first);
            shownPcb.append(labelledValue(page.second, text("Procentowa zawartość PCB w odpadzie: ")));
            // Table 0 is the header and table 1 the receivers, whose first row must be the head
            // row on each page.
            QCOMPARE(CellForms::tables(page.second).value(1).value(0), ReceiverHead);
            shownReceivers.append(plainRows(page.second, 3));
        }
        QCOMPARE(shownCaptions, captions);
        QCOMPARE(shownPcb, pcbCells);
        QCOMPARE(shownReceivers, receivers);

        // Each listed page is made from the register when it is shown,
        // whatever the working table holds by then.
        const PageEntries listed = SendWaste().entries(parameters);
        // The order matters: the entries are listed while the working table is filled, the table
        // is emptied, and only then is markup() asked for. Markup read from that table at this
        // point could not match the pages prepared before.
        QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM t__send_waste")));
        QCOMPARE(listed.size(), pages.size());
        for (int page = 0; page < listed.size(); ++page) {
            QVERIFY(listed.isKept(page));
            QVERIFY(listed.isTyped(page));
            QCOMPARE(listed.caption(page), pages.at(page).first);
            QCOMPARE(listed.markup(page), pages.at(page).second);
        }
    }

    void headHoldsTheFirstReceivers_data()
    {
        QTest::addColumn<QVariantMap>("values");
        // A statement run before the head is asked for. With owner 801 deleted, its 3.5 joins the
        // 0.5 of no known owner to make 4, and three receivers remain. With 803 deleted as well
        // its 2 joins too, which makes 6 and leaves two receivers, still more than the one asked
        // for.
        QTest::addColumn<QString>("change");
        // The number of receivers the head is asked to hold. The next column tells whether a head
        // is expected, which takes more receivers on the page than that number.
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("held");

        // No waste is chosen here, so the first page is that of the record without a waste. It has
        // a single receiver, and a head of one row would leave nothing out.
        const QVariantMap lastMonth{{"dsel4", true}};
        // The first page's receivers: those of no known owner (none and 999)
        // first, then 801, 802 and 803.
        const QVariantMap february{{"dateFrom", QDate(2025, 2, 1)},
                                   {"dateTo", QDate(2025, 2, 28)},
                                   {"wastes", QVariant::fromValue(QList<int>({9001}))}};
        // The first page of 9001 in February has four receivers. Heads of one to three rows are
        // therefore cut short, while asking for all four, the row after these, gives no head.
        for (const int rows : {1, 2, 3})
            QTest::addRow("a waste of four receivers, %d of them", rows)
                    << february << QString() << rows << true;
        QTest::newRow("a waste of four receivers, all of them") << february << QString() << 4 << false;
        // 801 goes: its transfers join those of no known owner.
        QTest::newRow("a receiver that is no more")
                << february << text("DELETE FROM owners WHERE id = 801") << 1 << true;
        // 803 goes too, past the head's last receiver: the owners' ids have a gap.
        QTest::newRow("receivers that are no more, past the head's")
                << february << text("DELETE FROM owners WHERE id IN (801, 803)") << 1 << true;
        // Every transfer of the waste in the period has a PCB content: the
        // page of the least, 0, comes first.
        QTest::newRow("PCB contents only")
                << QVariantMap{{"dateFrom", QDate(2025, 2, 10)},
                               {"dateTo", QDate(2025, 2, 28)},
                               {"wastes", QVariant::fromValue(QList<int>({9001}))}}
                << text("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                        "industrialWasteManagementType_id, ownerB_id, date, weight) VALUES "
                        "(2, 1, 802, '2025-02-11', 1), (2, 1, NULL, '2025-02-12', 2)")
                << 1 << true;
        // Owner 802 with 4,000 is the only receiver on the first page of the previous month, so
        // the head of one row stays empty.
        QTest::newRow("a page of one receiver") << lastMonth << QString() << 1 << false;
        QTest::newRow("no transfer in the previous year")
                << QVariantMap{{"dsel1", true}} << QString() << 1 << false;
    }

    // The head of a first page of more receivers than it holds is that page
    // up to its first receivers, each with the mass of the whole period; a
    // shorter page, or none, has no head.
    void headHoldsTheFirstReceivers()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, change);
        QFETCH(int, rows);
        QFETCH(bool, held);
        // The change comes before both the head and the whole page are made, so the two are
        // compared on the same register.
        if (!change.isEmpty())
            QVERIFY(QSqlQuery().exec(change));
        Document::Values parameters;
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            parameters.insert(value.key(), value.value());

        SendWaste document;
        // The head is asked for before entries() is called on this document, so it has to work
        // without a list made first.
        const QString head = document.headPage(parameters, rows);
        if (!held) {
            QCOMPARE(head, QString());
            return;
        }
        // Entry 0 is the page the head must be the beginning of. Taking it from entries() makes it
        // the yardstick for the masses too: a head that summed only part of the period would
        // differ in its last column.
        const QString whole = document.entries(parameters).markup(0);
        // The heading and the header table as the page's, the receivers
        // table the page's up to its first receivers.
        QCOMPARE(heading(head), heading(whole));
        const QList<CellForms::Rows> headTables = CellForms::tables(head);
        const QList<CellForms::Rows> wholeTables = CellForms::tables(whole);
        QCOMPARE(headTables.size(), 2);
        QCOMPARE(wholeTables.size(), 2);
        QCOMPARE(headTables.first(), wholeTables.first());
        // One row more than asked for, because the head row of the table counts here: for two
        // receivers the first three of the five rows are compared.
        QCOMPARE(headTables.last(), wholeTables.last().mid(0, rows + 1));
        QCOMPARE(plainRows(head, 3).size(), rows);
        // Guards the case itself. If the page had no more receivers than the head, the comparison
        // above would pass without showing that anything was cut.
        QVERIFY(plainRows(whole, 3).size() > rows);
    }

    void page()
    {
        // The second button stands for the year to date, so the header must read from 1 January to
        // the fixture's day, 15 March. Waste 9001 has four PCB contents, none, 0, 2 and 2.5, hence
        // four pages with 2.5 as the last, at 3.
        const Document::PageList pages = SendWaste().prepare(
                {{QStringLiteral("dsel2"), true}, {QStringLiteral("wastes"),
                                                   QVariant::fromValue(QList<int>({9001}))}});
        QCOMPARE(pages.size(), 4);
        const CellForms::Rows header = headerTable(
                QStringLiteral("01 01 01"), text("Odpad <A>"), QDate(2025, 1, 1), QDate(2025, 3, 15), 2.5,
                text("Firma <Test> & Syn"), text("ul. Leśna 12/4\n40-001 Katowice"), QStringLiteral("000123"),
                QStringLiteral("32 100"));
        // The heading, the header table, the receivers table, and nothing after.
        const QString &page = pages.at(3).second;
        // The heading must not depend on the record, so one written with nothing but empty values
        // serves as the expected text and type.
        QCOMPARE(heading(page), heading(WrittenMarkup::of([](PageContent &written) {
                     SendWaste::transferHeader(written, {}, {}, {}, {}, {}, {}, {}, {}, {});
                 })));
        const QList<CellForms::Rows> tables = CellForms::tables(page);
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables.first(), header);
        // Record 3 has a single transfer, 5 to owner 802, so one numbered row follows the head
        // row.
        QCOMPARE(tables.last(),
                 CellForms::Rows({ReceiverHead, {QStringLiteral("1"), text(D), QStringLiteral("5,000")}}));
        QVERIFY(page.endsWith(QStringLiteral("</table>")));
    }

    void markup()
    {
        // Each text carries angle brackets where it can, so a value written unescaped would be
        // lost as a tag and the cells would differ. The holder's address is one value with a line
        // break, and the PCB content is passed as the whole number 2.
        const QString header = WrittenMarkup::of([](PageContent &page) {
            SendWaste::transferHeader(page, text("01 <01>"), text("Kind <K>"), QDate(2025, 2, 1), QDate(2025, 2, 28),
                                      2, text("A<B>"), text("ul. <X> 1\n00-001 Y"), QStringLiteral("7"),
                                      QStringLiteral("T"));
        });
        // The title in the type of a first-level heading, centred, before
        // the table.
        QCOMPARE(heading(header), QStringLiteral("ODPADY PRZEKAZANE|%1 center")
                                          .arg(ReportEnvelope::headingStyle(1).fontSize()));
        // The period and the waste in the light shade, the holder's
        // particulars each under its caption; record texts as they print.
        QCOMPARE(CellForms::table(header),
                 CellForms::Rows({{text("Ilość odpadów przekazanych|light 50%"),
                                   text("od 01-02-2025 do 28-02-2025|light 50%")},
                                  {text("Kod odpadu: 01 <01>|light bold span 2")},
                                  {text("Rodzaj odpadu: Kind <K>|light bold span 2")},
                                  {text("Procentowa zawartość PCB w odpadzie: 2|span 2")},
                                  {text("Posiadacz odpadów:\nA<B>"), text("Adres:\nul. <X> 1\n00-001 Y")},
                                  {text("Numer rejestrowy BDO:\n7"), text("Telefon/fax:\nT")}}));
        // The receivers table begun, its head row written, open for the
        // rows that follow.
        const QString head = WrittenMarkup::of([](PageContent &page) {
            // The table is left open, so the caller writes the rows and must close it with
            // endTable() before the markup can be read as a table.
            SendWaste::receiverTableHead(page);
            page.plainRow({1, QStringLiteral("Odbiorca"), QStringLiteral("1,000")});
            page.endTable();
        });
        QCOMPARE(CellForms::table(head),
                 CellForms::Rows({{text("Lp.|light bold 7%"), text("Nazwa i adres|light bold 73%"),
                                   text("Masa odpadów [Mg]|light bold 20%")},
                                  {QStringLiteral("1"), QStringLiteral("Odbiorca"), QStringLiteral("1,000")}}));
        SendWaste document;
        QCOMPARE(document.name(), text("Odpady przekazane"));
        // The form offers buttons for ready periods beside the plain one. The tests above press
        // three of them, through the keys dsel1, dsel2 and dsel4, for the previous year, the year
        // to date and the previous month.
        QCOMPARE(document.formGroups(), WasteForm::Wastes | WasteForm::Period | WasteForm::PreviousYearChoice
                 | WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice | WasteForm::PreviousMonthChoice);
        QCOMPARE(document.orientation(), 0);
    }

private:
    DatedFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_SendWaste)
#include "tst_sendwaste.moc"
