/*
 * Tests the catalogues page and the two lists it switches between, using the module's database.
 * The page tests change the combo box and look at the editor shown, while MessageAnswers replies
 * to the question about unsaved changes and records it. The list test builds each editor without
 * the page, compares its columns and rows with the database table, then tries keys and a double
 * click and compares the table's text with the copy taken at the start.
 */
#include "catalogues/Catalogues.h"
#include "catalogues/PackagingNeededLevels.h"
#include "catalogues/PackagingProductionPrices.h"

#include "EditorActions.h"
#include "EditorList.h"
#include "Filter.h"
#include "MessageAnswers.h"
#include "Session.h"
#include "SwitcherPage.h"
#include "TableModel.h"
#include "TableView.h"
#include "TemplateCopy.h"

#include "ModuleTestCase.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLayout>
#include <QPointer>

using namespace EditorActions;

namespace {

using SwitcherPage::combo;
using SwitcherPage::Question;
using SwitcherPage::shownEditor;

// The editor comes without a parent, so the caller owns it.
TableEditor *newList(bool levels)
{
    if (levels)
        return new PackagingNeededLevels;
    return new PackagingProductionPrices;
}

} // namespace

class tst_PackagingCatalogues : public ModuleTestCase
{
    Q_OBJECT

private slots:
    void opensOnTheLevels()
    {
        // Stands ready before the page is built, so that a question asked during construction
        // would be recorded.
        MessageAnswers answers(QMessageBox::No);
        Catalogues page;
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(page.objectName(), QStringLiteral("Catalogues"));
        QCOMPARE(combo(page)->count(), 2);
        QCOMPARE(combo(page)->itemText(0), QStringLiteral("Wymagane poziomy odzysku i recyklingu"));
        QCOMPARE(combo(page)->itemText(1), QStringLiteral("Stawki opłaty produktowej"));
        QCOMPARE(combo(page)->currentIndex(), 0);
        QVERIFY(shownEditor(page));
        QCOMPARE(shownEditor(page)->metaObject()->className(), "PackagingNeededLevels");
        // The page itself is not shown in this test, so isVisible() would be false; isVisibleTo()
        // tells whether the editor would appear together with the page.
        QVERIFY(shownEditor(page)->isVisibleTo(&page));
    }

    void sameEntryDoesNothing()
    {
        Catalogues page;
        // A QPointer turns null when its widget is deleted, so the later comparison also fails if
        // the editor was replaced by a new one.
        QPointer<QWidget> levels = shownEditor(page);
        Session::instance().setUnsavedChanges(true);
        MessageAnswers answers(QMessageBox::Yes);
        // Setting a combo box to the index it already has emits no signal, so the slot is invoked
        // by name with the current index 0.
        QMetaObject::invokeMethod(&page, "changeTab", Q_ARG(int, 0));
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(shownEditor(page), levels.data());
        QVERIFY(Session::instance().unsavedChanges());
    }

    void unsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<QString>("shownClass");
        // With No, index 0 and the levels must still be there after the switch to 1 was tried;
        // with Yes, index 1 and the rates must be shown.
        QTest::newRow("no keeps the levels") << int(QMessageBox::No) << 0 << "PackagingNeededLevels";
        QTest::newRow("yes shows the rates") << int(QMessageBox::Yes) << 1 << "PackagingProductionPrices";
    }

    void unsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(int, shownIndex);
        QFETCH(QString, shownClass);
        Catalogues page;
        QPointer<QWidget> levels = shownEditor(page);
        Session::instance().setUnsavedChanges(true);

        // The answer travels through the data table as an int and becomes a button again here. It
        // must be in place before the index changes, because the question comes up during that
        // change.
        MessageAnswers answers(static_cast<QMessageBox::StandardButton>(answer));
        combo(page)->setCurrentIndex(1);
        // Comparing the whole list proves that the question was asked exactly once; a second one,
        // for instance when the box goes back to index 0, would fail here.
        QCOMPARE(answers.texts(), QStringList{ QString::fromUtf8(Question) });
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QCOMPARE(combo(page)->currentIndex(), shownIndex);
        QCOMPARE(QString::fromLatin1(shownEditor(page)->metaObject()->className()), shownClass);
        const bool kept = answer == QMessageBox::No;
        // No keeps the very editor with its edits and the flag; Yes drops both.
        QTRY_COMPARE(!levels.isNull(), kept);
        // Both the flag and the editor follow the answer: true and alive after No, false and gone
        // after Yes.
        QCOMPARE(Session::instance().unsavedChanges(), kept);
    }

    void freshEditorPerSwitch()
    {
        Catalogues page;
        QPointer<QWidget> first = shownEditor(page);
        combo(page)->setCurrentIndex(1);
        // Gone from the window at once, deleted once the event loop is back.
        QVERIFY(!first || first->isHidden());
        // Deletion waits for the event loop, which QTRY_VERIFY keeps running until the pointer is
        // null or its timeout ends.
        QTRY_VERIFY(!first);
        QPointer<QWidget> rates = shownEditor(page);
        QCOMPARE(rates->metaObject()->className(), "PackagingProductionPrices");
        combo(page)->setCurrentIndex(0);
        // Gone from the window at once, deleted once the event loop is back.
        QVERIFY(!rates || rates->isHidden());
        // The way back is checked as well: the levels shown next are a new editor, as the first
        // one is already deleted.
        QTRY_VERIFY(!rates);
        QCOMPARE(shownEditor(page)->metaObject()->className(), "PackagingNeededLevels");
    }

    void lists_data()
    {
        QTest::addColumn<bool>("levels");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("captions");
        // Each row gives the editor to build, its table, the number of records expected there and
        // the captions from left to right.
        QTest::newRow("levels") << true << "packaking_needed_levels" << 38
                                << QStringList{"Rodzaj opakowania lub produktu, z którego powstał odpad",
                                               "Symbol PKWiU", "Rok", "Odzysk %", "Recykling %"};
        QTest::newRow("rates") << false << "packaking_production_prices" << 18
                               << QStringList{"Rodzaj produktu", "Symbol PKWiU",
                                              "Jednostkowa stawka w zł za 1 kg"};
    }

    void lists()
    {
        QFETCH(bool, levels);
        QFETCH(QString, table);
        QFETCH(int, rows);
        QFETCH(QStringList, captions);

        const QString before = ModuleDatabase::tableText(table);
        // An empty text would make the final comparison pass without proving anything.
        QVERIFY(!before.isEmpty());
        {
            QWidget window;
            // Declared after the window, the editor is destroyed before it and leaves its parent's
            // child list, so the window does not delete it a second time.
            QScopedPointer<TableEditor> editor(newList(levels));
            editor->setParent(&window);
            // isVisible() is true only when all the parents are shown too, so the visibility
            // checks below need the window on screen.
            window.show();
            settle();

            QCOMPARE(editor->centralWidget()->objectName(), QString::fromLatin1(editor->metaObject()->className()));
            QStringList shown;
            // Starts at 1 because column 0 holds the id, whose hiding is checked separately below.
            for (int column = 1; column < editor->model()->columnCount(); ++column) {
                if (!editor->table()->isColumnHidden(column))
                    shown.append(editor->model()->headerData(column, Qt::Horizontal).toString());
            }
            QCOMPARE(shown, captions);
            QVERIFY(editor->table()->isColumnHidden(0));
            // Highest id first.
            QCOMPARE(EditorList::modelColumn(*editor, 0),
                     ModuleDatabase::column(QStringLiteral("SELECT id FROM %1 ORDER BY id DESC").arg(table)));
            QCOMPARE(editor->model()->rowCount(), rows);

            // The list and its search box, no form and no record buttons.
            QVERIFY(editor->filter()->isVisible());
            QVERIFY(!editor->formPanel()->isVisible());
            QVERIFY(!editor->centralWidget()->isVisible());

            // Neither keys nor a double click add, change or remove anything.
            editor->table()->setFocus();
            // With a row selected the keys have a record to act on; without one, Delete and Return
            // could pass just for lack of a target.
            editor->table()->selectRow(0);
            settle();
            for (Qt::Key key : {Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Return})
                QTest::keyClick(editor->table(), key);
            // Column 1 is used because the hidden column 0 has no area to click. The rectangle is
            // in viewport coordinates, so the click goes to the viewport and not to the table.
            const QRect cell = editor->table()->visualRect(editor->model()->index(0, 1));
            QTest::mouseDClick(editor->table()->viewport(), Qt::LeftButton, {}, cell.center());
            settle();
            QCOMPARE(editor->model()->rowCount(), rows);
            QVERIFY(!editor->formPanel()->isVisible());
            QVERIFY(!Session::instance().unsavedChanges());
        }
        // Compared after the inner block has destroyed the editor, so a write made while it closes
        // would be noticed too.
        QCOMPARE(ModuleDatabase::tableText(table), before);
    }

};

VESTRANO_TEST_MAIN(tst_PackagingCatalogues)
#include "tst_packagingcatalogues.moc"
