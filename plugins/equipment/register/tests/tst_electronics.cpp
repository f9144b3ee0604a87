/*
 * Drives the electronics register's editor through its own widgets and compares what the form
 * shows with what the database holds. Each test starts from a renewed database and a new editor
 * made by init(), which also looks up the group field, the entry point for picking a group with
 * its kinds. A typical test selects a record by id, types, picks or clicks, lets the events
 * settle, and then reads the tables by SQL. Tests that change rows by SQL for an editor to load
 * build an editor of their own after the change. Record 1 starts in group 201 with kinds 1 and 2,
 * record 2 in the lighting group 205 with kind 61.
 */
#include "RegisterTest.h"
#include "testing/PickerActions.h"

#include "DateEdit.h"
#include "NumberEdit.h"
#include "PackagingProductField.h"
#include "Session.h"

#include "FormWalk.h"
#include "MessageAnswers.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace PickerActions;

namespace {

// The kinds of a register record, by id.
QVariantList kindsOf(int electronicId)
{
    // Ordered by kind id, so that a comparison does not depend on the order of picking or writing:
    // kinds picked as 63, 62 are expected here as 62, 63.
    return ModuleDatabase::column(QStringLiteral("SELECT electronicProduct_id FROM electronics_products "
                                                 "WHERE electronic_id=%1 ORDER BY electronicProduct_id")
                                          .arg(electronicId));
}

QStringList texts(const QListWidget *list)
{
    // Collected from the top row down, so comparing the whole list checks the order shown as well
    // as the contents.
    QStringList values;
    for (int row = 0; row < list->count(); ++row)
        values.append(list->item(row)->text());
    return values;
}

QString productName(int id)
{
    // Without a catalogue row value(0) is an invalid variant and the name comes out empty.
    return ModuleDatabase::column(QStringLiteral("SELECT name FROM electronic_products WHERE id=%1").arg(id))
            .value(0).toString();
}

// Types the text into a number field as a user does.
void type(NumberEdit *field, const QString &text)
{
    // The old content is selected first so that the first key replaces it; otherwise the digits
    // would be added to the number already in the field.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and does so again for each
// row of a _data function, so no test sees the rows another one has written.
class tst_Electronics : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: the database comes first, because the editor loads its records from it. A
    // failed check here makes Qt Test skip the test function itself.
    void init()
    {
        QVERIFY(renewRegister(m_database));
        m_editor.reset(new Electronics);
        QVERIFY(showEditor(m_editor.data()));
        // The field is a child of the editor, so the pointer lasts only as long as this editor and
        // has to be looked up again for each new one.
        m_group = m_editor->findChild<ElectronicProductField *>(QStringLiteral("electronicProduct_id"));
        QVERIFY(m_group);
    }

    void cleanup()
    {
        // The reverse of init(): the editor goes first, so that it never outlives the database it
        // works on.
        m_editor.reset();
        m_database.reset();
    }

    void list()
    {
        // Walks the columns in the order they are seen, not in the model's order, and leaves out
        // the hidden ones, so the comparison covers just what the user has before him.
        const QHeaderView *header = m_editor->table()->horizontalHeader();
        QStringList captions;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical))
                captions.append(m_editor->model()->headerData(logical, Qt::Horizontal).toString());
        }
        QCOMPARE(captions, (QStringList{"Grupa sprzętu", "Data operacji"}));
        // Newest first, the group by its name.
        QCOMPARE(listedIds(m_editor.data()), (QVariantList{2, 1}));
        // The group is the first field of the form. Its model column gives the group's name
        // instead of the stored id; row 0 is record 2, as the order checked above shows.
        const int groupColumn = m_editor->fieldList().at(0).modelColumn;
        QCOMPARE(m_editor->model()->data(m_editor->model()->index(0, groupColumn)).toString(),
                 QStringLiteral("Sprzęt oświetleniowy"));
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("Form"));
    }

    void form()
    {
        // The blank after the unit is part of the suffix.
        QCOMPARE(m_editor->findChild<NumberEdit *>("hardwareWeight")->suffix(), QStringLiteral("kg "));
        QCOMPARE(m_editor->findChild<NumberEdit *>("batteryCount")->suffix(), QStringLiteral("szt. "));
        // The number type decides which text a field takes: countsAreWholeNumbers() types "1,5"
        // into both sorts.
        QCOMPARE(m_editor->findChild<NumberEdit *>("hardwareCount")->type(), NumberEdit::IntegerNumber);
        QCOMPARE(m_editor->findChild<NumberEdit *>("batteryWeight")->type(), NumberEdit::RealNumber);
        QVERIFY(m_editor->findChild<PackagingProductField *>("battery")->batteriesOnly());
        // The tabs run down the side of a form seen in a view high enough.
        m_editor->resize(1100, 1000);
        // Retried until it holds, since the tabs may move only once the resize has been processed.
        QTRY_COMPARE(m_editor->findChild<QTabWidget *>("tabWidget")->tabPosition(), QTabWidget::East);
    }

    void kindsOfTheCurrentRecord()
    {
        QVERIFY(selectId(m_editor.data(), 1));
        auto *items = m_editor->findChild<QListWidget *>("items");
        // The kinds in the reverse of the order the database returns them.
        QStringList expected;
        // The same rows are read without ORDER BY, so the expected list follows the order the
        // database happens to give; prepending turns it round.
        for (const QVariant &id : ModuleDatabase::column(
                     "SELECT ep.id FROM electronic_products ep, electronics_products e "
                     "WHERE e.electronicProduct_id=ep.id AND e.electronic_id=1"))
            expected.prepend(productName(id.toInt()));
        // Two kinds are needed for the check to mean anything: with one or none, each order would
        // look the same.
        QCOMPARE(expected.size(), 2);
        QCOMPARE(texts(items), expected);
        // Moving on to another record has to replace the list, not add to it: one kind is left of
        // the earlier two.
        QVERIFY(selectId(m_editor.data(), 2));
        QCOMPARE(texts(items), QStringList{productName(61)});
    }

    void lightingFields_data()
    {
        // Only group 205 shows the lighting fields. Group 0 stands for a record whose group has
        // not been chosen.
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("shown");
        QTest::newRow("lighting") << 205 << true;
        QTest::newRow("another group") << 201 << false;
        QTest::newRow("no group") << 0 << false;
    }

    void lightingFields()
    {
        QFETCH(int, group);
        QFETCH(bool, shown);
        // The mass is set to 2.5 in all three cases, so the last check can tell a field that is
        // merely hidden from one that was not loaded.
        QVERIFY(ModuleDatabase::run(
                {QStringLiteral("UPDATE electronics SET electronicProduct_id=%1, lightWeight=2.5 WHERE id=1")
                         .arg(group)}));
        // Built after the update, so that it loads the changed row; the editor from init() was
        // filled before it.
        Electronics editor;
        settle();
        // From a record of the other kind to this one.
        QVERIFY(selectId(&editor, 2));
        // Record 2 is a lighting record, so for the groups 201 and 0 this step has to hide fields
        // that were shown a moment ago.
        QVERIFY(selectId(&editor, 1));
        auto *lightWeight = editor.findChild<NumberEdit *>("lightWeight");
        // isHidden() tells whether the widget itself was hidden. isVisible() would not do, because
        // it is also false for a child of a window that is not shown.
        QCOMPARE(!editor.findChild<QLabel *>("lightingMassNote")->isHidden(), shown);
        QCOMPARE(!lightWeight->isHidden(), shown);
        // Hidden or not, the mass is loaded.
        QCOMPARE(lightWeight->value(), 2.5);
    }

    // The kinds picked with the group are the record's edit: shown at once,
    // written with the group by the save, in its transaction; the record's
    // edits dropped (Esc) drop them too.
    void pickedKindsAreSavedWithTheRecord()
    {
        QVERIFY(selectId(m_editor.data(), 1));
        auto *label = m_editor->findChild<QLabel *>("lightingMassNote");
        auto *items = m_editor->findChild<QListWidget *>("items");
        QVERIFY(label->isHidden());
        // The kinds are given as 63, 62 and expected in the list as 62, 63, so the list does not
        // simply repeat the order of the picks.
        QVERIFY(pick(m_group, 205, {63, 62}));

        // Shown at once; in the database the record keeps its kinds and group.
        QCOMPARE(texts(items), (QStringList{productName(62), productName(63)}));
        QVERIFY(!label->isHidden());
        QVERIFY(!m_editor->findChild<NumberEdit *>("lightWeight")->isHidden());
        // Read from the tables while the form already shows the new choice: nothing may be written
        // before the save.
        QCOMPARE(kindsOf(1), (QVariantList{1, 2}));
        QCOMPARE(ModuleDatabase::column("SELECT electronicProduct_id FROM electronics WHERE id=1"),
                 QVariantList{201});
        // The picked kinds have to count as an edit, or leaving the record would not be seen as
        // losing them.
        QVERIFY(Session::instance().unsavedChanges());

        // Esc drops the group and its kinds alike.
        QTest::keyClick(m_editor->findChild<QWidget *>("hardwareWeight"), Qt::Key_Escape);
        settle();
        QCOMPARE(m_group->value(), 201);
        // The size alone proves little, as both the old and the picked choice have two kinds; the
        // next check tells them apart.
        QCOMPARE(texts(items).size(), 2);
        QVERIFY(!texts(items).contains(productName(62)));
        // Picked again and saved: the group and the kinds together.
        QVERIFY(pick(m_group, 205, {63, 62}));
        m_editor->saveButton()->click();
        settle();
        QCOMPARE(ModuleDatabase::column("SELECT electronicProduct_id FROM electronics WHERE id=1"),
                 QVariantList{205});
        QCOMPARE(kindsOf(1), (QVariantList{62, 63}));
        // The save replaces the links of record 1 only; those of record 2 stay.
        QCOMPARE(kindsOf(2), QVariantList{61});
        const int groupColumn = m_editor->fieldList().at(0).modelColumn;
        // The row is taken from the table's current index, so the check does not rely on where the
        // record stands after the save. The list has to show the new group's name without being
        // reopened.
        const QModelIndex listed = m_editor->model()->index(m_editor->table()->currentIndex().row(), groupColumn);
        QCOMPARE(listed.data().toString(), productName(205));
        QVERIFY(!Session::instance().unsavedChanges());
    }

    void cancelKeepsTheKinds()
    {
        QVERIFY(selectId(m_editor.data(), 2));
        QVERIFY(!m_editor->findChild<QLabel *>("lightingMassNote")->isHidden());
        // Both the id and the text are remembered, since the field could keep one and lose the
        // other.
        const int group = m_group->value();
        const QString text = m_group->text();
        // Kinds 62 and 63 differ from the record's own 61, so a choice that slipped through Cancel
        // would show in the table or in the list.
        QVERIFY(pick(m_group, 205, {62, 63}, QDialogButtonBox::Cancel));
        QCOMPARE(kindsOf(2), QVariantList{61});
        QCOMPARE(texts(m_editor->findChild<QListWidget *>("items")), QStringList{productName(61)});
        // "Anuluj" leaves the field as it was, as in every picker, and the
        // lighting fields with it.
        QCOMPARE(m_group->value(), group);
        QCOMPARE(m_group->text(), text);
        QVERIFY(!m_editor->findChild<QLabel *>("lightingMassNote")->isHidden());
    }

    void nothingWrittenWithoutACurrentRecord()
    {
        // An empty register has no current record.
        QVERIFY(ModuleDatabase::run({"DELETE FROM electronics"}));
        // A second editor, built after the rows are gone, so that it opens on an empty register.
        // Row -1 below is Qt's row of an invalid index.
        Electronics editor;
        QVERIFY(showEditor(&editor));
        QCOMPARE(editor.table()->currentIndex().row(), -1);
        // Without a record there is no group, so no lighting fields.
        QVERIFY(editor.findChild<QLabel *>("lightingMassNote")->isHidden());
        auto *group = editor.findChild<ElectronicProductField *>(QStringLiteral("electronicProduct_id"));
        // Whatever way the field reports a group, no record takes its kinds.
        group->setEnabled(true);
        // The picking itself succeeds; it is the form that has to ignore the kinds, as there is no
        // record id to link them to.
        QVERIFY(pick(group, 205, {62}));
        // Counted over the whole table, so this also requires that the links of the deleted
        // records went with them.
        QCOMPARE(ModuleDatabase::column("SELECT COUNT(*) FROM electronics_products"), QVariantList{0});
        QCOMPARE(editor.findChild<QListWidget *>("items")->count(), 0);
    }

    void kindsSavedInTheRecordsTransaction()
    {
        QVERIFY(selectId(m_editor.data(), 1));
        // The second kind cannot be written: the record keeps its group and
        // its earlier kinds, and the form what the user chose.
        QVERIFY(ModuleDatabase::run(
                {"CREATE TRIGGER refuse BEFORE INSERT ON electronics_products "
                 "WHEN NEW.electronicProduct_id=63 BEGIN SELECT RAISE(ABORT, 'refused'); END"}));
        // Set up before the save, so that the message about the failure is caught and counted
        // instead of waiting for a user.
        MessageAnswers answers;
        QVERIFY(pick(m_group, 205, {62, 63}));
        // Has to be announced before the message appears. Qt Test also fails the test if the
        // message never comes, which proves that the trigger was reached.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("refused"));
        m_editor->saveButton()->click();
        settle();
        QCOMPARE(answers.asked().size(), 1);
        // Whatever the save had written before kind 63 was refused must be undone: the new group,
        // the removal of kinds 1 and 2, and kind 62 if it came first.
        QCOMPARE(kindsOf(1), (QVariantList{1, 2}));
        QCOMPARE(ModuleDatabase::column("SELECT electronicProduct_id FROM electronics WHERE id=1"),
                 QVariantList{201});
        // The failure reaches the database only: the form still holds the picked kinds and the
        // change still counts as unsaved, so the user can try again.
        QCOMPARE(texts(m_editor->findChild<QListWidget *>("items")).size(), 2);
        QVERIFY(texts(m_editor->findChild<QListWidget *>("items")).contains(productName(63)));
        QVERIFY(Session::instance().unsavedChanges());
    }

    void newRecordBelongsToTheNewestUser_data()
    {
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<QVariant>("userId");
        // The larger id is inserted first, so 7 is expected only if "newest" means the largest id;
        // going by the last row inserted would give 3.
        QTest::newRow("newest company data") << QStringList{"INSERT INTO users(id) VALUES(7), (3)"}
                                             << QVariant(7);
        QTest::newRow("no company data") << QStringList{"DELETE FROM users"} << QVariant();
    }

    void newRecordBelongsToTheNewestUser()
    {
        QFETCH(QStringList, users);
        QFETCH(QVariant, userId);
        QVERIFY(ModuleDatabase::run(users));
        m_editor->newButton()->click();
        settle();
        // Looked up without any save: the click on the new button has already stored the row. The
        // register starts with ids 1 and 2, so a larger id is the new record's.
        const QVariantList stored =
                ModuleDatabase::column("SELECT user_id FROM electronics WHERE id>2");
        QCOMPARE(stored.size(), 1);
        // Compared for null first, because a null turned into a number would pass as 0.
        QCOMPARE(stored.first().isNull(), userId.isNull());
        if (!userId.isNull())
            QCOMPARE(stored.first().toInt(), userId.toInt());
        // The new record is on top and current, without kinds.
        QCOMPARE(m_editor->table()->currentIndex().row(), 0);
        QCOMPARE(m_editor->findChild<QListWidget *>("items")->count(), 0);
    }

    void countsAreWholeNumbers()
    {
        QVERIFY(selectId(m_editor.data(), 1));
        // "1,5" is no count: it stays as typed and is refused.
        for (const char *name : {"hardwareCount", "batteryCount"}) {
            auto *count = m_editor->findChild<NumberEdit *>(name);
            type(count, QStringLiteral("1,5"));
            QCOMPARE(count->text(), QStringLiteral("1,5"));
            QCOMPARE(count->problem(), QStringLiteral("„1,5” nie jest liczbą całkowitą."));
            // A valid count replaces the refused text, so the form is not left with a problem when
            // the next field is typed into.
            type(count, QStringLiteral("2"));
        }
        // The same text is a proper value in a field of real numbers, with the comma as decimal
        // sign.
        auto *mass = m_editor->findChild<NumberEdit *>("batteryWeight");
        type(mass, QStringLiteral("1,5"));
        QCOMPARE(mass->value(), 1.5);
    }

    void recordRoundTrip_data()
    {
        // The destination is the object name of a radio button, the target the number the record
        // stores for it.
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("target");
        QTest::newRow("households") << "targetA" << 0;
        QTest::newRow("other users") << "targetB" << 1;
    }

    void recordRoundTrip()
    {
        QFETCH(QString, destination);
        QFETCH(int, target);
        // Record 2 starts with the other destination.
        QVERIFY(ModuleDatabase::run({QStringLiteral("UPDATE electronics SET target=%1 WHERE id=2").arg(1 - target)}));
        Electronics editor;
        QVERIFY(showEditor(&editor));
        QVERIFY(selectId(&editor, 2));
        // The detail editors have fields of the same names: look in the register's own tabs.
        QWidget *basic = editor.findChild<QWidget *>("tab");
        QWidget *origin = editor.findChild<QWidget *>("tab_3");
        // Looks in the first tab and then in the tab of the origins; a name found in neither gives
        // null.
        auto number = [&](const char *name) {
            NumberEdit *field = basic->findChild<NumberEdit *>(name);
            return field ? field : origin->findChild<NumberEdit *>(name);
        };
        type(number("lightWeight"), "1,25");
        type(number("hardwareWeight"), "2,5");
        type(number("hardwareCount"), "3");
        basic->findChild<DateEdit *>("date")->setDate(QDate(2024, 3, 4));
        editor.findChild<QRadioButton *>(destination)->click();
        // Set through the field's "value" property, without going through its picker; the same
        // property is read back at the end.
        editor.findChild<QWidget *>("battery")->setProperty("value", 3760);
        type(number("batteryCount"), "4");
        type(number("batteryWeight"), "0,75");
        // The numbers keep to the rules of crossFieldRules(): 6 + 4 make up just the 10 collected,
        // and the lighting mass 1.25 stays below 2.5.
        type(number("hardwareWeightAmount"), "10");
        type(number("houseWeight"), "6");
        type(number("otherWeight"), "4");
        editor.findChild<DateEdit *>("operationDate")->setDate(QDate(2024, 5, 6));
        editor.saveButton()->click();
        settle();

        // All columns are joined into one string, so a single comparison covers the record, and a
        // null in one column makes the whole string null. Masses come back as real numbers
        // ("10.0"), the counts as whole ones ("3"). The closing 205 and 1 were not typed: the save
        // has to leave the group and the user as they were.
        const QString row = QStringLiteral("1.25|2.5|3|2024-03-04|%1|3760|4|0.75|10.0|6.0|4.0|2024-05-06|205|1")
                                    .arg(target);
        QCOMPARE(ModuleDatabase::column(
                         "SELECT lightWeight || '|' || hardwareWeight || '|' || hardwareCount || '|' || date "
                         "|| '|' || target || '|' || battery || '|' || batteryCount || '|' || batteryWeight "
                         "|| '|' || hardwareWeightAmount || '|' || houseWeight || '|' || otherWeight || '|' "
                         "|| operationDate || '|' || electronicProduct_id || '|' || user_id "
                         "FROM electronics WHERE id=2"),
                 QVariantList{row});
        QVERIFY(!Session::instance().unsavedChanges());

        // A fresh editor shows the record as saved.
        Electronics again;
        settle();
        QVERIFY(selectId(&again, 2));
        // The field gives its value as a floating-point number even for a count.
        QCOMPARE(again.findChild<NumberEdit *>("hardwareCount")->value(), 3.0);
        QCOMPARE(again.findChild<NumberEdit *>("batteryWeight")->value(), 0.75);
        QCOMPARE(again.findChild<DateEdit *>("operationDate")->date(), QDate(2024, 5, 6));
        QCOMPARE(again.findChild<QWidget *>("tab")->findChild<DateEdit *>("date")->date(), QDate(2024, 3, 4));
        QVERIFY(again.findChild<QRadioButton *>(destination)->isChecked());
        QCOMPARE(again.findChild<QWidget *>("battery")->property("value").toInt(), 3760);
        QCOMPARE(again.findChild<QWidget *>("electronicProduct_id")->property("value").toInt(), 205);
    }

    // The masses collected from households and from other sources are parts
    // of all that was collected; the lighting fixtures of the equipment placed.
    void crossFieldRules_data()
    {
        // The typed text is a list of field=number pairs parted by semicolons; the refused ones
        // are named by the captions of their fields.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        // 6 + 5 = 11 is more than 10, and all three fields taking part are refused, not only the
        // last one typed.
        QTest::newRow("origins above the collected mass")
                << "hardwareWeightAmount=10;houseWeight=6;otherWeight=5"
                << QStringList{ "Z gospodarstw domowych", "Z innych źródeł",
                                "Masa zebranego zużytego sprzętu ogółem" };
        // 6 + 4 = 10: reaching the collected mass is allowed, only going above it is refused.
        QTest::newRow("origins making up the collected mass")
                << "hardwareWeightAmount=10;houseWeight=6;otherWeight=4" << QStringList();
        // 3 is more than 2 by itself. The other sources were not typed, so their field is not
        // among the refused.
        QTest::newRow("households alone above the collected mass")
                << "hardwareWeightAmount=2;houseWeight=3"
                << QStringList{ "Z gospodarstw domowych", "Masa zebranego zużytego sprzętu ogółem" };
        // With no collected mass entered there is nothing to compare the parts with, so the form
        // accepts them.
        QTest::newRow("origins without a collected mass") << "houseWeight=6;otherWeight=5" << QStringList();
        QTest::newRow("lighting fixtures above the equipment placed")
                << "hardwareWeight=2;lightWeight=3"
                << QStringList{ "Masa opraw oświetleniowych, w których łączna masa metali, minerałów, "
                                "szkła oraz drewna przekracza 90% masy wyrobu",
                                "Masa wprowadzonego sprzętu" };
        // Equal masses are allowed here too.
        QTest::newRow("lighting fixtures all the equipment placed")
                << "hardwareWeight=2;lightWeight=2" << QStringList();
    }

    void crossFieldRules()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        // The helper returns a description of the difference, empty when just the expected fields
        // are refused; it becomes the failure message below.
        const QString mismatch = FormWalk::ruleMismatch(m_editor.data(), typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

private:
    // Declared before the editor and so destroyed after it, the order cleanup() keeps as well.
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<Electronics> m_editor;
    // Not owned: it points into the object tree of m_editor.
    ElectronicProductField *m_group = nullptr;
};

// The class has Q_OBJECT but stands in a .cpp file, so its moc output has to be included here,
// after the class.
VESTRANO_TEST_MAIN(tst_Electronics)
#include "tst_electronics.moc"
