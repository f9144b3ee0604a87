/*
 * Checks the advanced filter from the outside: criteria are set on the real widgets, the dialog is
 * accepted, and the ids are read back from the temporary table. The records in Register are chosen
 * so that each criterion separates some of them from the rest, and the expected ids in
 * criteria_data() follow from those rows. apply() and filteredIds() are the two ends of that path.
 * Further tests cover the form itself, repeated rows, refilling and clearing, and a failing
 * statement.
 */
#include "frame/AdvancedFilter.h"

#include "DateEdit.h"
#include "MessageAnswers.h"

#include "ModuleDatabase.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A small register: five records over three wastes of the catalogue (hazardous,
// not hazardous, unclassified), one record without a waste, and three
// managements (two typed ones of record 1, an untyped one of record 2).
const QStringList Register = {
    "INSERT INTO wastes(id, code, name, dangerous) VALUES(9001, '990101*', 'Niebezpieczny', 1)",
    "INSERT INTO wastes(id, code, name, dangerous) VALUES(9002, '990102', 'Zwykły', 0)",
    "INSERT INTO wastes(id, code, name, dangerous) VALUES(9003, '990103', 'Bez klasy', NULL)",
    "DELETE FROM industrial_wastes",
    "INSERT INTO industrial_wastes(id, waste_id, comment, industrialWasteOperationType_id, originDate, "
    "numberA, numberB, region_id, ownerA_id, ownerB_id) "
    "VALUES(1, 9001, 'olej 50% zużyty', 1, '2024-01-10', 12, 'AB', 1, 1, 2)",
    "INSERT INTO industrial_wastes(id, waste_id, comment, industrialWasteOperationType_id, originDate, "
    "numberA, numberB, region_id, ownerA_id, ownerB_id) "
    "VALUES(2, 9002, 'beczka''s', 2, '2024-03-05', 7, 'CD', 2, 2, 1)",
    "INSERT INTO industrial_wastes(id, waste_id, comment, industrialWasteOperationType_id, originDate) "
    "VALUES(3, 9003, 'olej 5 zużyty', 1, '2024-06-01')",
    "INSERT INTO industrial_wastes(id, waste_id, originDate) VALUES(4, NULL, '2024-02-01')",
    "INSERT INTO industrial_wastes(id, waste_id, originDate) VALUES(5, 9001, '2023-12-31')",
    "INSERT INTO industrial_waste_managements(industrialWaste_id, industrialWasteManagementType_id, date, "
    "otherNumberA, otherNumberB, region_id, ownerA_id, ownerB_id, dumpingGround_id, "
    "neutralizationMethod_id, recoveryPlace) VALUES(1, 1, '2024-02-01', 5, 'X', 1, 1, 2, 1, 3, 1)",
    "INSERT INTO industrial_waste_managements(industrialWaste_id, industrialWasteManagementType_id, date, "
    "otherNumberA, otherNumberB, region_id, ownerA_id, ownerB_id, dumpingGround_id, "
    "neutralizationMethod_id, recoveryPlace) VALUES(1, 1, '2024-02-15', 5, 'X', 1, 1, 2, 1, 3, 1)",
    "INSERT INTO industrial_waste_managements(industrialWaste_id, industrialWasteManagementType_id, date, "
    "region_id, ownerA_id) VALUES(2, NULL, '2024-04-01', 2, 2)",
};

using Criteria = QVariantMap;

// Sets each widget of the criteria: ticks a button, types a text, picks a
// combo item by its id, enters a date or gives a picker field an id.
void apply(AdvancedFilter &dialog, const Criteria &criteria)
{
    // The map is walked in the order of its keys, not as written: "dangerous" is set before
    // "waste" even where the row names them the other way round.
    for (auto it = criteria.cbegin(); it != criteria.cend(); ++it) {
        QWidget *widget = dialog.findChild<QWidget *>(it.key());
        QVERIFY2(widget, qPrintable(it.key()));
        // The kind of widget decides how the value is entered. For a combo box an id that is not
        // in the list gives index -1, which leaves no current item and so sets no criterion.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setChecked(it.value().toBool());
        else if (auto *box = qobject_cast<QComboBox *>(widget))
            box->setCurrentIndex(box->findData(it.value().toInt()));
        else if (auto *date = qobject_cast<DateEdit *>(widget))
            date->setDate(it.value().toDate());
        else if (widget->inherits("SpecialField"))
            widget->setProperty("value", it.value().toInt());
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->setText(it.value().toString());
    }
}

// The ids in the filter table, each once, ascending.
QList<int> filteredIds()
{
    // DISTINCT hides repeated ids, so a test about repetition has to read the table directly.
    QList<int> ids;
    for (const QVariant &id : ModuleDatabase::column(
                 "SELECT DISTINCT id FROM t__advanced_filter ORDER BY id"))
        ids.append(id.toInt());
    return ids;
}

} // namespace

// Each test builds its own dialog, so no criteria carry over from one test to the next.
class tst_AdvancedFilter : public ModuleTestCase
{
    Q_OBJECT

protected:
    QStringList fixture() const override
    {
        return Register;
    }

private slots:
    void form()
    {
        AdvancedFilter dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zaawansowane filtrowanie"));
        auto *operations = dialog.findChild<QComboBox *>("operationTypeA");
        QCOMPARE(operations->itemText(0), QStringLiteral("Dowolna"));
        // The extra one is "Dowolna". The rest is counted in the database, so the test holds
        // however many types the table has.
        QCOMPARE(operations->count(), 1 + ModuleDatabase::column(
                         "SELECT COUNT(*) FROM industrial_waste_operation_types").first().toInt());
        auto *methods = dialog.findChild<QComboBox *>("neutralizationMethod");
        QCOMPARE(methods->count(), 1 + ModuleDatabase::column(
                         "SELECT COUNT(*) FROM neutralization_methods").first().toInt());
        // The "waste" row of criteria_data() relies on this starting choice, as it picks a waste
        // without ticking a button.
        QVERIFY(dialog.findChild<QRadioButton *>("allWastes")->isChecked());
    }

    void wasteChooser()
    {
        AdvancedFilter dialog;
        QWidget *waste = dialog.findChild<QWidget *>("waste");
        QVERIFY(waste->isEnabled());
        // Choosing this radio button switches allWastes off, and it is that button's state which
        // the slot reads.
        dialog.findChild<QRadioButton *>("dangerous")->setChecked(true);
        QVERIFY(!waste->isEnabled());
        dialog.findChild<QRadioButton *>("allWastes")->setChecked(true);
        QVERIFY(waste->isEnabled());
    }

    void criteria_data()
    {
        // The column names must be the same as the variable names given to QFETCH in criteria().
        QTest::addColumn<Criteria>("criteria");
        QTest::addColumn<QList<int>>("ids");

        // Record 4 has no waste but is still listed, because without criteria the catalogue is not
        // joined.
        QTest::newRow("nothing set") << Criteria() << QList<int>{ 1, 2, 3, 4, 5 };
        QTest::newRow("waste") << Criteria{ { "waste", 9002 } } << QList<int>{ 2 };
        // Waste 9002 stays in the picker but is ignored once allWastes is off; records 1 and 5 are
        // the ones with the hazardous waste 9001.
        QTest::newRow("waste not counted while hazardous is chosen")
                << Criteria{ { "waste", 9002 }, { "dangerous", true } } << QList<int>{ 1, 5 };
        QTest::newRow("comment contains") << Criteria{ { "comment", "olej" } } << QList<int>{ 1, 3 };
        // "%" and "_" are the user's letters, not wildcards.
        QTest::newRow("comment with percent") << Criteria{ { "comment", "% z" } } << QList<int>{ 1 };
        // As a wildcard the underscore would match the space after "olej" and find records 1 and
        // 3.
        QTest::newRow("comment with underscore") << Criteria{ { "comment", "olej_" } } << QList<int>();
        // The doubled apostrophe in the fixture stores "beczka's", which contains the typed "a's".
        QTest::newRow("comment with apostrophe") << Criteria{ { "comment", "a's" } } << QList<int>{ 2 };
        // Records without a waste drop out of both hazard choices.
        QTest::newRow("hazardous") << Criteria{ { "dangerous", true } } << QList<int>{ 1, 5 };
        // Record 3 belongs here because its waste has NULL as its hazard mark, which the filter
        // reads as 0.
        QTest::newRow("not hazardous") << Criteria{ { "notDangerous", true } } << QList<int>{ 2, 3 };
        // Record 2 has a management without a type, and 3 and 5 have none. Record 1 has typed
        // ones, and record 4 drops out for lack of a waste.
        QTest::newRow("unmanaged") << Criteria{ { "noManagment", true } } << QList<int>{ 2, 3, 5 };
        // Both choices need the catalogue, yet it may appear only once in the statement. Of the
        // unmanaged records 2, 3 and 5 only the last has a hazardous waste.
        QTest::newRow("unmanaged and hazardous")
                << Criteria{ { "noManagment", true }, { "dangerous", true } } << QList<int>{ 5 };
        QTest::newRow("origin operation") << Criteria{ { "operationTypeA", 2 } } << QList<int>{ 2 };
        QTest::newRow("origin from") << Criteria{ { "dateFromA", QDate(2024, 3, 1) } } << QList<int>{ 2, 3 };
        QTest::newRow("origin to") << Criteria{ { "dateToA", QDate(2024, 1, 31) } } << QList<int>{ 1, 5 };
        // Record 4, dated 2024-02-01, is found although it has no waste: a date of the register
        // needs no join.
        QTest::newRow("origin between")
                << Criteria{ { "dateFromA", QDate(2024, 1, 1) }, { "dateToA", QDate(2024, 3, 31) } }
                << QList<int>{ 1, 2, 4 };
        // The dates go into the condition as given, and nothing lies between 2024-03-31 and
        // 2024-01-01.
        QTest::newRow("origin reversed")
                << Criteria{ { "dateFromA", QDate(2024, 3, 31) }, { "dateToA", QDate(2024, 1, 1) } }
                << QList<int>();
        QTest::newRow("management operation") << Criteria{ { "operationTypeB", 1 } } << QList<int>{ 1 };
        // One matching management is enough: record 1 comes in by its second one, of 2024-02-15,
        // and record 2 by that of 2024-04-01.
        QTest::newRow("management from") << Criteria{ { "dateFromB", QDate(2024, 2, 10) } } << QList<int>{ 1, 2 };
        // Here it is the first management of record 1, of 2024-02-01, that matches.
        QTest::newRow("management to") << Criteria{ { "dateToB", QDate(2024, 2, 10) } } << QList<int>{ 1 };
        // The text "12" is bound, and the column's numeric affinity makes it equal to the stored
        // number 12.
        QTest::newRow("card number") << Criteria{ { "numberA", "12" } } << QList<int>{ 1 };
        // The whole text is one bound value, so its OR is never read as SQL. Pasted into the
        // statement it would return every record.
        QTest::newRow("card number not a number") << Criteria{ { "numberA", "1 OR 1=1" } } << QList<int>();
        QTest::newRow("card series") << Criteria{ { "numberB", "CD" } } << QList<int>{ 2 };
        QTest::newRow("card series with apostrophe") << Criteria{ { "numberB", "x' OR '1'='1" } } << QList<int>();
        QTest::newRow("region") << Criteria{ { "region", 2 } } << QList<int>{ 2 };
        QTest::newRow("carrier") << Criteria{ { "ownerA", 2 } } << QList<int>{ 2 };
        QTest::newRow("sender") << Criteria{ { "ownerB", 2 } } << QList<int>{ 1 };
        QTest::newRow("management number") << Criteria{ { "otherNumberA", "5" } } << QList<int>{ 1 };
        // The apostrophe keeps the text from becoming the number 5, so it does not match the
        // managements of record 1.
        QTest::newRow("management number not a number") << Criteria{ { "otherNumberA", "5'" } } << QList<int>();
        QTest::newRow("management series") << Criteria{ { "otherNumberB", "X" } } << QList<int>{ 1 };
        QTest::newRow("management region") << Criteria{ { "region2", 2 } } << QList<int>{ 2 };
        QTest::newRow("management carrier") << Criteria{ { "ownerA2", 1 } } << QList<int>{ 1 };
        QTest::newRow("receiver") << Criteria{ { "ownerB2", 2 } } << QList<int>{ 1 };
        QTest::newRow("landfill") << Criteria{ { "dumpingGround", 1 } } << QList<int>{ 1 };
        QTest::newRow("method") << Criteria{ { "neutralizationMethod", 3 } } << QList<int>{ 1 };
        QTest::newRow("recovery place") << Criteria{ { "recoveryPlace", 1 } } << QList<int>{ 1 };
        // One condition is on the record and the other on its management, so this row also checks
        // that the two tables are joined by the record's id.
        QTest::newRow("record and management criteria together")
                << Criteria{ { "ownerA", 2 }, { "region2", 2 } } << QList<int>{ 2 };
    }

    void criteria()
    {
        QFETCH(Criteria, criteria);
        QFETCH(QList<int>, ids);
        AdvancedFilter dialog;
        apply(dialog, criteria);
        MessageAnswers answers;
        dialog.accept();
        // No message may appear on the successful path; a failed statement would have raised the
        // warning of accept().
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(filteredIds(), ids);
    }

    void managementRowsEach()
    {
        // Record 1 has two matching managements: two rows, one record.
        AdvancedFilter dialog;
        apply(dialog, Criteria{ { "operationTypeB", 1 } });
        dialog.accept();
        // Reads the raw rows, since filteredIds() would reduce the two to one.
        QCOMPARE(ModuleDatabase::column("SELECT id FROM t__advanced_filter"), (QVariantList{ 1, 1 }));
    }

    void refilledOnEveryOk()
    {
        AdvancedFilter dialog;
        apply(dialog, Criteria{ { "region", 2 } });
        dialog.accept();
        apply(dialog, Criteria{ { "region", 1 } });
        dialog.accept();
        // Region 2 had put in record 2. Had the second OK not emptied the table first, the ids
        // would be 1 and 2.
        QCOMPARE(filteredIds(), QList<int>{ 1 });

        // Cancel runs nothing.
        apply(dialog, Criteria{ { "region", 2 } });
        // Only accept() writes to the table, so it still holds record 1 although the form now says
        // region 2.
        dialog.reject();
        QCOMPARE(filteredIds(), QList<int>{ 1 });

        // The call goes by name through the meta-object, which works because clear() is
        // Q_INVOKABLE. A renamed method would still compile here and fail only at run time.
        QMetaObject::invokeMethod(&dialog, "clear");
        QVERIFY(filteredIds().isEmpty());
    }

    void failureIsReported()
    {
        AdvancedFilter dialog;
        // The dialog has to be visible beforehand, or the later check that it stayed open would
        // prove nothing.
        dialog.show();
        // With its source table gone the INSERT cannot be prepared, while creating and emptying
        // the temporary table still succeed. The failure therefore comes from the last statement
        // of buildFilter().
        QVERIFY(ModuleDatabase::run({ "ALTER TABLE industrial_wastes RENAME TO gone" }));
        MessageAnswers answers;
        dialog.accept();
        // The user is told, and the dialog does not end with Accepted, so the
        // register does not switch its filter on.
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.result() != QDialog::Accepted);
    }
};

VESTRANO_TEST_MAIN(tst_AdvancedFilter)
#include "tst_advancedfilter.moc"
