// Record editor benchmark: a table of many rows with two relations, opened
// in a TableEditor and searched with three typed letters, each figure beside
// a bare QSqlRelationalTableModel on the same table in the same run.
//
//   bench_editor [rows]        (default 100000; runs offscreen unless told otherwise)

#include "Filter.h"
#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRelationalTableModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// Peak resident memory of the process so far, in KiB (Linux; 0 elsewhere).
long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The label is six characters long, so "VmHWM:   5120 kB" is cut to "5120 kB" and read as
        // 5120.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Resident memory at this moment, in KiB, with 0 where the status file cannot be read. Unlike the
// peak it can fall again, so main takes the difference of two readings as the memory a view added.
long currentMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Runs one statement on the default connection. A failure is printed here together with its
// statement, so callers only need to pass the false on.
bool run(const QString &statement)
{
    QSqlQuery query;
    if (query.exec(statement))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(statement), qPrintable(query.lastError().text()));
    return false;
}

// Creates the three tables and fills them: 16 regions, 40 kinds and the given number of owners.
// False when a table, an owner or the commit fails.
bool fill(int rows)
{
    const char *const syllables[] = {"ko", "wal", "ski", "no", "wak", "brz", "ęcz", "ab", "ca", "dro",
                                     "mi", "la", "sz", "rek", "ta", "po"};
    if (!run(QStringLiteral("CREATE TABLE regions (id INTEGER PRIMARY KEY, name TEXT)"))
        || !run(QStringLiteral("CREATE TABLE kinds (id INTEGER PRIMARY KEY, name TEXT)"))
        || !run(QStringLiteral("CREATE TABLE owners (id INTEGER PRIMARY KEY, name TEXT, nip TEXT, "
                               "city TEXT, region_id INTEGER, kind_id INTEGER, mass REAL)")))
        return false;
    // One transaction around all the inserts; without it SQLite would commit each row by itself,
    // which is far slower.
    QSqlDatabase::database().transaction();
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO regions (name) VALUES (?)"));
    for (int i = 0; i < 16; ++i) {
        query.addBindValue(QStringLiteral("Region %1").arg(i));
        query.exec();
    }
    query.prepare(QStringLiteral("INSERT INTO kinds (name) VALUES (?)"));
    for (int i = 0; i < 40; ++i) {
        query.addBindValue(QStringLiteral("Rodzaj %1").arg(i));
        query.exec();
    }
    // A fixed seed gives the same names and numbers in every run with the same row count, so the
    // rows found can be compared between runs. Adding or reordering the draws below changes all
    // the data after them.
    QRandomGenerator random(7);
    query.prepare(QStringLiteral("INSERT INTO owners (name, nip, city, region_id, kind_id, mass) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < rows; ++i) {
        QString name;
        for (int s = 0; s < 4; ++s)
            name += QString::fromUtf8(syllables[random.bounded(16)]);
        query.addBindValue(name);
        // Ten digits each: the largest value is 1899999999, which still fits an int.
        query.addBindValue(QString::number(1000000000 + random.bounded(900000000)));
        query.addBindValue(QStringLiteral("Miasto %1").arg(random.bounded(500)));
        // SQLite numbers the rows of an empty INTEGER PRIMARY KEY table from 1, so 1 to 16 are the
        // regions made above and 1 to 40 the kinds. These ranges must follow the loop counts, or
        // owners would point at rows that do not exist.
        query.addBindValue(1 + random.bounded(16));
        query.addBindValue(1 + random.bounded(40));
        query.addBindValue(random.bounded(100000) / 100.0);
        if (!query.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
            return false;
        }
    }
    return QSqlDatabase::database().commit();
}

// The editor under test, over the same columns and the same two relations that the bare model
// shows and searches. A field added here needs its column in bareWhere too, or the two searches no
// longer do the same work.
class OwnersEditor : public TableEditor
{
public:
    // Called from this constructor's body, where virtual calls already reach the fields() below;
    // during the base class's constructor they would not.
    OwnersEditor() { init(QStringLiteral("owners"), QString(), true, 0); }
    QList<TableEditorField> fields() const override
    {
        TableEditorField mass(QStringLiteral("mass"), QStringLiteral("Masa"));
        mass.numeric = true;
        return {TableEditorField(QStringLiteral("name"), QStringLiteral("Nazwa")),
                TableEditorField(QStringLiteral("nip"), QStringLiteral("NIP")),
                TableEditorField(QStringLiteral("city"), QStringLiteral("Miasto")),
                TableEditorField(QStringLiteral("region_id"), QStringLiteral("Region"),
                                 QStringLiteral("regions"), QStringLiteral("name"), QStringLiteral("id")),
                TableEditorField(QStringLiteral("kind_id"), QStringLiteral("Rodzaj"),
                                 QStringLiteral("kinds"), QStringLiteral("name"), QStringLiteral("id")),
                mass};
    }
};

// Handles the pending events three times over, so that work posted while handling one round gets
// its turn in the next. It does not wait for anything that arrives later; settleUntil is for that.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Runs the event loop until done() holds or a minute has gone by; false if
// it never held. A move that reads rows first ends after the reading, not
// after the key press.
template<typename Done>
bool settleUntil(Done done)
{
    QElapsedTimer waited;
    waited.start();
    // The condition is tested before the clock, so one that already holds costs only the final
    // settle().
    while (!done()) {
        if (waited.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    settle();
    return true;
}

double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication is constructed, as that is when Qt picks its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An argument that is not a number is read as 0 and gives an empty owners table.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const QString typed = QStringLiteral("abc");

    QTemporaryDir dir;
    // Added without a name, this is the default connection, which the queries in run() and fill()
    // and the bare model use without being handed it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(dir.filePath(QStringLiteral("bench.db")));
    if (!db.open() || !fill(rows))
        return 1;
    std::printf("rows: %d\n", rows);
    // Read after the filling, so that memory taken by the inserts is not charged to the bare
    // model.
    const long baseMemory = currentMemoryKiB();

    // The bare model: select with two relations, shown in a plain view.
    QElapsedTimer timer;
    timer.start();
    auto *bare = new QSqlRelationalTableModel;
    // The table comes first: fieldIndex() below looks the columns up in it.
    bare->setTable(QStringLiteral("owners"));
    bare->setJoinMode(QSqlRelationalTableModel::LeftJoin);
    bare->setRelation(bare->fieldIndex(QStringLiteral("region_id")),
                      QSqlRelation(QStringLiteral("regions"), QStringLiteral("id"), QStringLiteral("name")));
    bare->setRelation(bare->fieldIndex(QStringLiteral("kind_id")),
                      QSqlRelation(QStringLiteral("kinds"), QStringLiteral("id"), QStringLiteral("name")));
    // Column 0 is the id, so the row inserted last is shown first.
    bare->setSort(0, Qt::DescendingOrder);
    bare->select();
    auto *bareView = new QTableView;
    bareView->setModel(bare);
    bareView->resize(1000, 600);
    bareView->show();
    settle();
    const double bareFirst = ms(timer);
    const long bareMemory = currentMemoryKiB() - baseMemory;

    // The bare model gets the WHERE text the editor builds, for each match type.
    const auto bareWhere = [](const QString &text, const QString &pattern) {
        // For the typed "ab" the first pattern gives LIKE 'ab%' and the second LIKE '%ab%'. The
        // model names the joined tables by the relation's column index: region_id is column 4 and
        // kind_id column 5, hence relTblAl_4 and relTblAl_5. Moving a column in the CREATE TABLE
        // statement changes these names.
        const QString c = QStringLiteral("LIKE '") + pattern.arg(text) + QLatin1Char('\'');
        return QStringLiteral("(owners.name %1 OR owners.nip %1 OR owners.city %1 OR relTblAl_4.name %1 "
                              "OR relTblAl_5.name %1 OR owners.mass %1)")
                .arg(c);
    };
    const QStringList patterns = {QStringLiteral("%1%"), QStringLiteral("%%1%")};
    // One figure per pattern and typed letter. The 3 is the length of the typed text, and the
    // loops run to that length, so a longer text needs larger arrays here and in editorKeys.
    double bareKeys[2][3];
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < typed.size(); ++i) {
            timer.restart();
            // On a model already selected, setFilter() runs the query again at once, so the time
            // covers the query and the repaint.
            bare->setFilter(bareWhere(typed.left(i + 1), patterns.at(p)));
            settle();
            bareKeys[p][i] = ms(timer);
        }
        // Back to the whole table, outside the timing, so that the next pattern starts from the
        // same state.
        bare->setFilter(QString());
    }
    delete bareView;
    delete bare;

    // The record editor on the same table.
    const long beforeEditor = currentMemoryKiB();
    // Restarted before the construction, so the figure includes building the editor, as the bare
    // model's includes its setup.
    timer.restart();
    auto *editor = new OwnersEditor;
    editor->resize(1400, 700);
    editor->show();
    settle();
    const double editorFirst = ms(timer);
    const int shown = editor->rowCount();
    const long editorMemory = currentMemoryKiB() - beforeEditor;

    double editorKeys[2][3];
    int found[2] = {0, 0};
    QString where[2];
    for (int p = 0; p < 2; ++p) {
        if (p == 1) {
            // The second pass starts from an empty field and triggers the filter's "like" action;
            // the settle() below keeps that work out of the first letter's time.
            editor->filter()->clear();
            const QList<QAction *> actions = editor->filter()->findChildren<QAction *>(QStringLiteral("like"));
            if (!actions.isEmpty())
                actions.first()->trigger();
            settle();
        }
        for (int i = 0; i < typed.size(); ++i) {
            timer.restart();
            // Adds one letter at a time, so the field holds "a", "ab" and "abc" in turn and each
            // step is timed alone.
            editor->filter()->insert(typed.mid(i, 1));
            settle();
            editorKeys[p][i] = ms(timer);
        }
        found[p] = editor->rowCount();
        where[p] = editor->model()->filter();
    }

    // A search for letters SQLite's LIKE does not fold ("ĘCZ" finds "ęcz").
    editor->filter()->clear();
    // Handled before the clock restarts, so that the return to the unfiltered list is not counted
    // as part of the search.
    settle();
    timer.restart();
    editor->filter()->setText(QStringLiteral("ĘCZ"));
    settle();
    const double foldedKey = ms(timer);
    const int foldedFound = editor->rowCount();
    editor->filter()->clear();
    settle();

    // Ctrl+End to the true last row, reading every row, and Ctrl+Home back.
    const auto press = [editor](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier);
        // sendEvent() delivers the key before it returns, so the event can live on the stack.
        QApplication::sendEvent(editor->table(), &event);
        settle();
    };
    // The list holds a window of its rows: the place of the current row in
    // the whole order is counted from the window's end or start.
    TableModel *const list = editor->model();
    const auto currentRow = [editor] { return editor->table()->currentIndex().row(); };
    // The zero-based place in the whole order, or -1 while it is unknown. With 100000 listed rows,
    // 500 of them held up to the end and row 499 current, it is 100000 - 500 + 499 = 99999.
    const auto place = [&] {
        const int row = currentRow();
        if (row < 0)
            return -1;
        if (list->holdsEnd())
            return list->listedRows() < 0 ? -1 : list->listedRows() - list->rowCount() + row;
        return list->firstPosition() < 0 ? -1 : list->firstPosition() + row;
    };
    editor->table()->setFocus();
    timer.restart();
    press(Qt::Key_End);
    // Being on the last held row is not enough: the window must also reach the end of the list and
    // the total must be known, or place() would give -1 below.
    const bool endReached = settleUntil([&] {
        return !list->isReading() && list->holdsEnd() && currentRow() == list->rowCount() - 1 && place() >= 0;
    });
    const double endTime = ms(timer);
    const int endRow = place();
    timer.restart();
    press(Qt::Key_Home);
    const bool homeReached = settleUntil([&] { return !list->isReading() && list->holdsStart() && currentRow() == 0; });
    const double homeTime = ms(timer);
    // Both places and times are already taken; the list and the lambdas above point into the
    // editor and must not be used from here on.
    delete editor;

    std::printf("first visible rows:  editor %8.1f ms   bare model %8.1f ms   (ratio %.2f)\n", editorFirst,
                bareFirst, bareFirst > 0 ? editorFirst / bareFirst : 0.0);
    const char *const names[] = {"begins with", "contains"};
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < typed.size(); ++i)
            std::printf("keystroke %d (%s \"%s\"): editor %8.1f ms   bare model %8.1f ms\n", i + 1, names[p],
                        qPrintable(typed.left(i + 1)), editorKeys[p][i], bareKeys[p][i]);
    }
    std::printf("rows read at first: %d of %d; after the searches: %d, %d\n", shown, rows, found[0],
                found[1]);
    std::printf("search \"ĘCZ\" (contains, folded): %8.1f ms, %d rows\n", foldedKey, foldedFound);
    // The place is printed counting from 1, so an unknown place of -1 appears as row 0.
    std::printf("Ctrl+End: %8.1f ms to row %d of %d%s   Ctrl+Home: %8.1f ms%s\n", endTime, endRow + 1, rows,
                endReached ? "" : " (NOT the last row after a minute)", homeTime,
                homeReached ? "" : " (NOT the first row after a minute)");
    // The peak belongs to the whole process, filling and bare model included, while the other two
    // are differences around each view.
    std::printf("memory added: editor %ld KiB   bare model %ld KiB   peak %ld KiB\n", editorMemory,
                bareMemory, peakMemoryKiB());
    std::printf("search WHERE (contains): %s\n", qPrintable(where[1]));
    // A move that ran out of time shows only in the printed text; the exit status stays 0.
    return 0;
}
