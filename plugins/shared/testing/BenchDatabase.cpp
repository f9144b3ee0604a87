/*
 * Writes a SQLite register of generated rows into a copy of the template database, and opens such
 * a file again. The values fill() and reshape() write come from the row number by modulo
 * arithmetic or from fixed texts, so the same record count gives the same rows each time. Both
 * create() calls go through write(): copy, upgrade, set the indexes aside, fill, change the shape
 * if asked, make the indexes again, commit, rename. Statements run through run() on the default
 * connection, and the first failure ends the chain.
 */
#include "BenchDatabase.h"

#include "BenchShape.h"

#include "OpenedDatabase.h"
#include "TemplateDatabase.h"
#include "compatibility/Compatibility.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A statement of the generator that took this long is told.
const qint64 SlowStatementMs = 5000;

// The operation type of a register record by its row number modulo 20:
// produced most often, then accepted, municipal collection, and once each
// metal, recovery, recycling, collection point, from storage, equipment and
// dismantling.
const char *const RecordKinds =
        "(0,5),(1,2),(2,5),(3,11),(4,5),(5,2),(6,8),(7,5),(8,9),(9,5),(10,2),(11,10),(12,5),"
        "(13,15),(14,6),(15,5),(16,2),(17,12),(18,14),(19,11)";

// The management type by the row number divided by 3, modulo 5: transfer,
// recovery, disposal, storage, own processing.
const char *const ManagementKinds = "(0,1),(1,4),(2,3),(3,7),(4,13)";

// The five wastes by the row number divided by 20, modulo 5.
const char *const WasteSlots = "(0,632),(1,1),(2,2),(3,3),(4,4)";

// The packaging materials and the packaging products (of every material
// group, and two products that are no packaging) the rows take in turn.
const char *const MaterialSlots = "(0,10),(1,20),(2,30),(3,40),(4,50),(5,60),(6,70),(7,80),(8,90),"
                                  "(9,100),(10,110),(11,120),(12,130),(13,140),(14,150)";
// Row i takes slot i % 10, so row 27 gets slot 7, product 40. The slots of a table must run from 0
// to one less than the modulo used in fill(): the join leaves out a row whose slot has no entry,
// and a slot given twice breaks the table's primary key. The operation steps on with every tenth
// row, so thirty rows meet each product with each of three operations.
const char *const ProductSlots = "(0,10),(1,120),(2,210),(3,310),(4,410),(5,510),(6,610),(7,40),(8,1910),(9,2410)";

// Puts the record count in place of every %N. This is a plain replace and not arg(), so the %
// signs that mean modulo in the SQL stay as they are. The text is read as UTF-8 because it can
// hold Polish letters.
QString numbered(const char *statement, int records)
{
    return QString::fromUtf8(statement).replace(QStringLiteral("%N"), QString::number(records));
}

} // namespace

// The year is fixed, so the register does not depend on the clock. The SQL of fill() and
// managements() writes 2025-01-01 and 2025-12-31 out as text; a change of year here must be made
// there too.
QDate BenchDatabase::firstDay()
{
    return QDate(2025, 1, 1);
}

QDate BenchDatabase::lastDay()
{
    return QDate(2025, 12, 31);
}

// The options go in last and replace a value of the same key: "dateTo" set to 2025-03-31 leaves
// dateFrom at 2025-01-01 and shortens the period to the first quarter.
QVariantHash BenchDatabase::year(const QVariantMap &options)
{
    QVariantHash values{{QStringLiteral("dateFrom"), firstDay()}, {QStringLiteral("dateTo"), lastDay()}};
    for (auto option = options.cbegin(); option != options.cend(); ++option)
        values.insert(option.key(), option.value());
    return values;
}

// A fixed day fifteen days after the register's last one, independent of the clock.
QDate BenchDatabase::today()
{
    return QDate(2026, 1, 15);
}

// The ids that WasteSlots gives the records, here in rising order; both must name the same wastes.
QList<int> BenchDatabase::wastes()
{
    return {1, 2, 3, 4, 632};
}

// Runs the statements one by one on the default connection, which must be open, and stops at the
// first that fails; nothing is rolled back here. On failure *error holds the driver's text and, on
// a new line, the statement. An empty list succeeds. Each entry is a single statement, because the
// SQLite driver does not execute several in one call.
bool BenchDatabase::run(const QStringList &statements, QString *error)
{
    for (const QString &statement : statements) {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query;
        if (!query.exec(statement)) {
            *error = query.lastError().text() + QStringLiteral("\n") + statement;
            return false;
        }
        // What makes a large register slow to write is told on the way.
        if (timer.elapsed() >= SlowStatementMs)
            qInfo("generator: %.1f s %s", timer.elapsed() / 1000.0, qPrintable(statement.left(160)));
    }
    return true;
}

bool BenchDatabase::create(const QString &path, int records, QString *error, Shape shape)
{
    return write(path, records, error, shape, nullptr);
}

bool BenchDatabase::create(const QString &path, int records, QString *error, const BenchShape &varied)
{
    return write(path, records, error, Shape::Even, &varied);
}

// Takes over the default connection: addDatabase() without a name replaces a connection of that
// name, and it is removed at the end. A caller must therefore hold no query on it and has to add a
// connection again before calling open().
bool BenchDatabase::write(const QString &path, int records, QString *error, Shape shape, const BenchShape *varied)
{
    // Made under another name, so that a file of the name is always whole;
    // one that failed stays there to be looked at.
    const QString part = path + QStringLiteral(".part");
    // Both names are cleared first, because QFile::copy() and QFile::rename() do not overwrite an
    // existing file.
    QFile::remove(path);
    QFile::remove(part);
    // The copy takes over the template's permissions, which may be read-only, so the right to
    // write is set before SQLite opens the file.
    if (!QFile::copy(TemplateDatabase::builtFile(), part)
            || !QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner)) {
        *error = QStringLiteral("the template could not be copied to ") + part;
        return false;
    }
    bool done = false;
    {
        // The connection object lives in this inner block only, because removeDatabase() below
        // needs the objects and queries of the connection to be gone.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        database.setDatabaseName(part);
        if (!database.open()) {
            *error = database.lastError().text();
        } else if (!Compatibility().upgrade()) {
            *error = QStringLiteral("the upgrade failed");
        } else {
            // The whole register is written in one transaction: a page
            // cache that holds a large one keeps its updates from spilling
            // to the file and being read back over and over.
            QStringList indexes;
            done = run({QStringLiteral("PRAGMA journal_mode=OFF"), QStringLiteral("PRAGMA synchronous=OFF"),
                        QStringLiteral("PRAGMA cache_size=-4194304"), QStringLiteral("BEGIN")},
                       error)
                    && setIndexesAside(&indexes, error)
                    && fill(records, error) && (shape == Shape::Even || reshape(records, error))
                    && (!varied || varied->apply(records, error))
                    && run(indexes, error)
                    && run({QStringLiteral("COMMIT")}, error)
                    && prepareOpened(error);
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return done && QFile::rename(part, path);
}

bool BenchDatabase::setIndexesAside(QStringList *statements, QString *error)
{
    // The register's records and managements are written and then
    // rewritten several times over (their days, parties and notes): an
    // index kept meanwhile takes every change at a place of its own, all
    // over a file larger than the page cache. Each is made again at the
    // end, from the rows in order, in the order the schema lists them.
    QSqlQuery query;
    // An index that SQLite made itself for a UNIQUE or PRIMARY KEY constraint has no sql text; it
    // cannot be dropped and is passed over.
    if (!query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='index' AND sql IS NOT NULL AND "
                                   "tbl_name IN ('industrial_wastes', 'industrial_waste_managements') ORDER BY rowid"))) {
        *error = query.lastError().text();
        return false;
    }
    QStringList drops;
    while (query.next()) {
        drops.append(QStringLiteral("DROP INDEX [%1]").arg(query.value(0).toString()));
        statements->append(query.value(1).toString());
    }
    // The read of sqlite_master is closed before the drops, as SQLite refuses DROP INDEX while a
    // query on the connection is still reading.
    query.finish();
    return run(drops, error);
}

// Used at the end of write() and again by open(). It works on the default connection, which must
// be open.
bool BenchDatabase::prepareOpened(QString *error)
{
    if (OpenedDatabase::prepare(QSqlDatabase::database()))
        return true;
    *error = QStringLiteral("the indexes of an opened database could not be made");
    return false;
}

// Points the existing default connection at another file, so one must have been added before.
// database() with false returns it without opening it, and a new name takes effect only with the
// next open(), hence the close() first. If opening fails, `error` stays empty and lastError()
// tells why; if prepareOpened() fails, `error` holds the text and the connection stays open on the
// file.
bool BenchDatabase::open(const QString &path)
{
    QSqlDatabase connection = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    connection.close();
    connection.setDatabaseName(path);
    QString error;
    if (!connection.open() || !prepareOpened(&error)) {
        qWarning("%s: %s %s", qPrintable(path), qPrintable(connection.lastError().text()), qPrintable(error));
        return false;
    }
    return true;
}

// The large tables get one or two rows per number in n, their columns derived from that number.
// The catalogues are drawn from n too, so all 40 owners exist only from 40 records on, and
// references such as 1 + (i * 7) % 40 count on them. The modulo in a reference has to match the
// size of the catalogue it points to: 40 for owners, 10 for places, 5 for regions.
bool BenchDatabase::fill(int records, QString *error)
{
    // n holds the numbers 1 to `records`, and at least the 1 with which the recursion starts. As
    // temporary tables, these are not written into the register file.
    const QStringList lookups{
            QStringLiteral("CREATE TEMP TABLE n (i INTEGER PRIMARY KEY)"),
            numbered("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM c WHERE i<%N) "
                     "INSERT INTO n SELECT i FROM c", records),
            QStringLiteral("CREATE TEMP TABLE record_kinds (slot INTEGER PRIMARY KEY, kind INTEGER)"),
            QStringLiteral("INSERT INTO record_kinds VALUES ") + QLatin1String(RecordKinds),
            QStringLiteral("CREATE TEMP TABLE waste_slots (slot INTEGER PRIMARY KEY, waste INTEGER)"),
            QStringLiteral("INSERT INTO waste_slots VALUES ") + QLatin1String(WasteSlots),
            QStringLiteral("CREATE TEMP TABLE material_slots (slot INTEGER PRIMARY KEY, material INTEGER)"),
            QStringLiteral("INSERT INTO material_slots VALUES ") + QLatin1String(MaterialSlots),
            QStringLiteral("CREATE TEMP TABLE product_slots (slot INTEGER PRIMARY KEY, product INTEGER)"),
            QStringLiteral("INSERT INTO product_slots VALUES ") + QLatin1String(ProductSlots),
    };

    // The holder keeping the records, its parties and its catalogues.
    const QStringList catalogues{
            QStringLiteral(
                    "UPDATE users SET baseName='Zakład Próbny', baseStreet='Długa', baseLocaleNumberA='1', "
                    "baseLocaleNumberB='2', baseCode='00-001', baseCity='Warszawa', baseNip='5250000000', "
                    "baseRegon='010000000', baseProvince='mazowieckie', baseCommune='Warszawa', "
                    "baseProduction=1, basePicking=1, baseRecycling=1, baseDisposal=1, baseCommunal=1, "
                    "baseNumber='000000001', personFirstName='Anna', personSecondName='Nowak', "
                    "placeProvince='mazowieckie', placeCommune='Warszawa', placeCity='Warszawa', "
                    "placeStreet='Krótka', placeLocaleNumberA='3', placeLocaleNumberB='4', placeCode='00-002'"),
            QStringLiteral(
                    "INSERT INTO owners (id, name, person, street, postalCode, city, regonNumber, taxpayerNumber, "
                    "personalNumber, identityCardNumber, company, municipalWasteReceipt, activityPicking, "
                    "activityProduction, activityTransport, activityRecycling, activityNeutralise, ownerNumber) "
                    "SELECT i, 'Firma ' || i, 'Osoba ' || i, 'Ulica ' || i, '00-' || (100 + i), 'Miasto ' || (i % 7), "
                    "'0200000' || i, '52600000' || i, '800101000' || i, 'ABC' || i, i % 4 = 0, i % 3 = 0, "
                    "i % 2, 1, i % 3 = 1, i % 2 = 0, i % 5 = 0, '00000' || i FROM n WHERE i <= 40"),
            QStringLiteral("INSERT INTO places (id, address, commune, district) "
                           "SELECT i, 'Miejsce ' || i, 'Gmina ' || i, 'Powiat ' || i FROM n WHERE i <= 10"),
            QStringLiteral("INSERT INTO regions (id, name) SELECT i, 'Obszar ' || i FROM n WHERE i <= 5"),
            QStringLiteral("INSERT INTO installation_which_produces_wastes (id, name) "
                           "SELECT i, 'Instalacja ' || i FROM n WHERE i BETWEEN 2 AND 3"),
            QStringLiteral("INSERT INTO permissions (id, publisherName, aboutDecision, dateFrom, dateTo, "
                           "ownerPermission, production, picking, receipt, recycling, neutralize) "
                           "SELECT i, 'Urząd ' || i, 'Decyzja ' || i, '2024-01-01', '2030-12-31', 1, i % 2, "
                           "i % 2 = 0, 1, i % 2, i % 2 = 0 FROM n WHERE i <= 4"),
            QStringLiteral("INSERT INTO dumping_grounds (id, name, street, postalCode, city, regonNumber, "
                           "acommodationCount, capacityEntire, capacityFilled, surface) "
                           "SELECT i, 'Składowisko ' || i, 'Ulica ' || i, '00-' || (400 + i), 'Miasto ' || i, "
                           "'0300000' || i, 2, 100000, 5000 * i, 20 FROM n WHERE i <= 2"),
            QStringLiteral("INSERT INTO neutralization_installations (id, name, incinerator, subincinerator, "
                           "thermal, street, postalCode, city, province, commune, year, installationType_id, "
                           "wasteProcessingType_id) "
                           "SELECT i, 'Instalacja odzysku ' || i, i = 1, i = 2, i <= 2, 'Ulica ' || i, "
                           "'00-' || (500 + i), 'Miasto ' || i, 'mazowieckie', 'Gmina ' || i, 2025, i, i "
                           "FROM n WHERE i <= 3"),
            QStringLiteral("INSERT INTO limits (id, name, weight, industrialWasteManagementType_id, "
                           "industrialWasteDateFrom, industrialWasteDateTo) VALUES (1, 'Wszystko', 1000, "
                           "NULL, NULL, NULL), (2, 'Odzysk', 50, 4, NULL, NULL), (3, 'Kwartał', 10, NULL, "
                           "'2025-01-01', '2025-03-31')"),
            QStringLiteral("INSERT INTO limit_wastes (limit_id, waste_id) VALUES (2, 632)"),
            QStringLiteral("INSERT INTO limit_owners (limit_id, owner_id, type) VALUES (3, 1, 0)"),
    };

    // The register: one record and one management per row number.
    const QStringList management = managements(records, 0);
    // Row 27 as an example: slot 27 % 20 = 7 gives operation type 5, and slot (27 / 20) % 5 = 1
    // gives waste 1. The day offset is 27 * 37 % 365 = 269, which is 2025-09-27; as 37 and 365
    // share no factor, 365 rows in a row take each day once. The weight is (27 * 7919 % 9999 + 1)
    // / 1000 = 3.835, and the parties are owners 30 and 18. A hundred rows meet each of the 20
    // kind slots with each of the five wastes.
    const QStringList industrial{
            numbered(
                    "INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDate, "
                    "originWeight, dryWeightA, dryWeightB, installationWhichProducesWastes_id, originDumping, "
                    "numberA, numberB, carNumber, ownerA_id, ownerB_id, place_id, region_id, permission_id, "
                    "originCommune, originCount, confirm, user_id, template, extraB, extraC, storagepurposeid, "
                    "electronicProduct_id, originWeightOrCount, originUnit, agglomeration) "
                    "SELECT i, w.waste, k.kind, date('2025-01-01', '+' || ((i * 37) % 365) || ' days'), "
                    "((i * 7919) % 9999 + 1) / 1000.0, ((i * 7919) % 9999 + 1) / 2000.0, "
                    "((i * 7919) % 9999 + 1) / 4000.0, 1 + i % 3, i % 50 = 0, i, 'KP', 'WA' || i, "
                    "1 + (i * 7) % 40, 1 + (i * 11) % 40, 1 + i % 10, 1 + i % 5, NULL, 'Gmina ' || (1 + i % 4), "
                    "1 + i % 5, i % 2, 1, 0, i % 17 = 0, i % 19 = 0, 10 + i % 6, "
                    "CASE WHEN k.kind = 12 THEN 1 + i % 30 END, ((i * 7919) % 9999 + 1) / 1000.0, 1, i % 2 "
                    "FROM n, record_kinds k, waste_slots w WHERE k.slot = i % 20 AND w.slot = (i / 20) % 5",
                    records),
            management.at(0),
            management.at(1),
            numbered("INSERT INTO applications (id, name, publisher, target, date, owner_id, "
                     "neutralizationInstallation_id) "
                     "SELECT i / 100, 'Wniosek ' || (i / 100), 'Urząd', 'Odzysk', "
                     "date('2025-01-01', '+' || (i % 365) || ' days'), 1 + i % 40, 1 + i % 3 "
                     "FROM n WHERE i % 100 = 0",
                     records),
            numbered("INSERT INTO application_wastes (waste_id, application_id, arriveAmount, recoveryAmount) "
                     "SELECT w.waste, i / 100, i % 17, i % 13 FROM n, waste_slots w "
                     "WHERE i % 100 = 0 AND w.slot IN (i % 5, (i + 1) % 5)",
                     records),
            QStringLiteral("INSERT INTO prtrs (prtrWaste_id, prtrMethod_id, methodCode, dateFrom, dateTo, amountA, "
                           "amountB, methodM, user_id) "
                           "SELECT 1 + i % 18, 1 + i % 4, 'M', '2025-01-01', '2025-12-31', i, i / 2.0, 1, 1 "
                           "FROM n WHERE i <= 20"),
            management.at(2),
            QStringLiteral("INSERT INTO waste_prices (waste_id, year, price) "
                           "SELECT waste, 2025, 10 + slot FROM waste_slots"),
            numbered("INSERT INTO corrections (date, weightA, weightB, reason, waste_id, storagepurposeid) "
                     "SELECT date('2025-01-01', '+' || (i % 365) || ' days'), (i % 10) / 10.0, (i % 7) / 10.0, "
                     "'Korekta ' || i, w.waste, 10 + i % 6 FROM n, waste_slots w "
                     "WHERE i % 100 = 0 AND w.slot = i % 5",
                     records),
    };

    // Packaging: packaging placed on the market and packaging waste with
    // its incomes and its recovery.
    const QStringList packaging{
            numbered("INSERT INTO packagings (id, date, weightA, weightB, weightC, packagingType_id, "
                     "packagingMaterial_id, packagingOperation_id) "
                     "SELECT i, date('2025-01-01', '+' || ((i * 37) % 365) || ' days'), (i % 997) + 1, "
                     "(i % 89) + 1, (i % 13) / 10.0, 1 + i % 2, m.material, 1 + (i / 15) % 3 "
                     "FROM n, material_slots m WHERE m.slot = i % 15",
                     records),
            numbered("INSERT INTO packaging_wastes (id, date, weightA, weightB, weightC, packagingWasteOperation_id, "
                     "incomeAll, incomeRecovery, incomeRecycling, cashInterest, cashAmount, recoveryMass, "
                     "recoveryRecycling, recoveryOtherRecycling, recoveryThermalA, recoveryThermalB, recoveryOther, "
                     "packagingProduct_id) "
                     "SELECT i, date('2025-01-01', '+' || ((i * 37) % 365) || ' days'), (i % 997) / 10.0, "
                     "(i % 89) / 10.0, (i % 13) / 10.0, 1 + (i / 10) % 3, i % 11, i % 7, i % 5, i % 3, i % 13, "
                     "(i % 17) / 10.0, (i % 11) / 10.0, (i % 7) / 10.0, (i % 5) / 10.0, (i % 3) / 10.0, "
                     "(i % 2) / 10.0, p.product FROM n, product_slots p WHERE p.slot = i % 10",
                     records),
            numbered("INSERT INTO packaging_waste_incomes (packagingWaste_id, incomeAll, incomeRecovery, "
                     "incomeRecycling, cashInterest, cashAmount) "
                     "SELECT i, i % 11, i % 7, i % 5, i % 3, i % 13 FROM n",
                     records),
            numbered("INSERT INTO packaging_waste_recaptures (packagingWaste_id, recoveryMass, recoveryRecycling, "
                     "recoveryOtherRecycling, recoveryThermalB, recoveryThermalA, recoveryOther) "
                     "SELECT i, (i % 17) / 10.0, (i % 11) / 10.0, (i % 7) / 10.0, (i % 5) / 10.0, (i % 3) / 10.0, "
                     "(i % 2) / 10.0 FROM n",
                     records),
    };

    // Equipment: equipment of every kind (the products 1 to 102 of the
    // catalogue), each record under its kind's group, placed on the market or
    // collected, its managements and the waste of its processing.
    const QStringList equipment{
            QStringLiteral("INSERT INTO hardware_places (id, user_id, city, street, code, localeNumberA) "
                           "SELECT i, 1, 'Miasto ' || i, 'Ulica ' || i, '00-' || (200 + i), i "
                           "FROM n WHERE i <= 10"),
            numbered("INSERT INTO electronics (id, date, hardwareCount, hardwareWeight, hardwareWeightAmount, "
                     "houseWeight, otherWeight, operationDate, battery, batteryCount, batteryWeight, target, "
                     "electronicProduct_id, user_id, lightWeight) "
                     "SELECT i, date('2025-01-01', '+' || ((i * 37) % 365) || ' days'), 1 + i % 9, (i % 97) / 10.0, "
                     "(i % 89) / 10.0, (i % 83) / 10.0, (i % 79) / 10.0, "
                     "date('2025-01-01', '+' || ((i * 41) % 365) || ' days'), i % 2, i % 4, (i % 7) / 10.0, "
                     "1 + i % 2, (SELECT parent_id FROM electronic_products WHERE id = 1 + i % 102), 1, (i % 5) / 10.0 "
                     "FROM n",
                     records),
            numbered("INSERT INTO electronics_products (electronicProduct_id, electronic_id) "
                     "SELECT 1 + i % 102, i FROM n",
                     records),
            numbered("INSERT INTO electronic_managements (electronic_id, date, weight, used, "
                     "electronicManagementOperation_id) "
                     "SELECT i, date('2025-01-01', '+' || ((i * 43) % 365) || ' days'), (i % 61) / 10.0, i % 2, "
                     "1 + i % 3 FROM n",
                     records),
            numbered("INSERT INTO electronic_wastes (id, electronic_id, waste_id) "
                     "SELECT i, i, w.waste FROM n, waste_slots w WHERE w.slot = i % 5",
                     records),
            numbered("INSERT INTO electronic_waste_operations (date, weight, electronicWaste_id, "
                     "electronicWasteOperationType_id) "
                     "SELECT date('2025-01-01', '+' || ((i * 47) % 365) || ' days'), (i % 53) / 10.0, i, "
                     "1 + i % 12 FROM n",
                     records),
    };

    // Sewage sludge: its catalogues and one application per row number.
    const QStringList sludge{
            QStringLiteral("INSERT INTO sewage_types (id, name) SELECT i, 'Osad ' || i FROM n WHERE i <= 3"),
            QStringLiteral("INSERT INTO sewage_treatment_plants (id, name, city, street, postalCode) "
                           "SELECT i, 'Oczyszczalnia ' || i, 'Miasto ' || i, 'Ulica ' || i, '00-' || (300 + i) "
                           "FROM n WHERE i <= 2"),
            QStringLiteral("INSERT INTO sewage_places (id, province, district, commune, numberA, numberB) "
                           "SELECT i, 'mazowieckie', 'Powiat ' || i, 'Gmina ' || i, 'D' || i, 'E' || i "
                           "FROM n WHERE i <= 5"),
            QStringLiteral("INSERT INTO soils (id, name) SELECT i, 'Grunt ' || i FROM n WHERE i <= 3"),
            QStringLiteral("INSERT INTO sewage_decisions (id, name, owner, dateFrom, dateTo) "
                           "SELECT i, 'Decyzja ' || i, i % 2, '2024-01-01', '2030-12-31' FROM n WHERE i <= 4"),
            numbered("INSERT INTO sewages (id, date, sewageType_id, weightA, weightB, weightC, weightD, surface, "
                     "sewageTreatmentPlant_id, sewagePlace_id, soil_id, treatment_id, ownerA_id, ownerB_id, "
                     "sewageDecisionA_id, sewageDecisionB_id) "
                     "SELECT i, date('2025-01-01', '+' || ((i * 37) % 365) || ' days'), 1 + i % 3, (i % 97) / 10.0, "
                     "(i % 89) / 10.0, (i % 83) / 10.0, (i % 79) / 10.0, (i % 7) + 1, 1 + i % 2, 1 + i % 5, "
                     "1 + i % 3, 1 + i % 2, 1 + (i * 7) % 40, 1 + (i * 11) % 40, 1 + i % 4, 1 + (i / 4) % 4 FROM n",
                     records),
    };

    // Invoices with two items each, contracts with two wastes each.
    const QStringList invoices{
            numbered("INSERT INTO invoices (id, date, saleDate, fixedDate, paid, numberA, numberB, city, "
                     "dealerName, dealerCity, dealerCode, dealerStreet, dealerNip, buyerName, buyerCity, "
                     "buyerCode, buyerStreet, buyerNip, ownerA_id, ownerB_id, paymentType) "
                     "SELECT i, date('2025-01-01', '+' || ((i * 37) % 365) || ' days'), "
                     "date('2025-01-01', '+' || ((i * 37) % 365) || ' days'), "
                     "date('2025-01-01', '+' || ((i * 37) % 365 + 14) || ' days'), i % 2, i, 'FV', 'Warszawa', "
                     "'Zakład Próbny', 'Warszawa', '00-001', 'Długa 1', '5250000000', 'Firma ' || (1 + i % 40), "
                     "'Miasto ' || (i % 7), '00-' || (100 + i % 40), 'Ulica ' || (1 + i % 40), '526000000', "
                     "1, 1 + i % 40, 'przelew' FROM n",
                     records),
            numbered("INSERT INTO invoice_products (invoice_id, name, unit, count, price, tax) "
                     "SELECT i, 'Usługa ' || ((i + t.k) % 9), 'szt.', 1 + (i + t.k) % 3, "
                     "((i * 7 + t.k) % 1000) / 10.0 + 1, "
                     "CASE (i + t.k) % 3 WHEN 0 THEN '23' WHEN 1 THEN '8' ELSE 'zw' END "
                     "FROM n, (SELECT 0 AS k UNION ALL SELECT 1) t ORDER BY i, t.k",
                     records),
            numbered("INSERT INTO contracts (id, name, date, periodFrom, periodTo, ownerA_id, ownerB_id, "
                     "paymentDays, contractPaymentType_id, P1, P2, P3) "
                     "SELECT i, 'U/' || i, date('2025-01-01', '+' || ((i * 37) % 365) || ' days'), '2025-01-01', "
                     "'2025-12-31', 1 + i % 40, 1 + (i * 3) % 40, 14, 1 + i % 4, 1, i % 2, 1 FROM n",
                     records),
            numbered("INSERT INTO contract_wastes (contract_id, waste_id, weight, contractScale_id) "
                     "SELECT i, w.waste, (i % 100) / 10.0, 1 + i % 3 FROM n, waste_slots w "
                     "WHERE w.slot IN (i % 5, (i + 2) % 5) ORDER BY i, w.slot",
                     records),
    };

    // The lookups must come first, because the other lists select from n and the slot tables.
    // Within `industrial`, the thermal and transfer rows are selected from the stored managements
    // and so have to follow them.
    QStringList statements = lookups;
    statements << catalogues << industrial << packaging << equipment << sludge << invoices;
    // n is as long as the register and is dropped here; the small slot tables last until the
    // connection closes. managements() makes its own numbers and can still be run after this.
    statements << QStringLiteral("DROP TABLE n");
    return run(statements, error);
}

// Returns three statements to be run in this order: the managements, the thermal parts of those
// with method 1, 24 or 25, and the transfers of those of type 1. With 1000 records, round 2 gives
// row 27 the id 2027 and slot (27 / 3 + 2) % 5 = 1, which is type 4. `among` is SQL that may use i
// and k.kind to narrow the rows; the ids left out stay free, since an id depends on i and not on a
// count.
QStringList BenchDatabase::managements(int records, int round, const QString &among)
{
    // Round r makes the ids r * records + i and takes the kinds r slots
    // further; round 0 is the register's own management of every record.
    const QString first = QString::number(qint64(records) * round);
    // Keeps the two follow-up statements to this round's rows: with 1000 records, round 2 looks at
    // ids above 2000. A higher round already stored would match as well and get its parts twice,
    // so rounds are to be run in rising order, each one completely.
    const QString later = round > 0 ? QStringLiteral(" AND id > %1").arg(first) : QString();
    const QString only = among.isEmpty() ? QString() : QStringLiteral(" AND ") + among;
    // A management belongs to the record of its row number and has half the weight fill() gives
    // that record. Its date is up to 19 days later: row 217 would reach 2026-01-17 and is cut to
    // 2025-12-31 by min(), which compares ISO dates as text. Type 13 has no branch in the method's
    // CASE and gets null. The thermal parts run from a half to a thirty-second, so 3.2 gives 1.6,
    // 0.8, 0.4, 0.2 and 0.1. A modulo sign needs the space after it, or arg() would read it and a
    // digit as a placeholder.
    return {
            QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
                    "management_kinds(slot, kind) AS (VALUES %2) "
                    "INSERT INTO industrial_waste_managements (id, industrialWaste_id, industrialWasteManagementType_id, "
                    "date, weight, dryWeight, ownerA_id, ownerB_id, neutralizationMethod_id, otherNumberA, "
                    "otherNumberB, otherCarNumber, place_id, region_id, otherConfirm, recoveryCheckA, "
                    "recoveryCheckB, dumpingGround_id, neutralizationInstallation, recoverySomeNumber, extraB, "
                    "extraC, extraD, extraE, extraF, storagepurposeid, recoveryDate, recoveryPlace) "
                    "SELECT %3 + i, i, k.kind, min(date('2025-01-01', '+' || ((i * 37) % 365 + i % 20) || ' days'), "
                    "'2025-12-31'), ((i * 7919) % 9999 + 1) / 2000.0, ((i * 7919) % 9999 + 1) / 4000.0, "
                    "1 + (i * 13) % 40, CASE WHEN i % 10 = 0 THEN 0 ELSE 1 + (i * 17) % 40 END, "
                    "CASE k.kind WHEN 4 THEN 1 + i % 12 WHEN 3 THEN 15 + i % 14 "
                    "WHEN 7 THEN CASE WHEN i % 2 = 0 THEN 13 ELSE 29 END WHEN 1 THEN 1 + i % 29 END, "
                    "%3 + i, 'KM', 'WB' || (%3 + i), 1 + i % 10, 1 + i % 5, i % 2, i % 2, (i / 2) % 2, "
                    "CASE WHEN k.kind = 3 THEN 1 + i % 2 END, 1 + i % 3, 'N' || (i % 7), i % 23 = 0, "
                    "i % 29 = 0, i % 3 = 0, i % 5 = 0, i % 7 = 0, 10 + i % 6, "
                    "CASE WHEN k.kind IN (3, 7) THEN min(date('2025-01-01', '+' || ((i * 37) % 365 + i % 20) "
                    "|| ' days'), '2025-12-31') END, 1 + i % 10 "
                    "FROM n, management_kinds k WHERE k.slot = (i / 3 + %4) % 5%5")
                    .arg(QString::number(records), QLatin1String(ManagementKinds), first, QString::number(round), only),
            QStringLiteral("INSERT INTO industrial_waste_management_thermals (industrialWasteManagement_id, weightA, "
                           "weightB, weightC, weightD, weightE) "
                           "SELECT id, weight / 2, weight / 4, weight / 8, weight / 16, weight / 32 "
                           "FROM industrial_waste_managements WHERE neutralizationMethod_id IN (1, 24, 25)%1")
                    .arg(later),
            transfers(QStringLiteral("industrialWasteManagementType_id = 1") + later),
    };
}

// `condition` is SQL on industrial_waste_managements, placed after WHERE. Each row it matches gets
// one more transfer, so no row should be matched in two runs. Code and description both come from
// id % 9 and so belong together: id 28 gets 'K1' and 'Metoda 1', neutralization 2 and the fields
// 1, 0 and 0.
QString BenchDatabase::transfers(const QString &condition)
{
    return QStringLiteral("INSERT INTO industrial_waste_management_transfers (industrialWasteManagement_id, code, "
                          "description, owner, neutralization, fieldA, fieldB, fieldC) "
                          "SELECT id, 'K' || (id % 9), 'Metoda ' || (id % 9), ownerB_id, 1 + id % 3, id % 3, id % 2, "
                          "(id / 2) % 2 FROM industrial_waste_managements WHERE %1")
            .arg(condition);
}

// Starts at 41, right after the 40 owners of fill(), and ends at the id `last`; a smaller `last`
// still gives owner 41. `name` is an SQL expression over i and not a finished text: 'Firma ' || i
// names each owner by its id. Both arguments go in through one arg() call, so a placeholder inside
// `name` would not be filled. i % 900 keeps the end of the postal code at three digits, 100 to
// 999.
QString BenchDatabase::moreOwners(int last, const QString &name)
{
    return QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 41 UNION ALL SELECT i + 1 FROM c WHERE i < %1) "
                          "INSERT INTO owners (id, name, person, street, postalCode, city, regonNumber, "
                          "taxpayerNumber, company, activityPicking, activityProduction, activityTransport, "
                          "activityRecycling, activityNeutralise) "
                          "SELECT i, %2, 'Osoba ' || i, 'Ulica ' || i, '00-' || (100 + i % 900), "
                          "'Miasto ' || (i % 7), '0200000' || i, '52600000' || i, i % 4 = 0, i % 3 = 0, i % 2, 1, "
                          "i % 3 = 1, i % 2 = 0 FROM c")
            .arg(QString::number(last), name);
}

// k runs from 0 to items - 1, with one item at least. Invoice 10 gets as its third item (k = 2)
// 'Usługa 3', count 1, price 72 / 10.0 + 1 = 8.2 and tax '23'. For k 0 and 1 the formulas are
// those of fill(). Existing items are not looked for, so the table has to be emptied before, or
// invoices would have them twice.
QString BenchDatabase::invoiceItems(int items)
{
    return QStringLiteral("WITH RECURSIVE t(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM t WHERE k + 1 < %1) "
                          "INSERT INTO invoice_products (invoice_id, name, unit, count, price, tax) "
                          "SELECT i.id, 'Usługa ' || ((i.id + t.k) % 9), 'szt.', 1 + (i.id + t.k) % 3, "
                          "((i.id * 7 + t.k) % 1000) / 10.0 + 1, "
                          "CASE (i.id + t.k) % 3 WHEN 0 THEN '23' WHEN 1 THEN '8' ELSE 'zw' END "
                          "FROM invoices i, t ORDER BY i.id, t.k")
            .arg(items);
}

// Reworks the rows fill() has written: records, managements and invoices are spread over all
// 100,040 owners, each twentieth new owner gets a name of 200 characters, and one record in twenty
// a note of 500. A quarter of the invoices stay, with four items each; of 1000 these are the ids 1
// to 250.
bool BenchDatabase::reshape(int records, QString *error)
{
    // The owners 41 to 100,040; a long name keeps its mark "Firma <id>" first.
    const int owners = 100040;
    const QString spread = QString::number(owners);
    // The owners come first, since the invoices copy names from them. Record 27 gets owner 1 + 27
    // * 7919 % 100040 = 13734; the multiplier shares no factor with the number of owners, so
    // 100,040 ids in a row reach each owner once. hex(zeroblob(40)) is 40 pairs of 00, which
    // replace() turns into 40 copies of a phrase for substr() to cut. The buyer's name repeats the
    // owner formula because an UPDATE still reads the old ownerB_id. Invoices are thinned and old
    // items deleted before invoiceItems() writes new ones.
    const QStringList statements{
            moreOwners(owners, QStringLiteral("CASE WHEN i % 20 = 0 THEN substr('Firma ' || i || ' Przedsiębiorstwo "
                                              "Gospodarki Odpadami i Usług Komunalnych ' || "
                                              "replace(hex(zeroblob(40)), '00', 'Spółka Akcyjna '), 1, 200) "
                                              "ELSE 'Firma ' || i END")),
            QStringLiteral("UPDATE industrial_wastes SET ownerA_id = 1 + (id * 7919) % %1, "
                           "ownerB_id = 1 + (id * 104729) % %1, "
                           "comment = CASE WHEN id % 20 = 7 THEN substr('Uwagi ' || id || ' ' || "
                           "replace(hex(zeroblob(40)), '00', 'do wpisu w ewidencji odpadów; '), 1, 500) END")
                    .arg(spread),
            QStringLiteral("UPDATE industrial_waste_managements SET ownerA_id = 1 + (id * 15485863) % %1, "
                           "ownerB_id = 1 + (id * 32452843) % %1")
                    .arg(spread),
            numbered("DELETE FROM invoices WHERE id > %N / 4", records),
            QStringLiteral("DELETE FROM invoice_products"),
            QStringLiteral("UPDATE invoices SET ownerB_id = 1 + (id * 7919) % %1, "
                           "buyerName = (SELECT name FROM owners WHERE owners.id = 1 + (invoices.id * 7919) % %1)")
                    .arg(spread),
            invoiceItems(4),
    };
    return run(statements, error);
}
