// Document benchmark: a register of N and 2N records (default 10,000), each
// with one management, in a database of the current schema; every document
// below is prepared over it, then its first page is written to a PDF, each
// figure beside the plain SQL that fills the document's tables.
//
//   bench_documents [records]        (runs offscreen unless told otherwise)
//
// A document that reads the register joins the list in documents() with
// one line.

#include "archivedocuments/RecoveryConfirm.h"
#include "archivedocuments/TakeWasteCard.h"
#include "archivedocuments/WasteCard.h"
#include "archiveforms/ComplexTakeWasteCard.h"
#include "collectivecards/ComplexTakeWasteCard2019.h"
#include "compatibility/Compatibility.h"
#include "documents/Documents.h"
#include "externalreports/PRTR.h"
#include "recoverylists/SendWaste.h"
#include "recoverylists/Warehouse1.h"
#include "register/Limit.h"
#include "selection/SelectionAll.h"
#include "selection/SelectionDetail.h"
#include "selection/SelectionDetailC.h"
#include "selection/SelectionSource.h"
#include "storagebalance/Balance.h"
#include "storagebalance/DisableWaste.h"
#include "summarytables/TakedWaste.h"
#include "summarytables/WasteCollect.h"
#include "transfercard2020/TakeWasteCard2020.h"
#include "transfercards/TakeWasteCard2015.h"
#include "transfercards/TakeWasteCard2019.h"
#include "wastecards/WasteCard2015.h"
#include "wastecards/WasteCard2020.h"

#include "ListedPages.h"
#include "Message.h"
#include "Singleton.h"
#include "TemplateDatabase.h"
#include "TestDatabase.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

QTextStream out(stdout);

const QDate First(2025, 1, 1);
const QDate Last(2025, 12, 31);

// One document of the benchmark: how to make it, the parameter values it is
// prepared with, and the plain SQL it runs, timed alone.
struct Entry
{
    const char *name;
    std::function<Document *()> make;
    Document::Values values;
    std::function<void()> plainSql;
};

Document::Values wholeYear()
{
    return {{QStringLiteral("dateFrom"), First}, {QStringLiteral("dateTo"), Last},
            {QStringLiteral("sum"), true}};
}

// The whole year laid out by date, which lists every entry.
Document::Values wholeYearByDate()
{
    Document::Values values = wholeYear();
    values.insert(QStringLiteral("selection"), 1);
    return values;
}

QList<Entry> documents()
{
    const auto cardTable = [] { WasteRecordCard::fillCardTable(First, Last, false, {}, {}, {}); };
    return {
        {"Karta ewidencji odpadów 2015", [] { return new WasteCard2015(false); }, wholeYear(), cardTable},
        {"Karta ewidencji odpadów 2020", [] { return new WasteCard2020(false); }, wholeYear(), cardTable},
        {"Karta przekazania odpadów 2015", [] { return new TakeWasteCard2015(false); }, wholeYear(),
         [] { TakeWasteCard2015(false).fillWorkingTable(First, Last, {}, {}); }},
        {"Karta przekazania odpadów 2019", [] { return new TakeWasteCard2019(false); }, wholeYear(),
         [] { TakeWasteCard2019(false).fillWorkingTable(First, Last, {}, {}); }},
        {"Karta przekazania odpadów 2020", [] { return new TakeWasteCard2020(false); }, wholeYear(),
         [] { TakeWasteCard2020::fillConsignments(First, Last, {}, {}); }},
        {"Przyjęte/przekazane zbiorcze", [] { return new SelectionAll; }, wholeYearByDate(),
         [] { SelectionSource::fillSelectionTable(SelectionSource::Transfers, First, Last, {}, {}); }},
        {"Przyjęte/przekazane szczegółowe", [] { return new SelectionDetail; }, wholeYearByDate(),
         [] { SelectionSource::fillSelectionTable(SelectionSource::Transfers, First, Last, {}, {}); }},
        {"Odpady wytworzone szczegółowe", [] { return new SelectionDetailC; }, wholeYearByDate(),
         [] { SelectionSource::fillSelectionTable(SelectionSource::Production, First, Last, {}, {}); }},
        {"Wykorzystane limity", [] { return new Limit; }, {}, [] { Limit().check(false); }},
        {"Dział 4. Zebrane odpady", [] { return new WasteCollect; }, wholeYear(),
         [] { for (QSqlQuery q(WasteCollect::collectedWasteQuery(First, Last, false)); q.next();) {} }},
        {"Odebrane odpady komunalne", [] { return new TakedWaste; }, wholeYear(),
         [] { for (QSqlQuery q(TakedWaste::communalWasteQuery(First, Last)); q.next();) {} }},
        {"Zbiorcza karta przekazania 2019", [] { return new ComplexTakeWasteCard2019; }, wholeYear(),
         [] { ComplexTakeWasteCard2019().fillConsignments(First, Last, {}, {}); }},
        {"Bilans odpadów magazynowych", [] { return new Balance; }, wholeYear(), [] {}},
        {"Odpady unieszkodliwione", [] { return new DisableWaste; }, wholeYear(), [] {}},
        {"Odpady przekazane", [] { return new SendWaste; }, wholeYear(), [] {}},
        {"Odpady magazynowane", [] { return new Warehouse1; }, {}, [] {}},
        {"Raport PRTR", [] { return new PRTR; }, wholeYear(), [] {}},
        {"Dokument potwierdzający odzysk", [] { return new RecoveryConfirm(false); }, wholeYear(),
         [] { RecoveryConfirm(false).fillTable(First, Last); }},
        {"Karta przekazania odpadu 2014", [] { return new TakeWasteCard(false); }, wholeYear(),
         [] { TakeWasteCard::fillConsignments(First, Last, {}, {}); }},
        {"Zbiorcza karta przekazania 2014", [] { return new ComplexTakeWasteCard; }, wholeYear(),
         [] { ComplexTakeWasteCard::fillConsignments(First, Last, {}, {}); }},
        {"Karta ewidencji odpadu do 2014", [] { return new WasteCard(false); }, wholeYear(),
         [] { WasteCard::fillLines(First, Last, {}, {}, {}); }},
    };
}

// The register: records of five wastes, produced, accepted, collected and
// taken in all year, each with one management of one of the five kinds.
bool generateRegister(int records)
{
    const int wastes[] = {632, 1, 2, 3, 4};
    const int types[] = {2, 5, 5, 8, 11};
    const int kinds[] = {1, 3, 4, 7, 13};
    QRandomGenerator random(19);
    QSqlDatabase::database().transaction();
    QSqlQuery record;
    record.prepare(QStringLiteral(
            "INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDate, "
            "originWeight, installationWhichProducesWastes_id, numberA, numberB, user_id) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"));
    QSqlQuery management;
    management.prepare(QStringLiteral(
            "INSERT INTO industrial_waste_managements (industrialWaste_id, industrialWasteManagementType_id, "
            "date, weight, otherNumberA, otherNumberB, neutralizationMethod_id) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int id = 1; id <= records; ++id) {
        const QDate date = First.addDays(random.bounded(First.daysTo(Last) + 1));
        const double weight = random.bounded(10000) / 1000.0;
        record.addBindValue(id);
        record.addBindValue(wastes[random.bounded(5)]);
        record.addBindValue(types[random.bounded(5)]);
        record.addBindValue(date.toString(Qt::ISODate));
        record.addBindValue(weight);
        record.addBindValue(random.bounded(1, 4));
        record.addBindValue(id);
        record.addBindValue(QStringLiteral("2025"));
        management.addBindValue(id);
        management.addBindValue(kinds[random.bounded(5)]);
        management.addBindValue(qMin(date.addDays(random.bounded(20)), Last).toString(Qt::ISODate));
        management.addBindValue(weight / 2);
        management.addBindValue(id);
        management.addBindValue(QStringLiteral("2025"));
        management.addBindValue(random.bounded(1, 30));
        if (!record.exec() || !management.exec())
            return false;
    }
    // Limits over all of it, over a waste and its managements, over a period and an owner.
    QSqlQuery limits;
    if (!limits.exec(QStringLiteral("INSERT INTO limits (id, name, weight, industrialWasteManagementType_id, "
                                    "industrialWasteDateFrom, industrialWasteDateTo) VALUES (1, 'Wszystko', 1000, "
                                    "NULL, NULL, NULL), (2, 'Odzysk', 50, 4, NULL, NULL), (3, 'Kwartał', 10, NULL, "
                                    "'2025-01-01', '2025-03-31')"))
        || !limits.exec(QStringLiteral("INSERT INTO limit_wastes (limit_id, waste_id) VALUES (2, 632)"))
        || !limits.exec(QStringLiteral("INSERT INTO limit_owners (limit_id, owner_id, type) VALUES (3, 1, 0)")))
        return false;
    return QSqlDatabase::database().commit();
}

qint64 elapsed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.elapsed();
}

// Prepares the document, then writes its first page to a PDF through the
// module's document page.
void measure(const Entry &entry, const QString &folder)
{
    const qint64 plainMs = elapsed(entry.plainSql);

    std::unique_ptr<Document> document(entry.make());
    Document::PageList pages;
    const qint64 prepareMs = elapsed([&] { pages = document->prepare(entry.values); });
    qint64 bytes = 0;
    for (const auto &page : std::as_const(pages))
        bytes += page.second.size();

    Documents page;
    const QString pdf = folder + QStringLiteral("/document.pdf");
    bool written = false;
    const qint64 pdfMs = elapsed([&] {
        page.lastPage(entry.make(), entry.values);
        ListedPages(&page).setCurrentRow(0);
        written = page.exportTo(pdf, QString());
    });

    out << "  " << qSetFieldWidth(32) << Qt::left << QString::fromUtf8(entry.name) << qSetFieldWidth(0)
        << "prepare " << prepareMs << " ms (" << pages.size() << " pages, " << bytes / 1024
        << " KiB markup), plain SQL " << plainMs << " ms, shown and first page to PDF " << pdfMs << " ms"
        << (written ? QString(QStringLiteral(" (%1 KiB)")).arg(QFileInfo(pdf).size() / 1024)
                    : QStringLiteral(" (not written)"))
        << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.setUpApplication();
    // The documents' debug lines are not what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("vestrano.*.debug=false"));
    // A document's message (such as cards left without a number) must not wait for a click.
    Message::setResponder([](const Message::Request &) { return QMessageBox::Ok; });
    Singleton::instance()->setUser(QStringLiteral("user_1"));

    const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    if (records <= 0) {
        out << "usage: bench_documents [records]" << Qt::endl;
        return 2;
    }

    for (const int size : {records, 2 * records}) {
        TestDatabase database(TemplateDatabase::builtFile());
        Compatibility().upgrade();
        QElapsedTimer timer;
        timer.start();
        if (!database.isOpen() || !generateRegister(size)) {
            out << "the register could not be generated" << Qt::endl;
            return 1;
        }
        out << size << " records with one management each (generated in " << timer.elapsed()
            << " ms)" << Qt::endl;
        for (const Entry &entry : documents())
            measure(entry, environment.root());
    }
    return 0;
}
