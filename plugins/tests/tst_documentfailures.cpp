#include "AllDocuments.h"
#include "ConnectionHook.h"
#include "DamagedTables.h"
#include "DatabaseErrors.h"
#include "DatabaseFile.h"
#include "DocumentList.h"
#include "FixtureDocuments.h"
#include "FullFixture.h"

#include "EditorActions.h"
#include "FixedToday.h"
#include "ListedPages.h"
#include "SteppedRows.h"
#include "MessageAnswers.h"
#include "Sql.h"
#include "SqliteHandle.h"

#include "TestMain.h"

#include <QApplication>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <sqlite3.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace {

// An authorizer on the user's connection while it lives: it notes the
// tables of the main database that statements read and refuses every read
// of the one table denied (none when empty). It runs on whichever thread
// prepares a statement.
class TableAccess
{
public:
    explicit TableAccess(const std::string &denied = std::string())
        : m_access(std::make_shared<Access>(denied))
        , m_hook(QSqlDatabase::database(), &TableAccess::authorize, m_access)
    {
    }
    Q_DISABLE_COPY(TableAccess)

    bool isWatching() const { return m_hook.isOn(); }
    // The tables read, in name order.
    QStringList tables() const
    {
        const std::lock_guard<std::mutex> lock(m_access->mutex);
        QStringList names;
        for (const std::string &name : m_access->read)
            names.append(QString::fromStdString(name));
        return names;
    }

private:
    // What the authorizer notes in, shared with it (ConnectionHook).
    struct Access
    {
        explicit Access(const std::string &denied) : denied(denied) {}
        const std::string denied;
        std::mutex mutex;
        std::set<std::string> read;
    };

    static int authorize(void *context, int action, const char *table, const char *, const char *database,
                         const char *)
    {
        auto *access = static_cast<Access *>(context);
        if (action != SQLITE_READ || !table || !database || qstrcmp(database, "main") != 0)
            return SQLITE_OK;
        if (table == access->denied)
            return SQLITE_DENY;
        const std::lock_guard<std::mutex> lock(access->mutex);
        access->read.insert(table);
        return SQLITE_OK;
    }

    std::shared_ptr<Access> m_access;
    ConnectionHook m_hook;
};

// Another program holding the user's database in an exclusive transaction
// while it lives, the user's connection waiting for it only briefly.
class OtherProgramsLock
{
public:
    OtherProgramsLock()
    {
        QSqlQuery(QStringLiteral("PRAGMA busy_timeout=50"));
        const QString path = QSqlDatabase::database().databaseName();
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        other.setDatabaseName(path);
        m_held = other.open() && QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~OtherProgramsLock()
    {
        {
            QSqlDatabase other = QSqlDatabase::database(Name, false);
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            other.close();
        }
        QSqlDatabase::removeDatabase(Name);
        QSqlQuery(QStringLiteral("PRAGMA busy_timeout=5000"));
    }
    Q_DISABLE_COPY(OtherProgramsLock)

    bool isHeld() const { return m_held; }

private:
    static constexpr const char *Name = "otherProgram";
    bool m_held = false;
};

// Every read through Sql::next made to fail at a row while it lives.
class FailingRow
{
public:
    explicit FailingRow(int row) { Sql::setFailingRow(row); }
    ~FailingRow() { Sql::setFailingRow(-1); }
    Q_DISABLE_COPY(FailingRow)
};

// A leaf page of a table damaged in the file under the open connection as a
// failing disk or a cut write leaves it, while it lives: its count of cells
// cut to half, which SQLite reads without an error as the end of the page's
// rows (a page of one row or none overwritten whole). The connection's
// cache is told of the change by the file's change counter; the page's own
// bytes are put back afterwards.
class DamagedPage
{
public:
    explicit DamagedPage(const QString &table) : m_file(QSqlDatabase::database().databaseName())
    {
        QSqlQuery query;
        if (!query.exec(QStringLiteral("PRAGMA page_size")) || !query.next())
            return;
        m_pageSize = query.value(0).toInt();
        query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type='table' AND name=?"));
        query.addBindValue(table);
        if (!query.exec() || !query.next() || m_pageSize < 512 || !m_file.open(QIODevice::ReadWrite))
            return;
        // Down the leftmost children to a leaf: an interior page's first
        // cell begins with its child's number, the last child is in the header.
        qint64 page = query.value(0).toLongLong();
        // No read of the connection stays open over the change.
        query.finish();
        QByteArray bytes = read(page);
        for (int depth = 0; depth < 8 && bytes.size() == m_pageSize && uchar(bytes.at(0)) == 0x05; ++depth) {
            const bool cells = qFromBigEndian<quint16>(bytes.constData() + 3) > 0;
            const int at = cells ? qFromBigEndian<quint16>(bytes.constData() + 12) : 8;
            if (at + 4 > m_pageSize)
                return;
            page = qFromBigEndian<quint32>(bytes.constData() + at);
            bytes = read(page);
        }
        if (bytes.size() != m_pageSize || uchar(bytes.at(0)) != 0x0d)
            return;
        m_page = page;
        m_original = bytes;
        const quint16 cells = qFromBigEndian<quint16>(bytes.constData() + 3);
        if (cells >= 2)
            qToBigEndian<quint16>(quint16(cells / 2), bytes.data() + 3);
        else
            bytes.fill('\x5a');
        m_damaged = write(bytes);
    }
    ~DamagedPage()
    {
        if (m_damaged)
            write(m_original);
    }
    Q_DISABLE_COPY(DamagedPage)

    bool isDamaged() const { return m_damaged; }

private:
    QByteArray read(qint64 page)
    {
        return m_file.seek((page - 1) * m_pageSize) ? m_file.read(m_pageSize) : QByteArray();
    }
    bool write(const QByteArray &bytes)
    {
        QByteArray header(4, '\0');
        if (!m_file.seek(24) || m_file.read(header.data(), 4) != 4)
            return false;
        qToBigEndian<quint32>(qFromBigEndian<quint32>(header.constData()) + 1, header.data());
        return m_file.seek(24) && m_file.write(header) == 4 && m_file.seek((m_page - 1) * m_pageSize)
                && m_file.write(bytes) == m_pageSize && m_file.flush();
    }

    QFile m_file;
    int m_pageSize = 0;
    qint64 m_page = 0;
    QByteArray m_original;
    bool m_damaged = false;
};

// The tables found damaged in the user's database while it lives, as the
// user's answer to go on with a damaged database keeps them.
class FoundDamage
{
public:
    FoundDamage() : m_path(QSqlDatabase::database().databaseName())
    {
        DamagedTables::set(m_path, DatabaseFile::damagedTables(m_path));
    }
    ~FoundDamage() { DamagedTables::set(m_path, QStringList()); }
    Q_DISABLE_COPY(FoundDamage)

    QStringList tables() const { return DamagedTables::of(m_path); }

private:
    const QString m_path;
};

enum class Failure { Locked, Denied, Damaged, FirstRowRead, SecondRowRead };

} // namespace

Q_DECLARE_METATYPE(Failure)

// Every document of every module made through its page while a statement
// it runs fails: the user's database held by another program, one table the
// document reads refused (SQLite's authorizer), one table on a page damaged
// as SQLite reads without an error once the user chose to work on the
// damaged database, or every read of rows through Sql::next made to fail at
// its first or second row, as a read that stops on a damaged page (no
// statement may step past that row: read around Sql::next, its rows would
// have ended short with no word of why). The page tells that the
// document was not made and why, lists no page and exports nothing, and
// never says that nothing matched; a document whose pages are made as they
// are shown may list its pages first, and then refuses the page that lost
// a statement, telling why, and exports nothing of it.
class tst_DocumentFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(DatabaseErrors::install());
        QVERIFY(m_fixture.open(QStringLiteral(VESTRANO_PLUGIN_FOLDER)));
    }

    void cleanupTestCase()
    {
        m_fixture.close();
    }

    void aFailedStatementIsToldAndNothingIsMade_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Failure>("failure");
        const QList<AllDocuments::Entry> entries = m_fixture.documents().entries();
        const QList<QPair<const char *, Failure>> failures{
            {"locked", Failure::Locked},
            {"table refused", Failure::Denied},
            {"table on a damaged page", Failure::Damaged},
            {"read failing at its first row", Failure::FirstRowRead},
            {"read failing after its first row", Failure::SecondRowRead},
        };
        for (int i = 0; i < entries.size(); ++i) {
            const AllDocuments::Entry &entry = entries.at(i);
            for (const auto &[name, failure] : failures) {
                QTest::addRow("%s: %s / %s, %s", qPrintable(entry.module), qPrintable(entry.group),
                              qPrintable(entry.title), name)
                        << i << failure;
            }
        }
    }

    void aFailedStatementIsToldAndNothingIsMade()
    {
        QFETCH(int, index);
        QFETCH(Failure, failure);
        const AllDocuments::Entry entry = m_fixture.documents().entries().at(index);
        const FixedToday today(FixtureDocuments::today());
        const QDate from(FullFixture::Year, 1, 1);
        const QDate to(FullFixture::Year, 12, 31);
        const Document::Values values = AllDocuments::values(entry, from, to, true);
        DocumentList *page = entry.page;
        page->window()->show();
        EditorActions::settle();

        // The tables the document reads when nothing fails.
        MessageAnswers answers;
        QStringList tables;
        {
            TableAccess noted;
            QVERIFY(noted.isWatching());
            entry.document->prepare(values);
            // Tables of the schema, not table-valued functions (json_each).
            const QStringList schema = QSqlDatabase::database().tables();
            for (const QString &table : noted.tables()) {
                if (schema.contains(table))
                    tables.append(table);
            }
        }
        if (tables.isEmpty())
            QSKIP("The document reads no table.");

        QVERIFY(AllDocuments::choose(entry, from, to, true));
        EditorActions::settle();
        answers.clear();

        // The table refused or damaged goes round the tables the documents read.
        const QString denied = tables.at(index % tables.size());
        std::unique_ptr<OtherProgramsLock> lock;
        std::unique_ptr<TableAccess> refused;
        std::unique_ptr<DamagedPage> damaged;
        std::unique_ptr<FoundDamage> found;
        std::unique_ptr<FailingRow> failing;
        std::unique_ptr<SteppedRows> stepped;
        switch (failure) {
        case Failure::Locked:
            // The page's own lists hold no statement open between their
            // batches, and so no lock the other program would wait for.
            lock = std::make_unique<OtherProgramsLock>();
            QVERIFY(lock->isHeld());
            break;
        case Failure::Denied:
            refused = std::make_unique<TableAccess>(denied.toStdString());
            break;
        case Failure::Damaged:
            // The user goes on with the database after its check found the damage.
            damaged = std::make_unique<DamagedPage>(denied);
            QVERIFY(damaged->isDamaged());
            found = std::make_unique<FoundDamage>();
            QVERIFY2(found->tables().contains(denied), qPrintable(found->tables().join(QLatin1Char(' '))));
            break;
        case Failure::FirstRowRead:
        case Failure::SecondRowRead:
            stepped = std::make_unique<SteppedRows>();
            QVERIFY(stepped->isWatching());
            failing = std::make_unique<FailingRow>(failure == Failure::FirstRowRead ? 0 : 1);
            break;
        }
        const int injected = Sql::injectedFailures();
        if (entry.forRecord)
            page->showDocument(entry.document, values);
        else
            page->findChild<QPushButton *>(QStringLiteral("next"))->click();
        EditorActions::settle();

        QString reason;
        switch (failure) {
        case Failure::Locked:
            reason = QStringLiteral("Baza danych jest zajęta przez inny program");
            break;
        case Failure::Denied:
            reason = QStringLiteral("Odmówiono dostępu do danych w bazie danych.");
            break;
        default:
            reason = DatabaseErrors::sentence(SQLITE_CORRUPT, QString());
            break;
        }
        const auto toldWith = [&](const QString &start) {
            for (const QString &text : answers.texts()) {
                if (text.startsWith(start) && text.contains(reason))
                    return true;
            }
            return false;
        };
        const ListedPages listed(page);
        // Every read of rows stops at the row made to fail: a statement
        // stepped past it was read around Sql::next, and would have ended
        // short on a failed read as if its rows were done.
        const auto readPast = [&](int rows) {
            return stepped->over(rows).join(QStringLiteral("; "));
        };
        if (stepped && Sql::injectedFailures() == injected) {
            // Pages made as they are shown read when shown.
            for (int row = 0; row < listed.count() && Sql::injectedFailures() == injected; ++row) {
                listed.setCurrentRow(row);
                EditorActions::settle();
            }
            if (Sql::injectedFailures() == injected) {
                // Nothing read through Sql::next came to the row made to
                // fail; at the first row, nothing read any row at all.
                const QString past = readPast(failure == Failure::FirstRowRead ? 0 : 1);
                QVERIFY2(past.isEmpty(), qPrintable(QStringLiteral("„%1” read rows past a failed read: %2")
                                                            .arg(entry.document->name(), past)));
                QSKIP("No statement of the document reads as many rows.");
            }
        }
        if (!listed.isVisible() || listed.count() == 0) {
            // Nothing listed, nothing to print or export, and why.
            QVERIFY2(toldWith(QStringLiteral("Nie udało się przygotować dokumentu „%1”").arg(entry.document->name())),
                     qPrintable(QStringLiteral("refused %1; told: %2").arg(denied, answers.texts().join(QLatin1Char('|')))));
            const auto *print = page->findChild<QPushButton *>(QStringLiteral("print"));
            if (print->isVisible()) {
                for (const QAction *action : print->menu()->actions())
                    QVERIFY2(action->isSeparator() || !action->isEnabled(), qPrintable(action->text()));
            }
        } else {
            // A document whose pages are made as they are shown lists them
            // before it reads what fails: the page that reads it is refused
            // when shown and exported, and the user told why.
            const QString notMade = QStringLiteral("Nie udało się przygotować strony");
            int refusedRow = -1;
            for (int row = 0; row < listed.count() && refusedRow < 0; ++row) {
                listed.setCurrentRow(row);
                EditorActions::settle();
                if (toldWith(notMade))
                    refusedRow = row;
            }
            QVERIFY2(refusedRow >= 0, qPrintable(QStringLiteral("refused %1; %2 pages listed; told: %3")
                                                         .arg(denied)
                                                         .arg(listed.count())
                                                         .arg(answers.texts().join(QLatin1Char('|')))));
            const QString file = m_files.filePath(QStringLiteral("page.pdf"));
            QVERIFY(!page->exportTo(file, QString()));
            QVERIFY(!QFileInfo::exists(file));
        }
        QVERIFY2(!answers.texts().contains(QStringLiteral("Brak dokumentów spełniających kryteria filtrowania.")),
                 qPrintable(answers.texts().join(QLatin1Char('|'))));
        if (stepped) {
            const QString past = readPast(1);
            QVERIFY2(past.isEmpty(), qPrintable(QStringLiteral("„%1” read rows past a failed read: %2")
                                                        .arg(entry.document->name(), past)));
        }
    }

private:
    MessageAnswers m_answers;
    FixtureDocuments m_fixture;
    QTemporaryDir m_files;
};

VESTRANO_TEST_MAIN(tst_DocumentFailures)
#include "tst_documentfailures.moc"
