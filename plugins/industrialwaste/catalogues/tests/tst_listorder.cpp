#include "DataMapper.h"
#include "Filter.h"
#include "TableModel.h"
#include "TableView.h"

#include "EditorActions.h"
#include "MessageAnswers.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include "testing/CatalogueEditors.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlRecord>

#include <algorithm>

namespace {

using EditorActions::settle;

// The first column the list shows.
int firstShownColumn(const TableEditor &editor)
{
    const QHeaderView *header = editor.table()->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!editor.table()->isColumnHidden(logical))
            return logical;
    }
    return -1;
}

// The id of the list's current row (0 for none).
int listedCurrentId(const TableEditor &editor)
{
    const QModelIndex current = editor.table()->currentIndex();
    return current.isValid() ? editor.model()->index(current.row(), 0).data().toInt() : 0;
}

} // namespace

// The catalogues' lists keep the column and direction the user sorted them
// by through New, Remove, a save, a discard and a search, and the form shows
// the list's current row after each: the new row, the deleted one's
// neighbour, the saved row, the row moved to, a listed row.
class tst_ListOrder : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(TestDatabase::run({
                "INSERT INTO owners (id, name) VALUES (1, 'Beta'), (2, 'Alfa'), (3, 'Gamma')",
                "INSERT INTO regions (id, name) VALUES (1, 'Beta'), (2, 'Alfa'), (3, 'Gamma')",
                "INSERT INTO places (id, address) VALUES (1, 'Beta'), (2, 'Alfa'), (3, 'Gamma')",
                "INSERT INTO permissions (id, aboutDecision, dateFrom) VALUES (1, 'Beta', '2024-01-01'), "
                "(2, 'Alfa', '2024-01-02'), (3, 'Gamma', '2024-01-03')",
                "INSERT INTO dumping_grounds (id, name) VALUES (1, 'Beta'), (2, 'Alfa'), (3, 'Gamma')",
                "INSERT INTO installation_which_produces_wastes (id, name) VALUES (2, 'Beta'), (3, 'Alfa'), "
                "(4, 'Gamma')",
        }));
    }

    void cleanup() { m_database.reset(); }

    void sortAndRowSurviveRecordActions_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("action");
        for (const char *name : { "Owners", "InstallationWhichProducesWastes", "Regions", "Places",
                                  "Permissions", "DumpingGrounds" }) {
            for (const char *action : { "new and remove", "save", "discard", "search" })
                QTest::addRow("%s, %s", name, action) << name << action;
        }
    }
    void sortAndRowSurviveRecordActions()
    {
        QFETCH(QString, className);
        QFETCH(QString, action);
        MessageAnswers answers(QMessageBox::Yes);
        QScopedPointer<TableEditor> editor(createCatalogueEditor(className));
        editor->resize(1000, 700);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.data()));
        settle();
        const int column = firstShownColumn(*editor);
        QVERIFY(column > 0);
        editor->table()->sortByColumn(column, Qt::AscendingOrder);
        settle();
        const QHeaderView *header = editor->table()->horizontalHeader();
        const auto sortKept = [&] {
            return header->sortIndicatorSection() == column && header->sortIndicatorOrder() == Qt::AscendingOrder;
        };
        // The listed texts of the sorted column, top to bottom.
        const auto listed = [&] {
            QStringList texts;
            for (int row = 0; row < editor->rowCount(); ++row)
                texts.append(editor->model()->index(row, column).data().toString());
            return texts;
        };
        const auto listedInOrder = [&] {
            QStringList texts = listed();
            std::sort(texts.begin(), texts.end(),
                      [](const QString &a, const QString &b) { return QString::compare(a, b) < 0; });
            return texts == listed();
        };

        editor->table()->selectRow(1);
        settle();
        QVERIFY(editor->currentId() != 0);
        const int chosen = editor->currentId();
        // The form's field of the sorted column, typed over with a text
        // that sorts after the fixture's.
        QWidget *field = editor->dataMapper()->widget(editor->model()->record().fieldName(column));
        auto *lineEdit = qobject_cast<QLineEdit *>(field);
        const auto typeIntoField = [&] {
            QVERIFY(lineEdit);
            lineEdit->setFocus();
            lineEdit->selectAll();
            QTest::keyClicks(lineEdit, QStringLiteral("Zeta"));
            QVERIFY(editor->dataMapper()->unsavedData());
        };

        if (action == QLatin1String("new and remove")) {
            // New: the new row is current, the order stays.
            const int newest = TestDatabase::scalar(QStringLiteral("SELECT MAX(id) FROM `%1`")
                                                            .arg(editor->tableName()))
                                       .toInt();
            editor->newButton()->click();
            settle();
            QVERIFY(sortKept());
            QVERIFY(editor->currentId() > newest);
            QCOMPARE(listedCurrentId(*editor), editor->currentId());

            // Remove of the new row: its neighbour is current, the order stays.
            const int removed = editor->currentId();
            editor->removeButton()->click();
            settle();
            QVERIFY(sortKept());
            QVERIFY(editor->currentId() != 0 && editor->currentId() != removed);
            QCOMPARE(listedCurrentId(*editor), editor->currentId());
        } else if (action == QLatin1String("save")) {
            // Save: the saved row stays current at its new place, further down.
            typeIntoField();
            if (QTest::currentTestFailed())
                return;
            const QString typed = QStringLiteral("Zeta");
            editor->saveButton()->click();
            settle();
            QVERIFY(!editor->dataMapper()->unsavedData());
            QVERIFY(sortKept());
            QVERIFY2(listedInOrder(), qPrintable(listed().join(QLatin1Char('|'))));
            QCOMPARE(editor->currentId(), chosen);
            QCOMPARE(listedCurrentId(*editor), chosen);
            QCOMPARE(listed().at(editor->table()->currentIndex().row()), typed);
            QVERIFY(listed().indexOf(typed) > 1);
            QCOMPARE(lineEdit->text(), typed);
        } else if (action == QLatin1String("discard")) {
            // Discard by moving away and back: the stored text, the order stays.
            const QString stored = lineEdit ? lineEdit->text() : QString();
            typeIntoField();
            if (QTest::currentTestFailed())
                return;
            editor->table()->selectRow(2);
            settle();
            QVERIFY(!answers.asked().isEmpty());
            QVERIFY(sortKept());
            QVERIFY(editor->currentId() != chosen);
            QCOMPARE(listedCurrentId(*editor), editor->currentId());
            editor->table()->selectRow(1);
            settle();
            QVERIFY(sortKept());
            QVERIFY(listedInOrder());
            QCOMPARE(editor->currentId(), chosen);
            QCOMPARE(listedCurrentId(*editor), chosen);
            QCOMPARE(lineEdit->text(), stored);
            QVERIFY(!editor->dataMapper()->unsavedData());
        } else {
            // A search: the order stays, and the form shows a listed row.
            editor->filter()->setText(QStringLiteral("a"));
            settle();
            QVERIFY(sortKept());
            QCOMPARE(listedCurrentId(*editor), editor->currentId());
            editor->filter()->clear();
            settle();
            QVERIFY(sortKept());
            QCOMPARE(listedCurrentId(*editor), editor->currentId());
        }
        QVERIFY(listedInOrder());
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_ListOrder)
#include "tst_listorder.moc"
