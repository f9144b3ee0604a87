/*
 * Drives two catalogue editors through their real widgets and compares both what the form shows
 * and what ends up in the database. For landfill decisions the chosen type determines which form
 * rows appear, and shownRows() turns the visible layout into strings that the data table can list.
 * For installations, checkable group boxes govern whether the fields inside can be edited. Widgets
 * are found by object name, so renaming one in a form breaks these tests. After a step that
 * changes the selection or the filter, settle() is called before anything is read.
 */
#include "catalogues/DumpingGroundDecisions.h"
#include "catalogues/NeutralizationInstallations.h"

#include "DataMapper.h"
#include "Filter.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "TableModel.h"
#include "TableView.h"

#include "EditorActions.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using EditorActions::settle;


// The rows the decision form shows below its type row, each as
// "label text|field name" ("heading|" for a heading).
QStringList shownRows(const DumpingGroundDecisions &editor)
{
    // The form is reached through the scroll area's content widget, whose layout must be a
    // QFormLayout; the cast result is used without a check.
    auto *contents = editor.centralWidget()->findChild<QWidget *>(
            QStringLiteral("scrollAreaWidgetContents"));
    auto *form = qobject_cast<QFormLayout *>(contents->layout());
    QStringList rows;
    // Row 0 holds the type selector, which stays whatever type is chosen, so counting starts at 1.
    for (int row = 1; row < form->rowCount(); ++row) {
        QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
        QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole);
        QLayoutItem *span = form->itemAt(row, QFormLayout::SpanningRole);
        // isHidden() reports whether the widget itself was hidden. isVisible() would be false for
        // all of them while the dialog is not on screen, and most tests here do not show it. A
        // hidden heading falls to the next branch, where it has no label item and is skipped.
        if (span && span->widget() && !span->widget()->isHidden()) {
            rows.append(qobject_cast<QLabel *>(span->widget())->text() + QLatin1Char('|'));
        } else if (label && field && !field->widget()->isHidden()) {
            // A visible field whose label is hidden adds an extra entry, so the comparison with
            // the expected rows fails and names the reason.
            if (label->widget()->isHidden())
                rows.append(QStringLiteral("hidden label"));
            rows.append(qobject_cast<QLabel *>(label->widget())->text() + QLatin1Char('|')
                        + field->widget()->objectName());
        }
    }
    // Every widget outside these rows is hidden.
    int shown = 0;
    // Looks at the widgets directly rather than through the layout, to find those that are shown
    // but belong to no listed row.
    for (QWidget *child : contents->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        shown += child->isHidden() ? 0 : 1;
    // The type row accounts for 2 widgets, an ordinary row for 2 and a heading, recognised by its
    // trailing bar, for 1. The operating manual type lists 6 rows with one heading: 2 + 12 - 1 =
    // 13 widgets must be shown.
    if (shown != 2 + 2 * rows.size() - rows.filter(QRegularExpression("\\|$")).size())
        rows.append(QStringLiteral("stray widgets shown"));
    return rows;
}

// The rows that open the list of every chosen type in decisionRows_data(); with no type chosen
// they are absent too.
const QStringList Common{ "Organ wydający:|publisherA", "Data wydania decyzji:|dateC",
                          "Znak decyzji:|aboutA" };

} // namespace

// Each test builds its own editor on the rows seeded in init(), so selections and edits do not
// carry over.
class tst_CatalogueForms : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        // Decision 1 has a type and an extension text; decision 2 has no type. Installation A has
        // both flags set with values behind them, while B has one flag at 0 and the other NULL, so
        // both ways of being unset are covered.
        QVERIFY(TestDatabase::run({
                "INSERT INTO dumping_grounds (id, name) VALUES (1, 'Północ')",
                "INSERT INTO dumping_ground_decisions (id, dumpingGround_id, "
                "dumpingGroundDecisionType_id, aboutA, more, dateC) VALUES "
                "(1, 1, 17, 'DOS/17', 'przedłużona', '2015-03-02'), (2, 1, NULL, 'BEZ/TYPU', NULL, NULL)",
                "INSERT INTO neutralization_installations (id, name, fumesMonitoring, "
                "monitoringDescription, ecologyReview, year) VALUES "
                "(1, 'A', 1, 'Opis A', 1, 2015), (2, 'B', 0, NULL, NULL, NULL)",
        }));
    }

    void cleanup() { m_database.reset(); }

    // "position" is the index in the type list, not the stored type id. "rows" must match in order
    // as well as content, in the format of shownRows().
    void decisionRows_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("rows");

        // Shared by types 7 and 8, which differ in one row: 7 also has the "more" field in front
        // of this block.
        const QStringList adjustment{ "Przedłużenie decyzji o dostosowaniu:|",
                                      "Podstawa prawna:|law", "Organ wydający:|publisherB",
                                      "Data wydania:|dateD", "Znak decyzji:|aboutB",
                                      "Wyznaczony rok dostosowania:|yearB" };
        // Index -1 means nothing is chosen in the combo box.
        QTest::newRow("none") << -1 << QStringList();
        QTest::newRow("0 operating manual")
                << 0
                << Common
                        + QStringList{ "Czasowa decyzja zatwierdzająca instrukcję eksploatacji "
                                       "składowiska:|",
                                       "Wydana na okres od:|dateA", "Wydana na okres do:|dateB" };
        QTest::newRow("4 building permit") << 4 << Common + QStringList{ "Uchylenie decyzji:|low" };
        QTest::newRow("7 adjustment 1")
                << 7
                << Common
                        + QStringList{ "Wyznaczony rok dostosowania:|yearA",
                                       "Przedłużenie decyzji:|more" }
                        + adjustment;
        QTest::newRow("8 adjustment 2")
                << 8 << Common + QStringList{ "Wyznaczony rok dostosowania:|yearA" } + adjustment;
        // Uses the same yearA and yearB fields as types 7 and 8 but with closure labels, so
        // switching between them must change the label texts too, not just hide and show rows.
        QTest::newRow("9 closure")
                << 9
                << Common
                        + QStringList{ "Wyznaczony rok zamknięcia:|yearA",
                                       "Przedłużenie decyzji o zamknięciu:|",
                                       "Podstawa prawna:|law", "Organ wydający:|publisherB",
                                       "Data wydania:|dateD", "Znak decyzji:|aboutB",
                                       "Wyznaczony rok zamknięcia:|yearB" };
        // The dateB field carries a label of its own here; in other types the same field is the
        // end of a period or the date of a suspension.
        QTest::newRow("10 closing a part")
                << 10
                << Common
                        + QStringList{ "Wyznaczony rok zamknięcia:|yearA",
                                       "Data zaprzestania przyjmowania odpadów:|dateB" };
        QTest::newRow("11 closing the landfill") << 11 << Common;
        QTest::newRow("12 recovery permit")
                << 12
                << Common
                        + QStringList{ "Termin obowiązywania od:|dateA",
                                       "Termin obowiązywania do:|dateB" };
        // The heading stands above a single field, and its entry ends with the bar because no
        // field name follows it.
        QTest::newRow("13 integrated permit")
                << 13
                << Common
                        + QStringList{ "Termin obowiązywania od:|dateA",
                                       "Termin obowiązywania do:|dateB",
                                       "Składowisko przewidziane do uzyskania pozwolenia "
                                       "zintegrowanego:|",
                                       "Planowany termin złożenia wniosku:|intention" };
        QTest::newRow("14 suspension")
                << 14
                << Common
                        + QStringList{ "Termin wstrzymania:|dateB", "Podstawa prawna:|law" };
    }

    void decisionRows()
    {
        QFETCH(int, position);
        QFETCH(QStringList, rows);

        DumpingGroundDecisions editor;
        settle();
        // Makes the editor work on the decisions of landfill 1.
        editor.updateParentId(1);
        auto *type = editor.centralWidget()->findChild<QComboBox *>(
                QStringLiteral("dumpingGroundDecisionType_id"));
        QCOMPARE(type->count(), 17);
        // Whatever came before, the rows are those of the chosen type.
        for (int before : { 7, 9, 0 }) {
            // Types 7 and 9 leave the long extension block behind and 0 leaves a heading with two
            // dates, so leftovers of either kind would show up. When "before" equals "position"
            // the second call changes nothing and the rows must simply still be right.
            type->setCurrentIndex(before);
            type->setCurrentIndex(position);
            QCOMPARE(shownRows(editor), rows);
            // No type tested here uses yearC, so it must stay hidden. Checking it by name makes a
            // failure easier to trace than the widget count in shownRows().
            QVERIFY(editor.centralWidget()->findChild<QWidget *>(QStringLiteral("yearC"))->isHidden());
        }
    }

    // Changing the type hides fields but must not erase what they hold: the stored text has to
    // survive a save made while its field is out of sight.
    void decisionOfAnotherTypeKeepsHiddenValues()
    {
        MessageAnswers answers;
        DumpingGroundDecisions editor;
        settle();
        editor.updateParentId(1);
        editor.table()->selectRow(1); // newest first: row 1 is decision 1
        settle();
        QCOMPARE(editor.currentId(), 1);
        auto *type = editor.centralWidget()->findChild<QComboBox *>(
                QStringLiteral("dumpingGroundDecisionType_id"));
        auto *more = editor.centralWidget()->findChild<QLineEdit *>(QStringLiteral("more"));
        // Stored type id 17 sits at index 7 of the list, and id 18, expected after the save, at
        // index 8.
        QCOMPARE(type->currentIndex(), 7);
        QVERIFY(!more->isHidden());
        QCOMPARE(more->text(), QStringLiteral("przedłużona"));

        type->setCurrentIndex(8);
        QVERIFY(more->isHidden());
        // Saves through the dialog's OK button. The list of asked questions must stay empty, so
        // this save needs no confirmation.
        editor.dialog()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(answers.asked().isEmpty());
        // Joins type and text into one value, "18" followed by the kept text. In SQL a NULL
        // operand makes the whole result NULL, so a lost text would fail the comparison as surely
        // as a wrong type.
        QCOMPARE(ModuleDatabase::column("SELECT dumpingGroundDecisionType_id || more FROM "
                                        "dumping_ground_decisions WHERE id=1")
                         .first()
                         .toString(),
                 QStringLiteral("18przedłużona"));

        // A decision without a type shows the type row alone.
        editor.table()->selectRow(0);
        // Row 0 is decision 2, whose NULL type must clear the combo box instead of leaving the
        // index of decision 1.
        settle();
        QCOMPARE(editor.currentId(), 2);
        QCOMPARE(type->currentIndex(), -1);
        QCOMPARE(shownRows(editor), QStringList());
    }

    void typesCanBeSteppedThroughByKeys()
    {
        // Closing the dialog with the type changed asks before the change goes.
        MessageAnswers answers(QMessageBox::Yes);
        DumpingGroundDecisions editor;
        settle();
        editor.updateParentId(1);
        editor.table()->selectRow(1);
        settle();
        editor.dialog()->show();
        // Key events and QApplication::focusWidget() depend on an active window, so the test waits
        // for it before setting the focus.
        QVERIFY(QTest::qWaitForWindowActive(editor.dialog()));
        auto *type = editor.centralWidget()->findChild<QComboBox *>(
                QStringLiteral("dumpingGroundDecisionType_id"));
        type->setFocus();
        // Each step rearranges the rows; the type keeps the focus throughout.
        for (int position = 8; position <= 13; ++position) {
            QTest::keyClick(type, Qt::Key_Down);
            QCOMPARE(type->currentIndex(), position);
            QCOMPARE(QApplication::focusWidget(), type);
        }
        // Index 13 is the integrated permit: three common rows, two dates, one heading and one
        // planned date make 7.
        QCOMPARE(shownRows(editor).size(), 7);
        // The type was changed but not saved, so closing must ask exactly once; the prepared
        // answer Yes lets the dialog close.
        editor.dialog()->reject();
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(!editor.dialog()->isVisible());
    }

    void decisionsAreSearchedByReference()
    {
        DumpingGroundDecisions editor;
        settle();
        editor.updateParentId(1);
        QCOMPARE(editor.rowCount(), 2);
        // "DOS" occurs in the reference of decision 1, "DOS/17", and not in that of decision 2, so
        // one row is left. Its first column is the id.
        editor.filter()->setText(QStringLiteral("DOS"));
        settle();
        QCOMPARE(editor.rowCount(), 1);
        QCOMPARE(editor.model()->index(0, 0).data().toInt(), 1);
    }

    // Steps from B to A and back to B, because values or enabled states left over from A would
    // show only on the way back.
    void installationShowsItsOwnBoxedFields()
    {
        MessageAnswers answers;
        NeutralizationInstallations editor;
        settle();
        auto *monitoring = editor.centralWidget()->findChild<QGroupBox *>(
                QStringLiteral("fumesMonitoring"));
        auto *review = editor.centralWidget()->findChild<QGroupBox *>(
                QStringLiteral("ecologyReview"));
        auto *description = editor.centralWidget()->findChild<QPlainTextEdit *>(
                QStringLiteral("monitoringDescription"));
        auto *year = editor.centralWidget()->findChild<NumberEdit *>(QStringLiteral("year"));
        // The year is set up as a whole number, which the text "2015" further down relies on.
        QCOMPARE(year->type(), NumberEdit::IntegerNumber);

        // B first: its boxes are clear, its fields not editable.
        editor.table()->selectRow(0);
        settle();
        QCOMPARE(editor.currentId(), 2);
        QVERIFY(!description->isEnabled());
        QVERIFY(!year->isEnabled());

        editor.table()->selectRow(1);
        settle();
        QCOMPARE(editor.currentId(), 1);
        QVERIFY(monitoring->isChecked() && review->isChecked());
        QCOMPARE(description->toPlainText(), QStringLiteral("Opis A"));
        QCOMPARE(year->text(), QStringLiteral("2015"));
        QVERIFY(description->isEnabled() && year->isEnabled());

        // From A to B: B's own, empty and not editable.
        editor.table()->selectRow(0);
        settle();
        QCOMPARE(editor.currentId(), 2);
        QVERIFY(!monitoring->isChecked() && !review->isChecked());
        QVERIFY(description->toPlainText().isEmpty());
        QVERIFY(year->empty());
        QVERIFY(!description->isEnabled());
        QVERIFY(!year->isEnabled());

        // Edits the name alone, so the save also shows what becomes of the two disabled, empty
        // fields.
        editor.centralWidget()->findChild<QLineEdit *>(QStringLiteral("name"))->setText(
                QStringLiteral("B2"));
        editor.saveButton()->click();
        QVERIFY(answers.asked().isEmpty());
        // Each IS NULL test yields 1 when true, so "B2" followed by 1 and 1 gives "B211". An empty
        // string or a 0 written in place of NULL would turn one of the digits into 0.
        QCOMPARE(ModuleDatabase::column("SELECT name || (monitoringDescription IS NULL) || "
                                        "(year IS NULL) FROM neutralization_installations "
                                        "WHERE id=2"),
                 QVariantList{ "B211" });

        // The boxes work independently: checking the monitoring box enables the description, while
        // the year still waits for the review box.
        monitoring->setChecked(true);
        QVERIFY(description->isEnabled());
        QVERIFY(!year->isEnabled());
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_CatalogueForms)
#include "tst_catalogueforms.moc"
