#include "AllDocuments.h"
#include "BenchDatabase.h"

#include "DatabaseErrors.h"
#include "DocumentWork.h"
#include "FixedToday.h"
#include "MessageAnswers.h"
#include "OpenedDatabase.h"
#include "PageEntries.h"
#include "Session.h"
#include "UserSettings.h"

#include "TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

const int Records = 300;

// What a document makes for one period: the head of its first page (as the
// document page asks for it) and each page's caption and markup.
struct Made
{
    QString head;
    QStringList pages;
};

// The indexes the modules' sources name, by the prefix the schema and the
// program give their own: read from the source files, tests left out. A
// name that ends in "_" is the start of names a statement completes (with
// a column, say).
QSet<QString> indexesNamedInSources()
{
    QSet<QString> names;
    const QRegularExpression name(QStringLiteral("\\bi__[A-Za-z0-9_]+"));
    QDirIterator files(QStringLiteral(VESTRANO_SOURCE_DIR "/plugins"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QStringLiteral("/tests/")) || path.contains(QStringLiteral("/testing/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = name.globalMatch(text); match.hasNext();)
            names.insert(match.next().captured());
    }
    return names;
}

// The indexes of the open database's own tables: name and statement.
QList<std::pair<QString, QString>> databaseIndexes()
{
    QList<std::pair<QString, QString>> indexes;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='index' AND sql IS NOT NULL "
                                   "ORDER BY name")))
        return indexes;
    while (query.next())
        indexes.append({query.value(0).toString(), query.value(1).toString()});
    return indexes;
}

} // namespace

// A file the program could not add its indexes to (one opened read-only, or
// one whose schema lacks an index) still gives every document, with the same
// pages and without a failed statement: no statement names an index the
// file may lack. Every index the modules' sources name is dropped in turn,
// then all of them and the program's own together, and every document is
// made again, its head and its pages, of the register's whole period and
// of its last month.
class tst_WithoutIndexes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        const QString path = m_dir.filePath(QStringLiteral("register.db"));
        QVERIFY2(BenchDatabase::create(path, Records, &error), qPrintable(error));
        Session::instance().setUser(QStringLiteral("user_1"));
        // The archived documents too.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, true);
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        QVERIFY(BenchDatabase::open(path));
        m_documents.reset(new AllDocuments(QStringLiteral(VESTRANO_PLUGIN_FOLDER)));
        QVERIFY(!m_documents->entries().isEmpty());
        // Made on the file as the program leaves it, every index there.
        QVERIFY(BenchDatabase::open(path));
        m_indexes = databaseIndexes();
        const quint64 failures = DatabaseErrors::count();
        m_made = makeAll();
        QCOMPARE(DatabaseErrors::count(), failures);
    }

    void cleanupTestCase()
    {
        m_documents.reset();
        QSqlDatabase::database().close();
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }

    void samePagesWithoutTheIndex_data()
    {
        QTest::addColumn<QStringList>("dropped");
        const QSet<QString> named = indexesNamedInSources();
        QSet<QString> programs;
        for (const OpenedDatabase::Index &index : OpenedDatabase::indexes())
            programs.insert(QLatin1String(index.name));
        QStringList all;
        for (const auto &[name, statement] : std::as_const(m_indexes)) {
            const bool inSources = std::any_of(named.cbegin(), named.cend(), [&name](const QString &start) {
                return name == start || (start.endsWith(QLatin1Char('_')) && name.startsWith(start));
            });
            if (inSources)
                QTest::newRow(qPrintable(name)) << QStringList{name};
            // Together, also those of the program's own list that no
            // statement names: a file opened read-only lacks them all.
            if (inSources || programs.contains(name))
                all.append(name);
        }
        // The sources name the indexes their statements read along.
        QVERIFY(all.contains(QStringLiteral("i__industrial_wastes__waste_id")));
        QVERIFY(all.contains(QStringLiteral("i__industrial_waste_managements__ownerB_id")));
        QTest::newRow("every index named and every index of the program's list") << all;
    }

    void samePagesWithoutTheIndex()
    {
        QFETCH(QStringList, dropped);
        for (const QString &name : std::as_const(dropped))
            QVERIFY(QSqlQuery().exec(QStringLiteral("DROP INDEX [%1]").arg(name)));
        const quint64 failures = DatabaseErrors::count();
        const QList<QList<Made>> made = makeAll();
        const quint64 failed = DatabaseErrors::count() - failures;
        for (const auto &[name, statement] : std::as_const(m_indexes)) {
            if (dropped.contains(name))
                QVERIFY2(QSqlQuery().exec(statement), qPrintable(statement));
        }

        QStringList differ;
        for (int index = 0; index < made.size(); ++index) {
            const AllDocuments::Entry &entry = m_documents->entries().at(index);
            for (int period = 0; period < made.at(index).size(); ++period) {
                const Made &without = made.at(index).at(period);
                const Made &with = m_made.at(index).at(period);
                if (without.pages != with.pages)
                    differ.append(QStringLiteral("%1 / %2 (period %3)").arg(entry.group, entry.title).arg(period + 1));
                // A head read along an index the file lacks may be left out
                // (the whole page is then shown when made), never changed.
                if (!without.head.isEmpty() && without.head != with.head)
                    differ.append(QStringLiteral("%1 / %2 (period %3), its head").arg(entry.group, entry.title).arg(period + 1));
            }
        }
        QVERIFY2(failed == 0, qPrintable(QStringLiteral("%1 failed statement(s), the last: %2")
                                                 .arg(failed)
                                                 .arg(DatabaseErrors::lastText())));
        QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("other pages: ") + differ.join(QStringLiteral("; "))));
    }

private:
    // Every document of both periods, its form filled as a user fills it
    // with the sums ticked.
    QList<QList<Made>> makeAll() const
    {
        const FixedToday today(BenchDatabase::today());
        const MessageAnswers answers;
        const QDate last = BenchDatabase::lastDay();
        const QList<std::pair<QDate, QDate>> periods{{BenchDatabase::firstDay(), last},
                                                     {QDate(last.year(), last.month(), 1), last}};
        QList<QList<Made>> made;
        for (const AllDocuments::Entry &entry : m_documents->entries()) {
            QList<Made> ofEntry;
            for (const auto &[from, to] : periods) {
                const Document::Values values = AllDocuments::values(entry, from, to, true);
                Made one;
                one.head = entry.document->headPage(values, DocumentWork::DocumentHeadRows);
                const PageEntries entries = entry.document->entries(values);
                for (int page = 0; page < entries.size(); ++page)
                    one.pages << entries.caption(page) << entries.markup(page);
                ofEntry.append(one);
            }
            made.append(ofEntry);
        }
        return made;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<AllDocuments> m_documents;
    QList<std::pair<QString, QString>> m_indexes;
    QList<QList<Made>> m_made;
};

VESTRANO_TEST_MAIN(tst_WithoutIndexes)
#include "tst_withoutindexes.moc"
