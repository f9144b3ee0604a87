// Document benchmark: every document of every module's document page,
// made as a user makes it over databases of 20,000, 100,000 and 200,000
// register records of one year (and as many rows in every other module's
// tables), each document in a process of its own, on registers of two
// shapes: "even" (forty owners, parties on most rows) and "real" (100,000
// more owners, some with long names, parties on every row, long notes,
// invoices of four items; BenchDatabase). For each it reports the
// time from "Dalej" to the first page in the preview, the time to export the
// first listed page to PDF, the peak memory of the process, and how many of
// the rows of the document's check statement reached the PDF; beside them
// the time with one of the document's statements running, how many ran and
// the one run most often and the one that took longest in all, the longest
// the window's event loop went without a turn, when the progress showed
// and, in a second process that presses
// "Anuluj" as soon as it shows, how long the page took to be back; and the
// growth of each from the smallest size to the largest.
//
//   bench_documents [--sizes 20000,100000,200000] [--shapes even,real,x1,x2,x3,x4,x5,x6]
//                   [--shape-sizes 200000] [--seeds 1,2,3] [--periods year,all]
//                   [--seeds-at SIZE:1,2] [--only REGEX]
//                   [--data DIR] [--timeout SECONDS] [--generate] [--no-cancel] [--no-export]
//   bench_documents --summary DIR/results.tsv
//   bench_documents --check
//
// --seeds gives, at every size, a register shaped by each seed (BenchShape:
// owners, parties, days, wastes, lengths of names and notes, invoice items
// all picked by the seed; by default the seeds that found a slow document),
// and --seeds-at gives one size seeds of its own (repeated for several
// sizes); --shapes none leaves the fixed shapes out, --shape-sizes measures
// them at those sizes only, --seeds none leaves the seeds out. --shapes
// also takes the generator's named shapes at the edges no seed reaches
// (BenchShape::names: x1 every record on one day, x2 200,000 owners of 300
// characters and five managements a record, x3 900 wastes over ten years,
// x4 ten years crowded on twelve days a year, x5 heavy records: twenty
// years, 2,000 wastes, notes of 2,000 characters, 0 to 20 managements a
// record, each with its transfer row, x6 every record its own owner, 30 % of
// the managements in another year than their record), measured like the
// fixed ones. --periods all measures every register also over all its
// years (the forms of dates from the first day of its first year; a form of
// a year keeps the last), under the shape's name with " all years".
// After the summaries comes the worst seed or named shape of every document
// and size.
// --no-cancel leaves out the second process that presses "Anuluj";
// --no-export stops at the first page, without the PDF and its rows.
// --data keeps the generated databases (real-N.db, records-N.db, x1-N.db, ...), the PDFs
// and the results (results.tsv, one line per document, shape and size, added
// to by every run) in DIR and uses databases found there again; without it
// everything goes to a temporary folder. --generate only makes the
// databases. --only picks the documents whose key ("module/group/title") the
// expression finds. After the figures of each document as it is measured
// come the growth from the smallest size to the largest and, for each
// shape, a summary of every document against the limits of the document
// page (ResultTable), with the documents that miss one; --summary prints
// those tables again from a results file, the last line of a document,
// shape and size counting, so that a run of a few documents replaces their
// figures. The exit status is 1 when a document failed or printed other
// rows than its check statement gives. Runs offscreen unless told
// otherwise. --check compares the documents with the blocks of checks.txt
// (exit status 1 on a difference). Internal modes: --list prints the keys, --run DATABASE KEY PDF
// measures one document, --cancel DATABASE KEY - cancels it (either with
// "all" after it over all years).

#include "BenchDatabase.h"
#include "BenchShape.h"
#include "DocumentRun.h"
#include "ResultTable.h"
#include "RowChecks.h"

#include "Clock.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "TestUser.h"
#include "UserSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

QTextStream out(stdout);

const char *const ResultPrefix = "RESULT\t";

QString pluginFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
}

// The state a child works in: one program user with the archive documents
// shown, "today" after the records' year.
void prepareChild(const TestEnvironment &environment)
{
    prepareUser(environment.root() + QStringLiteral("/data"));
    UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, true);
    Session::instance().init();
    Clock::setToday(BenchDatabase::today());
    // The documents' debug lines are not what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("vestrano.*.debug=false"));
}

// Writes out the documents measured that checks.txt has no block for (a
// document whose title changed, or a new one: its rows cannot be counted)
// and the blocks no listed document has; how many there are.
int unchecked(const QStringList &listed, const QStringList &measured)
{
    int found = 0;
    for (const QString &key : measured) {
        if (!RowChecks::check(key).known) {
            out << "<!-- no row check in checks.txt: " << key << " -->" << Qt::endl;
            ++found;
        }
    }
    for (const QString &key : RowChecks::keys()) {
        if (!listed.contains(key)) {
            out << "<!-- a block of checks.txt no document has: " << key << " -->" << Qt::endl;
            ++found;
        }
    }
    return found;
}

// Every document of the modules against the blocks of checks.txt.
int checkTemplates()
{
    QStringList listed;
    for (const DocumentRun::Template &entry : DocumentRun::templates(pluginFolder()))
        listed.append(entry.key());
    const int found = unchecked(listed, listed);
    out << listed.size() << " documents, " << found << " without their block or blocks without a document"
        << Qt::endl;
    return listed.isEmpty() || found > 0 ? 1 : 0;
}

int listTemplates()
{
    for (const DocumentRun::Template &entry : DocumentRun::templates(pluginFolder()))
        out << entry.key() << Qt::endl;
    return 0;
}

int runOne(const QString &database, const QString &key, const QString &pdf, bool cancel, bool allYears)
{
    // The figures up to the first page are told as soon as they are known:
    // a run stopped later (its export past the timeout) still gives them.
    const DocumentRun::Result result =
            DocumentRun::run(pluginFolder(), database, DocumentRun::Template::fromKey(key), pdf, cancel,
                             [](const DocumentRun::Result &shown) { out << ResultPrefix << shown.line() << Qt::endl; },
                             allYears);
    out << ResultPrefix << result.line() << Qt::endl;
    return 0;
}

struct Options
{
    QList<int> sizes{20000, 100000, 200000};
    QList<BenchDatabase::Shape> shapes{BenchDatabase::Shape::Even, BenchDatabase::Shape::Real};
    // The generator's named shapes.
    QStringList named;
    // The sizes of the fixed shapes, where not every size.
    QList<int> shapeSizes;
    // The seeds of every size, and those of sizes that have their own. The
    // seeds that found documents slower than their register: 164435 (many
    // owners, three parties on every row), 14 (one day, 722 wastes), 163066,
    // 12 and 13.
    QList<quint32> seeds{164435, 14, 163066, 12, 13};
    QMap<int, QList<quint32>> seedsAt;
    QRegularExpression only;
    // The last year alone, and all years of the register.
    bool year = true;
    bool allYears = false;
    QString data;
    int timeout = 1800;
    bool generateOnly = false;
    bool cancel = true;
    bool exportPdf = true;
};

bool parse(const QStringList &arguments, Options &options)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString argument = arguments.at(i);
        const QString value = arguments.value(i + 1);
        if (argument == QLatin1String("--sizes")) {
            options.sizes.clear();
            for (const QString &size : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (size.toInt() <= 0)
                    return false;
                options.sizes.append(size.toInt());
            }
        } else if (argument == QLatin1String("--shape-sizes")) {
            for (const QString &size : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (size.toInt() <= 0)
                    return false;
                options.shapeSizes.append(size.toInt());
            }
        } else if (argument == QLatin1String("--shapes")) {
            options.shapes.clear();
            for (const QString &shape : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (shape == QLatin1String("none"))
                    continue;
                if (BenchShape::names().contains(shape))
                    options.named.append(shape);
                else if (shape == QLatin1String("even"))
                    options.shapes.append(BenchDatabase::Shape::Even);
                else if (shape == QLatin1String("real"))
                    options.shapes.append(BenchDatabase::Shape::Real);
                else
                    return false;
            }
        } else if (argument == QLatin1String("--seeds") || argument == QLatin1String("--seeds-at")) {
            QString list = value;
            int size = 0;
            if (argument == QLatin1String("--seeds-at")) {
                size = value.section(QLatin1Char(':'), 0, 0).toInt();
                list = value.section(QLatin1Char(':'), 1);
                if (size <= 0)
                    return false;
            }
            QList<quint32> seeds;
            for (const QString &seed : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (seed == QLatin1String("none"))
                    continue;
                if (seed.toUInt() == 0)
                    return false;
                seeds.append(seed.toUInt());
            }
            if (size > 0)
                options.seedsAt.insert(size, seeds);
            else
                options.seeds = seeds;
        } else if (argument == QLatin1String("--periods")) {
            options.year = false;
            for (const QString &period : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (period == QLatin1String("year"))
                    options.year = true;
                else if (period == QLatin1String("all"))
                    options.allYears = true;
                else
                    return false;
            }
        } else if (argument == QLatin1String("--only")) {
            options.only = QRegularExpression(value);
        } else if (argument == QLatin1String("--data")) {
            // Handed to the children, which work in a folder of their own.
            options.data = value.isEmpty() ? value : QFileInfo(value).absoluteFilePath();
        } else if (argument == QLatin1String("--timeout")) {
            options.timeout = value.toInt();
        } else if (argument == QLatin1String("--generate")) {
            options.generateOnly = true;
            continue;
        } else if (argument == QLatin1String("--no-cancel")) {
            options.cancel = false;
            continue;
        } else if (argument == QLatin1String("--no-export")) {
            options.exportPdf = false;
            continue;
        } else {
            return false;
        }
        ++i;
    }
    return !options.sizes.isEmpty() && (options.year || options.allYears)
            && (!options.shapes.isEmpty() || !options.named.isEmpty() || !options.seeds.isEmpty()
                || !options.seedsAt.isEmpty())
            && options.only.isValid();
}

// Runs the program itself in one of its internal modes; its standard
// output, or a null text with the reason in `failure` and what it wrote
// before it was stopped in `partial`.
QString child(const QStringList &arguments, int timeoutSeconds, QString *failure, QString *partial = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(timeoutSeconds * 1000)) {
        process.kill();
        process.waitForFinished();
        *failure = QStringLiteral("timed out after %1 s").arg(timeoutSeconds);
        if (partial)
            *partial = QString::fromUtf8(process.readAllStandardOutput());
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *failure = QStringLiteral("crashed (exit %1)").arg(process.exitCode());
        if (partial)
            *partial = QString::fromUtf8(process.readAllStandardOutput());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString rowsText(const DocumentRun::Result &result)
{
    if (result.rowsExpected < 0)
        return QStringLiteral("–");
    return QStringLiteral("%1 / %2").arg(result.rowsExpected).arg(result.rowsPrinted);
}

QString note(const DocumentRun::Result &result)
{
    QStringList notes;
    if (!result.failure.isEmpty())
        notes.append(result.failure);
    if (result.rowsExpected >= 0 && result.rowsPrinted != result.rowsExpected)
        notes.append(QStringLiteral("ROWS MISSING"));
    for (const QString &message : result.messages)
        notes.append(QStringLiteral("„%1”").arg(message.left(80)));
    return notes.join(QStringLiteral("; "));
}

// One document measured by a child in one of the internal modes.
DocumentRun::Result measured(const QStringList &arguments, int timeoutSeconds)
{
    QString failed;
    QString partial;
    const QString output = child(arguments, timeoutSeconds, &failed, &partial);
    DocumentRun::Result result;
    result.failure = failed;
    bool told = false;
    for (const QString &line : (output.isNull() ? partial : output).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(ResultPrefix))) {
            result = DocumentRun::Result::fromLine(line.mid(int(qstrlen(ResultPrefix))));
            told = true;
        }
    }
    // A run stopped after its first page keeps the figures it told.
    if (output.isNull())
        result.failure = told ? failed + QStringLiteral(" after its first page") : failed;
    return result;
}

int drive(const Options &options)
{
    QTemporaryDir temporary;
    const QString data = options.data.isEmpty() ? temporary.path() : options.data;
    QDir().mkpath(data);

    QStringList keys;
    if (!options.generateOnly) {
        QString failure;
        const QString listing = child({QStringLiteral("--list")}, 120, &failure);
        for (const QString &key : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (options.only.pattern().isEmpty() || options.only.match(key).hasMatch())
                keys.append(key);
        }
        if (keys.isEmpty()) {
            out << "no documents to measure " << failure << Qt::endl;
            return 1;
        }
        unchecked(listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts), keys);
    }

    const auto shapeName = [](BenchDatabase::Shape shape) {
        return shape == BenchDatabase::Shape::Real ? QStringLiteral("real") : QStringLiteral("even");
    };
    ResultTable table;
    // Every result is kept as it comes in the results file of the data
    // folder, a later run's replacing an earlier's in its summary.
    QFile saved(QDir(data).filePath(QStringLiteral("results.tsv")));
    if (!options.generateOnly && !options.data.isEmpty()) {
        if (!saved.open(QIODevice::Append | QIODevice::Text))
            out << "<!-- the results cannot be kept in " << saved.fileName() << " -->" << Qt::endl;
        else
            out << "<!-- results kept in " << saved.fileName() << " -->" << Qt::endl;
    }
    if (!options.generateOnly)
        out << "| document | shape | records | pages made s | first page s (CPU s) | longest gap s (window's CPU s) | progress s "
               "| cancel s | export s (CPU s) | peak MiB first page / export | rows expected / in PDF | sheets shown / PDF pages | check SQL s "
               "| SQL s | statements | run most | slowest | note |"
            << Qt::endl
            << "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|---|---|" << Qt::endl;
    // The registers in order: each fixed shape at every size, the named
    // shapes likewise, then the seeds.
    struct Register
    {
        QString name;
        QString file;
        int size;
        BenchDatabase::Shape shape;
        // The generator's shape, where it made the register.
        bool shaped;
        BenchShape varied;
    };
    QList<Register> registers;
    const QList<int> shapeSizes = options.shapeSizes.isEmpty() ? options.sizes : options.shapeSizes;
    for (const BenchDatabase::Shape shape : options.shapes) {
        for (const int size : shapeSizes) {
            const QString name = shape == BenchDatabase::Shape::Real ? QStringLiteral("real-%1") : QStringLiteral("records-%1");
            registers.append({shapeName(shape), name.arg(size), size, shape, false, BenchShape()});
        }
    }
    for (const QString &named : options.named) {
        for (const int size : shapeSizes)
            registers.append({named, QStringLiteral("%1-%2").arg(named).arg(size), size, BenchDatabase::Shape::Even,
                              true, BenchShape::named(named)});
    }
    for (const int size : options.sizes) {
        for (const quint32 seed : options.seedsAt.value(size, options.seeds)) {
            const BenchShape varied = BenchShape::fromSeed(seed);
            registers.append({varied.title(), QStringLiteral("seed-%1-%2").arg(seed).arg(size), size,
                              BenchDatabase::Shape::Even, true, varied});
        }
    }
    for (const Register &entry : std::as_const(registers)) {
        {
            const int size = entry.size;
            const QString database = QDir(data).filePath(entry.file + QStringLiteral(".db"));
            if (entry.shaped)
                out << "<!-- " << entry.varied.text() << " -->" << Qt::endl;
            if (!QFileInfo::exists(database)) {
                QElapsedTimer timer;
                timer.start();
                QString error;
                const bool made = entry.shaped ? BenchDatabase::create(database, size, &error, entry.varied)
                                               : BenchDatabase::create(database, size, &error, entry.shape);
                if (!made) {
                    out << "the database of " << size << " records could not be made: " << error << Qt::endl;
                    return 1;
                }
                out << "<!-- " << entry.name << " " << size << " records generated in "
                    << timer.elapsed() / 1000.0 << " s, " << QFileInfo(database).size() / (1024 * 1024) << " MiB -->"
                    << Qt::endl;
            }
            QList<bool> periods;
            if (options.year)
                periods.append(false);
            if (options.allYears)
                periods.append(true);
            for (const bool allYears : std::as_const(periods)) {
                const QString name = allYears ? entry.name + QStringLiteral(" all years") : entry.name;
                const QString pdfFolder = QDir(data).filePath(
                        QStringLiteral("pdf-%1%2").arg(entry.file, allYears ? QStringLiteral("-all") : QString()));
                QDir().mkpath(pdfFolder);
                const QStringList period = allYears ? QStringList{QStringLiteral("all")} : QStringList();
                for (int index = 0; index < keys.size(); ++index) {
                    const QString &key = keys.at(index);
                    const QString pdf = options.exportPdf
                            ? QDir(pdfFolder).filePath(QStringLiteral("%1.pdf").arg(index + 1, 3, 10, QLatin1Char('0')))
                            : QStringLiteral("-");
                    const DocumentRun::Result result =
                            measured(QStringList{QStringLiteral("--run"), database, key, pdf} + period, options.timeout);
                    DocumentRun::Result shown = result;
                    // "Anuluj" once the progress shows, in a process of its own.
                    if (options.cancel && result.progressSeconds >= 0)
                        shown.cancelSeconds =
                                measured(QStringList{QStringLiteral("--cancel"), database, key, QStringLiteral("-")} + period,
                                         options.timeout)
                                        .cancelSeconds;
                    table.add(name, size, key, shown);
                    if (saved.isOpen()) {
                        saved.write((ResultTable::line(name, size, key, shown) + QLatin1Char('\n')).toUtf8());
                        saved.flush();
                    }
                    out << "| " << key << " | " << name << " | " << size << " | "
                        << ResultTable::seconds(shown.madeSeconds) << " | "
                        << ResultTable::withProcessor(shown.firstPageSeconds, shown.firstPageProcessorSeconds) << " | "
                        << ResultTable::withProcessor(shown.longestGapSeconds, shown.longestGapProcessorSeconds) << " | " << ResultTable::seconds(shown.progressSeconds) << " | "
                        << ResultTable::seconds(shown.cancelSeconds) << " | "
                        << ResultTable::withProcessor(shown.exportSeconds, shown.exportProcessorSeconds) << " | "
                        << (shown.firstPagePeakKiB < 0 ? QStringLiteral("–") : QString::number(shown.firstPagePeakKiB / 1024))
                        << " / " << (shown.peakKiB < 0 ? QStringLiteral("–") : QString::number(shown.peakKiB / 1024)) << " | "
                        << rowsText(shown) << " | " << shown.sheetsShown << " / " << shown.pdfPages << " | " << ResultTable::seconds(shown.checkSeconds) << " | "
                        << ResultTable::seconds(shown.sqlSeconds) << " | " << shown.statements << " | " << shown.mostRun << " | "
                        << shown.slowest << " | "
                        << note(shown) << " |" << Qt::endl;
                }
            }
        }
    }

    if (options.generateOnly)
        return 0;
    table.printGrowth(out);
    table.printSummary(out);
    table.printWorstSeeds(out);
    return table.rowsAllPrinted() ? 0 : 1;
}

// The tables of a results file written by earlier runs.
int summarize(const QString &file)
{
    ResultTable table;
    if (!table.load(file) || table.isEmpty()) {
        out << "no results in " << file << Qt::endl;
        return 1;
    }
    table.printGrowth(out);
    table.printSummary(out);
    table.printWorstSeeds(out);
    return table.rowsAllPrinted() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.setUpApplication();

    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("--list")) {
        prepareChild(environment);
        return listTemplates();
    }
    if (mode == QLatin1String("--check")) {
        prepareChild(environment);
        return checkTemplates();
    }
    // The internal modes: --run DATABASE KEY PDF [all] ("-" for no PDF), --cancel DATABASE KEY - [all].
    const bool allYears = arguments.value(5) == QLatin1String("all");
    if ((mode == QLatin1String("--run") || mode == QLatin1String("--cancel")) && arguments.size() >= 5) {
        // The paths are taken from where the program was started, before
        // the child moves into its user's folder.
        const QString database = QFileInfo(arguments.at(2)).absoluteFilePath();
        const QString pdf = arguments.at(4) == QLatin1String("-") ? QString() : QFileInfo(arguments.at(4)).absoluteFilePath();
        prepareChild(environment);
        const bool cancel = mode == QLatin1String("--cancel");
        return runOne(database, arguments.at(3), pdf, cancel, allYears);
    }
    if (mode == QLatin1String("--summary") && arguments.size() == 3)
        return summarize(arguments.at(2));
    Options options;
    if (!parse(arguments, options)) {
        out << "usage: bench_documents [--sizes 20000,100000,200000] [--shapes even,real,x1,x2,x3,x4,x5,x6] [--shape-sizes 200000] "
               "[--periods year,all] [--only REGEX] [--seeds 1,2,3] [--seeds-at SIZE:1,2] [--data DIR] [--timeout SECONDS] [--generate] [--no-cancel] [--no-export]\n"
               "       bench_documents --summary DIR/results.tsv\n"
               "       bench_documents --check"
            << Qt::endl;
        return 2;
    }
    return drive(options);
}
