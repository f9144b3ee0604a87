/*
 * Checks how ExistingDefinition::find() sorts an upgrade statement: what it would add is absent,
 * already there in the same form, or there in a different one. Each data row first builds a schema
 * and rows in an empty in-memory database, then hands one statement with its bound values to
 * find(). The result is compared with the expected one, and the schema is read before and after to
 * show that find() left it alone.
 */
#include "compatibility/ExistingDefinition.h"

#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// QFETCH and addColumn pass values through QVariant, which needs the enum registered as a
// metatype; the macro has to stand outside any class or namespace.
Q_DECLARE_METATYPE(ExistingDefinition::Found)

// What an upgrade statement finds of what it adds, decided from the schema
// and the rows, for every kind of statement it looks at.
class tst_ExistingDefinition : public QObject
{
    Q_OBJECT

private slots:
    // An in-memory database lives only as long as its connection, so removing and adding the
    // connection gives each data row an empty one.
    void init()
    {
        QSqlDatabase::database().close();
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
    }

    // `there` holds the statements that prepare the database, `statement` is the one examined, and
    // `bound` lists its values in the order of its placeholders.
    void find_data()
    {
        using Found = ExistingDefinition::Found;
        QTest::addColumn<QStringList>("there");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QVariantList>("bound");
        QTest::addColumn<Found>("found");

        // The type of `a` is in lower case here and in upper case in the statements below, so
        // letter case must not count as a difference.
        const QStringList table{QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, a text, "
                                               "n INTEGER DEFAULT 0, r REAL)")};
        // %1 takes the column's type and constraints. The backquotes and the closing semicolon
        // must not affect the result.
        const QString add = QStringLiteral("ALTER TABLE `t` ADD COLUMN `a` %1;");
        QTest::newRow("column absent") << QStringList{"CREATE TABLE t (id INTEGER PRIMARY KEY)"}
                                       << add.arg("TEXT NULL") << QVariantList() << Found::Absent;
        QTest::newRow("column of that type") << table << add.arg("TEXT NULL") << QVariantList() << Found::Same;
        QTest::newRow("column of another type") << table << add.arg("INTEGER") << QVariantList()
                                                << Found::Different;
        // The type agrees and only the default differs, 0 against 1; that is enough for Different.
        // The statement also leaves out the optional word COLUMN.
        QTest::newRow("column with another default")
                << table << "ALTER TABLE t ADD n INTEGER DEFAULT 1" << QVariantList() << Found::Different;
        QTest::newRow("column with that default")
                << table << "ALTER TABLE t ADD COLUMN n INTEGER DEFAULT 0" << QVariantList() << Found::Same;
        // A missing table means that the column is missing too: Absent and no error.
        QTest::newRow("column of a missing table")
                << QStringList() << add.arg("TEXT") << QVariantList() << Found::Absent;

        const QString create = QStringLiteral("CREATE TABLE [k] (\n    [id] INTEGER  NOT NULL PRIMARY KEY "
                                              "AUTOINCREMENT,\n    [name] TEXT  NULL\n)");
        QTest::newRow("table absent") << QStringList() << create << QVariantList() << Found::Absent;
        // Brackets, letter case, line breaks and the explicit NULL differ, yet the table is the
        // same.
        QTest::newRow("table written otherwise")
                << QStringList{"create table k (id integer not null primary key autoincrement, name text)"}
                << create << QVariantList() << Found::Same;
        // A missing AUTOINCREMENT counts, although names and types of the columns agree.
        QTest::newRow("table without autoincrement")
                << QStringList{"CREATE TABLE k (id INTEGER NOT NULL PRIMARY KEY, name TEXT)"}
                << create << QVariantList() << Found::Different;
        QTest::newRow("table with another column")
                << QStringList{"CREATE TABLE k (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, name TEXT, "
                               "code TEXT)"}
                << create << QVariantList() << Found::Different;

        const QString index = QStringLiteral("CREATE INDEX [i__t__a] ON [t] ([a])");
        QTest::newRow("index written otherwise") << table + QStringList{"CREATE INDEX i__t__a ON t(a);"}
                                                 << index << QVariantList() << Found::Same;
        // The name alone does not decide: the index exists, but over (a, n) instead of (a).
        QTest::newRow("index of other columns") << table + QStringList{"CREATE INDEX i__t__a ON t(a, n)"}
                                                << index << QVariantList() << Found::Different;
        QTest::newRow("unique index of that name")
                << table + QStringList{"CREATE UNIQUE INDEX i__t__a ON t(a)"} << index << QVariantList()
                << Found::Different;
        const QString trigger = QStringLiteral("CREATE TRIGGER [t__t__delete] AFTER DELETE ON [t]\nBEGIN\n"
                                               "    DELETE FROM [t] WHERE [n]=OLD.[id];\nEND");
        QTest::newRow("trigger written otherwise")
                << table + QStringList{"CREATE TRIGGER t__t__delete AFTER DELETE ON t BEGIN DELETE FROM t "
                                       "WHERE n = OLD.id; END"}
                << trigger << QVariantList() << Found::Same;
        // Name, event and table agree; the body updates instead of deleting, so the bodies have to
        // be compared.
        QTest::newRow("trigger doing otherwise")
                << table + QStringList{"CREATE TRIGGER t__t__delete AFTER DELETE ON t BEGIN UPDATE t SET "
                                       "n=0 WHERE n = OLD.id; END"}
                << trigger << QVariantList() << Found::Different;

        // Row 5 has a value in each column; row 6 has nulls in `a` and `r`.
        const QStringList row = table + QStringList{"INSERT INTO t VALUES (5, 'pięć', 5, 2.5)",
                                                    "INSERT INTO t VALUES (6, NULL, 6, NULL)"};
        QTest::newRow("row absent") << row << "INSERT INTO t VALUES (7, 'x', 7, 0)" << QVariantList()
                                    << Found::Absent;
        // Only the columns that the statement names are compared. Row 5 also has n = 5 and r =
        // 2.5, which do not matter here.
        QTest::newRow("row of that key and values")
                << row << "INSERT INTO `t` (`id`, `a`) VALUES (5, 'pięć');" << QVariantList() << Found::Same;
        // Quoted numbers match as the columns would store them: '5' is 5 and '2.5' is 2.5.
        QTest::newRow("row of that key as text") << row << "INSERT INTO t VALUES ('5','pięć','5','2.5')"
                                                 << QVariantList() << Found::Same;
        // Null has to match null here, which a plain "=" in SQL would not do.
        QTest::newRow("row with a null") << row << "INSERT INTO t(id, a, r) VALUES (6, NULL, NULL)"
                                         << QVariantList() << Found::Same;
        // Id 5 is taken by a row with another text, so the insert would clash with it: Different,
        // not Absent.
        QTest::newRow("row of that key, other values")
                << row << "INSERT INTO t (id, a) VALUES (5, 'five')" << QVariantList() << Found::Different;
        // Without an id the row is looked for by its values: 'pięć' with 2.5 is row 5.
        QTest::newRow("row without its key, same values")
                << row << "INSERT INTO t (a, r) VALUES ('pięć', 2.5)" << QVariantList() << Found::Same;
        // No key is given, so no row can clash with it. With r = 3 nothing matches, and the result
        // is Absent where a given key would make it Different.
        QTest::newRow("row without its key, other values")
                << row << "INSERT INTO t (a, r) VALUES ('pięć', 3)" << QVariantList() << Found::Absent;
        // The values are taken by position even for named placeholders: 5 goes to :id, the text to
        // :a, and the literal 5 stays with `n`.
        QTest::newRow("row of bound values")
                << row << "INSERT INTO t(id, a, n) VALUES(:id, :a, 5)" << QVariantList{5, QStringLiteral("pięć")}
                << Found::Same;
        QTest::newRow("row of other bound values")
                << row << "INSERT INTO t(id, a, n) VALUES(?, ?, 5)" << QVariantList{5, QStringLiteral("x")}
                << Found::Different;

        // Statements that add nothing are Absent, even though the table and row they name exist.
        QTest::newRow("an update") << row << "UPDATE t SET a='x' WHERE id=5" << QVariantList() << Found::Absent;
        QTest::newRow("a drop") << row << "DROP TABLE IF EXISTS t" << QVariantList() << Found::Absent;
    }

    void find()
    {
        QFETCH(QStringList, there);
        QFETCH(QString, statement);
        QFETCH(QVariantList, bound);
        QFETCH(ExistingDefinition::Found, found);

        for (const QString &sql : std::as_const(there)) {
            QSqlQuery query;
            QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
        }
        const auto master = [] {
            QStringList rows;
            QSqlQuery query(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
            while (query.next())
                rows << query.value(0).toString();
            return rows;
        };
        // Taken after the preparing statements and before find(), so that a difference at the end
        // can only come from find().
        const QStringList before = master();
        ExistingDefinition existing;
        const ExistingDefinition::Result result = existing.find(statement, bound);
        QCOMPARE(result.found, found);
        // The result carries a text exactly when something was found, for Same as well as for
        // Different.
        QCOMPARE(result.text.isEmpty(), found == ExistingDefinition::Found::Absent);
        // Looking changes nothing.
        QCOMPARE(master(), before);
    }
};

VESTRANO_TEST_MAIN(tst_ExistingDefinition)
#include "tst_existingdefinition.moc"
