// The main window over a large user database: the time from choosing the
// user to the first page (the waste register) and the memory the process
// then holds; an owner picker of the register's card and the owner catalogue
// of the page "Katalogi" opened and searched, each with the rows its list has
// read and the memory afterwards; and the register's list moved about as a
// user does (Ctrl+End, Ctrl+Home, its scroll bar dragged to the end and to
// its middle, a sort by a click on a column's caption, a search typed key
// by key at 50 ms a key), each with the longest gap of the window's event
// loop until the list has its rows (with the processor time the window's
// thread spent in it, and the most it spent in any gap: its own hold of the
// loop), and the rows the list then holds; where a move should reach the
// list's true last record, whether it did. The list's scroll bar is set
// against the list: its range and page step beside the rows counted and the
// rows shown at once, once counted, after each sort and with the register
// shown again, with how long each count took to come.
//
//   cataloguebench [owners] [entries] [shape]   (default 100000, 200000, none)
//
// A shape reshapes the register (BenchShape): a seed, or the name of a named
// shape ("x1" to "x4"), gives its owners in place of the given number, how
// many of them a record names (none to three parties), dates over up to ten
// years, wastes, the longest names and notes, the managements of a record.
//
// The database is made by this program, which then runs itself once more
// over it to measure: the figures of the measuring process hold nothing of
// the generation. Runs offscreen unless told otherwise.

#include "compatibility/Compatibility.h"
#include "mainwindow/MainWindow.h"

#include "BenchShape.h"
#include "UpgradeFixtures.h"

#include "CheckedDatabase.h"
#include "DataDirectory.h"
#include "EventLoopWatch.h"
#include "Filter.h"
#include "ListWork.h"
#include "MessageAnswers.h"
#include "Session.h"
#include "SpecialField.h"
#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"
#include "TestEnvironment.h"
#include "UserSettings.h"
#include "WindowInput.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QLocale>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <ctime>
#include <functional>

namespace {

QTextStream out(stdout);

const char *const MeasureSwitch = "--measure";

// A line of /proc/self/status in MiB (Linux; 0 elsewhere).
double statusMiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLong() / 1024.0;
    }
    return 0;
}

double residentMiB()
{
    return statusMiB("VmRSS:");
}

double peakMiB()
{
    return statusMiB("VmHWM:");
}

double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// The processor time the calling thread has used, in milliseconds: beside
// the wall-clock time, the figure a busy machine does not inflate.
double threadCpuMs()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Runs the window's events, sleeping until one comes (a timer wakes it at
// least every 20 ms): no processor time of the measuring loop counts.
void waitForEvents()
{
    QTimer wake;
    wake.start(20);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Lets the window finish what it scheduled: editors load on the next turns
// of the event loop, row changes are queued, the lists paint, and what the
// lists read beside the window has come.
void settle()
{
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(1);
    }
    QElapsedTimer waited;
    waited.start();
    while ((!ListWork::isIdle() || CheckedDatabase::isChecking()) && waited.elapsed() < 600000)
        waitForEvents();
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(1);
    }
}

// Types the text into the search box key by key, at 50 ms a key, as a user
// does: a click in the box, then each key to the window with the keyboard
// (WindowInput); returns once every key is typed (the list may still be
// read); false, told, when the box does not hold the whole text.
bool typeKeys(Filter *filter, const QString &text)
{
    // A click into a window makes it the active one, as the window manager
    // does; the offscreen platform leaves that to the program.
    filter->window()->activateWindow();
    WindowInput::click(filter);
    int typed = 0;
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, &keys, [&] {
        if (!WindowInput::key(text.at(typed).toLatin1()))
            out << "  no window took the key " << text.at(typed) << Qt::endl;
        if (++typed == text.size())
            keys.stop();
    });
    keys.start(50);
    while (typed < text.size())
        waitForEvents();
    if (filter->text() == text)
        return true;
    out << "  KEYS LOST: the box holds \"" << filter->text() << "\", not \"" << text << "\"" << Qt::endl;
    return false;
}

// Clears the search box as a user does, with the keys.
void clearKeys(Filter *filter)
{
    filter->selectAll();
    QTest::keyClick(filter, Qt::Key_Backspace);
}

// Owners with names, persons, addresses and numbers as a catalogue holds
// them, and register entries that point at them, in one transaction.
bool fill(int owners, int entries)
{
    const char *const syllables[] = {"ko", "wal", "ski", "no", "wak", "brz", "ęcz", "ab", "ca", "dro",
                                     "mi", "la", "sz", "rek", "ta", "po"};
    QRandomGenerator random(11);
    const auto word = [&random, &syllables](int length) {
        QString text;
        for (int s = 0; s < length; ++s)
            text += QString::fromUtf8(syllables[random.bounded(16)]);
        text[0] = text[0].toUpper();
        return text;
    };
    QSqlDatabase::database().transaction();
    QSqlQuery owner;
    owner.prepare(QStringLiteral(
            "INSERT INTO owners(name, person, street, postalCode, city, regonNumber, phone, "
            "taxpayerNumber, ownerNumber, company) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    bool ok = true;
    for (int n = 1; n <= owners && ok; ++n) {
        owner.addBindValue(QStringLiteral("%1 sp. z o.o.").arg(word(4)));
        owner.addBindValue(QStringLiteral("%1 %2").arg(word(2), word(3)));
        owner.addBindValue(QStringLiteral("ul. %1 %2").arg(word(3)).arg(n % 200 + 1));
        owner.addBindValue(QStringLiteral("%1-%2").arg(n % 90 + 10).arg(n % 900 + 100));
        owner.addBindValue(word(3));
        owner.addBindValue(QString::number(100000000 + n));
        owner.addBindValue(QString::number(500000000 + random.bounded(400000000)));
        owner.addBindValue(QString::number(1000000000LL + n * 7));
        owner.addBindValue(QString::number(n).rightJustified(9, QLatin1Char('0')));
        owner.addBindValue(n % 2);
        ok = owner.exec();
    }
    QSqlQuery entry;
    entry.prepare(QStringLiteral(
            "INSERT INTO industrial_wastes(waste_id, industrialWasteOperationType_id, originDate, "
            "originWeight, comment, ownerA_id, ownerB_id, numberA, numberB, user_id, template) "
            "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0)"));
    for (int n = 1; n <= entries && ok; ++n) {
        entry.addBindValue(n % 919 + 1);
        entry.addBindValue(n % 3 == 0 ? 2 : (n % 3 == 1 ? 5 : 6));
        entry.addBindValue(QStringLiteral("20%1-%2-%3")
                                   .arg(15 + n % 10)
                                   .arg(n % 12 + 1, 2, 10, QLatin1Char('0'))
                                   .arg(n % 28 + 1, 2, 10, QLatin1Char('0')));
        entry.addBindValue(n * 0.013);
        entry.addBindValue(QStringLiteral("Partia %1 z linii %2").arg(n).arg(n % 17));
        entry.addBindValue(1 + random.bounded(owners));
        entry.addBindValue(1 + random.bounded(owners));
        entry.addBindValue(n);
        entry.addBindValue(QStringLiteral("KPO/%1/2024").arg(n));
        ok = entry.exec();
    }
    if (!ok)
        out << "generation failed: " << owner.lastError().text() << entry.lastError().text() << Qt::endl;
    return QSqlDatabase::database().commit() && ok;
}

// The slowest key of a search typed key by key: its milliseconds and the
// processor time the GUI thread spent on it.
struct Slowest
{
    double wall = 0;
    double cpu = 0;
};

Slowest typeInto(TableEditor *editor, const QString &text, const char *matchType)
{
    clearKeys(editor->filter());
    for (QAction *action : editor->filter()->menu()->findChildren<QAction *>()) {
        if (action->objectName() == QLatin1String(matchType))
            action->trigger();
    }
    settle();
    Slowest slowest;
    for (const QChar key : text) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadCpuMs();
        QTest::keyClick(editor->filter(), key.toLatin1());
        settle();
        slowest.wall = qMax(slowest.wall, ms(timer));
        slowest.cpu = qMax(slowest.cpu, threadCpuMs() - cpu);
    }
    return slowest;
}

void searchFigures(TableEditor *editor, const char *label)
{
    // A text many owners hold, and one none holds, so that the search reads
    // the whole table.
    for (const QString &text : {QStringLiteral("kowal"), QStringLiteral("xyzzy")}) {
        for (const char *type : {"begin", "like"}) {
            const Slowest slowest = typeInto(editor, text, type);
            out << "  search \"" << text << "\" (" << label << ", "
                << (qstrcmp(type, "begin") == 0 ? "begins with" : "contains") << "): slowest key "
                << qRound(slowest.wall) << " ms (" << qRound(slowest.cpu) << " ms processor), rows read "
                << editor->rowCount() << Qt::endl;
        }
    }
    clearKeys(editor->filter());
    settle();
}

// Wall-clock and processor time since it was made.
class Stopwatch
{
public:
    Stopwatch()
        : m_cpu(threadCpuMs())
    {
        m_wall.start();
    }
    // "<wall> ms (<processor> ms processor)".
    QString text() const
    {
        return QStringLiteral("%1 ms (%2 ms processor)").arg(qRound(ms(m_wall))).arg(qRound(threadCpuMs() - m_cpu));
    }

private:
    QElapsedTimer m_wall;
    double m_cpu;
};

// The stand-alone list of the table in the window, or null.
TableEditor *listOf(const QWidget &window, const char *table)
{
    TableEditor *found = nullptr;
    for (TableEditor *editor : window.findChildren<TableEditor *>()) {
        if (editor->tableName() == QLatin1String(table) && editor->screenKind() == TableEditor::ComplexScreen)
            found = editor;
    }
    return found;
}

// Opens the picker of the editor's field of the name as its button does and
// prints the time it took; the field, or null.
SpecialField *openPicker(TableEditor *editor, const char *name, const char *label)
{
    SpecialField *field = nullptr;
    for (SpecialField *candidate : editor->findChildren<SpecialField *>(QLatin1String(name)))
        field = candidate;
    if (!field)
        return nullptr;
    field->setEnabled(true);
    const Stopwatch watch;
    field->button()->click();
    settle();
    out << label << watch.text() << "; " << qRound(residentMiB()) << " MiB resident" << Qt::endl;
    return field->dialog() ? field : nullptr;
}

// The moves that did not reach where they should.
int problems = 0;

// What a move should reach: the list's true last row (read without the rows
// before it), its first row, the true last record shown at the foot of the
// list (not made current), the rows at the middle of the list, or anything.
enum class Reach { Any, End, Start, EndShown, Middle };

// The id of the list's true last record, as Ctrl+End found it.
int lastRecord = 0;

// The id of a row of the list.
int idAt(const TableEditor *editor, int row)
{
    const TableModel *model = editor->model();
    return model->index(row, model->record().indexOf(QStringLiteral("id"))).data().toInt();
}

// The check of where the list is, "" when it is where it should be.
QString reachProblem(TableEditor *editor, Reach reach)
{
    const TableModel *model = editor->model();
    const TableView *view = editor->table();
    const int row = view->currentIndex().row();
    if (reach == Reach::End) {
        // The last row held is current, and nothing follows it in the order.
        if (row != model->rowCount() - 1 || model->canFetchMore())
            return QStringLiteral("NOT THE TRUE END");
        if (model->rowCount() > 4 * TableModel::Batch)
            return QStringLiteral("READ %1 ROWS FOR THE END").arg(model->rowCount());
        lastRecord = idAt(editor, row);
    }
    if (reach == Reach::EndShown) {
        // The last row held shows at the list's foot, and it is the last record.
        const int shown = view->rowAt(view->viewport()->height() - 1);
        if (model->canFetchMore() || (shown >= 0 && shown != model->rowCount() - 1))
            return QStringLiteral("NOT THE TRUE END SHOWN (row %1 of %2)").arg(shown + 1).arg(model->rowCount());
        if (lastRecord != 0 && idAt(editor, model->rowCount() - 1) != lastRecord)
            return QStringLiteral("LAST RECORD %1, NOT %2").arg(idAt(editor, model->rowCount() - 1)).arg(lastRecord);
        if (model->rowCount() > 4 * TableModel::Batch)
            return QStringLiteral("READ %1 ROWS FOR THE END").arg(model->rowCount());
    }
    if (reach == Reach::Middle) {
        // The rows at the place the handle rests, read without those before.
        const int place = view->listScrollBar()->value();
        const int first = model->firstPosition();
        if (first < 0 || place < first || place >= first + model->rowCount())
            return QStringLiteral("PLACE %1 NOT HELD (%2 from %3)").arg(place).arg(model->rowCount()).arg(first);
        if (model->rowCount() > 4 * TableModel::Batch)
            return QStringLiteral("READ %1 ROWS FOR THE MIDDLE").arg(model->rowCount());
    }
    if (reach == Reach::Start && (row != 0 || model->canFetchEarlier()))
        return QStringLiteral("NOT THE FIRST ROW");
    return QString();
}

// Does what the user does in the register's list and prints the longest gap
// of the window's event loop meanwhile, with the row the list shows and the
// rows it holds; where it should reach, whether it did.
void gapOf(TableEditor *editor, const char *label, const std::function<void()> &action, Reach reach = Reach::Any)
{
    EventLoopWatch watch(editor);
    const Stopwatch whole;
    watch.start();
    action();
    settle();
    watch.stop();
    const QString problem = reachProblem(editor, reach);
    out << "  " << label << ": longest gap " << qRound(watch.longestGap() * 1000) << " ms ("
        << qRound(watch.longestGapProcessor() * 1000) << " ms of it processor; most processor in a gap "
        << qRound(watch.mostGapProcessor() * 1000) << " ms) (" << whole.text()
        << "), current row " << editor->table()->currentIndex().row() + 1 << " of " << editor->rowCount()
        << " held, id " << editor->currentId()
        << (reach == Reach::Any ? QString() : problem.isEmpty() ? QStringLiteral(", checked") : QStringLiteral(", ") + problem)
        << Qt::endl;
    if (!problem.isEmpty())
        ++problems;
}

// The model column of the register's field of the caption; -1 for none.
int columnOf(const TableEditor *editor, const QString &caption)
{
    for (const TableEditorField &field : editor->fieldList()) {
        if (field.caption == caption)
            return field.modelColumn;
    }
    return -1;
}

// The list counted beside the window as the user reaches for its scroll
// bar (which spans the list once it is): how long after, and its rows.
void countFigures(TableEditor *editor)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(editor->table()->listScrollBar(), &enter);
    QElapsedTimer waited;
    waited.start();
    while (editor->model()->listedRows() < 0 && editor->model()->canFetchMore() && waited.elapsed() < 600000)
        waitForEvents();
    out << "  rows counted: " << editor->model()->listedRows() << " after " << waited.elapsed() << " ms" << Qt::endl;
}

// The whole list's scroll bar against the list: its range and page step
// beside the rows the view shows at once, the rows it spans (maximum + page
// step) beside the rows counted and the register's rows by SQL.
void barFigures(TableEditor *editor, const char *label)
{
    const TableView *view = editor->table();
    const QScrollBar *bar = view->listScrollBar();
    const int height = view->verticalHeader()->defaultSectionSize();
    const int visible = height > 0 ? qMax(1, view->viewport()->height() / height) : 1;
    QSqlQuery rows;
    const qint64 bySql = rows.exec(QStringLiteral("SELECT count(*) FROM %1").arg(editor->tableName())) && rows.next()
            ? rows.value(0).toLongLong()
            : -1;
    const int counted = editor->model()->listedRows();
    const int spanned = bar->maximum() + bar->pageStep();
    out << "  scroll bar " << label << ": range " << bar->minimum() << " to " << bar->maximum() << ", page step "
        << bar->pageStep() << " (rows shown at once " << visible << "), spans " << spanned << " rows; rows counted "
        << counted << ", rows of the table by SQL " << bySql
        << (spanned == counted && bar->pageStep() == visible ? QStringLiteral(", checked")
                                                              : QStringLiteral(", BAR DOES NOT SPAN THE LIST"))
        << Qt::endl;
    if (spanned != counted || bar->pageStep() != visible)
        ++problems;
}

// Does what reads the list anew, with the longest gap of the window's loop
// (gapOf), and waits for the list to be counted anew beside the window (each
// reading of the list is counted once it shows): how long after the action
// the count came (within `waitMs`), or that it did not.
void recountFigures(TableEditor *editor, const char *label, const std::function<void()> &action,
                    qint64 waitMs = 600000)
{
    QElapsedTimer waited;
    qint64 countedAfter = -1;
    const QMetaObject::Connection counted = QObject::connect(
            editor->model(), &TableModel::listedRowsChanged, editor, [&] { countedAfter = waited.elapsed(); });
    waited.start();
    gapOf(editor, label, action);
    while (countedAfter < 0 && waited.elapsed() < waitMs)
        waitForEvents();
    QObject::disconnect(counted);
    if (countedAfter < 0)
        out << "    not counted anew within " << waitMs << " ms; rows counted " << editor->model()->listedRows()
            << Qt::endl;
    else
        out << "    counted anew " << countedAfter << " ms after it; rows counted " << editor->model()->listedRows()
            << Qt::endl;
}

void registerListFigures(TableEditor *editor)
{
    out << "register list:" << Qt::endl;
    TableView *view = editor->table();
    view->setFocus();
    editor->table()->selectRow(0);
    settle();
    countFigures(editor);
    barFigures(editor, "once counted");
    const auto key = [view](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [view, key, modifiers] { QTest::keyClick(view, key, modifiers); };
    };
    const auto drag = [view](bool toEnd) {
        return [view, toEnd] {
            QScrollBar *bar = view->listScrollBar();
            bar->setSliderDown(true);
            bar->setSliderPosition(toEnd ? bar->maximum() : bar->maximum() / 2);
            bar->setSliderDown(false);
        };
    };
    // A click on the caption, as the user sorts.
    const auto clickCaption = [view](int column) {
        return [view, column] {
            QHeaderView *header = view->horizontalHeader();
            const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        };
    };
    gapOf(editor, "Ctrl+End", key(Qt::Key_End, Qt::ControlModifier), Reach::End);
    gapOf(editor, "Page Up x3 from the end", [view] {
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(view, Qt::Key_PageUp);
            settle();
        }
    });
    gapOf(editor, "Ctrl+Home", key(Qt::Key_Home, Qt::ControlModifier), Reach::Start);
    for (int i = 1; i <= 2; ++i) {
        gapOf(editor, qPrintable(QStringLiteral("scroll bar dragged to the end (%1)").arg(i)), drag(true),
              Reach::EndShown);
        gapOf(editor, qPrintable(QStringLiteral("scroll bar dragged to the middle (%1)").arg(i)), drag(false),
              Reach::Middle);
    }
    gapOf(editor, "Ctrl+Home", key(Qt::Key_Home, Qt::ControlModifier), Reach::Start);
    for (const QString &caption : {QStringLiteral("Odpad"), QStringLiteral("Masa"), QStringLiteral("Komentarz"),
                                   QStringLiteral("Przekazujący"), QStringLiteral("Data")}) {
        const int column = columnOf(editor, caption);
        if (column < 0)
            continue;
        recountFigures(editor, qPrintable(QStringLiteral("sort by \"%1\" (a click on its caption)").arg(caption)),
                       clickCaption(column), 60000);
        barFigures(editor, qPrintable(QStringLiteral("sorted by \"%1\"").arg(caption)));
        gapOf(editor, qPrintable(QStringLiteral("  then Ctrl+End")), key(Qt::Key_End, Qt::ControlModifier),
              Reach::End);
        gapOf(editor, qPrintable(QStringLiteral("  then the scroll bar dragged to the end")), drag(true),
              Reach::EndShown);
        gapOf(editor, qPrintable(QStringLiteral("  then Ctrl+Home")), key(Qt::Key_Home, Qt::ControlModifier),
              Reach::Start);
    }
    Filter *filter = editor->filter();
    gapOf(editor, "search \"Firma \" typed, 6 keys", [filter] {
        if (!typeKeys(filter, QStringLiteral("Firma ")))
            ++problems;
    });
    gapOf(editor, "  then Ctrl+End", key(Qt::Key_End, Qt::ControlModifier), Reach::End);
    gapOf(editor, "  search cleared", [filter] { clearKeys(filter); });
    gapOf(editor, "search none holds typed, 6 keys", [filter] {
        if (!typeKeys(filter, QStringLiteral("xyzzyq")))
            ++problems;
    });
    gapOf(editor, "  search cleared", [filter] { clearKeys(filter); });
}

int measure()
{
    MessageAnswers answers;
    // Every message box shown is named, however the run ends: one fails it.
    const auto tellMessages = qScopeGuard([&answers] {
        for (const QString &text : answers.texts())
            out << "a message box was shown: " << text << Qt::endl;
    });
    if (!DataDirectory::prepare(DataDirectory::path())) {
        out << "the data folder could not be prepared" << Qt::endl;
        return 1;
    }
    Session::instance().setUser(QStringLiteral("user_1"));
    Session::instance().init();
    out << "before the window: " << qRound(residentMiB()) << " MiB resident" << Qt::endl;

    const Stopwatch opening;
    MainWindow window;
    if (!window.databaseOpened()) {
        out << "the database did not open" << Qt::endl;
        return 1;
    }
    window.resize(1400, 900);
    // The window's loop from the window shown until the register has its rows.
    EventLoopWatch shown(&window);
    shown.start();
    window.show();
    window.activateWindow();
    settle();
    shown.stop();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("modules"));
    TableEditor *registerEditor = listOf(window, "industrial_wastes");
    // Held from the start: the register's page may be made anew (its list
    // deleted) once another module is chosen.
    const QPointer<TableEditor> earlier = registerEditor;
    if (!list || !registerEditor) {
        out << "no register list in the window" << Qt::endl;
        return 1;
    }
    out << "main window with the register:  " << opening.text() << "; longest gap of its loop once shown "
        << qRound(shown.longestGap() * 1000) << " ms (" << qRound(shown.longestGapProcessor() * 1000)
        << " ms of it processor); " << qRound(residentMiB())
        << " MiB resident; register rows read " << registerEditor->rowCount() << Qt::endl;
    registerListFigures(registerEditor);

    // An owner picker of the register's card.
    SpecialField *owner = openPicker(registerEditor, "ownerB_id", "owner picker opened:            ");
    TableEditor *picker = owner ? owner->dialog()->findChild<TableEditor *>() : nullptr;
    if (!picker) {
        out << "no owner picker in the register's card" << Qt::endl;
        return 1;
    }
    out << "  rows read " << picker->rowCount() << Qt::endl;
    searchFigures(picker, "picker");
    owner->dialog()->hide();
    settle();

    // The waste picker of the card: a tree of the regulation's catalogue,
    // read whole.
    SpecialField *waste = openPicker(registerEditor, "waste_id", "waste picker opened:            ");
    if (!waste) {
        out << "no waste picker in the register's card" << Qt::endl;
        return 1;
    }
    waste->dialog()->hide();
    settle();

    // The owner catalogue, the first of the page "Katalogi".
    const Stopwatch switching;
    list->setCurrentRow(1);
    settle();
    TableEditor *owners = listOf(window, "owners");
    if (!owners) {
        out << "no owner catalogue in the window" << Qt::endl;
        return 1;
    }
    out << "owner catalogue opened:         " << switching.text() << "; rows read " << owners->rowCount()
        << "; " << qRound(residentMiB()) << " MiB resident" << Qt::endl;
    searchFigures(owners, "catalogue");

    // The register shown again (its page may be made anew, with a list of
    // its own): how long until the list shown is counted.
    out << "register list shown again:" << Qt::endl;
    QElapsedTimer again;
    again.start();
    list->setCurrentRow(0);
    settle();
    TableEditor *shownAgain = listOf(window, "industrial_wastes");
    if (!shownAgain) {
        out << "no register list shown again" << Qt::endl;
        return 1;
    }
    while (shownAgain->model()->listedRows() < 0 && again.elapsed() < 120000)
        waitForEvents();
    out << "  " << (earlier ? "the same list" : "a list made anew") << ", counted "
        << shownAgain->model()->listedRows() << " rows " << again.elapsed() << " ms after it was chosen" << Qt::endl;
    barFigures(shownAgain, "shown again");

    out << "at the end: " << qRound(residentMiB()) << " MiB resident, peak " << qRound(peakMiB())
        << " MiB" << Qt::endl;
    if (problems > 0)
        out << problems << " moves did not reach where they should" << Qt::endl;
    return answers.asked().isEmpty() && problems == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool measuring = argc > 1 && qstrcmp(argv[1], MeasureSwitch) == 0;
    if (measuring) {
        QApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Brovik"));
        QCoreApplication::setApplicationName(QStringLiteral("Vestrano"));
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        QLoggingCategory::setFilterRules(QStringLiteral("vestrano.*.debug=false"));
        return measure();
    }

    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.setUpApplication();
    QLoggingCategory::setFilterRules(QStringLiteral("vestrano.*.debug=false"));
    const int owners = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int entries = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 200000;
    BenchShape shape;
    if (argc > 3 && !BenchShape::fromText(QString::fromLocal8Bit(argv[3]), &shape)) {
        out << "no shape: " << argv[3] << " (a seed or one of " << BenchShape::names().join(QStringLiteral(", "))
            << ")" << Qt::endl;
        return 1;
    }
    const bool shaped = argc > 3;

    QElapsedTimer timer;
    timer.start();
    if (!UpgradeFixtures::useTemplate(DataDirectory::path()))
        return 1;
    UserSettings(QStringLiteral("user_1")).setName(QStringLiteral("Administrator"));
    // A shaped register adds its own owners to the forty of the fill.
    if (!Compatibility().upgrade() || !fill(shaped ? 40 : owners, entries))
        return 1;
    if (shaped) {
        QString error;
        if (!shape.apply(entries, &error)) {
            out << "shaping failed: " << error << Qt::endl;
            return 1;
        }
        out << "register " << shape.text() << Qt::endl;
    }
    const QString file = QSqlDatabase::database().databaseName();
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    out << "database: " << (shaped ? shape.owners : owners) << " owners, " << entries << " register entries, "
        << QFileInfo(file).size() / (1024 * 1024) << " MiB, made in " << timer.elapsed() / 1000.0
        << " s" << Qt::endl;

    // The measuring run sees the same home, settings and data folders.
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(MeasureSwitch)});
    if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit)
        return 1;
    if (run.exitCode() != 0)
        out << "the measuring run failed (" << run.exitCode() << ")" << Qt::endl;
    return run.exitCode();
}
