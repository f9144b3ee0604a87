/*
 * Tests how the collective invoice turns register entries into items, through the form's button
 * and by calling CollectiveItems directly. The register below is loaded as the fixture, and its
 * near misses carry weights of their own, so a wrongly chosen entry shows up by its quantity. Form
 * tests build the editor, let it settle, select invoice 1 and prepare the answer to the period
 * dialog before the click that opens it. Results are read back from the database with items().
 * Tests of default periods fix today's date first and insert their own entries in May, where the
 * fixture has none.
 */
#include "invoices/CollectiveItems.h"
#include "invoices/InvoiceProducts.h"
#include "invoices/Invoices.h"
#include "testing/InvoiceTesting.h"

#include "DateEdit.h"
#include "FixedToday.h"
#include "MessageAnswers.h"
#include "Session.h"
#include "Sql.h"

#include "TestMain.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// With this date an empty period means 1 to 20 May 2026. The fixture's entries of February, March
// and April fall outside it, so tests with an empty period count only the rows they insert
// themselves.
const QDate Today(2026, 5, 20);

// Owner 7 is the seller, 5 the buyer, 8 a carrier, 9 another holder. Waste
// 150101 has the id of the catalogue; 999999 has none.
const QStringList Register = {
    "INSERT INTO owners (id, name) VALUES (5, 'Nabywca'), (7, 'Sprzedawca'), (8, 'Przewoźnik'), "
    "(9, 'Inny')",
    "INSERT INTO invoices (id, ownerA_id, ownerB_id) VALUES (1, 7, 5)",
    "INSERT INTO invoice_products (invoice_id, name) VALUES (1, 'wpisany ręcznie')",
    // Accepted waste: the two of March count, on the first and the last day.
    "INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, template, "
    "originDate, ownerA_id, ownerB_id, originWeight) VALUES "
    "(1, (SELECT id FROM wastes WHERE code='150101'), 2, NULL, '2026-03-01', 8, 7, 1.5), "
    "(2, (SELECT id FROM wastes WHERE code='150101'), 2, 0, '2026-03-31', 8, 7, 2.25), "
    "(3, (SELECT id FROM wastes WHERE code='150101'), 2, 1, '2026-03-10', 8, 7, 4), "
    "(4, (SELECT id FROM wastes WHERE code='150101'), 2, 0, '2026-03-10', NULL, 7, 5), "
    "(5, (SELECT id FROM wastes WHERE code='150101'), 2, 0, '2026-03-10', 8, 9, 6), "
    "(6, (SELECT id FROM wastes WHERE code='150101'), 2, 0, '2026-02-28', 8, 7, 7), "
    "(7, (SELECT id FROM wastes WHERE code='150101'), 2, 0, '2026-04-01', 8, 7, 8), "
    "(8, (SELECT id FROM wastes WHERE code='150101'), 1, 0, '2026-03-10', 8, 7, 9)",
    // Transfers carried by the seller: only the one of 15 March counts, though
    // its record is of January.
    "INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, template, "
    "originDate) VALUES (10, (SELECT id FROM wastes WHERE code='150101'), 1, 0, '2026-01-10'), "
    "(11, (SELECT id FROM wastes WHERE code='150101'), 1, 1, '2026-03-10'), "
    "(12, (SELECT id FROM wastes WHERE code='150101'), 1, 0, '2026-03-10')",
    "INSERT INTO industrial_waste_managements (industrialWaste_id, "
    "industrialWasteManagementType_id, date, ownerA_id, ownerB_id, weight) VALUES "
    "(10, 1, '2026-03-15', 7, 9, 0.75), "
    "(10, 1, '2026-04-02', 7, 9, 10), "
    "(10, 1, '2026-03-15', 7, NULL, 11), "
    "(10, 1, '2026-03-15', 8, 9, 12), "
    "(10, 2, '2026-03-15', 7, 9, 13), "
    "(11, 1, '2026-03-15', 7, 9, 14), "
    "(12, 1, '2026-02-01', 7, 9, 15)",
};

// The item name expected for waste 150101: its code, " - " and its catalogue name.
const char *const Paper = "150101 - Opakowania z papieru i tektury";

// The collective items of invoice 1 as "name|unit|count|pkwiu|price|tax", by quantity.
QVariantList items()
{
    // In SQLite, joining with NULL gives NULL, so each nullable column goes through ifnull;
    // otherwise one missing price would blank the whole row. The unit 'Mg' leaves out the item
    // typed by hand, which is inserted without a unit. NULL counts sort before numbers, so an item
    // without a mass comes first.
    return ModuleDatabase::column(QStringLiteral(
            "SELECT name || '|' || unit || '|' || ifnull(count, '') || '|' || "
            "ifnull(pkwiu, 'NULL') || '|' || ifnull(price, 'NULL') || '|' || ifnull(tax, 'NULL') "
            "FROM invoice_products WHERE invoice_id=1 AND unit='Mg' ORDER BY count, name"));
}

QString item(const QString &name, const QString &count)
{
    // Collective items carry no PKWiU, price or tax; the three must be stored as NULL, since an
    // empty string would read back as "" and not match.
    return name + QStringLiteral("|Mg|") + count + QStringLiteral("|NULL|NULL|NULL");
}

// Answers the period dialog with the dates and operation, or cancels it.
void answerPeriod(const QDate &from, const QDate &to, int operation, bool accept = true)
{
    // Call this before the action that opens the dialog, because a modal dialog holds up the
    // caller until it closes. The lambda copies its values, as it runs after answerPeriod() has
    // returned.
    whenModal([=](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Faktura zbiorcza"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        dialog->findChild<DateEdit *>(QStringLiteral("dateFrom"))->setDate(from);
        dialog->findChild<DateEdit *>(QStringLiteral("dateTo"))->setDate(to);
        dialog->findChild<QComboBox *>(QStringLiteral("operation"))->setCurrentIndex(operation);
        press(dialog, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
}

} // namespace

// Data-driven tests of the period, the choice of entries, the writing of items and the refusals.
// They share no members; what they have in common is the database and the helpers above.
class tst_Collective : public ModuleTestCase
{
    Q_OBJECT

protected:
    // The tests count on starting from this state anew: selection() leaves items behind,
    // itemsAddedWholeOrNotAtAll() adds a trigger and unsavedInvoiceFirst() deletes the invoices.
    QStringList fixture() const override
    {
        return Register;
    }

private slots:
    void period_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::newRow("both, in order") << QDate(2026, 3, 1) << QDate(2026, 3, 31)
                                        << QDate(2026, 3, 1) << QDate(2026, 3, 31);
        // The dates are a year apart as well as reversed, so they must be compared as whole dates:
        // ordering by month and day alone would not be enough.
        QTest::newRow("both, swapped") << QDate(2026, 3, 31) << QDate(2025, 3, 1)
                                       << QDate(2025, 3, 1) << QDate(2026, 3, 31);
        QTest::newRow("start alone runs to today")
                << QDate(2026, 4, 2) << QDate() << QDate(2026, 4, 2) << Today;
        QTest::newRow("end alone starts on 1 January")
                << QDate() << QDate(2026, 2, 10) << QDate(2026, 1, 1) << QDate(2026, 2, 10);
        // With both dates empty the period starts on the first day of the current month and ends
        // today, not at the month's end: 1 to 20 May.
        QTest::newRow("neither is this month") << QDate() << QDate() << QDate(2026, 5, 1) << Today;
    }

    void period()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        // Must stand before the call to period(), which fills in missing dates from today; with
        // the real date the rows that expect Today would hold on one day only.
        const FixedToday today(Today);
        const QPair<QDate, QDate> period = CollectiveItems::period(from, to);
        QCOMPARE(period.first, start);
        QCOMPARE(period.second, end);
    }

    void selection_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QVariantList>("expected");
        // Index 0 of the operation box picks records of operation type 2, and index 1 those of
        // type 1. Entries 1 and 2 pass with 1.5 and 2.25; entry 3 is a template, 4 has no ownerA,
        // 5 went to another holder, 6 and 7 miss the period by a day and 8 has the other type.
        QTest::newRow("Przyjęcie") << 0 << QVariantList({ item(Paper, "1.5"), item(Paper, "2.25") });
        // Here the date, parties and weight come from the management row, not from the waste
        // record. Of the seven rows only 0.75 fits; the others fail by date (10 and 15), missing
        // receiver (11), other carrier (12), management type (13) or template record (14).
        QTest::newRow("Przekazanie") << 1 << QVariantList({ item(Paper, "0.75") });
    }

    void selection()
    {
        QFETCH(int, operation);
        QFETCH(QVariantList, expected);
        MessageAnswers answers;
        Invoices editor;
        // The editor has to finish loading before the test goes on: products(), used below, is
        // null until then.
        settle();
        QVERIFY(selectId(&editor, 1));
        answerPeriod(QDate(2026, 3, 1), QDate(2026, 3, 31), operation);
        editor.findChild<QPushButton *>(QStringLiteral("collective"))->click();
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(items(), expected);
        // The list shows the new items beside the one typed by hand; the
        // invoice itself is not touched.
        QCOMPARE(editor.products()->rowCount(), 1 + expected.size());
        // The items go straight to the database, so adding them must not mark the form as changed.
        QVERIFY(!Session::instance().unsavedChanges());

        // A second run adds them again.
        answerPeriod(QDate(2026, 3, 1), QDate(2026, 3, 31), operation);
        editor.findChild<QPushButton *>(QStringLiteral("collective"))->click();
        // Entries already taken are not remembered: two items become four for "Przyjęcie", and one
        // becomes two for "Przekazanie".
        QCOMPARE(items().size(), 2 * expected.size());
    }

    void cancelledWritesNothing()
    {
        Invoices editor;
        settle();
        QVERIFY(selectId(&editor, 1));
        // The period and operation are those that give two items in selection(), so an empty
        // result can only come from pressing Cancel.
        answerPeriod(QDate(2026, 3, 1), QDate(2026, 3, 31), 0, false);
        editor.findChild<QPushButton *>(QStringLiteral("collective"))->click();
        QVERIFY(items().isEmpty());
    }

    // The items are added whole: one that cannot be written leaves the
    // invoice without any of them, and the user is told why.
    void itemsAddedWholeOrNotAtAll()
    {
        // The trigger refuses only the quantity 2.25. The item of 1.5 would be accepted on its
        // own, so its absence at the end shows that both are written or neither.
        QVERIFY(ModuleDatabase::run({ "CREATE TRIGGER refuse BEFORE INSERT ON invoice_products "
                                      "WHEN NEW.count=2.25 BEGIN SELECT RAISE(ABORT, 'refused'); END" }));
        MessageAnswers answers;
        Invoices editor;
        settle();
        QVERIFY(selectId(&editor, 1));
        answerPeriod(QDate(2026, 3, 1), QDate(2026, 3, 31), 0);
        // The expected message has to be announced before the click that causes it. Qt Test also
        // fails the test if the message never comes, so this line checks that the database error
        // is logged.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("refused"));
        editor.findChild<QPushButton *>(QStringLiteral("collective"))->click();
        QVERIFY(items().isEmpty());
        QCOMPARE(answers.asked().size(), 1);
        // Only the beginning of the text is fixed; the reason follows it, and the whole text is
        // printed if the check fails.
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral("Nie dodano pozycji faktury zbiorczej.")),
                 qPrintable(answers.texts().first()));
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
    }

    // A read of the register that stops after its first rows adds no item:
    // part of the transfers would be taken for all of them.
    void aRegisterReadCutShortAddsNothing()
    {
        // Two matching entries are needed, so that a read can break off with part of the result
        // already fetched. The template column is left NULL, which counts as no template, as in
        // entry 1 of the fixture.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO industrial_wastes (waste_id, industrialWasteOperationType_id, "
                "originDate, ownerA_id, ownerB_id, originWeight) VALUES "
                "((SELECT id FROM wastes WHERE code='150102'), 2, '2026-05-02', 8, 7, 0.1), "
                "((SELECT id FROM wastes WHERE code='150101'), 2, '2026-05-04', 8, 7, 0.2)" }));
        const FixedToday today(Today);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("read made to fail at row 1"));
        // The setting stays in force until it is changed, so it is put back to -1 right after the
        // call; the checks and the second write() below need reads that succeed.
        Sql::setFailingRow(1);
        const int written = CollectiveItems::write(1, 7, CollectiveItems::period(QDate(), QDate()), 0);
        Sql::setFailingRow(-1);
        // A failure is reported as -1, which keeps it apart from 0, a period without entries. The
        // reason stays in Sql::lastError().
        QCOMPARE(written, -1);
        QVERIFY(items().isEmpty());
        QVERIFY(!Sql::lastError().isEmpty());
        // Read whole, the same register gives all its items.
        QCOMPARE(CollectiveItems::write(1, 7, CollectiveItems::period(QDate(), QDate()), 0), 2);
        QCOMPARE(items().size(), 2);
    }

    void unusualRegisterRows()
    {
        // A name with a double quote, a waste missing from the catalogue and
        // a row without a mass each still give their item.
        QVERIFY(ModuleDatabase::run({
                "UPDATE wastes SET name='Papier \"A\" i ''B''' WHERE code='150102'",
                "INSERT INTO industrial_wastes (waste_id, industrialWasteOperationType_id, "
                "originDate, ownerA_id, ownerB_id, originWeight) VALUES "
                "((SELECT id FROM wastes WHERE code='150102'), 2, '2026-05-02', 8, 7, 0.1), "
                "(999999, 2, '2026-05-03', 8, 7, 0.2), "
                "((SELECT id FROM wastes WHERE code='150101'), 2, '2026-05-04', 8, 7, NULL)" }));
        const FixedToday today(Today);
        const int written = CollectiveItems::write(1, 7, CollectiveItems::period(QDate(), QDate()), 0);
        QCOMPARE(written, 3);
        // The item without a mass is listed first because its count is NULL; an empty string would
        // sort after the numbers. A waste missing from the catalogue leaves code and name empty,
        // and only the separator " - " remains as the name.
        QCOMPARE(items(), QVariantList({ item(Paper, QString()),
                                         item("150102 - Papier \"A\" i 'B'", "0.1"),
                                         item(" - ", "0.2") }));
        // The quantity is the stored mass itself.
        QCOMPARE(ModuleDatabase::column(QStringLiteral(
                         "SELECT typeof(count) FROM invoice_products WHERE name=' - '")),
                 QVariantList({ QStringLiteral("real") }));
    }

    void sellerAndBuyerFirst_data()
    {
        QTest::addColumn<int>("seller");
        QTest::addColumn<int>("buyer");
        // Zero in the id field means that no party has been chosen.
        QTest::newRow("no seller") << 0 << 5;
        QTest::newRow("no buyer") << 7 << 0;
    }

    void sellerAndBuyerFirst()
    {
        QFETCH(int, seller);
        QFETCH(int, buyer);
        MessageAnswers answers;
        Invoices editor;
        settle();
        QVERIFY(selectId(&editor, 1));
        // The stored invoice has both parties, 7 and 5. Clearing one on the form alone must be
        // enough for the refusal, so the check has to read the form's fields and not the database.
        editor.findChild<QSpinBox *>(QStringLiteral("ownerA_id"))->setValue(seller);
        editor.findChild<QSpinBox *>(QStringLiteral("ownerB_id"))->setValue(buyer);
        // No answer to the period dialog is prepared, since the message must come before that
        // dialog would open.
        editor.collective();
        QCOMPARE(answers.texts(), QStringList(QStringLiteral(
                "Określ najpierw Sprzedawcę oraz Nabywcę poprzez wybór z katalogu.")));
        QCOMPARE(answers.asked().first().title, QStringLiteral("Faktura zbiorcza"));
        QCOMPARE(answers.asked().first().icon, QMessageBox::Information);
        QVERIFY(items().isEmpty());
    }

    void unsavedInvoiceFirst()
    {
        // Parties chosen on a form that shows no stored invoice: the items
        // would belong to no invoice, so nothing is written.
        QVERIFY(ModuleDatabase::run({ "DELETE FROM invoices" }));
        MessageAnswers answers;
        Invoices editor;
        settle();
        QCOMPARE(editor.currentId(), 0);
        // Both parties are filled in so that the refusal below can only come from the missing
        // invoice. The later count covers the whole table, because items() looks at invoice 1
        // alone and would miss items written under id 0.
        editor.findChild<QSpinBox *>(QStringLiteral("ownerA_id"))->setValue(7);
        editor.findChild<QSpinBox *>(QStringLiteral("ownerB_id"))->setValue(5);
        editor.collective();
        QCOMPARE(answers.texts(), QStringList(QStringLiteral("Zapisz najpierw fakturę.")));
        QCOMPARE(answers.asked().first().title, QStringLiteral("Faktura zbiorcza"));
        QCOMPARE(ModuleDatabase::column(QStringLiteral(
                         "SELECT count(*) FROM invoice_products WHERE unit='Mg'")),
                 QVariantList({ 0 }));
    }

};

// A class with Q_OBJECT defined in a .cpp file needs its moc output included at the end of that
// same file, or the program will not link.
VESTRANO_TEST_MAIN(tst_Collective)
#include "tst_collective.moc"
