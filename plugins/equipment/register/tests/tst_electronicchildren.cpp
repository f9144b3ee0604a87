/*
 * Tests the detail editors inside a real Electronics page against a database filled with the
 * register fixture. The tests drive the page as a user would, by selecting rows, pressing buttons
 * and filling fields, then compare the lists and the stored rows with expected values. Selection
 * runs down a chain: the register record sets the parent of managements and wastes, and the
 * current waste sets the parent of operations. The fixture's highest ids are 12 for managements,
 * 22 for wastes and 33 for operations, so queries for larger ids find just the rows a test added.
 */
#include "RegisterTest.h"
#include "register/ElectronicManagements.h"
#include "register/ElectronicWasteOperations.h"
#include "register/ElectronicWastes.h"

#include "DateEdit.h"
#include "NumberEdit.h"
#include "Session.h"

#include "FormWalk.h"
#include "MessageAnswers.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Presses OK of a detail editor's record dialog.
void acceptDialog(TableEditor *editor)
{
    // A failed QVERIFY returns from this helper only; the calling test goes on to its next line.
    QVERIFY(editor->dialog()->isVisible());
    editor->dialog()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    settle();
}

} // namespace

// Qt Test runs init before and cleanup after each test function, and for each data row of one, so
// no test depends on rows another has changed.
class tst_ElectronicChildren : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The database has to be filled before the editor is created and shown, because the editor
        // loads its rows from it.
        QVERIFY(renewRegister(m_database));
        m_editor.reset(new Electronics);
        QVERIFY(showEditor(m_editor.data()));
        m_managements = m_editor->findChild<ElectronicManagements *>();
        m_wastes = m_editor->findChild<ElectronicWastes *>();
        // findChild searches the whole object tree, so it also reaches the operations editor,
        // which sits inside the form of the wastes editor.
        m_operations = m_editor->findChild<ElectronicWasteOperations *>();
        QVERIFY(m_managements && m_wastes && m_operations);
    }

    void cleanup()
    {
        // The editor is destroyed while its database still exists. The three child pointers dangle
        // from here until the next init sets them again.
        m_editor.reset();
        m_database.reset();
    }

    void placedInTheForms()
    {
        QCOMPARE(m_managements->parentWidget()->objectName(), QStringLiteral("managements"));
        QCOMPARE(m_wastes->parentWidget()->objectName(), QStringLiteral("wastes"));
        QCOMPARE(m_operations->parentWidget()->objectName(), QStringLiteral("operations"));
        QCOMPARE(m_managements->dialog()->windowTitle(), QStringLiteral("Zagospodarowanie zużytego sprzętu"));
        QCOMPARE(m_wastes->dialog()->windowTitle(), QStringLiteral("Odpady ze zużytego sprzętu"));
        QCOMPARE(m_operations->dialog()->windowTitle(), QStringLiteral("Operacje"));
        // The form sets the suffix "kg"; the field gives it back with a space after it.
        QCOMPARE(m_managements->findChild<NumberEdit *>("weight")->suffix(), QStringLiteral("kg "));

        // The operation kinds in id order; the mass takes any stored mass.
        auto *kinds = m_operations->findChild<QComboBox *>("electronicWasteOperationType_id");
        QCOMPARE(kinds->count(), 9);
        QCOMPARE(kinds->itemText(0), QStringLiteral("Przekazanie do recyklingu"));
        // Index 8 is the last of the nine kinds. Its id, 12, is the kind of the fixture's
        // operation 33.
        QCOMPARE(kinds->itemData(8).toInt(), 12);
        // The checked number field: kilograms with two decimals, never negative.
        auto *weight = m_operations->findChild<NumberEdit *>("weight");
        QVERIFY(weight);
        QCOMPARE(weight->suffix(), QStringLiteral("kg "));
        QCOMPARE(weight->decimals(), 2);
        QCOMPARE(weight->minimum(), 0.0);
        QCOMPARE(m_managements->findChild<QComboBox *>("electronicManagementOperation_id")->count(), 3);
    }

    void nothingWithoutARegisterRecord()
    {
        // Deleting the records also removes their managements 11 and 12 and wastes 21 and 22,
        // which the counts of 0 at the end rely on.
        QVERIFY(ModuleDatabase::run({"DELETE FROM electronics"}));
        // A new editor is needed, since m_editor loaded its rows before the deletion.
        Electronics editor;
        QVERIFY(showEditor(&editor));
        QCOMPARE(editor.currentId(), 0);
        auto *managements = editor.findChild<ElectronicManagements *>();
        auto *wastes = editor.findChild<ElectronicWastes *>();
        QCOMPARE(managements->rowCount(), 0);
        QCOMPARE(wastes->rowCount(), 0);
        // This is a check as well: the test fails if the expected message does not appear. One
        // message is used up by each click, so the line is repeated for the second button.
        QTest::ignoreMessage(QtDebugMsg, "brak rodzica");
        managements->newButton()->click();
        QTest::ignoreMessage(QtDebugMsg, "brak rodzica");
        wastes->newButton()->click();
        settle();
        QCOMPARE(ModuleDatabase::column("SELECT COUNT(*) FROM electronic_managements"), QVariantList{0});
        QCOMPARE(ModuleDatabase::column("SELECT COUNT(*) FROM electronic_wastes"), QVariantList{0});
    }

    void listsFollowTheirParents()
    {
        QVERIFY(selectId(m_editor.data(), 1));
        QCOMPARE(listedIds(m_managements), QVariantList{11});
        QCOMPARE(listedIds(m_wastes), QVariantList{21});
        QVERIFY(selectId(m_wastes, 21));
        // Newest first: operation 32 stands above 31.
        QCOMPARE(listedIds(m_operations), (QVariantList{32, 31}));

        QVERIFY(selectId(m_editor.data(), 2));
        QCOMPARE(listedIds(m_managements), QVariantList{12});
        QCOMPARE(listedIds(m_wastes), QVariantList{22});
        // No waste of the new record is current yet: no operations of the
        // previous record's waste are left to act on.
        QCOMPARE(m_wastes->currentId(), 0);
        // With no current waste the operations editor has parent id 0, which lists nothing.
        QCOMPARE(m_operations->parentId(), 0);
        QVERIFY(listedIds(m_operations).isEmpty());
        QVERIFY(selectId(m_wastes, 22));
        QCOMPARE(listedIds(m_operations), QVariantList{33});
        // The waste list shows the catalogue's code and name.
        const int waste = m_wastes->fieldList().at(0).modelColumn;
        // Row 0 is waste row 22, whose waste_id is 2, hence the catalogue entry with id 2.
        QCOMPARE(m_wastes->model()->data(m_wastes->model()->index(0, waste)),
                 ModuleDatabase::column("SELECT helper FROM wastes WHERE id=2").first());
    }

    void managementOrigin_data()
    {
        // Each row pairs a radio button's object name with the value expected in the column used.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("used");
        QTest::newRow("households") << "usedA" << 0;
        QTest::newRow("other sources") << "usedB" << 1;
    }

    void managementOrigin()
    {
        QFETCH(QString, button);
        QFETCH(int, used);
        QVERIFY(selectId(m_editor.data(), 2));
        m_managements->newButton()->click();
        settle();
        m_managements->findChild<QRadioButton *>(button)->click();
        // Index 2 is the third kind of operation, stored as id 3.
        m_managements->findChild<QComboBox *>("electronicManagementOperation_id")->setCurrentIndex(2);
        m_managements->findChild<DateEdit *>("date")->setDate(QDate(2024, 4, 1));
        acceptDialog(m_managements);
        // The stored row is joined into one string; for households it reads "2|0|3|2024-04-01".
        // The list has to hold exactly this one row.
        QCOMPARE(ModuleDatabase::column("SELECT electronic_id || '|' || used || '|' || "
                                        "electronicManagementOperation_id || '|' || date "
                                        "FROM electronic_managements WHERE id>12"),
                 QVariantList{QStringLiteral("2|%1|3|2024-04-01").arg(used)});
        // The fixture's management 12 and the new one.
        QCOMPARE(listedIds(m_managements).size(), 2);
    }

    void newRowsCarryTheirParents()
    {
        QVERIFY(selectId(m_editor.data(), 1));
        // The new row is stored as soon as the button is pressed; OK is not needed for the queries
        // below to find it.
        m_wastes->newButton()->click();
        settle();
        const QVariantList added = ModuleDatabase::column("SELECT id FROM electronic_wastes WHERE id>22");
        QCOMPARE(ModuleDatabase::column("SELECT electronic_id FROM electronic_wastes WHERE id>22"),
                 QVariantList{1});
        // The dialog of the new waste holds its operations, none yet.
        QCOMPARE(m_wastes->currentId(), added.first().toInt());
        QCOMPARE(m_operations->rowCount(), 0);
        m_operations->newButton()->click();
        settle();
        // The parent id of the new operation must be the id of the waste just added, so both
        // one-element lists are equal.
        QCOMPARE(ModuleDatabase::column("SELECT electronicWaste_id FROM electronic_waste_operations "
                                        "WHERE id>33"),
                 added);
    }

    void largeOperationMass()
    {
        QVERIFY(selectId(m_editor.data(), 1));
        QVERIFY(selectId(m_wastes, 21));
        m_operations->newButton()->click();
        settle();
        auto *weight = m_operations->findChild<NumberEdit *>("weight");
        weight->setFocus();
        // Selecting the old text lets the typed mass replace it instead of being added to it.
        weight->selectAll();
        // Typed key by key, the mass passes through the field's own input checks. The comma is the
        // decimal separator, so the value stored is 1250.75.
        QTest::keyClicks(weight, QStringLiteral("1250,75"));
        m_operations->findChild<QLineEdit *>("about")->setText(QStringLiteral("R12"));
        m_operations->findChild<QComboBox *>("electronicWasteOperationType_id")->setCurrentIndex(0);
        m_operations->findChild<DateEdit *>("date")->setDate(QDate(2024, 5, 6));
        acceptDialog(m_operations);
        QCOMPARE(ModuleDatabase::column("SELECT weight FROM electronic_waste_operations WHERE id>33"),
                 QVariantList{1250.75});

        // Moving to operation 31 and back makes the form load the new mass from its record, so the
        // last checks do not just see the text left from typing.
        QVERIFY(selectId(m_operations, 31));
        QCOMPARE(weight->value(), 1.5);
        const int added = ModuleDatabase::column("SELECT id FROM electronic_waste_operations WHERE id>33")
                                  .first().toInt();
        QVERIFY(selectId(m_operations, added));
        QCOMPARE(weight->value(), 1250.75);
        QCOMPARE(weight->text(), QStringLiteral("1250,75"));
        QCOMPARE(weight->suffix(), QStringLiteral("kg "));
    }

    void deletions()
    {
        MessageAnswers answers(QMessageBox::Yes);
        QVERIFY(selectId(m_editor.data(), 1));
        QVERIFY(selectId(m_wastes, 21));
        m_wastes->removeButton()->click();
        settle();
        // Waste 21 takes its operations 31 and 32 with it; 33 belongs to waste 22 and stays.
        QCOMPARE(ModuleDatabase::column("SELECT id FROM electronic_waste_operations ORDER BY id"),
                 QVariantList{33});

        QVERIFY(selectId(m_editor.data(), 2));
        m_editor->removeButton()->click();
        settle();
        QCOMPARE(ModuleDatabase::column("SELECT id FROM electronics"), QVariantList{1});
        QCOMPARE(ModuleDatabase::column("SELECT id FROM electronic_managements"), QVariantList{11});
        // Waste 21 was removed above and waste 22 goes with record 2, so none is left, nor is any
        // operation.
        QCOMPARE(ModuleDatabase::column("SELECT COUNT(*) FROM electronic_wastes"), QVariantList{0});
        QCOMPARE(ModuleDatabase::column("SELECT COUNT(*) FROM electronic_waste_operations"), QVariantList{0});
        // The kind 61 went with record 2; the two rows left are the kinds 1 and 2 of record 1.
        QCOMPARE(ModuleDatabase::column("SELECT electronic_id FROM electronics_products ORDER BY id"),
                 (QVariantList{1, 1}));
    }

    // A management comes after the collection of the record's equipment; a
    // waste row names its waste.
    void crossFieldRules_data()
    {
        // waste picks the editor under test, typed is a field name and its new value, and refused
        // lists the labels of the fields expected to be refused. An empty list means that the
        // value is accepted.
        QTest::addColumn<bool>("waste");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        // The collection date is set to 2024-05-06 in the test, so the day before breaks the rule,
        // and both dates are named: the one in this form and the one in the parent record.
        QTest::newRow("managed before it was collected")
                << false << "date=2024-05-05"
                << QStringList{ "Data operacji",
                                "„Data operacji” w zakładce „Pochodzenie zużytego sprzętu” rekordu nadrzędnego" };
        // The limit is inclusive: equal dates are accepted.
        QTest::newRow("managed the day it was collected") << false << "date=2024-05-06" << QStringList();
        QTest::newRow("management without its kind")
                << false << "electronicManagementOperation_id=" << QStringList{ "Rodzaj operacji" };
        QTest::newRow("management of a kind")
                << false << "electronicManagementOperation_id=Przetwarzanie zużytego sprzętu" << QStringList();
        QTest::newRow("waste row without a waste") << true << "waste_id=" << QStringList{ "Odpady" };
        QTest::newRow("waste row with a waste") << true << "waste_id=1" << QStringList();
    }

    void crossFieldRules()
    {
        QFETCH(bool, waste);
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        // The fixture gives no operationDate. It is set before the editor below is created, so
        // that the editor loads it.
        QVERIFY(ModuleDatabase::run({ "UPDATE electronics SET operationDate='2024-05-06' WHERE id=2" }));
        // The date rule is set up by Electronics::prepareTables, so the management form has to be
        // tested inside its parent page.
        Electronics editor;
        QVERIFY(showEditor(&editor));
        QVERIFY(selectId(&editor, 2));
        // The two branches have different pointer types; casting one to the base class gives the
        // expression a common type.
        TableEditor *target = waste ? static_cast<TableEditor *>(editor.findChild<ElectronicWastes *>())
                                    : editor.findChild<ElectronicManagements *>();
        QVERIFY(target);
        // An empty result means the form behaved as expected; other text is printed as the reason
        // for the failure.
        const QString mismatch = FormWalk::ruleMismatch(target, typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

private:
    // Members are destroyed in reverse order, so the database stands before the editor and
    // outlives it, as in cleanup.
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<Electronics> m_editor;
    // Not owned: these three belong to the object tree of m_editor.
    ElectronicManagements *m_managements = nullptr;
    ElectronicWastes *m_wastes = nullptr;
    ElectronicWasteOperations *m_operations = nullptr;
};

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
VESTRANO_TEST_MAIN(tst_ElectronicChildren)
#include "tst_electronicchildren.moc"
