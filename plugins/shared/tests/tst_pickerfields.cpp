/*
 * Exercises the form fields that keep the id of an owner, a waste or a packaging product and show
 * that record as text. Setting the "value" property fills the text and the tool tip; clicking
 * button() opens dialog() with a picker inside, whose OK puts the picked id into the field and
 * whose Cancel leaves it alone. init() prepares rows with awkward characters in a TemplateCopy
 * before a field is created. After opening the waste or owner picker the tests call settle(),
 * since its rows are not to be used before that.
 */
#include "EditorActions.h"
#include "OwnerField.h"
#include "Owners.h"
#include "PackagingProductField.h"
#include "PackagingProducts.h"
#include "TableView.h"
#include "TemplateCopy.h"
#include "WasteField.h"
#include "SecondWasteField.h"
#include "Wastes.h"

#include <QAbstractItemView>

#include "TestMain.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

using namespace EditorActions;

namespace {

// The field has no parent, so the caller owns it and keeps it in a QScopedPointer. A name not
// listed here ends up as a PackagingProductField, which the class name check in showsTheRecord()
// would reveal.
SpecialField *createField(const QString &className)
{
    if (className == QLatin1String("OwnerField"))
        return new OwnerField;
    if (className == QLatin1String("WasteField"))
        return new WasteField;
    if (className == QLatin1String("SecondWasteField"))
        return new SecondWasteField;
    return new PackagingProductField;
}

// Presses a standard button of the picker in the field's dialog.
void press(SpecialField &field, QDialogButtonBox::StandardButton which)
{
    // A failed QVERIFY marks the test as failed but returns from this helper alone; the calling
    // test goes on with its next line. The check for an enabled button matters because click() on
    // a disabled one does nothing and gives no sign of it.
    QDialogButtonBox *buttons = field.dialog()->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QVERIFY(buttons->button(which)->isEnabled());
    buttons->button(which)->click();
}

const char *const WasteName = "Odpady z rud";
// Has to equal the name that row 3760 already has in the copy, for init() does not write it.
// WasteName, in contrast, is written by init().
const char *const BatteryName = "Akumulatory niklowo-żelazowe oraz inne akumulatory elektryczne "
                                "małogabarytowe, wraz z pakietami, cynkowo - węglowe, alkaliczne";

} // namespace

class tst_PickerFields : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_database.reset(new TemplateCopy);
        QVERIFY(m_database->isReady());
        // The name of owner 1 holds "%2", which a chain of arg() calls would take for a
        // placeholder, besides markup and an ampersand. The second waste name holds an entity that
        // must survive as typed, and product 3750 loses its PKWiU.
        QVERIFY(TemplateCopy::run(
                {"INSERT INTO owners (id, name, street, postalCode, city) "
                 "VALUES (1, 'Firma %2 <b>x</b> &', 'Polna 1', '00-001', 'Wieś'), (2, 'Druga', '', '', '')",
                 "UPDATE wastes SET name='Odpady z rud' WHERE code='010101'",
                 "UPDATE wastes SET name='Szlam <b>&amp; muł' WHERE code='010102'",
                 "UPDATE packaging_products SET pkwiu=NULL WHERE id=3750"}));
    }

    void cleanup() { m_database.reset(); }

    void showsTheRecord_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");

        // A placeholder inside a value stays as it is.
        // A plain tool tip shows stored markup as typed.
        const auto plain = [](const QString &text) {
            // Gives HTML in which markup characters are escaped and line breaks are kept, the form
            // expected of the owner and packaging product tool tips.
            return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
        };
        QTest::newRow("owner") << "OwnerField" << 1 << "Firma %2 <b>x</b> &"
                               << plain("Nazwa: Firma %2 <b>x</b> &\nAdres: Polna 1, 00-001 Wieś");
        // The waste tool tip is HTML with bold labels, so the name alone is escaped inside it, not
        // the whole text. That is why the next row expects the stored ampersand to be escaped once
        // more.
        QTest::newRow("waste") << "WasteField" << 1 << QStringLiteral("[010101] ") + WasteName
                               << QStringLiteral("<b>Kod:</b> 010101<br/><b>Nazwa:</b> ") + WasteName;
        // The rich tool tip shows the name as it is stored.
        QTest::newRow("waste with markup") << "SecondWasteField" << 2 << "[010102] Szlam <b>&amp; muł"
                                           << "<b>Kod:</b> 010102<br/><b>Nazwa:</b> "
                                              "Szlam &lt;b&gt;&amp;amp; muł";
        QTest::newRow("packaging product") << "PackagingProductField" << 3760
                                           << QStringLiteral("[3760] ") + BatteryName
                                           << plain(QStringLiteral("Indeks: 3760\nNazwa: ") + BatteryName
                                                      + "\nPKWiU: 31.40.23");
        // The picker leaves out product 1110 because it has ended, but a field that already holds
        // its id still shows it in full.
        QTest::newRow("ended packaging product")
                << "PackagingProductField" << 1110 << "[1110] Akumulatory ołowiowe (kwasowe)"
                << plain("Indeks: 1110\nNazwa: Akumulatory ołowiowe (kwasowe)\nPKWiU: 31.40.21");
    }

    void showsTheRecord()
    {
        QFETCH(QString, className);
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);

        QScopedPointer<SpecialField> field(createField(className));
        QCOMPARE(field->metaObject()->className(), className.toLatin1());
        // The data mapper and the item delegate write and read the property by name.
        QVERIFY(field->setProperty("value", id));
        QCOMPARE(field->property("value").toInt(), id);
        QCOMPARE(field->text(), text);
        QCOMPARE(field->toolTip(), toolTip);
        // With the cursor at the start, a text too long for the field shows its beginning and not
        // its end.
        QCOMPARE(field->cursorPosition(), 0);
    }

    void zeroAndMissingRecordsShowNothing_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("id");
        QTest::newRow("owner") << "OwnerField" << 2;
        QTest::newRow("waste") << "WasteField" << 1;
        QTest::newRow("waste 1") << "SecondWasteField" << 1;
        QTest::newRow("packaging product") << "PackagingProductField" << 3750;
    }

    void zeroAndMissingRecordsShowNothing()
    {
        QFETCH(QString, className);
        QFETCH(int, id);

        QScopedPointer<SpecialField> field(createField(className));
        field->setProperty("value", id);
        // The record has to be visible first, otherwise the empty text after the change would not
        // prove that anything was cleared.
        QVERIFY(!field->text().isEmpty());
        QVERIFY(!field->toolTip().isEmpty());
        // Zero stands for no record: the text goes away and the placeholder takes its place.
        field->setProperty("value", 0);
        QCOMPARE(field->property("value").toInt(), 0);
        QVERIFY(field->text().isEmpty());
        QVERIFY(field->toolTip().isEmpty());
        QCOMPARE(field->placeholderText(), QStringLiteral("brak"));

        // A record deleted since leaves no text of another record behind.
        field->setProperty("value", id);
        // An id without a row is kept as the value; only the text and the tool tip are emptied, so
        // showing a field does not alter the data behind it.
        field->setProperty("value", 999999);
        QCOMPARE(field->property("value").toInt(), 999999);
        QVERIFY(field->text().isEmpty());
        QVERIFY(field->toolTip().isEmpty());
    }

    void packagingProductWithoutPkwiu()
    {
        PackagingProductField field;
        field.setValue(3750);
        // The wording for a NULL pkwiu differs here from that in the picker's tree, "Bez względu
        // na symbol PKWiU".
        QVERIFY(field.toolTip().contains(QLatin1String("PKWiU: bez znaczenia")));
    }

    void pickingAWasteAndCancelling()
    {
        WasteField field;
        QSignalSpy announced(&field, &SpecialField::valueChanged);
        // The click returns while the dialog is still open, which lets the test go on to work with
        // the modal dialog.
        field.button()->click();
        QDialog *dialog = field.dialog();
        QVERIFY(dialog && dialog->isVisible() && dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Odpady"));
        auto *picker = dialog->findChild<Wastes *>();
        QVERIFY(picker);
        // The waste picker fills itself on the first turn of the event loop; until then its
        // currentId() is -1. Afterwards the first code, with id 1, is current without any choice.
        settle();
        QCOMPARE(picker->currentId(), 1);
        press(field, QDialogButtonBox::Ok);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(field.value(), 1);
        QCOMPARE(field.text(), QStringLiteral("[010101] ") + WasteName);
        QCOMPARE(announced.last().first().toInt(), 1);

        // A second click makes a new picker; Cancel, after moving through
        // its list, leaves the field as it was and announces nothing.
        field.button()->click();
        // The field may reuse its dialog or make another one; in either case the picker inside has
        // to be a different one.
        QVERIFY(field.dialog() != dialog || field.dialog()->findChild<Wastes *>() != picker);
        settle();
        auto *list = field.dialog()->findChild<Wastes *>()->findChild<QAbstractItemView *>();
        QVERIFY(list);
        // Row 1 at the top level is the second group, so the picker's current record changes while
        // the field must keep id 1.
        list->setCurrentIndex(list->model()->index(1, 0));
        settle();
        press(field, QDialogButtonBox::Cancel);
        QVERIFY(!field.dialog()->isVisible());
        QCOMPARE(field.value(), 1);
        QCOMPARE(field.text(), QStringLiteral("[010101] ") + WasteName);
        // Still the one signal from the first pick, which also shows that OK announced the value
        // once and not twice.
        QCOMPARE(announced.count(), 1);

        // Emptying the field is its own action.
        QTest::keyClick(&field, Qt::Key_Delete);
        QCOMPARE(field.value(), 0);
        QVERIFY(field.text().isEmpty());
        QCOMPARE(announced.last().first().toInt(), 0);
    }

    void batteriesOnlyTakesEffectAtTheNextClick()
    {
        PackagingProductField field;
        field.setBatteriesOnly(true);
        field.button()->click();
        auto *picker = field.dialog()->findChild<PackagingProducts *>();
        QVERIFY(picker && picker->batteriesOnly());
        QCOMPARE(field.dialog()->windowTitle(), QStringLiteral("Rodzaje opakowań oraz produktów"));
        auto *tree = picker->findChild<QTreeWidget *>();
        QCOMPARE(tree->topLevelItemCount(), 2);

        // The open picker keeps the setting it was created with; the field passes the new one to
        // the picker made by the next click.
        field.setBatteriesOnly(false);
        QVERIFY(picker->batteriesOnly());
        QCOMPARE(tree->topLevelItemCount(), 2);

        // Column 3 is the hidden id column of the packaging product tree.
        tree->setCurrentItem(treeItem(tree, 3, QStringLiteral("3760")));
        press(field, QDialogButtonBox::Ok);
        QCOMPARE(field.value(), 3760);
        QCOMPARE(field.text(), QStringLiteral("[3760] ") + BatteryName);

        field.button()->click();
        // The second click brings a new picker, so the pointer is fetched again before it is used.
        picker = field.dialog()->findChild<PackagingProducts *>();
        QVERIFY(!picker->batteriesOnly());
        QCOMPARE(picker->findChild<QTreeWidget *>()->topLevelItemCount(), 13);
    }

    void pickingAnOwner()
    {
        OwnerField field;
        field.button()->click();
        auto *owners = field.dialog()->findChild<Owners *>();
        QVERIFY(owners);
        QVERIFY(owners->listMode());
        QCOMPARE(field.dialog()->windowTitle(),
                 QStringLiteral("Podmioty biorące udział w obrocie odpadami"));
        // The table needs its rows before one can be selected, and the selection gets its own
        // settle() before OK is pressed.
        settle();
        owners->table()->selectRow(1); // newest first: row 1 is owner 1
        settle();
        press(field, QDialogButtonBox::Ok);
        QCOMPARE(field.value(), 1);
        QCOMPARE(field.text(), QStringLiteral("Firma %2 <b>x</b> &"));
    }

private:
    QScopedPointer<TemplateCopy> m_database;
};

VESTRANO_TEST_MAIN(tst_PickerFields)
#include "tst_pickerfields.moc"
