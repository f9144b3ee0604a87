/*
 * Runs Document's static database functions against a small SQLite fixture and checks what they
 * give for a found row, a NULL, a missing row and a missing table or column. Before each test init
 * fills a new TestDatabase and cleanup destroys it afterwards, so a test may drop tables or delete
 * rows without touching the next. The functions are handed no database, so they depend on init
 * having run. The look-ups share one table-driven test, while the other calls have tests of their
 * own.
 */
#include "Document.h"

#include "TestDatabase.h"
#include "TestMain.h"

#include <QSqlQuery>

namespace {

using LookUp = QSqlRecord (*)(const int &);

// The plain function pointer takes only static members of Document with exactly this signature, a
// const int & included.
struct Table
{
    // Serves as the SQL table name, as the tag of the test row and as part of the fixture's text.
    const char *name;
    LookUp lookUp;
};

// Every look-up with its table; each is keyed by its id.
const Table Tables[] = {
    {"wastes", &Document::waste},
    {"sewage_decisions", &Document::sewageDecision},
    {"electronic_products", &Document::electronicProduct},
    {"packaging_products", &Document::packagingProduct},
    {"users", &Document::user},
    {"permissions", &Document::permission},
    {"owners", &Document::owner},
    {"installation_which_produces_wastes", &Document::installationWhichProducesWastes},
    {"storage_purpose_types", &Document::storagePurposeTypes},
    {"soils", &Document::soil},
    {"sewage_places", &Document::sewagePlace},
    {"sewage_types", &Document::sewageType},
    {"treatments", &Document::treatment},
    {"sewage_treatment_plants", &Document::sewageTreatmentPlant},
    {"places", &Document::place},
    {"regions", &Document::region},
    {"neutralization_installations", &Document::neutralizationInstallation},
    {"neutralization_methods", &Document::neutralizationMethod},
};

} // namespace

// Lets QTest carry the function pointer in a data column. It specialises a template of the global
// namespace, so it has to stand outside the unnamed one.
Q_DECLARE_METATYPE(LookUp)

class tst_DocumentLookUps : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_database.reset(new TestDatabase);
        QStringList fixture;
        for (const Table &table : Tables) {
            // Ids 5 and 7 leave 6 as a gap between two rows. The single arg() fills both places of
            // %1, so the row 5 of owners is named 'owners five', which shows that a look-up read
            // its own table.
            fixture << QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, name TEXT, "
                                      "amount REAL)").arg(QLatin1String(table.name))
                    << QStringLiteral("INSERT INTO %1 VALUES (5, '%1 five', 2.5)")
                               .arg(QLatin1String(table.name))
                    << QStringLiteral("INSERT INTO %1 VALUES (7, 'seven', NULL)")
                               .arg(QLatin1String(table.name));
        }
        // The rows' own ids differ from their product ids: product 5 has rows 2 and 3, product 3
        // has row 1, and product 1 has none. A query by the wrong column therefore gives a
        // different answer.
        fixture << QStringLiteral("CREATE TABLE packaking_needed_levels (id INTEGER PRIMARY KEY, "
                                  "packaking_product_id INTEGER, year INTEGER, recovery REAL)")
                << QStringLiteral("INSERT INTO packaking_needed_levels VALUES (1, 3, 2020, 10.5)")
                << QStringLiteral("INSERT INTO packaking_needed_levels VALUES (2, 5, 2020, 20)")
                << QStringLiteral("INSERT INTO packaking_needed_levels VALUES (3, 5, 2021, 25)")
                << QStringLiteral("CREATE TABLE empty (id INTEGER PRIMARY KEY, name TEXT)");
        // A failure here makes QTest skip the test function, so no test runs on half a fixture.
        QVERIFY(m_database->run(fixture));
    }

    void cleanup()
    {
        m_database.reset();
    }

    void lookUps_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<LookUp>("lookUp");
        for (const Table &table : Tables)
            QTest::newRow(table.name) << QString::fromLatin1(table.name) << table.lookUp;
    }

    void lookUps()
    {
        QFETCH(QString, table);
        QFETCH(LookUp, lookUp);

        const QSqlRecord hit = lookUp(5);
        // The whole row is expected: id, name and amount.
        QCOMPARE(hit.count(), 3);
        QCOMPARE(hit.value(QStringLiteral("id")), QVariant(qlonglong(5)));
        QCOMPARE(hit.value(QStringLiteral("name")).toString(), table + QStringLiteral(" five"));
        // valueText writes two decimals and a comma, so 2.5 becomes "2,50"; simpleValue below
        // gives "2.5" for the same column.
        QCOMPARE(Document::valueText(hit.value(QStringLiteral("amount"))), QStringLiteral("2,50"));

        const QSqlRecord nullColumn = lookUp(7);
        QCOMPARE(Document::valueText(nullColumn.value(QStringLiteral("amount"))), QString());

        // 6 lies between the rows, 0 and -1 below them, so a nearest match would show. A record
        // without fields gives an invalid QVariant for any name, and valueText must take that too.
        for (int missing : {0, 6, -1}) {
            const QSqlRecord miss = lookUp(missing);
            QVERIFY(miss.isEmpty());
            QVERIFY(miss.value(QStringLiteral("name")).isNull());
            QCOMPARE(Document::valueText(miss.value(QStringLiteral("name"))), QString());
        }
    }

    void aMissingTableGivesAnEmptyRecord()
    {
        // The failed query ends in the same empty record as an id without a row, so a caller can't
        // tell the two apart.
        QVERIFY(m_database->run({QStringLiteral("DROP TABLE owners")}));
        QVERIFY(Document::owner(5).isEmpty());
    }

    // The firm is the newest users row; none, an empty record.
    void companyIsTheNewestUser()
    {
        QCOMPARE(Document::company().value(QStringLiteral("id")).toInt(), 7);
        QVERIFY(m_database->run({QStringLiteral("DELETE FROM users")}));
        QVERIFY(Document::company().isEmpty());
    }

    void neededLevelsAreKeyedByProduct()
    {
        const QSqlRecord level = Document::packagingNeededLevel(5);
        QCOMPARE(level.value(QStringLiteral("packaking_product_id")), QVariant(qlonglong(5)));
        // Product 5 has a row for each of two years, and either is accepted: callers can't count
        // on which one comes.
        QVERIFY(level.value(QStringLiteral("year")).toInt() == 2020
                || level.value(QStringLiteral("year")).toInt() == 2021);
        // Read by the row's own id, 3 would give 25, and 1 below would find a row.
        QCOMPARE(Document::packagingNeededLevel(3).value(QStringLiteral("recovery")), QVariant(10.5));
        QVERIFY(Document::packagingNeededLevel(1).isEmpty());
    }

    void simpleValues_data()
    {
        // QTest turns the literals streamed below into QString; values must follow the order and
        // types of these columns.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");

        QTest::newRow("hit") << "owners" << "name" << 5 << "owners five";
        QTest::newRow("no row") << "owners" << "name" << 6 << "";
        QTest::newRow("NULL in the column") << "owners" << "amount" << 7 << "";
        // The plain text of the value, with a decimal point.
        QTest::newRow("real column") << "owners" << "amount" << 5 << "2.5";
        QTest::newRow("missing column") << "owners" << "nothing" << 5 << "";
        QTest::newRow("missing table") << "nothing" << "name" << 5 << "";
    }

    void simpleValues()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, id);
        QFETCH(QString, text);

        const QVariant value = Document::simpleValue(table, column, id);
        // Even a miss has to be a QString variant, not an invalid one; toString() alone would hide
        // the difference.
        QCOMPARE(value.typeId(), int(QMetaType::QString));
        QCOMPARE(value.toString(), text);
    }

    void simpleValuesOfExpressions_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("text");

        // Without an id the expression runs over the whole table: the larger of 5 and 7.
        QTest::newRow("MAX(id)") << "owners" << "MAX(id)" << "7";
        QTest::newRow("COUNT(*)") << "places" << "COUNT(*)" << "2";
        // The aggregate yields one row holding NULL.
        QTest::newRow("MAX(id) of an empty table") << "empty" << "MAX(id)" << "";
        QTest::newRow("missing table") << "nothing" << "MAX(id)" << "";
    }

    void simpleValuesOfExpressions()
    {
        QFETCH(QString, table);
        QFETCH(QString, expression);
        QFETCH(QString, text);
        QCOMPARE(Document::simpleValue(table, expression).toString(), text);
    }

    void execute()
    {
        // An empty or blank statement counts as done, not as a failure.
        QVERIFY(Document::execute(QString()));
        QVERIFY(Document::execute(QStringLiteral("  ")));
        QVERIFY(Document::execute(QStringLiteral("CREATE TABLE IF NOT EXISTS t__test (a INTEGER)")));
        QVERIFY(Document::execute(QStringLiteral("INSERT INTO t__test VALUES (1)")));
        QCOMPARE(Document::simpleValue(QStringLiteral("t__test"), QStringLiteral("COUNT(*)")).toString(),
                 QStringLiteral("1"));

        // Both messages must be announced before the call, and QTest fails the test if either
        // doesn't come. The quotes are those qDebug puts around a QString.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(
                QStringLiteral("^execute error \".*no such table: t__missing.*\"$")));
        QTest::ignoreMessage(QtDebugMsg, "\"INSERT INTO t__missing VALUES (1)\"");
        QVERIFY(!Document::execute(QStringLiteral("INSERT INTO t__missing VALUES (1)")));
    }

    // A list reading its rows as it is scrolled keeps a statement open, and
    // SQLite then drops no table: a working table is made anew all the same,
    // and what was put aside goes once nothing reads.
    void aWorkingTableIsRenewedWhileAListStillReads()
    {
        const auto columns = [](const QString &table) {
            QStringList names;
            QSqlQuery query;
            query.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1', 'temp')").arg(table));
            while (query.next())
                names.append(query.value(0).toString());
            return names.join(QLatin1Char(','));
        };
        // Only temporary tables are listed here, so the fixture's own tables don't count.
        const auto tables = [] {
            QStringList names;
            QSqlQuery query;
            query.exec(QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type='table' ORDER BY name"));
            while (query.next())
                names.append(query.value(0).toString());
            return names;
        };
        QVERIFY(Document::execute(QStringLiteral("CREATE TEMP TABLE t__work (a INTEGER)")));
        QVERIFY(Document::execute(QStringLiteral("INSERT INTO t__work VALUES (1)")));
        {
            // Of the two owners one is still unread after next(), which keeps the statement open
            // until this block ends.
            QSqlQuery reading;
            reading.setForwardOnly(true);
            QVERIFY(reading.exec(QStringLiteral("SELECT id FROM owners")) && reading.next());
            QSqlQuery drop;
            // Proves the premise: were this drop to succeed, the renewals below would show
            // nothing.
            QVERIFY(!drop.exec(QStringLiteral("DROP TABLE IF EXISTS t__work")));

            // The second round renews while a table is already put aside. The count of 0 shows
            // that the old row isn't carried over.
            for (const QString &made : {QStringLiteral("b,c"), QStringLiteral("d")}) {
                QVERIFY(Document::renewTable(QStringLiteral("t__work"),
                                             QStringLiteral("CREATE TEMP TABLE t__work (%1)").arg(made)));
                QCOMPARE(columns(QStringLiteral("t__work")), made);
                QCOMPARE(Document::simpleValue(QStringLiteral("t__work"), QStringLiteral("COUNT(*)")).toInt(), 0);
            }
            // The current t__work and one table put aside by each of the two renewals.
            QCOMPARE(tables().size(), 3);
        }
        // The reading query is gone by now, so this renewal can also clear both tables put aside,
        // leaving t__work alone.
        QVERIFY(Document::renewTable(QStringLiteral("t__work"), QStringLiteral("CREATE TEMP TABLE t__work (e)")));
        QCOMPARE(tables(), QStringList{QStringLiteral("t__work")});
        QCOMPARE(columns(QStringLiteral("t__work")), QStringLiteral("e"));
    }

private:
    std::unique_ptr<TestDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_DocumentLookUps)
#include "tst_documentlookups.moc"
