/*
 * Checks what the catalogue editors do on removal, once for a row that other records refer to and
 * once for a row that nothing uses. init() builds both kinds in a renewed database under fixed
 * ids, 9001 used and 9002 unused, so one test body serves each editor named in the data. It
 * selects a row, clicks the remove button, then compares the recorded message with the row count
 * in the table.
 */
#include "EditorActions.h"
#include "MessageAnswers.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include "testing/CatalogueEditors.h"

#include <QAbstractButton>

namespace {

using EditorActions::settle;

// A table name cannot be a bound value, so it is put into the text. The result is 1 while the row
// exists and 0 once it is gone.
int rows(const QString &table, int id)
{
    return TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM `%1` WHERE id=%2").arg(table).arg(id))
            .toInt();
}

} // namespace

// A catalogue row that records use is never deleted under them: the user is
// told how many records of which kind use it; a row nothing uses goes.
class tst_RemoveInUse : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(TestDatabase::run({
                "INSERT INTO owners (id, name) VALUES (9001, 'Transport Nowak'), (9002, 'Nieużywany')",
                "INSERT INTO wastes (id, code, name, helper) VALUES (9001, '000001', 'Używany', "
                "'000001 Używany'), (9002, '000002', 'Nieużywany', '000002 Nieużywany')",
                "INSERT INTO installation_which_produces_wastes (id, name) VALUES (9001, 'Piec'), "
                "(9002, 'Nieużywana')",
                // The owner in two entries (once on both sides), three managements
                // and a contract; the waste in one entry and two contract wastes;
                // the installation in both entries.
                "INSERT INTO industrial_wastes (id, originDate, waste_id, ownerA_id, ownerB_id, "
                "installationWhichProducesWastes_id) VALUES (1, '2025-04-20', 9001, 9001, 9001, 9001), "
                "(2, '2025-04-27', 1, NULL, 9001, 9001)",
                "INSERT INTO industrial_waste_managements (id, industrialWaste_id, ownerA_id) VALUES "
                "(1, 1, 9001), (2, 1, 9001), (3, 2, 9001)",
                "INSERT INTO contracts (id, ownerB_id) VALUES (1, 9001)",
                "INSERT INTO contract_wastes (id, contract_id, waste_id) VALUES (1, 1, 9001), (2, 1, 9001)",
        }));
    }

    void cleanup() { m_database.reset(); }

    void rowInUseStaysWithItsUses_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("uses");
        // Records are counted, not references: entry 1 names the owner on both sides and entry 2
        // on one, which makes three references but 2 entries. The kinds are expected from the
        // largest count to the smallest.
        QTest::newRow("owner") << "Owners" << "owners"
                               << "jest używany w 3 zagospodarowaniach, 2 wpisach ewidencji i 1 umowie.";
        QTest::newRow("waste") << "Ex" << "wastes"
                               << "jest używany w 2 odpadach umów i 1 wpisie ewidencji.";
        QTest::newRow("installation") << "InstallationWhichProducesWastes"
                                      << "installation_which_produces_wastes"
                                      << "jest używany w 2 wpisach ewidencji.";
    }
    void rowInUseStaysWithItsUses()
    {
        QFETCH(QString, className);
        QFETCH(QString, table);
        QFETCH(QString, uses);
        // A question would be answered with "Yes", so the used row stays because removal is
        // refused and not because the answer was no.
        MessageAnswers answers(QMessageBox::Yes);
        QScopedPointer<TableEditor> editor(createCatalogueEditor(className));
        settle();
        QVERIFY(EditorActions::selectId(editor.data(), 9001));
        editor->removeButton()->click();
        settle();
        // Refused at once, with no question first.
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().at(0).title, QStringLiteral("Uwaga"));
        QCOMPARE(answers.asked().at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY2(answers.asked().at(0).text.contains(uses), qPrintable(answers.asked().at(0).text));
        QCOMPARE(rows(table, 9001), 1);
        QCOMPARE(editor->currentId(), 9001);

        // The first message is dropped, so that the size of 1 below counts the second removal
        // alone.
        answers.clear();
        QVERIFY(EditorActions::selectId(editor.data(), 9002));
        editor->removeButton()->click();
        settle();
        // An unused row is asked for, by what the list shows, "Nie" first.
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().at(0).defaultButton, QMessageBox::No);
        QVERIFY2(answers.asked().at(0).text.startsWith(QStringLiteral("Usunąć wpis „")),
                 qPrintable(answers.asked().at(0).text));
        // The unused row has to be named by its text; its id would mean nothing to the user.
        QVERIFY2(!answers.asked().at(0).text.contains(QStringLiteral("9002")), qPrintable(answers.asked().at(0).text));
        // "Nie" is only the default button; the recorder answers "Yes", so this row has to be
        // gone.
        QCOMPARE(rows(table, 9002), 0);
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_RemoveInUse)
#include "tst_removeinuse.moc"
