/*
 * Tests how the summary lists choose their rows and which markup they build from them. The filter
 * tests turn form values into SQL fragments, the fill tests pass such fragments with a period to
 * SelectionSource and read the filled table back, and the prepare test runs both documents from
 * form values to the finished page. The tests share one set of register and management rows,
 * written anew before each test, and name the expected rows by type and id. Changing one of those
 * rows therefore shifts the expectations of several tests at once.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "selection/SelectionAll.h"
#include "selection/SelectionParameters.h"
#include "selection/SelectionSource.h"
#include "selection/SelectionTra.h"
#include "selection/SummaryLayouts.h"

#include "SourceTable.h"

#include "FixedToday.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QXmlStreamReader>

namespace {

// The rows of a source table as "type:id", accepted or produced waste first.
QStringList sourceRows(const QString &table)
{
    QStringList rows;
    // Type 2 (acceptance) sorts before 1 (transfer), and 66 before 5, because the type is ordered
    // downwards. The id breaks ties, so the result can be compared as a plain list.
    for (const QVariant &row : ModuleDatabase::column(
                 QStringLiteral("SELECT industrialWasteOperationType_id || ':' || id FROM %1 "
                                "ORDER BY industrialWasteOperationType_id DESC, id")
                         .arg(table)))
        rows.append(row.toString());
    return rows;
}

Document::Values parameters(const QDate &from, const QDate &to, int selection)
{
    Document::Values values{{QStringLiteral("selection"), selection}};
    // An invalid date leaves its key out altogether, which is how the tests reach the default of
    // that end of the period: 1 January of the current year for the start, today for the end.
    if (from.isValid())
        values.insert(QStringLiteral("dateFrom"), from);
    if (to.isValid())
        values.insert(QStringLiteral("dateTo"), to);
    return values;
}

// The paragraphs of a page's markup outside its tables, each "tag
// alignment:text" (a typed heading is a paragraph of the heading's look).
QStringList headingParts(const QString &markup)
{
    QStringList parts;
    // A page's markup can have several elements side by side, but the reader accepts only one root
    // element, hence the wrapper.
    QXmlStreamReader xml(QStringLiteral("<page>") + markup + QStringLiteral("</page>"));
    int tables = 0;
    // The reader is at its end both after the last token and after an error, so malformed markup
    // stops the loop instead of turning it endlessly.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("table")) {
            // A depth rather than a flag, so that the end of a nested table does not make the rest
            // of the outer one count as outside.
            ++tables;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("table")) {
            --tables;
        } else if (xml.isStartElement() && tables == 0
                   && (xml.name() == QLatin1String("p") || xml.name() == QLatin1String("h1"))) {
            // The tag and its alignment have to be taken before the text is read, since
            // readElementText moves the reader on to the closing tag.
            const QString tag = xml.name().toString() + QLatin1Char(' ')
                    + xml.attributes().value(QLatin1String("align")).toString() + QLatin1Char(':');
            // Text inside child elements, such as a formatted run, is joined into the paragraph's
            // text; by default the reader would raise an error on a child element.
            parts.append(tag + xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    return parts;
}

} // namespace

// Qt Test calls init and cleanup around each data row too, so a row that fills the selection table
// leaves nothing behind for the next one.
class tst_SelectionSource : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        // Today is the default end of a period. On 31 March the acceptance of 1 April lies just
        // outside the default period, which the expectations of prepare() rely on.
        m_today.reset(new FixedToday(QDate(2024, 3, 31)));
        // Holders 3, 5 and 7. Register rows: acceptances 1 (3 transports)
        // and 2 (3 hands over), a template, two without a date, one of the
        // year before; produced waste 7 and a produced template 8.
        // Managements: transfers 1 (of 5 to 7), 2 (to 3) and 7 (waste 9002),
        // one under the template, a disposal, two without a date and a
        // management of type 66.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM owners"),
                QStringLiteral("DELETE FROM industrial_wastes"),
                QStringLiteral("DELETE FROM industrial_waste_managements"),
                QStringLiteral("INSERT INTO owners (id, name) VALUES (3, 'Trzeci'), (5, 'Piaty'), (7, 'Siodmy')"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Gruz'), "
                     "(9002, '02 02 02', 'Szkło')"),
                QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                               "originDate, originWeight, ownerA_id, ownerB_id, numberA, numberB, carNumber, "
                               "place_id, user_id, template) VALUES "
                               "(1, 9001, 2, '2024-03-10', 1.5, 3, 7, 11, 'B1', 'SK 1', 4, 1, NULL), "
                               "(2, 9002, 2, '2024-04-01', 2.5, 7, 3, NULL, NULL, NULL, NULL, 1, 0), "
                               "(3, 9001, 2, '2024-03-10', 9, 3, 3, NULL, NULL, NULL, NULL, 1, 1), "
                               "(4, 9001, 2, NULL, 9, 3, 3, NULL, NULL, NULL, NULL, 1, 0), "
                               "(5, 9001, 2, '', 9, 3, 3, NULL, NULL, NULL, NULL, 1, 0), "
                               "(6, 9001, 2, '2023-12-31', 9, 3, 3, NULL, NULL, NULL, NULL, 1, 0), "
                               "(7, 9001, 5, '2024-03-10', 8, 3, 3, NULL, NULL, NULL, NULL, 1, 0), "
                               "(8, 9001, 5, '2024-03-10', 8, 3, 3, NULL, NULL, NULL, NULL, 1, 1)"),
                QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                               "industrialWasteManagementType_id, date, weight, ownerA_id, ownerB_id, "
                               "otherNumberA, otherNumberB, otherCarNumber, place_id, otherConfirm) VALUES "
                               "(1, 7, 1, '2024-03-15', 2, 5, 7, 21, 'M1', 'SK 2', 6, 1), "
                               "(2, 7, 1, '2024-03-20', 3, NULL, 3, NULL, NULL, NULL, NULL, NULL), "
                               "(3, 8, 1, '2024-03-10', 4, 3, 3, NULL, NULL, NULL, NULL, NULL), "
                               "(4, 7, 3, '2024-03-10', 4, 3, 3, NULL, NULL, NULL, NULL, NULL), "
                               "(5, 2, 1, NULL, 4, 3, 3, NULL, NULL, NULL, NULL, NULL), "
                               "(6, 7, 1, '', 4, 3, 3, NULL, NULL, NULL, NULL, NULL), "
                               "(7, 2, 1, '2024-03-10', 5, 5, 5, NULL, NULL, NULL, NULL, NULL), "
                               "(8, 7, 66, '2024-03-12', 6, 5, 5, NULL, NULL, NULL, NULL, NULL)"),
        }));
    }

    void cleanup()
    {
        m_today.reset();
        m_database.reset();
    }

    void filters_data()
    {
        // The lists are held as QVariant so that a row can give an invalid one, which filters()
        // takes as a key to leave out.
        QTest::addColumn<QVariant>("owners");
        QTest::addColumn<QVariant>("wastes");
        QTest::addColumn<QString>("ownerFilter");
        QTest::addColumn<QString>("wasteFilter");

        const QVariant none;
        QTest::newRow("no lists") << none << none << QString() << QString();
        // The ids keep the order they were given in: 12, 7 becomes IN(12,7). One owner list is
        // tested against both owner columns, so a holder matches in either role.
        QTest::newRow("owners 3, 5 and wastes 12, 7")
                << QVariant::fromValue(QList<int>{3, 5}) << QVariant::fromValue(QList<int>{12, 7})
                << QStringLiteral("AND (x.ownerA_id IN(3,5) OR x.ownerB_id IN(3,5)) ")
                << QStringLiteral("AND waste_id IN(12,7) ");
        // The empty waste list shows that an empty list gives no filter at all, rather than an
        // IN() without values.
        QTest::newRow("a duplicate id stays")
                << QVariant::fromValue(QList<int>{3, 3}) << QVariant::fromValue(QList<int>())
                << QStringLiteral("AND (x.ownerA_id IN(3,3) OR x.ownerB_id IN(3,3)) ") << QString();
        // Only a QList<int> is taken as a list. A QVariantList or a comma-separated string holding
        // the same ids counts as no choice.
        QTest::newRow("lists of another type")
                << QVariant(QVariantList{3, 5}) << QVariant(QStringLiteral("12,7")) << QString() << QString();
    }

    void filters()
    {
        QFETCH(QVariant, owners);
        QFETCH(QVariant, wastes);
        QFETCH(QString, ownerFilter);
        QFETCH(QString, wasteFilter);
        Document::Values values;
        if (owners.isValid())
            values.insert(QStringLiteral("owners"), owners);
        if (wastes.isValid())
            values.insert(QStringLiteral("wastes"), wastes);
        const SelectionParameters parameters(values);
        QCOMPARE(parameters.ownerFilter(), ownerFilter);
        QCOMPARE(parameters.wasteFilter(), wasteFilter);
        // No row sets the grouping, so this pins its default, 0, the grouping by holder.
        QCOMPARE(parameters.selection(), 0);
    }

    void fillSelectionTable_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("wasteFilter");
        QTest::addColumn<QString>("ownerFilter");
        QTest::addColumn<QStringList>("rows");

        const QDate first(2024, 1, 1);
        const QDate last(2024, 12, 31);
        // The rows left out each fail one condition: register row 3 is a template, 4 and 5 have a
        // NULL or empty date, 6 is of 2023, 7 and 8 are produced waste. Of the managements, 3
        // hangs on a template, 4 is a disposal, 5 and 6 have no date and 8 is of type 66.
        QTest::newRow("no filters: acceptances and transfers of the period")
                << false << first << last << QString() << QString()
                << QStringList{"2:1", "2:2", "1:1", "1:2", "1:7"};
        // Both ends of the period are included. A transfer is judged by its management's date: 7
        // is dated 10 March and counts, although its register row 2 is dated 1 April.
        QTest::newRow("one day") << false << QDate(2024, 3, 10) << QDate(2024, 3, 10) << QString() << QString()
                                 << QStringList{"2:1", "1:7"};
        // The acceptances 3 transports or hands over; of the transfers only
        // the one whose management names 3, whatever its register row says.
        QTest::newRow("holder 3") << false << first << last << QString()
                                  << QStringLiteral("AND (x.ownerA_id IN(3) OR x.ownerB_id IN(3)) ")
                                  << QStringList{"2:1", "2:2", "1:2"};
        // A management has no waste of its own here. Transfer 7 matches 9002 because it belongs to
        // register row 2, which carries that waste.
        QTest::newRow("waste through the register row")
                << false << first << last << QStringLiteral("AND waste_id IN(9002) ") << QString()
                << QStringList{"2:2", "1:7"};
        // The production source takes the produced register row 7 and the management of type 66.
        // The produced row 8 is a template and stays out.
        QTest::newRow("produced waste and type 66")
                << true << first << last << QString() << QString() << QStringList{"66:8", "5:7"};
    }

    void fillSelectionTable()
    {
        QFETCH(bool, production);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, wasteFilter);
        QFETCH(QString, ownerFilter);
        QFETCH(QStringList, rows);
        // A source names the table it fills, so the result is read back from source.table and not
        // from a fixed name.
        const SelectionSource::Source &source =
                production ? SelectionSource::Production : SelectionSource::Transfers;
        SelectionSource::fillSelectionTable(source, from, to, wasteFilter, ownerFilter);
        QCOMPARE(sourceRows(QLatin1String(source.table)), rows);
    }

    void copiedColumns()
    {
        // The period and the waste narrow the rows to one of each kind: register row 1 and
        // transfer 1. Transfer 2 is dated 20 March, and transfer 7 is of waste 9002.
        SelectionSource::fillSelectionTable(SelectionSource::Transfers, QDate(2024, 3, 10), QDate(2024, 3, 15),
                                            QStringLiteral("AND waste_id IN(9001) "), QString());
        // user, ownerB, waste, date, type, mass, numberB, numberA, car,
        // ownerA, place, otherConfirm, id: a register row keeps its own, a
        // transfer takes the management's except user and waste.
        const QStringList expected{QStringLiteral("1|7|9001|2024-03-10|2|1.5|B1|11|SK 1|3|4||1"),
                                   QStringLiteral("1|7|9001|2024-03-15|1|2.0|M1|21|SK 2|5|6|1|1")};
        QStringList rows;
        // Joining with || gives NULL as soon as one part is NULL. Only otherConfirm is empty in
        // one of the two rows, so only it needs ifnull; a further column that can be NULL needs
        // the same.
        for (const QVariant &row : ModuleDatabase::column(QStringLiteral(
                     "SELECT user_id || '|' || ownerB_id || '|' || waste_id || '|' || originDate || '|' || "
                     "industrialWasteOperationType_id || '|' || originWeight || '|' || numberB || '|' || numberA || "
                     "'|' || carNumber || '|' || ownerA_id || '|' || place_id || '|' || ifnull(otherConfirm, '') "
                     "|| '|' || id FROM t__selection_detail ORDER BY industrialWasteOperationType_id DESC")))
            rows.append(row.toString());
        QCOMPARE(rows, expected);
    }

    void secondRunKeepsOnlyItsRows()
    {
        // This run leaves five rows. If the next one merely added to them, row 2:1 would still be
        // there and 2:2 would be listed twice.
        SelectionSource::fillSelectionTable(SelectionSource::Transfers, QDate(2024, 1, 1), QDate(2024, 12, 31),
                                            QString(), QString());
        SelectionSource::fillSelectionTable(SelectionSource::Transfers, QDate(2024, 1, 1), QDate(2024, 12, 31),
                                            QStringLiteral("AND waste_id IN(9002) "), QString());
        QCOMPARE(sourceRows(QStringLiteral("t__selection_detail")), (QStringList{"2:2", "1:7"}));
    }

    void prepare_data()
    {
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("rows");

        // The default period ends on 31 March, so acceptance 2 of 1 April is missing, while the
        // transfers of 10, 15 and 20 March are in.
        const QStringList march{"2:1", "1:1", "1:2", "1:7"};
        QTest::newRow("empty hash: this year to today by holder")
                << Document::Values() << QStringLiteral("01-01-2024 - 31-03-2024") << 0 << march;
        // With both dates given, a start after the end is put in order. From 1 to 12 March only
        // acceptance 1 and transfer 7 remain; transfer 1 is of the 15th.
        QTest::newRow("swapped dates by date")
                << parameters(QDate(2024, 3, 12), QDate(2024, 3, 1), 1) << QStringLiteral("01-03-2024 - 12-03-2024")
                << 1 << QStringList{"2:1", "1:7"};
        // From 1 January to an earlier day: not reordered, nothing copied.
        QTest::newRow("only an end before this year")
                << parameters(QDate(), QDate(2023, 6, 30), 2) << QStringLiteral("01-01-2024 - 30-06-2023") << 2
                << QStringList();
        // A start alone runs to the fixed today.
        QTest::newRow("by operation") << parameters(QDate(2024, 3, 1), QDate(), 3)
                                      << QStringLiteral("01-03-2024 - 31-03-2024") << 3 << march;
        // A grouping outside 0 to 3 has no layout, written here as -1. The page keeps its heading
        // and the selection table is still filled.
        QTest::newRow("grouping 4: heading only")
                << parameters(QDate(), QDate(), 4) << QStringLiteral("01-01-2024 - 31-03-2024") << -1 << march;
        QTest::newRow("grouping -1: heading only")
                << parameters(QDate(), QDate(), -1) << QStringLiteral("01-01-2024 - 31-03-2024") << -1 << march;
    }

    void prepare()
    {
        QFETCH(Document::Values, values);
        QFETCH(QString, period);
        QFETCH(int, layout);
        QFETCH(QStringList, rows);

        SelectionAll all;
        SelectionTra transport;
        // Both documents fill the same table one after the other, so the second pass also shows
        // that the rows of the first are replaced. The casts give the list one element type.
        for (Document *document : {static_cast<Document *>(&all), static_cast<Document *>(&transport)}) {
            const bool isAll = document == &all;
            const Document::PageList pages = document->prepare(values);
            QCOMPARE(pages.size(), 1);
            QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
            QCOMPARE(sourceRows(QStringLiteral("t__selection_detail")), rows);

            const QString title = isAll ? SelectionAll::title() : SelectionTra::title();
            const SummaryLayouts &layouts = isAll ? SelectionAll::layouts() : SelectionTra::layouts();
            // The period column doubles as the source of the two dates: "01-03-2024 - 12-03-2024"
            // is split and parsed back for the expected markup.
            const QStringList dates = period.split(QStringLiteral(" - "));
            const QString expected =
                    listMarkup(title, QDate::fromString(dates.value(0), QStringLiteral("dd-MM-yyyy")),
                               QDate::fromString(dates.value(1), QStringLiteral("dd-MM-yyyy")), layouts, layout);
            QCOMPARE(pages.first().second, expected);
            // The expected page is itself built by listMarkup, so comparing with it cannot show a
            // wrong period line. This ties the line to the literal text of the data row.
            QVERIFY(expected.contains(QStringLiteral("\nInformacja za okres: ") + period + QLatin1Char('\n')));
        }
    }

    void documents()
    {
        const SelectionAll all;
        QCOMPARE(all.name(), text("Odpady przyjęte/przekazane: dane zbiorcze"));
        QCOMPARE(all.formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Grouping | WasteForm::Period
                 | WasteForm::HoldersGrouping);
        QCOMPARE(all.orientation(), 0);
        const SelectionTra transport;
        QCOMPARE(transport.name(), text("Transport odpadów"));
        QCOMPARE(transport.formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Grouping
                 | WasteForm::Period | WasteForm::HoldersGrouping);
        QCOMPARE(transport.orientation(), 0);
        // The heading is written on its own, without preparing a document, so no rows are needed
        // and the two dates are printed as passed.
        const QString heading = WrittenMarkup::of([](PageContent &page) {
            SelectionSource::selectionHeading(page, SelectionAll::title(), QDate(2024, 1, 1), QDate(2024, 3, 31));
        });
        // The line breaks around the period belong to the paragraph's text and are compared too.
        QCOMPARE(headingParts(heading),
                 QStringList({text("p center:Zbiorcze zestawienie rodzajów oraz ilości przyjętych/przekazanych "
                                   "odpadów"),
                              QStringLiteral("p right:\nInformacja za okres: 01-01-2024 - 31-03-2024\n")}));
        QCOMPARE(SelectionTra::title(), text("Zbiorcze zestawienie rodzajów oraz ilości transportowanych odpadów"));
    }

private:
    // Held by pointer so that init can build them and cleanup destroy them for each test.
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};

VESTRANO_TEST_MAIN(tst_SelectionSource)
#include "tst_selectionsource.moc"
