#include "AllDocuments.h"
#include "DatabaseErrors.h"
#include "DocumentList.h"
#include "FixtureDocuments.h"
#include "FullFixture.h"

#include "EditorActions.h"
#include "FixedToday.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "SqliteHandle.h"

#include "TestMain.h"

#include <QApplication>
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <mutex>
#include <set>
#include <string>

namespace {

sqlite3 *defaultHandle()
{
    return SqliteHandle::of(QSqlDatabase::database());
}

// An authorizer on the user's connection while it lives: it notes the
// tables of the main database that statements read and refuses every read
// of the one table denied (none when empty). It runs on whichever thread
// prepares a statement.
class TableAccess
{
public:
    explicit TableAccess(const std::string &denied = std::string())
        : m_handle(defaultHandle()), m_denied(denied)
    {
        if (m_handle)
            sqlite3_set_authorizer(m_handle, &TableAccess::authorize, this);
    }
    ~TableAccess()
    {
        if (m_handle)
            sqlite3_set_authorizer(m_handle, nullptr, nullptr);
    }
    Q_DISABLE_COPY(TableAccess)

    bool isWatching() const { return m_handle != nullptr; }
    // The tables read, in name order.
    QStringList tables() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        QStringList names;
        for (const std::string &name : m_read)
            names.append(QString::fromStdString(name));
        return names;
    }

private:
    static int authorize(void *context, int action, const char *table, const char *, const char *database,
                         const char *)
    {
        auto *access = static_cast<TableAccess *>(context);
        if (action != SQLITE_READ || !table || !database || qstrcmp(database, "main") != 0)
            return SQLITE_OK;
        if (table == access->m_denied)
            return SQLITE_DENY;
        const std::lock_guard<std::mutex> lock(access->m_mutex);
        access->m_read.insert(table);
        return SQLITE_OK;
    }

    sqlite3 *m_handle;
    const std::string m_denied;
    mutable std::mutex m_mutex;
    std::set<std::string> m_read;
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

enum class Failure { Locked, Denied };

} // namespace

Q_DECLARE_METATYPE(Failure)

// Every document of every module made through its page while a statement
// it runs fails: the user's database held by another program, or one table
// the document reads refused (SQLite's authorizer). The page tells that the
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
        for (int i = 0; i < entries.size(); ++i) {
            const AllDocuments::Entry &entry = entries.at(i);
            QTest::addRow("%s: %s / %s, locked", qPrintable(entry.module), qPrintable(entry.group),
                          qPrintable(entry.title))
                    << i << Failure::Locked;
            QTest::addRow("%s: %s / %s, table refused", qPrintable(entry.module), qPrintable(entry.group),
                          qPrintable(entry.title))
                    << i << Failure::Denied;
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

        // The table refused goes round the tables the documents read.
        const QString denied = tables.at(index % tables.size());
        std::unique_ptr<OtherProgramsLock> lock;
        std::unique_ptr<TableAccess> refused;
        if (failure == Failure::Locked) {
            // The page's own lists hold no statement open between their
            // batches, and so no lock the other program would wait for.
            lock = std::make_unique<OtherProgramsLock>();
            QVERIFY(lock->isHeld());
        } else {
            refused = std::make_unique<TableAccess>(denied.toStdString());
        }
        if (entry.forRecord)
            page->showDocument(entry.document, values);
        else
            page->findChild<QPushButton *>(QStringLiteral("next"))->click();
        EditorActions::settle();

        const QString reason = failure == Failure::Locked
                ? QStringLiteral("Baza danych jest zajęta przez inny program")
                : QStringLiteral("Odmówiono dostępu do danych w bazie danych.");
        const auto toldWith = [&](const QString &start) {
            for (const QString &text : answers.texts()) {
                if (text.startsWith(start) && text.contains(reason))
                    return true;
            }
            return false;
        };
        const ListedPages listed(page);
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
    }

private:
    MessageAnswers m_answers;
    FixtureDocuments m_fixture;
    QTemporaryDir m_files;
};

VESTRANO_TEST_MAIN(tst_DocumentFailures)
#include "tst_documentfailures.moc"
