/*
 * Drives the document page of a plugin as a user would, and measures one chosen template over one
 * database. run() opens the database, finds the template in the page's tree, clicks "next" (twice
 * if a parameter form comes first), waits for the preview, then exports to PDF and compares the
 * printed rows with a check statement. A single Result is filled along the way, also by the
 * message responder, so an early return still carries the figures gathered up to then. Template
 * and Result each have a text form, a key and a tab-separated line, that can be read back. The
 * database must be open before the page is made and clicked.
 */
#include "DocumentRun.h"

#include "BenchDatabase.h"
#include "RowChecks.h"
#include "StatementProfile.h"

#include "DocumentList.h"
#include "EventLoopWatch.h"
#include "ListedPages.h"
#include "Message.h"
#include "SheetPreview.h"
#include "ModuleInterface.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPluginLoader>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeView>

#include <memory>

#include <time.h>

namespace {

// Stands between the fields of a result line, so line() takes it out of the free texts before
// joining them; one left in would shift the fields after it.
const QChar Separator(QLatin1Char('\t'));

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// The processor time of the process so far, in seconds: on a shared
// machine it tells the work apart from the waiting.
double processSeconds()
{
    // Zeroed first, so a clock that cannot be read gives 0 rather than a stray value. The clock
    // adds up the time of all threads of the process, so it can run faster than the wall clock.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The time since the start, on the wall and of the processor.
struct Stopwatch
{
    // Starting again restarts both clocks. Until the first start the wall timer is invalid, which
    // run() uses to tell whether "Dalej" has been clicked yet.
    void start()
    {
        wall.start();
        processor = processSeconds();
    }
    double wallSeconds() const { return seconds(wall); }
    double processorSeconds() const { return processSeconds() - processor; }

    QElapsedTimer wall;
    double processor = 0;
};

QString number(double value)
{
    return QString::number(value, 'f', 3);
}

// Lets the page do what the click queued, then paints it as the screen
// would show it.
void settle(QWidget *window)
{
    // The first round handles what is already queued, grab() then makes the window lay itself out
    // and paint, and the second round handles what the painting queued.
    QApplication::processEvents();
    window->grab();
    QApplication::processEvents();
}

QPushButton *button(const DocumentList *page, const char *name)
{
    return page->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

// The text form that fromKey() takes apart again: module/group/title, with "#n" only for a
// repeated title. The first of its title has ordinal 0 and keeps the plain key; the second ends in
// "#1".
QString DocumentRun::Template::key() const
{
    QString text = module + QLatin1Char('/') + group + QLatin1Char('/') + title;
    if (ordinal > 0)
        text += QLatin1Char('#') + QString::number(ordinal);
    return text;
}

// Splits at the first two slashes only. "A/B/C/D#2" has them at 1 and 3, which gives module "A",
// group "B", and the rest "C/D#2", from which the ordinal 2 is cut to leave the title "C/D". A key
// with fewer than two slashes gives a default Template.
DocumentRun::Template DocumentRun::Template::fromKey(const QString &key)
{
    Template chosen;
    const int first = key.indexOf(QLatin1Char('/'));
    // Titles may hold a slash themselves ("Przyjęte/przekazane"); groups do not.
    const int second = first < 0 ? -1 : key.indexOf(QLatin1Char('/'), first + 1);
    if (second < 0)
        return chosen;
    chosen.module = key.left(first);
    chosen.group = key.mid(first + 1, second - first - 1);
    chosen.title = key.mid(second + 1);
    const QRegularExpressionMatch ordinal =
            QRegularExpression(QStringLiteral("#(\\d+)$")).match(chosen.title);
    // Without a "#n" at the end the ordinal stays as the default has it and the title is kept
    // whole.
    if (ordinal.hasMatch()) {
        chosen.ordinal = ordinal.captured(1).toInt();
        chosen.title.chop(ordinal.capturedLength());
    }
    return chosen;
}

// The order of the fields is the format: fromLine() reads them by position, 0 to 22. A new field
// belongs at the end, with a default there, so that the positions before it hold.
QString DocumentRun::Result::line() const
{
    QStringList fields{QString::number(pagesListed), number(madeSeconds), number(firstPageSeconds),
                       number(firstPageProcessorSeconds), number(exportSeconds),
                       number(exportProcessorSeconds),
                       QString::number(peakKiB), QString::number(pdfPages), QString::number(rowsExpected),
                       number(checkSeconds), QString::number(rowsPrinted)};
    // The messages share one field, split again at the same " | ". Their line breaks become
    // spaces, since the result has to stay on one line.
    QString notes = messages.join(QStringLiteral(" | "));
    notes.replace(Separator, QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString failed = failure;
    failed.replace(Separator, QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString most = mostRun;
    most.replace(Separator, QLatin1Char(' '));
    fields << notes << failed << number(sqlSeconds) << QString::number(statements) << most
           << number(longestGapSeconds) << number(progressSeconds) << number(cancelSeconds)
           << QString::number(sheetsShown) << QString::number(firstPagePeakKiB);
    // Copied because replace() changes the string in place and line() is const.
    QString longest = slowest;
    fields << longest.replace(Separator, QLatin1Char(' ')) << number(longestGapProcessorSeconds);
    return fields.join(Separator);
}

// Reads what line() wrote, field by field. The first 13 fields are required; the later ones may be
// missing, and then a figure reads as -1 and a text as empty.
DocumentRun::Result DocumentRun::Result::fromLine(const QString &line)
{
    Result result;
    const QStringList fields = line.split(Separator);
    // An empty line, as from a process that printed nothing, splits into one empty field and ends
    // here.
    if (fields.size() < 13) {
        result.failure = QStringLiteral("no result");
        return result;
    }
    result.pagesListed = fields.at(0).toInt();
    result.madeSeconds = fields.at(1).toDouble();
    result.firstPageSeconds = fields.at(2).toDouble();
    result.firstPageProcessorSeconds = fields.at(3).toDouble();
    result.exportSeconds = fields.at(4).toDouble();
    result.exportProcessorSeconds = fields.at(5).toDouble();
    result.peakKiB = fields.at(6).toLongLong();
    result.pdfPages = fields.at(7).toInt();
    result.rowsExpected = fields.at(8).toInt();
    result.checkSeconds = fields.at(9).toDouble();
    result.rowsPrinted = fields.at(10).toInt();
    // Splitting an empty text would give one empty message, and a document without messages would
    // seem to have had one.
    if (!fields.at(11).isEmpty())
        result.messages = fields.at(11).split(QStringLiteral(" | "));
    result.failure = fields.value(12);
    result.sqlSeconds = fields.value(13, QStringLiteral("-1")).toDouble();
    result.statements = fields.value(14, QStringLiteral("-1")).toInt();
    result.mostRun = fields.value(15);
    result.longestGapSeconds = fields.value(16, QStringLiteral("-1")).toDouble();
    result.progressSeconds = fields.value(17, QStringLiteral("-1")).toDouble();
    result.cancelSeconds = fields.value(18, QStringLiteral("-1")).toDouble();
    result.sheetsShown = fields.value(19, QStringLiteral("-1")).toInt();
    result.firstPagePeakKiB = fields.value(20, QStringLiteral("-1")).toLongLong();
    result.slowest = fields.value(21);
    result.longestGapProcessorSeconds = fields.value(22, QStringLiteral("-1")).toDouble();
    return result;
}

// Goes through the plugins in the order of their file names and makes the "Dokumenty" page of the
// first that fits; an empty module name fits any plugin. The caller owns the page, and gets null
// if none was found.
DocumentList *DocumentRun::documentPage(const QString &pluginFolder, const QString &module)
{
    const QDir folder(pluginFolder);
    for (const QString &file : folder.entryList({QStringLiteral("*.so"), QStringLiteral("*.dll")}, QDir::Files,
                                                QDir::Name)) {
        // The loader is a temporary, but its end does not unload the library, so the plugin stays
        // usable. A file that is no plugin, or one of another interface, casts to null and is
        // passed over.
        auto *plugin = qobject_cast<ModuleInterface *>(QPluginLoader(folder.filePath(file)).instance());
        if (!plugin || (!module.isEmpty() && plugin->name() != module))
            continue;
        const QList<ModuleItem> items = plugin->items();
        for (int row = 0; row < items.size(); ++row) {
            // The row of an item is also the number its widget is asked for by, so the two must be
            // counted alike.
            if (items.at(row).title == QLatin1String("Dokumenty"))
                return qobject_cast<DocumentList *>(plugin->widget(row));
        }
    }
    return nullptr;
}

// Makes each module's document page just to read its tree, groups on the first level and titles
// below them. The page goes at the end of each round, so the entries hold copies of the texts and
// no model indexes.
QList<DocumentRun::Template> DocumentRun::templates(const QString &pluginFolder)
{
    QList<Template> list;
    const QDir folder(pluginFolder);
    for (const QString &file : folder.entryList({QStringLiteral("*.so"), QStringLiteral("*.dll")}, QDir::Files,
                                                QDir::Name)) {
        auto *plugin = qobject_cast<ModuleInterface *>(QPluginLoader(folder.filePath(file)).instance());
        if (!plugin)
            continue;
        std::unique_ptr<DocumentList> page(documentPage(pluginFolder, plugin->name()));
        const QTreeView *tree = page ? page->findChild<QTreeView *>() : nullptr;
        if (!tree)
            continue;
        const QAbstractItemModel *model = tree->model();
        for (int groupRow = 0; groupRow < model->rowCount(); ++groupRow) {
            const QModelIndex group = model->index(groupRow, 0);
            // Counts each title within its group: the titles A, B, A get the ordinals 0, 0, 1.
            // find() counts in the same way, and the two must stay in step for a key to lead back
            // to its row.
            QHash<QString, int> seen;
            for (int row = 0; row < model->rowCount(group); ++row) {
                Template entry;
                entry.module = plugin->name();
                entry.group = group.data().toString();
                entry.title = model->index(row, 0, group).data().toString();
                entry.ordinal = seen.value(entry.title);
                seen.insert(entry.title, entry.ordinal + 1);
                list.append(entry);
            }
        }
    }
    return list;
}

// The way back from a Template to its row; an invalid index if there is none.
QModelIndex DocumentRun::find(const QAbstractItemModel *model, const Template &chosen)
{
    for (int groupRow = 0; groupRow < model->rowCount(); ++groupRow) {
        const QModelIndex group = model->index(groupRow, 0);
        if (group.data().toString() != chosen.group)
            continue;
        int ordinal = 0;
        for (int row = 0; row < model->rowCount(group); ++row) {
            const QModelIndex item = model->index(row, 0, group);
            // The ordinal moves on only at a matching title, as && stops before it otherwise. For
            // ordinal 1 among A, B, A the first A compares 0 and raises it to 1, B leaves it, and
            // the last A matches.
            if (item.data().toString() == chosen.title && ordinal++ == chosen.ordinal)
                return item;
        }
    }
    return QModelIndex();
}

// Finds the fields by their object names, so forms of different modules are filled alike, hidden
// ones included. Returns whether a "dateFrom" field was on show, which tells run() that the
// document covers a period starting at the given day.
bool DocumentRun::fillForm(DocumentList *page, const QDate &from)
{
    // The whole year of the register (or from its first year on), in every
    // form of every module.
    bool dates = false;
    const QList<QWidget *> fields = page->findChildren<QWidget *>();
    for (QWidget *field : fields) {
        const QString name = field->objectName();
        // Asks for the property rather than a class, so any widget with a "date" is set, whatever
        // its type.
        if (field->metaObject()->indexOfProperty("date") >= 0) {
            if (name == QLatin1String("dateFrom")) {
                field->setProperty("date", from);
                dates = field->isVisibleTo(page);
            } else if (name == QLatin1String("dateTo") || name == QLatin1String("date"))
                field->setProperty("date", BenchDatabase::lastDay());
        } else if (auto *spin = qobject_cast<QSpinBox *>(field)) {
            // A form that asks for a year gets the benchmark's own year, even when the period of
            // dates starts earlier.
            if (name == QLatin1String("year") || name == QLatin1String("dateYear"))
                spin->setValue(BenchDatabase::firstDay().year());
        } else if (auto *check = qobject_cast<QCheckBox *>(field)) {
            // The sum rows of the documents that offer them.
            if (name == QLatin1String("sumOption") || name == QLatin1String("sum"))
                check->setChecked(true);
        }
    }
    return dates;
}

// Polls until the list of pages has a current entry. Gives up at the time limit, or at a message,
// which the responder set in run() puts into the same result. The list is looked at first, so a
// document with both a page and a message counts as shown.
bool DocumentRun::waitForPreview(DocumentList *page, double limitSeconds, Result &result)
{
    QElapsedTimer timer;
    timer.start();
    while (seconds(timer) < limitSeconds) {
        settle(page);
        const ListedPages list(page);
        if (list.currentRow() >= 0) {
            result.pagesListed = list.count();
            return true;
        }
        if (!result.messages.isEmpty())
            return false;
    }
    return false;
}

// The peak since the process began: it does not fall when memory is freed, so a later reading
// includes the earlier work. Gives -1 where /proc does not offer it.
qint64 DocumentRun::peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch peak =
            QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+)\\s+kB")).match(QString::fromLatin1(status.readAll()));
    return peak.hasMatch() ? peak.captured(1).toLongLong() : -1;
}

// Needs the tools pdfinfo and pdftotext on the path. If pdfinfo fails, the number of pages is left
// as it was; if pdftotext fails, the text is empty. "-layout" keeps the columns of a row beside
// each other on a line, and "-" writes to the standard output.
QString DocumentRun::pdfText(const QString &pdf, int *pages)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (info.waitForFinished(-1) && info.exitCode() == 0) {
        const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                                      .match(QString::fromUtf8(info.readAllStandardOutput()));
        *pages = count.captured(1).toInt();
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(-1) || text.exitCode() != 0)
        return QString();
    return QString::fromUtf8(text.readAllStandardOutput());
}

DocumentRun::Result DocumentRun::run(const QString &pluginFolder, const QString &database, const Template &chosen,
                                     const QString &pdf, bool cancel,
                                     const std::function<void(const Result &)> &firstPageShown, bool allYears)
{
    Result result;
    // Each message with the time since the first "Dalej" (wall, and the
    // process's processor time): a document past the renderer's bound says
    // so when its layout meets it, whether the export waits on it or not.
    Stopwatch sinceNext;
    // Answers at once with Ok, as nobody is there to press a button. A message that comes before
    // the first click gets no time.
    Message::setResponder([&result, &sinceNext](const Message::Request &request) {
        const QString at = sinceNext.wall.isValid()
                ? QStringLiteral("%1 s (%2 s processor): ")
                          .arg(number(sinceNext.wallSeconds()), number(sinceNext.processorSeconds()))
                : QString();
        result.messages.append(at + request.text);
        return QMessageBox::Ok;
    });

    {
        // Opened as the default connection, which the queries below use without naming it. The
        // block ends this handle, while the connection itself stays registered and open.
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        connection.setDatabaseName(database);
        QString error;
        if (!connection.open() || !BenchDatabase::prepareOpened(&error)) {
            result.failure = QStringLiteral("the database did not open: ") + error;
            return result;
        }
    }
    // The first day of the register's first year, for a period of all years.
    QDate from = BenchDatabase::firstDay();
    if (allYears) {
        // Only ever moves the start back: an earliest record of 2019-05-14 gives 2019-01-01, while
        // one later than the first day changes nothing. An empty table gives a null minimum, which
        // is no valid date, and the first day stays.
        QSqlQuery first;
        if (first.exec(QStringLiteral("SELECT min(originDate) FROM industrial_wastes")) && first.next()
                && first.value(0).toDate().isValid())
            from = std::min(from, QDate(first.value(0).toDate().year(), 1, 1));
    }
    bool periodOfDates = false;

    std::unique_ptr<DocumentList> page(documentPage(pluginFolder, chosen.module));
    auto *tree = page ? page->findChild<QTreeView *>() : nullptr;
    const QModelIndex item = tree ? find(tree->model(), chosen) : QModelIndex();
    if (!item.isValid()) {
        result.failure = QStringLiteral("no such template");
        return result;
    }
    page->resize(1400, 900);
    page->show();
    settle(page.get());
    tree->setCurrentIndex(item);

    // "Dalej" from the tree; a document with a parameter form shows it,
    // which the user fills before the "Dalej" that is timed.
    // The pages are made, and the first laid out, beside the window while
    // "Dalej" runs the window's events: the click returns with them made.
    Stopwatch timer;
    StatementProfile profile(QSqlDatabase::database());
    EventLoopWatch watch(page.get());
    // The first page counts from the moment the preview shows a sheet: a
    // document's first sheet may show while the document is still made,
    // before "Dalej" returns.
    double sightSeconds = -1;
    // Below zero means that the timer has not yet seen a sheet.
    double sightProcessorSeconds = -1;
    int sightSheets = -1;
    QTimer sight;
    // Ticks only while events are handled, which "Dalej" does during its work; the moment of the
    // first sheet is therefore known to about 2 ms at best, and later if the event loop is held
    // up.
    sight.setInterval(2);
    QObject::connect(&sight, &QTimer::timeout, page.get(), [&] {
        const SheetPreview *preview = page->findChild<SheetPreview *>();
        if (!preview || !preview->isVisible() || (!preview->showsFirstSheetAlone() && preview->sheetCount() == 0))
            return;
        sightSeconds = timer.wallSeconds();
        sightProcessorSeconds = timer.processorSeconds();
        // While the first sheet stands alone the count of the preview may not have it yet, so it
        // is taken as 1.
        sightSheets = preview->showsFirstSheetAlone() ? 1 : preview->sheetCount();
        sight.stop();
        // Told at once: a document whose list of pages runs long after its
        // first sheet showed, stopped at the timeout, keeps its first page.
        if (firstPageShown) {
            // A copy, so that the provisional figures stay out of the result still being filled.
            Result seen = result;
            seen.firstPageSeconds = sightSeconds;
            seen.firstPageProcessorSeconds = sightProcessorSeconds;
            seen.sheetsShown = sightSheets;
            seen.firstPagePeakKiB = seen.peakKiB = peakMemoryKiB();
            firstPageShown(seen);
        }
    });
    // One timed click. The clocks and the profile start afresh, so after a parameter form the
    // figures are those of the second click, without the time spent filling it. Only sinceNext
    // runs on from the first.
    const auto go = [&] {
        profile.restart();
        timer.start();
        if (!sinceNext.wall.isValid())
            sinceNext.start();
        if (!cancel)
            sight.start();
        watch.start(cancel);
        button(page.get(), "next")->click();
        result.madeSeconds = timer.wallSeconds();
    };
    go();
    // Cancelled in the first click, so the document had no form to fill and there is nothing more
    // to measure.
    if (cancel && watch.cancelPressed() >= 0) {
        result.cancelSeconds = watch.elapsed() - watch.cancelPressed();
        result.progressSeconds = watch.progressShown();
        return result;
    }
    settle(page.get());
    const ListedPages list(page.get());
    const bool shown = list.isVisible() && list.currentRow() >= 0;
    // No page and no message means that the click has led to a parameter form. After a message the
    // document has already given its answer, and a second click would only repeat it.
    if (!shown && result.messages.isEmpty()) {
        periodOfDates = fillForm(page.get(), from);
        go();
    }
    if (cancel) {
        // Work shorter than the progress's delay shows nothing to cancel.
        if (watch.cancelPressed() >= 0)
            result.cancelSeconds = watch.elapsed() - watch.cancelPressed();
        result.progressSeconds = watch.progressShown();
        return result;
    }
    if (!waitForPreview(page.get(), 3600, result)) {
        // A message already says why there is no page, so the failure is set only when nothing was
        // said.
        if (result.failure.isEmpty() && result.messages.isEmpty())
            result.failure = QStringLiteral("no page shown");
        // A document that ends with no page ("Brak dokumentów…") was still
        // worked on beside the window.
        result.longestGapSeconds = watch.longestGap();
        result.longestGapProcessorSeconds = watch.longestGapProcessor();
        result.progressSeconds = watch.progressShown();
        result.peakKiB = peakMemoryKiB();
        return result;
    }
    result.firstPageSeconds = timer.wallSeconds();
    result.firstPageProcessorSeconds = timer.processorSeconds();
    if (const SheetPreview *preview = page->findChild<SheetPreview *>())
        result.sheetsShown = preview->sheetCount();
    // The timer's sighting goes before the figures just taken, which also count the rest of the
    // work until the click returned and the page settled. They stand only if no tick saw the
    // sheet.
    if (sightSeconds >= 0) {
        result.firstPageSeconds = sightSeconds;
        result.firstPageProcessorSeconds = sightProcessorSeconds;
        result.sheetsShown = sightSheets;
    }
    // Stopped before the stopwatch is used again for the export; a later tick would report a first
    // page by the export's clock.
    sight.stop();
    watch.stop();
    result.longestGapSeconds = watch.longestGap();
    result.longestGapProcessorSeconds = watch.longestGapProcessor();
    result.progressSeconds = watch.progressShown();
    // Read before the export and the row check, so that the statements are those of the first
    // page.
    result.sqlSeconds = profile.seconds();
    result.statements = profile.statements();
    result.mostRun = profile.mostRun();
    result.slowest = profile.slowest();
    const QString statements = qEnvironmentVariable("VESTRANO_BENCH_STATEMENTS");
    if (!statements.isEmpty()) {
        // Appended, so that the runs of several documents can gather in one file, each under its
        // key and database.
        QFile file(statements);
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write(QStringLiteral("[%1] %2 %3 s (%4 s processor)\n%5\n")
                               .arg(chosen.key(), database)
                               .arg(result.firstPageSeconds, 0, 'f', 3)
                               .arg(result.firstPageProcessorSeconds, 0, 'f', 3)
                               .arg(profile.slowestWhole(8))
                               .toUtf8());
    }
    result.firstPagePeakKiB = peakMemoryKiB();
    // May follow an earlier call from the sight timer; this one has the full figures of the first
    // page, the number of listed pages and the statements among them.
    if (firstPageShown) {
        result.peakKiB = result.firstPagePeakKiB;
        firstPageShown(result);
    }

    // Asked for the first page alone.
    if (pdf.isEmpty())
        return result;
    // A file of an earlier run must not be there to be read as this one's.
    QFile::remove(pdf);
    timer.start();
    const bool written = page->exportTo(pdf, QString());
    result.exportSeconds = timer.wallSeconds();
    result.exportProcessorSeconds = timer.processorSeconds();
    result.peakKiB = peakMemoryKiB();
    if (!written) {
        result.failure = QStringLiteral("the PDF was not written");
        return result;
    }

    // Three cases: a template without a check is reported, a fixed number is taken as it is, and
    // otherwise the rows of the statement are counted.
    const RowChecks::Check check = RowChecks::check(chosen.key());
    if (!check.known) {
        result.failure = QStringLiteral("no row check");
    } else if (check.fixed >= 0) {
        result.rowsExpected = check.fixed;
    } else if (!check.statement.isEmpty()) {
        // The statements name the year; a period of dates from an earlier
        // first day counts from there.
        QString statement = check.statement;
        // With a first day of 2025-01-01 and a register that goes back to 2019, the statement's
        // '2025-01-01' becomes '2019-01-01', the day the form was given.
        if (periodOfDates)
            statement.replace(BenchDatabase::firstDay().toString(Qt::ISODate), from.toString(Qt::ISODate));
        QSqlQuery rows;
        // The rows are only stepped through and counted, as SQLite does not tell their number
        // beforehand; forward only, they need not be kept in memory.
        rows.setForwardOnly(true);
        QElapsedTimer timer;
        timer.start();
        if (rows.exec(statement)) {
            // Set to zero only once the statement has run, so that no rows found differs from a
            // statement that failed.
            result.rowsExpected = 0;
            while (rows.next())
                ++result.rowsExpected;
        } else {
            result.failure = QStringLiteral("the check statement failed");
        }
        result.checkSeconds = seconds(timer);
    }
    const QString text = pdfText(pdf, &result.pdfPages);
    if (check.countsRows())
        result.rowsPrinted = RowChecks::count(check, text);
    return result;
}
