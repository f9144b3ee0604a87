/*
 * Tests the list of waste transferred to a receiver, from its form settings to the printed PDF.
 * Each test starts from the same few register rows and transfers, prepares the list with values
 * built by period(), and takes the markup apart with two helpers: one checks the pair of tables in
 * full, the other reduces the remaining paragraphs to short strings with their look. Masses are
 * expected as sums per waste, with a comma and three decimals. Message boxes are caught by
 * MessageAnswers, so tests can state whether the user was asked anything.
 */
#include "documents/Documents.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "selection/SendWasteAll.h"

#include "FixedToday.h"
#include "MarkupCells.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "PageContent.h"
#include "ReportEnvelope.h"
#include "TableCell.h"
#include "ToolOutput.h"

#include "ModuleDatabase.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

Document::Values period(const QDate &from, const QDate &to, const QList<int> &owners, int selection = 1)
{
    // Unlike an omitted key, an invalid date is passed on under its key here, which noReceiver()
    // uses for an open end. The grouping defaults to 1, the value with which these tests expect
    // the tables.
    return {{QStringLiteral("dateFrom"), from},
            {QStringLiteral("dateTo"), to},
            {QStringLiteral("owners"), QVariant::fromValue(owners)},
            {QStringLiteral("selection"), selection}};
}

// The list's two tables, the last of the page: the head table and the body
// table of the rows given, each row a waste's code, kind and mass.
void verifyTables(const QString &page, const QList<QStringList> &body)
{
    const QList<MarkupCells::Table> tables = MarkupCells::tables(page);
    // The count holds for an empty list as well: the body table is then written without rows, so a
    // result of one table means the page was built differently.
    QCOMPARE(tables.size(), 2);
    const MarkupCells::Table head = tables.first();
    QCOMPARE(MarkupCells::texts(head), QList<QStringList>({{text("Kod odpadu"), text("Rodzaj odpadu"),
                                                            text("Masa odpadu\n[Mg]")}}));
    // The head is not marked to repeat: the body is a table of its own.
    QVERIFY(!head.first().head);
    QCOMPARE(MarkupCells::texts(tables.last()), body);
    // The widths are those of code, kind and mass in that order and add up to 100. Head and body
    // are separate tables, so equal widths are what keeps their columns in line.
    const QList<int> widths{11, 77, 12};
    const QStringList aligns{QStringLiteral("center"), QStringLiteral("left"), QStringLiteral("center")};
    for (const MarkupCells::Table &table : tables) {
        for (const MarkupCells::Row &row : table) {
            QCOMPARE(MarkupCells::widths(row), widths);
            for (int column = SendWasteAll::CodeColumn; column < SendWasteAll::ColumnCount; ++column) {
                const MarkupCells::Cell &cell = row.cells.at(column);
                QCOMPARE(cell.align, aligns.at(column));
                // The head is recognised by the address of its table within the list. The variable
                // above is a copy at another address, so comparing with it would never match.
                QCOMPARE(cell.attributes.value(QStringLiteral("background-color")),
                         &table == &tables.first() ? QLatin1String(TableCell::Shade) : QString());
                QCOMPARE(cell.bold, &table == &tables.first());
            }
        }
    }
    // The line break in the heading "Masa odpadu\n[Mg]" makes two paragraphs in the cell.
    QCOMPARE(head.first().cells.at(SendWasteAll::MassColumn).paragraphs, 2);
}

// The paragraphs of a page outside its tables, each its text, then "|" and
// what sets it apart: "title" for the type of the document's title, "bold",
// the alignment ("right", "center").
QStringList paragraphs(const QString &markup)
{
    QString outside = markup;
    // Inverted greediness ends each match at the nearest closing tag. A greedy match would run
    // from the first table to the last and swallow the paragraphs between them. The dot has to
    // match line breaks because table markup may contain them.
    outside.remove(QRegularExpression(QStringLiteral("<table.*</table>"),
                                      QRegularExpression::DotMatchesEverythingOption
                                              | QRegularExpression::InvertedGreedinessOption));
    // The title is recognised by its font size alone, taken from the first heading style, so the
    // test follows a change of that style.
    const QString title = QString::number(ReportEnvelope::headingStyle(1).fontSize());
    QStringList found;
    // Again the shortest match, so that each paragraph is found separately, and again across line
    // breaks, which the address and period paragraphs contain.
    QRegularExpressionMatchIterator match = QRegularExpression(
            QStringLiteral("<p([^>]*)>(.*)</p>"), QRegularExpression::DotMatchesEverythingOption
                                                        | QRegularExpression::InvertedGreedinessOption)
                                                    .globalMatch(outside);
    while (match.hasNext()) {
        const QRegularExpressionMatch paragraph = match.next();
        // The pattern captures only what follows the tag's name, so the name is put back to give
        // the parser a whole tag.
        const QMap<QString, QString> attributes = MarkupCells::attributes(QStringLiteral("p") + paragraph.captured(1));
        QStringList marks;
        if (attributes.value(QStringLiteral("font-size")) == title)
            marks.append(QStringLiteral("title"));
        if (attributes.value(QStringLiteral("bold")) == QLatin1String("1"))
            marks.append(QStringLiteral("bold"));
        if (attributes.contains(QStringLiteral("align")))
            marks.append(attributes.value(QStringLiteral("align")));
        // The text stays as markup, with entities not decoded: a name with <A> is found as
        // &lt;A&gt;. A paragraph with no marks gets no "|" either, so an empty plain one is an
        // empty string.
        found.append(paragraph.captured(2) + (marks.isEmpty() ? QString() : QLatin1Char('|') + marks.join(QLatin1Char(' '))));
    }
    return found;
}

// The period line as the list prints it.
const QString PeriodLine = QStringLiteral("\nInformacja za okres od 01-01-2020 do 31-12-2020  \n|right");

} // namespace

// The register rows are deleted and inserted again before each test and each data row, so tests
// may add users rows without tidying up.
class tst_SendWasteAll : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        // The last day of 2020 keeps the transfer of 1 January 2021 outside a period that ends
        // today.
        m_today.reset(new FixedToday(QDate(2020, 12, 31)));
        // Receivers 3 and 4; transfers of 01 01 01 to 3 (1.5 and 2.25) and
        // of 02 02 02 to 4; 03 03 03 only accepted from 3.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM owners"),
                QStringLiteral("DELETE FROM users"),
                QStringLiteral("DELETE FROM industrial_wastes"),
                QStringLiteral("DELETE FROM industrial_waste_managements"),
                QStringLiteral("INSERT INTO owners (id, name) VALUES (3, 'Odbiorca'), (4, 'Inny')"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Gruz <beton>'), "
                     "(9002, '02 02 02', 'Szkło'), (9003, '03 03 03', 'Papier')"),
                QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                               "originDate, originWeight, ownerB_id) VALUES "
                               "(1, 9001, 5, '2020-02-01', 10, NULL), (2, 9002, 5, '2020-02-01', 10, NULL), "
                               "(3, 9003, 2, '2020-03-01', 7, 3)"),
                QStringLiteral("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                               "industrialWasteManagementType_id, date, weight, ownerB_id) VALUES "
                               "(1, 1, '2020-04-01', 1.5, 3), (1, 1, '2020-05-01', 2.25, 3), "
                               "(2, 1, '2020-06-01', 4, 4), (1, 1, '2021-01-01', 100, 3)"),
        }));
    }

    void cleanup()
    {
        m_today.reset();
        m_database.reset();
    }

    void document()
    {
        const SendWasteAll list;
        QCOMPARE(list.name(), QStringLiteral("Odpady przekazane odbiorcy"));
        // The form has no grouping field for this list, so the tests hand the grouping over
        // directly through period().
        QCOMPARE(list.formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Period);
        QCOMPARE(list.orientation(), 0);
    }

    // Transfers summed per waste; a waste only accepted prints 0,000.
    void receiverTable()
    {
        MessageAnswers answers;
        // The dates are passed in the wrong order on purpose; the period line and the sums below
        // are those of the whole year 2020.
        const Document::PageList pages =
                SendWasteAll().prepare(period(QDate(2020, 12, 31), QDate(2020, 1, 1), {3}));
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString page = pages.first().second;
        QVERIFY(SendWasteAll().entries(period(QDate(2020, 12, 31), QDate(2020, 1, 1), {3})).isTyped(0));
        QCOMPARE(paragraphs(page).constLast(), PeriodLine);
        // Waste 9001 gives 1.5 + 2.25 = 3,750. The 100 of January 2021 is outside the period, and
        // the 10 in the register row is what was produced, not transferred. Waste 9002 went only
        // to receiver 4 and is missing, while 9003 is listed for its acceptance from holder 3.
        verifyTables(page, {{QStringLiteral("01 01 01"), text("Gruz <beton>"), QStringLiteral("3,750")},
                            {QStringLiteral("03 03 03"), QStringLiteral("Papier"), QStringLiteral("0,000")}});
        QVERIFY(page.endsWith(QStringLiteral("</table>")));
    }

    // Without a receiver the user is told, then every holder counts.
    void noReceiver()
    {
        MessageAnswers answers;
        // The end is left open and falls on the fixed today. Otherwise the transfer of 100 in 2021
        // would be part of the first sum below.
        const Document::PageList pages = SendWasteAll().prepare(period(QDate(2020, 1, 1), QDate(), {}));
        // The message informs but does not stop the list: prepare() still returns a page after it.
        QCOMPARE(answers.asked().size(), 1);
        const Message::Request request = answers.asked().first();
        QCOMPARE(request.icon, QMessageBox::Critical);
        QCOMPARE(request.title, QStringLiteral("Vestrano"));
        QCOMPARE(request.text, text("Nie wybrano odbiorcy odpadów! Aby prawidłowo wygenerować dokument, należy "
                                    "wybrać odbiorcę odpadów w polu „Posiadacz odpadów”."));
        QCOMPARE(request.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(request.defaultButton, QMessageBox::NoButton);
        // With no receiver to filter by, 02 02 02 joins the list with the 4 that went to receiver
        // 4; the other two rows are the same as for receiver 3.
        verifyTables(pages.first().second,
                     {{QStringLiteral("01 01 01"), text("Gruz <beton>"), QStringLiteral("3,750")},
                      {QStringLiteral("02 02 02"), text("Szkło"), QStringLiteral("4,000")},
                      {QStringLiteral("03 03 03"), QStringLiteral("Papier"), QStringLiteral("0,000")}});
    }

    void emptyAndOtherGrouping()
    {
        MessageAnswers answers;
        // No row is dated 2019, so the page has its head table and a body without rows.
        const QString nothing = SendWasteAll().prepare(period(QDate(2019, 1, 1), QDate(2019, 12, 31), {3})).first().second;
        verifyTables(nothing, {});
        QCOMPARE(MarkupCells::tables(nothing).constLast().size(), 0);
        // Grouping 5 has no tables. The page ends with the closing tag of the period paragraph,
        // and there is no message since a receiver was chosen.
        const QString headingOnly =
                SendWasteAll().prepare(period(QDate(2020, 1, 1), QDate(2020, 12, 31), {3}, 5)).first().second;
        QVERIFY(headingOnly.endsWith(QStringLiteral("31-12-2020  \n</p>")));
        QCOMPARE(paragraphs(headingOnly).constLast(), PeriodLine);
        QVERIFY(!headingOnly.contains(QStringLiteral("<table>")));
    }

    // The holder of the highest users row; "12/5" with a flat number.
    void receiverHeading_data()
    {
        // Each string is a value list put behind the INSERT in receiverHeading(), so its values
        // must follow the column order there: id, name, NIP, number, street, house, flat, code,
        // city.
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<QStringList>("particulars");

        // Without a users row the labels are still printed with nothing behind them. The address
        // shrinks to its separators: a space between street and house, a line break, and a space
        // between code and city.
        const QStringList withoutRow{text("Dane podmiotu przekazującego odpady:|bold"), QString(),
                                     QStringLiteral(" \n "), QStringLiteral("Numer NIP: "),
                                     QStringLiteral("Numer rejestrowy BDO: ")};
        QTest::newRow("no users row") << QStringList() << withoutRow;
        // Of ids 1 and 2 only the second is printed. House 12 and flat 5 are joined as 12/5, and
        // the angle brackets of the name are expected as entities while the & stays as it is.
        QTest::newRow("highest id, with a flat")
                << QStringList{QStringLiteral("(1, 'Stara', '1', '1', 'Boczna', '1', NULL, '00-000', 'Kraków')"),
                               text("(2, 'Firma <A> & B', '631', '000045', 'Długa', '12', '5', '44-100', "
                                    "'Gliwice')")}
                << QStringList{text("Dane podmiotu przekazującego odpady:|bold"), QStringLiteral("Firma &lt;A&gt; & B"),
                               text("Długa 12/5\n44-100 Gliwice"), QStringLiteral("Numer NIP: 631"),
                               QStringLiteral("Numer rejestrowy BDO: 000045")};
        // An empty flat number adds no slash, giving "Boczna 7" and not "Boczna 7/".
        QTest::newRow("without a flat")
                << QStringList{QStringLiteral("(1, 'Firma', '631', '000045', 'Boczna', '7', '', '00-000', 'Kraków')")}
                << QStringList{text("Dane podmiotu przekazującego odpady:|bold"), QStringLiteral("Firma"),
                               text("Boczna 7\n00-000 Kraków"), QStringLiteral("Numer NIP: 631"),
                               QStringLiteral("Numer rejestrowy BDO: 000045")};
    }

    void receiverHeading()
    {
        QFETCH(QStringList, users);
        QFETCH(QStringList, particulars);
        // init() has emptied the users table, so an empty list here really means no row.
        for (const QString &user : users)
            QVERIFY(ModuleDatabase::run({QStringLiteral(
                    "INSERT INTO users (id, baseName, baseNip, baseNumber1, baseStreet, baseLocaleNumberA, "
                    "baseLocaleNumberB, baseCode, baseCity) VALUES ") + user}));
        // The heading is called directly and not through prepare(), so no receiver has to be
        // chosen and no message can interfere.
        const QString markup = WrittenMarkup::of(
                [](PageContent &page) { SendWasteAll().receiverHeading(page, QDate(2020, 1, 1), QDate(2020, 12, 31)); });
        const QString empty = QStringLiteral("|title bold center");
        // Blank paragraphs count: two in the title's look stand before the title and three after
        // it, then two plain ones lead to the particulars, and one more separates them from the
        // period line.
        QCOMPARE(paragraphs(markup),
                 QStringList({empty, empty, text("ZESTAWIENIE ODPADÓW PRZEKAZANYCH ODBIORCY|title bold center"), empty,
                              empty, empty, QString(), QString()})
                         + particulars + QStringList({QString(), PeriodLine}));
    }

    void listedAndPrinted()
    {
        // The flat number is left out of this insert, and the address is expected as "Długa 12".
        QVERIFY(ModuleDatabase::run({text(
                "INSERT INTO users (id, baseName, baseNip, baseNumber1, baseStreet, baseLocaleNumberA, "
                "baseCode, baseCity) VALUES (1, 'Zakład Odzysku', '6310000000', '000045', 'Długa', '12', "
                "'44-100', 'Gliwice')")}));
        Documents page;
        QStringList names;
        const QHash<QString, QList<Document *>> groups = page.templates();
        for (const Document *document : groups.value(text("4. Statystyki - Przekazanie odpadów")))
            names.append(document->name());
        // The names are compared before the loop below deletes the documents they came from.
        QVERIFY(names.contains(QStringLiteral("Odpady przekazane odbiorcy")));
        for (const QList<Document *> &documents : groups)
            qDeleteAll(documents);

        // Both receivers are chosen, so all three wastes are expected in the table.
        page.showDocument(new SendWasteAll, period(QDate(2020, 1, 1), QDate(2020, 12, 31), {3, 4}));
        ListedPages(&page).setCurrentRow(0);
        const QString file = m_folder.filePath(QStringLiteral("odbiorca.pdf"));
        MessageAnswers answers;
        QVERIFY(page.exportTo(file, QString()));
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        const QString pdf = ToolOutput::pdfText(file);
        // The name Gruz <beton> must be readable in the PDF with its brackets, which shows that it
        // was escaped in the markup and not taken for a tag.
        QVERIFY2(ToolOutput::inOrder(pdf, {text("ZESTAWIENIE ODPADÓW PRZEKAZANYCH ODBIORCY"),
                                           text("Dane podmiotu przekazującego odpady:"), text("Zakład Odzysku"),
                                           text("Długa 12"), QStringLiteral("44-100 Gliwice"),
                                           QStringLiteral("Numer NIP: 6310000000"),
                                           QStringLiteral("Numer rejestrowy BDO: 000045"),
                                           QStringLiteral("Informacja za okres od 01-01-2020 do 31-12-2020"),
                                           // The narrow head cells wrap their second word.
                                           QStringLiteral("Kod"), QStringLiteral("Rodzaj odpadu"),
                                           QStringLiteral("Masa"), QStringLiteral("odpadu"), QStringLiteral("[Mg]"),
                                           QStringLiteral("01 01 01"), QStringLiteral("Gruz <beton>"),
                                           QStringLiteral("3,750"), QStringLiteral("02 02 02"), text("Szkło"),
                                           QStringLiteral("4,000"), QStringLiteral("03 03 03"),
                                           QStringLiteral("Papier"), QStringLiteral("0,000")}),
                 qPrintable(pdf));
    }

private:
    // The folder lives as long as the test object and is deleted with it, including the exported
    // PDF.
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};

VESTRANO_TEST_MAIN(tst_SendWasteAll)
#include "tst_sendwasteall.moc"
