#include "invoices/InvoiceProducts.h"
#include "testing/InvoiceTesting.h"

#include "DataMapper.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "Singleton.h"
#include "Wastes.h"

#include "TestMain.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

enum WasteColumn { CodeColumn, NameColumn, IdColumn };

template <class Widget>
Widget *field(const InvoiceProducts &editor, const char *name)
{
    return editor.centralWidget()->findChild<Widget *>(QLatin1String(name));
}

} // namespace

class tst_InvoiceProducts : public ModuleTestCase
{
    Q_OBJECT

protected:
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
        QCOMPARE(EditorList::shownCaptions(editor), QStringList({ "Nazwa towaru", "Ilość", "Cena", "Podatek" }));
        QCOMPARE(editor.rowCount(), 1);

        // Every column but the invoice's id is bound to its form field.
        for (const char *column : { "name", "pkwiu", "unit", "count", "price", "tax" })
            QVERIFY2(editor.dataMapper()->widget(QLatin1String(column)), column);
        QVERIFY(qobject_cast<NumberEdit *>(editor.dataMapper()->widget(QStringLiteral("count"))));

        // A new item belongs to the invoice and starts empty.
        editor.updateParentId(2);
        settle();
        QCOMPARE(editor.rowCount(), 0);
        editor.newButton()->click();
        settle();
        QVERIFY(editor.currentId() > 1);
        QVERIFY(field<QLineEdit>(editor, "name")->text().isEmpty());
        QVERIFY(field<NumberEdit>(editor, "count")->empty());
        QCOMPARE(ModuleDatabase::column(QStringLiteral(
                         "SELECT ifnull(name,'-') || ifnull(count,'-') FROM invoice_products "
                         "WHERE invoice_id=2")),
                 QVariantList({ QStringLiteral("--") }));
    }

    void productFromTheWasteCatalogue_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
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
        Singleton::instance()->setUnsavedChanges(false);

        QString title;
        whenModal([&](QDialog *dialog) {
            title = dialog->windowTitle();
            auto *picker = dialog->findChild<Wastes *>();
            auto *tree = picker->findChild<QTreeWidget *>();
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
        QCOMPARE(Singleton::instance()->unsavedChanges(), accept);
    }

    // "Stawka podatku" takes a number of per cent however it is written, or
    // a text that means no tax; any other text is refused, naming the field,
    // and the item keeps its rate.
    void rateIsCheckedAtSave_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("saved");
        for (const char *rate : { "23", "23%", "23 %", "8,0", "8.5", "0", "zw", "np", "oo", "ZW", "" })
            QTest::newRow(rate) << QString::fromLatin1(rate) << true;
        QTest::newRow("abc") << "abc" << false;
        QTest::newRow("a rate and a word") << "23 VAT" << false;
        QTest::newRow("negative") << "-5" << false;
        QTest::newRow("over a hundred") << "123" << false;
    }
    void rateIsCheckedAtSave()
    {
        QFETCH(QString, typed);
        QFETCH(bool, saved);
        MessageAnswers answers;
        InvoiceProducts editor;
        editor.updateParentId(1);
        settle();
        QVERIFY(selectId(&editor, 1));
        editor.editButton()->click();
        auto *tax = field<QLineEdit>(editor, "tax");
        tax->setText(typed);
        EditorActions::accept(editor);
        const QString stored = ModuleDatabase::column(
                QStringLiteral("SELECT tax FROM invoice_products WHERE id=1")).value(0).toString();
        if (saved) {
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
            QCOMPARE(stored, typed);
            return;
        }
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().startsWith(
                         QStringLiteral("Nie zapisano zmian.\nPole „Stawka podatku”: ")),
                 qPrintable(answers.texts().first()));
        QCOMPARE(stored, QStringLiteral("23"));
        QCOMPARE(tax->text(), typed);
        QVERIFY(editor.dialog()->isVisible());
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
        QCOMPARE(ModuleDatabase::column(QStringLiteral("SELECT COUNT(*) FROM invoice_products"))
                         .value(0)
                         .toInt(),
                 1);
    }
};

VESTRANO_TEST_MAIN(tst_InvoiceProducts)
#include "tst_invoiceproducts.moc"
