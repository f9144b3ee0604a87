/*
 * Opens three code list editors on a test database and checks that they present their tables
 * without offering to add or remove rows. One data-driven test compares the order, the row count,
 * the captions and the visible widgets of each list. Another walks through rows of the natural
 * persons list and compares its text browsers with a direct query. The database is created once
 * for the whole class, so the tests share it and have to leave its contents as they were.
 */
#include "catalogues/WasteInvertedTaxes.h"
#include "catalogues/WastesEu.h"
#include "catalogues/WastesFiz.h"

#include "EditorActions.h"
#include "EditorList.h"
#include "Filter.h"
#include "TableModel.h"
#include "TableView.h"
#include "TemplateCopy.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSqlQuery>
#include <QTextBrowser>

using namespace EditorActions;

namespace {

// Data rows carry these values as plain ints, and newPage turns them back into an editor.
enum Page { InvertedTaxes, Eu, Fiz };

// The editor is created without a parent, so the caller has to own it. Any value other than
// InvertedTaxes and Eu yields WastesFiz.
TableEditor *newPage(int page)
{
    switch (page) {
    case InvertedTaxes:
        return new WasteInvertedTaxes;
    case Eu:
        return new WastesEu;
    default:
        return new WastesFiz;
    }
}

} // namespace

class tst_CodeLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(ModuleDatabase::renew(m_database)); }
    void cleanupTestCase() { m_database.reset(); }

    void lists_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("firstColumn");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("formShown");

        // The row counts are those of the tables in the test database, so adding or dropping a row
        // there means changing the number here.
        QTest::newRow("reverse charge") << int(InvertedTaxes) << "waste_inverted_taxes" << "name" << 14
                                        << QStringList{"Symbol PKWiU", "Nazwa towaru (grupy towarów)"}
                                        << false;
        QTest::newRow("cross-border codes") << int(Eu) << "wastes_eu" << "code" << 128
                                            << QStringList{"Kod", "Opis"} << false;
        QTest::newRow("natural persons") << int(Fiz) << "wastes_fiz" << "name" << 55
                                         << QStringList{"Kod oraz rodzaj odpadu", "Proces odzysku"}
                                         << true;
    }

    void lists()
    {
        QFETCH(int, page);
        QFETCH(QString, table);
        QFETCH(QString, firstColumn);
        QFETCH(int, rows);
        QFETCH(QStringList, captions);
        QFETCH(bool, formShown);

        // The window is declared before the editor's pointer so that it is destroyed after it. The
        // other way round, the window would delete its child first and the pointer would delete it
        // again.
        QWidget window;
        QScopedPointer<TableEditor> editor(newPage(page));
        editor->setParent(&window);
        // isVisible is true only when the parents are shown too, so the checks below depend on
        // this call.
        window.show();
        settle();

        // The query uses the first column twice, for example SELECT code FROM wastes_eu ORDER BY
        // code. Comparing whole lists checks the contents and the sorting together.
        QCOMPARE(EditorList::modelColumn(*editor, 1),
                 ModuleDatabase::column(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                                                .arg(firstColumn, table)));
        QCOMPARE(editor->model()->rowCount(), rows);
        QCOMPARE(editor->model()->headerData(1, Qt::Horizontal).toString(), captions.at(0));
        QCOMPARE(editor->model()->headerData(2, Qt::Horizontal).toString(), captions.at(1));
        QVERIFY(editor->table()->isColumnHidden(0));

        // The list and its search box; a form only where it has texts to show,
        // and never a button that adds or removes rows.
        QVERIFY(editor->filter()->isVisible());
        QCOMPARE(editor->centralWidget()->isVisible(), formShown);
        // A button may be missing altogether or exist hidden, and both count as not offered.
        QVERIFY(!editor->newButton() || !editor->newButton()->isVisible());
        QVERIFY(!editor->removeButton() || !editor->removeButton()->isVisible());
        QCOMPARE(editor->saveButton()->isVisible(), formShown);
    }

    void naturalPersonsShowTheirTexts()
    {
        const QString before = ModuleDatabase::tableText(QStringLiteral("wastes_fiz"));
        // Two empty texts would compare equal at the end and prove nothing, so the table must have
        // content.
        QVERIFY(!before.isEmpty());
        {
            // The inner block destroys the editor before the final comparison, so anything written
            // while it closes would be noticed as well.
            WastesFiz fiz;
            fiz.show();
            settle();
            QCOMPARE(fiz.centralWidget()->findChild<QLabel *>(QStringLiteral("label_4"))->text().left(16),
                     QStringLiteral("Podstawa prawna:"));
            const QVariantList ids = EditorList::modelColumn(fiz, 0);
            // Takes the first row, two from further down and the last one, which is row 54 for the
            // 55 rows expected above. The cast gives the list a single element type.
            for (int row : {0, 5, 9, int(ids.size()) - 1}) {
                fiz.table()->selectRow(row);
                settle();
                QCOMPARE(fiz.currentId(), ids.at(row).toInt());
                QSqlQuery query;
                QVERIFY(query.exec(QStringLiteral("SELECT metod, storage, quantity FROM wastes_fiz "
                                                  "WHERE id=%1").arg(fiz.currentId())));
                QVERIFY(query.next());
                // The counter follows the column order of the SELECT: metod is 0, storage 1,
                // quantity 2. The names in the loop must keep that order, as they are also the
                // object names of the browsers.
                int i = 0;
                for (const char *name : {"metod", "storage", "quantity"}) {
                    auto *browser = fiz.centralWidget()->findChild<QTextBrowser *>(QLatin1String(name));
                    QVERIFY(browser->isReadOnly());
                    // The browsers show the stored text as rich text: compare
                    // the words.
                    QCOMPARE(browser->toPlainText().simplified(), query.value(i++).toString().simplified());
                }
                // Loading a row into the form must not count as an edit.
                QVERIFY(!fiz.saveButton()->isEnabled());
            }
        }
        QCOMPARE(ModuleDatabase::tableText(QStringLiteral("wastes_fiz")), before);
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_CodeLists)
#include "tst_codelists.moc"
