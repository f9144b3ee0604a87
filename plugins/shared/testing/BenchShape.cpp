#include "BenchShape.h"

#include "BenchDatabase.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

// A value in [0, n) of the row and the seed, spread evenly.
quint64 mix(quint64 value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

int pick(quint32 seed, int row, int salt, int n)
{
    return int(mix((quint64(seed) << 32) ^ (quint64(row) << 4) ^ quint64(salt)) % quint64(n));
}

double fraction(quint32 seed, int row, int salt)
{
    return double(mix((quint64(seed) << 32) ^ (quint64(row) << 4) ^ quint64(salt)) >> 11) / double(1ULL << 53);
}

// A whole number from `low` to `high`, as often below any power of ten as above it.
int spread(std::mt19937 &random, int low, int high)
{
    std::uniform_real_distribution<double> exponent(std::log(double(low)), std::log(double(high) + 1));
    return std::clamp(int(std::exp(exponent(random))), low, high);
}

// A text that starts with the mark and the id, of at least 500 characters
// and at least `length`.
QString padded(const QString &mark, const QString &words, int length = 0)
{
    const int copies = std::max<int>(40, int(length / std::max<qsizetype>(1, words.size())) + 1);
    return QStringLiteral("%1 || ' ' || replace(hex(zeroblob(%3)), '00', '%2')").arg(mark, words).arg(copies);
}

} // namespace

BenchShape BenchShape::fromSeed(quint32 seed)
{
    std::mt19937 random(seed);
    BenchShape shape;
    shape.seed = seed;
    shape.owners = spread(random, 100, 200000);
    shape.namedOwners = spread(random, 1, shape.owners);
    shape.parties = int(random() % 4);
    shape.days = spread(random, 1, 3650);
    shape.gathering = 1 + int(random() % 6);
    shape.inDateOrder = random() % 2 == 0;
    shape.wastes = spread(random, 5, 900);
    shape.communes = spread(random, 1, 2000);
    shape.nameLength = spread(random, 1, 500);
    shape.noteLength = spread(random, 1, 500);
    shape.noteEvery = spread(random, 1, 50);
    shape.invoiceItems = spread(random, 1, 40);
    return shape;
}

namespace {

// x1 every record on one day, of one owner, over three wastes; x2 200,000
// owners named with 300 characters, two on every record, three on every
// management, five managements a record; x3 900 wastes over ten years, a
// quarter of the records on one of them, every record a card of its own;
// x4 ten years of records crowded on twelve days a year; x5 heavy records:
// twenty years, 2,000 wastes (all 923 of the catalogue), every record a
// note of 2,000 characters and 0 to 20 managements, 8 on average, each with
// its transfer row; x6 every record its own owner (200,000 owners), 30 % of
// the managements dated in another year than their record. The picks of
// each follow a seed of its own.
const BenchShape &edge(int index)
{
    // seed, name, owners (named), parties, days (gathering, in date order),
    // wastes, communes, name length, notes (on 1 in), invoice items,
    // managements, full names, first waste's share, crowded days, own senders,
    // most managements, every transfer, full notes, managements elsewhere
    static const BenchShape edges[] = {
            {9100, QStringLiteral("x1"), 40, 1, 2, 1, 1, false, 3, 1, 40, 200, 20, 2, 1, false, 0, 0, false, 0, false, false, 0},
            {9101, QStringLiteral("x2"), 200000, 200000, 3, 365, 1, false, 20, 100, 300, 200, 20, 4, 5, true, 0, 0, false, 0, false, false, 0},
            {9102, QStringLiteral("x3"), 1000, 1000, 2, 3650, 1, false, 900, 200, 60, 200, 20, 4, 1, false, 25, 0, true, 0, false, false, 0},
            {9103, QStringLiteral("x4"), 2000, 2000, 2, 3650, 1, false, 20, 50, 60, 200, 20, 4, 1, false, 0, 12, false, 0, false, false, 0},
            {9104, QStringLiteral("x5"), 2000, 2000, 2, 7305, 1, false, 2000, 200, 60, 2000, 1, 4, 8, false, 0, 0, false, 20, true, true, 0},
            {9105, QStringLiteral("x6"), 200000, 200000, 2, 3650, 1, false, 20, 200, 60, 200, 20, 4, 1, false, 0, 0, true, 0, false, false, 30},
    };
    return edges[index];
}

const int Edges = 6;

} // namespace

QStringList BenchShape::names()
{
    QStringList names;
    for (int index = 0; index < Edges; ++index)
        names.append(edge(index).name);
    return names;
}

BenchShape BenchShape::named(const QString &name)
{
    const int index = int(names().indexOf(name));
    return index < 0 ? BenchShape() : edge(index);
}

bool BenchShape::fromText(const QString &text, BenchShape *shape)
{
    if (names().contains(text)) {
        *shape = named(text);
        return true;
    }
    bool number = false;
    const quint32 seed = text.toUInt(&number);
    if (!number || seed == 0)
        return false;
    *shape = fromSeed(seed);
    return true;
}

QString BenchShape::title() const
{
    return name.isEmpty() ? QStringLiteral("seed %1").arg(seed) : name;
}

QString BenchShape::text() const
{
    QStringList besides;
    if (managements != 1 && mostManagements <= 0)
        besides.append(QStringLiteral("%1 managements a record").arg(managements));
    if (fullNames)
        besides.append(QStringLiteral("every name %1 long").arg(nameLength));
    if (firstWasteShare > 0)
        besides.append(QStringLiteral("%1% of the records on one waste").arg(firstWasteShare));
    if (crowdedDays > 0)
        besides.append(QStringLiteral("on %1 days a year").arg(crowdedDays));
    if (ownSenders)
        besides.append(QStringLiteral("a sender of its own on every record"));
    if (mostManagements > 0)
        besides.append(QStringLiteral("0 to %1 managements a record, %2 on average").arg(mostManagements).arg(managements));
    if (everyTransfer)
        besides.append(QStringLiteral("a transfer row of every management"));
    if (fullNotes)
        besides.append(QStringLiteral("every record a note %1 long").arg(noteLength));
    if (managementsElsewhere > 0)
        besides.append(QStringLiteral("%1% of the managements in another year than their record").arg(managementsElsewhere));
    return QStringLiteral("%1: %2 owners (%3 named), %4 parties, %5 days (gathering %6, %7), %8 wastes, "
                          "%9 communes, names up to %10, notes up to %11 on 1 in %12, invoices of %13 items")
            .arg(title())
            .arg(owners)
            .arg(namedOwners)
            .arg(parties)
            .arg(days)
            .arg(gathering)
            .arg(inDateOrder ? QStringLiteral("in date order") : QStringLiteral("in any order"))
            .arg(wastes)
            .arg(communes)
            .arg(nameLength)
            .arg(noteLength)
            .arg(noteEvery)
            .arg(invoiceItems)
            + (besides.isEmpty() ? QString() : QStringLiteral("; ") + besides.join(QStringLiteral(", ")));
}

bool BenchShape::apply(int records, QString *error) const
{
    // The wastes: waste 1 (which the row checks look for) and codes of the
    // catalogue's leaves taken at even steps.
    QList<int> leaves;
    {
        QSqlQuery query;
        if (!query.exec(QStringLiteral("SELECT id FROM wastes WHERE id <> 1 AND id NOT IN "
                                       "(SELECT parent_id FROM wastes WHERE parent_id IS NOT NULL) ORDER BY id"))) {
            *error = query.lastError().text();
            return false;
        }
        while (query.next())
            leaves.append(query.value(0).toInt());
    }
    QList<int> chosen{1};
    const int others = std::min<int>(wastes - 1, int(leaves.size()));
    for (int i = 0; i < others; ++i)
        chosen.append(leaves.at(int(qint64(i) * leaves.size() / std::max(others, 1))));

    // The day of each record, counted back from the year's last day.
    std::vector<int> back(size_t(records) + 1);
    for (int i = 1; i <= records; ++i)
        back[size_t(i)] = std::min(days - 1, int(days * std::pow(fraction(seed, i, 1), gathering)));
    if (inDateOrder)
        std::sort(back.begin() + 1, back.end(), std::greater<int>());
    // A record's day, gathered onto the nearest of the crowded days of its year.
    const QDate last = BenchDatabase::lastDay();
    const auto dayOf = [this, &last, &back](int row) {
        const QDate day = last.addDays(-back[size_t(row)]);
        if (crowdedDays <= 0)
            return day;
        const int length = day.daysInYear();
        const int slot = (day.dayOfYear() - 1) * crowdedDays / length;
        return QDate(day.year(), 1, 1).addDays(slot * length / crowdedDays + length / (2 * crowdedDays));
    };
    // A record's waste: waste 1 for the share asked for, the others evenly.
    const auto wasteOf = [this, &chosen](int row) {
        if (firstWasteShare <= 0 || chosen.size() < 2)
            return chosen.at(pick(seed, row, 2, int(chosen.size())));
        if (fraction(seed, row, 6) * 100 < firstWasteShare)
            return chosen.first();
        return chosen.at(1 + pick(seed, row, 2, int(chosen.size()) - 1));
    };
    // The owners of the catalogue: a sender of its own for every record.
    const int catalogue = ownSenders ? std::max(owners, 40 + records) : owners;

    // A record's managements: as many as the shape gives every record, or
    // 0 to the most, as many as the shape's on average (each of the most a
    // draw of that chance).
    const auto managedOf = [this](int row) {
        if (mostManagements <= 0)
            return managements;
        const double chance = double(managements) / mostManagements;
        int count = 0;
        for (int draw = 0; draw < mostManagements; ++draw)
            count += fraction(seed, row, 7 + draw) < chance ? 1 : 0;
        return count;
    };

    if (!BenchDatabase::run({QStringLiteral("CREATE TEMP TABLE shaped (i INTEGER PRIMARY KEY, day TEXT, "
                                            "later TEXT, waste INTEGER, a INTEGER, b INTEGER, c INTEGER, "
                                            "managed INTEGER)")},
                            error))
        return false;
    {
        QSqlQuery insert;
        insert.prepare(QStringLiteral("INSERT INTO shaped VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        const auto owner = [this](int row, int salt, int needed) {
            return parties >= needed ? QVariant(1 + pick(seed, row, salt, namedOwners)) : QVariant(QMetaType(QMetaType::Int));
        };
        for (int i = 1; i <= records; ++i) {
            const QDate day = dayOf(i);
            insert.bindValue(0, i);
            insert.bindValue(1, day.toString(Qt::ISODate));
            insert.bindValue(2, std::min(day.addDays(i % 20), last).toString(Qt::ISODate));
            insert.bindValue(3, wasteOf(i));
            insert.bindValue(4, ownSenders && parties >= 1 ? QVariant(40 + i) : owner(i, 3, 1));
            insert.bindValue(5, owner(i, 4, 2));
            insert.bindValue(6, owner(i, 5, 3));
            insert.bindValue(7, managedOf(i));
            if (!insert.exec()) {
                *error = insert.lastError().text() + QStringLiteral("\n") + insert.lastQuery();
                return false;
            }
        }
    }

    const QString salt = QString::number(seed % 100003);
    const int items = std::max(1, invoiceItems);
    const int invoices = std::max(1, records / std::max(2, items));
    // The managements a record has besides the one of every register (all
    // of them where the register has none).
    int managed = 0;
    {
        QSqlQuery query;
        if (!query.exec(QStringLiteral("SELECT count(*) FROM industrial_waste_managements")) || !query.next()) {
            *error = query.lastError().text();
            return false;
        }
        managed = query.value(0).toLongLong() > 0 ? 1 : 0;
    }
    // Of a shape of 0 to the most managements, a round's managements are
    // those of the records that have more than the round's number.
    const int rounds = mostManagements > 0 ? mostManagements : managements;
    const QString fewer = QStringLiteral("i IN (SELECT i FROM shaped WHERE managed > %1)");
    QStringList more;
    for (int round = managed; round < rounds; ++round)
        more += BenchDatabase::managements(records, round, mostManagements > 0 ? fewer.arg(round) : QString());
    if (managed > 0 && mostManagements > 0)
        more.append(QStringLiteral("DELETE FROM industrial_waste_managements WHERE id <= %1 AND industrialWaste_id IN "
                                   "(SELECT i FROM shaped WHERE managed = 0)")
                            .arg(records));
    const QString first = QString::number(records);
    QStringList statements;
    // The owners past the forty of every register, then every name up to
    // its length (or of it), the mark "Firma <id>" kept whole.
    if (catalogue > 40)
        statements.append(BenchDatabase::moreOwners(catalogue, QStringLiteral("'Firma ' || i")));
    statements += QStringList{
            QStringLiteral("UPDATE owners SET name = substr(%1, 1, max(length('Firma ' || id), %2))")
                    .arg(padded(QStringLiteral("'Firma ' || id"),
                                QStringLiteral("Przedsiębiorstwo Gospodarki Odpadami Spółka Akcyjna ")),
                         fullNames ? QString::number(nameLength)
                                   : QStringLiteral("1 + (id * 7919 + %1) % %2").arg(salt).arg(nameLength)),
            // The records and their managements.
            QStringLiteral("UPDATE industrial_wastes AS x SET originDate = s.day, waste_id = s.waste, "
                           "ownerA_id = s.a, ownerB_id = s.b, originCommune = 'Gmina ' || (1 + (x.id * 7919 + %1) % %5), comment = CASE WHEN (x.id + %1) % %2 = 0 THEN "
                           "substr(%3, 1, %4) END FROM shaped s WHERE s.i = x.id")
                    .arg(salt)
                    .arg(noteEvery)
                    .arg(padded(QStringLiteral("'Uwagi ' || x.id"),
                                QStringLiteral("do wpisu w ewidencji odpadów; "), noteLength))
                    .arg(fullNotes ? QString::number(noteLength)
                                   : QStringLiteral("1 + (x.id * 104729 + %1) % %2").arg(salt).arg(noteLength))
                    .arg(communes),
    };
    statements += more;
    // The managements of other kinds than a transfer have no transfer row
    // of their own otherwise.
    if (everyTransfer)
        statements.append(BenchDatabase::transfers(QStringLiteral("industrialWasteManagementType_id <> 1")));
    statements += QStringList{
            QStringLiteral("UPDATE industrial_waste_managements AS x SET date = s.later, ownerA_id = s.a, "
                           "ownerB_id = s.b FROM shaped s WHERE s.i = x.industrialWaste_id"),
            QStringLiteral("UPDATE industrial_waste_management_transfers AS t SET owner = ifnull(s.c, s.b) "
                           "FROM industrial_waste_managements m, shaped s "
                           "WHERE m.id = t.industrialWasteManagement_id AND s.i = m.industrialWaste_id"),
    };
    // A record's further managements fall on days of their own after it
    // and name parties of their own.
    if (rounds > 1) {
        const QString named = QString::number(namedOwners);
        statements += QStringList{
                QStringLiteral("UPDATE industrial_waste_managements AS x SET "
                               "date = min(date(s.day, '+' || ((x.id + 7 * (x.id / %5)) % 20) || ' days'), '%1'), "
                               "ownerA_id = CASE WHEN %2 >= 1 THEN 1 + (x.id * 7919 + %3) % %4 END, "
                               "ownerB_id = CASE WHEN %2 >= 2 THEN 1 + (x.id * 104729 + %3) % %4 END "
                               "FROM shaped s WHERE s.i = x.industrialWaste_id AND x.id > %5")
                        .arg(last.toString(Qt::ISODate))
                        .arg(parties)
                        .arg(salt, named, first),
                QStringLiteral("UPDATE industrial_waste_management_transfers AS t SET owner = CASE WHEN %1 >= 3 "
                               "THEN 1 + (m.id * 15485863 + %2) % %3 ELSE m.ownerB_id END "
                               "FROM industrial_waste_managements m "
                               "WHERE m.id = t.industrialWasteManagement_id AND m.id > %4")
                        .arg(parties)
                        .arg(salt, named, first),
        };
    }
    // The managements of another year than their record's: the year
    // after it, or the year before where the year after passes the last
    // day.
    if (managementsElsewhere > 0)
        statements.append(QStringLiteral("UPDATE industrial_waste_managements AS x SET date = CASE "
                                         "WHEN date(s.day, '+1 year', 'start of year') <= '%1' "
                                         "THEN min(date(s.day, '+1 year', '+' || (x.id % 20) || ' days'), '%1') "
                                         "ELSE date(s.day, '-1 year', 'start of year', '+' || (x.id % 360) || ' days') END "
                                         "FROM shaped s WHERE s.i = x.industrialWaste_id AND (x.id * 7919 + %2) % 100 < %3")
                                  .arg(last.toString(Qt::ISODate), salt)
                                  .arg(managementsElsewhere));
    statements += QStringList{
            // Invoices of the shape's items, about as many items as records.
            QStringLiteral("DELETE FROM invoices WHERE id > %1").arg(invoices),
            QStringLiteral("DELETE FROM invoice_products"),
            QStringLiteral("UPDATE invoices SET ownerB_id = CASE WHEN %1 > 0 THEN 1 + (id * 7919 + %2) % %3 END, "
                           "buyerName = (SELECT name FROM owners WHERE owners.id = 1 + (invoices.id * 7919 + %2) % %3)")
                    .arg(parties)
                    .arg(salt)
                    .arg(namedOwners),
            BenchDatabase::invoiceItems(items),
            QStringLiteral("DROP TABLE shaped"),
    };
    return BenchDatabase::run(statements, error);
}
