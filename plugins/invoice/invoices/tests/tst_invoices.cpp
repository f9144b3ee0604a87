/*
 * Checks the page of invoices: its list, its form, the items editor embedded in it and the rules
 * applied at save. The tests insert their rows before they create the editor, then select an
 * invoice by id, change the form and press save, and compare the widgets, the messages and the
 * stored row. They use id 1 over and over, so each run needs a database without the rows of the
 * one before. The rules themselves are listed as data and handed to FormWalk, for the invoice and
 * its items alike.
 */
#include "invoices/InvoiceProducts.h"
#include "invoices/Invoices.h"
#include "testing/InvoiceTesting.h"

#include "DataMapper.h"
#include "DateEdit.h"
#include "MessageAnswers.h"
#include "Session.h"

#include "FormWalk.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>

namespace {

// Finds a form widget by object name at any depth, so the tab it lies on does not matter. A base
// class such as QWidget matches every kind of widget; a wrong name or class gives null.
template <class Widget>
Widget *field(const Invoices &editor, const char *name)
{
    return editor.centralWidget()->findChild<Widget *>(QLatin1String(name));
}

// Whether the four bank widgets are shown (each checked on its own).
QList<bool> bankWidgetsShown(const Invoices &editor)
{
    // isHidden() reports whether a widget was hidden itself. isVisible() would be false for all
    // four here, since these tests never show the editor.
    QList<bool> shown;
    for (const char *name : { "bankAccount", "bankName", "bankLabel", "selectBankNumber" })
        shown.append(!field<QWidget>(editor, name)->isHidden());
    return shown;
}

} // namespace

class tst_Invoices : public ModuleTestCase
{
    Q_OBJECT

private slots:
    void listNewestFirst()
    {
        // The two invoices differ in payment type and id; the later one has the higher id, so both
        // orders agree.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoices (id, dealerName, buyerName, city, date, invoicePaymentType_id) "
                "VALUES (1, 'Alfa', 'Beta', 'Kraków', '2024-01-02', 1), "
                "(2, 'Gamma', 'Delta', 'Gdańsk', '2024-02-03', 2)" }));
        Invoices editor;
        settle();
        QCOMPARE(editor.windowTitle(), QStringLiteral("Faktury"));
        QCOMPARE(EditorList::shownCaptions(editor),
                 QStringList({ "Sprzedawca", "Nabywca", "Miejscowość", "Data wystawienia",
                               "Rodzaj płatności" }));
        QCOMPARE(editor.rowCount(), 2);
        // Column 0 of the model holds the id, and the first row must be invoice 2.
        QCOMPARE(editor.model()->data(editor.model()->index(0, 0)).toInt(), 2);
        // The payment type shows by name.
        QHeaderView *header = editor.table()->horizontalHeader();
        // The payment type is the last column by position in the header; logicalIndex turns that
        // position into the model's column, which may have another number.
        const int paymentColumn = header->logicalIndex(header->count() - 1);
        QCOMPARE(editor.model()->data(editor.model()->index(0, paymentColumn)).toString(),
                 QStringLiteral("przelew"));

        // The form's combo box lists the payment types by id.
        auto *payment = field<QComboBox>(editor, "invoicePaymentType_id");
        // Index and id differ by one: index 0 is "gotówka" with id 1, index 1 is "przelew" with id
        // 2. The tests below choose by index and expect ids in the database.
        QCOMPARE(payment->count(), 2);
        QCOMPARE(payment->itemText(0), QStringLiteral("gotówka"));
        QCOMPARE(payment->itemData(1).toInt(), 2);
        QCOMPARE(editor.documentButton()->text(), QStringLiteral("Pokaż dokument"));
        QVERIFY(editor.leftToolbarWidget()->isAncestorOf(editor.documentButton()));
        QVERIFY(field<QSpinBox>(editor, "ownerA_id")->isHidden());
        QVERIFY(field<QSpinBox>(editor, "ownerB_id")->isHidden());
    }

    void everyColumnIsSavedAndReadBack()
    {
        // Both columns get a value although the form has no widget for them, so a save that
        // cleared them would be noticed at the end.
        QVERIFY(ModuleDatabase::run({ "INSERT INTO invoices (id, paymentType, bank_account) "
                                      "VALUES (1, 'stary', 7)" }));
        // The texts are no tax numbers or postal codes: asked once, saved as typed.
        MessageAnswers answers(QMessageBox::Yes);
        QHash<QString, QVariant> expected;
        {
            // This editor lives only inside the block. It is gone before the row is read back, so
            // the second editor can take its values only from the database.
            Invoices editor;
            settle();
            QVERIFY(selectId(&editor, 1));

            // The columns come from the database and not from a list kept here. A column added to
            // the table fails this test until the form has a widget of the same name bound to it,
            // or until it joins the exceptions below.
            const QSqlRecord columns = QSqlDatabase::database().record(QStringLiteral("invoices"));
            for (int i = 0; i < columns.count(); ++i) {
                const QString column = columns.fieldName(i);
                if (column == QLatin1String("id") || column == QLatin1String("paymentType")
                    || column == QLatin1String("bank_account"))
                    continue;
                QWidget *widget = editor.centralWidget()->findChild<QWidget *>(column);
                QVERIFY2(widget, qPrintable(column));
                QVERIFY2(editor.dataMapper()->widget(column) == widget, qPrintable(column));
                if (auto *check = qobject_cast<QCheckBox *>(widget)) {
                    check->setChecked(true);
                    expected.insert(column, 1);
                } else if (auto *date = qobject_cast<DateEdit *>(widget)) {
                    // The day follows the column's position, so neighbouring dates differ and a
                    // mix-up shows. The remainder keeps it between 1 and 28: position 5 gives 6
                    // March, position 30 gives 3 March.
                    const QDate value(2024, 3, 1 + i % 28);
                    date->setDate(value);
                    // Emitted by hand so the test does not depend on setDate announcing the change
                    // itself.
                    emit date->dateChanged();
                    expected.insert(column, value.toString(Qt::ISODate));
                } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
                    box->setCurrentIndex(1);
                    // The stored value is the id of the payment type, 2, not the index 1 that was
                    // set.
                    expected.insert(column, 2);
                } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
                    // Ids above the spin box's default maximum of 99 stay whole.
                    const int id = column == QLatin1String("ownerA_id") ? 100000 : 150;
                    spin->setValue(id);
                    expected.insert(column, id);
                } else if (column == QLatin1String("numberA")) {
                    // This field gets digits where the other line edits get a text, and is
                    // expected back as a number.
                    qobject_cast<QLineEdit *>(widget)->setText(QStringLiteral("12"));
                    expected.insert(column, 12);
                } else {
                    // The column's own name in the text reveals values saved under the wrong
                    // column, and the Polish letters and both kinds of quotes test encoding and
                    // escaping. For dealerName it is dealerName ąż'".
                    const QString text = column + QStringLiteral(" ąż'\"");
                    qobject_cast<QLineEdit *>(widget)->setText(text);
                    expected.insert(column, text);
                }
            }
            QVERIFY(Session::instance().unsavedChanges());
            editor.saveButton()->click();
            // Several fields hold ill-formed identifiers by now, yet they are gathered into a
            // single question.
            QCOMPARE(answers.asked().size(), 1);
            QVERIFY2(answers.texts().first().endsWith(QStringLiteral("Zapisać mimo to?")),
                     qPrintable(answers.texts().first()));
        }

        QSqlQuery row;
        QVERIFY(row.exec(QStringLiteral("SELECT * FROM invoices WHERE id=1")) && row.next());
        // Compared as text, because a value may come back from the database as a number or as a
        // string.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(row.value(it.key()).toString(), it.value().toString());
        // The columns without a widget are left as they were.
        QCOMPARE(row.value(QStringLiteral("paymentType")).toString(), QStringLiteral("stary"));
        QCOMPARE(row.value(QStringLiteral("bank_account")).toInt(), 7);

        // Read again, the owners keep their ids.
        Invoices editor;
        settle();
        QVERIFY(selectId(&editor, 1));
        QCOMPARE(field<QSpinBox>(editor, "ownerA_id")->value(), 100000);
        QCOMPARE(field<QSpinBox>(editor, "ownerB_id")->value(), 150);
        QCOMPARE(field<QLineEdit>(editor, "dealerName")->text(),
                 QStringLiteral("dealerName ąż'\""));
    }

    void paymentTypeShowsTheBankWidgets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("shown");
        QTest::newRow("gotówka") << 0 << false;
        QTest::newRow("przelew") << 1 << true;
        // With no payment type chosen the bank widgets stay visible; of the three cases only cash
        // hides them.
        QTest::newRow("none") << -1 << true;
    }

    void paymentTypeShowsTheBankWidgets()
    {
        QFETCH(int, index);
        QFETCH(bool, shown);
        QVERIFY(ModuleDatabase::run({ "INSERT INTO invoices (id, bankName) VALUES (1, 'Bank')" }));
        MessageAnswers answers;
        Invoices editor;
        settle();
        QVERIFY(selectId(&editor, 1));
        auto *payment = field<QComboBox>(editor, "invoicePaymentType_id");
        // Starting from cash hides the widgets, so the rows that expect them shown prove a real
        // change and not just the initial state.
        payment->setCurrentIndex(0);
        payment->setCurrentIndex(index);
        QCOMPARE(bankWidgetsShown(editor), QList<bool>(4, shown));
        // Hiding leaves the contents.
        QCOMPARE(field<QLineEdit>(editor, "bankName")->text(), QStringLiteral("Bank"));
    }

    void bankWidgetsFollowTheCurrentInvoice()
    {
        QVERIFY(ModuleDatabase::run({ "INSERT INTO invoices (id, invoicePaymentType_id) "
                                      "VALUES (1, 1), (2, 2), (3, NULL)" }));
        Invoices editor;
        settle();
        // Here the current invoice changes and nobody touches the combo box, so the widgets have
        // to follow the loaded record too. Going back to invoice 1 checks that they are hidden
        // again after having been shown.
        QVERIFY(selectId(&editor, 1));
        QCOMPARE(bankWidgetsShown(editor), QList<bool>(4, false));
        QVERIFY(selectId(&editor, 2));
        QCOMPARE(bankWidgetsShown(editor), QList<bool>(4, true));
        QVERIFY(selectId(&editor, 1));
        QCOMPARE(bankWidgetsShown(editor), QList<bool>(4, false));
        // Reached from the hidden state, so an invoice without a payment type must bring the
        // widgets back.
        QVERIFY(selectId(&editor, 3));
        QCOMPARE(bankWidgetsShown(editor), QList<bool>(4, true));
    }

    void itemsFollowTheInvoice()
    {
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO invoices (id) VALUES (1), (2)",
                "INSERT INTO invoice_products (invoice_id, name) "
                "VALUES (1, 'a'), (1, 'b'), (2, 'c')" }));
        Invoices editor;
        settle();
        QVERIFY(editor.products());
        QVERIFY(field<QWidget>(editor, "products")->isAncestorOf(editor.products()));
        // Its form binds the columns its list leaves out too.
        QVERIFY(editor.products()->dataMapper()->widget(QStringLiteral("pkwiu")));
        QVERIFY(editor.products()->dataMapper()->widget(QStringLiteral("unit")));
        QVERIFY(selectId(&editor, 1));
        // Items a and b belong to invoice 1 and c to invoice 2; selecting an invoice alone has to
        // refill the embedded list.
        QCOMPARE(editor.products()->rowCount(), 2);
        QVERIFY(selectId(&editor, 2));
        QCOMPARE(editor.products()->rowCount(), 1);
        QCOMPARE(editor.products()->parentId(), 2);
    }


    // A payment due before the issue is asked about, since a prepayment is
    // possible: No keeps the typed date unsaved, Yes saves it.
    void paymentDueBeforeIssueIsAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        // After "No" the database keeps the due date it was filled with, 29 March.
        QTest::newRow("not saved") << int(QMessageBox::No) << "2026-03-29";
        QTest::newRow("a prepayment") << int(QMessageBox::Yes) << "2026-03-01";
    }
    void paymentDueBeforeIssueIsAsked()
    {
        QFETCH(int, answer);
        QFETCH(QString, stored);
        // Number, issue date and both parties are filled in, so no other rule can add a message to
        // the one expected.
        QVERIFY(ModuleDatabase::run({ "INSERT INTO invoices (id, numberA, date, fixedDate, dealerName, buyerName) "
                                      "VALUES (1, '1', '2026-03-15', '2026-03-29', 'Firma', 'Klient')" }));
        MessageAnswers answers;
        Invoices editor;
        settle();
        QVERIFY(selectId(&editor, 1));
        auto *due = field<DateEdit>(editor, "fixedDate");
        // The old date is selected first, so that the typed one replaces it.
        due->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(due, QStringLiteral("2026-03-01"));
        // The answer has to be waiting before the click, because the question comes up while the
        // save runs.
        answers.enqueue(QMessageBox::StandardButton(answer));
        editor.saveButton()->click();
        settle();
        QCOMPARE(answers.texts(),
                 QStringList{ "Termin płatności (2026-03-01) jest wcześniejszy niż data wystawienia "
                              "faktury (2026-03-15). Zapisać fakturę z takim terminem (przedpłata)?" });
        // "No" is the default, so pressing Enter without reading does not save the unusual date.
        QCOMPARE(answers.asked().first().defaultButton, QMessageBox::No);
        QCOMPARE(ModuleDatabase::column(QStringLiteral("SELECT fixedDate FROM invoices WHERE id=1"))
                         .value(0)
                         .toString(),
                 stored);
        QCOMPARE(due->date(), QDate(2026, 3, 1));
        // The typed date stays in the field in both cases; only after "No" does it still count as
        // unsaved.
        QCOMPARE(editor.dataMapper()->unsavedData(), answer == QMessageBox::No);
    }

    // An invoice is printed and found by its number; an item by its name,
    // quantity and price.
    void crossFieldRules_data()
    {
        // "typed" holds column=value pairs separated by semicolons, where nothing after the equals
        // sign empties the field. "refused" holds the texts expected in the refusal, and an empty
        // list means that the save goes through.
        QTest::addColumn<bool>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("an invoice without a number") << false << "numberA=" << QStringList{ "Nr faktury" };
        QTest::newRow("an invoice with a number") << false << "numberA=7;numberB=2026" << QStringList();
        // What every invoice must state; the sale date may be its date of issue.
        QTest::newRow("an invoice without date") << false << "date=;saleDate=" << QStringList{ "Data wystawienia" };
        // Both gaps are reported together. The two fields share the caption "Nazwa", so only the
        // name of the tab tells them apart.
        QTest::newRow("an invoice without parties")
                << false << "dealerName=;buyerName="
                << QStringList{ "„Nazwa” w zakładce „Sprzedawca”", "„Nazwa” w zakładce „Nabywca”" };
        QTest::newRow("an invoice with its date and parties")
                << false << "date=2026-03-15;saleDate=;dealerName=Firma;buyerName=Klient" << QStringList();
        // An identifier of the wrong form is questioned, "Nie" saving nothing.
        QTest::newRow("a seller's NIP of letters")
                << false << "dealerNip=ABC1234567"
                << QStringList{ "NIP „ABC1234567” w zakładce „Sprzedawca” nie ma postaci numeru NIP (10 cyfr z "
                                "cyfrą kontrolną). Zapisać mimo to?" };
        QTest::newRow("a buyer's postal code without dash")
                << false << "buyerCode=43300"
                << QStringList{ "Kod pocztowy „43300” w zakładce „Nabywca” nie ma postaci kodu pocztowego" };
        // The same account as in the valid row below except for its check digits, 62 in place of
        // 61, so only the checksum can give it away.
        QTest::newRow("an account of wrong check digits")
                << false << "bankAccount=62109010140000071219812874"
                << QStringList{ "Numer konta „62109010140000071219812874” w grupie „Płatności” nie ma postaci "
                                "numeru rachunku" };
        // Dashes, spaces and the country prefix of the account are accepted. The NIP passes its
        // checksum: the first nine digits weighted by 6, 5, 7, 2, 3, 4, 5, 6, 7 add up to 162, and
        // 162 mod 11 = 8 is the last digit.
        QTest::newRow("valid identifiers")
                << false << "dealerNip=526-104-08-28;buyerRegon=12345678500010;dealerCode=00-950;"
                            "bankAccount=PL61 1090 1014 0000 0712 1981 2874"
                << QStringList();
        QTest::newRow("an item without name, quantity or price")
                << true << "name=;count=;price="
                << QStringList{ "Nazwa towaru/usługi", "Ilość", "Cena" };
        QTest::newRow("an item") << true << "name=Odbior;count=1;price=10" << QStringList();
    }

    void crossFieldRules()
    {
        QFETCH(bool, item);
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        QVERIFY(ModuleDatabase::run({ "INSERT INTO invoices (id, numberA, numberB) VALUES (1, '1', '2026')" }));
        Invoices editor;
        settle();
        TableEditor *target = &editor;
        // Items need an invoice to belong to, so invoice 1 is selected before the embedded editor
        // becomes the target. Both editors are TableEditors, which lets one check serve them.
        if (item) {
            QVERIFY(selectId(&editor, 1));
            target = editor.products();
        }
        // The result describes the first disagreement with the row's expectations and is empty
        // when there is none, so it doubles as the failure message.
        const QString mismatch = FormWalk::ruleMismatch(target, typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
};

VESTRANO_TEST_MAIN(tst_Invoices)
#include "tst_invoices.moc"
