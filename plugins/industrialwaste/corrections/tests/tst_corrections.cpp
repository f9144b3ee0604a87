/*
 * Tests the corrections editor against a database renewed before each test and seeded with one
 * correction and three storage purposes. The tests go from the list, through the form filled by
 * selecting a row, to a new record typed in, saved and read back with SQL. Each builds its own
 * editor and calls settle() after steps whose results it then checks. Session is a shared
 * singleton, so its unsaved flag is cleared before each test.
 */
#include "corrections/Corrections.h"

#include "DateEdit.h"
#include "NumberEdit.h"
#include "Session.h"
#include "TableModel.h"
#include "TableView.h"

#include "EditorActions.h"
#include "EditorList.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

namespace {

using EditorActions::settle;

} // namespace

class tst_Corrections : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A failed QVERIFY here leaves init() early, and Qt Test then skips the test function
        // itself.
        QVERIFY(ModuleDatabase::renew(m_database));
        // The purposes' own order runs against their ids.
        QVERIFY(ModuleDatabase::run({
                "DELETE FROM storage_purpose_types",
                "INSERT INTO storage_purpose_types(id, name, [order]) VALUES(1, 'Zbieranie', 3)",
                "INSERT INTO storage_purpose_types(id, name, [order]) VALUES(2, 'Odzysk', 2)",
                "INSERT INTO storage_purpose_types(id, name, [order]) VALUES(3, 'Archiwum', 1)",
                "INSERT INTO corrections(id, date, weightA, weightB, reason, waste_id, DweightA, DweightB, "
                "storagepurposeid) VALUES(1, '2024-05-01', 1.5, 0.25, 'inwentaryzacja', "
                "(SELECT id FROM wastes WHERE code='150101'), 0.5, 0.125, 2)",
        }));
        Session::instance().setUnsavedChanges(false);
    }

    void cleanup()
    {
        // The editors are locals of the test functions, so they are gone before the database is
        // dropped.
        m_database.reset();
    }

    void list()
    {
        Corrections editor;
        settle();
        // The masses are seen only in the form.
        QCOMPARE(EditorList::shownCaptions(editor),
                 (QStringList{ "Odpad", "Przyczyna korekty", "Data", "Cel magazynowania" }));
        QCOMPARE(editor.rowCount(), 1);
        const QString helper = ModuleDatabase::column("SELECT helper FROM wastes WHERE code='150101'")
                                       .first().toString();
        // The model must show the text from wastes in place of the stored waste_id. modelColumn
        // turns a position in fields() into a column of the model, so reordering fields() breaks
        // the 0 and 3 used here.
        QCOMPARE(editor.model()->data(editor.model()->index(0, editor.fieldList().at(0).modelColumn)).toString(),
                 helper);
        QCOMPARE(editor.model()->data(editor.model()->index(0, editor.fieldList().at(3).modelColumn)).toString(),
                 QStringLiteral("Odzysk"));

        // The purposes in id order, each with its id.
        auto *purposes = editor.findChild<QComboBox *>(QStringLiteral("storagepurposeid"));
        // By id the purposes run Zbieranie, Odzysk, Archiwum; by [order] they would run Archiwum,
        // Odzysk, Zbieranie. The first and last items therefore tell the two orders apart, while
        // the middle one would not.
        QCOMPARE(purposes->count(), 3);
        QCOMPARE(purposes->itemText(0), QStringLiteral("Zbieranie"));
        QCOMPARE(purposes->itemText(2), QStringLiteral("Archiwum"));
        QCOMPARE(purposes->itemData(2).toInt(), 3);
    }

    void form()
    {
        Corrections editor;
        settle();
        QCOMPARE(editor.findChild<QWidget *>("waste_id")->metaObject()->className(), "WasteField");
        QCOMPARE(editor.findChild<NumberEdit *>("weightB")->placeholderText(), QStringLiteral("minus Mg"));
        QCOMPARE(editor.findChild<NumberEdit *>("DweightA")->placeholderText(), QStringLiteral("plus Mg s.m."));

        // The masses of the row reach the form although the list lacks them.
        editor.table()->selectRow(0);
        settle();
        QCOMPARE(editor.findChild<NumberEdit *>("weightA")->value(), 1.5);
        QCOMPARE(editor.findChild<NumberEdit *>("DweightB")->value(), 0.125);
        // The form holds the id of the waste, where the list shows its helper text.
        QCOMPARE(editor.findChild<QWidget *>("waste_id")->property("value").toInt(),
                 ModuleDatabase::column("SELECT id FROM wastes WHERE code='150101'").first().toInt());
        QCOMPARE(editor.findChild<QComboBox *>("storagepurposeid")->currentText(), QStringLiteral("Odzysk"));
    }

    void saveRoundTrip()
    {
        Corrections editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        settle();
        editor.newButton()->click();
        settle();
        // A new correction starts empty.
        auto *reason = editor.findChild<QLineEdit *>("reason");
        QVERIFY(reason->text().isEmpty());
        QVERIFY(editor.findChild<DateEdit *>("date")->date().isNull());
        // Index -1 means that no purpose is chosen, so the first one is not preset.
        QCOMPARE(editor.findChild<QComboBox *>("storagepurposeid")->currentIndex(), -1);

        reason->setFocus();
        QTest::keyClicks(reason, QStringLiteral("ubytek"));
        editor.findChild<DateEdit *>("date")->setDate(QDate(2024, 6, 30));
        auto *weightB = editor.findChild<NumberEdit *>("weightB");
        weightB->setFocus();
        // The mass is typed with a decimal comma and must be stored as the number 2.5.
        QTest::keyClicks(weightB, QStringLiteral("2,5"));
        auto *dryA = editor.findChild<NumberEdit *>("DweightA");
        dryA->setFocus();
        QTest::keyClicks(dryA, QStringLiteral("0,75"));
        // Index 2 is Archiwum, whose id 3 is what the saved row must hold.
        editor.findChild<QComboBox *>("storagepurposeid")->setCurrentIndex(2);
        editor.findChild<QWidget *>("waste_id")->setProperty("value", 5);
        editor.saveButton()->click();
        settle();

        // In SQL, joining NULL with || gives NULL, so a single value left unsaved spoils the whole
        // string. Leaving out the seeded row 1 and comparing with a list of one also proves that
        // the save added exactly one record. weightA and DweightB were not filled in and stay out
        // of the query.
        QCOMPARE(ModuleDatabase::column("SELECT reason || '|' || date || '|' || weightB || '|' || DweightA "
                                        "|| '|' || storagepurposeid || '|' || waste_id FROM corrections "
                                        "WHERE id<>1"),
                 QVariantList{ QStringLiteral("ubytek|2024-06-30|2.5|0.75|3|5") });
        // Typing and choosing values must leave no unsaved mark once the record is stored.
        QVERIFY(!Session::instance().unsavedChanges());
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Corrections)
#include "tst_corrections.moc"
