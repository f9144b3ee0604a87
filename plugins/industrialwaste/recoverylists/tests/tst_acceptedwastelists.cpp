/*
 * Checks the three accepted-waste lists against one small set of records and a fixed day, 15 March
 * 2025. The prepare test runs each list with different dates, buttons and wastes, and reads the
 * period, the rows and the total back from the markup. The markup test compares the titles, form
 * groups and table looks, then checks that a whole page starts with the same pieces written one by
 * one. The database is opened afresh before each data row and closed after it.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "recoverylists/WasteOtherRecycling.h"
#include "recoverylists/WastePszok.h"
#include "recoverylists/WasteRecycling.h"

#include "testing/DatedFixture.h"
#include "testing/WeightRows.h"

#include "CellForms.h"
#include "MarkupCells.h"
#include "PageContent.h"
#include "Paragraph.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

namespace {

// The data rows carry this value instead of a document, so each run makes its own fresh list.
enum class List { Pszok, Recycling, OtherRecycling };

// The caller owns the returned list; both tests hold it in a QScopedPointer.
AcceptedWasteList *list(List kind)
{
    switch (kind) {
    case List::Pszok:
        return new WastePszok;
    case List::Recycling:
        return new WasteRecycling;
    case List::OtherRecycling:
        // Leaves the switch for the return below it, so a list is returned on every path.
        break;
    }
    return new WasteOtherRecycling;
}

// The "Razem:" row: the label over three columns, the total to the right.
QStringList totalRow(const QString &mass)
{
    return {QStringLiteral("Razem:|shade bold span 3 right"), mass + QStringLiteral("|right")};
}

} // namespace

// Lets QTest carry the enum through addColumn and QFETCH. It must stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(List)

class tst_AcceptedWasteLists : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The unwanted records weigh 100 each, so one that slips into a sum shows at once. Those
        // of 31 January and 1 March lie one day outside February. X02 has no weight and X03 has
        // 0.0004, which tells an empty mass from one that rounds to zero. With the users removed,
        // the holder's fields are empty.
        QVERIFY(m_fixture.open(QDate(2025, 3, 15), {
                QStringLiteral("DELETE FROM users"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, 'X01', 'A <1>'), (9002, 'X02', 'B'), "
                     "(9003, 'X03', 'C'), (9005, 'X05', 'E'), (9009, 'X09', 'I')"),
                text("INSERT INTO industrial_wastes (waste_id, industrialWasteOperationType_id, "
                     "originDate, originWeight, template) VALUES "
                     "(9001, 15, '2025-02-01', 1.5, NULL), (9001, 15, '2025-02-28', 0.2504, 0), "
                     "(9002, 15, '2025-02-10', NULL, NULL), (9003, 15, '2025-02-15', 0.0004, NULL), "
                     "(9001, 15, '2025-02-05', 100, 1), (NULL, 15, '2025-02-05', 100, NULL), "
                     "(9001, 15, '2025-03-01', 100, NULL), (9001, 15, '2025-01-31', 100, NULL), "
                     "(9005, 9, '2025-02-01', 2, NULL), (9009, 9, '2025-02-28', 3, NULL), "
                     "(9001, 9, '2025-02-10', 4, NULL), (9002, 10, '2025-02-10', 5, NULL)"),
        }));
    }

    // QtTest calls this after each data row, even when a check in it has failed, so the next init
    // can open the fixture again.
    void cleanup() { m_fixture.close(); }

    void prepare_data()
    {
        QTest::addColumn<List>("kind");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("rows");
        // A null total means that the list has no total row, while "0,000" means a total row over
        // nothing.
        QTest::addColumn<QString>("total");

        const QVariantMap february{{"dateFrom", QDate(2025, 2, 1)}, {"dateTo", QDate(2025, 2, 28)}};
        // The same two days swapped. The lists treat them differently: the collection point keeps
        // them as given, the recovery list puts them in order.
        const QVariantMap reversed{{"dateFrom", QDate(2025, 2, 28)}, {"dateTo", QDate(2025, 2, 1)}};
        const QString februaryCell = QStringLiteral("od 01-02-2025 do 28-02-2025");
        // Both bounds in; a template, a record without a waste and records
        // of other types out; 1.5 + 0.2504 one row; the total that of the
        // printed rows, 1,750 + 0,000 (the masses add up to 1.7508).
        const QStringList collected{text("1|X01|A <1>|1,750"), text("2|X02|B|"),
                                    text("3|X03|C|0,000")};
        // X01 is inserted after X05 and X09 but printed first, so the rows follow the waste and
        // not the order of insertion.
        const QStringList recovered{text("1|X01|A <1>|4,000"), text("2|X05|E|2,000"),
                                    text("3|X09|I|3,000")};

        // The button wins over the typed dates: from 15 March 2025 the previous month is 1 to 28
        // February, and the dateFrom of 2020 is ignored.
        QTest::newRow("collection point, the previous month")
                << List::Pszok
                << QVariantMap{{"dsel4", true}, {"dateFrom", QDate(2020, 1, 1)}}
                << februaryCell << collected << QStringLiteral("1,750");
        QTest::newRow("collection point, dates without a button")
                << List::Pszok << february << februaryCell << collected << QStringLiteral("1,750");
        // The ids are given as 9003, 9002, yet the rows keep the order of the wastes and are
        // numbered from 1 again. X02 has no mass and X03 prints as 0,000, so the total is 0,000.
        QTest::newRow("collection point, chosen wastes")
                << List::Pszok
                << QVariantMap{{"dsel4", true},
                               {"wastes", QVariant::fromValue(QList<int>({9003, 9002}))}}
                << februaryCell << QStringList({text("1|X02|B|"), text("2|X03|C|0,000")})
                << QStringLiteral("0,000");
        // No date is both on or after 28 February and on or before 1 February, so the table is
        // empty, but the total row still prints.
        QTest::newRow("collection point, reversed dates stay reversed")
                << List::Pszok << reversed << QStringLiteral("od 28-02-2025 do 01-02-2025")
                << QStringList() << QStringLiteral("0,000");
        // This list sets no default period: both dates print as nothing, which leaves two spaces
        // after "od", and no record matches.
        QTest::newRow("collection point, no dates and no button")
                << List::Pszok << QVariantMap() << QStringLiteral("od  do ") << QStringList()
                << QStringLiteral("0,000");
        // Seen from March 2025 this is the whole of 2024, where the fixture has no records.
        QTest::newRow("collection point, the previous year")
                << List::Pszok << QVariantMap{{"dsel1", true}}
                << QStringLiteral("od 01-01-2024 do 31-12-2024") << QStringList()
                << QStringLiteral("0,000");
        QTest::newRow("recovery") << List::Recycling << february << februaryCell << recovered
                                  << QString();
        // The swapped dates come out in order, so the period text and the rows equal those of the
        // plain February run.
        QTest::newRow("recovery, reversed dates ordered")
                << List::Recycling << reversed << februaryCell << recovered << QString();
        // Without dates the period runs from 1 January to the fixture's day. The records of type 9
        // all fall in February, so the rows stay the same.
        QTest::newRow("recovery, no dates: the year to date")
                << List::Recycling << QVariantMap() << QStringLiteral("od 01-01-2025 do 15-03-2025")
                << recovered << QString();
        // This list offers no period buttons, so dsel4 changes nothing and the year to date
        // applies, not February.
        QTest::newRow("recovery, the buttons are not read")
                << List::Recycling << QVariantMap{{"dsel4", true}}
                << QStringLiteral("od 01-01-2025 do 15-03-2025") << recovered << QString();
        // X01 drops out although it has a record of this type in the period, and the numbering
        // closes up.
        QTest::newRow("recovery, wastes 5 and 9")
                << List::Recycling
                << QVariantMap{{"wastes", QVariant::fromValue(QList<int>({9005, 9009}))}}
                << QStringLiteral("od 01-01-2025 do 15-03-2025")
                << QStringList({text("1|X05|E|2,000"), text("2|X09|I|3,000")}) << QString();
        // The one record of type 10 is the 5 Mg of X02; the February records of types 9 and 15
        // must not show.
        QTest::newRow("recycling") << List::OtherRecycling << february << februaryCell
                                   << QStringList({text("1|X02|B|5,000")}) << QString();
    }

    void prepare()
    {
        QFETCH(List, kind);
        QFETCH(QVariantMap, values);
        QFETCH(QString, period);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);

        QScopedPointer<AcceptedWasteList> document(list(kind));
        Document::Values parameters;
        // The data column holds a QVariantMap, which has to be copied key by key into the type
        // that prepare takes.
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            parameters.insert(value.key(), value.value());
        const Document::PageList pages = document->prepare(parameters);
        // A list gives a single page, a pair of its name and its markup, even when no waste
        // matches.
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString page = pages.first().second;
        // The period in bold beside the list's caption.
        const MarkupCells::Cell periodCell = MarkupCells::tables(page).value(0).value(0).cells.value(1);
        QCOMPARE(periodCell.text, period);
        QVERIFY(periodCell.bold);
        // Compares the numbered waste rows alone; the head and the total are checked further down.
        QCOMPARE(weightRows(page), rows);
        QVERIFY2(page.endsWith(QStringLiteral("</table>")), qPrintable(page));
        QVERIFY(document->entries(parameters).isTyped(0));
        // The weight table: its head, a row per waste, the total where the
        // list has one.
        const CellForms::Rows table = CellForms::tables(page).value(1);
        // For the collection point in February this is 1 head + 3 wastes + 1 total = 5 rows; for
        // recovery it is 1 + 3 = 4.
        QCOMPARE(table.size(), 1 + rows.size() + (total.isNull() ? 0 : 1));
        if (!total.isNull())
            QCOMPARE(table.last(), totalRow(total));
        // Without wastes, row 1 would be the total or would not exist, so the look of the number
        // cell is checked only when there are rows.
        if (!rows.isEmpty())
            QCOMPARE(table.at(1).first(), QStringLiteral("1|center"));
    }

    void markup_data()
    {
        QTest::addColumn<List>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Document::FormGroups>("editor");
        // The word by which CellForms reports the background: "shade" for the collection point's
        // #e5e5e5, "light" for the #f7f7f7 of the other two.
        QTest::addColumn<QString>("shade");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("bdoLabel");
        QTest::newRow("collection point")
                << List::Pszok << text("Odpady przyjęte do punktu zbierania")
                << (WasteForm::Wastes | WasteForm::Period | WasteForm::PreviousYearChoice | WasteForm::YearToDateChoice
                    | WasteForm::MonthToDateChoice | WasteForm::PreviousMonthChoice)
                << QStringLiteral("shade") << text("Odpady przyjęte do punktu zbierania")
                << QStringLiteral("Numer rejestrowy BDO: ");
        QTest::newRow("recovery") << List::Recycling << text("Odpady przyjęte do odzysku")
                                  << (WasteForm::Wastes | WasteForm::Period)
                                  << QStringLiteral("light") << text("Odpady przyjęte do odzysku")
                                  << QStringLiteral("Numer rejestrowy BDO ");
        QTest::newRow("recycling")
                << List::OtherRecycling << text("Odpady przyjęte do recyklingu")
                << (WasteForm::Wastes | WasteForm::Period)
                << QStringLiteral("light") << text("Odpady przyjęte do recyklingu")
                << QStringLiteral("Numer rejestrowy BDO: ");
    }

    void markup()
    {
        QFETCH(List, kind);
        QFETCH(QString, title);
        QFETCH(Document::FormGroups, editor);
        QFETCH(QString, shade);
        QFETCH(QString, caption);
        QFETCH(QString, bdoLabel);

        QScopedPointer<AcceptedWasteList> document(list(kind));
        QCOMPARE(document->name(), title);
        QCOMPARE(document->formGroups(), editor);
        QCOMPARE(document->orientation(), 0);
        // The header table is written on its own with known values. The name contains < and & and
        // the address a line break, and both must read back unchanged.
        QCOMPARE(CellForms::table(WrittenMarkup::of([&document](PageContent &page) {
                     document->acceptedWasteHeaderTable(page, text("Firma <Test> & Syn"),
                                                        text("ul. Leśna 12/4\n40-001 Katowice"), QStringLiteral("123"),
                                                        QStringLiteral("32 1"), QDate(2025, 2, 1), QDate(2025, 2, 28));
                 })),
                 CellForms::Rows({{caption + QStringLiteral("|%1 bold").arg(shade),
                                   QStringLiteral("od 01-02-2025 do 28-02-2025|%1 bold").arg(shade)},
                                  {text("Posiadacz odpadów\nFirma <Test> & Syn|50%"),
                                   text("Adres\nul. Leśna 12/4\n40-001 Katowice|50%")},
                                  {bdoLabel + QStringLiteral("123"), QStringLiteral("Telefon/fax 32 1")}}));
        const MarkupCells::Table headTable = MarkupCells::tables(WrittenMarkup::of([&document](PageContent &page) {
                                                 document->wasteWeightTableHead(page);
                                                 // wasteWeightTableHead leaves the table open for the
                                                 // waste rows, so it must be ended here before the
                                                 // markup can be read.
                                                 page.endTable();
                                             })).value(0);
        QCOMPARE(headTable.size(), 1);
        QVERIFY(headTable.first().head);
        // The first arg fills %1 with the shade and leaves %2 for each column's width, so
        // form.arg(7) ends in "7% center". The four widths, 7, 13, 65 and 15, add up to 100.
        const QString form = QStringLiteral("|%1 bold %2% center").arg(shade);
        QCOMPARE(CellForms::forms(headTable.first()),
                 QStringList({QStringLiteral("Lp.") + form.arg(7), QStringLiteral("Kod odpadu") + form.arg(13),
                              QStringLiteral("Rodzaj odpadu") + form.arg(65),
                              QStringLiteral("Masa [Mg]") + form.arg(15)}));
        // The page's heading and the holder: no users row leaves empty values.
        const bool buttons = kind == List::Pszok;
        // With no values given, the list with buttons keeps null dates, while the other two take
        // the year to date, 1 January to 15 March 2025.
        const QDate from = buttons ? QDate() : QDate(2025, 1, 1);
        const QDate to = buttons ? QDate() : QDate(2025, 3, 15);
        const QString expected = WrittenMarkup::of([&document, from, to, &title](PageContent &page) {
            page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center), title);
            // With no holder the parts of the address are empty, but the separators between them
            // remain: a space, a line break and a space.
            document->acceptedWasteHeaderTable(page, QVariant(), QStringLiteral(" \n "), QVariant(), QVariant(), from,
                                               to);
            document->wasteWeightTableHead(page);
            page.endTable();
        });
        const QString page = document->prepare({}).first().second;
        // The real table goes on with waste rows or a total where the expected one ends, so the
        // expected text is cut before its last closing tag and compared as a prefix.
        QVERIFY2(page.startsWith(expected.left(expected.lastIndexOf(QStringLiteral("</table>")))),
                 qPrintable(page));
    }

private:
    // Opened in init and closed in cleanup, so no data row sees the records of another.
    DatedFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_AcceptedWasteLists)
#include "tst_acceptedwastelists.moc"
