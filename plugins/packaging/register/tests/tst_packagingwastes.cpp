/*
 * Checks the packaging waste register from the user's side: the list, the product picker with its
 * mass brackets, and the income and recovery groups kept in child tables. init() opens an editor
 * on a fresh database with three records, and the helpers at the end of the class type, pick and
 * save through the same widgets a user would. The results are then read back with SQL. Many tests
 * compare whole rows, keys and NULLs included, because a save must leave alone the rows that
 * nobody edited.
 */
#include "register/PackagingWastes.h"
#include "RegisterForm.h"

#include "EditorActions.h"
#include "EditorList.h"
#include "FormWalk.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "PackagingProductField.h"
#include "PackagingProducts.h"
#include "Session.h"
#include "TableModel.h"
#include "TableView.h"
#include "TemplateCopy.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QToolButton>
#include <QTreeWidget>

using namespace EditorActions;

namespace {

using RegisterForm::selectId;
using RegisterForm::type;

// Two products of the catalogue's plastics, one with unit-mass brackets and one
// without; record 1 has no child rows, record 2 an income row and a bracket
// of another product, record 3 an old recovery row with empty figures.
const QStringList Fixture{
    "INSERT INTO packaging_products(id, name, parent_id, `index`, packaging) VALUES"
    "(9001, 'Butelki', 10, 9001, 1), (9002, 'Worki', 10, 9002, 1)",
    "INSERT INTO packaging_product_ranges(id, packagingProduct_id, name) VALUES"
    "(9101, 9001, '< 50 g'), (9102, 9001, '51 - 150 g')",
    "INSERT INTO packaging_wastes(id, packagingProduct_id, packagingProductRange_id, "
    "packagingWasteOperation_id, date, weightA, incomeAll) VALUES"
    "(1, 9001, 9102, 1, '2024-03-01', 100, NULL), (2, 9001, 100, 2, '2024-04-01', 200, 200), "
    "(3, 9002, NULL, 1, '2024-05-01', 300, NULL)",
    "INSERT INTO packaging_waste_incomes(packagingWaste_id, incomeAll, incomeRecovery, "
    "incomeRecycling, cashInterest, cashAmount) VALUES(2, 200, 100, 50, NULL, 10)",
    "INSERT INTO packaging_waste_recaptures(packagingWaste_id, recoveryMass) VALUES(3, 40)",
};


// Ticks or unticks a checkable group box from the keyboard, as a user can.
void toggle(QGroupBox *group)
{
    // A key press makes the group box emit clicked() as well as toggled(); setChecked() would emit
    // only the latter.
    group->setFocus();
    QTest::keyClick(group, Qt::Key_Space);
}

} // namespace

class tst_PackagingWastes : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The flag belongs to the process-wide session, so it is cleared before the editor opens
        // as well as after each test.
        Session::instance().setUnsavedChanges(false);
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(ModuleDatabase::run(Fixture));
        m_editor.reset(new PackagingWastes);
        m_editor->resize(1000, 900);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.data()));
        settle();
        m_income = m_editor->findChild<QGroupBox *>(QStringLiteral("income"));
        m_recovery = m_editor->findChild<QGroupBox *>(QStringLiteral("recovery"));
        m_ranges = m_editor->findChild<QComboBox *>(QStringLiteral("packagingProductRange_id"));
        m_product = m_editor->findChild<PackagingProductField *>(QStringLiteral("packagingProduct_id"));
        // Stops the test here when a widget is not found, before any test uses a null pointer.
        QVERIFY(m_income && m_recovery && m_ranges && m_product);
    }

    void cleanup()
    {
        // The editor is destroyed while its database is still there.
        m_editor.reset();
        m_database.reset();
        Session::instance().setUnsavedChanges(false);
    }

    void listAndForm()
    {
        QCOMPARE(EditorList::shownCaptions(*m_editor),
                 (QStringList{"Produkt", "Rodzaj operacji", "Data operacji"}));
        // Record 3 has the latest date, so it comes first, with product and operation shown by
        // name.
        QCOMPARE(EditorList::shownRow(*m_editor, 0),
                 (QStringList{"Worki", "Wprowadzenie na rynek", "2024-05-01"}));
        // The bracket is a field of the editor too, but its caption is the bare column name and
        // the list does not show it.
        QCOMPARE(m_editor->fieldList().at(3).caption, QStringLiteral("packagingProductRange_id"));

        // The content of recovered waste is kept but never shown.
        QVERIFY(number("weightA")->isVisible());
        // isVisible() is also false for a child of a hidden parent. The visible weightA checked
        // just before shows that the form itself is on screen.
        QVERIFY(!number("weightC")->isVisible());
        QVERIFY(!m_editor->findChild<QLabel *>(QStringLiteral("weightCLabel"))->isVisible());
        QVERIFY(!m_recovery->isVisible());
        for (const char *mass : {"weightA", "weightB", "weightC", "recoveryDuty", "recyclingDuty",
                                 "recoveryMass", "recoveryOther"})
            QCOMPARE(number(mass)->suffix().trimmed(), QStringLiteral("kg"));
        // The fees and interest paid are amounts in złoty.
        for (const char *amount : {"incomeAll", "incomeRecovery", "incomeRecycling", "cashAmount", "cashInterest"})
            QCOMPARE(number(amount)->suffix().trimmed(), QStringLiteral("zł"));
        QCOMPARE(m_editor->findChild<QLabel *>(QStringLiteral("recoveryOtherLabel"))->text(),
                 QStringLiteral("Innych sposobów odzysku:"));
        QCOMPARE(m_editor->findChild<QComboBox *>(QStringLiteral("packagingWasteOperation_id"))->count(), 6);
        QCOMPARE(m_editor->findChild<QScrollArea *>(QStringLiteral("scrollArea"))->backgroundRole(), QPalette::Base);

        const QStringList order{"packagingProduct_id", "packagingProductRange_id", "weightA", "recoveryDuty",
                                "recyclingDuty", "weightB", "weightC", "packagingWasteOperation_id", "date",
                                "income", "incomeAll", "incomeRecovery", "incomeRecycling", "cashAmount",
                                "cashInterest", "recovery", "recoveryMass", "recoveryRecycling",
                                "recoveryOtherRecycling", "recoveryThermalA", "recoveryThermalB",
                                "recoveryOther"};
        // The focus chain runs through each widget of the window, named or not, so only the names
        // in the expected order are collected.
        QStringList chain;
        QWidget *widget = m_editor->findChild<QWidget *>(order.first());
        // The chain is a ring and has no null end. The size limit stops the walk: the first field
        // is met again on each round, so the list fills up even when a name is absent, and the
        // comparison then fails.
        while (widget && chain.size() < order.size()) {
            if (order.contains(widget->objectName()))
                chain.append(widget->objectName());
            widget = widget->nextInFocusChain();
        }
        QCOMPARE(chain, order);
    }

    void recordWithoutChildRows()
    {
        QVERIFY(selectId(*m_editor, 1));
        QVERIFY(!m_income->isChecked());
        QVERIFY(!m_recovery->isChecked());
        // An unticked group hides its fields, and they hold no text left from another record.
        QVERIFY(!number("incomeAll")->isVisible());
        QVERIFY(number("incomeAll")->text().isEmpty());
        // An edit outside the groups gives the save something to do; it must not create an income
        // or recovery row on the way.
        type(number("weightA"), QStringLiteral("150"));
        QVERIFY(save());
        QCOMPARE(childRows(1), QString());
    }

    void incomeEntered()
    {
        QVERIFY(selectId(*m_editor, 1));
        // Ticking the group is an edit by itself: the save button and the session's flag are
        // checked before anything is typed.
        toggle(m_income);
        QVERIFY(m_income->isChecked());
        QVERIFY(number("incomeAll")->isVisible());
        QVERIFY(m_editor->saveButton()->isEnabled());
        QVERIFY(Session::instance().unsavedChanges());
        type(number("incomeAll"), QStringLiteral("1500"));
        QVERIFY(save());
        // The amounts nobody gave stay empty (NULL).
        QCOMPARE(ModuleDatabase::tableText(QStringLiteral("packaging_waste_incomes")),
                 QStringLiteral("1|2|200|100|50||10\n2|1|1500||||"));
        // quote() turns NULL into the text NULL; joined as it is, one NULL would make the whole
        // result NULL. The amount is expected in the record's own columns as well as in the child
        // row.
        QCOMPARE(ModuleDatabase::column("SELECT quote(incomeAll) || quote(incomeRecovery) || "
                                        "quote(incomeRecycling) || quote(cashInterest) || quote(cashAmount) "
                                        "FROM packaging_wastes WHERE id=1"),
                 QVariantList{QStringLiteral("1500.0NULLNULLNULLNULL")});

        // Shown again, the amounts left empty are empty.
        QVERIFY(selectId(*m_editor, 2));
        // Record 2 has its amounts filled in, so coming back from it would show any 100 or 10 left
        // behind in the empty fields.
        QVERIFY(selectId(*m_editor, 1));
        QVERIFY(m_income->isChecked());
        QCOMPARE(number("incomeAll")->text(), QStringLiteral("1500"));
        QVERIFY(number("incomeRecovery")->empty());
        QVERIFY(number("cashAmount")->empty());
    }

    void uncheckingRemovesTheRow()
    {
        // Record 2 is the one with an income row: 200 in total, 10 in arrears and no interest.
        QVERIFY(selectId(*m_editor, 2));
        QVERIFY(m_income->isChecked());
        QVERIFY(number("incomeAll")->isVisible());
        QCOMPARE(number("incomeAll")->text(), QStringLiteral("200"));
        QVERIFY(number("cashInterest")->text().isEmpty());
        const char *mirror = "SELECT quote(incomeAll) || '|' || quote(incomeRecovery) || '|' || quote(cashAmount) "
                             "FROM packaging_wastes WHERE id=2";
        // Read before the group is unticked, so that the comparison at the end is with the stored
        // state.
        const QVariantList stored = ModuleDatabase::column(mirror);
        toggle(m_income);
        QVERIFY(!number("incomeAll")->isVisible());
        QVERIFY(save());
        // The child row is gone, not merely emptied: an emptied one would still give a line here.
        QCOMPARE(childRows(2), QString());
        // The mirror columns nobody edited keep what they held.
        QCOMPARE(ModuleDatabase::column(mirror), stored);
    }

    // Another field saved leaves the income row as stored, byte for byte,
    // its key and its NULL kept.
    void untouchedIncomeRowStays()
    {
        QVERIFY(selectId(*m_editor, 2));
        // The id is part of the text, so a row deleted and written again under another key would
        // show. quote() keeps NULL apart from zero and from an empty text.
        const QVariantList before = ModuleDatabase::column(
                "SELECT id || '|' || quote(incomeAll) || quote(incomeRecovery) || quote(incomeRecycling) || "
                "quote(cashInterest) || quote(cashAmount) FROM packaging_waste_incomes");
        // An edit of the main record alone, there to give the save a reason to run.
        type(number("weightB"), QStringLiteral("12,5"));
        QVERIFY(save());
        QCOMPARE(ModuleDatabase::column(
                         "SELECT id || '|' || quote(incomeAll) || quote(incomeRecovery) || quote(incomeRecycling) || "
                         "quote(cashInterest) || quote(cashAmount) FROM packaging_waste_incomes"),
                 before);
    }

    void oldRecoveryRowSurvivesASave()
    {
        QVERIFY(selectId(*m_editor, 3));
        QVERIFY(m_recovery->isChecked());
        // isHidden() tells that the group itself was hidden, whereas isVisible() would also be
        // false because of a hidden parent. The group is still ticked and filled, which is what
        // keeps its row through a save.
        QVERIFY(m_recovery->isHidden());
        QCOMPARE(number("recoveryMass")->text(), QStringLiteral("40"));
        const QVariantList stored = ModuleDatabase::column("SELECT id FROM packaging_waste_recaptures "
                                                           "WHERE packagingWaste_id=3");
        type(number("weightA"), QStringLiteral("310"));
        // The values are the record, the mass and five figures never given, which print as
        // nothing.
        QVERIFY(save());
        // Nobody touched it: the row stays as stored, its key and NULLs kept.
        QCOMPARE(childRows(3), QStringLiteral("recaptures 3|40|||||"));
        QCOMPARE(ModuleDatabase::column("SELECT id FROM packaging_waste_recaptures WHERE packagingWaste_id=3"),
                 stored);
    }

    void brackets_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the stored bracket") << 1 << QStringList{"< 50 g", "51 - 150 g"} << "51 - 150 g";
        // Record 2 stores bracket 100, which is not among those of product 9001, so the first one
        // offered is chosen instead.
        QTest::newRow("a bracket of another product")
                << 2 << QStringList{"< 50 g", "51 - 150 g"} << "< 50 g";
        QTest::newRow("a product without brackets") << 3 << QStringList() << QString();
    }

    void brackets()
    {
        QFETCH(int, record);
        QFETCH(QStringList, offered);
        QFETCH(QString, chosen);
        QVERIFY(selectId(*m_editor, record));
        QCOMPARE(rangeTexts(), offered);
        QCOMPARE(m_ranges->currentText(), chosen);
        // Filling the combo box is no edit, even for record 2, where the bracket shown differs
        // from the stored one.
        QVERIFY(!m_editor->saveButton()->isEnabled());
    }

    void pickingAProduct()
    {
        QVERIFY(selectId(*m_editor, 1));
        // Product 9002 has no brackets, so the two of product 9001 have to leave the combo box.
        QVERIFY(pickProduct(9002));
        QCOMPARE(m_product->value(), 9002);
        QCOMPARE(m_ranges->count(), 0);
        QVERIFY(m_editor->saveButton()->isEnabled());

        // Back to the record's product: its own bracket is chosen again.
        QVERIFY(pickProduct(9001));
        QCOMPARE(rangeTexts(), (QStringList{"< 50 g", "51 - 150 g"}));
        // The record still stores bracket 9102 because nothing has been saved, so the second entry
        // is chosen and not the first.
        QCOMPARE(m_ranges->currentText(), QStringLiteral("51 - 150 g"));

        // A product without brackets saves none.
        QVERIFY(pickProduct(9002));
        QVERIFY(save());
        // quote() makes the NULL bracket readable; without it the whole joined text would be NULL.
        QCOMPARE(ModuleDatabase::column("SELECT packagingProduct_id || '|' || quote(packagingProductRange_id) "
                                        "FROM packaging_wastes WHERE id=1"),
                 QVariantList{QStringLiteral("9002|NULL")});

        // The field emptied, the brackets go with it.
        QVERIFY(selectId(*m_editor, 2));
        // Zero stands for no product, and an empty field has no brackets to offer.
        QVERIFY(pickProduct(0));
        QCOMPARE(m_ranges->count(), 0);
    }

    void movingBetweenRecordsIsNoEdit()
    {
        // The moves go forwards and back between a record with no child rows, one with an income
        // row and one with a recovery row. Loading each of them sets group boxes and brackets from
        // code, and none of that may count as an edit.
        for (int id : {1, 2, 3, 1, 3, 2}) {
            QVERIFY(selectId(*m_editor, id));
            QVERIFY(!m_editor->saveButton()->isEnabled());
            QVERIFY(!Session::instance().unsavedChanges());
        }
    }

    void newRecordHasNoChildRows()
    {
        // Starts from a record with a ticked income group, so that a state carried over into the
        // new record would be seen.
        QVERIFY(selectId(*m_editor, 2));
        QVERIFY(m_income->isChecked());
        m_editor->newButton()->click();
        settle();
        // The highest id in the fixture is 3.
        QCOMPARE(m_editor->currentId(), 4);
        QVERIFY(!m_income->isChecked());
        QVERIFY(!m_recovery->isChecked());
        QVERIFY(!number("incomeAll")->isVisible());
    }

    // The child rows are part of the save: when one cannot be written,
    // nothing of the save is, the form keeps what was typed, and the next
    // save writes it all.
    void failedWriteUndoesTheWholeSave()
    {
        // Record 2 gets a row in both child tables, and the trigger then refuses each insert into
        // the income table. The failure therefore strikes in the middle of a save that also writes
        // the main record.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO packaging_waste_recaptures(packagingWaste_id, recoveryMass) VALUES(2, 70)",
                "CREATE TRIGGER t__refuse BEFORE INSERT ON packaging_waste_incomes "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END",
        }));
        const QString before = childRows(2);
        // The main record's own copy of the amount, 200, which has to survive the refused save.
        const QVariant income = ModuleDatabase::scalar("SELECT incomeAll FROM packaging_wastes WHERE id=2");
        MessageAnswers answers;
        QVERIFY(selectId(*m_editor, 2));
        // The edit touches an amount that is stored twice, in the child row and in the main
        // record, so a save undone by halves would leave the two apart.
        type(number("incomeAll"), QStringLiteral("250"));
        // Not saved: the button stays for the next try.
        QVERIFY(!save());
        QCOMPARE(childRows(2), before);
        // save() is also false when there is nothing to save. The one message proves that a write
        // was tried and refused.
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral("Nie udało się zapisać zmian.\nZmiana narusza reguły bazy danych")),
                 qPrintable(answers.texts().first()));
        // The main record still holds 200, although its own table refused nothing.
        QCOMPARE(ModuleDatabase::scalar("SELECT incomeAll FROM packaging_wastes WHERE id=2"), income);
        // The typed 250 stays in the form, so the next save needs no retyping.
        QCOMPARE(number("incomeAll")->text(), QStringLiteral("250"));

        QVERIFY(ModuleDatabase::run({ "DROP TRIGGER t__refuse" }));
        QVERIFY(save());
        // Still the one message from the refused try: the second save raised none.
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(ModuleDatabase::scalar("SELECT incomeAll FROM packaging_wastes WHERE id=2").toDouble(), 250.0);
        QVERIFY(childRows(2) != before);
    }

    // A mass subject to a duty is some of the whole mass.
    void crossFieldRules_data()
    {
        // "typed" holds name=value pairs, "refused" the captions of the fields expected to be
        // refused; an empty list means that the values pass.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("recovery duty above the mass")
                << "weightA=5;recoveryDuty=6" << QStringList{ "w tym podlegające obowiązkowi odzysku" };
        // 5,5 is five and a half, just above the mass of 5. Only the duty is refused, not the
        // mass.
        QTest::newRow("recycling duty above the mass")
                << "weightA=5;recyclingDuty=5,5" << QStringList{ "w tym podlegające obowiązkowi recyklingu" };
        // Each duty is compared with the mass by itself: 5 and 4 make 9, more than the mass of 5,
        // and still pass.
        QTest::newRow("duties within the mass") << "weightA=5;recoveryDuty=5;recyclingDuty=4"
                                                << QStringList();
        // The shares are added up: 60 and 50 make 110, above the 100 paid, so both shares and the
        // total are refused.
        QTest::newRow("fee shares above the fee paid")
                << "income=1;incomeAll=100;incomeRecovery=60;incomeRecycling=50"
                << QStringList{ "Odzysku", "Recyklingu", "Ogółem" };
        // 60 and 40 make exactly 100, the highest sum that passes.
        QTest::newRow("fee shares making the fee paid")
                << "income=1;incomeAll=100;incomeRecovery=60;incomeRecycling=40" << QStringList();
        // 12 of interest cannot be part of 10 paid. The total refused here is that of the arrears,
        // which has the same caption as the total of the fees.
        QTest::newRow("interest above the arrears paid")
                << "income=1;cashAmount=10;cashInterest=12" << QStringList{ "W tym odsetki", "Ogółem" };
        QTest::newRow("interest all of the arrears paid")
                << "income=1;cashAmount=10;cashInterest=10" << QStringList();
    }

    void crossFieldRules()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        // An editor of its own beside m_editor. It is destroyed when the function returns, before
        // cleanup() takes the database away.
        PackagingWastes editor;
        editor.show();
        settle();
        const QString mismatch = FormWalk::ruleMismatch(&editor, typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

private:
    NumberEdit *number(const char *name) const
    {
        // Finds hidden fields too, which the tests of the hidden recovery group need. The result
        // is null for an unknown name, and the callers use it unchecked.
        return m_editor->findChild<NumberEdit *>(QLatin1String(name));
    }

    QStringList rangeTexts() const
    {
        // The texts in the order offered, so the tests check the order of the brackets as well.
        QStringList texts;
        for (int i = 0; i < m_ranges->count(); ++i)
            texts.append(m_ranges->itemText(i));
        return texts;
    }


    // Saves the form as the save button does; false when there was nothing to save.
    bool save()
    {
        if (!m_editor->saveButton()->isEnabled())
            return false;
        m_editor->saveButton()->click();
        settle();
        // The button goes grey only after a save that worked, so false also means a refused write.
        return !m_editor->saveButton()->isEnabled();
    }

    // Chooses the product in the field's picker, or cancels the picker for 0.
    bool pickProduct(int id)
    {
        // The click returns while the picker is still open; the rest of the function works in that
        // open dialog.
        m_product->button()->click();
        settle();
        auto *picker = m_product->dialog()->findChild<PackagingProducts *>();
        // Without a picker the tree is null as well, and the function returns false instead of
        // using a null pointer.
        auto *tree = picker ? picker->findChild<QTreeWidget *>() : nullptr;
        if (!tree)
            return false;
        auto *buttons = m_product->dialog()->findChild<QDialogButtonBox *>();
        if (id == 0) {
            // "Anuluj" leaves the field; Delete in it empties it.
            buttons->button(QDialogButtonBox::Cancel)->click();
            settle();
            QTest::keyClick(m_product, Qt::Key_Delete);
        } else {
            // The items are found by the id written as text in column 3, not by the product's
            // name.
            QTreeWidgetItem *item = treeItem(tree, 3, QString::number(id));
            if (!item)
                return false;
            tree->setCurrentItem(item);
            buttons->button(QDialogButtonBox::Ok)->click();
        }
        settle();
        // An emptied field has the value 0, so one comparison serves both ways.
        return m_product->value() == id;
    }

    // The record's child rows without their ids, one line each.
    static QString childRows(int record)
    {
        QStringList rows;
        // Incomes come before recaptures, so the text of a record with both has a fixed order and
        // can be compared before and after a save.
        for (const QString &table : {QStringLiteral("incomes"), QStringLiteral("recaptures")}) {
            QSqlQuery query;
            query.exec(QStringLiteral("SELECT * FROM packaging_waste_%1 WHERE packagingWaste_id=%2")
                               .arg(table)
                               .arg(record));
            while (query.next()) {
                QStringList values;
                // Starts at 1 to skip the row's own id, which is the first column. NULL prints as
                // an empty text, so the tests that must see NULL use quote() instead.
                for (int i = 1; i < query.record().count(); ++i)
                    values.append(query.value(i).toString());
                rows.append(table + QLatin1Char(' ') + values.join(QLatin1Char('|')));
            }
        }
        return rows.join(QLatin1Char('\n'));
    }

    // Declared first and so destroyed last, after the editor that uses it.
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<PackagingWastes> m_editor;
    QGroupBox *m_income = nullptr;
    QGroupBox *m_recovery = nullptr;
    QComboBox *m_ranges = nullptr;
    PackagingProductField *m_product = nullptr;
};

// The class has Q_OBJECT inside a .cpp file, so the generated moc code is included right after it.
VESTRANO_TEST_MAIN(tst_PackagingWastes)
#include "tst_packagingwastes.moc"
