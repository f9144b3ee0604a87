/*
 * Tests the form's helpers that fill fields: the proposed invoice number, and the owner and bank
 * account copied from the catalogues. Rows are inserted first, then the editor is built and left
 * to settle, and after the action the widgets are read by object name. Pickers are modal, so the
 * code that answers one is handed to whenModal() before the click that opens it. The results are
 * checked in the form, not in the database, since these actions change only the fields.
 */
#include "invoices/Invoices.h"
#include "testing/InvoiceTesting.h"

#include "FixedToday.h"
#include "MessageAnswers.h"
#include "Session.h"

#include "TestMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlQuery>
#include <QToolButton>

namespace {

// Finds a form widget by its type and object name. findChild() gives null when either does not
// match, and the callers use the pointer at once, so a renamed widget ends the test in a crash.
template <class Widget>
Widget *field(const Invoices &editor, const QString &name)
{
    return editor.centralWidget()->findChild<Widget *>(name);
}

QString text(const Invoices &editor, const QString &name)
{
    return field<QLineEdit>(editor, name)->text();
}

// The seller's or the buyer's seven fields, in the order of the owner's columns.
QStringList partyTexts(const Invoices &editor, const QString &side)
{
    // Joins the side with each suffix, so "dealer" gives dealerName, dealerStreet and so on to
    // dealerNumber. ownerData() compares the list by position, so the order must stay as it is.
    QStringList texts;
    for (const char *suffix : { "Name", "Street", "Code", "City", "Nip", "Regon", "Number" })
        texts.append(text(editor, side + QLatin1String(suffix)));
    return texts;
}

using Numbers = QList<QPair<QVariant, QVariant>>;

} // namespace

// The macro must be used at global scope, outside the unnamed namespace. It takes the alias
// because the commas in the full type would be read as separate macro arguments.
Q_DECLARE_METATYPE(Numbers)

class tst_InvoiceNumbering : public ModuleTestCase
{
    Q_OBJECT

private slots:
    void generateNumber_data()
    {
        QTest::addColumn<Numbers>("invoices");
        QTest::addColumn<QString>("numberA");
        QTest::addColumn<QString>("numberB");
        const QVariant null;
        // Invoices in the order they were created: number, series.
        QTest::newRow("empty table") << Numbers() << "1" << "2026";
        // A number or series that is NULL or an empty string counts as missing. None of the four
        // invoices has both parts, so the result is the same as for an empty table.
        QTest::newRow("no invoice with both parts")
                << Numbers({ { "5", null }, { null, "2024" }, { "", "2024" }, { "3", "" } })
                << "1" << "2026";
        // The series of the last created invoice, not the largest or the newest.
        QTest::newRow("series of the last created")
                << Numbers({ { "1", "2024" }, { "2", "2024" }, { "1", "2025" } }) << "2" << "2025";
        // As text "2" is greater than "10" and would lead to 3; compared as numbers, 10 is the
        // largest and gives 11.
        QTest::newRow("numeric maximum")
                << Numbers({ { "1", "2024" }, { "2", "2024" }, { "10", "2024" } }) << "11" << "2024";
        QTest::newRow("other series do not count")
                << Numbers({ { "30", "2023" }, { "2", "2024" } }) << "3" << "2024";
        // A number with text after it counts by its leading number.
        QTest::newRow("12a among numbers")
                << Numbers({ { "12a", "2024" }, { "20", "2024" } }) << "21" << "2024";
        // A number without leading digits counts as 0, so the next one is 1, while its series is
        // still taken over.
        QTest::newRow("no leading number") << Numbers({ { "abc", "2024" } }) << "1" << "2024";
        // Quotes in a series must neither break the query nor hide its invoices: 5 is found as the
        // largest and gives 6.
        QTest::newRow("double quote in the series")
                << Numbers({ { "1", "20\"24" }, { "5", "20\"24" } }) << "6" << "20\"24";
        QTest::newRow("apostrophe in the series") << Numbers({ { "3", "O'24" } }) << "4" << "O'24";
    }

    void generateNumber()
    {
        QFETCH(Numbers, invoices);
        QFETCH(QString, numberA);
        QFETCH(QString, numberB);
        for (const auto &number : invoices) {
            QSqlQuery insert;
            // The values are bound, so NULL stays NULL and the quotes in the test series need no
            // escaping.
            insert.prepare(QStringLiteral("INSERT INTO invoices (numberA, numberB) VALUES (?, ?)"));
            insert.addBindValue(number.first);
            insert.addBindValue(number.second);
            QVERIFY(insert.exec());
        }
        // The fallback series is the current year, so the date is fixed to make it "2026".
        const FixedToday today(QDate(2026, 5, 4));
        Invoices editor;
        settle();
        // An unsaved number already in the field must be overwritten and must not count: the
        // proposal comes from the stored invoices, not from 77 + 1.
        field<QLineEdit>(editor, QStringLiteral("numberA"))->setText(QStringLiteral("77"));
        editor.generateNumber();
        QCOMPARE(text(editor, QStringLiteral("numberA")), numberA);
        QCOMPARE(text(editor, QStringLiteral("numberB")), numberB);
    }

    void ownerData_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("otherSide");
        QTest::addColumn<QString>("idField");
        QTest::addColumn<QString>("otherIdField");
        // The form uses two naming schemes for one party: the seller is "dealer" in the text
        // fields but A in the button and id field, and the buyer is "buyer" and B.
        QTest::newRow("seller") << "ownerDataA" << "dealer" << "buyer" << "ownerA_id" << "ownerB_id";
        QTest::newRow("buyer") << "ownerDataB" << "buyer" << "dealer" << "ownerB_id" << "ownerA_id";
    }

    void ownerData()
    {
        QFETCH(QString, button);
        QFETCH(QString, side);
        QFETCH(QString, otherSide);
        QFETCH(QString, idField);
        QFETCH(QString, otherIdField);
        // Owner 100000 tests the range of the id field, since a QSpinBox cuts larger values down
        // to its maximum, 99 by default. The number '000012345' must keep its zeros, and the NULL
        // regonNumber must clear the old R1 or R2.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO owners (id, name, street, postalCode, city, taxpayerNumber, "
                "regonNumber, ownerNumber) VALUES (100000, 'Firma \"A\"', 'Polna 1', '00-001', "
                "'Wieś', '5250001009', NULL, '000012345'), (7, 'Inna', '', '', '', '', '', '')",
                "INSERT INTO invoices (id, dealerName, dealerRegon, buyerName, buyerRegon, "
                "ownerA_id, ownerB_id) VALUES (1, 'S', 'R1', 'N', 'R2', 7, 7)" }));
        Invoices editor;
        settle();
        QVERIFY(selectId(&editor, 1));
        const QStringList otherBefore = partyTexts(editor, otherSide);

        // A rejected picker changes nothing.
        QString title;
        // Capturing by reference works here because the dialog opens and closes inside the click
        // below, while title still exists.
        whenModal([&](QDialog *dialog) {
            title = dialog->windowTitle();
            QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
            // Cancel is pressed in the picker, not in the dialog around it; the dialog closes
            // through the picker's rejected() signal.
            press(dialog->findChild<TableEditor *>(), QDialogButtonBox::Cancel);
        });
        field<QToolButton>(editor, button)->click();
        QCOMPARE(title, QStringLiteral("Podmioty biorące udział w obrocie odpadami"));
        QCOMPARE(field<QSpinBox>(editor, idField)->value(), 7);
        QVERIFY(!Session::instance().unsavedChanges());

        whenModal([](QDialog *dialog) { pickRecord(dialog, 100000); });
        field<QToolButton>(editor, button)->click();
        QCOMPARE(partyTexts(editor, side),
                 QStringList({ "Firma \"A\"", "Polna 1", "00-001", "Wieś", "5250001009", "",
                               "000012345" }));
        QCOMPARE(field<QSpinBox>(editor, idField)->value(), 100000);
        // The other party starts with the same owner id, 7, and texts of its own, so a copy into
        // the wrong side would show.
        QCOMPARE(partyTexts(editor, otherSide), otherBefore);
        QCOMPARE(field<QSpinBox>(editor, otherIdField)->value(), 7);
        // The owner is only copied into the form; the invoice still has to be saved.
        QVERIFY(Session::instance().unsavedChanges());
    }

    void bankData()
    {
        // The invoice starts with old bank data, so both fields must really be replaced. The comma
        // in the first bank's name checks that the name is copied whole.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoice_bank_accounts (id, name, number) "
                "VALUES (1, 'PKO BP, Warszawa', '12 3456 7890'), (2, 'Inny', NULL)",
                "INSERT INTO invoices (id, invoicePaymentType_id, bankName, bankAccount) "
                "VALUES (1, 2, 'stary', 'stare')" }));
        Invoices editor;
        settle();
        QVERIFY(selectId(&editor, 1));

        QString title;
        whenModal([&](QDialog *dialog) {
            title = dialog->windowTitle();
            pickRecord(dialog, 1);
        });
        field<QToolButton>(editor, QStringLiteral("selectBankNumber"))->click();
        QCOMPARE(title, QStringLiteral("Numery kont"));
        QCOMPARE(text(editor, QStringLiteral("bankName")), QStringLiteral("PKO BP, Warszawa"));
        QCOMPARE(text(editor, QStringLiteral("bankAccount")), QStringLiteral("12 3456 7890"));
        // The payment type stays.
        QCOMPARE(field<QComboBox>(editor, QStringLiteral("invoicePaymentType_id"))->currentIndex(), 1);

        // A NULL number empties the field.
        whenModal([](QDialog *dialog) { pickRecord(dialog, 2); });
        field<QToolButton>(editor, QStringLiteral("selectBankNumber"))->click();
        QCOMPARE(text(editor, QStringLiteral("bankName")), QStringLiteral("Inny"));
        // The number copied by the first pick must not remain beside the second bank's name.
        QVERIFY(text(editor, QStringLiteral("bankAccount")).isEmpty());
    }

};

VESTRANO_TEST_MAIN(tst_InvoiceNumbering)
#include "tst_invoicenumbering.moc"
