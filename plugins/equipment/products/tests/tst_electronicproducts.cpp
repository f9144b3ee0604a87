/*
 * Drives the equipment picker alone and then inside ElectronicProductField, with helpers that
 * choose a group, select kinds and press the buttons. The picker tests check what is listed, when
 * OK is allowed and which signals are sent. The field tests check that a choice stays pending
 * until OK, which reports the group once, while Cancel and Escape leave the value as it was. The
 * expected ids, names and categories come from the catalogue in the test database, where group 205
 * serves as the main example.
 */
#include "products/ElectronicProductField.h"
#include "products/ElectronicProducts.h"
#include "testing/PickerActions.h"

#include "Filter.h"

#include "ModuleDatabase.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

#include <QSignalSpy>

using namespace PickerActions;

class tst_ElectronicProducts : public ModuleTestCase
{
    Q_OBJECT

private slots:
    void lists()
    {
        ElectronicProducts picker;
        // The name, title, sizes and selection modes below come from the form; several kinds can
        // be chosen at once, but only one group.
        QCOMPARE(picker.objectName(), QStringLiteral("ElectronicProducts"));
        QCOMPARE(picker.windowTitle(),
                 QStringLiteral("Katalog zużytego sprzętu elektrycznego i elektronicznego"));
        QCOMPARE(picker.size(), QSize(680, 505));
        QCOMPARE(groupList(&picker)->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(kindList(&picker)->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(picker.findChild<Filter *>(QStringLiteral("lineEdit")));

        // Every group in the order the database returns them, the six groups
        // of the upgrade among them.
        const QVariantList groups =
                ModuleDatabase::column("SELECT id FROM electronic_products WHERE parent_id ISNULL");
        QCOMPARE(groups.size(), 17);
        // Neither this query nor the picker's sorts its rows, so the ids are compared in the order
        // the database gives them.
        QCOMPARE(ids(groupList(&picker)), groups);
        // Found by id, because the row of a group depends on that order.
        QListWidgetItem *lighting = groupList(&picker)->item(groups.indexOf(205));
        QCOMPARE(lighting->text(), QStringLiteral("5 - Sprzęt oświetleniowy"));
        QVERIFY(!lighting->icon().isNull());

        // The first group is current and its kinds are listed.
        QCOMPARE(groupList(&picker)->currentRow(), 0);
        QCOMPARE(picker.currentId(), groups.first().toInt());
        chooseGroup(&picker, 205);
        QCOMPARE(ids(kindList(&picker)), (QVariantList{61, 62, 63, 64, 65, 66}));
        QListWidgetItem *tubes = kindList(&picker)->item(1);
        QCOMPARE(tubes->text(), QStringLiteral("2 - Liniowe lampy fluorescencyjne"));
        // The role of the category is private to the picker's source, so its number is spelled out
        // here and has to change with it.
        QCOMPARE(tubes->data(Qt::UserRole + 1).toInt(), 2);
        QVERIFY(!tubes->icon().isNull());

        // The groups the upgrade added have no kinds.
        for (int id = 110; id <= 115; ++id) {
            // Coming from group 205, an empty list also shows that the kinds of the earlier group
            // were removed.
            chooseGroup(&picker, id);
            QCOMPARE(picker.currentId(), id);
            QCOMPARE(kindList(&picker)->count(), 0);
        }
    }

    void emptyIndexKeepsTheHyphen()
    {
        // One group and one kind, so both lists are covered. The brackets are needed because index
        // is an SQL keyword.
        QVERIFY(ModuleDatabase::run({"UPDATE electronic_products SET [index]='' WHERE id IN (205, 62)"}));
        ElectronicProducts picker;
        chooseGroup(&picker, 205);
        QCOMPARE(groupList(&picker)->currentItem()->text(), QStringLiteral(" - Sprzęt oświetleniowy"));
        QCOMPARE(kindList(&picker)->item(1)->text(), QStringLiteral(" - Liniowe lampy fluorescencyjne"));
    }

    void okNeedsKindsOfOneCategory_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<bool>("enabled");
        // In group 205, kind 61 has category 1, kinds 62 and 63 have category 2 and kind 66 has
        // category 3.
        QTest::newRow("nothing selected") << 205 << QList<int>() << false;
        QTest::newRow("one kind") << 205 << QList<int>{61} << true;
        QTest::newRow("categories 1 and 2") << 205 << QList<int>{61, 62} << false;
        // The same pair the other way round: the answer must not depend on which kind is compared
        // against.
        QTest::newRow("categories 2 and 1") << 205 << QList<int>{62, 61} << false;
        QTest::newRow("two of category 2") << 205 << QList<int>{62, 63} << true;
        // The odd one comes last, so comparing just the first two kinds would wrongly allow OK.
        QTest::newRow("category 3 among 2") << 205 << QList<int>{62, 63, 66} << false;
        QTest::newRow("two of another group") << 201 << QList<int>{1, 2} << true;
    }

    void okNeedsKindsOfOneCategory()
    {
        QFETCH(int, group);
        QFETCH(QList<int>, kinds);
        QFETCH(bool, enabled);
        ElectronicProducts picker;
        // A new picker already has a current group, but a group without a chosen kind is not
        // enough for OK.
        QVERIFY(!button(&picker, QDialogButtonBox::Ok)->isEnabled());
        chooseGroup(&picker, group);
        selectKinds(&picker, kinds);
        QCOMPARE(button(&picker, QDialogButtonBox::Ok)->isEnabled(), enabled);
        // The ids are given back in the order of choosing, and also while OK is off.
        QCOMPARE(picker.selectedIds(), kinds);
    }

    void okFollowsTheSelection()
    {
        ElectronicProducts picker;
        chooseGroup(&picker, 205);
        QPushButton *ok = button(&picker, QDialogButtonBox::Ok);
        // Categories 1 and 2 together; taking 61 away below leaves 62 alone.
        selectKinds(&picker, {61, 62});
        QVERIFY(!ok->isEnabled());
        // Deselecting down to one category allows OK again.
        kindList(&picker)->item(0)->setSelected(false);
        QVERIFY(ok->isEnabled());
        QCOMPARE(picker.selectedIds(), QList<int>{62});

        // Another group selects nothing of its own: no kind is chosen, so no OK.
        chooseGroup(&picker, 110);
        QCOMPARE(kindList(&picker)->count(), 0);
        QVERIFY(!ok->isEnabled());
        QVERIFY(picker.selectedIds().isEmpty());
        chooseGroup(&picker, 205);
        selectKinds(&picker, {63});
        QVERIFY(ok->isEnabled());
        // Unlike 110, this group has kinds of its own, so OK goes off because the selection is
        // gone and not because the list is empty.
        chooseGroup(&picker, 201);
        QVERIFY(!ok->isEnabled());
    }

    // The underscore is needed because signals is a Qt keyword macro.
    void signals_()
    {
        ElectronicProducts picker;
        // The spy starts after the constructor has made the first group current, so that change is
        // not counted and choosing 205 is the first signal seen.
        QSignalSpy current(&picker, &ElectronicProducts::currentRecordChanged);
        QSignalSpy accepted(&picker, &ElectronicProducts::accepted);
        QSignalSpy rejected(&picker, &ElectronicProducts::rejected);
        chooseGroup(&picker, 205);
        QCOMPARE(current.size(), 1);
        QCOMPARE(current.first().first().toInt(), 205);
        selectKinds(&picker, {62});
        // Choosing kinds reports nothing.
        QCOMPARE(current.size(), 1);
        // The picker only reports the buttons and does not close itself, so both can be pressed on
        // the same one.
        button(&picker, QDialogButtonBox::Ok)->click();
        button(&picker, QDialogButtonBox::Cancel)->click();
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(rejected.size(), 1);
    }

    void fieldShowsTheName()
    {
        ElectronicProductField field;
        // setProperty() returns true only for a declared property, so this also checks that value
        // is one.
        QVERIFY(field.setProperty("value", 205));
        QCOMPARE(field.property("value").toInt(), 205);
        QCOMPARE(field.text(), QStringLiteral("Sprzęt oświetleniowy"));
        QVERIFY(field.toolTip().isEmpty());
        // No picker has been opened yet, so there is nothing to read the kinds from.
        QVERIFY(field.selectedIds().isEmpty());

        // A missing group shows nothing, not the previous name; the id stays.
        field.setValue(999);
        QCOMPARE(field.value(), 999);
        QVERIFY(field.text().isEmpty());
        field.setValue(201);
        // Goes through a known group first, so the empty text below shows that 0 clears a name.
        field.setValue(0);
        QCOMPARE(field.value(), 0);
        QVERIFY(field.text().isEmpty());
        QCOMPARE(field.placeholderText(), QStringLiteral("brak"));
    }

    void fieldPicksAGroupWithItsKinds()
    {
        ElectronicProductField field;
        // Attached before the picker opens, so a report sent while the user is still choosing
        // would be counted too.
        QSignalSpy reported(&field, &SpecialField::valueChanged);
        ElectronicProducts *picker = openPicker(&field);
        QVERIFY(picker);
        QVERIFY(field.dialog()->isVisible());
        QCOMPARE(field.dialog()->windowTitle(),
                 QStringLiteral("Katalog zużytego sprzętu elektrycznego i elektronicznego"));
        chooseGroup(picker, 205);
        // Chosen against the order of the list, to show below that the field keeps the order of
        // choosing.
        selectKinds(picker, {63, 62});
        button(picker, QDialogButtonBox::Ok)->click();
        QVERIFY(!field.dialog()->isVisible());
        // Moving to group 205 changed only the pending choice; the single report comes from OK.
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.first().first().toInt(), 205);
        QCOMPARE(field.value(), 205);
        QCOMPARE(field.text(), QStringLiteral("Sprzęt oświetleniowy"));
        // The hidden picker still answers for its kinds.
        QCOMPARE(field.selectedIds(), (QList<int>{63, 62}));

        // The next click makes a new picker with nothing selected.
        openPicker(&field);
        // The field now reads from the new picker, so the kinds of the last choice are gone. They
        // have to be read when the field reports the answer.
        QVERIFY(field.selectedIds().isEmpty());
    }

    void okOnTheFirstGroupGivesThatGroup()
    {
        // Without the groups of the upgrade the first group has kinds.
        QVERIFY(ModuleDatabase::run({"DELETE FROM electronic_products WHERE id BETWEEN 110 AND 115"}));
        // Asked from the database after the deletion, with the same condition the picker uses for
        // its groups.
        const int first = ModuleDatabase::column(
                "SELECT id FROM electronic_products WHERE parent_id ISNULL").first().toInt();
        ElectronicProductField field;
        field.setValue(205);
        QSignalSpy reported(&field, &SpecialField::valueChanged);
        ElectronicProducts *picker = openPicker(&field);
        // No group is chosen in this test. The id reaches the field because it takes the picker's
        // current group when it creates the picker; the picker's own signal for it came before the
        // field was connected.
        QCOMPARE(picker->currentId(), first);
        // OK needs at least one kind, so the first one listed is selected.
        selectKinds(picker, {ids(kindList(picker)).first().toInt()});
        button(picker, QDialogButtonBox::Ok)->click();
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.first().first().toInt(), first);
        QCOMPARE(field.value(), first);
    }

    // "Anuluj" after choosing another group leaves the field as it was;
    // Delete in the field empties it.
    void cancelLeavesTheField()
    {
        ElectronicProductField field;
        field.setValue(205);
        const QString text = field.text();
        const QString tip = field.toolTip();
        QSignalSpy reported(&field, &SpecialField::valueChanged);
        ElectronicProducts *picker = openPicker(&field);
        chooseGroup(picker, 201);
        // Group and kind together make a choice that OK would accept, so it is Cancel alone that
        // discards it.
        selectKinds(picker, {1});
        button(picker, QDialogButtonBox::Cancel)->click();
        QVERIFY(!field.dialog()->isVisible());
        // Not even the old value is reported again.
        QCOMPARE(reported.size(), 0);
        QCOMPARE(field.value(), 205);
        QCOMPARE(field.text(), text);
        QCOMPARE(field.toolTip(), tip);

        // The same spy is still at zero here, so the one report counted below comes from this key.
        QTest::keyClick(&field, Qt::Key_Delete);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.first().first().toInt(), 0);
        QCOMPARE(field.value(), 0);
        QVERIFY(field.text().isEmpty());
        QVERIFY(field.toolTip().isEmpty());
    }

    void escapeOnlyHides()
    {
        ElectronicProductField field;
        field.setValue(205);
        QSignalSpy reported(&field, &SpecialField::valueChanged);
        ElectronicProducts *picker = openPicker(&field);
        chooseGroup(picker, 201);
        // The key goes to the dialog and not to the picker in it. Group 201 is pending at this
        // point and has to be dropped, as with Cancel.
        QTest::keyClick(field.dialog(), Qt::Key_Escape);
        QVERIFY(!field.dialog()->isVisible());
        QCOMPARE(reported.size(), 0);
        QCOMPARE(field.value(), 205);
        QCOMPARE(field.text(), QStringLiteral("Sprzęt oświetleniowy"));
    }
};

VESTRANO_TEST_MAIN(tst_ElectronicProducts)
#include "tst_electronicproducts.moc"
