#include "AllDocuments.h"
#include "BenchDatabase.h"
#include "StatementProfile.h"

#include "FixedToday.h"
#include "MessageAnswers.h"
#include "PageEntries.h"
#include "Session.h"
#include "UserSettings.h"

#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

// The two registers every document is made on: the larger holds four times
// the records of the smaller.
const int SmallRegister = 300;
const int LargeRegister = 4 * SmallRegister;

// What making a document may run more on the larger register. Measured,
// every document runs at most one statement more on the larger (a look-up
// of a catalogue row that one register names and the other does not); a
// statement per record, or per summed row, adds tens to hundreds.
const int Slack = 5;

// The statements of one document made on one register.
struct Made
{
    int statements = -1;
    int entries = -1;
    QString mostRun;
    // The markup of its first and last page.
    QString first;
    QString last;
};

} // namespace

// Every document of every module, archive documents and record documents
// included, is made with as many statements whatever the size of the
// register: its page list for the whole year of the register and the markup
// of its first page. A statement per record makes a document many times
// slower on a register ten times larger.
class tst_DocumentStatements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        const QString small = m_dir.filePath(QStringLiteral("small.db"));
        const QString large = m_dir.filePath(QStringLiteral("large.db"));
        QVERIFY2(BenchDatabase::create(small, SmallRegister, &error), qPrintable(error));
        QVERIFY2(BenchDatabase::create(large, LargeRegister, &error), qPrintable(error));

        Session::instance().setUser(QStringLiteral("user_1"));
        // The archived documents too.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, true);
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;

        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        QVERIFY(BenchDatabase::open(small));
        m_documents.reset(new AllDocuments(QStringLiteral(VESTRANO_PLUGIN_FOLDER)));
        QVERIFY(!m_documents->entries().isEmpty());
        // Both registers are made on alike: the lists the pages opened on
        // the first close with it, and no statement of theirs is pending
        // while the documents run (the documents read the default
        // connection when they are made).
        QVERIFY(BenchDatabase::open(small));
        m_small = makeAll();
        QVERIFY(BenchDatabase::open(large));
        m_large = makeAll();
    }

    void cleanupTestCase()
    {
        m_documents.reset();
        QSqlDatabase::database().close();
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }

    void sameStatementsOnALargerRegister_data()
    {
        m_documents->addEntryRows();
    }

    void sameStatementsOnALargerRegister()
    {
        QFETCH(int, index);
        const Made small = m_small.at(index);
        const Made large = m_large.at(index);
        // A document that lists nothing on the smaller register compares nothing.
        QVERIFY2(small.entries > 0 || large.entries <= 0,
                 qPrintable(QStringLiteral("no page for %1 records").arg(SmallRegister)));
        QVERIFY2(large.statements <= small.statements + Slack,
                 qPrintable(QStringLiteral("%1 statements for %2 records, %3 for %4 records; most run: %5")
                                    .arg(small.statements)
                                    .arg(SmallRegister)
                                    .arg(large.statements)
                                    .arg(LargeRegister)
                                    .arg(large.mostRun)));
    }

    // A list that reads its rows as it is scrolled keeps its statement open
    // on the connection, and SQLite then drops no table: a document made
    // again meanwhile makes its working tables anew all the same, and its
    // pages are those it made before, not those and the last run's rows.
    void sameDocumentWhileAListStillReads_data()
    {
        m_documents->addEntryRows();
    }

    void sameDocumentWhileAListStillReads()
    {
        QFETCH(int, index);
        const AllDocuments::Entry &entry = m_documents->entries().at(index);
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        QSqlQuery reading;
        reading.setForwardOnly(true);
        QVERIFY(reading.exec(QStringLiteral("SELECT id FROM industrial_wastes")) && reading.next());
        QSqlQuery probe;
        QVERIFY(probe.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS t__probe (a)")));
        QVERIFY2(!probe.exec(QStringLiteral("DROP TABLE t__probe")), "the open list no longer keeps tables");

        const Made before = m_large.at(index);
        const Document::Values values =
                AllDocuments::values(entry, BenchDatabase::firstDay(), BenchDatabase::lastDay(), true);
        for (int run = 0; run < 2; ++run) {
            const PageEntries entries = entry.document->entries(values);
            QCOMPARE(entries.size(), before.entries);
            if (entries.isEmpty())
                continue;
            QVERIFY(entries.markup(0) == before.first);
            QVERIFY(entries.markup(entries.size() - 1) == before.last);
        }
    }

private:
    // Makes every document on the open database: its page list for the
    // register's year with its parameter form filled as a user fills it,
    // the sums ticked, and the markup of its first page.
    QList<Made> makeAll() const
    {
        QList<Made> made;
        for (const AllDocuments::Entry &entry : m_documents->entries()) {
            const Document::Values values =
                    AllDocuments::values(entry, BenchDatabase::firstDay(), BenchDatabase::lastDay(), true);
            StatementProfile profile(QSqlDatabase::database());
            const PageEntries entries = entry.document->entries(values);
            if (!entries.isEmpty())
                entries.markup(0);
            made.append({ profile.statements(), entries.size(), profile.mostRun(), entries.markup(0),
                          entries.markup(entries.size() - 1) });
        }
        return made;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<AllDocuments> m_documents;
    QList<Made> m_small;
    QList<Made> m_large;
};

VESTRANO_TEST_MAIN(tst_DocumentStatements)
#include "tst_documentstatements.moc"
