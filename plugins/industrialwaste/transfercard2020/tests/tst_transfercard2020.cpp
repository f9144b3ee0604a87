/*
 * Tests the 2020 waste transfer card from the register to the printed page: which entries of a
 * period become cards, in what order, what stands in their cells, and how they are listed and
 * exported. The tests prepare a TakeWasteCard2020 for a set of form values and compare the
 * captions, the cells found through rowFrom() and beside(), or the text of the exported PDF. All
 * of them rest on the rows that init() writes anew before each test. The expected captions and the
 * page indexes follow from those rows, so a change there moves results in several tests at once.
 */
#include "documents/Documents.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "testing/CardFixtures.h"
#include "transfercard2020/TakeWasteCard2020.h"

#include "FixedToday.h"
#include "KestrionMarkupReader_p.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "Session.h"
#include "ToolOutput.h"

#include "ModuleDatabase.h"
#include "CellForms.h"
#include "TestMain.h"

#include <QTemporaryDir>

using namespace CardFixtures;

namespace {

// No choice is passed to period(), so the two dates themselves bound the cards and the result does
// not hang on today's date.
Document::Values year2020()
{
    return period(QDate(2020, 1, 1), QDate(2020, 12, 31));
}

// The forms of the cells of the row after the first row with a cell of the
// caption, or of that row itself (`below` 0), a head row's first "head";
// empty when there is none.
QStringList rowFrom(const QString &page, const QString &caption, int below = 1)
{
    // The first row holding the caption ends the search, even when no row follows it in its table;
    // a later table with the same caption is then not tried. A caption that occurs twice on a card
    // is therefore read at its first place.
    for (const MarkupCells::Table &table : MarkupCells::tables(page)) {
        // The forms are indexed like the rows of the table, so `row + below` counts from the row
        // of the caption. Past the last row value() gives an empty list instead of failing.
        const CellForms::Rows forms = CellForms::rows(table, CellForms::HeadRows);
        for (int row = 0; row < table.size(); ++row) {
            if (MarkupCells::texts(table.at(row)).contains(caption))
                return forms.value(row + below);
        }
    }
    // A caption that is not found gives an empty list; the callers pick cells with value() or
    // mid(), so a missing row shows up as a failed comparison and not as an index out of range.
    return QStringList();
}

// The form of the cell beside the first cell of the caption.
QString beside(const QString &page, const QString &caption)
{
    const QStringList row = rowFrom(page, caption, 0);
    // The loop stops one cell early because the last cell has none beside it.
    for (int cell = 0; cell + 1 < row.size(); ++cell) {
        // A form is the text of the cell, followed by "|" and its layout if it has one. Testing
        // for the caption with the "|" keeps longer captions out: "Data" does not match "Data
        // rozpoczęcia transportu|25%".
        if (row.at(cell) == caption || row.at(cell).startsWith(caption + QLatin1Char('|')))
            return row.at(cell + 1);
    }
    // Empty means that the caption was not found. A cell that is there but holds no text still
    // gives its layout, such as "|20%", so the two cases stay apart.
    return QString();
}

// This is the row id of the waste, not its code. The UPDATE statements in init() and
// pagesAreWellFormed() write the same 632 out in their text and have to change with it.
const int Paper = 632; // 150101

// The cards of the fixture over 2020, in card order.
const QStringList CardsOf2020 = {"Dokument 1: 000004", "Dokument 2: 000017", "Dokument 3: 150101",
                                 "Dokument 4: 150101", "Dokument 5: 150101"};

} // namespace

// Qt Test runs the private slots as tests, apart from init(), cleanup() and selection_data(),
// which it recognises by name. A helper added among them would be run as a test too.
class tst_TransferCard2020 : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and also before each row of selection_data(), so a test may overwrite
    // users, wastes or entries without touching the next one.
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        Session::instance().setUser(QStringLiteral("user_1"));
        // Over 2020 this gives five cards: the receipts 1, 2, 4 and 5 and the transfer 1 of entry
        // 6. Entry 7 differs from a receipt in its third argument, 6, and gives none. The extra
        // argument of registerEntry() lists further columns before the "|" and their values after
        // it, in the same order.
        QVERIFY(ModuleDatabase::run({
                text("UPDATE users SET baseName='Firma', baseStreet='Lipowa', baseLocaleNumberA='5', "
                     "baseLocaleNumberB='', baseCode='26-600', baseCity='Radom', personFirstName='Jan', "
                     "personSecondName='Kowalski', bdoPlaceAditional='hala 2', linniowy='liniowe' WHERE id=1"),
                text("INSERT INTO owners (id, name) VALUES (1, 'Odbiorca <A> & syn'), (2, 'Przewoźnik B'), "
                     "(9, 'Dziewiąty')"),
                text("INSERT OR REPLACE INTO wastes (id, code, name, oldName) VALUES (4, '000004', 'Czwarty', "
                     "'Dawny czwarty'), (17, '000017', 'Siedemnasty', 'Dawny')"),
                text("UPDATE wastes SET name='Opakowania', oldName='Dawne opakowania' WHERE id=632"),
                // Receipts: taken over with number, vehicle and comment; a
                // tiny mass with the second part of a number only.
                registerEntry(1, Paper, 2, "2020-05-07", 1,
                      ", originWeight, numberA, numberB, ownerA_id, carNumber, commentkk"
                      "|, 1.23456, 12, '2020', 2, 'WA 12345', 'przyjęcie'"),
                registerEntry(2, Paper, 8, "2020-06-01", 1, ", originWeight, numberB|, 0.00004, 'K/7'"),
                // Owner 9 as the other party, then as the transporter.
                registerEntry(4, 4, 10, "2020-07-01", 9, ", originWeight|, 1"),
                registerEntry(5, 17, 11, "2020-07-02", 1, ", ownerA_id|, 9"),
                // Produced: no card; its transfer has one, its disposal none.
                registerEntry(6, Paper, 5, "2020-05-01", 0),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                     "industrialWasteManagementType_id, date, weight, ownerA_id, ownerB_id, otherNumberA, "
                     "otherNumberB, otherCarNumber, personT, dateT, timeT, dateTP, timeTP, time, commentk) "
                     "VALUES (1, 6, 1, '2020-05-07', 2, 2, 1, 3, '2020', 'KR 777', 'Adam <Nowak>', "
                     "'2020-05-07', '08:00', '2020-05-08', '08:15', '07:30', 'wywóz'), "
                     "(2, 6, 3, '2020-05-07', 1, 2, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                     "NULL, NULL)"),
                registerEntry(7, Paper, 6, "2020-05-02", 1),
                // A template and its transfer give nothing.
                registerEntry(8, Paper, 2, "2020-05-03", 1, ", template|, 1"),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                     "industrialWasteManagementType_id, date, weight, ownerB_id) VALUES (3, 8, 1, "
                     "'2020-05-04', 1, 1)"),
                // The previous month of 15 March 2021, its edges and beyond.
                registerEntry(9, Paper, 2, "2021-01-31", 1),
                registerEntry(10, Paper, 2, "2021-02-01", 1),
                registerEntry(11, Paper, 2, "2021-02-28", 1),
                registerEntry(12, Paper, 2, "2021-03-01", 1),
        }));
    }

    void cleanup()
    {
        // The page goes before the database, so that no document is still shown when its data
        // disappears.
        m_page.reset();
        m_database.reset();
    }

    void selection_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QStringList>("cards");

        // A day after the last card of 2020, so that today's date cuts none of them off in the
        // rows that use it.
        const QDate anyDay(2020, 12, 1);
        QTest::newRow("whole year") << anyDay << year2020() << CardsOf2020;
        // Today is 15 March 2021, so the month is February 2021: entries 10 and 11, on its first
        // and last day, are in, while 31 January and 1 March are out. The dates of 2020 passed
        // along have no effect.
        QTest::newRow("previous month, whatever the dates")
                << QDate(2021, 3, 15) << period(QDate(2020, 1, 1), QDate(2020, 12, 31), "dsel4")
                << QStringList({"Dokument 1: 150101", "Dokument 2: 150101"});
        // Without dates the range ends today, 15 June 2020: the two cards of 7 May and the receipt
        // of 1 June are in, the July receipts are not.
        QTest::newRow("from the start of the year, no dates")
                << QDate(2020, 6, 15) << period(QDate(), QDate(), "dsel2")
                << QStringList({"Dokument 1: 150101", "Dokument 2: 150101", "Dokument 3: 150101"});
        // Here the dates given do narrow the choice: the year up to 1 December would hold all five
        // cards, but only those after 2 June are expected, and the receipt of 1 June misses by one
        // day.
        QTest::newRow("from the start of the year, reversed dates")
                << anyDay << period(QDate(2020, 12, 31), QDate(2020, 6, 2), "dsel2")
                << QStringList({"Dokument 1: 000004", "Dokument 2: 000017"});
        // Both ends count: the receipts of 1 June and 1 July are in, the one of 2 July is out. The
        // order is by waste first, so the July card leads.
        QTest::newRow("previous year keeps two dates")
                << anyDay << period(QDate(2020, 6, 1), QDate(2020, 7, 1), "dsel1")
                << QStringList({"Dokument 1: 000004", "Dokument 2: 150101"});
        QTest::newRow("previous year, reversed dates")
                << anyDay << period(QDate(2020, 7, 1), QDate(2020, 6, 1), "dsel1") << QStringList();
        // The transfer and the receipt of 7 May share waste, other party and date, so this also
        // covers two cards that differ only in direction.
        QTest::newRow("no choice, one day")
                << anyDay << period(QDate(2020, 5, 7), QDate(2020, 5, 7))
                << QStringList({"Dokument 1: 150101", "Dokument 2: 150101"});
        QTest::newRow("no choice, no dates") << anyDay << period(QDate(), QDate()) << QStringList();

        Document::Values wastes = year2020();
        wastes.insert(QStringLiteral("wastes"), QVariant::fromValue(QList<int>{4, 17}));
        QTest::newRow("wastes 4 and 17") << anyDay << wastes
                                         << QStringList({"Dokument 1: 000004", "Dokument 2: 000017"});
        Document::Values owners = year2020();
        owners.insert(QStringLiteral("owners"), QVariant::fromValue(QList<int>{9}));
        // Entry 4 has owner 9 as the other party and entry 5 has him as the transporter; one
        // filter has to find both.
        QTest::newRow("owner 9 transports or is the other party")
                << anyDay << owners << QStringList({"Dokument 1: 000004", "Dokument 2: 000017"});
        // insert() replaces the value under the key, so only owner 2 is asked for now. The receipt
        // of 1 June names no transporter and stays out.
        owners.insert(QStringLiteral("owners"), QVariant::fromValue(QList<int>{2}));
        QTest::newRow("owner 2 transports a transfer and a receipt")
                << anyDay << owners << QStringList({"Dokument 1: 150101", "Dokument 2: 150101"});
    }

    void selection()
    {
        QFETCH(QDate, today);
        QFETCH(Document::Values, values);
        QFETCH(QStringList, cards);
        // Has to live until prepare() has run, because the choices of period are worked out from
        // today's date.
        FixedToday fixed(today);
        QCOMPARE(captions(TakeWasteCard2020(false).prepare(values)), cards);
    }

    void composition()
    {
        // The comment is switched on here so that the ends of the pages can be checked, and off
        // again at the end of the test.
        Document::Values values = year2020();
        values.insert(QStringLiteral("comment9"), true);
        const Document::PageList pages = TakeWasteCard2020(false).prepare(values);
        QCOMPARE(captions(pages), CardsOf2020);

        // The transfer of 7 May comes before the receipt of that day.
        const QString transfer = pages.at(2).second;
        const QString name = text("Nazwa lub Imię i Nazwisko");
        const QString vehicle = text("Numer rejestracyjny środka transportu/Rodzaj środka transportu");
        const QString transportDate = text("Data rozpoczęcia transportu");
        const QString approver = text("Imię i nazwisko osoby zatwierdzającej kartę");
        // The number joins its two parts with a slash: otherNumberA 3 and otherNumberB '2020' give
        // "3/2020".
        QCOMPARE(beside(transfer, QStringLiteral("Numer karty")), QStringLiteral("3/2020|20%"));
        QCOMPARE(beside(transfer, QStringLiteral("Rok kalendarzowy")), QStringLiteral("2020|22%"));
        QCOMPARE(beside(transfer, text("Kod i rodzaj odpadów")), text("150101 Opakowania|68%"));
        // The company hands over, the receiver takes over.
        QCOMPARE(rowFrom(transfer, name).value(0), QStringLiteral("Firma|span 4 left"));
        QCOMPARE(rowFrom(transfer, name).value(2), QStringLiteral("Odbiorca <A> & syn|span 4 left"));
        // The cell forms above show the text as it reads, so the markup itself is searched for the
        // escapes. The angle brackets are escaped; the ampersand stays as it is.
        QVERIFY(transfer.contains(QLatin1String("Odbiorca &lt;A&gt; & syn")));
        QCOMPARE(rowFrom(transfer, text("Miejsce wytwarzania odpadów")), QStringList({"liniowe|span 4 left"}));
        // Each transport value under its caption.
        QCOMPARE(beside(transfer, text("Masa odpadów [Mg]")), QStringLiteral("2,0000|68%"));
        QCOMPARE(beside(transfer, vehicle), QStringLiteral("KR 777|68%"));
        // The fixture gives each of the four values a different text, so two swapped columns would
        // be noticed. Every value is led by four spaces.
        QCOMPARE(rowFrom(transfer, transportDate), QStringList({"    2020-05-07|25%", "    08:00|25%",
                                                                "    2020-05-08|25%", "    08:15|25%"}));
        QCOMPARE(rowFrom(transfer, approver).mid(0, 2), QStringList({"Jan Kowalski|33%", "Adam <Nowak>|34%"}));
        QVERIFY(transfer.contains(QLatin1String("Adam &lt;Nowak&gt;")));
        // The hour comes from the column `time` (07:30), not from the start of the transport,
        // `timeT` (08:00).
        QCOMPARE(rowFrom(transfer, QStringLiteral("Data")).mid(0, 2), QStringList({"2020-05-07|11%", "07:30|22%"}));
        QVERIFY(transfer.endsWith(text("</tr></table><p font-size='9'>  wywóz</p>")));

        // A receipt: the company receives, its car number names the vehicle.
        const QString receipt = pages.at(3).second;
        QCOMPARE(beside(receipt, QStringLiteral("Numer karty")), QStringLiteral("12/2020|20%"));
        // The parties are mirrored against the transfer: the owner sends and the company receives.
        // Cell 1, the transporter between them, is checked in listedAndPrinted().
        QCOMPARE(rowFrom(receipt, name).value(0), QStringLiteral("Odbiorca <A> & syn|span 4 left"));
        QCOMPARE(rowFrom(receipt, name).value(2), QStringLiteral("Firma|span 4 left"));
        QCOMPARE(beside(receipt, vehicle), QStringLiteral("WA 12345|68%"));
        QCOMPARE(rowFrom(receipt, approver).mid(0, 2), QStringList({"Jan Kowalski|33%", "|34%"}));
        // A receipt has no transport dates or hours, yet its four cells remain, each with nothing
        // but the leading spaces.
        QCOMPARE(rowFrom(receipt, transportDate), QStringList(4, QStringLiteral("    |25%")));
        // Masses print with four decimals and a comma: 1.23456 becomes "1,2346".
        QCOMPARE(beside(receipt, text("Masa odpadów [Mg]")), QStringLiteral("1,2346|68%"));
        QCOMPARE(rowFrom(receipt, QStringLiteral("Data")).mid(0, 2), QStringList({"2020-05-07|11%", "|22%"}));
        QVERIFY(receipt.endsWith(text("<p font-size='9'>  przyjęcie</p>")));

        // Entry 2 has only the second part of a number, which then stands alone, without a further
        // slash.
        QCOMPARE(beside(pages.at(4).second, QStringLiteral("Numer karty")), QStringLiteral("K/7|20%"));
        // Plain rounding of 0.00004 to four decimals would give 0,0000; the card is expected to
        // show the smallest printable mass instead.
        QCOMPARE(beside(pages.at(4).second, text("Masa odpadów [Mg]")), QStringLiteral("0,0001|68%"));
        // With the comment option on, a card whose entry has no comment still ends with the
        // paragraph, empty but for its two spaces.
        QVERIFY(pages.at(4).second.endsWith(QStringLiteral("<p font-size='9'>  </p>")));
        // Entry 5 has neither number nor mass: both cells stay empty, and the mass is not printed
        // as zero.
        QCOMPARE(beside(pages.at(1).second, QStringLiteral("Numer karty")), QStringLiteral("|20%"));
        QCOMPARE(beside(pages.at(1).second, text("Masa odpadów [Mg]")), QStringLiteral("|68%"));
        QCOMPARE(beside(pages.at(0).second, text("Masa odpadów [Mg]")), QStringLiteral("1,0000|68%"));

        // Without the comment the card ends with its last table.
        values.insert(QStringLiteral("comment9"), false);
        for (const auto &page : TakeWasteCard2020(false).prepare(values))
            QVERIFY(page.second.endsWith(QStringLiteral("</tr></table>")));
    }

    void kindByYear()
    {
        // Two receipts of the same waste and owner, one day apart across the turn of the year;
        // only the date can order them, so page 0 is the one of 2014.
        QVERIFY(ModuleDatabase::run({registerEntry(20, 4, 2, "2014-12-31", 1), registerEntry(21, 4, 2, "2015-01-01", 1)}));
        const Document::PageList pages =
                TakeWasteCard2020(false).prepare(period(QDate(2014, 12, 1), QDate(2015, 1, 31)));
        QCOMPARE(pages.size(), 2);
        // Up to the end of 2014 the card prints `oldName`, from 1 January 2015 on `name`. The date
        // of the entry decides this, not today's.
        QCOMPARE(beside(pages.at(0).second, text("Kod i rodzaj odpadów")), QStringLiteral("000004 Dawny czwarty|68%"));
        QCOMPARE(beside(pages.at(0).second, QStringLiteral("Rok kalendarzowy")), QStringLiteral("2014|22%"));
        QCOMPARE(beside(pages.at(1).second, text("Kod i rodzaj odpadów")), QStringLiteral("000004 Czwarty|68%"));
    }

    // Every page reaches the renderer whole: one "<" in a record never cuts it off.
    void pagesAreWellFormed()
    {
        // Puts "<", and in places a whole tag, into texts that the cards print. Dates, owner ids
        // and masses are left alone, so the same five entries are still selected; their order may
        // change with the code and is not checked.
        QVERIFY(ModuleDatabase::run({text("UPDATE users SET baseName='<Firma> & <', baseStreet='<', "
                                          "placeStreet='>', iscommunal='<b>', personFirstName='<' WHERE id=1"),
                                     text("UPDATE owners SET street='<', placeStreet='<', taxpayerNumber='<>', "
                                          "ownerNumber='<', bdoPlaceName='<'"),
                                     text("UPDATE wastes SET code='<', name='</table>' WHERE id=632"),
                                     text("UPDATE industrial_wastes SET numberA='<', carNumber='<', "
                                          "commentkk='</p>'"),
                                     text("UPDATE industrial_waste_managements SET time='<', timeT='<', "
                                          "dateT='<', dateTP='<', timeTP='<', otherCarNumber='<'")}));
        Document::Values values = year2020();
        values.insert(QStringLiteral("comment9"), true);
        Document::PageList pages = TakeWasteCard2020(false).prepare(values);
        QCOMPARE(pages.size(), 5);
        // The blank form is parsed along with the filled cards, as a sixth page.
        pages.append(TakeWasteCard2020(true).prepare({}));
        Documents page;
        page.setDocuments(pages);
        // A null result means that the reader could not parse the page; the message then names its
        // caption.
        for (int row = 0; row < pages.size(); ++row)
            QVERIFY2(!Kestrion::MarkupReader::parse(page.content(row)).isNull(),
                     qPrintable(pages.at(row).first));
    }

    void blankTemplate()
    {
        TakeWasteCard2020 blank(true);
        // The blank form reads no values, so it asks the user for none.
        QVERIFY(!blank.formGroups());
        QCOMPARE(TakeWasteCard2020(false).formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Period
                 | WasteForm::PreviousYearChoice | WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice
                 | WasteForm::PreviousMonthChoice | WasteForm::TodayChoice | WasteForm::CardCommentOption
                 | WasteForm::PaperRecordsNote);
        QCOMPARE(blank.orientation(), 1);
        QCOMPARE(blank.name(), text("Karta przekazania odpadów"));
        const Document::PageList pages = blank.prepare(year2020());
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.at(0).first, QStringLiteral("Szablon"));
        // The request, the waste code with its two empty lines of room, the
        // "Kod ex" rows and the empty table after them.
        const QList<MarkupCells::Table> tables = MarkupCells::tables(pages.at(0).second);
        // Four tables are counted, and the indexes below depend on their order: 0 the request, 1
        // the waste code, 2 the "Kod ex" rows, 3 the empty one.
        QCOMPARE(tables.size(), 4);
        // trimmed() drops the empty lines kept for handwriting; what remains must be empty, since
        // the blank form names no waste.
        QCOMPARE(tables.value(1).value(0).cells.value(1).text.trimmed(), QString());
        QVERIFY(tables.value(3).isEmpty());
        const MarkupCells::Row request = MarkupCells::tables(pages.at(0).second).value(0).value(0);
        QCOMPARE(CellForms::forms(request).mid(1, 2), QStringList({"TAK|33% center", "NIE|34% center"}));
        // Comparing the joined lists checks two things at once: there is exactly one box for "TAK"
        // and one for "NIE", and neither is ticked.
        QCOMPARE(request.cells.value(1).checks + request.cells.value(2).checks, QList<bool>({false, false}));
        // The values make no difference to the blank form: a whole year and no values at all give
        // equal pages.
        QCOMPARE(blank.prepare({}), pages);
    }

    // Other documents keep working tables of the same name without the
    // transport columns.
    void foreignWorkingTable()
    {
        // Prepared before the foreign table exists, as the measure for the second run.
        const Document::PageList alone = TakeWasteCard2020(false).prepare(year2020());
        QStringList columns;
        for (const char *name : {"user_id", "ownerB_id", "waste_id", "originDate",
                                 "industrialWasteOperationType_id", "originWeight", "numberB", "numberA",
                                 "carNumber", "ownerA_id", "place_id", "otherConfirm", "id"})
            columns.append(QStringLiteral("'%1'").arg(QLatin1String(name)));
        // The first run may have left its own table, hence the DROP. In SQLite a TEMP table
        // belongs to one connection, so these statements only matter if they run on the one the
        // card uses.
        QVERIFY(ModuleDatabase::run({QStringLiteral("DROP TABLE IF EXISTS t__complex_take_waste_card"),
                                     QStringLiteral("CREATE TEMP TABLE t__complex_take_waste_card (%1)")
                                             .arg(columns.join(QLatin1Char(',')))}));
        const Document::PageList pages = TakeWasteCard2020(false).prepare(year2020());
        QCOMPARE(pages, alone);
        // Equal pages alone would not show that the transport data is there, so the last of the
        // four transport values is read as well.
        QCOMPARE(rowFrom(pages.at(2).second, text("Data rozpoczęcia transportu")).value(3),
                 QStringLiteral("    08:15|25%"));
    }

    void listedAndPrinted()
    {
        {
            // Every call of templates() makes all documents anew: all are deleted.
            Documents documents;
            const QHash<QString, QList<Document *>> groups = documents.templates();
            const QList<Document *> group = groups.value(text("1. Dokumenty ewidencyjne 2020"));
            // The place in the group matters too: the card is expected second of two.
            QCOMPARE(group.size(), 2);
            QCOMPARE(group.at(1)->name(), text("Karta przekazania odpadów"));
            QCOMPARE(group.at(1)->formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Period
                     | WasteForm::PreviousYearChoice | WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice
                     | WasteForm::PreviousMonthChoice | WasteForm::TodayChoice | WasteForm::CardCommentOption
                     | WasteForm::PaperRecordsNote);
            for (const QList<Document *> &made : groups)
                qDeleteAll(made);
        }

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("karta.pdf"));
        MessageAnswers answers;
        m_page.reset(new Documents);
        // The period of one day lists two cards, the transfer in row 0 and the receipt in row 1;
        // the rows chosen below rely on this.
        m_page->showDocument(new TakeWasteCard2020(false), period(QDate(2020, 5, 7), QDate(2020, 5, 7)));
        ListedPages list(&*m_page);
        QCOMPARE(list.count(), 2);

        // The export takes the card of the current row, so the row is set before each one.
        list.setCurrentRow(0);
        QVERIFY(m_page->exportTo(file, QString()));
        // The card fills two landscape pages: parties and waste, then mass and transport.
        QCOMPARE(ToolOutput::pdfPageCount(file), 2);
        QVERIFY(ToolOutput::landscape(file));
        QString page = ToolOutput::pdfText(file, false);
        // The order of the texts proves the direction: company, transporter, receiver here, and
        // owner, transporter, company for the receipt below.
        QVERIFY2(ToolOutput::inOrder(page, {text("KARTA PRZEKAZANIA ODPADÓW"), QStringLiteral("3/2020"),
                                            QStringLiteral("Firma"), QStringLiteral("Przewoźnik B"),
                                            QStringLiteral("Odbiorca <A> & syn"), QStringLiteral("2,0000"),
                                            QStringLiteral("KR 777")}),
                 qPrintable(page));

        list.setCurrentRow(1);
        // Writes over the file of the first card; the number 12/2020 looked for below shows that
        // the new content is read.
        QVERIFY(m_page->exportTo(file, QString()));
        QVERIFY(ToolOutput::landscape(file));
        page = ToolOutput::pdfText(file, false);
        QVERIFY2(ToolOutput::inOrder(page, {text("KARTA PRZEKAZANIA ODPADÓW"), QStringLiteral("12/2020"),
                                            QStringLiteral("Odbiorca <A> & syn"), QStringLiteral("Przewoźnik B"),
                                            QStringLiteral("Firma"), QStringLiteral("1,2346"),
                                            QStringLiteral("WA 12345")}),
                 qPrintable(page));
        // Neither export may have brought up a message for the user.
        QVERIFY(answers.asked().isEmpty());
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
    // Declared after the database, so that it is also destroyed first should cleanup() not have
    // emptied it.
    QScopedPointer<Documents> m_page;
};

// The test class has Q_OBJECT in a source file and not in a header, so its moc file has to be
// included after the class, as done below.
VESTRANO_TEST_MAIN(tst_TransferCard2020)
#include "tst_transfercard2020.moc"
