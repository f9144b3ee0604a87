/*
 * Checks how a combo box gets its choices, either from an SQL statement or from a table model.
 * Each test starts on a fresh database holding one small table with ids 1, 2 and 5. The statement
 * cases run one box through two fills, so what an earlier fill left behind shows up in the later
 * checks.
 */
#include "ListFailure.h"
#include "RelationBox.h"
#include "TestDatabase.h"

#include "TestMain.h"

#include <QComboBox>
#include <QSqlTableModel>
#include <QTest>

class tst_RelationBox : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<TestDatabase> m_db;

private slots:
    void init()
    {
        m_db.reset(new TestDatabase);
        QVERIFY(m_db->isOpen());
        QVERIFY(TestDatabase::run({"CREATE TABLE kinds (id INTEGER PRIMARY KEY, name TEXT)",
                                   "INSERT INTO kinds VALUES (1, 'Osad'), (2, 'Gleba'), (5, 'Gruz')"}));
    }
    void cleanup() { m_db.reset(); }

    // A box filled from a statement offers its rows with their ids; one whose
    // statement fails offers none and says why, until a later fill reads.
    void fillFromAStatement_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("failed");
        QTest::newRow("rows") << "SELECT id, name FROM kinds ORDER BY id" << QStringList{"1 Osad", "2 Gleba", "5 Gruz"}
                              << false;
        // No id exceeds 9, so this statement succeeds with an empty result, which must not count
        // as a failure.
        QTest::newRow("no rows") << "SELECT id, name FROM kinds WHERE id > 9" << QStringList() << false;
        QTest::newRow("no such table") << "SELECT id, name FROM sorts" << QStringList() << true;
    }

    void fillFromAStatement()
    {
        QFETCH(QString, statement);
        QFETCH(QStringList, items);
        QFETCH(bool, failed);
        QComboBox box;
        // An old entry with a valid id: if the fill kept it, "9 dawny" would turn up in the found
        // items and fail every case.
        box.addItem(QStringLiteral("dawny"), 9);
        RelationBox::fill(&box, statement);
        QStringList found;
        for (int i = 0; i < box.count(); ++i) {
            // Entries without an id are left out of the comparison.
            if (box.itemData(i).isValid())
                found.append(QStringLiteral("%1 %2").arg(box.itemData(i).toInt()).arg(box.itemText(i)));
        }
        QCOMPARE(found, items);
        QCOMPARE(!ListFailure::shown(&box).isEmpty(), failed);
        RelationBox::fill(&box, QStringLiteral("SELECT id, name FROM kinds"));
        // Counts entries without an id too, so a leftover one fails here.
        QCOMPARE(box.count(), 3);
        QVERIFY(ListFailure::shown(&box).isEmpty());
    }

    // A related table's rows offered whole, by their display column.
    void offersTheRelatedRows()
    {
        QSqlTableModel related;
        related.setTable(QStringLiteral("kinds"));
        QVERIFY(related.select());
        QComboBox box;
        RelationBox::offer(&box, &related, QStringLiteral("name"));
        // Compares pointers: the box must show this very model, not a copy.
        QCOMPARE(box.model(), &related);
        QCOMPARE(box.count(), 3);
        // Row 2 has id 5; a box left on column 0 would read "5" here.
        QCOMPARE(box.itemText(2), QStringLiteral("Gruz"));
    }
};

VESTRANO_TEST_MAIN(tst_RelationBox)
#include "tst_relationbox.moc"
