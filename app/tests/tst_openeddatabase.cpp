/*
 * Tests that a user's database gets its page cache and its indexes at opening. One table pairs
 * each index with a statement, and SQLite's own query plan shows whether the planner takes that
 * index. The other tests compare the index names found in the file with the list in
 * OpenedDatabase, through prepare() directly or through a whole UserDatabase::open(). The
 * process's default connection is the shared state: the helpers, the upgrade and the opening work
 * on it, so a test closes and removes it before it opens the file anew or reads what was left
 * there.
 */
#include "startup/DatabaseCheck.h"
#include "startup/UserDatabase.h"

#include "compatibility/Compatibility.h"

#include "MessageAnswers.h"
#include "OpenedDatabase.h"
#include "ProgramDirectory.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestUser.h"
#include "Unprivileged.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QWidget>

namespace {

// A relative path, resolved against the working directory each time it is used. Where an absolute
// one is needed, as for Unprivileged, it is converted on the spot.
const QString DatabaseFile = QStringLiteral("databases/user_1.db");

// The statement each index is made for, as the documents run it: the
// planner must find the row through the index.
const QHash<QString, QString> &servedStatements()
{
    // Built at the first call and kept to the end of the process. The keys must spell the names in
    // OpenedDatabase::indexes() exactly, since the test looks a statement up by that name. Two
    // indexes may share a statement when its plan uses both: the one with electronicProduct_id=201
    // and a date range stands for the index on electronics and for the one that joins
    // electronics_products to it. The literal values only give the planner a condition to work
    // with; no row has to match them.
    static const QHash<QString, QString> statements{
            {"i__industrial_wastes__originDate",
             "SELECT id FROM industrial_wastes WHERE ifnull(template, 0) = 0 AND "
             "strftime('%Y', originDate)='2025' ORDER BY originDate"},
            {"i__industrial_wastes__waste_id",
             "SELECT id FROM industrial_wastes WHERE waste_id=1 ORDER BY waste_id LIMIT 1"},
            {"i__industrial_waste_managements__date",
             "SELECT id FROM industrial_waste_managements WHERE date BETWEEN date('2025-01-01') AND "
             "date('2025-01-31') ORDER BY date"},
            {"i__industrial_waste_managements__industrialWaste_id",
             "SELECT id FROM industrial_waste_managements WHERE industrialWaste_id=7"},
            {"i__industrial_waste_managements__ownerB_id",
             "SELECT id FROM industrial_waste_managements WHERE ownerB_id=3 ORDER BY ownerB_id"},
            {"i__industrial_wastes__id_waste_id_pcb_template",
             "SELECT p.waste_id, g.weight FROM industrial_waste_managements g NOT INDEXED CROSS JOIN "
             "industrial_wastes p INDEXED BY [i__industrial_wastes__id_waste_id_pcb_template] "
             "ON p.id=g.industrialWaste_id WHERE ifnull(p.template,0)=0 AND g.industrialWasteManagementType_id=7"},
            {"i__industrial_waste_managements__neutralizationInstallation_neutralizationMethod_id_date",
             "SELECT iwm.id FROM industrial_waste_managements iwm, industrial_wastes iw WHERE "
             "iwm.industrialWaste_id=iw.id AND iwm.neutralizationInstallation=1 AND "
             "iwm.neutralizationMethod_id IN (24,25) AND iwm.date BETWEEN date('2025-01-01') AND "
             "date('2025-12-31')"},
            {"i__application_wastes__application_id",
             "SELECT a.arriveAmount, a.recoveryAmount, w.code, w.name FROM application_wastes a "
             "LEFT JOIN wastes w ON w.id=a.waste_id WHERE a.application_id=4 ORDER BY a.id"},
            {"i__industrial_waste_management_transfers__industrialWasteManagement_id",
             "SELECT iwm.weight FROM industrial_waste_managements iwm "
             "JOIN industrial_wastes iw ON iw.id=iwm.industrialWaste_id "
             "LEFT JOIN industrial_waste_management_transfers t ON iwm.id=t.industrialWasteManagement_id "
             "WHERE t.fieldA=1 AND iwm.id=7"},
            {"i__electronic_products__parent_id",
             "SELECT DISTINCT r.`index`, r.name FROM electronic_products r, electronics w, "
             "electronics_products wr WHERE w.id=wr.electronic_id AND r.id=wr.electronicProduct_id "
             "AND r.parent_id=201"},
            {"i__electronics__electronicProduct_id",
             "SELECT DISTINCT r.`index`, r.name FROM electronic_products r, electronics w, "
             "electronics_products wr WHERE w.id=wr.electronic_id AND r.id=wr.electronicProduct_id "
             "AND w.operationDate BETWEEN date('2025-01-01') AND date('2025-12-31') "
             "AND w.electronicProduct_id=201"},
            {"i__electronics_products__electronic_id",
             "SELECT DISTINCT r.`index`, r.name FROM electronic_products r, electronics w, "
             "electronics_products wr WHERE w.id=wr.electronic_id AND r.id=wr.electronicProduct_id "
             "AND w.operationDate BETWEEN date('2025-01-01') AND date('2025-12-31') "
             "AND w.electronicProduct_id=201"},
            {"i__electronics_products__electronicProduct_id",
             "SELECT DISTINCT r.`index`, r.name FROM electronic_products r, electronics w, "
             "electronics_products wr WHERE w.id=wr.electronic_id AND r.id=wr.electronicProduct_id "
             "AND r.parent_id=201"},
            {"i__electronic_managements__electronic_id",
             "SELECT go.weight FROM electronics w, electronic_managements go "
             "WHERE go.electronic_id=w.id AND w.electronicProduct_id=201"},
            {"i__electronic_wastes__electronic_id",
             "SELECT o.waste_id FROM electronics w, electronic_wastes o WHERE o.electronic_id=w.id "
             "AND w.electronicProduct_id=201"},
            {"i__electronic_waste_operations__electronicWaste_id",
             "SELECT oo.weight FROM electronic_wastes o, electronic_waste_operations oo "
             "WHERE o.id=oo.electronicWaste_id AND o.id=3"},
            {"i__packaging_wastes__packagingProduct_id",
             "SELECT SUM(pw.weightA) FROM packaging_wastes pw WHERE pw.date BETWEEN date('2025-01-01') "
             "AND date('2025-12-31') AND pw.packagingProduct_id=10"},
            {"i__packaging_wastes__packagingProduct_id_operation",
             "SELECT pw.packagingWasteOperation_id, pp.id, pp.name, SUM(pw.weightA), SUM(pw.weightB), "
             "SUM(pw.weightC) FROM packaging_wastes pw, packaging_products pp WHERE pw.date BETWEEN "
             "date('2025-01-01') AND date('2025-12-31') AND pp.id=pw.packagingProduct_id AND pp.packaging=1 "
             "GROUP BY pp.id, pw.packagingWasteOperation_id"},
            {"i__packaging_waste_incomes__packagingWaste_id",
             "SELECT SUM(pwi.incomeAll) FROM packaging_wastes pw, packaging_waste_incomes pwi "
             "WHERE pw.packagingProduct_id=10 AND pwi.packagingWaste_id=pw.id"},
            {"i__packaging_waste_recaptures__packagingWaste_id",
             "SELECT SUM(pwr.recoveryMass) FROM packaging_wastes pw, packaging_waste_recaptures pwr "
             "WHERE pw.packagingProduct_id=10 AND pwr.packagingWaste_id=pw.id"},
            {"i__sewages__ownerA_id_sewageType_id_treatment_id_sewageTreatmentPlant_id_date",
             "SELECT s.id FROM sewages s WHERE s.date BETWEEN date('2025-01-01') AND date('2025-12-31') "
             "AND s.sewageType_id=1 AND s.treatment_id=1 AND s.ownerA_id=2 AND s.sewageTreatmentPlant_id=1 "
             "ORDER BY s.date, s.id LIMIT 513"},
            {"i__industrial_wastes__industrialWasteOperationType_id_originCommune_originDate",
             "SELECT iw.originCommune FROM industrial_wastes iw WHERE ifnull(iw.template,0)=0 AND "
             "iw.originCommune IS NOT NULL AND iw.industrialWasteOperationType_id=11 AND iw.originDate "
             "BETWEEN date('2025-01-01') AND date('2025-12-31') ORDER BY iw.originCommune LIMIT 1"},
            {"i__industrial_wastes__originDate_industrialWasteOperationType_id_ownerB_id",
             "SELECT x.ownerB_id FROM industrial_wastes x WHERE industrialWasteOperationType_id=2 AND "
             "originDate=date('2025-03-04') AND x.ownerB_id>7 AND ifnull(template,0)=0 ORDER BY x.ownerB_id LIMIT 1"},
            {"i__industrial_wastes__originDate_industrialWasteOperationType_id_ownerA_id",
             "SELECT count(*) FROM industrial_wastes x WHERE industrialWasteOperationType_id=2 AND "
             "originDate=date('2025-03-04') AND x.ownerA_id IS 7 AND ifnull(template,0)=0"},
            {"i__industrial_waste_managements__date_industrialWasteManagementType_id_ownerB_id",
             "SELECT x.ownerB_id FROM industrial_waste_managements x CROSS JOIN industrial_wastes p ON "
             "x.industrialWaste_id=p.id WHERE x.industrialWasteManagementType_id=1 AND x.date=date('2025-03-04') "
             "AND x.ownerB_id>7 AND ifnull(p.template,0)=0 ORDER BY x.ownerB_id LIMIT 1"},
            {"i__industrial_waste_managements__date_industrialWasteManagementType_id_ownerA_id",
             "SELECT count(*) FROM industrial_waste_managements x CROSS JOIN industrial_wastes p ON "
             "x.industrialWaste_id=p.id WHERE x.industrialWasteManagementType_id=1 AND x.date=date('2025-03-04') "
             "AND x.ownerA_id IS NULL AND ifnull(p.template,0)=0"},
            {"i__applications__date",
             "SELECT 1 FROM [applications] WHERE [date] BETWEEN date('2024-01-01') AND date('2024-12-31') LIMIT 1"},
            {"i__sewages__date", "SELECT 1 FROM [sewages] WHERE [date] BETWEEN date('2024-01-01') AND date('2024-12-31') LIMIT 1"},
            {"i__industrial_waste_managements__recoveryDate",
             "SELECT 1 FROM [industrial_waste_managements] WHERE [recoveryDate] BETWEEN date('2024-01-01') AND "
             "date('2024-12-31') LIMIT 1"},
            {"i__industrial_waste_managements__dumpingGround_id_neutralizationMethod_id_recoveryDate",
             "SELECT w.code, SUM(iwm.weight) FROM wastes w, industrial_wastes iw, industrial_waste_managements iwm "
             "WHERE iw.id=iwm.industrialWaste_id AND iw.waste_id=w.id AND ifnull(iw.template,0)=0 "
             "AND iwm.dumpingGround_id=2 AND iwm.neutralizationMethod_id IN (15,19) "
             "AND iwm.recoveryDate BETWEEN date('2024-01-01') AND date('2024-12-31') GROUP BY w.id"},
            // Named by the statement: its condition is the partial index's own.
            {"i__industrial_waste_managements__dumpingGround_id_id_industrialWaste_id_weight",
             "SELECT g.dumpingGround_id, SUM(g.weight) FROM industrial_waste_managements g INDEXED BY "
             "[i__industrial_waste_managements__dumpingGround_id_id_industrialWaste_id_weight] CROSS JOIN "
             "industrial_wastes p ON p.id=g.industrialWaste_id WHERE ifnull(p.template,0)=0 "
             "AND g.dumpingGround_id IS NOT NULL GROUP BY g.dumpingGround_id"},
            // Named by the statement, each kind's part within the partial
            // index's condition and read from the index alone.
            {"i__industrial_waste_managements__industrialWasteManagementType_id_date_neutralizationMethod_id_industrialWaste_id_weight",
             "SELECT 1, g.id, g.industrialWaste_id, g.neutralizationMethod_id, g.weight FROM "
             "industrial_waste_managements g INDEXED BY [i__industrial_waste_managements__"
             "industrialWasteManagementType_id_date_neutralizationMethod_id_industrialWaste_id_weight] "
             "WHERE g.industrialWasteManagementType_id=7 and g.neutralizationMethod_id=29 "
             "and g.date between date('2024-01-01') AND date('2024-12-31')"},
            {"i__contract_wastes__contract_id",
             "SELECT w.code FROM contract_wastes c, wastes w WHERE c.waste_id=w.id AND c.contract_id=5"},
            {"i__industrial_waste_managements__industrialWaste_id_industrialWasteManagementType_id_neutralizationMethod_id",
             "SELECT MAX(m.name) FROM industrial_waste_managements g, neutralization_methods m WHERE "
             "g.industrialWaste_id=7 AND g.neutralizationMethod_id=m.id AND g.industrialWasteManagementType_id=4"},
    };
    return statements;
}

// Asks SQLite how it would run the statement, without running it, on the default connection, which
// must be open. A statement that SQLite refuses, for example because INDEXED BY names an index
// that does not exist, gives an empty text; no index name is contained in that, so the caller
// counts it as unserved.
QString plan(const QString &statement)
{
    QSqlQuery query;
    // One row comes back for each step, so a join of two tables gives at least two lines, and the
    // index looked for may stand in either.
    QStringList steps;
    if (query.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + statement)) {
        // The columns are id, parent, an unused one and the detail; column 3, the detail, is the
        // text that names the index, as in "SEARCH ... USING INDEX name".
        while (query.next())
            steps.append(query.value(3).toString());
    }
    return steps.join(QLatin1Char('\n'));
}

// The listed indexes that the file has, in the order of the list and not of the file, so that the
// result can be compared directly with allIndexNames(). Other indexes in the file are passed over.
// The file is named by its path, so this also works after cleanup() has removed the default
// connection.
QStringList indexNames(const QString &file)
{
    QStringList names;
    for (const OpenedDatabase::Index &index : OpenedDatabase::indexes()) {
        const QString name = QLatin1String(index.name);
        // An index name is unique within a database, so the count is 1 or 0. An answer that does
        // not convert to 1 counts as an absent index.
        if (TestDatabase::onFile(file, {QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='index' "
                                                       "AND name='%1'")
                                                .arg(name)})
                    .toInt()
            == 1)
            names.append(name);
    }
    return names;
}

// What indexNames() returns for a file that lacks none of them, in the same order.
QStringList allIndexNames()
{
    QStringList names;
    for (const OpenedDatabase::Index &index : OpenedDatabase::indexes())
        names.append(QLatin1String(index.name));
    return names;
}

} // namespace

// The preparation of a user's database at every opening: the page cache of
// the connection and the indexes of the documents, made without an upgrade
// step.
class tst_OpenedDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both the program's directory and the user's data lie below this one, so nothing may run
        // if it could not be made.
        QVERIFY(m_root.isValid());
        ProgramDirectory::setPath(m_root.filePath(QStringLiteral("program")));
    }

    // Qt Test calls this before each test function and before each data row. The directory is the
    // same every time, so it has to be set up anew for the copies of user_1.db that the tests
    // make.
    void init() { prepareUser(m_root.filePath(QStringLiteral("data"))); }

    // Qt Test runs this after each test and data row, and the tests call it themselves between two
    // openings. A second call in a row does no harm: the connection is then unknown, closing an
    // invalid handle does nothing, and neither does removing an unknown name.
    void cleanup()
    {
        // The false keeps database() from opening a closed connection again just to hand it over.
        // The handle is a temporary that is gone by the next statement, because removeDatabase()
        // warns of a connection that still has a handle in use.
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    // Every index of the list is made on a database of the current schema
    // and is the one the planner takes for the statement it is made for.
    void everyIndexServesItsStatement()
    {
        TestDatabase database(Session::templateDatabase());
        QVERIFY(database.isOpen());
        // The upgrade comes first, since the indexes are on tables and columns of the current
        // schema.
        QVERIFY(Compatibility().upgrade());
        QVERIFY(OpenedDatabase::prepare(QSqlDatabase::database()));

        // Failures are collected instead of stopping at the first, so one run names each index
        // that is not used, together with the plan taken in its place.
        QStringList unserved;
        for (const QString &name : allIndexNames()) {
            const QString statement = servedStatements().value(name);
            // An index added to the list without a statement gives an empty value here and is
            // reported too.
            if (statement.isEmpty() || !plan(statement).contains(name))
                unserved.append(name + QStringLiteral(": ") + plan(statement));
        }
        QVERIFY2(unserved.isEmpty(), qPrintable(unserved.join(QLatin1Char('\n'))));
        // The loop has shown that each listed index has a statement; equal sizes now show the
        // reverse, that no statement is left for an index no longer on the list.
        QCOMPARE(servedStatements().size(), allIndexNames().size());

        // The connection keeps a page cache of the size set.
        QSqlQuery cache;
        // SQLite reports a negative cache size when it was set in KiB and a positive one when it
        // is counted in pages. A CacheKiB of 2000, for example, would read back as -2000.
        QVERIFY(cache.exec(QStringLiteral("PRAGMA cache_size")) && cache.next());
        QCOMPARE(cache.value(0).toInt(), -OpenedDatabase::CacheKiB);
    }

    // The progress hears of each index the database lacks before it is
    // made, and once all are; a database that has them all tells nothing.
    void progressHearsOfEachIndexMade()
    {
        TestDatabase database(Session::templateDatabase());
        QVERIFY(database.isOpen());
        QVERIFY(Compatibility().upgrade());
        // Makes all the indexes without a listener, so that the three dropped below are the only
        // ones missing at the next call.
        QVERIFY(OpenedDatabase::prepare(QSqlDatabase::database()));
        const QList<OpenedDatabase::Index> &indexes = OpenedDatabase::indexes();
        QSqlQuery drop;
        // Takes the first three of the list, which therefore must hold at least three.
        for (int index = 0; index < 3; ++index)
            QVERIFY(drop.exec(QStringLiteral("DROP INDEX [%1]").arg(QLatin1String(indexes.at(index).name))));

        QList<QPair<int, int>> heard;
        const auto hear = [&heard](int made, int missing) { heard.append({made, missing}); };
        QVERIFY(OpenedDatabase::prepare(QSqlDatabase::database(), hear));
        // The second number is the total missing at the start and stays 3, while the first counts
        // those already made: 0, 1 and 2 are told before the three indexes are made, and 3 once
        // the last is done.
        QCOMPARE(heard, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
        QCOMPARE(indexNames(database.path()), allIndexNames());
        heard.clear();
        QVERIFY(OpenedDatabase::prepare(QSqlDatabase::database(), hear));
        // Not even a {0, 0} is told, so a listener that shows something at its first call shows
        // nothing when there is no work.
        QCOMPARE(heard, (QList<QPair<int, int>>()));
    }

    // Opening a user's database makes the indexes, whether it is upgraded
    // first or not, and leaves the version the upgrades recorded; opening it
    // again changes nothing.
    void openingMakesTheIndexes_data()
    {
        QTest::addColumn<bool>("upgradeDue");
        QTest::newRow("upgrade due") << true;
        QTest::newRow("current version") << false;
    }

    void openingMakesTheIndexes()
    {
        QFETCH(bool, upgradeDue);
        // QFile::copy() does not overwrite, so this also fails if a database from an earlier row
        // is still there.
        QVERIFY(QFile::copy(Session::templateDatabase(), DatabaseFile));
        // QFile::copy() takes over the permissions of its source; the copy must be writable
        // whatever the template allows.
        QFile::setPermissions(DatabaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!upgradeDue) {
            {
                // The inner block ends the life of this handle before cleanup() removes the
                // connection. Adding it without a name makes it the default connection, the one
                // upgrade() works on, as it is given no other.
                QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
                database.setDatabaseName(DatabaseFile);
                QVERIFY(database.open());
                QVERIFY(Compatibility().upgrade());
            }
            cleanup();
            // A database that lost the schema's own index of the list, too.
            for (const QString &name : indexNames(DatabaseFile))
                TestDatabase::onFile(DatabaseFile, {QStringLiteral("DROP INDEX [%1]").arg(name)});
            // Starting from none at the current version, the indexes found later can only come
            // from the opening itself and not from an upgrade step.
            QCOMPARE(indexNames(DatabaseFile), QStringList());
        }

        // Stands before both openings, so a message from either one is noted and fails the check
        // at the end.
        MessageAnswers answers;
        // The first pass upgrades where that is due and makes the indexes; the second meets a
        // finished database and must leave it so.
        for (int opening = 0; opening < 2; ++opening) {
            {
                QWidget window;
                QVERIFY(UserDatabase::open(&window));
                // A check is there only when the opening started one beside the window, hence the
                // if. Waiting lets the event loop run until it is finished, so that neither the
                // window nor the connection goes away during its work.
                if (auto *check = window.findChild<DatabaseCheck *>())
                    QTRY_VERIFY_WITH_TIMEOUT(check->isFinished(), 20000);
            }
            cleanup();
            // Read from the file after the connection is closed, so it shows what was really
            // stored, after the first opening as well as after the second.
            QCOMPARE(indexNames(DatabaseFile), allIndexNames());
        }
        QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('\n'))));
        // The same version is expected for both rows: making the indexes must not count as a
        // schema change.
        QCOMPARE(TestDatabase::onFile(DatabaseFile, {QStringLiteral("SELECT value FROM details WHERE "
                                                                    "name='version'")})
                         .toString(),
                 Compatibility::CurrentVersion);
    }

    // A read-only file opens for reading without the indexes it lacks; nothing is
    // written to it.
    void aReadOnlyFileIsLeftAsItWas()
    {
        QVERIFY(QFile::copy(Session::templateDatabase(), DatabaseFile));
        QFile::setPermissions(DatabaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
            database.setDatabaseName(DatabaseFile);
            QVERIFY(database.open());
            // Brought to the current version while still writable, because an upgrade could not be
            // written to the read-only file later and the opening would then be refused.
            QVERIFY(Compatibility().upgrade());
        }
        cleanup();
        // Only after the connection is closed, since permissions are checked when a file is opened
        // and a handle already open would keep its right to write.
        QFile::setPermissions(DatabaseFile, QFileDevice::ReadOwner);
        // Those of the list that the upgraded schema brings by itself; the end of the test expects
        // these and no more.
        const QStringList schemaIndexes = indexNames(DatabaseFile);
        const QByteArray before = QCryptographicHash::hash(TestFiles::contents(DatabaseFile), QCryptographicHash::Sha1);

        MessageAnswers answers;
        {
            // Lasts for the inner block only. The superuser may write to a file whatever its
            // permissions say, so the test would prove nothing there and is skipped when they do
            // not bind.
            Unprivileged user({QSettings().fileName(), QFileInfo(DatabaseFile).absoluteFilePath()});
            if (!user.permissionsBind())
                QSKIP("File permissions do not bind the superuser here.");
            QWidget window;
            QVERIFY(UserDatabase::open(&window));
            if (auto *check = window.findChild<DatabaseCheck *>())
                QTRY_VERIFY_WITH_TIMEOUT(check->isFinished(), 20000);
            // Called directly, prepare() reports that it could not do its work, yet open() above
            // returned true: missing indexes make reading slower, not impossible.
            QVERIFY(!OpenedDatabase::prepare(QSqlDatabase::database()));
            cleanup();
        }
        // Exactly one message, the notice that the file is read-only, so the missing indexes are
        // not told separately. A wrong count ends the test here, before first() could be called on
        // an empty list.
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.texts().first().contains(QStringLiteral("tylko do odczytu")));
        // The hash covers the whole file, so even a write that left the index names alone would
        // show.
        QCOMPARE(QCryptographicHash::hash(TestFiles::contents(DatabaseFile), QCryptographicHash::Sha1), before);
        QCOMPARE(indexNames(DatabaseFile), schemaIndexes);
    }

private:
    // One directory for the whole run, deleted with its contents when the test object is
    // destroyed.
    QTemporaryDir m_root;
};

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included after it; without that the meta-object would be undefined at link time.
VESTRANO_TEST_MAIN(tst_OpenedDatabase)
#include "tst_openeddatabase.moc"
