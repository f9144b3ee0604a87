/*
 * Tests the catalogue switcher and its editors through their widgets and checks the outcome in the
 * database. The first group drives the combo box and follows which editor is shown, what is asked
 * about unsaved changes and when the old editor dies. The second checks titles, columns and order
 * of the six sludge editors, then what the sludge type and decision forms store or refuse. The
 * tests share the Session flag and one database member, both set afresh around each test function
 * and data row.
 */
#include "DateEdit.h"
#include "catalogues/Catalogues.h"
#include "testing/SludgeTest.h"

#include "EditorList.h"
#include "Filter.h"
#include "MessageAnswers.h"
#include "Session.h"
#include "SwitcherPage.h"

#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QSqlQuery>

using namespace SludgeTest;
using SwitcherPage::combo;
using SwitcherPage::Question;
using SwitcherPage::shownEditor;

namespace {

// Captions in combo box order; the class at the same position in the next list is the editor an
// entry must show.
const QStringList SwitcherEntries{ "Posiadacze odpadów", "Typy osadów", "Miejsca stosowania osadów",
                                   "Typy gleby", "Decyzje", "Rodzaj obróbki",
                                   "Oczyszczalnie ścieków" };
const QStringList SwitcherEditors{ "Owners", "SewageTypes", "SewagePlaces", "Soils",
                                   "SewageDecisions", "Treatments", "SewageTreatmentPlants" };

// Nine values and seven metals. The order matters to suffixes(), which compares the units position
// by position.
const QStringList TypeValues{ "valueA", "valueB", "valueC", "valueD", "valueE", "valueF", "valueG",
                              "valueH", "valueI", "metalA", "metalB", "metalC", "metalD", "metalE",
                              "metalF", "metalG" };
// Position i here matches digit i of the patterns in boxesAreIndependent().
const QStringList TypeBoxes{ "formA", "formB", "formC", "isolationA", "isolationB" };

// A missing editor gives an empty name, so a comparison fails with a message instead of reading
// through a null pointer.
QString className(QWidget *widget)
{
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : QString();
}

// The columns of a sludge type as one text, in the given order.
QString typeRow(const QStringList &columns, int id = 1)
{
    QSqlQuery query;
    // For the columns valueI and metalA and id 1 this runs SELECT valueI,metalA FROM sewage_types
    // WHERE id=1. A failed query and a missing row both end as "no row", which no expected text
    // matches.
    if (!query.exec(QStringLiteral("SELECT %1 FROM sewage_types WHERE id=%2").arg(columns.join(','))
                            .arg(id))
        || !query.next())
        return QStringLiteral("no row");
    // NULL is written out because toString() would turn it into an empty text; a row of 12.25 and
    // NULL reads "12.25|NULL".
    QStringList values;
    for (int i = 0; i < columns.size(); ++i)
        values.append(query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
    return values.join(QLatin1Char('|'));
}

} // namespace

class tst_SludgeCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The flag sits in a singleton and outlives a test; left set, it would make the next
        // Catalogues ask a question while it is being built.
        Session::instance().setUnsavedChanges(false);
        QVERIFY(ModuleDatabase::renew(m_database));
    }

    void cleanup()
    {
        // Qt Test runs this after a failed test as well, so a flag left set, as
        // sameEntryDoesNothing() leaves it, does not reach the next one.
        Session::instance().setUnsavedChanges(false);
        m_database.reset();
    }

    // --- The switcher ---

    void opensOnTheOwners()
    {
        // Installed before the page is built, so that a question asked during construction would
        // be recorded.
        MessageAnswers answers(QMessageBox::No);
        Catalogues page;
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(page.objectName(), QStringLiteral("Catalogues"));
        QStringList entries;
        for (int i = 0; i < combo(page)->count(); ++i)
            entries.append(combo(page)->itemText(i));
        QCOMPARE(entries, SwitcherEntries);
        QCOMPARE(combo(page)->currentIndex(), 0);
        QCOMPARE(className(shownEditor(page)), QStringLiteral("Owners"));
    }

    void sameEntryDoesNothing()
    {
        Catalogues page;
        QPointer<QWidget> owners = shownEditor(page);
        // Set only after the page exists, since construction with the flag set asks too.
        Session::instance().setUnsavedChanges(true);
        // Yes would let a switch go through and drop the flag, so a wrongly asked question would
        // show in the checks below.
        MessageAnswers answers(QMessageBox::Yes);
        combo(page)->setCurrentIndex(0);
        // Setting a combo box to the index it already has emits no change signal, so the slot is
        // also called directly with the current index.
        QMetaObject::invokeMethod(&page, "changeTab", Q_ARG(int, 0));
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(shownEditor(page), owners.data());
        QVERIFY(Session::instance().unsavedChanges());
    }

    void unsavedChanges_data()
    {
        // Each row gives the answer to the question, then the combo index and the editor class
        // expected after it.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<QString>("shownClass");
        QTest::newRow("no keeps the owners") << int(QMessageBox::No) << 0 << "Owners";
        // Index 4 is "Decyzje", the entry the test asks for; after No the combo box must be back
        // at 0.
        QTest::newRow("yes shows the decisions") << int(QMessageBox::Yes) << 4 << "SewageDecisions";
    }

    void unsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(int, shownIndex);
        QFETCH(QString, shownClass);
        Catalogues page;
        // A QPointer turns null when its widget is deleted, which tells the kept editor from a new
        // one of the same class.
        QPointer<QWidget> owners = shownEditor(page);
        Session::instance().setUnsavedChanges(true);

        MessageAnswers answers(static_cast<QMessageBox::StandardButton>(answer));
        combo(page)->setCurrentIndex(4);
        // Comparing the whole list also proves that the question came once, even though No sets
        // the combo box back to its old index.
        QCOMPARE(answers.texts(), QStringList{ QString::fromUtf8(Question) });
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QCOMPARE(combo(page)->currentIndex(), shownIndex);
        QCOMPARE(className(shownEditor(page)), shownClass);
        const bool kept = answer == QMessageBox::No;
        // No keeps the very editor with its edits and the flag; Yes drops both.
        QTRY_COMPARE(!owners.isNull(), kept);
        QCOMPARE(Session::instance().unsavedChanges(), kept);
    }

    void freshEditorPerSwitch()
    {
        Catalogues page;
        // Starts at 1 because 0 is already shown. The closing 0 and 1 return to catalogues seen
        // before, which must be made anew and not brought back.
        for (int index : { 1, 2, 3, 4, 5, 6, 0, 1 }) {
            QPointer<QWidget> before = shownEditor(page);
            combo(page)->setCurrentIndex(index);
            // Gone from the window at once, deleted once the event loop is back.
            QVERIFY(!before || before->isHidden());
            QTRY_VERIFY(!before);
            QCOMPARE(className(shownEditor(page)), SwitcherEditors.at(index));
        }
    }

    void unsavedChangesAtCreation()
    {
        // The switcher asks for its first catalogue as for any other.
        Session::instance().setUnsavedChanges(true);
        // The queued No answers the first question, asked by the constructor; later questions get
        // the Yes given here.
        MessageAnswers answers(QMessageBox::Yes);
        answers.enqueue(QMessageBox::No);
        Catalogues page;
        QCOMPARE(answers.texts(), QStringList{ QString::fromUtf8(Question) });
        // A refused first catalogue leaves no entry chosen and no editor, so the page must cope
        // with having neither.
        QCOMPARE(combo(page)->currentIndex(), -1);
        QVERIFY(!shownEditor(page));

        // The flag is still set after the No, so this switch asks a second time and goes ahead on
        // the Yes.
        combo(page)->setCurrentIndex(2);
        QCOMPARE(answers.texts().size(), 2);
        QCOMPARE(className(shownEditor(page)), QStringLiteral("SewagePlaces"));
    }

    // --- The six editors ---

    void editors_data()
    {
        // The class name selects the editor to make, the table is filled and read directly, and
        // title and headers are what the window must show.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("types") << "SewageTypes" << "sewage_types" << "Typy osadów"
                               << QStringList{ "Nazwa osadu" };
        // The window title is not always the switcher's caption: here the switcher says "Miejsca
        // stosowania osadów".
        QTest::newRow("places") << "SewagePlaces" << "sewage_places" << "Miejsca zastosowania odpadów"
                                << QStringList{ "Województwo", "Powiat", "Gmina", "Numer działki",
                                                "Numer obrębu" };
        QTest::newRow("soils") << "Soils" << "soils" << "Typy gleby" << QStringList{ "Nazwa" };
        QTest::newRow("decisions") << "SewageDecisions" << "sewage_decisions"
                                   << "Decyzje - osady ściekowe"
                                   << QStringList{ "Decyzja", "Znak", "Organ wydający",
                                                   "Data wydania", "Termin ważności" };
        QTest::newRow("treatments") << "Treatments" << "treatments" << "Rodzaje obróbki"
                                    << QStringList{ "Rodzaj obróbki" };
        QTest::newRow("plants") << "SewageTreatmentPlants" << "sewage_treatment_plants"
                                << "Oczyszczalnie ścieków"
                                << QStringList{ "Nazwa", "Miejscowość", "Kod pocztowy", "Ulica",
                                                "Nr domu", "Lokal", "Województwo", "Gmina",
                                                "Telefon", "Fax" };
    }

    void editors()
    {
        QFETCH(QString, className);
        QFETCH(QString, table);
        QFETCH(QString, title);
        QFETCH(QStringList, headers);
        // The ids go in as 7, 9, 8, so neither insertion order nor ascending order could pass for
        // newest first.
        QVERIFY(TestDatabase::run({ QStringLiteral("INSERT INTO %1(id) VALUES(7), (9), (8)").arg(table) }));

        QScopedPointer<TableEditor> editor(newCatalogue(className));
        QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), className);
        settle();
        QCOMPARE(editor->windowTitle(), title);
        QCOMPARE(EditorList::shownCaptions(*editor), headers);
        // The filter has to offer the same captions in the same order as the list; the second part
        // of each pair is the caption.
        QStringList searched;
        for (const auto &column : editor->filter()->columns())
            searched.append(column.second);
        QCOMPARE(searched, headers);
        // Newest first.
        QCOMPARE(EditorList::modelColumn(*editor, 0),
                 ModuleDatabase::column(QStringLiteral("SELECT id FROM %1 ORDER BY id DESC").arg(table)));
        QCOMPARE(EditorList::modelColumn(*editor, 0).first().toInt(), 9);
    }

    void treatmentsOfANewDatabase()
    {
        Treatments editor;
        settle();
        // A new database brings two treatments along; B comes first because the list runs from the
        // newest row down.
        QCOMPARE(EditorList::columnTexts(editor, QStringLiteral("Rodzaj obróbki")),
                 (QStringList{ "B", "A" }));
    }

    // --- What the sludge type form stores ---

    // Only the name given, every value and every box nobody ticked stays
    // NULL.
    void emptyTypeStoresNullWhereNothingWasGiven()
    {
        SewageTypes editor;
        editor.show();
        settle();
        editor.newButton()->click();
        settle();
        // The new record has its id before Save is clicked; that id finds the stored row below.
        QVERIFY(editor.currentId() > 0);
        // Only the name given: Save is offered after an edit.
        editor.findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Nowy"));
        editor.saveButton()->click();
        settle();
        // Sixteen times NULL joined by bars, so a single 0 or empty text among the values fails
        // the comparison.
        const QStringList nulls(TypeValues.size(), QStringLiteral("NULL"));
        QCOMPARE(typeRow(TypeValues, editor.currentId()), nulls.join(QLatin1Char('|')));
        QCOMPARE(typeRow(TypeBoxes, editor.currentId()),
                 QStringList(TypeBoxes.size(), QStringLiteral("NULL")).join(QLatin1Char('|')));
    }

    void typedValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // A typed 0 is a measurement and must not end up as NULL, which stands for nothing given.
        QTest::newRow("zero stays zero") << "0" << "0";
        QTest::newRow("cleared is null") << "" << "NULL";
        // Typed with the decimal comma, read back from the database with a point.
        QTest::newRow("negative as typed") << "-3,5" << "-3.5";
        QTest::newRow("decimal comma") << "12,25" << "12.25";
    }

    // The pH and a metal's content as typed; the content of dry mass, of
    // per cent, takes 0 to 100 and is refused otherwise, naming the field.
    void typedValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The fixture's sludge type 1 holds 20.5 in valueA, the figure expected to survive a
        // refused save.
        QVERIFY(ModuleDatabase::run(catalogueFixture()));
        MessageAnswers answers;
        SewageTypes editor;
        editor.show();
        QVERIFY(selectId(&editor, 1));
        for (const QString &column : { QStringLiteral("valueI"), QStringLiteral("metalA") })
            type(editor.findChild<NumberEdit *>(column), typed);
        // Saved before valueA is touched, so that a refusal of valueA cannot hold back these two,
        // and the empty message list shows that they take a negative number.
        editor.saveButton()->click();
        settle();
        QCOMPARE(typeRow({ "valueI", "metalA" }), QStringList(2, stored).join('|'));
        QVERIFY(answers.asked().isEmpty());

        type(editor.findChild<NumberEdit *>(QStringLiteral("valueA")), typed);
        editor.saveButton()->click();
        settle();
        // True for "0", "12,25" and the cleared field, false for "-3,5" alone; no row tries a
        // figure above 100.
        const bool percent = typed.isEmpty() || !typed.startsWith(QLatin1Char('-'));
        QCOMPARE(answers.asked().size(), percent ? 0 : 1);
        if (!percent)
            QVERIFY2(answers.texts().first().contains(QStringLiteral("„Zawartość suchej masy”")),
                     qPrintable(answers.texts().first()));
        // For "-3,5" the save is refused with one message and the row keeps 20.5; "12,25" is
        // stored as 12.25.
        QCOMPARE(typeRow({ "valueA" }), percent ? stored : QStringLiteral("20.5"));
    }

    void boxesAreIndependent_data()
    {
        // One digit per box in the order of TypeBoxes, 1 for ticked: "01010" ticks formB and
        // isolationA.
        QTest::addColumn<QString>("ticked");
        QTest::newRow("none") << "00000";
        QTest::newRow("all") << "11111";
        QTest::newRow("three forms") << "11100";
        QTest::newRow("both findings") << "00011";
        QTest::newRow("earthy alone") << "10000";
        QTest::newRow("mixed") << "01010";
    }

    void boxesAreIndependent()
    {
        QFETCH(QString, ticked);
        QVERIFY(ModuleDatabase::run(catalogueFixture()));
        SewageTypes editor;
        editor.show();
        QVERIFY(selectId(&editor, 1));
        // Every box is set, ticked or not, so the result does not depend on what the fixture
        // stored.
        for (int i = 0; i < TypeBoxes.size(); ++i)
            editor.findChild<QCheckBox *>(TypeBoxes.at(i))->setChecked(ticked.at(i) == QLatin1Char('1'));
        editor.saveButton()->click();
        settle();
        QStringList expected;
        // Turns "01010" into 0|1|0|1|0, the shape typeRow() returns. An unticked box is expected
        // as 0 here, whereas in a new record an untouched one stays NULL.
        for (QChar tick : ticked)
            expected.append(QString(tick));
        QCOMPARE(typeRow(TypeBoxes), expected.join(QLatin1Char('|')));
    }

    void nullBoxesShowUnticked()
    {
        // The insert names no box column, as for a type whose findings were never entered.
        QVERIFY(TestDatabase::run({ "INSERT INTO sewage_types(id, name) VALUES(1, 'Bez badań')" }));
        SewageTypes editor;
        editor.show();
        QVERIFY(selectId(&editor, 1));
        for (const QString &box : TypeBoxes)
            QVERIFY(!editor.findChild<QCheckBox *>(box)->isChecked());
    }

    void suffixes()
    {
        SewageTypes editor;
        // Needs neither a shown window nor a record, as the units are set while the form is built.
        QStringList units;
        for (const QString &column : TypeValues)
            units.append(editor.findChild<NumberEdit *>(column)->suffix());
        // The edit shows its unit after one blank; the pH has none.
        QCOMPARE(units, (QStringList{ "% ", "% s.m. ", "% s.m. ", "% s.m. ", "% s.m. ", "% s.m. ",
                                      "% s.m. ", "l. / kg s.m. osadu ", "", "mg/kg s.m. ",
                                      "mg/kg s.m. ", "mg/kg s.m. ", "mg/kg s.m. ", "mg/kg s.m. ",
                                      "mg/kg s.m. ", "mg/kg s.m. " }));
    }

    void decisionKeepsTheOwnerFlag()
    {
        SewageDecisions editor;
        editor.show();
        settle();
        editor.newButton()->click();
        settle();
        // Kept for the query and for the second editor, which must find the same decision.
        const int id = editor.currentId();
        QVERIFY(id > 0);
        // The form requires name and dateFrom, so both are filled in before saving.
        editor.findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Zezwolenie"));
        editor.findChild<DateEdit *>(QStringLiteral("dateFrom"))->setDate(QDate(2020, 1, 2));
        editor.findChild<QLineEdit *>(QStringLiteral("about"))->setText(QStringLiteral("OŚ.7"));
        editor.findChild<QCheckBox *>(QStringLiteral("owner"))->setChecked(true);
        editor.saveButton()->click();
        settle();
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT owner FROM sewage_decisions WHERE id=%1")
                                              .arg(id))
                         .toInt(),
                 1);
        QVERIFY(!EditorList::shownCaptions(editor).contains(QStringLiteral("owner")));
        // A second editor has to load the flag from the database, so a tick that lived only in the
        // first form would not pass.
        SewageDecisions again;
        again.show();
        QVERIFY(selectId(&again, id));
        QVERIFY(again.findChild<QCheckBox *>(QStringLiteral("owner"))->isChecked());
    }

    void decisionTermBeforeIssueIsRefused()
    {
        // The stored dates are in order, so the refusal can come only from the edit below.
        QVERIFY(TestDatabase::run({ "INSERT INTO sewage_decisions (id, about, dateFrom, dateTo) "
                                    "VALUES (1, 'OŚ.1', '2024-01-02', '2029-01-01')" }));
        MessageAnswers answers;
        SewageDecisions editor;
        editor.show();
        QVERIFY(selectId(&editor, 1));
        // Two days before the issue date of 2024-01-02.
        editor.findChild<DateEdit *>(QStringLiteral("dateTo"))->setDate(QDate(2023, 12, 31));
        editor.dataMapper()->change();
        editor.saveButton()->click();
        QCOMPARE(answers.asked().size(), 1);
        // The message has to name both fields by their form labels; the form says "Data wydania
        // zezwolenia" where the list's caption is just "Data wydania".
        QVERIFY2(answers.texts().first().contains(QStringLiteral("„Termin ważności”"))
                         && answers.texts().first().contains(QStringLiteral("„Data wydania zezwolenia”")),
                 qPrintable(answers.texts().first()));
        // The refused term must not reach the table, so the old one is read back.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT dateTo FROM sewage_decisions WHERE id=1"))
                         .toString(),
                 QStringLiteral("2029-01-01"));
    }

private:
    // Filled by init() and released by cleanup(), so rows written by one test are not there for
    // the next.
    QScopedPointer<ModuleDatabase> m_database;
};

// The class is declared in a source file with Q_OBJECT, so its moc output has to be included below
// or the meta-object code would be missing at link time.
VESTRANO_TEST_MAIN(tst_SludgeCatalogues)
#include "tst_sludgecatalogues.moc"
