/*
 * Tests the catalogue editors against a real database: what their lists show, what their forms
 * save or refuse, and how detail lists follow their master. Before each test, and each data row of
 * a test, init renews the database and adds a few records with fixed ids, and cleanup drops it
 * again, so no case sees the changes of another. The tests drive the editors through their tables,
 * buttons and keys, then mostly read the tables with separate statements, so that a form showing a
 * value is not mistaken for a value stored. MessageAnswers stands in for the user wherever an
 * editor may ask something.
 */
#include "DataMapper.h"
#include "DateEdit.h"
#include "EditorList.h"
#include "Filter.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "TableModel.h"
#include "TableView.h"

#include "EditorActions.h"
#include "FormWalk.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include "testing/CatalogueEditors.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using EditorActions::settle;

// A column of every list row, in list order.
QStringList columnTexts(const TableEditor &editor, int visual)
{
    // The caller counts columns as they stand on the screen, while the model wants its own
    // numbering; the header translates between the two.
    const int logical = editor.table()->horizontalHeader()->logicalIndex(visual);
    QStringList texts;
    for (int row = 0; row < editor.model()->rowCount(); ++row)
        texts.append(editor.model()->index(row, logical).data().toString());
    return texts;
}

} // namespace

class tst_CatalogueEditors : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. The ids are written out
    // because the tests rely on them: in a list with the newest rows first, record 2 is row 0 and
    // record 1 is row 1.
    void init()
    {
        // The renewal comes first, because the statements below write into the new database.
        QVERIFY(ModuleDatabase::renew(m_database));
        // The statements run in their order. Installation type 100 exists just long enough for
        // installation 2 to refer to it; its deletion leaves that reference without a target.
        // Landfill 1 and installation 1 get one row in each of their detail tables, while landfill
        // 2 and installation 2 get none, which is what childrenFollowTheMaster counts on.
        QVERIFY(TestDatabase::run({
                "INSERT INTO permissions (id, aboutDecision, publisherName, dateFrom, dateTo) VALUES "
                "(1, 'Z/1', 'Starosta', '2019-01-02', '2029-01-01'), "
                "(2, 'Z/2', 'Marszałek', '2020-03-04', '2030-03-03')",
                "INSERT INTO places (id, address, commune, district) VALUES "
                "(1, 'Polna 1', 'Wola', 'Warszawski'), (2, 'Leśna 2', 'Gać', 'Łódzki')",
                "INSERT INTO regions (id, name) VALUES (1, 'Mazowsze'), (2, 'Pomorze')",
                "INSERT INTO dumping_grounds (id, name, city, dumpingGroundType_id) VALUES "
                "(1, 'Północ', 'Wola', 1), (2, 'Południe', 'Gać', 4)",
                "INSERT INTO dumping_ground_decisions (id, dumpingGround_id, "
                "dumpingGroundDecisionType_id, publisherA, aboutA, dateA) VALUES "
                "(1, 1, 14, 'Wojewoda', 'D/1', '2018-05-06')",
                "INSERT INTO dumping_ground_wastes (id, dumpingGround_id, waste_id, weight, "
                "aboutTarget) VALUES (1, 1, 2, 1.5, 'rekultywacja')",
                "INSERT INTO dumping_ground_other_wastes (id, dumpingGround_id, waste_id) "
                "VALUES (1, 1, 2)",
                "INSERT INTO installation_types (id, name) VALUES (100, 'Usunięty rodzaj')",
                "INSERT INTO neutralization_installations (id, name, installationType_id, "
                "wasteProcessingType_id) VALUES (1, 'Spalarnia', 1, 4), (2, 'Kompostownia', 100, "
                "NULL)",
                "DELETE FROM installation_types WHERE id=100",
                "INSERT INTO neutralization_installation_decisions (id, "
                "neutralizationInstallation_id, installationDecisionType_id, description, "
                "dateFrom) VALUES (1, 1, 9, 'Z/9', '2017-07-08')",
        }));
    }

    // Runs after the test function has returned, so the editors that are its local variables are
    // gone before the database is.
    void cleanup() { m_database.reset(); }

    // One row for each catalogue class. A parentId of 0 marks a list that stands alone, and 1
    // picks the detail rows that init gave to landfill 1 or installation 1. The firstRow holds the
    // texts of the visible cells only.
    void lists_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("parentId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("sortable");
        QTest::addColumn<QStringList>("firstRow");

        // A cell starting with "=" holds the statement that reads its text.
        const QString waste = QStringLiteral("=SELECT helper FROM wastes WHERE id=2");
        // Two permits are inserted and the newest comes first, so Z/2 is expected in the first
        // row, not Z/1.
        QTest::newRow("permits") << "Permissions" << 0 << "Form"
                                 << QStringList{ "Znak decyzji", "Organ wydający", "Data wydania",
                                                 "Termin ważności" }
                                 << true
                                 << QStringList{ "Z/2", "Marszałek", "2020-03-04", "2030-03-03" };
        QTest::newRow("places") << "Places" << 0 << "Miejsce"
                                << QStringList{ "Adres", "Gmina", "Powiat" } << true
                                << QStringList{ "Leśna 2", "Gać", "Łódzki" };
        QTest::newRow("regions") << "Regions" << 0 << "Obszar działalności"
                                 << QStringList{ "Nazwa" } << true << QStringList{ "Pomorze" };
        QTest::newRow("storage purposes")
                << "StoragePurposeTypes" << 0 << "Cele magazynowania odpadów"
                << QStringList{ "Cel magazynowania odpadów", "Uwagi" } << false
                << QStringList{ "Wstępne magazynowanie przez wytwórcę", "" };
        // Landfill 2 was inserted with type 4, and the list shows the name of that type instead of
        // its number.
        QTest::newRow("landfills") << "DumpingGrounds" << 0 << "Składowiska odpadów"
                                   << QStringList{ "Nazwa składowiska", "Miasto",
                                                   "Typ składowiska" }
                                   << true << QStringList{ "Południe", "Gać", "W-ON" };
        QTest::newRow("landfill decisions")
                << "DumpingGroundDecisions" << 1 << "Decyzja"
                << QStringList{ "Typ decyzji", "Organ wydający", "Numer decyzji", "Data wydania" }
                << true
                << QStringList{ "Pozwolenie na budowę", "Wojewoda", "D/1", "2018-05-06" };
        // The weight 1.5 from init is shown with three decimals and a decimal comma, as 1,500.
        QTest::newRow("landfill wastes")
                << "DumpingGroundWastes" << 1 << "Składowisko - składowanie odpadów"
                << QStringList{ "Odpad", "Masa", "Cel wykorzystania odpadu" } << true
                << QStringList{ waste, "1,500", "rekultywacja" };
        QTest::newRow("landfill other wastes") << "DumpingGroundOtherWastes" << 1 << "Odpad"
                                               << QStringList{ "Odpad" } << true
                                               << QStringList{ waste };
        // An installation whose kind was deleted is still listed, with an empty cell.
        QTest::newRow("installations")
                << "NeutralizationInstallations" << 0 << "Instalacje do unieszkodliwiania/odzysku"
                << QStringList{ "Nazwa instalacji", "Rodzaj instalacji", "Typ procesu" } << true
                << QStringList{ "Kompostownia", "", "" };
        QTest::newRow("installation decisions")
                << "NeutralizationInstallationDecisions" << 1 << "Decyzja"
                << QStringList{ "Typ decyzji", "Numer decyzji", "Data wydania" } << true
                << QStringList{ "Zezwolenie na prowadzenie działalności w zakresie odzysku lub "
                                "unieszkodliwiania odpadów",
                                "Z/9", "2017-07-08" };
        // The kinds come with the database, so the expected name is read from the row with the
        // highest id instead of being written here.
        QTest::newRow("installation kinds")
                << "NeutralizationInstallationsTypes" << 0
                << "Rodzaje instalacji do unieszkodliwiania/odzysku"
                << QStringList{ "Rodzaj instalacji do unieszkodliwiania/odzysku" } << true
                << QStringList{ "=SELECT name FROM installation_types ORDER BY id DESC LIMIT 1" };
        QTest::newRow("methods") << "NeutralizationMethods" << 0 << "Metody unieszkodliwiania/odzysku"
                                 << QStringList{ "Nazwa metody", "Opis", "Uwagi" } << false
                                 << QStringList{ "R1",
                                                 "=SELECT description FROM neutralization_methods "
                                                 "WHERE name='R1'",
                                                 "" };
        QTest::newRow("installations producing waste")
                << "InstallationWhichProducesWastes" << 0 << "Instalacje wytwarzające odpady"
                << QStringList{ "Nazwa instalacji" } << true << QStringList{ "Poza instalacją" };
    }

    // Checks title, captions, sorting and first row of one list. The editor is made from its class
    // name, so one body serves every catalogue in the table above.
    void lists()
    {
        QFETCH(QString, className);
        QFETCH(int, parentId);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(bool, sortable);
        QFETCH(QStringList, firstRow);

        QScopedPointer<TableEditor> editor(createCatalogueEditor(className));
        settle();
        // Only a detail list is given a parent; for the others 0 means that the call is left out.
        if (parentId)
            editor->updateParentId(parentId);
        QCOMPARE(editor->windowTitle(), title);
        QCOMPARE(EditorList::shownCaptions(*editor), captions);
        QCOMPARE(editor->table()->isSortingEnabled(), sortable);
        // Row 0 is read below, so an empty list has to fail here first.
        QVERIFY(editor->rowCount() > 0);
        // The cells are replaced in place: the leading "=" is cut off, the rest is run as a
        // statement and its first value becomes the expected text. The loop variable is a
        // reference for that reason.
        for (QString &cell : firstRow) {
            if (cell.startsWith(QLatin1Char('=')))
                cell = ModuleDatabase::column(cell.mid(1)).value(0).toString();
        }
        QCOMPARE(EditorList::shownRow(*editor, 0), firstRow);

        // Every list column is searched, none is a right-aligned number.
        for (const TableEditorField &field : editor->fieldList()) {
            // A field made without special arguments has to be searchable and not numeric, since
            // the catalogues describe most of their columns that way.
            QVERIFY(field.searchable);
            QVERIFY(!field.numeric);
        }
    }

    void storagePurposesAreAListOnly()
    {
        StoragePurposeTypes editor;
        // The editor has to be shown: in a window that was never shown every widget counts as
        // invisible, and the checks for hidden parts would pass without proving anything.
        editor.show();
        settle();
        // Compares all the rows, not just the first, because the order comes from the hidden
        // column and not from the names, which are not alphabetical here.
        QCOMPARE(columnTexts(editor, 1),
                 (QStringList{ "Wstępne magazynowanie przez wytwórcę",
                               "Tymczasowe magazynowanie przez prowadzącego zbieranie",
                               "Magazynowanie odpadów przez prowadzącego przetwarzanie odpadów",
                               "R", "D", "-" }));
        QVERIFY(!editor.centralWidget()->isVisible());
        // An editor may have no such button at all, so a null pointer passes as well as a hidden
        // button.
        for (QAbstractButton *button : { editor.newButton(), editor.removeButton(),
                                         editor.saveButton() })
            QVERIFY(!button || !button->isVisible());
        QVERIFY(!editor.table()->isSortingEnabled());

        // The search box also offers the hidden order.
        QStringList searched;
        // Each entry is a pair whose second part is the caption offered to the user.
        for (const auto &column : editor.filter()->columns())
            searched.append(column.second);
        QCOMPARE(searched, (QStringList{ "Cel magazynowania odpadów", "Uwagi", "Kolejność" }));
        // Of the six purposes just the second contains this word, so one row has to remain.
        editor.filter()->setText(QStringLiteral("Tymczasowe"));
        settle();
        QCOMPARE(editor.rowCount(), 1);
    }

    // Checks the list of methods and then presses the keys that add and delete rows elsewhere.
    // Nothing may be asked and no row may come or go.
    void methodsAreAListOnly()
    {
        // Yes is the prepared answer, so a question about deleting would not stop the deletion and
        // would also be found in asked().
        MessageAnswers answers(QMessageBox::Yes);
        NeutralizationMethods editor;
        editor.show();
        // Key presses need the focus, and a table gets it only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        settle();
        // Builds 31 names in the order of the list: R1 to R15, then D1 to D15, then the dash.
        QStringList expected;
        for (int i = 1; i <= 15; ++i)
            expected.append(QStringLiteral("R%1").arg(i));
        for (int i = 1; i <= 15; ++i)
            expected.append(QStringLiteral("D%1").arg(i));
        expected.append(QStringLiteral("-"));
        // Hidden methods (R14, R15) are listed like the others.
        QCOMPARE(columnTexts(editor, 1), expected);
        QVERIFY(!editor.centralWidget()->isVisible());

        // A row is made current first, so that the Delete key has something it could remove.
        editor.table()->selectRow(3);
        settle();
        editor.table()->setFocus();
        QTest::keyClick(editor.table(), Qt::Key_Insert);
        QTest::keyClick(editor.table(), Qt::Key_Delete);
        settle();
        QVERIFY(answers.asked().isEmpty());
        // The table itself is counted as well as the list: one added row would give 32 and one
        // removed row 30, even if the list had not been refreshed.
        QCOMPARE(ModuleDatabase::column("SELECT COUNT(*) FROM neutralization_methods").first().toInt(),
                 expected.size());
        QCOMPARE(editor.rowCount(), expected.size());
    }

    void keysWorkWhereThereIsAForm()
    {
        // The counterpart of the case above: the same keys do reach an editor with a form.
        Places editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        settle();
        editor.table()->setFocus();
        QTest::keyClick(editor.table(), Qt::Key_Insert);
        settle();
        // Two places come from init, and the Insert key adds the third directly to the table.
        QCOMPARE(ModuleDatabase::column("SELECT COUNT(*) FROM places").first().toInt(), 3);
    }

    // No statement in init adds such an installation, so the single row expected here is the one
    // that a new database brings with it.
    void freshInstallationsProducingWaste()
    {
        InstallationWhichProducesWastes editor;
        settle();
        QCOMPARE(editor.rowCount(), 1);
        QCOMPARE(columnTexts(editor, 1), QStringList{ "Poza instalacją" });
        // Unlike the two lists without a form tested above, this editor has a field for the name.
        QVERIFY(editor.findChild<QLineEdit *>(QStringLiteral("name")));
    }

    // A permit's term of validity may not come before its date of issue
    // (2019-01-02 for permit 1).
    void permitTermBeforeIssueIsRefused_data()
    {
        QTest::addColumn<QDate>("term");
        QTest::addColumn<bool>("refused");
        // The three rows lie around the limit: 2019-01-01 is one day too early, 2019-01-02 equals
        // the date of issue and is allowed, and an invalid QDate stands for a permit without a
        // term.
        QTest::newRow("the day before issue") << QDate(2019, 1, 1) << true;
        QTest::newRow("the day of issue") << QDate(2019, 1, 2) << false;
        QTest::newRow("no term") << QDate() << false;
    }

    // Changes the term of permit 1, saves, and compares the stored term with the one set or, after
    // a refusal, with the one from init.
    void permitTermBeforeIssueIsRefused()
    {
        QFETCH(QDate, term);
        QFETCH(bool, refused);
        MessageAnswers answers;
        Permissions editor;
        editor.show();
        QVERIFY(EditorActions::selectId(editor, 1));
        editor.findChild<DateEdit *>(QStringLiteral("dateTo"))->setDate(term);
        editor.dataMapper()->change();
        editor.saveButton()->click();
        // The value is read from the table after the click, because the form would show the new
        // date whether or not it was saved.
        const QVariant stored =
                TestDatabase::scalar(QStringLiteral("SELECT dateTo FROM permissions WHERE id=1"));
        if (!refused) {
            QVERIFY(answers.asked().isEmpty());
            // For the row without a term both sides are empty texts, since an invalid QDate and a
            // NULL both turn into one.
            QCOMPARE(stored.toString(), term.toString(Qt::ISODate));
            return;
        }
        // The message has to name both fields and both dates. The date of issue goes by its
        // caption in the form here, which is longer than the caption in the list.
        QCOMPARE(answers.texts(),
                 QStringList{ "Nie zapisano zmian.\nPole „Termin ważności” (2019-01-01) nie może "
                              "zawierać daty wcześniejszej niż pole „Data wydania zezwolenia” "
                              "(2019-01-02)." });
        // After a refusal the term inserted by init has to be untouched.
        QCOMPARE(stored.toString(), QStringLiteral("2029-01-01"));
    }

    void formsSaveEveryColumn_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("table");
        // Columns named here must have no widget in the form, and the test fails if one of them
        // gets a widget.
        QTest::addColumn<QStringList>("withoutWidget");

        QTest::newRow("permit") << "Permissions" << "permissions" << QStringList();
        QTest::newRow("place") << "Places" << "places" << QStringList();
        // The landfill form leaves the district alone.
        QTest::newRow("landfill") << "DumpingGrounds" << "dumping_grounds"
                                  << QStringList{ "district" };
        QTest::newRow("installation") << "NeutralizationInstallations"
                                      << "neutralization_installations" << QStringList();
    }

    // Puts a value into the widget of each table column, saves once and compares the stored row
    // with what was entered. The columns are read from the database, so a column added to a table
    // without a widget in the form makes this test fail until it is given one or is listed in
    // withoutWidget.
    void formsSaveEveryColumn()
    {
        QFETCH(QString, className);
        QFETCH(QString, table);
        QFETCH(QStringList, withoutWidget);

        // The district gets a known text before the editor reads the row, so that the last check
        // can tell whether saving left it alone. The other classes are not affected by it.
        QVERIFY(TestDatabase::run({ QStringLiteral("UPDATE dumping_grounds SET district='Stary'") }));
        // The texts are no tax numbers or postal codes: asked at most once,
        // saved as typed.
        MessageAnswers answers(QMessageBox::Yes);
        QScopedPointer<TableEditor> editor(createCatalogueEditor(className));
        editor->show();
        settle();
        // With the newest rows first, row 1 is record 1, the one read back at the end.
        editor->table()->selectRow(1);
        settle();
        QCOMPARE(editor->currentId(), 1);

        const QSqlRecord columns = QSqlDatabase::database().record(table);
        // Ticked boxes first, so that the fields inside them can be edited.
        for (QGroupBox *box : editor->centralWidget()->findChildren<QGroupBox *>()) {
            if (box->isCheckable())
                box->setChecked(true);
        }
        // Holds the expected value by column name; number grows with each column that has a
        // widget, so neighbouring number fields get different values and a mix-up between them
        // shows.
        QHash<QString, QVariant> expected;
        int number = 0;
        for (int i = 0; i < columns.count(); ++i) {
            const QString column = columns.fieldName(i);
            QWidget *widget = editor->dataMapper()->widget(column);
            if (column == QLatin1String("id") || withoutWidget.contains(column)) {
                QVERIFY2(!widget, qPrintable(column));
                continue;
            }
            QVERIFY2(widget, qPrintable(column));
            // A disabled widget fails here, because a user could not enter the value that the test
            // sets from code.
            QVERIFY2(widget->isEnabled(), qPrintable(column));
            ++number;
            if (auto *edit = qobject_cast<NumberEdit *>(widget)) {
                // Whole-number fields get the counter itself and the others a quarter more, such
                // as 7 and 7.25. A quarter has an exact binary form, which allows the comparison
                // for equality below.
                const double value = edit->type() == NumberEdit::IntegerNumber ? number
                                                                               : number + 0.25;
                edit->setEmpty(false);
                edit->setValue(value);
                expected.insert(column, value);
            } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
                // The Polish letters reveal a wrong encoding, and the apostrophe would break a
                // statement that had the text pasted into it.
                line->setText(column + QStringLiteral(" ąż'"));
                expected.insert(column, line->text());
            } else if (auto *text = qobject_cast<QPlainTextEdit *>(widget)) {
                // A plain text field has to keep its line break as well.
                text->setPlainText(column + QStringLiteral("\nąż'"));
                expected.insert(column, text->toPlainText());
            } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
                check->setChecked(true);
                expected.insert(column, 1);
            } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
                group->setChecked(true);
                expected.insert(column, 1);
            } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                // Entry 1 is chosen below, so the list needs at least two entries. What gets
                // stored is the data behind the entry, not its text.
                QVERIFY2(combo->count() > 1, qPrintable(column));
                combo->setCurrentIndex(1);
                expected.insert(column, combo->currentData());
            } else if (widget->property("date").isValid()) {
                // The remainders keep the month within 1 to 12 and the day within 1 to 28, so the
                // date is valid in any month. For example, number 5 gives 2021-06-06 and number 30
                // gives 2021-07-03.
                const QDate date(2021, 1 + number % 12, 1 + number % 28);
                widget->setProperty("date", date);
                expected.insert(column, date.toString(Qt::ISODate));
            } else {
                // A kind of widget that is not handled above stops the test, instead of leaving
                // its column unchecked.
                QFAIL(qPrintable(column + QStringLiteral(": unknown widget")));
            }
        }
        // A landfill's parts stay within their wholes.
        for (const char *whole : { "acommodationCount", "capacityEntire" }) {
            // In a form without these columns the cast gives null and nothing happens. In the
            // landfill form 1000 lies far above the small counter values given to the parts, and
            // inserting it again replaces the value expected so far.
            if (auto *edit = qobject_cast<NumberEdit *>(editor->dataMapper()->widget(QLatin1String(whole)))) {
                edit->setValue(1000);
                expected.insert(QLatin1String(whole), 1000.0);
            }
        }
        editor->saveButton()->click();
        // One question is tolerated if it ends by offering to save anyway; the prepared Yes then
        // lets the save go on. A refusal has another ending and fails the test.
        QVERIFY2(answers.asked().size() <= 1, qPrintable(answers.texts().join(QLatin1Char('|'))));
        for (const QString &asked : answers.texts())
            QVERIFY2(asked.endsWith(QStringLiteral("Zapisać mimo to?")), qPrintable(asked));

        QSqlQuery row;
        QVERIFY(row.exec(QStringLiteral("SELECT * FROM %1 WHERE id=1").arg(table)) && row.next());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVariant stored = row.value(it.key());
            // Numbers are compared as numbers, because the same value may be written as 1000 or
            // 1000.0. The rest is compared as text, so that the 1 expected for a ticked box
            // matches whatever type the database driver returns.
            if (it.value().typeId() == QMetaType::Double)
                QVERIFY2(stored.toDouble() == it.value().toDouble(),
                         qPrintable(it.key() + QLatin1Char(' ') + stored.toString()));
            else
                QVERIFY2(stored.toString() == it.value().toString(), qPrintable(it.key()));
        }
        if (withoutWidget.contains(QStringLiteral("district")))
            QCOMPARE(row.value(QStringLiteral("district")).toString(), QStringLiteral("Stary"));
    }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("column");
        // The value expected in the table after the click. The column is not filled by init, so
        // after a refusal it still reads as 0.
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("refused");

        // A count takes whole numbers: "1,5" is refused, never stored as 15.
        QTest::newRow("quarter count") << "acommodationCount" << 0.0 << true;
        // A capacity takes decimals, and the typed comma has to arrive in the database as 1.5.
        QTest::newRow("capacity") << "capacityEntire" << 1.5 << false;
    }

    // Types the text key by key instead of setting a value from code, so that it passes through
    // the field's own handling of input.
    void typedNumbers()
    {
        QFETCH(QString, column);
        QFETCH(double, stored);
        QFETCH(bool, refused);

        MessageAnswers answers;
        DumpingGrounds editor;
        editor.show();
        // Without an active window the field would not get the focus that the typing relies on.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        settle();
        editor.table()->selectRow(1);
        settle();
        auto *field = editor.findChild<NumberEdit *>(column);
        QVERIFY(field);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("1,5"));
        editor.saveButton()->click();
        QCOMPARE(ModuleDatabase::column(QStringLiteral("SELECT %1 FROM dumping_grounds WHERE id=1")
                                                .arg(column))
                         .first()
                         .toDouble(),
                 stored);
        QCOMPARE(answers.asked().size(), refused ? 1 : 0);
        if (refused) {
            QVERIFY2(answers.texts().first().contains(QStringLiteral("„1,5” nie jest liczbą całkowitą.")),
                     qPrintable(answers.texts().first()));
            // The refused text stays in the field, where the user can correct it.
            QCOMPARE(field->text(), QStringLiteral("1,5"));
        }
    }

    // The lists children, titles and tables run in parallel: entry i of each describes the same
    // detail editor. The parentColumn is shared by all the detail tables of one master.
    void childrenFollowTheMaster_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QString>("parentColumn");

        QTest::newRow("landfill")
                << "DumpingGrounds"
                << QStringList{ "DumpingGroundWastes", "DumpingGroundDecisions",
                                "DumpingGroundOtherWastes" }
                << QStringList{ "Składowisko - składowanie odpadów", "Decyzja", "Odpad" }
                << QStringList{ "dumping_ground_wastes", "dumping_ground_decisions",
                                "dumping_ground_other_wastes" }
                << "dumpingGround_id";
        QTest::newRow("installation") << "NeutralizationInstallations"
                                      << QStringList{ "NeutralizationInstallationDecisions" }
                                      << QStringList{ "Decyzja" }
                                      << QStringList{ "neutralization_installation_decisions" }
                                      << "neutralizationInstallation_id";
    }

    // Walks through the life of the detail rows: none without a master row, the right ones after a
    // selection, one added and cancelled, one added and kept, and finally the removal of the
    // master record together with its details.
    void childrenFollowTheMaster()
    {
        QFETCH(QString, className);
        QFETCH(QStringList, children);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, tables);
        QFETCH(QString, parentColumn);

        MessageAnswers answers(QMessageBox::Yes);
        QScopedPointer<TableEditor> master(createCatalogueEditor(className));
        settle();
        QList<TableEditor *> details;
        for (const QString &child : children) {
            // The detail editors are looked up among the master's children by class name, which
            // keeps them in the order of the data row whatever order the form created them in.
            const QList<TableEditor *> found = master->findChildren<TableEditor *>();
            auto it = std::find_if(found.cbegin(), found.cend(), [&child](TableEditor *editor) {
                return QLatin1String(editor->metaObject()->className()) == child;
            });
            QVERIFY2(it != found.cend(), qPrintable(child));
            details.append(*it);
        }
        // Counts the rows of detail table i that belong to one parent, straight from the database
        // and not from the list.
        const auto count = [&tables, &parentColumn](int i, int parentId) {
            return ModuleDatabase::column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=%3")
                                                  .arg(tables.at(i), parentColumn)
                                                  .arg(parentId))
                    .first()
                    .toInt();
        };

        for (int i = 0; i < details.size(); ++i) {
            TableEditor *detail = details.at(i);
            QCOMPARE(detail->dialog()->windowTitle(), titles.at(i));
            // Before any master row is current the list is empty and "Dodaj" adds nothing.
            QCOMPARE(detail->rowCount(), 0);
            detail->newButton()->click();
            // A row written without a master would carry the parent 0, so that is where it is
            // looked for.
            QCOMPARE(count(i, 0), 0);
            QVERIFY(!detail->dialog()->isVisible());
        }

        master->table()->selectRow(1); // newest first: row 1 is record 1
        settle();
        QCOMPARE(master->currentId(), 1);
        // Record 1 got one row in each detail table from init.
        for (TableEditor *detail : std::as_const(details))
            QCOMPARE(detail->rowCount(), 1);

        master->table()->selectRow(0);
        settle();
        QCOMPARE(master->currentId(), 2);
        for (int i = 0; i < details.size(); ++i) {
            TableEditor *detail = details.at(i);
            // Record 2 has no details yet, so the row of record 1 has to leave the list when the
            // selection changes.
            QCOMPARE(detail->rowCount(), 0);
            // "Dodaj" writes the row at once; closing its dialog takes it away.
            detail->newButton()->click();
            settle();
            // The row is in the table while its dialog is still open, already with the master's
            // id.
            QCOMPARE(count(i, 2), 1);
            QCOMPARE(detail->rowCount(), 1);
            QVERIFY(detail->dialog()->isVisible());
            detail->dialog()->reject();
            settle();
            // Cancelling has to remove it from the table as well as from the list.
            QCOMPARE(count(i, 2), 0);
            QCOMPARE(detail->rowCount(), 0);
            // OK keeps it (a waste row with its waste, a decision with its
            // type and date).
            detail->newButton()->click();
            settle();
            FormWalk fill(answers);
            fill.fillRequired(detail, FormWalk::editorTitle(detail));
            // A required field that could not be filled is reported here, before the acceptance
            // could fail for a less clear reason.
            QVERIFY2(fill.problems().isEmpty(), qPrintable(fill.problems().join(QLatin1Char('|'))));
            EditorActions::accept(*detail);
            // With the required fields filled, accepting may not raise any question or refusal.
            QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
            QCOMPARE(count(i, 2), 1);
        }

        master->table()->selectRow(1);
        settle();
        QCOMPARE(master->currentId(), 1);
        // The prepared Yes confirms the removal if the editor asks.
        master->removeButton()->click();
        settle();
        // The details of record 1 go with it, while the row kept for record 2 in each table has to
        // survive.
        for (int i = 0; i < details.size(); ++i) {
            QCOMPARE(count(i, 1), 0);
            QCOMPARE(count(i, 2), 1);
        }
    }

    // The quarters in use and closed are some of all the quarters; the
    // filled capacity is part of the whole.
    void landfillRules_data()
    {
        // Holds column=value pairs separated by semicolons. The refused list names the captions
        // concerned, and an empty list means that the values are accepted.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        // Each part alone, 10, is already above the 3 quarters there are, so both parts and the
        // whole are named.
        QTest::newRow("quarters above all")
                << "acommodationCount=3;acommodationCountUsed=10;acommodationCountClosed=10"
                << QStringList{ "Liczba kwater eksploatowanych", "Liczba kwater zamkniętych", "Liczba kwater" };
        // The limit itself is allowed: 1 in use and 2 closed make up exactly the 3 quarters.
        QTest::newRow("quarters all used or closed")
                << "acommodationCount=3;acommodationCountUsed=1;acommodationCountClosed=2" << QStringList();
        QTest::newRow("filled above the capacity")
                << "capacityEntire=4;capacityFilled=5"
                << QStringList{ "Pojemność zapełniona łącznie z warstwami izolacyjnymi", "Pojemność całkowita" };
        // A landfill filled to its last part is valid, since 4 is not above 4.
        QTest::newRow("filled to the capacity") << "capacityEntire=4;capacityFilled=4" << QStringList();
    }

    void landfillRules()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        DumpingGrounds editor;
        editor.show();
        settle();
        // The result describes how the form's behaviour differs from the expected one; an empty
        // text means that there is no difference.
        const QString mismatch = FormWalk::ruleMismatch(&editor, typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // A landfill's waste rows are printed by their waste: none is saved without one.
    void landfillWastesNameTheirWaste_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        // Makes four data rows, each of the two classes without and with a waste. Nothing after
        // the equals sign leaves the field empty.
        for (const char *className : { "DumpingGroundWastes", "DumpingGroundOtherWastes" }) {
            QTest::addRow("%s without a waste", className) << className << "waste_id=" << QStringList{ "Odpad" };
            QTest::addRow("%s with a waste", className) << className << "waste_id=1" << QStringList();
        }
    }

    void landfillWastesNameTheirWaste()
    {
        QFETCH(QString, className);
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        QScopedPointer<TableEditor> editor(createCatalogueEditor(className));
        editor->show();
        settle();
        // These editors normally get their parent from the landfill form. Here they stand alone,
        // so landfill 1 is set by hand.
        editor->updateParentId(1);
        settle();
        const QString mismatch = FormWalk::ruleMismatch(editor.data(), typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

private:
    // Set by init and released by cleanup, so it lives exactly as long as one test case.
    QScopedPointer<ModuleDatabase> m_database;
};

// Supplies the main function that runs the class. The include after it is needed because a class
// with Q_OBJECT that is defined in a source file gets its meta-object code from there.
VESTRANO_TEST_MAIN(tst_CatalogueEditors)
#include "tst_catalogueeditors.moc"
