#include "OpenedDatabase.h"

#include "DatabaseWrites.h"
#include "DecimalSums.h"
#include "Sql.h"
#include "UnconfirmedRows.h"

#include <QSqlDatabase>
#include <QSqlQuery>

const QList<OpenedDatabase::Index> &OpenedDatabase::indexes()
{
    // Each serves the look-ups of one table by a key that the schema does
    // not index, which documents run once per row or group they print, or
    // is one of the schema's own that the register cannot do without.
    static const QList<Index> list{
            // The register's list, sorted by date, and every document that
            // selects the entries of a period. The schema makes it too; a
            // database that lost it gets it back.
            {"i__industrial_wastes__originDate", "industrial_wastes", "[originDate]"},
            // The schema's indexes that the heads of the long documents read
            // their first rows along by name (the record cards, the wastes
            // transferred): a database that lost one gets it back.
            {"i__industrial_wastes__waste_id", "industrial_wastes", "[waste_id]"},
            {"i__industrial_waste_managements__date", "industrial_waste_managements", "[date]"},
            {"i__industrial_waste_managements__industrialWaste_id", "industrial_waste_managements",
             "[industrialWaste_id]"},
            {"i__industrial_waste_managements__ownerB_id", "industrial_waste_managements", "[ownerB_id]"},
            // The record of each management of a period or a stock, its
            // waste, PCB content and template mark, read from the index
            // alone: the record itself may hold a note of thousands of
            // characters, a page of the file for each management.
            {"i__industrial_wastes__id_waste_id_pcb_template", "industrial_wastes", "[id], [waste_id], [pcb], [template]"},
            // Dział 7 (the wastes each installation produced) and Dział 10
            // (the thermal treatments of each plant): an installation's
            // treatments of a period by their methods, without its other
            // managements, which are most of them. A database made before
            // keeps the index of the installation alone beside it.
            {"i__industrial_waste_managements__neutralizationInstallation_neutralizationMethod_id_date",
             "industrial_waste_managements", "[neutralizationInstallation], [neutralizationMethod_id], [date]"},
            // The application for a preliminary permit: the wastes of each
            // application.
            {"i__application_wastes__application_id", "application_wastes", "[application_id]"},
            // Raport PRTR: the transfer details of each management.
            {"i__industrial_waste_management_transfers__industrialWasteManagement_id",
             "industrial_waste_management_transfers", "[industrialWasteManagement_id]"},
            // The equipment reports: the kinds of each group, the equipment of
            // each group, its kinds, managements and wastes.
            {"i__electronic_products__parent_id", "electronic_products", "[parent_id]"},
            {"i__electronics__electronicProduct_id", "electronics", "[electronicProduct_id]"},
            {"i__electronics_products__electronic_id", "electronics_products", "[electronic_id]"},
            {"i__electronics_products__electronicProduct_id", "electronics_products", "[electronicProduct_id]"},
            {"i__electronic_managements__electronic_id", "electronic_managements", "[electronic_id]"},
            {"i__electronic_wastes__electronic_id", "electronic_wastes", "[electronic_id]"},
            {"i__electronic_waste_operations__electronicWaste_id", "electronic_waste_operations",
             "[electronicWaste_id]"},
            // The product fee and recycling reports: the records of each
            // product, their incomes and their recovery.
            {"i__packaging_wastes__packagingProduct_id", "packaging_wastes", "[packagingProduct_id]"},
            {"i__packaging_waste_incomes__packagingWaste_id", "packaging_waste_incomes", "[packagingWaste_id]"},
            {"i__packaging_waste_recaptures__packagingWaste_id", "packaging_waste_recaptures",
             "[packagingWaste_id]"},
            // The recycling report's sums per product and operation, the
            // first sheet's table among them: read from the index alone, in
            // the order of the groups, each group's records in the order of
            // their ids, so that every sum adds them as it did before.
            {"i__packaging_wastes__packagingProduct_id_operation", "packaging_wastes",
             "[packagingProduct_id], [packagingWasteOperation_id], [id], [date], [weightA], [weightB], [weightC]"},
            // The sludge record card and annual summary: the records of each
            // producer, sludge type, treatment and plant, in the order of
            // their dates, so that a card's first records are read without
            // its others.
            {"i__sewages__ownerA_id_sewageType_id_treatment_id_sewageTreatmentPlant_id_date", "sewages",
             "[ownerA_id], [sewageType_id], [treatment_id], [sewageTreatmentPlant_id], [date]"},
            // The quarterly report of municipal waste: the collection records
            // of the period by commune, the first commune found without the
            // records of the others.
            {"i__industrial_wastes__industrialWasteOperationType_id_originCommune_originDate",
             "industrial_wastes", "[industrialWasteOperationType_id], [originCommune], [originDate]"},
            // The selection lists by date: the holders of one day's entries
            // of a type, each found in a step, and the entries of the first
            // of them, without the day's other entries (the lists group a
            // day by the holder who gave or took the waste, or carried it).
            {"i__industrial_wastes__originDate_industrialWasteOperationType_id_ownerB_id", "industrial_wastes",
             "[originDate], [industrialWasteOperationType_id], [ownerB_id]"},
            {"i__industrial_wastes__originDate_industrialWasteOperationType_id_ownerA_id", "industrial_wastes",
             "[originDate], [industrialWasteOperationType_id], [ownerA_id]"},
            {"i__industrial_waste_managements__date_industrialWasteManagementType_id_ownerB_id",
             "industrial_waste_managements", "[date], [industrialWasteManagementType_id], [ownerB_id]"},
            {"i__industrial_waste_managements__date_industrialWasteManagementType_id_ownerA_id",
             "industrial_waste_managements", "[date], [industrialWasteManagementType_id], [ownerA_id]"},
            // The documents of a period's applications and sludge records:
            // whether the period holds any, and its rows, found along their
            // dates.
            {"i__applications__date", "applications", "[date]"},
            {"i__sewages__date", "sewages", "[date]"},
            // The same of the landfill's placements, by the day of their
            // placement.
            {"i__industrial_waste_managements__recoveryDate", "industrial_waste_managements", "[recoveryDate]"},
            // The landfill report: each landfill's placements of a period by
            // their methods, without every other landfill's managements.
            {"i__industrial_waste_managements__dumpingGround_id_neutralizationMethod_id_recoveryDate",
             "industrial_waste_managements", "[dumpingGround_id], [neutralizationMethod_id], [recoveryDate]"},
            // Dział 8: the mass every landfill has received, summed from the
            // index alone in the order of the managements' ids, without
            // reading the managements that name no landfill, most of them.
            {"i__industrial_waste_managements__dumpingGround_id_id_industrialWaste_id_weight",
             "industrial_waste_managements", "[dumpingGround_id], [id], [industrialWaste_id], [weight]",
             "[dumpingGround_id] IS NOT NULL"},
            // The statistics of waste recovered and of waste neutralised:
            // the period's managements of each kind they count, with their
            // method, record and mass, read from the index alone. Only the
            // kinds they count (recovery, neutralisation, storage) are
            // indexed, each statement naming one of them.
            {"i__industrial_waste_managements__industrialWasteManagementType_id_date_neutralizationMethod_id_industrialWaste_id_weight",
             "industrial_waste_managements",
             "[industrialWasteManagementType_id], [date], [neutralizationMethod_id], [industrialWaste_id], [weight]",
             "[industrialWasteManagementType_id]=3 OR [industrialWasteManagementType_id]=4 "
             "OR [industrialWasteManagementType_id]=7"},
            // The printed contract: its wastes.
            {"i__contract_wastes__contract_id", "contract_wastes", "[contract_id]"},
            // The recovery and recycling confirmations: the recovery method
            // of each record's recovery managements, read from the index
            // alone, not from the managements' rows.
            {"i__industrial_waste_managements__industrialWaste_id_industrialWasteManagementType_id_neutralizationMethod_id",
             "industrial_waste_managements",
             "[industrialWaste_id], [industrialWasteManagementType_id], [neutralizationMethod_id]"},
    };
    return list;
}

QString OpenedDatabase::statement(const Index &index)
{
    const QString statement = QStringLiteral("CREATE INDEX IF NOT EXISTS [%1] ON [%2] (%3)")
                                      .arg(QLatin1String(index.name), QLatin1String(index.table),
                                           QLatin1String(index.columns));
    return index.where ? statement + QStringLiteral(" WHERE ") + QLatin1String(index.where) : statement;
}

QSet<QString> OpenedDatabase::present(const QSqlDatabase &database)
{
    QSet<QString> names;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index'"))) {
        Sql::logFailure(query);
        return names;
    }
    while (Sql::next(query))
        names.insert(query.value(0).toString());
    return names;
}

QString OpenedDatabase::indexedBy(const QSqlDatabase &database, const char *index)
{
    const QString name = QLatin1String(index);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='index' AND name=?"));
    query.addBindValue(name);
    if (!query.exec()) {
        Sql::logFailure(query);
        return QString();
    }
    return Sql::next(query) ? QStringLiteral("INDEXED BY [%1] ").arg(name) : QString();
}

namespace {

// Runs the statement on the database; false, logged, when it fails.
bool runOn(const QSqlDatabase &database, const QString &text)
{
    QSqlQuery query(database);
    if (query.exec(text))
        return true;
    Sql::logFailure(query);
    return false;
}

} // namespace

bool OpenedDatabase::prepare(const QSqlDatabase &database, const Progress &progress)
{
    const bool connection = prepareConnection(database);
    return prepareTables(database, progress) && connection;
}

bool OpenedDatabase::prepareConnection(const QSqlDatabase &database)
{
    bool done = runOn(database, QStringLiteral("PRAGMA busy_timeout=%1").arg(BusyTimeoutMs));
    // A write that meets a list's count stops it rather than wait (DatabaseWrites).
    DatabaseWrites::install(database);
    done = runOn(database, QStringLiteral("PRAGMA cache_size=-%1").arg(CacheKiB)) && done;
    // The documents' sums add the masses typed, not their binary neighbours.
    return DecimalSums::install(database) && done;
}

bool OpenedDatabase::prepareTables(const QSqlDatabase &database, const Progress &progress)
{
    bool done = true;
    QList<Index> missing;
    const QSet<QString> held = present(database);
    for (const Index &index : indexes()) {
        if (!held.contains(QLatin1String(index.name)))
            missing.append(index);
    }
    for (qsizetype made = 0; made < missing.size(); ++made) {
        if (progress)
            progress(int(made), int(missing.size()));
        done = runOn(database, statement(missing.at(made))) && done;
    }
    if (progress && !missing.isEmpty())
        progress(int(missing.size()), int(missing.size()));
    // Rows an editor wrote at "Dodaj" before a stop took the program.
    UnconfirmedRows::removeLeft(database);
    return done;
}
