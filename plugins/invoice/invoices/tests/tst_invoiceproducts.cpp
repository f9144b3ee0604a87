/*
 * Drives the editor of invoice items as a user would and checks the outcome in three places: the
 * form's widgets, the recorded message boxes and the rows of invoice_products. The tests first
 * give the editor a parent invoice with updateParentId and let pending events settle, because the
 * list holds the items of that invoice only. Then they press the editor's own buttons. The
 * expected values lean on the single item that fixture() puts on invoice 1, and on invoice 2 being
 * empty.
 */
#include "documents/InvoiceAmounts.h"
#include "invoices/InvoiceProducts.h"
#include "testing/InvoiceTesting.h"

#include "ControlCharacterFilter.h"
#include "DataMapper.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "Session.h"
#include "Wastes.h"

#include "TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Column positions in the tree of the waste picker, so their order has to match that tree.
enum WasteColumn { CodeColumn, NameColumn, IdColumn };

// Looks a widget up by object name and class anywhere below the form. The result is null when
// either does not match, so the names used in the tests must agree with the form.
template <class Widget>
Widget *field(const InvoiceProducts &editor, const char *name)
{
    return editor.centralWidget()->findChild<Widget *>(QLatin1String(name));
}

// Opens the form of invoice 1's item 1 in the editor; false when the item
// is not listed.
bool editFirstItem(InvoiceProducts &editor)
{
    // The item can be selected only once its invoice is the parent and the list has been filled,
    // hence this order.
    editor.updateParentId(1);
    EditorActions::settle();
    if (!EditorActions::selectId(&editor, 1))
        return false;
    editor.editButton()->click();
    return true;
}

} // namespace

class tst_InvoiceProducts : public ModuleTestCase
{
    Q_OBJECT

protected:
    // Item 1 is worth 2 × 10,50 = 21,00 net, with 4,83 tax at 23 % that is 25,83 gross. The amount
    // tests count on that sum, and the other tests on these texts, so a change here reaches them
    // too.
    QStringList fixture() const override
    {
        return {
                "INSERT INTO invoices (id) VALUES (1), (2)",
                "INSERT INTO invoice_products (id, invoice_id, name, pkwiu, unit, count, price, tax) "
                "VALUES (1, 1, 'Usługa', '38.11', 'szt', 2, 10.5, '23')" };
    }

private slots:
    void listAndForm()
    {
        InvoiceProducts editor;
        editor.updateParentId(1);
        settle();
        QCOMPARE(editor.windowTitle(), QStringLiteral("Towar/usługa"));
        // The list shows four captions while the form binds six columns: pkwiu and unit can be
        // edited only in the form.
        QCOMPARE(EditorList::shownCaptions(editor), QStringList({ "Nazwa towaru", "Ilość", "Cena", "Podatek" }));
        QCOMPARE(editor.rowCount(), 1);

        // Every column but the invoice's id is bound to its form field.
        for (const char *column : { "name", "pkwiu", "unit", "count", "price", "tax" })
            QVERIFY2(editor.dataMapper()->widget(QLatin1String(column)), column);
        // The quantity needs a NumberEdit because an empty field has to differ from zero, as
        // empty() tells below.
        QVERIFY(qobject_cast<NumberEdit *>(editor.dataMapper()->widget(QStringLiteral("count"))));

        // A new item belongs to the invoice and starts empty.
        editor.updateParentId(2);
        settle();
        QCOMPARE(editor.rowCount(), 0);
        editor.newButton()->click();
        settle();
        // The fixture already uses id 1, so a greater id shows that the new row has become the
        // current one.
        QVERIFY(editor.currentId() > 1);
        QVERIFY(field<QLineEdit>(editor, "name")->text().isEmpty());
        QVERIFY(field<NumberEdit>(editor, "count")->empty());
        // The row can be queried as soon as the form opens, before anything is accepted. ifnull
        // turns each NULL into a dash, so "--" proves that name and count are NULL; a zero
        // quantity would give "-0".
        QCOMPARE(ModuleDatabase::column(QStringLiteral(
                         "SELECT ifnull(name,'-') || ifnull(count,'-') FROM invoice_products "
                         "WHERE invoice_id=2")),
                 QVariantList({ QStringLiteral("--") }));
    }

    void dialogOpensOnItsFirstField()
    {
        InvoiceProducts editor;
        editor.show();
        // Focus can be checked only in windows that are really on screen, so the test waits for
        // exposure here and for activation of the dialog below.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.updateParentId(1);
        settle();
        // A braced list in a range-for needs elements of one type, hence the cast of the edit
        // button.
        for (QAbstractButton *button : { editor.newButton(), static_cast<QAbstractButton *>(editor.editButton()) }) {
            // Editing needs a current row; for a new item the selection makes no difference.
            editor.table()->selectRow(0);
            settle();
            button->click();
            settle();
            QDialog *dialog = editor.dialog();
            QVERIFY(dialog->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            // Typing starts in the item's name, and Tab goes on through the
            // form before it reaches OK and Anuluj.
            QCOMPARE(QApplication::focusWidget(), field<QLineEdit>(editor, "name"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(editor.centralWidget()->isAncestorOf(QApplication::focusWidget()));
            QVERIFY(!dialog->findChild<QDialogButtonBox *>()->isAncestorOf(QApplication::focusWidget()));
            // The dialog shows its whole form.
            QVERIFY(dialog->width() >= dialog->sizeHint().width());
            QVERIFY(dialog->height() >= dialog->sizeHint().height());
            // Closing the dialog lets the second button start from the list again.
            dialog->reject();
            settle();
        }
    }

    void productFromTheWasteCatalogue_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        // The name is put together from the code and the description, and the unit is replaced as
        // well. The cancelled row expects the fixture's own texts.
        QTest::newRow("accepted") << true << "150101 - Opakowania z papieru i tektury" << "Mg";
        QTest::newRow("cancelled") << false << "Usługa" << "szt";
    }

    void productFromTheWasteCatalogue()
    {
        QFETCH(bool, accept);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        InvoiceProducts editor;
        editor.updateParentId(1);
        settle();
        QVERIFY(selectId(&editor, 1));
        // The flag lives in the shared Session, so it is cleared here; the last comparison then
        // shows only what the picker did.
        Session::instance().setUnsavedChanges(false);

        QString title;
        // Set up before the click, because click() does not return until the modal picker is
        // closed. The title is captured by reference in the meantime and compared afterwards.
        whenModal([&](QDialog *dialog) {
            title = dialog->windowTitle();
            auto *picker = dialog->findChild<Wastes *>();
            auto *tree = picker->findChild<QTreeWidget *>();
            // The entry is selected in both cases, so the cancelled one shows that a selection
            // without OK changes nothing.
            tree->setCurrentItem(treeItem(tree, CodeColumn, QStringLiteral("150101")));
            press(picker, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        field<QToolButton>(editor, "selectProduct")->click();
        QCOMPARE(title, QStringLiteral("Odpady"));
        QCOMPARE(field<QLineEdit>(editor, "name")->text(), name);
        QCOMPARE(field<QLineEdit>(editor, "unit")->text(), unit);
        // The other fields stay as they were; a choice counts as an edit.
        QCOMPARE(field<QLineEdit>(editor, "pkwiu")->text(), QStringLiteral("38.11"));
        QCOMPARE(field<NumberEdit>(editor, "price")->value(), 10.5);
        QCOMPARE(field<QLineEdit>(editor, "tax")->text(), QStringLiteral("23"));
        QCOMPARE(Session::instance().unsavedChanges(), accept);
    }

    // "Stawka podatku" takes a rate of VAT, in force or of earlier years,
    // however it is written, or a text that means no tax, and stores the
    // rate's own text, which the field then shows; any other text or rate
    // is refused, naming the field, and the item keeps its rate.
    void rateIsCheckedAtSave_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("stored");
        for (const char *rate : { "23", "5", "0", "22", "7", "3", "zw", "np", "oo", "" })
            QTest::newRow(rate) << QString::fromLatin1(rate) << true << QString::fromLatin1(rate);
        // Spaces and the percent sign are dropped, zero decimals vanish after a comma or a point
        // ("8,0" and "8.00" both give "8"), and words become lower case. Only the first element
        // spells out std::pair; the other braces take the type deduced from it.
        for (const auto &[typed, stored] : { std::pair{ "23%", "23" }, { " 23 %", "23" }, { "23 %", "23" },
                                             { "8,0", "8" }, { "8.00", "8" }, { "ZW", "zw" }, { " Np ", "np" } })
            QTest::newRow(typed) << QString::fromLatin1(typed) << true << QString::fromLatin1(stored);
        QTest::newRow("abc") << "abc" << false << QString();
        QTest::newRow("a rate and a word") << "23 VAT" << false << QString();
        QTest::newRow("negative") << "-8" << false << QString();
        // From here on the texts are proper numbers that match no rate. "8,5" is refused and not
        // rounded to 8.
        QTest::newRow("no rate of VAT") << "99" << false << QString();
        QTest::newRow("a share of a rate") << "8,5" << false << QString();
        QTest::newRow("over a hundred") << "123" << false << QString();
    }
    void rateIsCheckedAtSave()
    {
        QFETCH(QString, typed);
        QFETCH(bool, saved);
        QFETCH(QString, stored);
        // Takes the place of the user at message boxes and records them, so a refusal cannot stop
        // the test waiting for a click.
        MessageAnswers answers;
        InvoiceProducts editor;
        QVERIFY(editFirstItem(editor));
        auto *tax = field<QLineEdit>(editor, "tax");
        tax->setText(typed);
        EditorActions::accept(editor);
        const QString written = ModuleDatabase::column(
                QStringLiteral("SELECT tax FROM invoice_products WHERE id=1")).value(0).toString();
        if (saved) {
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
            QCOMPARE(written, stored);
            QCOMPARE(tax->text(), stored);
            QVERIFY(!Session::instance().unsavedChanges());
            return;
        }
        // One failed save gives one message, not one from the check and another from the editor.
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().startsWith(
                         QStringLiteral("Nie zapisano zmian.\nPole „Stawka podatku”: ")),
                 qPrintable(answers.texts().first()));
        QCOMPARE(written, QStringLiteral("23"));
        // The refused text stays in the open form to be corrected, while the database still holds
        // the old rate.
        QCOMPARE(tax->text(), typed);
        QVERIFY(editor.dialog()->isVisible());
    }

    // An item whose value, or whose invoice's totals with it, is past the
    // amounts an invoice computes exactly (999 999 999 999,99 zł) is refused,
    // naming the field "Cena"; the largest that is not passes.
    void amountsAreCheckedAtSave_data()
    {
        QTest::addColumn<int>("invoice");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("refusal");
        // Alone on invoice 2: 813 008 130 080,00 net, 186 991 869 918,40 tax,
        // 999 999 999 998,40 gross.
        QTest::newRow("largest item") << 2 << "1000" << "813008130,08" << QString();
        // One grosz more on the price adds 10,00 net: 813 008 130 090,00 + 186 991 869 920,70 tax
        // = 1 000 000 000 010,70 gross, just past the bound.
        QTest::newRow("gross past the bound") << 2 << "1000" << "813008130,09" << "wartość pozycji";
        QTest::newRow("nines") << 2 << "99999999" << "999999999" << "wartość pozycji";
        // -1001 × 999 999 999 = -1 000 999 998 999, so the bound holds for the size of the amount,
        // whatever its sign.
        QTest::newRow("negative past the bound") << 2 << "-1001" << "999999999" << "wartość pozycji";
        // With invoice 1's other item (25,83 zł gross) past the bound.
        QTest::newRow("invoice past the bound") << 1 << "1000" << "813008130,08" << "suma faktury";
        // -150,00 net is -184,50 gross; with the other item's 25,83 the invoice comes to -158,67.
        // A total below zero is accepted.
        QTest::newRow("small correction") << 1 << "-3" << "50" << QString();
    }
    void amountsAreCheckedAtSave()
    {
        QFETCH(int, invoice);
        QFETCH(QString, count);
        QFETCH(QString, price);
        QFETCH(QString, refusal);
        MessageAnswers answers;
        InvoiceProducts editor;
        editor.updateParentId(invoice);
        settle();
        editor.newButton()->click();
        settle();
        field<QLineEdit>(editor, "name")->setText(QStringLiteral("Odbiór odpadów"));
        field<QLineEdit>(editor, "tax")->setText(QStringLiteral("23"));
        // Typed key by key, so the text with its decimal comma passes through the input handling
        // of NumberEdit. The fields of a new item are empty, so nothing has to be cleared first.
        QTest::keyClicks(field<NumberEdit>(editor, "count"), count);
        QTest::keyClicks(field<NumberEdit>(editor, "price"), price);
        EditorActions::accept(editor);
        // "Dodaj" has already created a row, still without a name. Searching for the name
        // therefore tells whether the typed values were written, not whether a row exists.
        const int stored = ModuleDatabase::column(
                QStringLiteral("SELECT count(*) FROM invoice_products WHERE name='Odbiór odpadów'")).value(0).toInt();
        if (refusal.isEmpty()) {
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
            QCOMPARE(stored, 1);
            return;
        }
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral("Nie zapisano zmian.\nPole „Cena”: ") + refusal),
                 qPrintable(answers.texts().first()));
        QVERIFY2(answers.texts().first().contains(InvoiceAmounts::largestText()),
                 qPrintable(answers.texts().first()));
        QCOMPARE(stored, 0);
        QVERIFY(editor.dialog()->isVisible());
    }

    // A control character pasted into a text field of the form, as the main
    // program's filter takes it, never reaches the database: it is a space.
    void pastedControlCharactersAreNotStored()
    {
        ControlCharacterFilter::install();
        QApplication::clipboard()->setText(QStringLiteral("Odbiór\x0B odpadów\x01\x1F"));
        // Some platforms give back nothing or something else; without this check the paste would
        // fail for reasons unrelated to the filter.
        if (QApplication::clipboard()->text() != QStringLiteral("Odbiór\x0B odpadów\x01\x1F"))
            QSKIP("no clipboard on this platform");
        MessageAnswers answers;
        InvoiceProducts editor;
        QVERIFY(editFirstItem(editor));
        auto *name = field<QLineEdit>(editor, "name");
        name->setFocus();
        // The paste has to replace "Usługa", not to be inserted into it.
        name->selectAll();
        name->paste();
        EditorActions::accept(editor);
        QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
        // Each control character becomes one space and nothing is trimmed: the first joins the
        // space already there, giving two between the words, and the last two leave two at the
        // end.
        QCOMPARE(ModuleDatabase::column(QStringLiteral("SELECT name FROM invoice_products WHERE id=1")).value(0),
                 QVariant(QStringLiteral("Odbiór  odpadów  ")));
    }

    // "Anuluj" after "Dodaj" leaves no item behind, on the list or on the
    // printed invoice.
    void cancelledNewItemLeavesNothing()
    {
        InvoiceProducts editor;
        editor.updateParentId(1);
        settle();
        editor.newButton()->click();
        settle();
        QVERIFY(editor.dialog()->isVisible());
        press(editor.dialog(), QDialogButtonBox::Cancel);
        settle();
        QCOMPARE(editor.rowCount(), 1);
        // Counted over the whole table, so a row left behind under another invoice, or under none,
        // would show as well.
        QCOMPARE(ModuleDatabase::column(QStringLiteral("SELECT COUNT(*) FROM invoice_products"))
                         .value(0)
                         .toInt(),
                 1);
    }
};

VESTRANO_TEST_MAIN(tst_InvoiceProducts)
#include "tst_invoiceproducts.moc"
