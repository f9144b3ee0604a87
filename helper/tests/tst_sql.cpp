/*
 * Tests the layer through which the program runs its SQL: transactions, the sentences told for
 * failures, the checked reading of rows and the binding of a connection to its thread. Each test
 * works on a new database whose table "items" holds the single row 1. A failure passes from
 * Sql::exec() or Sql::next() to the counts and the last error of DatabaseErrors, kept for each
 * thread, and from there to a Polish sentence in Sql::lastError(). One test runs no SQL at all but
 * searches the program's sources for reads that go round Sql::next().
 */
#include "Sql.h"

#include "ConnectionHook.h"
#include "DatabaseErrors.h"
#include "SmallFileSystem.h"
#include "SqliteFullFolder.h"
#include "TemporaryFolder.h"
#include "TestDatabase.h"
#include "TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <thread>

class tst_Sql : public QObject
{
    Q_OBJECT

private slots:
    // The row 1 is what later tests collide with to break the key, and what they look for to see
    // that a change was undone.
    void init()
    {
        m_database.reset(new TestDatabase);
        QVERIFY(m_database->isOpen());
        QVERIFY(TestDatabase::run({QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY)"),
                                   QStringLiteral("INSERT INTO items VALUES (1)")}));
    }

    // Destroys the database before the next init(): reset(new TestDatabase) there would build the
    // new one while the old one still stood.
    void cleanup() { m_database.reset(); }

    // The first insert succeeds and the second repeats the key 1, so the transaction fails half
    // done. Row 2 must be gone afterwards, and undoing it must not wipe the reason.
    void aFailedChangeIsUndoneAndItsReasonKept()
    {
        // Qt Test also fails a test whose announced message does not come, so this checks that
        // SQLite's own text reaches the debug log.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("UNIQUE constraint")));
        QVERIFY(!Sql::transaction([] {
            QSqlQuery query;
            return Sql::exec(query, QStringLiteral("INSERT INTO items VALUES (2)"))
                    && Sql::exec(query, QStringLiteral("INSERT INTO items VALUES (1)"));
        }));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT id FROM items")), QStringList{"1"});
        QVERIFY2(Sql::lastError().startsWith(QStringLiteral("Zmiana narusza reguły bazy danych")),
                 qPrintable(Sql::lastError()));
    }

    // What the user reads of a failed write is Polish, whatever SQLite's
    // own text (which the debug log keeps).
    void aFailureIsToldInPolish_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("full") << "full" << "Na dysku zabrakło miejsca";
        QTest::newRow("read-only") << "readonly" << "Bazy danych nie można zmienić";
        QTest::newRow("held by another program") << "busy" << "Baza danych jest zajęta przez inny program";
        QTest::newRow("a repeated key") << "constraint" << "Zmiana narusza reguły bazy danych";
        QTest::newRow("a missing table") << "error" << "W bazie danych brakuje tabeli „nowhere”.";
    }

    // Each situation prepares the connection or the statement so that the one run at the end
    // fails; the steps that prepare it must succeed.
    void aFailureIsToldInPolish()
    {
        QFETCH(QString, situation);
        QFETCH(QString, sentence);
        const QString file = m_database->path();
        QSqlQuery query;
        // NULL in an INTEGER PRIMARY KEY takes the next free number, so this insert would succeed
        // if the file could be written. The read-only and the busy case use it as it is.
        QString statement = QStringLiteral("INSERT INTO items VALUES (NULL)");
        QSqlDatabase other;
        if (situation == QLatin1String("full")) {
            // No page may be added to the file.
            QVERIFY(query.exec(QStringLiteral("PRAGMA page_count")) && query.next());
            // The limit is set to the present number of pages. One row might still fit into a page
            // already there, hence the 100000 rows of the statement below.
            QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count=%1").arg(query.value(0).toInt())));
            statement = QStringLiteral("INSERT INTO items SELECT NULL FROM (WITH RECURSIVE n(i) AS "
                                       "(SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<100000) SELECT i FROM n)");
        } else if (situation == QLatin1String("readonly")) {
            // Options of a connection take effect when it is opened, so it is closed and opened
            // again. The query is then made anew, as the old one belongs to the connection that
            // was closed.
            QSqlDatabase::database().close();
            QSqlDatabase::database().setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(QSqlDatabase::database().open());
            query = QSqlQuery();
        } else if (situation == QLatin1String("busy")) {
            // A second connection to the same file plays the other program: BEGIN IMMEDIATE takes
            // the write lock without changing anything.
            other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            other.setDatabaseName(file);
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
            // Makes the insert fail at once instead of waiting for the lock.
            QVERIFY(query.exec(QStringLiteral("PRAGMA busy_timeout=0")));
        } else if (situation == QLatin1String("constraint")) {
            statement = QStringLiteral("INSERT INTO items VALUES (1)");
        } else {
            statement = QStringLiteral("INSERT INTO nowhere VALUES (1)");
        }
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
        QVERIFY(!Sql::transaction([&query, &statement] { return Sql::exec(query, statement); }));
        QVERIFY2(Sql::lastError().startsWith(sentence), qPrintable(Sql::lastError()));
        // Not a word of SQLite's English.
        for (const char *english : { "database", "disk is", "constraint", "readonly", "locked", "no such" })
            QVERIFY2(!Sql::lastError().contains(QLatin1String(english), Qt::CaseInsensitive),
                     qPrintable(Sql::lastError()));
        // removeDatabase() wants no handle of the connection left in use, so the variable is
        // emptied first.
        if (other.isValid()) {
            other.close();
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        }
    }

    // A full disk is told with the folder that lacked room: SQLite's
    // temporary folder, where a large sort spills, may be full while the
    // database's disk has plenty, and the reverse.
    void aFullDiskIsToldWithItsFolder_data()
    {
        QTest::addColumn<bool>("temporary");
        QTest::newRow("the temporary folder") << true;
        QTest::newRow("the database's folder") << false;
    }

    // The small file system takes either the temporary folder or the database, and the roomy
    // folder takes the other. In both cases the sentence must name the small one.
    void aFullDiskIsToldWithItsFolder()
    {
        QFETCH(bool, temporary);
        // The layer that sees which file found no room, under the
        // connections opened from now on.
        QVERIFY(SqliteFullFolder::install());
        // Declared before the file system mounted inside it, so it is destroyed after it.
        QTemporaryDir root;
        const QString full = root.filePath(QStringLiteral("full"));
        SmallFileSystem disk(full, 64 * 1024);
        if (!disk.isMounted())
            QSKIP("No file system of its own can be mounted here.");
        const QString other = root.filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(other));
        const QString file = QDir(temporary ? other : full).filePath(QStringLiteral("full.db"));
        const TemporaryFolder moved(temporary ? full : other);
        QVERIFY(moved.isMoved());
        {
            // The block ends the lives of the connection's handle and its query before
            // removeDatabase() below.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("full"));
            database.setDatabaseName(file);
            QVERIFY(database.open());
            QSqlQuery query(database);
            // A few pages of cache: the sort of more rows spills into a file.
            QVERIFY(query.exec(QStringLiteral("PRAGMA cache_size=16")));
            // Temporary data could otherwise stay in memory and never meet the full folder.
            QVERIFY(query.exec(QStringLiteral("PRAGMA temp_store=FILE")));
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY, text TEXT)")));
            // Each text has 200 characters, the hex form of 100 bytes. 5000 rows make about 1 MB
            // to sort and 50000 about 10 MB to store, both far more than the 64 KB of the small
            // file system.
            const int rows = temporary ? 5000 : 50000;
            const QString fill = QStringLiteral("INSERT INTO items(text) SELECT hex(randomblob(100)) FROM (WITH "
                                                "RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE "
                                                "i<%1) SELECT i FROM n)").arg(rows);
            // One message is expected in either case: the filling that should succeed runs by the
            // query's own exec(), and the statement that should fail by Sql::exec().
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
            if (temporary) {
                QVERIFY(query.exec(fill));
                // A sort has to take in the rows before it can give the first, so the lack of room
                // already shows in exec().
                QVERIFY(!Sql::exec(query, QStringLiteral("SELECT text FROM items ORDER BY text")));
            } else {
                QVERIFY(!Sql::exec(query, fill));
            }
            // 13 is SQLite's code for a full database or disk. It is the same for both folders, so
            // the code alone could not tell them apart.
            QCOMPARE(DatabaseErrors::code(query.lastError()), 13);
            const QString told = DatabaseErrors::sentence(DatabaseErrors::lastCode(), DatabaseErrors::lastText());
            const QString folder = QDir::toNativeSeparators(QDir(full).absolutePath());
            QCOMPARE(told, temporary ? QStringLiteral("W folderze plików tymczasowych „%1” zabrakło miejsca na "
                                                      "dane, które baza danych tam odkłada (na przykład przy "
                                                      "sortowaniu wielu wierszy). Zwolnij w nim miejsce i "
                                                      "spróbuj ponownie.").arg(folder)
                                     : QStringLiteral("Na dysku zabrakło miejsca na dane bazy danych (w folderze "
                                                      "„%1”). Zwolnij miejsce na dysku i spróbuj ponownie.")
                                               .arg(folder));
            database.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("full"));
    }

    // The first failure leaves a reason behind. A transaction refused by its own function must not
    // show that one, so the last error is empty after it.
    void aChangeRefusedWithoutAFailedStatementHasNoReasonOfAnEarlierOne()
    {
        QSqlQuery query;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("no such table")));
        QVERIFY(!Sql::exec(query, QStringLiteral("DELETE FROM nowhere")));
        QVERIFY(!Sql::lastError().isEmpty());

        // Its statements succeed, but a check of its own refuses the change.
        QVERIFY(!Sql::transaction([] {
            QSqlQuery query;
            Sql::exec(query, QStringLiteral("DELETE FROM items"));
            return false;
        }));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT id FROM items")), QStringList{"1"});
        QCOMPARE(Sql::lastError(), QString());
    }

    // One failed statement raises the count by exactly one. A caller can therefore compare the
    // count before and after its work to learn whether something failed.
    void aFailureIsCountedOnTheThreadThatMetIt()
    {
        const quint64 before = DatabaseErrors::count();
        QSqlQuery query;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("no such column")));
        QVERIFY(!Sql::exec(query, QStringLiteral("SELECT missing FROM items")));
        QCOMPARE(DatabaseErrors::count(), before + 1);
        QCOMPARE(DatabaseErrors::lastCode(), 1);
        QCOMPARE(DatabaseErrors::sentence(DatabaseErrors::lastCode(), DatabaseErrors::lastText()),
                 QStringLiteral("W bazie danych brakuje kolumny „missing”. Baza danych może pochodzić "
                                "z innej wersji programu albo być uszkodzona."));

        // Another thread has counts and a last error of its own.
        quint64 elsewhere = 1;
        // Both variables start with values the checks below refuse, so the test passes only if the
        // thread has really replaced them.
        QString otherError = QStringLiteral("?");
        std::thread other([&] {
            elsewhere = DatabaseErrors::count();
            otherError = Sql::lastError();
        });
        other.join();
        QCOMPARE(elsewhere, quint64(0));
        QCOMPARE(otherError, QString());
    }

    // The sentence depends on the code and, for the general code 1, on SQLite's text, from which
    // the name of the missing table or column is taken.
    void theReasonIsToldInPolish_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("locked by another program") << 5 << "database is locked"
                << "Baza danych jest zajęta przez inny program";
        QTest::newRow("a table of this connection locked") << 6 << "database table is locked"
                << "Baza danych jest zajęta przez inny program";
        QTest::newRow("disk full") << 13 << "database or disk is full" << "Na dysku zabrakło miejsca";
        // The name must end before the statement that the log adds to the text.
        QTest::newRow("missing table, as the log words it") << 1
                << "no such table: t__send_waste in \"DELETE FROM t__send_waste\""
                << "W bazie danych brakuje tabeli „t__send_waste”.";
        QTest::newRow("missing column of an insert") << 1 << "table t has no column named mass"
                << "W bazie danych brakuje kolumny „mass”.";
        QTest::newRow("access refused") << 23 << "access to wastes.code is prohibited"
                << "Odmówiono dostępu do danych w bazie danych.";
        QTest::newRow("interrupted") << 9 << "interrupted"
                << "Wykonywanie polecenia w bazie danych zostało przerwane.";
        QTest::newRow("damaged") << 11 << "database disk image is malformed" << "Baza danych jest uszkodzona.";
        // An extended code keeps the basic one in its low byte: 10 | (3 << 8) is 778, and 778 &
        // 255 is 10 again, a failed read or write.
        QTest::newRow("extended code") << (10 | (3 << 8)) << "disk I/O error"
                << "Nie udało się odczytać lub zapisać pliku bazy danych na dysku.";
        // The same code 1 as for a missing table, but a text that names none: the general sentence
        // remains.
        QTest::newRow("any other") << 1 << "near \"SELEC\": syntax error" << "Polecenie bazy danych nie powiodło się.";
        QTest::newRow("no code at all") << 0 << "Driver not loaded" << "Polecenie bazy danych nie powiodło się.";
    }

    void theReasonIsToldInPolish()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, sentence);
        const QString told = DatabaseErrors::sentence(code, text);
        // Only the beginning is compared, as a sentence may go on with advice.
        QVERIFY2(told.startsWith(sentence), qPrintable(told));
    }

    // A read of rows that stops on a failure is never taken for the end of
    // the rows: the loop ends there, and the failure is counted and told as
    // a failed statement's, SQLite's own log or not; rows that run out are
    // no failure.
    void aReadThatStopsIsAFailure_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("to the end") << "none" << 100 << QString();
        QTest::newRow("interrupted after the first rows") << "interrupt" << 3
                << "Wykonywanie polecenia w bazie danych zostało przerwane.";
        QTest::newRow("made to fail at a row") << "row" << 3 << "Baza danych jest uszkodzona.";
    }

    // Reads 100 rows to their end or is stopped after the third, and compares the count of rows,
    // the count of failures and the sentence in each case.
    void aReadThatStopsIsAFailure()
    {
        QFETCH(QString, stop);
        QFETCH(int, read);
        QFETCH(QString, sentence);
        // Adds 2 to 100 to the row 1, which makes the 100 rows that the first case reads.
        QVERIFY(TestDatabase::run({QStringLiteral("INSERT INTO items WITH RECURSIVE n(i) AS "
                                                  "(SELECT 2 UNION ALL SELECT i+1 FROM n WHERE i<100) SELECT i FROM n")}));
        QSqlQuery query;
        // Set before the statement runs, as it has no effect on one already run. Rows are then
        // fetched as they are asked for and not kept.
        query.setForwardOnly(true);
        QVERIFY(Sql::exec(query, QStringLiteral("SELECT id FROM items ORDER BY id")));
        // SQLite checks the flag between the steps of the statement.
        static bool interrupt = false;
        // A static, because the hook's function captures nothing. It outlives a run, and the loop
        // below leaves it true when the wanted row was the last one read, so it is cleared for the
        // next.
        interrupt = false;
        std::optional<ConnectionHook> interruption;
        if (stop == QLatin1String("interrupt"))
            interruption.emplace(QSqlDatabase::database(), 1, [](void *) { return interrupt ? 1 : 0; }, nullptr);
        // The given number of rows is still read: with 3, the fourth read fails.
        if (stop == QLatin1String("row"))
            Sql::setFailingRow(read);
        // Both counters go on over the whole run, so the checks compare with their values from
        // before the loop.
        const int injected = Sql::injectedFailures();
        const quint64 failures = DatabaseErrors::count();
        int rows = 0;
        if (!sentence.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("SELECT id FROM items")));
        while (Sql::next(query)) {
            ++rows;
            // Raised after the third row, so the step towards the fourth is stopped. Without the
            // hook the flag does nothing, as in the case that reads all 100 rows.
            interrupt = rows == read;
        }
        // Hook and failing row are taken away before the checks, since a check that fails leaves
        // the function at once and later reads would still be stopped.
        interruption.reset();
        Sql::setFailingRow(-1);
        QCOMPARE(rows, read);
        // The end of the rows and a read that stopped are told apart.
        QCOMPARE(Sql::readToEnd(query), sentence.isEmpty());
        QCOMPARE(DatabaseErrors::count(), failures + (sentence.isEmpty() ? 0 : 1));
        // A failure made on purpose is counted apart as well, but an interruption is not one of
        // these.
        QCOMPARE(Sql::injectedFailures(), injected + (stop == QLatin1String("row") ? 1 : 0));
        if (!sentence.isEmpty())
            QCOMPARE(Sql::lastError(), sentence);
    }

    // next() gives false both for an empty result and after a failed statement; readToEnd() tells
    // them apart. A new exec() on the same query forgets the earlier failure.
    void noRowsAreAllTheRowsAndAStatementThatDidNotRunNone()
    {
        QSqlQuery query;
        QVERIFY(Sql::exec(query, QStringLiteral("SELECT id FROM items WHERE id<0")));
        QVERIFY(!Sql::next(query));
        QVERIFY(Sql::readToEnd(query));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("no such table")));
        QVERIFY(!Sql::exec(query, QStringLiteral("SELECT id FROM missing")));
        QVERIFY(!Sql::next(query));
        QVERIFY(!Sql::readToEnd(query));
        // Run again, the query reads its rows whole.
        QVERIFY(Sql::exec(query, QStringLiteral("SELECT id FROM items")));
        while (Sql::next(query)) {
        }
        QVERIFY(Sql::readToEnd(query));
    }

    // Every read of a statement's rows in the program goes through
    // Sql::next(), which tells a read that stopped from the end of the
    // rows: a query of the program's sources (and of its own header) moved
    // on by its own next(), first(), last(), previous() or seek() is named.
    // The tests and benchmarks, which read their own fixtures, are left out.
    void everyReadOfRowsGoesThroughTheCheckedRead()
    {
        // Those that cannot: the checked read itself, and a tool of the
        // build linked with Qt alone, which asks lastError() after its loop.
        const QHash<QString, int> allowed{ { QStringLiteral("helper/core/Sql.cpp"), 1 },
                                           { QStringLiteral("app/schema/tools/schemabuild.cpp"), 2 } };
        // Finds the names of query variables, members and parameters: "QSqlQuery query;" gives
        // query, "const QSqlQuery &rows)" gives rows. A temporary such as QSqlQuery(other) has no
        // name and is not matched.
        static const QRegularExpression declared(
                QStringLiteral("\\bQSqlQuery\\b\\s*[&*]?\\s*(\\w+)\\s*(?=[;({=,)])"));
        static const QRegularExpression leftOut(QStringLiteral("/(tests|testing|benchmarks)/"));
        const QString root = QStringLiteral(VESTRANO_SOURCE_DIR "/");
        QStringList bare;
        QHash<QString, int> found;
        int files = 0;
        for (const QString &folder : QStringList{ QStringLiteral("app"), QStringLiteral("backup"), QStringLiteral("helper"),
                                                 QStringLiteral("kestrion"), QStringLiteral("plugins") }) {
            QDirIterator it(root + folder, { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (leftOut.match(path).hasMatch())
                    continue;
                ++files;
                const QString text = contents(path);
                // A query that is a member is declared in the header, so the header beside a .cpp
                // file is read for names too: for Sql.cpp that is Sql.h. Without such a header
                // nothing is added.
                QString declarations = text;
                if (path.endsWith(QLatin1String(".cpp")))
                    declarations += contents(path.chopped(4) + QStringLiteral(".h"));
                QStringList names;
                for (auto match = declared.globalMatch(declarations); match.hasNext();)
                    names.append(QRegularExpression::escape(match.next().captured(1)));
                names.removeDuplicates();
                // With no names the pattern below would have an empty choice, and would then match
                // the next() of iterators as well.
                if (names.isEmpty())
                    continue;
                // Matches "query.next(" and "rows->seek(" for the names found, but not
                // "Sql::next(query)", where the name stands after the call.
                const QRegularExpression moved(
                        QStringLiteral("\\b(%1)\\s*(\\.|->)\\s*(next|first|last|previous|seek)\\s*\\(")
                                .arg(names.join(QLatin1Char('|'))));
                const QString relative = path.mid(root.size());
                // Only the file's own text is searched, not the header added for its names. The
                // header is walked as a file of its own, and its uses would otherwise count twice.
                for (auto match = moved.globalMatch(text); match.hasNext();) {
                    const QRegularExpressionMatch use = match.next();
                    const int line = int(text.left(use.capturedStart()).count(QLatin1Char('\n'))) + 1;
                    // Counted for the allowed files too, whose numbers are checked after the walk.
                    ++found[relative];
                    if (!allowed.contains(relative))
                        bare.append(QStringLiteral("%1:%2: %3").arg(relative).arg(line).arg(use.captured(0)));
                }
            }
        }
        // A wrong root or folders that have moved would leave nothing to search, and the test
        // would pass without having looked.
        QVERIFY(files > 500);
        // The query sees what it is to see: the bare reads of those allowed.
        QCOMPARE(found.value(QStringLiteral("helper/core/Sql.cpp")), 1);
        // A further bare read in an allowed file goes past its number and fails here; fewer are
        // accepted.
        for (auto it = allowed.cbegin(); it != allowed.cend(); ++it)
            QVERIFY2(found.value(it.key()) <= it.value(), qPrintable(it.key()));
        QVERIFY2(bare.isEmpty(), qPrintable(QStringLiteral("rows read without Sql::next():\n") + bare.join(QLatin1Char('\n'))));
    }

    // The query is made on this thread and run on another. The statement must be refused before it
    // touches the data, and counted as a failure on the thread that tried it.
    void aStatementOnAConnectionOfAnotherThreadIsRefused()
    {
        // Made fatal for every test; here the refusal itself is looked at.
        Sql::setThreadViolationsFatal(false);
        const int before = Sql::threadViolations();
        QSqlQuery query;
        // Starts as true, so only the refusal can make it false.
        bool ran = true;
        quint64 failures = 0;
        std::thread other([&] {
            ran = Sql::exec(query, QStringLiteral("DELETE FROM items"));
            failures = DatabaseErrors::count();
        });
        other.join();
        // Restored before the checks, as one that fails leaves the function and the tests after it
        // would run without the fatal setting.
        Sql::setThreadViolationsFatal(true);
        QVERIFY(!ran);
        QCOMPARE(failures, quint64(1));
        QCOMPARE(Sql::threadViolations(), before + 1);
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT id FROM items")), QStringList{"1"});
    }

private:
    // Gives an empty text for a file that cannot be opened, which the search above relies on for a
    // .cpp file without a header.
    static QString contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Held by pointer so that each test can have a new database; the tests reach it mostly through
    // Qt's default connection.
    std::unique_ptr<TestDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Sql)
#include "tst_sql.moc"
