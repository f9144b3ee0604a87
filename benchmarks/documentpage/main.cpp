// The card documents (one page-list entry per card, or a card of every row
// of a waste) through the document page, over a register of N records of one
// year, each with one management, of five wastes. Each document is measured
// in a process of its own, so that its peak memory is its own:
//   - the time from the page's generation ("Dalej") to the first sheet
//     painted in the preview,
//   - the time to export the first entry to PDF,
//   - the process's peak resident memory (VmHWM),
//   - the longest the window's event loop went without a turn from "Dalej"
//     to the first sheet (a timer due every 10 ms), when the progress
//     showed, and, in a process of its own that presses "Anuluj" as soon as
//     it shows, the time until the page is back.
//
//   bench_documentpage [--match=text] [records...]
//                      (default 20000 100000 200000; documents named with text)
//   bench_documentpage --output [--match=text] [records...]
//                      (default 200000 1000000, "Karta ewidencji 2020"): the
//                      output of the first entry once it is laid out, each
//                      in turn: its export to PDF, to OpenDocument text and
//                      its print on a PDF printer, each with its time, the
//                      longest gap of the window's event loop meanwhile and
//                      whether it was written; then an export to PDF
//                      cancelled as soon as the progress shows: the time
//                      from "Anuluj" to the page back, and whether a file
//                      was left.
//   bench_documentpage --show records document (the page, until closed)
//
// The register of each size is made once and kept in the temporary folder
// the benchmark was started with (not its private one, which goes with the
// run) as vestrano-register-N.db for the runs that follow.

#include "archivedocuments/TakeWasteCard.h"
#include "archivedocuments/WasteCard.h"
#include "archiveforms/ComplexTakeWasteCard.h"
#include "collectivecards/ComplexTakeWasteCard2019.h"
#include "collectivecards/ComplexTakeWasteCard2105.h"
#include "compatibility/Compatibility.h"
#include "documents/Documents.h"
#include "transfercard2020/TakeWasteCard2020.h"
#include "transfercards/TakeWasteCard2015.h"
#include "transfercards/TakeWasteCard2019.h"
#include "wastecards/WasteCard2015.h"
#include "wastecards/WasteCard2019.h"
#include "wastecards/WasteCard2020.h"

#include "EventLoopWatch.h"
#include "ListedPages.h"
#include "Message.h"
#include "PrinterFactory.h"
#include "Session.h"
#include "SheetPreview.h"
#include "TemplateDatabase.h"
#include "TestDatabase.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <functional>

namespace {

QTextStream out(stdout);

struct Card
{
    const char *name;
    std::function<Document *()> make;
};

QList<Card> cards()
{
    return {
        {"Karta przekazania 2020", [] { return new TakeWasteCard2020(false); }},
        {"Karta przekazania 2019", [] { return new TakeWasteCard2019(false); }},
        {"Karta przekazania 2015", [] { return new TakeWasteCard2015(false); }},
        {"Karta przekazania 2014", [] { return new TakeWasteCard(false); }},
        {"Zbiorcza karta 2019", [] { return new ComplexTakeWasteCard2019; }},
        {"Zbiorcza karta 2015", [] { return new ComplexTakeWasteCard2105; }},
        {"Zbiorcza karta 2014", [] { return new ComplexTakeWasteCard; }},
        {"Karta ewidencji 2020", [] { return new WasteCard2020(false); }},
        {"Karta ewidencji 2019", [] { return new WasteCard2019(false); }},
        {"Karta ewidencji 2015", [] { return new WasteCard2015(false); }},
        {"Karta ewidencji 2014", [] { return new WasteCard(false); }},
    };
}

Document::Values wholeYear()
{
    return {{QStringLiteral("dateFrom"), QDate(2025, 1, 1)},
            {QStringLiteral("dateTo"), QDate(2025, 12, 31)},
            {QStringLiteral("sum"), true}};
}

// The register in two statements: N records of 2025 spread over the year,
// of five wastes with their operation types and three installations, each
// with one management of five kinds within twenty days. A multiplicative
// hash of the id, a different one per column, stands for chance.
bool generateRegister(int records)
{
    const QString drawn = QStringLiteral(
            "WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < %1), "
            "r(id, w, day, mass, site, kind, later, method) AS (SELECT id, id * 2654435761 % 4294967291 % 5, "
            "id * 40503 % 65521 % 365, id * 2246822519 % 4294967279 % 10000, id * 3266489917 % 4294967231 % 3, "
            "id * 668265263 % 4294967197 % 5, id * 374761393 % 4294967189 % 20, id * 1103515245 % 4294967161 % 29 "
            "FROM n) ")
                                  .arg(records);
    const QStringList statements{
            QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                           "originDate, originWeight, installationWhichProducesWastes_id, numberA, numberB, "
                           "user_id) ")
                    + drawn
                    + QStringLiteral("SELECT id, CASE w WHEN 0 THEN 632 ELSE w END, "
                                     "CASE w WHEN 0 THEN 2 WHEN 1 THEN 5 WHEN 2 THEN 5 WHEN 3 THEN 8 ELSE 11 END, "
                                     "date('2025-01-01', '+' || day || ' days'), mass / 1000.0, site + 1, id, "
                                     "'2025', 1 FROM r"),
            QStringLiteral("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                           "industrialWasteManagementType_id, date, weight, otherNumberA, otherNumberB, "
                           "neutralizationMethod_id) ")
                    + drawn
                    + QStringLiteral("SELECT id, CASE kind WHEN 0 THEN 1 WHEN 1 THEN 3 WHEN 2 THEN 4 "
                                     "WHEN 3 THEN 7 ELSE 13 END, "
                                     "min(date('2025-01-01', '+' || (day + later) || ' days'), '2025-12-31'), "
                                     "mass / 2000.0, id, '2025', method + 1 FROM r"),
    };
    QSqlDatabase::database().transaction();
    for (const QString &statement : statements) {
        QSqlQuery query;
        if (!query.exec(statement)) {
            out << query.lastError().text() << Qt::endl;
            QSqlDatabase::database().rollback();
            return false;
        }
    }
    return QSqlDatabase::database().commit();
}

// The temporary folder the benchmark was started with.
QString &keptFolder()
{
    static QString folder;
    return folder;
}

// The register of the size, made once in the temporary folder kept.
QString registerFile(int records)
{
    const QString file = QDir(keptFolder()).filePath(QStringLiteral("vestrano-register-%1.db").arg(records));
    if (QFile::exists(file))
        return file;
    TestDatabase database(TemplateDatabase::builtFile());
    Compatibility().upgrade();
    QElapsedTimer timer;
    timer.start();
    if (!database.isOpen() || !generateRegister(records))
        return QString();
    QSqlDatabase::database().close();
    if (!QFile::copy(database.path(), file))
        return QString();
    out << records << " records generated in " << timer.elapsed() << " ms" << Qt::endl;
    return file;
}

const Card *cardNamed(const QString &name)
{
    static const QList<Card> all = cards();
    for (const Card &card : all) {
        if (name == QString::fromUtf8(card.name))
            return &card;
    }
    return nullptr;
}

qint64 milliseconds(double seconds)
{
    return seconds < 0 ? -1 : qRound64(seconds * 1000);
}

qint64 peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The document page at the size the figures are taken at, shown.
void showPage(Documents &page)
{
    page.resize(1400, 1000);
    page.show();
    QCoreApplication::processEvents();
}

// One document over one register: prints the time to the first sheet
// ("early": shown while the rest of the card is still laid out; "refused":
// the refusal of a page beyond the renderer's bounds), the export time (-1:
// not written), the peak memory in MiB, the entries listed, the sheets of
// the first one, the longest gap of the event loop and when the progress
// showed (-1: it did not). With cancelling, "Anuluj" is pressed as soon as
// the progress shows, and only the time from the press to the page back is
// printed (-1: no progress showed).
int measure(const QString &file, const Card &card, const QString &folder, bool cancelling)
{
    TestDatabase database(file);
    if (!database.isOpen())
        return 1;
    Documents page;
    showPage(page);

    QElapsedTimer timer;
    timer.start();
    EventLoopWatch watch(&page);
    watch.start(cancelling);
    page.showDocument(card.make(), wholeYear());
    if (cancelling) {
        out << (watch.cancelPressed() < 0 ? -1 : milliseconds(watch.elapsed() - watch.cancelPressed())) << Qt::endl;
        return 0;
    }
    auto *preview = page.findChild<SheetPreview *>();
    QSignalSpy painted(preview, &SheetPreview::sheetPainted);
    preview->viewport()->repaint();
    const qint64 firstMs = timer.elapsed();
    // A long card shows its first sheet while the rest is still laid out.
    const bool early = preview->showsFirstSheetAlone();
    const bool shown = !painted.isEmpty() || early;
    watch.stop();

    const QString pdf = folder + QStringLiteral("/first.pdf");
    timer.restart();
    const bool written = page.exportTo(pdf, QString());
    const qint64 exportMs = timer.elapsed();
    out << firstMs << (early ? " early" : shown ? "" : " refused") << '\t' << (written ? exportMs : -1) << '\t' << peakKiB() / 1024 << '\t'
        << ListedPages(&page).count() << '\t' << preview->sheetCount() << '\t' << qRound(watch.longestGap() * 1000)
        << '\t' << milliseconds(watch.progressShown()) << Qt::endl;
    return 0;
}

// The output of the first entry of one document over one register, as the
// header of --output says; one line of tab-separated figures.
int measureOutput(const QString &file, const Card &card, const QString &folder)
{
    TestDatabase database(file);
    if (!database.isOpen())
        return 1;
    Documents page;
    showPage(page);
    page.showDocument(card.make(), wholeYear());
    auto *preview = page.findChild<SheetPreview *>();
    // Laid out whole, as the user sees it before printing.
    while (preview->showsFirstSheetAlone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    out << ListedPages(&page).count() << '\t' << preview->sheetCount();

    const QString printed = folder + QStringLiteral("/printed.pdf");
    PrinterFactory::setFactory([&printed](const QPrinterInfo &) {
        auto *printer = new QPrinter(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return printer;
    });
    const QList<QPair<QString, std::function<bool()>>> outputs{
            {QStringLiteral("pdf"), [&] { return page.exportTo(folder + QStringLiteral("/first.pdf"), QString()); }},
            {QStringLiteral("odt"), [&] { return page.exportTo(folder + QStringLiteral("/first.odt"), QString()); }},
            {QStringLiteral("print"),
             [&] {
                 QMetaObject::invokeMethod(&page, "print");
                 return QFileInfo(printed).size() > 0;
             }},
    };
    for (const auto &output : outputs) {
        QElapsedTimer timer;
        timer.start();
        EventLoopWatch watch(&page);
        watch.start();
        const bool written = output.second();
        watch.stop();
        out << '\t' << (written ? timer.elapsed() : -1) << '\t' << qRound(watch.longestGap() * 1000);
    }
    PrinterFactory::setFactory(PrinterFactory::Factory());

    const QString cancelled = folder + QStringLiteral("/cancelled.pdf");
    EventLoopWatch watch(&page);
    watch.start(true);
    page.exportTo(cancelled, QString());
    out << '\t' << (watch.cancelPressed() < 0 ? -1 : milliseconds(watch.elapsed() - watch.cancelPressed()))
        << '\t' << qRound(watch.longestGap() * 1000) << '\t' << (QFile::exists(cancelled) ? "left" : "none")
        << Qt::endl;
    return 0;
}

int show(const QString &file, const Card &card)
{
    TestDatabase database(file);
    Documents page;
    page.resize(1250, 860);
    page.show();
    page.showDocument(card.make(), wholeYear());
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    keptFolder() = QDir::tempPath();
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.setUpApplication();
    QLoggingCategory::setFilterRules(QStringLiteral("vestrano.*.debug=false"));
    // A message (cards left without a number, a document too large) is
    // written out and answered at once.
    Message::setResponder([](const Message::Request &request) {
        QTextStream(stderr) << "    message: " << request.text.left(90) << Qt::endl;
        return QMessageBox::Ok;
    });
    Session::instance().setUser(QStringLiteral("user_1"));

    QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--measure-output")) {
        const Card *card = cardNamed(arguments.value(2));
        return card ? measureOutput(arguments.value(1), *card, environment.root()) : 2;
    }
    const bool output = arguments.value(0) == QLatin1String("--output");
    if (output)
        arguments.removeFirst();
    if (arguments.value(0) == QLatin1String("--measure") || arguments.value(0) == QLatin1String("--show")
        || arguments.value(0) == QLatin1String("--cancel")) {
        const Card *card = cardNamed(arguments.value(2));
        if (!card)
            return 2;
        if (arguments.value(0) == QLatin1String("--show"))
            return show(registerFile(arguments.value(1).toInt()), *card);
        return measure(arguments.value(1), *card, environment.root(),
                       arguments.value(0) == QLatin1String("--cancel"));
    }

    QString match;
    if (arguments.value(0).startsWith(QLatin1String("--match=")))
        match = arguments.takeFirst().mid(8);
    if (output && match.isEmpty())
        match = QStringLiteral("Karta ewidencji 2020");
    if (arguments.isEmpty()) {
        arguments = output ? QStringList{QStringLiteral("200000"), QStringLiteral("1000000")}
                           : QStringList{QStringLiteral("20000"), QStringLiteral("100000"), QStringLiteral("200000")};
    }
    if (output) {
        out << "records  document                entries   sheets    PDF ms    gap ms    ODT ms    gap ms    "
               "print ms  gap ms    cancel ms gap ms    file"
            << Qt::endl;
    } else {
        out << "records  document                first sheet ms  to PDF ms peak MiB  entries   sheets    gap ms    "
               "progress  cancel ms"
            << Qt::endl;
    }
    for (const QString &argument : std::as_const(arguments)) {
        const int records = argument.toInt();
        const QString file = records > 0 ? registerFile(records) : QString();
        if (file.isEmpty()) {
            out << "usage: bench_documentpage [--output] [--match=text] [records...]" << Qt::endl;
            return 1;
        }
        for (const Card &card : cards()) {
            if (!QString::fromUtf8(card.name).contains(match))
                continue;
            // The figures of the document's measuring process in that mode, its messages after.
            QStringList messages;
            const auto figuresOf = [&](const char *mode) {
                QProcess process;
                process.start(QCoreApplication::applicationFilePath(),
                              {QLatin1String(mode), file, QString::fromUtf8(card.name)});
                process.waitForFinished(-1);
                // The document's messages; not the platform's warnings.
                for (const QString &line : QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'))) {
                    if (line.startsWith(QLatin1String("    message: ")))
                        messages << line;
                }
                return QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char('\t'));
            };
            const QStringList figures = output ? figuresOf("--measure-output")
                                               : figuresOf("--measure") + figuresOf("--cancel");
            out << qSetFieldWidth(9) << Qt::left << records << qSetFieldWidth(24) << QString::fromUtf8(card.name);
            for (int i = 0; i < figures.size(); ++i)
                out << qSetFieldWidth(i == 0 && !output ? 16 : 10) << figures.at(i);
            out << qSetFieldWidth(0) << Qt::endl;
            for (const QString &line : std::as_const(messages))
                out << line << Qt::endl;
        }
    }
    return 0;
}
