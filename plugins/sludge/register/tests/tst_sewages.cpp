/*
 * Tests the register page against a database that holds the catalogue fixture. Tests that need
 * records insert them by SQL before they build the editor, then select a record, work on the
 * form's widgets found by object name and read the table back. The cross-field rules run from a
 * data table, one row for each case.
 */
#include "catalogues/SewageTypeField.h"
#include "register/Sewages.h"
#include "testing/SludgeTest.h"

#include "EditorList.h"
#include "Filter.h"

#include "FormWalk.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

#include <QComboBox>
#include <QLayout>
#include <QScrollArea>

using namespace SludgeTest;

class tst_Sewages : public ModuleTestCase
{
    Q_OBJECT

protected:
    QStringList fixture() const override
    {
        // Gives the catalogues their rows but the register none, which emptyRegister() counts on.
        return catalogueFixture();
    }

private slots:
    void emptyRegister()
    {
        Sewages editor;
        settle();
        QCOMPARE(editor.rowCount(), 0);
        QCOMPARE(EditorList::shownCaptions(editor),
                 (QStringList{ "Osad", "Gleba", "Data operacji", "Obróbka", "Rodzaj operacji" }));
        // The search box searches the eleven columns; the hidden ones are not
        // offered by the schema's names.
        QStringList searched;
        // The second part of each pair is the caption; the six hidden relations have an empty one,
        // which keeps their place in the list.
        for (const auto &column : editor.filter()->columns())
            searched.append(column.second);
        QCOMPARE(searched, (QStringList{ "Osad", "Gleba", "Data operacji", "", "", "", "", "", "", "Obróbka",
                                         "Rodzaj operacji" }));
    }

    void listedRows()
    {
        // Record 1 has relations that exist, record 2 has null ones and record 3 points to id 77,
        // which no catalogue holds. The dates rise with the ids, so newest first turns the
        // insertion order round.
        QVERIFY(TestDatabase::run({
                "INSERT INTO sewages(id, date, sewageType_id, soil_id, treatment_id, target) "
                "VALUES(1, '2024-03-01', 1, 1, 3, '2'), (2, '2024-04-01', NULL, NULL, NULL, '0'), "
                "(3, '2024-05-01', 77, 77, 77, NULL)",
        }));
        Sewages editor;
        settle();
        // Newest first; a missing or empty relation leaves its cell empty.
        QCOMPARE(editor.rowCount(), 3);
        QCOMPARE(EditorList::shownRow(editor, 0), (QStringList{ "", "", "2024-05-01", "", "" }));
        QCOMPARE(EditorList::shownRow(editor, 1), (QStringList{ "", "", "2024-04-01", "", "" }));
        QCOMPARE(EditorList::shownRow(editor, 2),
                 (QStringList{ "Osad A", "Gliniasta", "2024-03-01", "C",
                               "2. Do rekultywacji terenów, w tym gruntów na cele rolne" }));
    }

    void form()
    {
        QVERIFY(TestDatabase::run({ "INSERT INTO sewages(id, target, date) VALUES(1, '0', '2026-01-15')" }));
        Sewages editor;
        editor.show();
        QVERIFY(selectId(&editor, 1));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Form"));
        // NumberEdit gives the unit back with a space after it: "Mg" was set, "Mg " is read.
        for (const char *mass : { "weightA", "weightB", "weightC", "weightD" })
            QCOMPARE(editor.findChild<NumberEdit *>(mass)->suffix(), QStringLiteral("Mg "));
        QCOMPARE(editor.findChild<NumberEdit *>("surface")->suffix(), QStringLiteral("ha "));
        QCOMPARE(editor.findChild<QScrollArea *>("scrollArea")->backgroundRole(), QPalette::Base);
        QCOMPARE(editor.findChild<QWidget *>("tab")->layout()->contentsMargins(), QMargins());

        // The purposes in id order, the empty one first and shown for 0.
        auto *target = editor.findChild<QComboBox *>("target");
        QCOMPARE(target->count(), 6);
        QStringList ids;
        for (int i = 0; i < target->count(); ++i)
            ids.append(target->itemData(i).toString());
        // The ids are compared as text, the form in which the records here store their purpose.
        QCOMPARE(ids, (QStringList{ "0", "1", "2", "3", "4", "5" }));
        QVERIFY(target->itemText(0).isEmpty());
        QCOMPARE(target->itemText(1), QStringLiteral("1. W rolnictwie"));
        QCOMPARE(target->currentIndex(), 0);
    }

    void missingTypeSavesBackUnchanged()
    {
        // The date is filled in because the form requires one and this test saves.
        QVERIFY(TestDatabase::run({ "INSERT INTO sewages(id, sewageType_id, cardNumber, date) "
                                    "VALUES(1, 99, 'K1', '2026-01-15')" }));
        Sewages editor;
        editor.show();
        QVERIFY(selectId(&editor, 1));
        auto *type = editor.findChild<SewageTypeField *>("sewageType_id");
        // The field keeps the id 99 although it has no name to show for it; otherwise saving
        // another field would wipe the relation.
        QCOMPARE(type->value(), 99);
        QVERIFY(type->text().isEmpty());
        editor.findChild<QLineEdit *>("cardNumber")->setText(QStringLiteral("K2"));
        editor.saveButton()->click();
        settle();
        // The first three parts of the row's text are id, date and sewageType_id, so 99 must still
        // stand in the third.
        QCOMPARE(ModuleDatabase::tableText(QStringLiteral("sewages")).section('|', 0, 2),
                 QStringLiteral("1|2026-01-15|99"));
        QCOMPARE(TestDatabase::scalar("SELECT cardNumber FROM sewages WHERE id=1").toString(),
                 QStringLiteral("K2"));
    }

    void pickedBeforeTheSave()
    {
        QVERIFY(TestDatabase::run({ "INSERT INTO sewages(id, date) VALUES(1, '2026-01-15')" }));
        Sewages editor;
        editor.show();
        QVERIFY(selectId(&editor, 1));
        auto *type = editor.findChild<SewageTypeField *>("sewageType_id");
        QVERIFY(pick(type, 1));
        // Shown at once, stored with the save.
        QCOMPARE(type->text(), QStringLiteral("Osad A"));
        QVERIFY(TestDatabase::scalar("SELECT sewageType_id FROM sewages WHERE id=1").isNull());
        editor.saveButton()->click();
        settle();
        QCOMPARE(TestDatabase::scalar("SELECT sewageType_id FROM sewages WHERE id=1").toInt(), 1);
        // The list has to follow the save too: its first cell now reads the name of the picked
        // type.
        QCOMPARE(EditorList::shownRow(editor, 0).first(), QStringLiteral("Osad A"));
    }

    // A dry mass is part of its mass.
    void crossFieldRules_data()
    {
        // A case is typed as name=value pairs parted by semicolons, with a decimal comma. The
        // second column lists the captions of the fields expected to be refused; an empty list
        // means that the input is accepted.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("dry sludge made above the mass")
                << "weightA=1;weightB=2"
                << QStringList{ "Sucha masa wytworzonych osadów", "Masa wytworzonych osadów" };
        QTest::newRow("dry sludge used above the mass")
                << "weightC=1;weightD=1,5"
                << QStringList{ "Sucha masa zastosowanych osadów", "Masa zastosowanych osadów" };
        // Also covers equality: weightC and weightD are both 1.
        QTest::newRow("dry masses within the masses") << "weightA=2;weightB=1;weightC=1;weightD=1"
                                                      << QStringList();
    }

    void crossFieldRules()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        Sewages editor;
        settle();
        // The result is empty when the refused fields are the expected ones; otherwise it is the
        // text shown with the failure.
        const QString mismatch = FormWalk::ruleMismatch(&editor, typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
};

VESTRANO_TEST_MAIN(tst_Sewages)
#include "tst_sewages.moc"
